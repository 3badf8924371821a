#pragma once

#include <array>
#include <complex>

#include "network.h"
#include "network_quality.h"
#include "page.h"

namespace korvan {

class ViWindow;

// The page's formulas: frequency in Hz, impedances in Ω, element values
// in H and F.
namespace tnetz {

using Complex = std::complex<double>;

// T_Q_E and T_Q_min before any settings are loaded.
inline constexpr double kStartQuality = 2.02;

// T_Q_min: from the plain resistances; the reactances play no part.
double minimumQuality(double R1, double R2);

// The design reactances for operating quality Q, which the end with the
// smaller resistance carries; Rv is the virtual resistance at the shunt.
struct Design {
  bool qualityAtZ2;  // R1 > R2
  double Rv;
  double Q1, Q2;
  double Xs1, Xs2;
  double Xp1, Xp2;
  double X3;  // the shunt reactance of both solutions
};
Design design(double R1, double R2, double Q);

enum class Kind { Capacitor, Inductor };

// A series arm after it has absorbed its end's reactance: the reactance it
// must have, its kind and its value (F or H) in the unbalanced drawing.
struct Arm {
  double reactance;
  Kind kind;
  double value;
};
// Xs: the arm's design reactance; X: the reactance of its end.
Arm highPassArm(double Xs, double X, double w);
Arm lowPassArm(double Xs, double X, double w);
double highPassShuntInductance(double X3, double w);
double lowPassShuntCapacitance(double X3, double w);

// The elements with their losses for inductor quality QL: only inductors
// lose power, the shunt capacitor of the low-pass none.
Complex armImpedance(const Arm& arm, double QL);
Complex highPassShuntImpedance(double X3, double QL);
Complex lowPassShuntImpedance(double X3);

// "F" or "H".
QString unitLetter(Kind kind);
// The value shown for an arm: in the balanced drawing each half, which
// twice in series makes up the arm.
double shownArmValue(const Arm& arm, bool balanced);

// Arm at Z1, shunt, arm at Z2.
std::array<network::Element, 3> ladder(Complex Zs1, Complex Zp, Complex Zs2);

// The circuit picture for the kinds of arm 1, shunt and arm 2 ("FHF",
// "HFH", ...); empty for a string no picture draws.
QString pictureName(const QString& kinds, bool balanced);

}  // namespace tnetz

// Page "T - Anpassnetzwerk": a T network (series arm, shunt element, series
// arm) between a complex source Z1 and a complex load Z2 for an operating
// quality or bandwidth, high-pass and low-pass solution side by side,
// unbalanced or balanced, with the transmission loss for the inductor
// quality and the voltage/current listing of window Form8.
class TNetzPage : public Page {
 public:
  explicit TNetzPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void T_Netz_Berechnung();
  void T_RG_AuswahlClick();
  void T_RG_EinvorgabeClick();
  void T_RG_unsymClick();
  void T_B_UIClick();
  void T_B_AnalyseClick();

  // The numbers the page keeps between runs (settings file).
  double T_Q_min() const { return quality_.minimum(); }
  double T_Q_E() const { return quality_.entered(); }
  void setKeptQualities(double minimum, double entered) { quality_.setKept(minimum, entered); }

 private:
  bool balanced() const;
  void putArm(const QString& edit, const tnetz::Arm& arm) const;

  ViWindow& window_;
  network::QualityBandwidth quality_;
};

}  // namespace korvan
