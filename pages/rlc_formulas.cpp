// The RLC pages' formulas: plain functions on numbers.

#include <cmath>

#include "constants.h"
#include "rlc_page.h"

namespace korvan::rlc {

namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320877L;

bool hasInductor(RlcCircuit circuit) { return circuit == RlcCircuit::RLC || circuit == RlcCircuit::RL; }
bool hasCapacitor(RlcCircuit circuit) { return circuit == RlcCircuit::RLC || circuit == RlcCircuit::RC; }

}  // namespace

// The angular frequency w = 2πF is held in long double, and each of the four values is rounded to
// double once, from the full product rather than from its rounded partner. All four are computed
// whatever the circuit, so a zero F, L or C divides by zero even when the network lacks that
// element. At 10 MHz, 42 µH gives XL ≈ 2638.9 Ω and BL ≈ 378.9 µS.
Reactances reactances(double F, double L, double C) {
  const long double w = kTwoPiExtended * F;
  Reactances x;
  x.XL = static_cast<double>(w * L);
  x.BL = static_cast<double>(1.0L / (w * L));
  x.XC = static_cast<double>(1.0L / (w * C));
  x.BC = static_cast<double>(w * C);
  return x;
}

Network seriesNetwork(double F, double R, double L, double C, double I, RlcCircuit circuit) {
  Network n;
  n.x = reactances(F, L, C);
  if (circuit == RlcCircuit::None) return n;

  const double XL = hasInductor(circuit) ? n.x.XL : 0.0;
  const double XC = hasCapacitor(circuit) ? n.x.XC : 0.0;
  const Complex Z(R, XL - XC);
  const Complex U = I * Z;
  // With one reactive element the sign is fixed by its kind; with both, the larger reactance
  // decides, and equal ones give Negative.
  if (circuit == RlcCircuit::RL)
    n.sign = ImaginarySign::Positive;
  else if (circuit == RlcCircuit::RC)
    n.sign = ImaginarySign::Negative;
  else
    n.sign = XL > XC ? ImaginarySign::Positive : ImaginarySign::Negative;

  n.reactive = std::fabs(Z.imag());
  n.magnitude = std::abs(Z);
  n.partialR = I * R;
  n.partialL = I * XL;
  n.partialC = I * XC;
  n.total = std::abs(U);
  n.totalImaginary = std::fabs(U.imag());
  n.S = n.total * I;
  n.P = I * I * R;
  n.QL = I * I * XL;
  n.QC = I * I * XC;
  n.Q = std::fabs(n.QL - n.QC);
  // atan keeps the angle within ±π/2 and carries the sign that n.reactive has dropped: R = 3 Ω
  // with XL − XC = −3 Ω gives −π/4.
  n.phi = std::atan(Z.imag() / R);
  return n;
}

// The dual of seriesNetwork(): Y = G + j(BC − BL) and I = U·Y, so the inductor now contributes the
// negative part and a missing element counts as 0 S.
Network parallelNetwork(double F, double G, double L, double C, double U, RlcCircuit circuit) {
  Network n;
  n.x = reactances(F, L, C);
  if (circuit == RlcCircuit::None) return n;

  const double BL = hasInductor(circuit) ? n.x.BL : 0.0;
  const double BC = hasCapacitor(circuit) ? n.x.BC : 0.0;
  const Complex Y(G, BC - BL);
  const Complex I = U * Y;
  if (circuit == RlcCircuit::RL)
    n.sign = ImaginarySign::Negative;
  else if (circuit == RlcCircuit::RC)
    n.sign = ImaginarySign::Positive;
  else
    n.sign = BL > BC ? ImaginarySign::Negative : ImaginarySign::Positive;

  n.reactive = std::fabs(Y.imag());
  n.magnitude = std::abs(Y);
  n.partialR = G * U;
  n.partialL = U * BL;
  n.partialC = U * BC;
  n.total = std::abs(I);
  n.totalImaginary = std::fabs(I.imag());
  n.S = U * n.total;
  n.P = U * U * G;
  const long double w = kTwoPiExtended * F;
  // U²/(wL) equals U²·BL. The circuit test keeps the power at zero when there is no inductor,
  // since L has a value even then.
  n.QL = hasInductor(circuit) ? static_cast<double>(U * U / (w * L)) : 0.0;
  n.QC = hasCapacitor(circuit) ? U * U / n.x.XC : 0.0;
  n.Q = std::fabs(n.QL - n.QC);
  n.phi = std::atan(Y.imag() / G);
  return n;
}

// The division flips the sign of the imaginary part: 3 + j4 gives 0.12 − j0.16.
Complex reciprocalImmittance(double re, double im) { return 1.0 / Complex(re, im); }

double reciprocal(double x) { return 1.0 / x; }
double resistanceOfVoltage(double UR, double I) { return UR / I; }
double resistanceOfPower(double P, double I) { return P / (I * I); }
double conductanceOfCurrent(double Ir, double U) { return Ir / U; }
double conductanceOfPower(double P, double U) { return P / (U * U); }
double inductanceOfReactance(double XL, double F) { return XL / (kTwoPiExtended * F); }
double inductanceOfSusceptance(double BL, double F) { return 1.0L / (kTwoPiExtended * F * BL); }
double capacitanceOfReactance(double XC, double F) { return 1.0L / (kTwoPiExtended * F * XC); }
double capacitanceOfSusceptance(double BC, double F) { return BC / (kTwoPiExtended * F); }
double inductanceOfSeriesVoltage(double UL, double F, double I) { return UL / (kTwoPiExtended * F * I); }
double inductanceOfSeriesPower(double QL, double F, double I) {
  return QL / (kTwoPiExtended * F * static_cast<long double>(I) * I);
}
double capacitanceOfSeriesVoltage(double UC, double F, double I) { return I / (kTwoPiExtended * F * UC); }
double capacitanceOfSeriesPower(double QC, double F, double I) {
  return static_cast<long double>(I) * I / (kTwoPiExtended * F * QC);
}
double inductanceOfParallelCurrent(double IL, double F, double U) { return U / (kTwoPiExtended * F * IL); }
double inductanceOfParallelPower(double QL, double F, double U) {
  return static_cast<long double>(U) * U / (kTwoPiExtended * F * QL);
}
double capacitanceOfParallelCurrent(double IC, double F, double U) { return IC / (kTwoPiExtended * F * U); }
double capacitanceOfParallelPower(double QC, double F, double U) {
  return QC / (kTwoPiExtended * F * static_cast<long double>(U) * U);
}

double degrees(double phi) { return static_cast<double>(phi * kDegreesPerRadian); }

QString phaseText(double angle, bool negated, const QString& unitText, const Display& display) {
  // Adding zero turns the negated zero angle into a plain zero.
  const double shown = negated ? -angle + 0.0 : angle;
  return fixedNotation(shown, display.decimals, display.separator) + unitText;
}

}  // namespace korvan::rlc
