// The Pi network page against circuit theory, by a nodal analysis of the
// test's own: without losses each designed network is a conjugate match at
// both ends; the operating quality is the loaded Q of the end that carries
// it; with the inductor losses every listing value, the load power and the
// transmission loss are those of the simulated circuit, and the power the
// source delivers is lost in the elements or reaches the load.

#include <cmath>
#include <complex>

#include "pinetz_page.h"
#include "program_fixture.h"

namespace korvan::test {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLossless = INFINITY;

// An element as built from its value and kind; an inductor loses w·L/QL.
Complex built(const pinetz::ShuntElement& element, double w, double QL) {
  if (element.capacitor) return 1.0 / Complex(0.0, w * element.value);
  return {w * element.value / QL, w * element.value};
}

struct Network {
  Complex Zp1, Zs, Zp2;
};

Network highPass(const pinetz::Design& d, Complex Z1, Complex Z2, double w, double QL) {
  const double C = pinetz::highPassSeriesCapacitance(d.X3, w);
  return {built(pinetz::highPassShunt(d.Xp1, Z1, w), w, QL), 1.0 / Complex(0.0, w * C),
          built(pinetz::highPassShunt(d.Xp2, Z2, w), w, QL)};
}

Network lowPass(const pinetz::Design& d, Complex Z1, Complex Z2, double w, double QL) {
  const double L = pinetz::lowPassSeriesInductance(d.X3, w);
  return {built(pinetz::lowPassShunt(d.Xp1, Z1, w), w, QL), Complex(w * L / QL, w * L),
          built(pinetz::lowPassShunt(d.Xp2, Z2, w), w, QL)};
}

// What one port sees with the other port terminated: nodes 1 and 2 are the
// Z1 and Z2 ports.
Complex seenAtPort1(const Network& n, Complex Z2) {
  const Complex Ys = 1.0 / n.Zs;
  const Complex y11 = 1.0 / n.Zp1 + Ys;
  const Complex y22 = 1.0 / n.Zp2 + Ys + 1.0 / Z2;
  return y22 / (y11 * y22 - Ys * Ys);
}
Complex seenAtPort2(const Network& n, Complex Z1) {
  const Complex Ys = 1.0 / n.Zs;
  const Complex y11 = 1.0 / n.Zp1 + Ys + 1.0 / Z1;
  const Complex y22 = 1.0 / n.Zp2 + Ys;
  return y11 / (y11 * y22 - Ys * Ys);
}

// The circuit driven by the EMF behind Z1 whose available power is Pv.
struct Simulated {
  Complex Ip1, Is, Ip2, I2;
  double P1, Ps, P2loss, Pload, Pin;
};
Simulated drive(const Network& n, Complex Z1, Complex Z2, double Pv) {
  const double emf = std::sqrt(4.0 * Pv * Z1.real());
  const Complex Ys = 1.0 / n.Zs;
  const Complex y11 = 1.0 / Z1 + 1.0 / n.Zp1 + Ys;
  const Complex y22 = 1.0 / n.Zp2 + Ys + 1.0 / Z2;
  const Complex det = y11 * y22 - Ys * Ys;
  const Complex V1 = emf / Z1 * y22 / det;
  const Complex V2 = emf / Z1 * Ys / det;
  Simulated s{V1 / n.Zp1, (V1 - V2) / n.Zs, V2 / n.Zp2, V2 / Z2, 0, 0, 0, 0, 0};
  s.P1 = std::norm(s.Ip1) * n.Zp1.real();
  s.Ps = std::norm(s.Is) * n.Zs.real();
  s.P2loss = std::norm(s.Ip2) * n.Zp2.real();
  s.Pload = std::norm(s.I2) * Z2.real();
  s.Pin = (V1 * std::conj((emf - V1) / Z1)).real();
  return s;
}

struct MatchCase {
  double F, R1, X1, R2, X2;
  double overMinimum;  // operating quality over the minimum
};
void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << "F=" << c.F << " Z1=" << c.R1 << (c.X1 < 0 ? "-j" : "+j") << std::abs(c.X1) << " Z2=" << c.R2
       << (c.X2 < 0 ? "-j" : "+j") << std::abs(c.X2) << " Q=" << c.overMinimum << "·Qmin";
}

const MatchCase kCases[] = {
    {10e6, 1000, 0, 50, 0, 1.0},
    {10e6, 1000, 0, 50, 0, 5 / 4.40249},
    {10e6, 50, 0, 1000, 0, 1.0},
    {10e6, 1, 0, 50, 0, 1.0},
    {10e6, 1, 0, 50, 0, 3.0},
    // The end with the larger parallel resistance carries the quality, and
    // its shunt element changes kind in one of the solutions.
    {7.1e6, 50, 0, 10, -150, 1.0},
    {7.1e6, 10, -150, 50, 0, 1.0},
    {7.1e6, 50, 0, 10, 150, 1.5},
    {3.6e6, 1200, 300, 50, -40, 1.0},
    {14e6, 75, -30, 300, 80, 2.0},
    {1e3, 1e4, 500, 10, 2, 1.2},
    {1e9, 20, 5, 22, -5, 1.0},
};

class PiNetwork : public ::testing::TestWithParam<MatchCase> {
 protected:
  Complex Z1() const { return {GetParam().R1, GetParam().X1}; }
  Complex Z2() const { return {GetParam().R2, GetParam().X2}; }
  double w() const { return 2.0 * kPi * GetParam().F; }
  pinetz::Design design() const {
    return pinetz::design(Z1(), Z2(), GetParam().overMinimum * pinetz::minimumQuality(Z1(), Z2()));
  }
};

TEST_P(PiNetwork, WithoutLossesMatchesBothEndsConjugately) {
  const pinetz::Design d = design();
  for (const Network& n : {highPass(d, Z1(), Z2(), w(), kLossless), lowPass(d, Z1(), Z2(), w(), kLossless)}) {
    EXPECT_LT(std::abs(seenAtPort1(n, Z2()) - std::conj(Z1())) / std::abs(Z1()), 1e-9) << seenAtPort1(n, Z2());
    EXPECT_LT(std::abs(seenAtPort2(n, Z1()) - std::conj(Z2())) / std::abs(Z2()), 1e-9) << seenAtPort2(n, Z1());
  }
}

// The loaded Q of an end: its parallel resistance over the net reactance
// across it, the shunt element with the end's own reactance.
double loadedQuality(Complex Zp, Complex Zend) {
  const Complex Yend = 1.0 / Zend;
  const double Rp = 1.0 / Yend.real();
  return Rp * std::abs((1.0 / Zp + Complex(0.0, Yend.imag())).imag());
}

TEST_P(PiNetwork, OperatingQualityIsTheLoadedQualityOfItsEnd) {
  const pinetz::Design d = design();
  const double Q = GetParam().overMinimum * pinetz::minimumQuality(Z1(), Z2());
  for (const Network& n : {highPass(d, Z1(), Z2(), w(), kLossless), lowPass(d, Z1(), Z2(), w(), kLossless)}) {
    const double Q1 = loadedQuality(n.Zp1, Z1());
    const double Q2 = loadedQuality(n.Zp2, Z2());
    EXPECT_NEAR((d.qualityAtZ1 ? Q1 : Q2) / Q, 1.0, 1e-9);
    // The other end is loaded less: the shown quality is the network's.
    EXPECT_LE(d.qualityAtZ1 ? Q2 : Q1, Q * (1 + 1e-12));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PiNetwork, ::testing::ValuesIn(kCases));

// The page itself, driven as a user drives it.
class PiListing : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<MatchCase> {
 protected:
  QStringList listing() const { return form("Form7").memo("Pi_M_UI").lines(); }
};

double valueOf(const QString& text) { return Zahleneingabe(text, QLatin1Char(',')); }

// Voltage, current and loss of one listing row (loss NAN for "-----").
struct Row {
  double U, I, P;
};
Row row(const QString& line) {
  const QStringList cells = line.split('\t');
  return {valueOf(cells.at(1)), valueOf(cells.at(2)), cells.at(3).contains("---") ? NAN : valueOf(cells.at(3))};
}

void expectClose(double shown, double simulated, const char* what) {
  // Four significant digits in the SCI view with three decimals.
  EXPECT_NEAR(shown, simulated, 6e-4 * std::fabs(simulated) + 1e-300) << what;
}

TEST_P(PiListing, AgreesWithTheSimulatedCircuit) {
  const MatchCase& c = GetParam();
  setView(1);
  const double QL = 80;
  const double Pv = 250;
  for (const auto& [name, value] : {std::pair{"Pi_E_F", c.F},
                                    {"Pi_E_Z1", c.R1},
                                    {"Pi_E_Z1j", c.X1},
                                    {"Pi_E_Z2", c.R2},
                                    {"Pi_E_Z2j", c.X2},
                                    {"Pi_E_QL", QL}})
    edit(name).setText(QString::number(value, 'g', 17).replace('.', ','));
  form("Form7").edit("Pi_E_P").setText("250");
  form("Form7").radioGroup("Pi_RG_UsUeff").select(1);
  const Complex Z1{c.R1, c.X1};
  const Complex Z2{c.R2, c.X2};
  const double Q = c.overMinimum * pinetz::minimumQuality(Z1, Z2);
  program().page<PiNetzPage>().setKeptQualities(Q, Q);
  main().radioGroup("Pi_RG_Einvorgabe").select(c.overMinimum == 1.0 ? 0 : 1);
  main().button("Pi_B_UI").click();
  ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();

  const pinetz::Design d = pinetz::design(Z1, Z2, Q);
  const double w = 2.0 * kPi * c.F;
  const QStringList lines = listing();
  ASSERT_EQ(lines.size(), 15);
  const struct {
    Network n;
    int first;  // line of Xp1
    const char* loss;
  } solutions[] = {{highPass(d, Z1, Z2, w, QL), 2, "Pi_E_HP_TL"}, {lowPass(d, Z1, Z2, w, QL), 10, "Pi_E_TP_TL"}};
  for (const auto& solution : solutions) {
    const Simulated s = drive(solution.n, Z1, Z2, Pv);
    const Row p1 = row(lines.at(solution.first));
    const Row series = row(lines.at(solution.first + 1));
    const Row p2 = row(lines.at(solution.first + 2));
    expectClose(p1.I, std::abs(s.Ip1), "I Xp1");
    expectClose(p1.U, std::abs(s.Ip1) * std::abs(solution.n.Zp1), "U Xp1");
    expectClose(series.I, std::abs(s.Is), "I Xs");
    expectClose(series.U, std::abs(s.Is) * std::abs(solution.n.Zs), "U Xs");
    expectClose(p2.I, std::abs(s.Ip2), "I Xp2");
    expectClose(p2.U, std::abs(s.Ip2) * std::abs(solution.n.Zp2), "U Xp2");
    double listedLosses = 0;
    for (const auto& [shown, simulated] : {std::pair{p1.P, s.P1}, {series.P, s.Ps}, {p2.P, s.P2loss}})
      if (!std::isnan(shown)) {
        expectClose(shown, simulated, "loss");
        listedLosses += shown;
      }
    const double load = valueOf(lines.at(solution.first + 4).section(':', 1));
    expectClose(load, s.Pload, "load power");
    EXPECT_NEAR(value(solution.loss), 10 * std::log10(Pv / s.Pload), 5.1e-4) << solution.loss;
    // Power balance of the simulated circuit, and of the listing as far as
    // it lists the elements that lose power.
    EXPECT_NEAR(s.Pin, s.P1 + s.Ps + s.P2loss + s.Pload, 1e-9 * s.Pin);
    EXPECT_LE(s.Pload, Pv * (1 + 1e-12));
    const bool everyLossListed = solution.first == 2 || (solution.n.Zp1.real() == 0 && solution.n.Zp2.real() == 0);
    if (everyLossListed) {
      EXPECT_NEAR(listedLosses + load, s.Pin, 2e-3 * s.Pin);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PiListing, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace korvan::test
