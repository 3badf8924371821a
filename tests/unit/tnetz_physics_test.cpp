// The T matching network, checked against a nodal analysis of the test's
// own: the designed networks match both ends, the shown operating quality
// is the loaded Q at the end that carries it, and with lossy inductors the
// listing, the load power and the transmission loss are those of the
// circuit built from the shown element values.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

#include "program_fixture.h"
#include "tnetz_page.h"

namespace korvan::test {
namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;

Complex capacitor(double C, double w) { return 1.0 / Complex(0.0, w * C); }
Complex inductor(double L, double w, double QL) { return {QL > 0 ? w * L / QL : 0.0, w * L}; }

// Node voltages of the T network: node 0 at the Z1 port, node 1 at the
// shunt element, node 2 at the Z2 port; `injected` are the currents into
// the nodes, Y1 and Y2 the admittances from the ports to ground.
std::array<Complex, 3> nodeVoltages(Complex Zs1, Complex Zp, Complex Zs2, Complex Y1, Complex Y2,
                                    std::array<Complex, 3> injected) {
  const Complex a = 1.0 / Zs1, b = 1.0 / Zs2, p = 1.0 / Zp;
  std::array<std::array<Complex, 3>, 3> Y = {{{Y1 + a, -a, 0.0}, {-a, a + p + b, -b}, {0.0, -b, b + Y2}}};
  // Gaussian elimination; the matrix is tridiagonal and well conditioned.
  for (int k = 0; k < 3; ++k)
    for (int i = k + 1; i < 3; ++i) {
      const Complex f = Y[i][k] / Y[k][k];
      for (int j = k; j < 3; ++j) Y[i][j] -= f * Y[k][j];
      injected[i] -= f * injected[k];
    }
  std::array<Complex, 3> V;
  for (int i = 2; i >= 0; --i) {
    Complex sum = injected[i];
    for (int j = i + 1; j < 3; ++j) sum -= Y[i][j] * V[j];
    V[i] = sum / Y[i][i];
  }
  return V;
}

// What a port sees into the network terminated at the other port.
Complex impedanceAtZ1(Complex Zs1, Complex Zp, Complex Zs2, Complex Z2) {
  return nodeVoltages(Zs1, Zp, Zs2, 0.0, 1.0 / Z2, {1.0, 0.0, 0.0})[0];
}
Complex impedanceAtZ2(Complex Zs1, Complex Zp, Complex Zs2, Complex Z1) {
  return nodeVoltages(Zs1, Zp, Zs2, 1.0 / Z1, 0.0, {0.0, 0.0, 1.0})[2];
}

Complex armFromValue(const tnetz::Arm& arm, double w) {
  return arm.kind == tnetz::Kind::Capacitor ? capacitor(arm.value, w) : inductor(arm.value, w, 0.0);
}

struct MatchCase {
  double F, R1, X1, R2, X2;
  double Q;  // 0: the minimum
};
void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << "F=" << c.F << " Z1=" << c.R1 << "+j" << c.X1 << " Z2=" << c.R2 << "+j" << c.X2 << " Q=" << c.Q;
}

class LosslessTNetwork : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LosslessTNetwork, IsAConjugateMatchAtBothEnds) {
  const MatchCase& c = GetParam();
  const Complex Z1{c.R1, c.X1};
  const Complex Z2{c.R2, c.X2};
  const double w = 2.0 * kPi * c.F;
  const double Q = c.Q > 0 ? c.Q : tnetz::minimumQuality(c.R1, c.R2);
  const tnetz::Design d = tnetz::design(c.R1, c.R2, Q);

  const Complex hpShunt = inductor(tnetz::highPassShuntInductance(d.X3, w), w, 0.0);
  const Complex hp1 = armFromValue(tnetz::highPassArm(d.Xs1, c.X1, w), w);
  const Complex hp2 = armFromValue(tnetz::highPassArm(d.Xs2, c.X2, w), w);
  const Complex lpShunt = capacitor(tnetz::lowPassShuntCapacitance(d.X3, w), w);
  const Complex lp1 = armFromValue(tnetz::lowPassArm(d.Xs1, c.X1, w), w);
  const Complex lp2 = armFromValue(tnetz::lowPassArm(d.Xs2, c.X2, w), w);
  const auto near = [](Complex z, Complex target) { return std::abs(z - target) / std::abs(target); };
  EXPECT_LT(near(impedanceAtZ1(hp1, hpShunt, hp2, Z2), std::conj(Z1)), 1e-9) << impedanceAtZ1(hp1, hpShunt, hp2, Z2);
  EXPECT_LT(near(impedanceAtZ2(hp1, hpShunt, hp2, Z1), std::conj(Z2)), 1e-9) << impedanceAtZ2(hp1, hpShunt, hp2, Z1);
  EXPECT_LT(near(impedanceAtZ1(lp1, lpShunt, lp2, Z2), std::conj(Z1)), 1e-9) << impedanceAtZ1(lp1, lpShunt, lp2, Z2);
  EXPECT_LT(near(impedanceAtZ2(lp1, lpShunt, lp2, Z1), std::conj(Z2)), 1e-9) << impedanceAtZ2(lp1, lpShunt, lp2, Z1);

  // The balanced drawing: two halves in series make up each arm.
  for (const tnetz::Arm& arm : {tnetz::highPassArm(d.Xs1, c.X1, w), tnetz::lowPassArm(d.Xs2, c.X2, w)}) {
    tnetz::Arm half = arm;
    half.value = tnetz::shownArmValue(arm, true);
    EXPECT_LT(near(2.0 * armFromValue(half, w), armFromValue(arm, w)), 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LosslessTNetwork,
    ::testing::Values(MatchCase{10e6, 1000, 0, 50, 0, 0}, MatchCase{10e6, 50, 0, 1000, 0, 0},
                      MatchCase{10e6, 1000, 0, 50, 0, 8}, MatchCase{10e6, 50, 0, 1000, 0, 8},
                      // arms that change kind: high-pass arm 1, low-pass arm 1, both high-pass arms
                      MatchCase{10e6, 1000, -300, 50, 0, 0}, MatchCase{10e6, 1000, 300, 50, 0, 0},
                      MatchCase{10e6, 1000, -300, 50, -400, 0}, MatchCase{3.6e6, 50, 30, 250, -20, 3},
                      MatchCase{1e3, 1e6, 5e4, 1, 0.5, 0}, MatchCase{1e9, 75, -30, 300, 80, 12},
                      MatchCase{14e6, 50, 30, 51, -10, 0.5}, MatchCase{1e-3, 1e6, -1e3, 1, 500, 2000}));

// A value with its prefix and unit, read back as the page shows it.
double valueOf(const QString& text) { return Zahleneingabe(text, QLatin1Char(',')); }

struct Row {
  double U, I, P;
};
Row row(const QString& line) {
  const QStringList cells = line.split('\t');
  return {valueOf(cells.at(1)), valueOf(cells.at(2)), cells.at(3).contains("---") ? 0.0 : valueOf(cells.at(3))};
}

struct DrivenCase {
  const char *F, *Z1, *Z1j, *Z2, *Z2j, *QL, *power;
  const char* quality;  // nullptr: the minimum
  int peakRms;
};

class DrivenTNetwork : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<DrivenCase> {
 protected:
  // An arm built from its shown value and unit, with its inductor loss.
  Complex armShown(const QString& field, double w, double QL) const {
    const QString shown = text(field);
    return shown.endsWith("F") ? capacitor(valueOf(shown), w) : inductor(valueOf(shown), w, QL);
  }
};

TEST_P(DrivenTNetwork, ListingAndLossesAreThoseOfTheCircuit) {
  const DrivenCase& c = GetParam();
  main().pageControl("PageControl1").select(13);
  form("Form8").radioGroup("T_RG_UsUeff").select(c.peakRms);
  enter(form("Form8").edit("T_E_P"), c.power);
  enter("T_E_F", c.F);
  enter("T_E_QL", c.QL);
  enter("T_E_Z2", "7");
  enter("T_E_Z1", c.Z1);
  enter("T_E_Z2", c.Z2);
  enter("T_E_Z1j", c.Z1j);
  enter("T_E_Z2j", c.Z2j);
  if (c.quality) {
    main().radioGroup("T_RG_Einvorgabe").select(1);
    enter("T_E_Q", c.quality);
  }
  ASSERT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();

  const double w = 2.0 * kPi * value("T_E_F");
  const double QL = value("T_E_QL");
  const double R1 = value("T_E_Z1"), R2 = value("T_E_Z2");
  const Complex Z1{R1, value("T_E_Z1j")};
  const Complex Z2{R2, value("T_E_Z2j")};
  const QString power = form("Form8").edit("T_E_P").text();
  const double Pv = power.contains("dBm") ? std::pow(10.0, valueOf(power) / 10.0) * 1e-3 : valueOf(power);
  const double Us = c.peakRms == 0 ? std::sqrt(2.0) : 1.0;
  const QStringList listing = form("Form8").memo("T_M_UI").lines();
  ASSERT_EQ(listing.size(), 15);

  const struct {
    const char* arm1;
    const char* shunt;
    const char* arm2;
    const char* loss;
    int firstRow;
  } solutions[] = {{"T_E_HP_Xs1", "T_E_HP_Xp", "T_E_HP_Xs2", "T_E_HP_TL", 2},
                   {"T_E_TP_Xs1", "T_E_TP_Xp", "T_E_TP_Xs2", "T_E_TP_TL", 10}};
  for (const auto& s : solutions) {
    SCOPED_TRACE(s.arm1);
    const Complex Zs1 = armShown(s.arm1, w, QL);
    const Complex Zp = armShown(s.shunt, w, QL);
    const Complex Zs2 = armShown(s.arm2, w, QL);
    const Complex emf = std::sqrt(4.0 * Pv * R1);
    const auto V = nodeVoltages(Zs1, Zp, Zs2, 1.0 / Z1, 1.0 / Z2, {emf / Z1, 0.0, 0.0});
    const Complex I1 = (V[0] - V[1]) / Zs1, Ip = V[1] / Zp, I2 = (V[1] - V[2]) / Zs2;
    const double P2 = std::norm(V[2] / Z2) * R2;
    const std::array<Complex, 3> currents = {I1, Ip, I2};
    const std::array<Complex, 3> impedances = {Zs1, Zp, Zs2};
    double losses = 0.0;
    for (int k = 0; k < 3; ++k) {
      const Row shown = row(listing.at(s.firstRow + k));
      const double I = std::abs(currents[k]);
      EXPECT_NEAR(shown.I / (I * Us), 1.0, 2e-3) << listing.at(s.firstRow + k).toStdString();
      EXPECT_NEAR(shown.U / (I * std::abs(impedances[k]) * Us), 1.0, 2e-3) << listing.at(s.firstRow + k).toStdString();
      const double P = I * I * impedances[k].real();
      if (P > 0)
        EXPECT_NEAR(shown.P / P, 1.0, 2e-3) << listing.at(s.firstRow + k).toStdString();
      else
        EXPECT_TRUE(listing.at(s.firstRow + k).endsWith("   -----"));
      losses += shown.P;
    }
    const double shownP2 = valueOf(listing.at(s.firstRow + 4).section(':', 1));
    EXPECT_NEAR(shownP2 / P2, 1.0, 2e-3);
    EXPECT_NEAR(valueOf(text(s.loss)), 10.0 * std::log10(Pv / P2), 2e-3);
    // Power balance: what enters the network leaves it in the load or as
    // heat, and no more than the source has available.
    const double Pin = std::real(V[0] * std::conj(I1));
    EXPECT_NEAR((shownP2 + losses) / Pin, 1.0, 3e-3);
    EXPECT_LE(Pin, Pv * (1.0 + 1e-9));
  }

  // The operating quality is the loaded Q of the series section at the end
  // with the smaller resistance.
  const bool atZ2 = R1 > R2;
  for (const char* arm : {"T_E_HP_Xs1", "T_E_TP_Xs1"}) {
    const QString field = QString::fromLatin1(arm).replace("Xs1", atZ2 ? "Xs2" : "Xs1");
    const Complex section = armShown(field, w, 0.0) + (atZ2 ? Z2 : Z1);
    EXPECT_NEAR(std::fabs(section.imag()) / section.real() / value("T_E_Q"), 1.0, 2e-3) << field.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrivenTNetwork,
                         ::testing::Values(DrivenCase{"10M", "1000", "0", "50", "0", "100", "1000", nullptr, 0},
                                           DrivenCase{"10M", "50", "0", "1000", "0", "100", "60 dBm", nullptr, 1},
                                           DrivenCase{"10M", "1000", "0", "50", "0", "100", "1000", "8", 0},
                                           DrivenCase{"10M", "1000", "-300", "50", "0", "50", "100", nullptr, 1},
                                           DrivenCase{"3,6M", "50", "30", "250", "-20", "200", "5", "3", 0},
                                           DrivenCase{"1G", "75", "-30", "300", "80", "20", "1m", "12", 1}));

}  // namespace
}  // namespace korvan::test
