#pragma once

#include <array>
#include <complex>

#include "network.h"
#include "page.h"

namespace korvan {

class ViWindow;

// Picture numbers of L_Bilder_Auswahl: the circuit one solution draws.
enum class LBild {
  ShuntOnZ2Side = 1,  // series element of the nominal kind
  ShuntOnZ1Side = 2,
  ShuntOnZ2SideOtherKind = 3,  // series element turned the other kind
  ShuntOnZ1SideOtherKind = 4,
};
// Added to a picture number for the balanced drawing (6 to 9).
inline constexpr int kBalancedPictureOffset = 5;

// The page's formulas: frequency in Hz, impedances in Ω, element values
// in H and F.
namespace lnetz {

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
  LBild picture;
};

Matching matching(double F, Complex Z1, Complex Z2);
double highPassShuntInductance(const Matching& m);
SeriesElement highPassSeries(const Matching& m);
double lowPassShuntCapacitance(const Matching& m);
SeriesElement lowPassSeries(const Matching& m);
// The value shown for the element: in the balanced drawing each half,
// which twice in series makes up the series reactance.
double shownValue(const SeriesElement& element, bool balanced);

// The elements with their losses for inductor quality QL. Only an inductor
// loses power, in either layout: a series element turned inductor too.
Complex highPassShuntImpedance(const Matching& m, double L, double QL);
Complex highPassSeriesImpedance(const SeriesElement& series, double QL);
Complex lowPassShuntImpedance(const Matching& m, double C);
Complex lowPassSeriesImpedance(const SeriesElement& series, double QL);

// The two elements from Z1 to Z2.
std::array<network::Element, 2> ladder(const Matching& m, Complex Zp, Complex Zs);

}  // namespace lnetz

// Page "L - Anpassnetzwerk": a two-element L network between a complex
// source Z1 and a complex load Z2 at one frequency, high-pass and low-pass
// solution side by side, unbalanced or balanced, with the transmission loss
// for the inductor quality and the voltage/current listing of window Form6.
class LNetzPage : public Page {
 public:
  explicit LNetzPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void L_Netz_Berechnung();
  void L_Bilder_Auswahl(LBild LBild_HP, LBild LBild_TP);
  void L_RG_unsymClick();
  void L_B_UIClick();
  void L_B_AnalyseClick();

 private:
  bool balanced() const;
  void putSeries(const QString& edit, const lnetz::SeriesElement& element) const;

  ViWindow& window_;
};

}  // namespace korvan
