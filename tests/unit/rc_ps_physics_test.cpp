// The RC and parallel/series transform pages checked against circuit
// theory: the circuits are evaluated here with complex arithmetic from the
// values the fields show, not with the pages' formulas.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

#include "engtext.h"
#include "program_fixture.h"

using namespace korvan;

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

class ShownCircuit : public korvan::testing::ProgramFixture {
 protected:
  // Half a unit in the last shown place (3 decimals): the true value lies
  // within this distance of the value the field shows.
  double roundingBound(const QString& name) const {
    const QString shown = text(name).trimmed();
    const double mantissa = plainNumber(shown.section(QLatin1Char(' '), 0, 0), QLatin1Char(','));
    return std::fabs(value(name) / mantissa) * 0.5e-3;
  }
  double relativeBound(const QString& name) const { return roundingBound(name) / value(name); }
};

Complex jw(double f) { return {0.0, 2.0 * kPi * f}; }
Complex parallel(Complex a, Complex b) { return a * b / (a + b); }

// The true root lies in [x - h, x + h] when the function changes sign there.
template <typename Function>
bool rootWithin(Function f, double x, double h) {
  return f(x - h) * f(x + h) <= 0.0;
}

struct RcCase {
  const char* R;
  const char* C;
};
const RcCase kRcCases[] = {{"1k", "159,15n"}, {"4,7k", "10n"}, {"33", "2,2µ"}, {"1M", "47p"}, {"150", "330n"}};

TEST_F(ShownCircuit, RcLowPassIsThreeDecibelsDownAtTheShownCutOff) {
  main().radioGroup("RC_RG_Schaltung").select(0);
  main().radioGroup("RC_RG_Auswahl").select(0);
  for (const RcCase& c : kRcCases) {
    enterPasted("RC_E_R1", c.R);
    enterPasted("RC_E_C1", c.C);
    const double R = value("RC_E_R1");
    const double C = value("RC_E_C1");
    const auto excess = [&](double f) { return std::abs(1.0 / (1.0 + jw(f) * R * C)) - 1.0 / std::sqrt(2.0); };
    EXPECT_TRUE(rootWithin(excess, value("RC_E_F"), roundingBound("RC_E_F")))
        << c.R << " " << c.C << ": f = " << text("RC_E_F").toStdString();
    // The time constant belongs to the same R and C.
    EXPECT_NEAR(value("RC_E_s"), R * C, roundingBound("RC_E_s"));
  }
}

TEST_F(ShownCircuit, WienNetworkPassesOneThirdInPhaseAtTheShownCentre) {
  main().radioGroup("RC_RG_Schaltung").select(1);
  main().radioGroup("RC_RG_Auswahl").select(0);
  for (const RcCase& c : kRcCases) {
    enterPasted("RC_E_R1", c.R);
    enterPasted("RC_E_C1", c.C);
    const double R = value("RC_E_R1");
    const double C = value("RC_E_C1");
    // R and C in series over R parallel to C.
    const auto transfer = [&](double f) {
      const Complex lower = parallel(R, 1.0 / (jw(f) * C));
      return lower / (R + 1.0 / (jw(f) * C) + lower);
    };
    const double f = value("RC_E_F");
    EXPECT_TRUE(rootWithin([&](double x) { return std::arg(transfer(x)); }, f, roundingBound("RC_E_F")))
        << c.R << " " << c.C << ": f = " << text("RC_E_F").toStdString();
    EXPECT_NEAR(std::abs(transfer(f)), 1.0 / 3.0, 1e-6);
  }
}

// Output over input of the unloaded twin-T: the R1-R1 path with C2 to
// ground at its middle, the C1-C1 path with R2 to ground at its middle.
Complex twinT(double f, double R1, double R2, double C1, double C2) {
  const Complex y1 = 1.0 / R1, yC1 = jw(f) * C1, yC2 = jw(f) * C2, y2 = 1.0 / R2;
  // Unknowns: the two middle nodes a, b and the output o, for an input of 1 V.
  std::array<std::array<Complex, 4>, 3> m = {{
      {2.0 * y1 + yC2, 0.0, -y1, y1},
      {0.0, 2.0 * yC1 + y2, -yC1, yC1},
      {-y1, -yC1, y1 + yC1, 0.0},
  }};
  for (int col = 0; col < 3; ++col) {
    for (int row = col + 1; row < 3; ++row) {
      const Complex k = m[row][col] / m[col][col];
      for (int i = col; i < 4; ++i) m[row][i] -= k * m[col][i];
    }
  }
  std::array<Complex, 3> x{};
  for (int row = 2; row >= 0; --row) {
    Complex sum = m[row][3];
    for (int i = row + 1; i < 3; ++i) sum -= m[row][i] * x[i];
    x[row] = sum / m[row][row];
  }
  return x[2];
}

TEST_F(ShownCircuit, TwinTBridgeHasItsNotchAtTheShownCentre) {
  main().radioGroup("RC_RG_Schaltung").select(2);
  for (const RcCase& c : kRcCases) {
    main().radioGroup("RC_RG_Auswahl").select(0);
    enterPasted("RC_E_R1", c.R);
    enterPasted("RC_E_C1", c.C);
    const double f = value("RC_E_F");
    const double R1 = value("RC_E_R1"), R2 = value("RC_E_R2"), C1 = value("RC_E_C1"), C2 = value("RC_E_C2");
    // The deepest point of |H|, found by golden section around the shown f.
    double lo = 0.5 * f, hi = 2.0 * f;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 200; ++i) {
      const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
      if (std::abs(twinT(a, R1, R2, C1, C2)) < std::abs(twinT(b, R1, R2, C1, C2)))
        hi = b;
      else
        lo = a;
    }
    const double notch = (lo + hi) / 2.0;
    // Within the rounding of every value shown.
    const double tolerance = relativeBound("RC_E_F") + relativeBound("RC_E_R1") + relativeBound("RC_E_R2") +
                             relativeBound("RC_E_C1") + relativeBound("RC_E_C2");
    EXPECT_NEAR(notch / f, 1.0, tolerance) << c.R << " " << c.C << ": f = " << text("RC_E_F").toStdString();
    EXPECT_LT(std::abs(twinT(notch, R1, R2, C1, C2)), 1e-2);
    EXPECT_GT(std::abs(twinT(0.5 * f, R1, R2, C1, C2)), 0.2);
  }
}

struct TransformCase {
  const char* f;
  const char* R;
  const char* element;  // field of the element typed
  const char* value;
  double L;  // one of L and C, as typed
  double C;
};

// Inductive and capacitive, from reactances far below to far above R.
const TransformCase kParallelCases[] = {
    {"1M", "100", "PS_E_Lp", "15,9155µ", 15.9155e-6, 0},
    {"10M", "50", "PS_E_Lp", "100n", 100e-9, 0},
    {"7M", "2k", "PS_E_Lp", "330n", 330e-9, 0},
    {"1M", "100", "PS_E_Cp", "1,5n", 0, 1.5e-9},
    {"50", "1k", "PS_E_Cp", "10µ", 0, 10e-6},
    {"144M", "12", "PS_E_Cp", "100p", 0, 100e-12},
};

TEST_F(ShownCircuit, ParallelCircuitEqualsTheShownSeriesCircuit) {
  for (const TransformCase& c : kParallelCases) {
    enterPasted("PS_E_F", c.f);
    enterPasted("PS_E_Rp", c.R);
    enterPasted(c.element, c.value);
    const double f = Zahleneingabe(c.f, QLatin1Char(','));
    const Complex element = c.L > 0 ? jw(f) * c.L : 1.0 / (jw(f) * c.C);
    const Complex Z = parallel(Zahleneingabe(c.R, QLatin1Char(',')), element);
    // The page shows magnitudes of the reactance; the element's kind gives the sign.
    EXPECT_NEAR(value("PS_E_Rs"), Z.real(), roundingBound("PS_E_Rs")) << c.element << " " << c.value;
    EXPECT_NEAR(value("PS_E_Xs"), std::fabs(Z.imag()), roundingBound("PS_E_Xs")) << c.element << " " << c.value;
    if (c.L > 0)
      EXPECT_NEAR(value("PS_E_Ls"), Z.imag() / (2 * kPi * f), roundingBound("PS_E_Ls"));
    else
      EXPECT_NEAR(value("PS_E_Cs"), -1.0 / (2 * kPi * f * Z.imag()), roundingBound("PS_E_Cs"));
  }
}

const TransformCase kSeriesCases[] = {
    {"1M", "50", "PS_E_Ls", "7,9577µ", 7.9577e-6, 0},
    {"30M", "5", "PS_E_Ls", "2µ", 2e-6, 0},
    {"1M", "50", "PS_E_Cs", "3,1831n", 0, 3.1831e-9},
    {"2k", "0,5", "PS_E_Cs", "47µ", 0, 47e-6},
};

TEST_F(ShownCircuit, SeriesCircuitEqualsTheShownParallelCircuit) {
  for (const TransformCase& c : kSeriesCases) {
    enterPasted("PS_E_F", c.f);
    enterPasted("PS_E_Rs", c.R);
    enterPasted(c.element, c.value);
    const double f = Zahleneingabe(c.f, QLatin1Char(','));
    const Complex element = c.L > 0 ? jw(f) * c.L : 1.0 / (jw(f) * c.C);
    const Complex Y = 1.0 / (Zahleneingabe(c.R, QLatin1Char(',')) + element);
    // Rp parallel to jXp has the admittance 1/Rp - j/Xp.
    EXPECT_NEAR(value("PS_E_Rp"), 1.0 / Y.real(), roundingBound("PS_E_Rp")) << c.element << " " << c.value;
    EXPECT_NEAR(value("PS_E_Xp"), std::fabs(1.0 / Y.imag()), roundingBound("PS_E_Xp")) << c.element << " " << c.value;
    if (c.L > 0)
      EXPECT_NEAR(value("PS_E_Lp"), -1.0 / (Y.imag() * 2 * kPi * f), roundingBound("PS_E_Lp"));
    else
      EXPECT_NEAR(value("PS_E_Cp"), Y.imag() / (2 * kPi * f), roundingBound("PS_E_Cp"));
  }
}

}  // namespace
