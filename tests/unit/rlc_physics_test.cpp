// The RLC pages checked against circuit theory: each network is solved here
// with complex arithmetic from the base values the page shows, not with the
// page's formulas, and every shown result must agree to display precision.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>

#include "engtext.h"
#include "program_fixture.h"

using namespace korvan;

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// The enumerators double as item indices: the tests pass them straight to select() on the
// Schaltung radio groups, so their values must follow the order of the items there.
enum Circuit { RLC = 0, RL = 1, RC = 2 };
// Item indices of the Display radio groups, under the same condition. Resistances shows Z,
// Conductances its reciprocal Y, on both the series and the parallel page.
enum Shown { Resistances = 0, Conductances = 1 };

// One circuit as it is typed into the page. The quantities stay text, with decimal comma and unit
// prefix, so the page's own parsing is exercised too; the expected results are later computed from
// the fields, not from these strings.
struct NetworkCase {
  Circuit circuit;
  Shown display;
  const char* F;
  const char* resistive;  // R (series) or G (parallel)
  const char* L;
  const char* C;
  const char* drive;  // I (series) or U (parallel)
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing case. Circuit and display appear as their numbers.
void PrintTo(const NetworkCase& c, std::ostream* out) {
  *out << "circuit " << c.circuit << " display " << c.display << " F=" << c.F << " R/G=" << c.resistive << " L=" << c.L
       << " C=" << c.C << " drive=" << c.drive;
}

class RlcNetwork : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<NetworkCase> {
 protected:
  // Half a unit in the last shown place of the field.
  double roundingBound(const QString& name) const {
    const QString shown = text(name).trimmed();
    // The number without its prefix: for "5,000 mS" this is 5, while value() gives 0.005. The
    // quotient 0.001 is the prefix's factor, so the bound becomes 0.5e-3 * 0.001 = 5e-7 S. The
    // factor 1.000001 leaves room for floating-point error when a result lies right on the
    // rounding edge.
    const double mantissa = plainNumber(shown.section(QLatin1Char(' '), 0, 0), QLatin1Char(','));
    // A shown zero would make the quotient 0/0, and a NaN bound fails every comparison.
    if (mantissa == 0.0) return 0.5e-3;
    return std::fabs(value(name) / mantissa) * 0.5e-3 * 1.000001;
  }
  // +1 for "j", -1 for "-j".
  double sign(const QString& label) const { return caption(label) == "-j" ? -1.0 : 1.0; }
  // Re + sign·j·Im as the page writes it.
  Complex shownComplex(const QString& re, const QString& im, const QString& label) const {
    return {value(re), sign(label) * value(im)};
  }
  // A phase text: the number before the unit.
  double phase(const QString& name) const {
    return plainNumber(text(name).section(QLatin1Char(' '), 0, 0), QLatin1Char(','));
  }
  void expectComplex(const QString& re, const QString& im, const QString& label, Complex expected) {
    // Real and imaginary part each get their own bound, because each field may carry a different
    // prefix.
    const Complex shown = shownComplex(re, im, label);
    EXPECT_NEAR(shown.real(), expected.real(), roundingBound(re)) << re.toStdString() << " " << text(re).toStdString();
    EXPECT_NEAR(shown.imag(), expected.imag(), roundingBound(im))
        << im.toStdString() << " " << caption(label).toStdString() << " " << text(im).toStdString();
  }
  void expectValue(const QString& name, double expected) {
    EXPECT_NEAR(value(name), expected, roundingBound(name)) << name.toStdString() << " " << text(name).toStdString();
  }
  void expectPhase(const QString& prefix, double radians) {
    // Angles carry no prefix, so half of the third decimal is the bound as it stands. Both fields
    // are held against the same unrounded angle, not against each other.
    EXPECT_NEAR(phase(prefix + "deg"), radians * 180.0 / kPi, 0.5e-3 * 1.000001) << text(prefix + "deg").toStdString();
    EXPECT_NEAR(phase(prefix + "rad"), radians, 0.5e-3 * 1.000001) << text(prefix + "rad").toStdString();
  }
  // Not GoogleTest's SetUp(): each test calls this itself, before typing. It starts from the
  // resistance display whatever the case asks for; the case's own display is selected after the
  // entries.
  void setUp(const QString& infix, const NetworkCase& c) {
    main().radioGroup("RLC_RG_" + infix + "_Schaltung").select(c.circuit);
    main().radioGroup("RLC_RG_" + infix + "_Display").select(Resistances);
  }
};

// Of the reactive elements in series.
Complex impedanceOf(Circuit circuit, double w, double L, double C) {
  // Starts at zero. With 1 kHz, 10 mH and 1 µF the sum is j62.83 - j159.15 = -j96.32 Ω, hence
  // capacitive. The element absent from the circuit must be skipped, since its field still holds a
  // typed value.
  Complex Z;
  if (circuit != RC) Z += Complex(0.0, w * L);
  if (circuit != RL) Z += 1.0 / Complex(0.0, w * C);
  return Z;
}

// Of the reactive elements in parallel.
Complex admittanceOf(Circuit circuit, double w, double L, double C) {
  // The dual sum: the same elements give -j15.92 mS + j6.28 mS = -j9.63 mS, hence inductive.
  Complex Y;
  if (circuit != RC) Y += 1.0 / Complex(0.0, w * L);
  if (circuit != RL) Y += Complex(0.0, w * C);
  return Y;
}

// The RL and RC rows fill in the absent element as well, which shows that it has no influence. In
// the last row both reactances are about 6.283 Ω and nearly cancel, so the imaginary part is a
// small difference of large terms.
const NetworkCase kSeriesCases[] = {
    {RLC, Resistances, "1k", "100", "10m", "1µ", "10m"},   // capacitive
    {RLC, Conductances, "1k", "100", "10m", "1µ", "10m"},  // capacitive
    {RLC, Resistances, "10k", "47", "10m", "100n", "2"},   // inductive
    {RLC, Conductances, "10k", "47", "10m", "100n", "2"},  // inductive
    {RL, Resistances, "50", "3,3k", "4,7", "1µ", "1,5m"},  // C ignored
    {RL, Conductances, "7M", "0,5", "2,2µ", "1µ", "30"},   // nearly pure reactance
    {RC, Resistances, "100", "220k", "1", "33n", "250µ"},  //
    {RC, Conductances, "2,4G", "75", "1", "1,2p", "0,1"},  //
    {RLC, Conductances, "1M", "1", "1µ", "25,33n", "1"},   // close to resonance
};

using RlcSeriesNetwork = RlcNetwork;

TEST_P(RlcSeriesNetwork, ShownResultsSolveTheCircuit) {
  const NetworkCase& c = GetParam();
  setUp("R", c);
  for (const auto& [field, typed] : {std::pair{"RLC_E_R_F", c.F},
                                     {"RLC_E_R_R", c.resistive},
                                     {"RLC_E_R_L", c.L},
                                     {"RLC_E_R_C", c.C},
                                     {"RLC_E_R_I", c.drive}})
    enter(field, QString::fromUtf8(typed));
  // Switched only after the entries, so the resistance is typed as R in every case and the page
  // has to convert the results already computed.
  main().radioGroup("RLC_RG_R_Display").select(c.display);
  ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

  const double w = 2.0 * kPi * value("RLC_E_R_F");
  const double I = value("RLC_E_R_I");
  // Taken from the fields as shown, so rounding of an entry affects both sides alike. R is read
  // even under the conductance display, where G is the counterpart.
  const Complex Z = value("RLC_E_R_R") + impedanceOf(c.circuit, w, value("RLC_E_R_L"), value("RLC_E_R_C"));
  const Complex U = I * Z;
  // The drive is real, so S = I²·Z; the first case gives 10 mW - j9.63 mW.
  const Complex S = U * std::conj(Complex(I));

  if (c.display == Resistances) {
    expectComplex("RLC_E_R_Z_Re", "RLC_E_R_Z_Im", "RLC_L_R_j", Z);
    expectValue("RLC_E_R_Z_Be", std::abs(Z));
    expectPhase("RLC_E_R_", std::arg(Z));
  } else {
    // The reciprocal turns the angle's sign: -43.927° for Z becomes 43.927° here, and 138.8 Ω
    // becomes 7.202 mS.
    expectComplex("RLC_E_R_Z_Re", "RLC_E_R_Z_Im", "RLC_L_R_j", 1.0 / Z);
    expectValue("RLC_E_R_Z_Be", std::abs(1.0 / Z));
    expectPhase("RLC_E_R_", std::arg(1.0 / Z));
  }
  expectComplex("RLC_E_R_U_Re", "RLC_E_R_U_Im", "RLC_L_R_j", U);
  expectValue("RLC_E_R_U_Be", std::abs(U));
  expectValue("RLC_E_R_S_Re", S.real());
  // Reactive power is compared by magnitude only, so this check does not tell inductive from
  // capacitive.
  expectValue("RLC_E_R_S_Im", std::fabs(S.imag()));
  expectValue("RLC_E_R_S_Be", std::abs(S));
  for (const char* field : {"RLC_E_R_Z_Re", "RLC_E_R_Z_Im", "RLC_E_R_U_Be", "RLC_E_R_S_Be", "RLC_E_R_deg"})
    EXPECT_FALSE(text(field).contains("nan") || text(field).contains("inf")) << text(field).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Circuits, RlcSeriesNetwork, ::testing::ValuesIn(kSeriesCases));

const NetworkCase kParallelCases[] = {
    {RLC, Conductances, "1k", "10m", "10m", "1µ", "1"},   // inductive
    {RLC, Resistances, "1k", "10m", "10m", "1µ", "1"},    // inductive
    {RLC, Conductances, "100k", "1m", "1m", "10n", "5"},  // capacitive
    {RLC, Resistances, "100k", "1m", "1m", "10n", "5"},   // capacitive
    {RL, Conductances, "60", "250µ", "3", "1µ", "230"},   //
    {RL, Resistances, "13,56M", "20m", "1,5µ", "1µ", "12"}, {RC, Conductances, "1k", "1µ", "1", "470n", "0,01"},  //
    {RC, Resistances, "144M", "20m", "1", "22p", "3"},                                                            //
    {RLC, Resistances, "1M", "1m", "1µ", "25,33n", "1"},  // close to resonance
};

using RlcParallelNetwork = RlcNetwork;

TEST_P(RlcParallelNetwork, ShownResultsSolveTheCircuit) {
  const NetworkCase& c = GetParam();
  setUp("P", c);
  // Overrides the resistance display chosen by setUp(), because the parallel cases type the
  // conductance G.
  main().radioGroup("RLC_RG_P_Display").select(Conductances);
  for (const auto& [field, typed] : {std::pair{"RLC_E_P_F", c.F},
                                     {"RLC_E_P_G", c.resistive},
                                     {"RLC_E_P_L", c.L},
                                     {"RLC_E_P_C", c.C},
                                     {"RLC_E_P_U", c.drive}})
    enter(field, QString::fromUtf8(typed));
  main().radioGroup("RLC_RG_P_Display").select(c.display);
  ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

  const double w = 2.0 * kPi * value("RLC_E_P_F");
  const double U = value("RLC_E_P_U");
  const Complex Y = value("RLC_E_P_G") + admittanceOf(c.circuit, w, value("RLC_E_P_L"), value("RLC_E_P_C"));
  const Complex I = U * Y;
  // Here the current is complex and the conjugate matters: an inductive Y has a negative imaginary
  // part, yet its reactive power comes out positive.
  const Complex S = U * std::conj(I);

  if (c.display == Conductances) {
    expectComplex("RLC_E_P_Z_Re", "RLC_E_P_Z_Im", "RLC_L_P_j", Y);
    expectValue("RLC_E_P_Y_Be", std::abs(Y));
    expectPhase("RLC_E_P_", std::arg(Y));
  } else {
    expectComplex("RLC_E_P_Z_Re", "RLC_E_P_Z_Im", "RLC_L_P_j", 1.0 / Y);
    expectValue("RLC_E_P_Y_Be", std::abs(1.0 / Y));
    expectPhase("RLC_E_P_", std::arg(1.0 / Y));
  }
  expectComplex("RLC_E_P_I_Re", "RLC_E_P_I_Im", "RLC_L_P_j", I);
  expectValue("RLC_E_P_I_Be", std::abs(I));
  expectValue("RLC_E_P_S_Re", S.real());
  expectValue("RLC_E_P_S_Im", std::fabs(S.imag()));
  expectValue("RLC_E_P_S_Be", std::abs(S));
}

// The alias gives the shared fixture a second suite name, so the parallel test runs with this
// table only.
INSTANTIATE_TEST_SUITE_P(Circuits, RlcParallelNetwork, ::testing::ValuesIn(kParallelCases));

}  // namespace
