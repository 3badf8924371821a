// The Pi/T attenuator page against circuit theory of the test's own: both
// attenuators, built from the page's resistor values, present Z at both
// ports and the loss entered; the listing holds what the matched input
// power puts on each resistor, peak or RMS, whole or in balanced halves.

#include <gtest/gtest.h>

#include <cmath>

#include "network.h"
#include "pit_page.h"
#include "program_fixture.h"

namespace korvan::test {
namespace {

// Symmetric two-port terminated by Z: series arm s between two shunts p
// (Pi), or shunt p between two series arms s (T).
double piInput(double s, double p, double Z) {
  const double out = p * Z / (p + Z);
  const double branch = s + out;
  return p * branch / (p + branch);
}
double tInput(double s, double p, double Z) {
  const double branch = s + Z;
  return s + p * branch / (p + branch);
}
// Output voltage per input voltage, the input port matched to Z.
double piTransfer(double s, double p, double Z) {
  const double out = p * Z / (p + Z);
  return out / (s + out);
}
double tTransfer(double s, double p, double Z) {
  const double mid = p * (s + Z) / (p + s + Z);
  return mid / (s + mid) * Z / (s + Z);
}

struct AttenuatorCase {
  double a, Z;
};
void PrintTo(const AttenuatorCase& c, std::ostream* out) { *out << c.a << " dB, " << c.Z << " Ω"; }

class Attenuators : public ::testing::TestWithParam<AttenuatorCase> {};

TEST_P(Attenuators, PresentZAtBothPortsAndTheLoss) {
  const AttenuatorCase& c = GetParam();
  const double A = network::voltageRatio(c.a);
  const double piS = pit::piSeries(A, c.Z), piP = network::matchedPiShunt(A, c.Z);
  const double tS = network::matchedTSeries(A, c.Z), tP = pit::tShunt(A, c.Z);
  for (const double R : {piS, piP, tS, tP}) EXPECT_GT(R, 0);
  // Symmetric: the output resistance is the input resistance.
  EXPECT_NEAR(piInput(piS, piP, c.Z), c.Z, 1e-9 * c.Z);
  EXPECT_NEAR(tInput(tS, tP, c.Z), c.Z, 1e-9 * c.Z);
  EXPECT_NEAR(-20 * std::log10(piTransfer(piS, piP, c.Z)), c.a, 1e-9 * c.a);
  EXPECT_NEAR(-20 * std::log10(tTransfer(tS, tP, c.Z)), c.a, 1e-9 * c.a);
}

INSTANTIATE_TEST_SUITE_P(Cases, Attenuators,
                         ::testing::Values(AttenuatorCase{6, 50}, AttenuatorCase{0.01, 50}, AttenuatorCase{250, 50},
                                           AttenuatorCase{20, 1e-13}, AttenuatorCase{3, 1e15}, AttenuatorCase{40, 600},
                                           AttenuatorCase{250, 1e15}));

using PiTPhysics = korvan::testing::ProgramFixture;

double read(const QString& text) { return Zahleneingabe(text, QLatin1Char(',')); }

TEST_F(PiTPhysics, ListingHoldsWhatTheMatchedInputPowerPutsOnEachResistor) {
  setView(1);  // four significant digits
  const struct {
    const char *a, *Z, *power;
    int sym, peakRms;
  } cases[] = {{"6", "50", "500", 0, 0},   {"6", "50", "30 dBm", 1, 1},   {"20", "600", "2k", 1, 0},
               {"0,01", "50", "1m", 0, 1}, {"250", "1e15", "1e24", 1, 0}, {"3", "1e-13", "-30 dBm", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " dB, " + c.Z + " Ω, " + c.power);
    main().edit("PiT_E_dB").setText(c.a);
    main().edit("PiT_E_Z").setText(c.Z);
    enter(form("Form4").edit("PiT_E_P"), c.power);
    main().radioGroup("PiT_RG_unsym").select(c.sym);
    form("Form4").radioGroup("PiT_RG_UsUeff").select(c.peakRms);
    ASSERT_TRUE(boxes().isEmpty() && reports().isEmpty()) << boxes().join('|').toStdString();

    const double Z = read(c.Z), A = network::voltageRatio(read(c.a));
    const QString power = QString::fromUtf8(c.power);
    const double P = power.contains("dBm") ? std::pow(10.0, read(power) / 10) / 1000 : read(power);
    const double Us = c.peakRms == 0 ? std::sqrt(2.0) : 1.0;
    const double piS = pit::piSeries(A, Z), piP = network::matchedPiShunt(A, Z);
    const double tS = network::matchedTSeries(A, Z), tP = pit::tShunt(A, Z);
    // The matched input: U1 = sqrt(P Z) and U2 = U1 / A on both attenuators.
    const double U1 = std::sqrt(P * Z), U2 = U1 / A;
    const double Tmid = U1 - (U1 / Z) * tS;  // voltage across the T shunt
    const struct {
      int line;
      double U, I;
      bool halved;
    } rows[] = {
        {3, U1 - U2, (U1 - U2) / piS, c.sym == 1},
        {4, U1, U1 / piP, false},
        {5, U2, U2 / piP, false},
        {9, Tmid, Tmid / tP, false},
        {10, U1 / Z * tS, U1 / Z, c.sym == 1},
        {11, U2 / Z * tS, U2 / Z, c.sym == 1},
    };
    const QStringList lines = form("Form4").memo("PS_M_UI").lines();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_NEAR(value("PiT_Pi_E_R_R1") / (c.sym ? piS / 2 : piS), 1, 5e-4);
    EXPECT_NEAR(value("PiT_T_E_R_R23") / (c.sym ? tS / 2 : tS), 1, 5e-4);
    for (const auto& row : rows) {
      const QStringList cells = lines.at(row.line).split('\t');
      ASSERT_EQ(cells.size(), 4) << lines.at(row.line).toStdString();
      SCOPED_TRACE(lines.at(row.line).toStdString());
      const double U = row.halved ? row.U / 2 : row.U;
      EXPECT_NEAR(read(cells[1]) / (U * Us), 1, 5e-4);
      EXPECT_NEAR(read(cells[2]) / (row.I * Us), 1, 5e-4);
      EXPECT_NEAR(read(cells[3]) / (U * row.I), 1, 5e-4);
    }
  }
}

}  // namespace
}  // namespace korvan::test
