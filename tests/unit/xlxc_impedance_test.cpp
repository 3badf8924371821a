// The reactance page checked against the impedance of its two equivalent
// circuits, evaluated here with complex arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engtext.h"
#include "program.h"
#include "recording_ui.h"
#include "ui.h"

using namespace korvan;

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

class ReactancePage : public ::testing::Test {
 protected:
  ReactancePage() : program(ui, ProgramSetup{}) { program.start(); }

  Form& main() { return program.mainWindow(); }
  void enter(const QString& edit, const QString& text) {
    main().edit(edit).setUserText(text);
    main().edit(edit).pressEnter();
  }
  double value(const QString& edit) { return Zahleneingabe(main().edit(edit).text(), QLatin1Char(',')); }
  double quality(const QString& edit) { return plainNumber(main().edit(edit).text(), QLatin1Char(',')); }

  korvan::testing::FailingUi ui;
  Program program;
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
    enter("XL_E_Q", c.Q);
    enter("XL_E_L", c.component);
    enter("XL_E_F", c.F);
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
    enter("XC_E_Q", c.Q);
    enter("XC_E_C", c.component);
    enter("XC_E_F", c.F);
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

TEST_F(ReactancePage, ImpedanceEntryGivesTheLossOfTheEquivalentCircuit) {
  enter("XL_E_X", "100");
  enter("XL_E_Z", "125");
  // |R + j100| = 125
  expectClose(value("XL_E_R"), 75.0, "inductor R");
  enter("XC_E_X", "100");
  enter("XC_E_Z", "80");
  // |1 / (1/R + j/100)| = 80
  const double R = value("XC_E_R");
  expectClose(1.0 / std::abs(Complex(1.0 / R, 1.0 / 100.0)), 80.0, "capacitor R");
}

}  // namespace
