// The driven ladder analysis shared by the network pages: element currents,
// voltages, losses and the load power agree with a nodal analysis of the
// test's own for L, Pi, T and longer ladders with complex elements; the L
// layouts come out to the last bit as the L page's closed formulas give
// them; and the reactance sign has its tolerance band.

#include "network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace korvan::test {
namespace {

using network::Complex;
using network::Element;
using network::Placement;

Element series(double R, double X) { return {Placement::Series, {R, X}}; }
Element shunt(double R, double X) { return {Placement::Shunt, {R, X}}; }

// Node voltages of the ladder with the source turned into its Norton
// equivalent: node 1 is the source terminal, each series element adds a
// node, the load sits across the last one. Gaussian elimination with
// partial pivoting on the admittance matrix.
struct NodalSolution {
  // One entry for each ladder element, in ladder order. A series element counts from the source
  // side to the load side, a shunt element from its node to the common line; this fixes the signs.
  std::vector<Complex> elementCurrent;
  std::vector<Complex> elementVoltage;
  Complex loadCurrent;
};

// The ladder is solved through admittances, so source, load and every element need an impedance
// other than zero. A Pi of shunt, series and shunt gives the branches 1–0, 1–2 and 2–0 and thus
// two unknown voltages.
NodalSolution solveNodal(const network::Drive& drive, const std::vector<Element>& ladder) {
  struct Branch {
    int from, to;  // node numbers, 0 is the common line
  };
  std::vector<Branch> branches;
  int node = 1;
  for (const Element& element : ladder) {
    if (element.placement == Placement::Series) {
      branches.push_back({node, node + 1});
      ++node;
    } else {
      branches.push_back({node, 0});
    }
  }
  const int nodes = node;
  std::vector<std::vector<Complex>> Y(nodes, std::vector<Complex>(nodes));
  std::vector<Complex> J(nodes);
  // Enters an admittance between two nodes: it adds to the diagonal of both and is subtracted
  // where they couple. Node 0 is the reference at 0 V and has no row, so node n sits at index n −
  // 1.
  const auto stamp = [&](int a, int b, Complex y) {
    if (a > 0) Y[a - 1][a - 1] += y;
    if (b > 0) Y[b - 1][b - 1] += y;
    if (a > 0 && b > 0) {
      Y[a - 1][b - 1] -= y;
      Y[b - 1][a - 1] -= y;
    }
  };
  stamp(1, 0, 1.0 / drive.source);
  J[0] = drive.emf / drive.source;
  for (std::size_t i = 0; i < ladder.size(); ++i) stamp(branches[i].from, branches[i].to, 1.0 / ladder[i].Z);
  stamp(nodes, 0, 1.0 / drive.load);

  for (int col = 0; col < nodes; ++col) {
    int pivot = col;
    for (int r = col + 1; r < nodes; ++r)
      if (std::abs(Y[r][col]) > std::abs(Y[pivot][col])) pivot = r;
    std::swap(Y[col], Y[pivot]);
    // J has to be swapped along with the rows of Y, or its currents would belong to other
    // equations.
    std::swap(J[col], J[pivot]);
    for (int r = col + 1; r < nodes; ++r) {
      const Complex factor = Y[r][col] / Y[col][col];
      for (int c = col; c < nodes; ++c) Y[r][c] -= factor * Y[col][c];
      J[r] -= factor * J[col];
    }
  }
  std::vector<Complex> V(nodes);
  // Back-substitution runs from the last node to the first, because row r needs the voltages of
  // the nodes after it.
  for (int r = nodes - 1; r >= 0; --r) {
    Complex sum = J[r];
    for (int c = r + 1; c < nodes; ++c) sum -= Y[r][c] * V[c];
    V[r] = sum / Y[r][r];
  }
  const auto voltage = [&](int n) { return n == 0 ? Complex() : V[n - 1]; };

  NodalSolution solution;
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    const Complex across = voltage(branches[i].from) - voltage(branches[i].to);
    solution.elementVoltage.push_back(across);
    solution.elementCurrent.push_back(across / ladder[i].Z);
  }
  solution.loadCurrent = voltage(nodes) / drive.load;
  return solution;
}

struct LadderCase {
  const char* name;
  network::Drive drive;
  std::vector<Element> ladder;
};
// The names hold blanks, which GoogleTest does not allow in test names, so the suite is
// instantiated without a name generator and the name appears in the printed parameter.
void PrintTo(const LadderCase& c, std::ostream* out) { *out << c.name; }

class LadderAnalysis : public ::testing::TestWithParam<LadderCase> {};

// The margin is relative however small the value: a current of 1 µA must agree to 1e-15 A, and an
// expected zero practically demands zero.
bool nearComplex(Complex a, Complex b) { return std::abs(a - b) <= 1e-9 * std::abs(b) + 1e-300; }
bool nearValue(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b) + 1e-300; }

TEST_P(LadderAnalysis, AgreesWithTheNodalSolution) {
  const LadderCase& c = GetParam();
  const network::LadderAnalysis analysis = network::analyseLadder(c.drive, c.ladder);
  const NodalSolution nodal = solveNodal(c.drive, c.ladder);
  ASSERT_EQ(analysis.elements.size(), c.ladder.size());
  for (std::size_t i = 0; i < c.ladder.size(); ++i) {
    SCOPED_TRACE(i);
    const network::ElementLoad& load = analysis.elements[i];
    const Complex I = nodal.elementCurrent[i];
    EXPECT_PRED2(nearComplex, load.current, I);
    EXPECT_PRED2(nearValue, load.I, std::abs(I));
    EXPECT_PRED2(nearValue, load.U, std::abs(nodal.elementVoltage[i]));
    // std::norm is the squared magnitude, so this is |I|²·|R|. The magnitude of R counts, since a
    // negative resistance is still reported as a positive loss: 2 A through −0.4 Ω give 1.6 W.
    EXPECT_PRED2(nearValue, load.P, std::norm(I) * std::fabs(c.ladder[i].Z.real()));
  }
  EXPECT_PRED2(nearComplex, analysis.loadCurrent, nodal.loadCurrent);
  EXPECT_PRED2(nearValue, analysis.loadPower, std::norm(nodal.loadCurrent) * c.drive.load.real());
}

// A lossless matched ladder delivers all the available power.
TEST(LadderAnalysisPower, LosslessMatchDeliversTheAvailablePower) {
  // 470 Ω to 50 Ω: the shunt reactance across 470 Ω, the series one to 50 Ω.
  const double Xp = std::sqrt(50.0 / 420.0) * 470.0;
  const double Xs = -std::sqrt(420.0 / 50.0) * 50.0;
  const std::vector<Element> ladder = {shunt(0, Xp), series(0, Xs)};
  const double Pv = 1000;
  // In a match the source resistance takes half the EMF, so the available power is emf²/(4·470 Ω)
  // and 1000 W call for about 1371 V.
  const network::Drive drive{network::sourceEmf(Pv, 470), {470, 0}, {50, 0}};
  const network::LadderAnalysis analysis = network::analyseLadder(drive, ladder);
  EXPECT_NEAR(analysis.loadPower / Pv, 1.0, 1e-12);
  EXPECT_NEAR(network::transmissionLoss(Pv, analysis.loadPower), 0.0, 1e-10);
}

// Each drive lists EMF, source and load. Elements of one kind in a row show that a ladder need not
// alternate: two shunts share a node, two series elements have a node of their own between them.
// Without elements only the load values are left to check, there a current of 1/(150 − j2), about
// 6.67 mA.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderAnalysis,
    ::testing::Values(
        LadderCase{"L shunt at Z1", {200, {470, -100}, {50, 20}}, {shunt(3, 400), series(0, -150)}},
        LadderCase{"L series at Z1", {200, {50, 20}, {470, -100}}, {series(1.5, 150), shunt(0, -400)}},
        LadderCase{
            "L series turned capacitor, negative loss", {63, {470, 0}, {50, 200}}, {shunt(0, -90), series(-0.4, -40)}},
        LadderCase{"Pi high-pass", {2000, {1000, 0}, {50, -10}}, {shunt(1.2, 120), series(0, -210), shunt(0.6, 60)}},
        LadderCase{"Pi low-pass, reactive ends",
                   {150, {300, 80}, {25, -40}},
                   {shunt(0, -200), series(2.1, 210), shunt(0, -90)}},
        LadderCase{"T high-pass", {2000, {1000, 0}, {50, 0}}, {series(0, -138), shunt(2.2, 224), series(0, -220)}},
        LadderCase{"T arm turned inductor",
                   {2000, {1000, -300}, {50, 30}},
                   {series(1.6, 162), shunt(0, -224), series(2.2, 220)}},
        LadderCase{"five elements, two series in a row",
                   {10, {75, 0}, {120, 60}},
                   {series(5, 30), series(0, -70), shunt(10, 200), series(1, 15), shunt(0, -300)}},
        LadderCase{"two shunts in a row, series last",
                   {10, {75, 25}, {120, -60}},
                   {shunt(10, 200), shunt(0, -300), series(1, 15)}},
        LadderCase{"shunt only", {1, {50, 0}, {100, 0}}, {shunt(20, 10)}},
        LadderCase{"series only", {1, {50, 5}, {100, -7}}, {series(3, 4), series(0, -9)}},
        LadderCase{"no element", {1, {50, 5}, {100, -7}}, {}}));

// The L page's analysis as closed formulas of its two layouts; the ladder
// must give the same doubles, since the page's texts show the last digit.
struct ClosedL {
  Complex Ip, Is, Iload;
};
// The order of the operations is part of the result. Ie·Z1 and Ie·Zs are subtracted one after the
// other; the algebraically equal Ie·(Z1 + Zs) could round differently and break the exact
// comparison in the test below.
ClosedL closedFormL(bool shuntOnZ1Side, double Ur, Complex Z1, Complex Z2, Complex Zp, Complex Zs) {
  // In this layout the series element and the load carry one current, so it is returned twice. In
  // the other one the series element carries the whole source current, which the shunt element and
  // the load then share.
  if (shuntOnZ1Side) {
    const Complex Zges1 = Z1 + 1.0 / (1.0 / Zp + 1.0 / (Zs + Z2));
    const Complex Ie = Ur / Zges1;
    const Complex Ue = Ur - Z1 * Ie;
    const Complex Is = Ue / (Zs + Z2);
    return {Ue / Zp, Is, Is};
  }
  const Complex Zges1 = Z1 + Zs + 1.0 / (1.0 / Zp + 1.0 / Z2);
  const Complex Ie = Ur / Zges1;
  const Complex Ua = Ur - Ie * Z1 - Ie * Zs;
  return {Ua / Zp, Ie, Ua / Z2};
}

TEST(LadderAnalysisL, GivesTheClosedFormulasToTheLastBit) {
  const struct {
    Complex Z1, Z2, Zp, Zs;
    double Pv;
  } cases[] = {
      {{470, 0}, {50, 0}, {1.6216, 162.16}, {0, -144.9}, 1000},
      {{470, -100}, {50, 20}, {1.5432, 154.32}, {0, -168.5}, 0.001},
      {{1.234567, 0.333}, {987.65, -43.21}, {0, -55.5}, {0.789, 78.9}, 3.3e5},
      {{1e-6, 1e5}, {1e9, -1e5}, {0, -1.7e4}, {-2e3, -2e5}, 1e24},
  };
  for (const auto& c : cases) {
    for (const bool shuntOnZ1Side : {true, false}) {
      // Only the resistance of Z1 sets the EMF for a given available power; its reactance enters
      // through the drive.
      const double Ur = network::sourceEmf(c.Pv, c.Z1.real());
      const ClosedL expected = closedFormL(shuntOnZ1Side, Ur, c.Z1, c.Z2, c.Zp, c.Zs);
      const Element p{Placement::Shunt, c.Zp};
      const Element s{Placement::Series, c.Zs};
      // The ladder is listed from the source on, so the shunt element comes first exactly when it
      // sits on the Z1 side. The indices below follow the same choice.
      const std::vector<Element> ladder = shuntOnZ1Side ? std::vector{p, s} : std::vector{s, p};
      const network::LadderAnalysis analysis = network::analyseLadder({Ur, c.Z1, c.Z2}, ladder);
      const network::ElementLoad& shuntLoad = analysis.elements[shuntOnZ1Side ? 0 : 1];
      const network::ElementLoad& seriesLoad = analysis.elements[shuntOnZ1Side ? 1 : 0];
      EXPECT_EQ(shuntLoad.current, expected.Ip);
      EXPECT_EQ(seriesLoad.current, expected.Is);
      EXPECT_EQ(analysis.loadCurrent, expected.Iload);
      // The magnitude is squared by hand: std::norm may add the squared parts without taking a
      // root and so differ in the last bit.
      const double ILoad = std::abs(expected.Iload);
      EXPECT_EQ(analysis.loadPower, ILoad * ILoad * c.Z2.real());
    }
  }
}

TEST(ReactanceSign, CountsWithinTheToleranceAsZero) {
  using network::ReactanceSign;
  // The limit of 1e-5 itself still counts as zero on both sides, while 1.00001e-5 already has a
  // sign.
  const struct {
    double X;
    ReactanceSign sign;
  } cases[] = {
      {0.0, ReactanceSign::Zero},
      {1e-5, ReactanceSign::Zero},
      {-1e-5, ReactanceSign::Zero},
      {1.00001e-5, ReactanceSign::Positive},
      {-1.00001e-5, ReactanceSign::Negative},
      {-150.0, ReactanceSign::Negative},
      {2e5, ReactanceSign::Positive},
  };
  for (const auto& c : cases) EXPECT_EQ(network::reactanceSign(c.X), c.sign) << c.X;
}

}  // namespace
}  // namespace korvan::test
