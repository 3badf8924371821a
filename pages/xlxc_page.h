#pragma once

#include "page.h"

namespace korvan {

// Page "XL / XC": reactance and impedance of a lossy inductor (loss
// resistance in series) and of a lossy capacitor (loss resistance in
// parallel). Each half computes one of frequency, component value and
// reactance from the other two; the losses are given as quality Q or as
// resistance R.
class XlxcPage : public Page {
 public:
  explicit XlxcPage(const PageSite& site);
  static const PageInfo kInfo;

  void XL_F_Berechnung(double Zahl);
  void XL_L_Berechnung(double Zahl);
  void XL_X_Berechnung(double Zahl);
  void XL_Z_Berechnung(double Zahl);
  void XL_Q_Berechnung(double Zahl);
  void XL_R_Berechnung();

  void XC_F_Berechnung(double Zahl);
  void XC_C_Berechnung(double Zahl);
  void XC_X_Berechnung(double Zahl);
  void XC_Z_Berechnung(double Zahl);
  void XC_Q_Berechnung(double Zahl);
  void XC_R_Berechnung();

 private:
  void createControls();
  void installHandlers();
  void installFieldTable();
  void installReformatSteps();

  int selectedXL() const;
  int selectedXC() const;
  // Quality factors are plain numbers without prefix or unit.
  void putQuality(const QString& edit, double Q, int decimals) const;
  // Of F, component value and X, the computed one is not typed into.
  void enableSelected(const QString& group, const QStringList& edits) const;
  // The field clicked last of a Q/R pair is shown in the window text colour.
  void markActive(const QString& active, const QString& passive) const;
};

}  // namespace korvan
