#pragma once

#include <complex>

#include "page.h"

namespace korvan {

class ViWindow;

// Page "L - Anpassnetzwerk": a two-element L network between a complex
// source Z1 and a complex load Z2 at one frequency, high-pass and low-pass
// solution side by side, unbalanced or balanced, with the transmission loss
// for the inductor quality and the voltage/current listing of window Form6.
class LNetzPage : public Page {
 public:
  explicit LNetzPage(const PageSite& site);
  static const PageInfo kInfo;

  void L_Netz_Berechnung();
  void L_Bilder_Auswahl(int LBild_HP, int LBild_TP);
  void L_RG_unsymClick();
  void L_B_UIClick();

  using Complex = std::complex<double>;

  // What both solutions share: the layout (the shunt element across the
  // side of the larger resistance), the parallel equivalent of the shunt
  // side, the series side and the transformation ratio k.
  struct Matching {
    bool shuntOnZ1Side;
    double w;
    bool compensated;  // the shunt side has a reactance to absorb
    double Rap, Xap;
    double Rb, Xb;
    double k;
  };
  // The series element of one solution as its reactance decides it.
  struct SeriesElement {
    double reactance;
    bool capacitor;
    double value;  // F or H, of the whole (unbalanced) element
    int picture;   // 1 to 4
  };
  static Matching matching(double F, Complex Z1, Complex Z2);
  static double highPassShuntInductance(const Matching& m);
  static SeriesElement highPassSeries(const Matching& m);
  static double lowPassShuntCapacitance(const Matching& m);
  static SeriesElement lowPassSeries(const Matching& m);
  // The value shown for the element: in the balanced drawing each half,
  // which twice in series makes up the series reactance.
  static double shownValue(const SeriesElement& element, bool balanced);

 private:
  void installFieldTable();
  void addReformatStep();
  bool balanced() const;
  void putSeries(const QString& edit, const SeriesElement& element) const;

  ViWindow& window_;
};

}  // namespace korvan
