#pragma once

#include <complex>
#include <vector>

#include "page.h"

namespace korvan {

// Item of the " Schaltung " group: which elements the network has.
enum class RlcCircuit { None = -1, RLC = 0, RL = 1, RC = 2 };
// Item of the " Schein- " group: which results are shown.
enum class RlcResults { None = -1, Immittance = 0, Partials = 1, Powers = 2 };
// Item of the " Anzeige " group: the network as resistances or conductances.
enum class RlcDisplay { None = -1, Resistance = 0, Conductance = 1 };
// The text in front of the imaginary parts: "", "j" or "-j".
enum class ImaginarySign { None, Positive, Negative };

// The pages' formulas. The series network is driven by a current I, the
// parallel one by a voltage U; "partials" are the element voltages (series)
// or element currents (parallel).
namespace rlc {

using Complex = std::complex<double>;

struct Reactances {
  double XL, BL, XC, BC;
};
Reactances reactances(double F, double L, double C);

// What both networks give. The immittance is the impedance of the series
// network and the admittance of the parallel one; its imaginary part and
// the partials' imaginary total are magnitudes, the sign is in `sign`.
struct Network {
  Reactances x;
  ImaginarySign sign = ImaginarySign::None;
  double reactive = 0.0;   // X or B
  double magnitude = 0.0;  // |Z| or |Y|
  double partialR = 0.0, partialL = 0.0, partialC = 0.0;
  double total = 0.0, totalImaginary = 0.0;  // |U| and its imaginary part, or |I| and its
  double P = 0.0, QL = 0.0, QC = 0.0, Q = 0.0, S = 0.0;
  double phi = 0.0;  // phase of the immittance in radians
};

// R, L and C in series, carrying the current I.
Network seriesNetwork(double F, double R, double L, double C, double I, RlcCircuit circuit);
// G, L and C in parallel, across the voltage U.
Network parallelNetwork(double F, double G, double L, double C, double U, RlcCircuit circuit);

// The other immittance of re + j·im (im taken as it stands): 1 / (re + j·im).
Complex reciprocalImmittance(double re, double im);

// Entries converted into a base value.
double reciprocal(double x);
double resistanceOfVoltage(double UR, double I);
double resistanceOfPower(double P, double I);
double conductanceOfCurrent(double Ir, double U);
double conductanceOfPower(double P, double U);
double inductanceOfReactance(double XL, double F);
double inductanceOfSusceptance(double BL, double F);
double capacitanceOfReactance(double XC, double F);
double capacitanceOfSusceptance(double BC, double F);
double inductanceOfSeriesVoltage(double UL, double F, double I);
double inductanceOfSeriesPower(double QL, double F, double I);
double capacitanceOfSeriesVoltage(double UC, double F, double I);
double capacitanceOfSeriesPower(double QC, double F, double I);
double inductanceOfParallelCurrent(double IL, double F, double U);
double inductanceOfParallelPower(double QL, double F, double U);
double capacitanceOfParallelCurrent(double IC, double F, double U);
double capacitanceOfParallelPower(double QC, double F, double U);

// Degrees of an angle in radians.
double degrees(double phi);
// The phase as shown: the prefix "-" of the reciprocal display negates the
// angle, so a negative angle shows as a positive number without sign.
QString phaseText(double angle, bool negated, const QString& unitText, const Display& display);

}  // namespace rlc

// The base value an entry gives and where it goes.
enum class RlcTarget { None, Resistive, Inductance, Capacitance };

// Operands a derivation reads from the page when it needs them.
struct RlcOperands {
  std::function<double()> F;
  std::function<double()> drive;
};

// One input field of a sub-page: its row (edit, form text, hint, unit) and
// what its entry writes before the calculation.
struct RlcInput {
  FieldRow row;
  RlcTarget target = RlcTarget::None;
  // The base value of the entry; none: the entry is the base value itself.
  double (*derive)(double entered, const RlcOperands& operands) = nullptr;
  // Field that shows the reciprocal of the entry (XL beside BL).
  QString reciprocal;
};

// Which selections show a control: a set of result groups (bits of the item
// indices), the element side and a set of displays. A control that depends
// on a group with no item selected is hidden.
enum class RlcSide { Any, Inductive, Capacitive };
struct RlcShownWhen {
  QString control;
  unsigned results = 0b111;
  RlcSide side = RlcSide::Any;
  unsigned displays = 0b11;
};

// A caption the display sets: for resistances or for conductances.
struct RlcDisplayCaption {
  QString label;
  QString resistance;
  QString conductance;
};

// One sheet of the page: the series or the parallel network. Both have the
// same mechanics; this row names their fields, texts and formulas.
struct RlcSubPage {
  QString infix;  // "R" series, "P" parallel
  // Quantities (control name suffixes) by role.
  QString drive;           // I or U
  QString base;            // R or G: read by the calculation
  QString partner;         // G or R: its reciprocal, written by the entries only
  QString partialR;        // UR or Ir
  QString partialL;        // UL or IL
  QString partialC;        // UC or IC
  QString totalField;      // prefix of the total's fields: U or I
  QString magnitudeField;  // Z_Be or Y_Be
  QString totalUnit;       // V or A
  // The display that shows the network's own immittance; the other shows
  // its reciprocal with the prefix "-" before the phase.
  RlcDisplay ownDisplay;
  QString ownUnit;
  QString reciprocalUnit;
  rlc::Network (*network)(double F, double base, double L, double C, double drive, RlcCircuit circuit);

  std::vector<RlcInput> inputs;
  std::vector<FieldRow> outputs;
  std::vector<std::pair<QString, QString>> labels;  // name, caption
  QString signLabel;                                // "j" / "-j"
  QStringList resultItems;                          // items of the " Schein- " group
  std::vector<RlcShownWhen> shownWhen;
  std::vector<RlcDisplayCaption> displayCaptions;
};

// Page "R-L-C Netz": a resistor, an inductor and a capacitor (or two of
// them) in series ("Reihe") or in parallel ("Parallel") at one frequency.
class RlcPage : public Page {
 public:
  explicit RlcPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  static const RlcSubPage kSeries;
  static const RlcSubPage kParallel;

  void RLC_R_Berechnung() { calculate(kSeries); }
  void RLC_P_Berechnung() { calculate(kParallel); }

  static QString field(const RlcSubPage& sub, const QString& quantity);
  static QString group(const RlcSubPage& sub, const QString& kind);
  static QString picture(const RlcSubPage& sub, RlcCircuit circuit, RlcResults results);

 private:
  void declareSubPage(const RlcSubPage& sub);
  void entered(const RlcSubPage& sub, const RlcInput& input, double value);
  void calculate(const RlcSubPage& sub);
  void putImmittance(const RlcSubPage& sub, const rlc::Network& n, double base);

  // The click handlers of the three groups.
  void auswahlClick(const RlcSubPage& sub);
  void schaltungClick(const RlcSubPage& sub);
  void displayClick(const RlcSubPage& sub);
  void applyVisibility(const RlcSubPage& sub);
  void applyDisplayCaptions(const RlcSubPage& sub);

  RlcCircuit circuitOf(const RlcSubPage& sub) const;
  RlcResults resultsOf(const RlcSubPage& sub) const;
  RlcDisplay displayOf(const RlcSubPage& sub) const;
};

}  // namespace korvan
