#pragma once

#include <QString>
#include <array>
#include <complex>

#include "network.h"
#include "network_quality.h"
#include "page.h"

namespace korvan {

class ViWindow;

// The page's formulas: frequency in Hz, impedances and reactances in Ω,
// element values in H and F.
namespace pinetz {

using Complex = std::complex<double>;

// An end's impedance as a resistance in parallel with a reactance; an end
// without reactance has only its resistance.
struct ParallelEquivalent {
  double R;
  double X;
  bool reactive;
};
ParallelEquivalent parallelEquivalent(Complex Z);

// The end with the larger parallel resistance carries the operating
// quality; on equal parallel resistances the larger real part decides.
bool qualityAtZ1(Complex Z1, Complex Z2);
// Pi_Q_min for the two ends.
double minimumQuality(Complex Z1, Complex Z2);

// Both solutions share the shunt reactances Xp1, Xp2 that the two ends must
// see and the series reactance X3 between them.
struct Design {
  bool qualityAtZ1;
  double Q1, Q2;  // loaded quality of each end
  double Rv;      // the resistance both halves transform to
  double Xp1, Xp2;
  double X3;
};
Design design(Complex Z1, Complex Z2, double Q);

// A shunt element at one end after that end's own reactance is absorbed:
// its reactance decides its kind.
struct ShuntElement {
  double reactance;
  bool capacitor;
  double value;  // H or F
};
// High-pass: an inductor that, with the end's parallel reactance, gives Xp.
ShuntElement highPassShunt(double Xp, Complex Zend, double w);
// Low-pass: a capacitor that, with the end's parallel reactance, gives -Xp.
ShuntElement lowPassShunt(double Xp, Complex Zend, double w);
double highPassSeriesCapacitance(double X3, double w);
double lowPassSeriesInductance(double X3, double w);

// Losses for inductor quality QL: an inductor has X/QL in series, a
// capacitor none.
Complex shuntImpedance(const ShuntElement& element, double QL);
Complex highPassSeriesImpedance(double X3);
Complex lowPassSeriesImpedance(double X3, double QL);

// Shunt at Z1, series, shunt at Z2.
std::array<network::Element, 3> ladder(Complex Zp1, Complex Zs, Complex Zp2);

// The series value shown for the balanced drawing: each of the two halves.
double shownSeriesValue(double value, bool capacitor, bool balanced);

}  // namespace pinetz

// Page "Pi - Anpassnetzwerk": a Pi network between a complex source Z1 and
// a complex load Z2 for a chosen operating quality or bandwidth, high-pass
// and low-pass solution side by side, unbalanced or balanced, with the
// transmission loss for the inductor quality and the voltage/current
// listing of window Form7.
class PiNetzPage : public Page {
 public:
  explicit PiNetzPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;
  // Start value of both operating qualities the page keeps.
  static constexpr double kStartQuality = 4.844;

  void Pi_Netz_Berechnung();
  void Pi_RG_AuswahlClick();
  void Pi_RG_unsymClick();
  void Pi_RG_EinvorgabeClick();
  void Pi_B_UIClick();
  void Pi_B_AnalyseClick();

  // The numbers the page keeps across runs (and in the settings file).
  double Pi_Q_min() const { return quality_.minimum(); }
  double Pi_Q_E() const { return quality_.entered(); }
  void setKeptQualities(double minimum, double entered) { quality_.setKept(minimum, entered); }

 private:
  bool balanced() const;

  ViWindow& window_;
  network::QualityBandwidth quality_;
};

}  // namespace korvan
