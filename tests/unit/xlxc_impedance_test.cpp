// The reactance page checked against the impedance of its two equivalent
// circuits, evaluated here with complex arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engtext.h"
#include "program_fixture.h"

using namespace korvan;

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// Every entry here is valid: no box and no error report may appear.
class ReactancePage : public korvan::testing::ProgramFixture {
 protected:
  void TearDown() override { EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString(); }

  double quality(const QString& name) const { return plainNumber(text(name), QLatin1Char(',')); }
};

struct Case {
  const char* F;
  const char* component;
  const char* Q;
};

// Results are shown with four to six significant digits and read back.
constexpr double kShownPrecision = 2e-3;

void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * kShownPrecision) << what;
}

TEST_F(ReactancePage, InductorIsAnInductanceWithItsLossInSeries) {
  const Case cases[] = {{"1M", "1µ", "50"}, {"50", "2", "3"}, {"2,4G", "3,3n", "200"}, {"10k", "47m", "1"}};
  main().radioGroup("XLXC_RG_XL").select(2);
  for (const Case& c : cases) {
    enterPasted("XL_E_Q", c.Q);
    enterPasted("XL_E_L", c.component);
    enterPasted("XL_E_F", c.F);
    const double w = 2.0 * kPi * value("XL_E_F");
    const double L = value("XL_E_L");
    const double Q = quality("XL_E_Q");
    // Q of a series circuit: reactance over resistance.
    const Complex Z = Complex(w * L / Q, 0.0) + Complex(0.0, w * L);
    expectClose(value("XL_E_X"), Z.imag(), c.F);
    expectClose(value("XL_E_R"), Z.real(), c.F);
    expectClose(value("XL_E_Z"), std::abs(Z), c.F);
  }
}

TEST_F(ReactancePage, CapacitorIsACapacitanceWithItsLossInParallel) {
  const Case cases[] = {{"1M", "1n", "500"}, {"50", "100µ", "2"}, {"2,4G", "1p", "80"}, {"10k", "22n", "1"}};
  main().radioGroup("XLXC_RG_XC").select(2);
  for (const Case& c : cases) {
    enterPasted("XC_E_Q", c.Q);
    enterPasted("XC_E_C", c.component);
    enterPasted("XC_E_F", c.F);
    const double w = 2.0 * kPi * value("XC_E_F");
    const double C = value("XC_E_C");
    const double Q = quality("XC_E_Q");
    // Q of a parallel circuit: resistance over reactance.
    const double X = 1.0 / (w * C);
    const Complex Y = Complex(1.0 / (Q * X), 0.0) + Complex(0.0, w * C);
    expectClose(value("XC_E_X"), X, c.F);
    expectClose(value("XC_E_R"), 1.0 / Y.real(), c.F);
    expectClose(value("XC_E_Z"), 1.0 / std::abs(Y), c.F);
  }
}

// The capacitance entered last, with X or F computed from it: Z follows
// from the X and R the page shows, the loss resistance across the capacitor.
TEST_F(ReactancePage, CapacitanceEntryGivesTheImpedanceOfXAndRInParallel) {
  const Case cases[] = {{"1M", "1n", "500"}, {"50", "100µ", "2"}, {"2,4G", "1p", "3"}, {"10k", "22n", "1"}};
  for (const int computed : {2, 0}) {  // X from F and C; F from X and C
    main().radioGroup("XLXC_RG_XC").select(computed);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.F);
      enterPasted("XC_E_Q", c.Q);
      enterPasted("XC_E_C", "1");
      if (computed == 2) enterPasted("XC_E_F", c.F);
      if (computed == 0) enterPasted("XC_E_X", "100");
      enterPasted("XC_E_C", c.component);
      const double w = 2.0 * kPi * value("XC_E_F");
      const double C = value("XC_E_C");
      const double X = value("XC_E_X");
      const double R = value("XC_E_R");
      expectClose(X, 1.0 / (w * C), "X");
      // Q of a parallel circuit: resistance over reactance.
      expectClose(R, quality("XC_E_Q") * X, "R");
      const Complex Y = 1.0 / Complex(R, 0.0) + 1.0 / Complex(0.0, -X);
      expectClose(value("XC_E_Z"), 1.0 / std::abs(Y), "Z");
    }
  }
}

TEST_F(ReactancePage, ImpedanceEntryGivesTheLossOfTheEquivalentCircuit) {
  enterPasted("XL_E_X", "100");
  enterPasted("XL_E_Z", "125");
  // |R + j100| = 125
  expectClose(value("XL_E_R"), 75.0, "inductor R");
  enterPasted("XC_E_X", "100");
  enterPasted("XC_E_Z", "80");
  // |1 / (1/R + j/100)| = 80
  const double R = value("XC_E_R");
  expectClose(1.0 / std::abs(Complex(1.0 / R, 1.0 / 100.0)), 80.0, "capacitor R");
}

}  // namespace
