#pragma once

#include "page.h"

namespace korvan {

// The page's formulas, in extended precision; each result is stored as a
// double. Frequencies in Hz, L in H, C in F, reactances, impedances and
// loss resistances in Ω, qualities as plain numbers. Entries of different
// fields evaluate some relations in a different order of factors, which
// changes the last bit; each entry keeps its own order, so such relations
// come in two forms.
namespace xlxc {
// Inductor L with its loss resistance R in series.
// X = 2π·F·L, the factors F and L multiplied in the order given.
double inductiveReactance(double first, double second);
double inductorFrequency(double X, double L);
double inductance(double X, double F);
double seriesLoss(double X, double Q);
double seriesImpedance(double X, double R);
// Z below X has no series resistance; the magnitude of the difference is taken instead.
double seriesLossOfImpedance(double Z, double X);
double inductorQuality(double X, double R);

// Capacitor C with its loss resistance R in parallel.
double angularFrequency(double F);
// X = 1 / (2π·F·C): from C·2π·F, and from the product F·C.
double capacitiveReactance(double F, double C);
double capacitiveReactanceOfProduct(double F, double C);
double capacitorFrequency(double X, double C);
// C = 1 / (2π·F·X): from F·2π·X, and from ω = 2π·F.
double capacitance(double X, double F);
double capacitanceAtOmega(double X, double omega);
// R = Q / (2π·F·C): from C·2π·F, and from ω = 2π·F.
double parallelLoss(double Q, double F, double C);
double parallelLossAtOmega(double Q, double omega, double C);
double capacitiveSusceptance(double F, double C);
double parallelImpedance(double X, double R);
double parallelImpedanceOfSusceptance(double B, double R);
// Z above X has no parallel resistance: the result is NaN.
double parallelLossOfImpedance(double Z, double X);
double capacitorQuality(double R, double X);
double capacitorQualityOfLoss(double R, double F, double C);
}  // namespace xlxc

// Page "XL / XC": reactance and impedance of a lossy inductor (loss
// resistance in series) and of a lossy capacitor (loss resistance in
// parallel). Each half computes one of frequency, component value and
// reactance from the other two; the losses are given as quality Q or as
// resistance R.
class XlxcPage : public Page {
 public:
  explicit XlxcPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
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
  // The item of a half's " berechnen " group: the field it computes.
  enum class Computed { Nothing = -1, Frequency, Component, Reactance };

  void declareInductor();
  void declareCapacitor();
  void declareReformatSteps();

  Computed computedByInductor() const;
  Computed computedByCapacitor() const;
  // Quality factors are plain numbers without prefix or unit.
  void putQuality(const QString& edit, double Q, int decimals) const;
  // Of F, component value and X, the computed one is not typed into.
  void enableSelected(const QString& group, const QStringList& edits) const;
  // The field clicked last of a Q/R pair is shown in the window text colour.
  void markActive(const QString& active, const QString& passive) const;
};

}  // namespace korvan
