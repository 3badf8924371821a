// The LC page checked against circuit theory: the circuits are evaluated
// here with complex arithmetic, not with the page's formulas.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engtext.h"
#include "program_fixture.h"

using namespace korvan;

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

class LcCircuit : public korvan::testing::ProgramFixture {
 protected:
  // Half a unit in the last shown place: the true value lies within this
  // distance of the value the field shows.
  double roundingBound(const QString& name) const {
    const QString shown = text(name).trimmed();
    const double mantissa = plainNumber(shown.section(QLatin1Char(' '), 0, 0), QLatin1Char(','));
    return std::fabs(value(name) / mantissa) * 0.5e-3;
  }
};

double omegaOf(double F) { return 2.0 * kPi * F; }

// Reactance of L and C in series.
double seriesReactance(double F, double L, double C) {
  const Complex jw(0.0, omegaOf(F));
  return (jw * L + 1.0 / (jw * C)).imag();
}

// Susceptance of the lossy inductor (L with Rv in series) in parallel with C.
double parallelSusceptance(double F, double L, double C, double Rv) {
  const Complex jw(0.0, omegaOf(F));
  return (1.0 / (Rv + jw * L) + jw * C).imag();
}

// The true root lies in [x - h, x + h] when the function changes sign there.
template <typename Function>
bool rootWithin(Function f, double x, double h) {
  return f(x - h) * f(x + h) <= 0.0;
}

struct ResonanceCase {
  const char* L;
  const char* C;
  const char* Rv;
};

// From a lossless tank to a quality of about 1.2, where the losses shift
// the resonance of the parallel circuit by a third.
const ResonanceCase kCases[] = {
    {"1µ", "100p", "0,01"}, {"10µ", "1n", "1"},     {"253n", "1n", "5"},
    {"1m", "10n", "200"},   {"47µ", "470p", "250"}, {"2,2", "3,3µ", "100"},
};

TEST_F(LcCircuit, SeriesResonanceFrequencyCancelsTheReactance) {
  main().radioGroup("LC_RG_R_Auswahl").select(0);
  for (const ResonanceCase& c : kCases) {
    enterPasted("LC_E_R_L", c.L);
    enterPasted("LC_E_R_C", c.C);
    const double L = value("LC_E_R_L");
    const double C = value("LC_E_R_C");
    const auto reactance = [&](double F) { return seriesReactance(F, L, C); };
    EXPECT_TRUE(rootWithin(reactance, value("LC_E_R_F"), roundingBound("LC_E_R_F")))
        << c.L << " " << c.C << ": F = " << main().edit("LC_E_R_F").text().toStdString();
  }
}

TEST_F(LcCircuit, SeriesInductanceAndCapacitanceMakeTheCircuitResonant) {
  enterPasted("LC_E_R_F", "7,1M");
  const double F = value("LC_E_R_F");
  main().radioGroup("LC_RG_R_Auswahl").select(1);
  enterPasted("LC_E_R_C", "330p");
  const double C = value("LC_E_R_C");
  EXPECT_TRUE(
      rootWithin([&](double L) { return seriesReactance(F, L, C); }, value("LC_E_R_L"), roundingBound("LC_E_R_L")));
  main().radioGroup("LC_RG_R_Auswahl").select(2);
  enterPasted("LC_E_R_L", "4,7µ");
  const double L = value("LC_E_R_L");
  EXPECT_TRUE(
      rootWithin([&](double c) { return seriesReactance(F, L, c); }, value("LC_E_R_C"), roundingBound("LC_E_R_C")));
}

TEST_F(LcCircuit, ParallelResonanceFrequencyMakesTheAdmittanceReal) {
  main().radioGroup("LC_RG_P_Auswahl").select(0);
  for (const ResonanceCase& c : kCases) {
    enterPasted("LC_E_P_L", c.L);
    enterPasted("LC_E_P_C", c.C);
    ui().boxes.clear();
    ui().reports.clear();
    // The loss entry recomputes F with the loss as typed.
    enterPasted("LC_E_P_R", c.Rv);
    ASSERT_TRUE(shown().isEmpty()) << shown().join(' ').toStdString();
    const double L = value("LC_E_P_L");
    const double C = value("LC_E_P_C");
    const double Rv = Zahleneingabe(QString::fromUtf8(c.Rv), QLatin1Char(','));
    const auto susceptance = [&](double F) { return parallelSusceptance(F, L, C, Rv); };
    EXPECT_TRUE(rootWithin(susceptance, value("LC_E_P_F"), roundingBound("LC_E_P_F")))
        << c.L << " " << c.C << " " << c.Rv << ": F = " << main().edit("LC_E_P_F").text().toStdString();
  }
}

struct TransmissionCase {
  const char* L;
  const char* C;
  const char* QL;
  const char* Rs;
  const char* RL;
};

TEST_F(LcCircuit, SeriesCircuitInTheSignalPathLosesWhatItsLossResistanceTakes) {
  const TransmissionCase cases[] = {
      {"1µ", "253,3p", "100", "50", "50"}, {"1µ", "253,3p", "2", "50", "50"},  {"10µ", "1n", "150", "600", "75"},
      {"100n", "22p", "20", "1", "1k"},    {"2,2m", "47n", "5", "10k", "10k"}, {"1µ", "1n", "1000", "1m", "1m"},
  };
  main().radioGroup("LC_RG_R_Auswahl").select(0);
  main().radioGroup("LC_RG_R_Schaltung").select(1);
  for (const TransmissionCase& c : cases) {
    enterPasted("LC_E_R_Rs", c.Rs);
    enterPasted("LC_E_R_RL", c.RL);
    enterPasted("LC_E_R_L", c.L);
    enterPasted("LC_E_R_C", c.C);
    ui().boxes.clear();
    ui().reports.clear();
    enterPasted("LC_E_R_Q", c.QL);
    ASSERT_TRUE(shown().isEmpty()) << shown().join(' ').toStdString();

    const double L = value("LC_E_R_L");
    const double C = value("LC_E_R_C");
    const double Rs = value("LC_E_R_Rs");
    const double RL = value("LC_E_R_RL");
    // At resonance, not at the rounded frequency the page shows: with small
    // resistances the leftover reactance would count.
    const double w0 = 1.0 / std::sqrt(L * C);
    const Complex jw(0.0, w0);
    // The inductor of quality QL has the series loss w0 L / QL.
    const double Rv = w0 * L / value("LC_E_R_Q");
    const Complex Z = Rv + jw * L + 1.0 / (jw * C);
    // Load power over the source's available power, for any source voltage.
    const Complex Us(1.0, 0.0);
    const double loadPower = std::norm(Us / (Rs + Z + RL)) * RL;
    const double availablePower = std::norm(Us) / (4.0 * Rs);
    const double expected = 10.0 * std::log10(loadPower / availablePower);

    EXPECT_NEAR(value("LC_E_R_TL"), expected, 0.0015) << c.L << " " << c.C << " QL " << c.QL;
  }
}

}  // namespace
