// The VSWR page against the physics of a mismatched line, worked out here
// without the page's formulas: a load Z2 on a source of impedance Z1 has
// the reflection coefficient r = |Z2 - Z1| / (Z2 + Z1), the standing-wave
// ratio s = (1 + r) / (1 - r), the return loss -20 log10 r and returns
// r² of the forward power; a source of available power Pv has the
// open-circuit voltage 2 √(Pv Z1), and the load receives (1 - r²) Pv.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "program_fixture.h"

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// The mismatch the entries should leave on the page.
struct PhysicalState {
  const char* name;
  Entries entries;
  double r;
  double Pv;
  double Z1;
};
void PrintTo(const PhysicalState& c, std::ostream* out) { *out << c.name; }

// Forward power 10 W into 50 \u2126 before each case's own entries.
const Entries kStart{{"VSWR_E_Pv", "10"}, {"VSWR_E_Z1", "50"}, {"VSWR_E_SWR", "1,5"}};

double reflectionOfSwr(double s) { return (s - 1.0) / (s + 1.0); }

const PhysicalState kStates[] = {
    {"s 1.5", {}, reflectionOfSwr(1.5), 10, 50},
    {"s 3", {{"VSWR_E_SWR", "3"}}, 0.5, 10, 50},
    {"s 100", {{"VSWR_E_SWR", "100"}}, reflectionOfSwr(100), 10, 50},
    {"s 9999", {{"VSWR_E_SWR", "9999"}}, reflectionOfSwr(9999), 10, 50},
    {"RL 6 dB", {{"VSWR_E_RL", "6"}}, std::pow(10.0, -6.0 / 20.0), 10, 50},
    {"RL 20 dB", {{"VSWR_E_RL", "20"}}, 0.1, 10, 50},
    {"RL 0.5 dB", {{"VSWR_E_RL", "0,5"}}, std::pow(10.0, -0.5 / 20.0), 10, 50},
    {"r 0.2", {{"VSWR_E_r", "0,2"}}, 0.2, 10, 50},
    {"r 0.9", {{"VSWR_E_r", "0,9"}}, 0.9, 10, 50},
    {"4 % reflected", {{"VSWR_E_Prefl", "4"}}, 0.2, 10, 50},
    {"50 % reflected", {{"VSWR_E_Prefl", "50"}}, std::sqrt(0.5), 10, 50},
    {"Pr 2.5 of 10 W", {{"VSWR_E_Pr", "2,5"}}, 0.5, 10, 50},
    {"Pl 7.5 of 10 W", {{"VSWR_E_Pl", "7,5"}}, 0.5, 10, 50},
    {"Pl 100 mW of 10 W", {{"VSWR_E_Pl", "100m"}}, std::sqrt(0.99), 10, 50},
    {"Pv 20 W at s 3", {{"VSWR_E_SWR", "3"}, {"VSWR_E_Pv", "20"}}, 0.5, 20, 50},
    {"Pv below Pr shown", {{"VSWR_E_SWR", "3"}, {"VSWR_E_Pv", "1"}}, 0.5, 1, 50},
    {"Z2a 100 on 50", {{"VSWR_E_Z2a", "100"}}, 1.0 / 3.0, 10, 50},
    {"Z2b 20 on 50", {{"VSWR_E_Z2b", "20"}}, 30.0 / 70.0, 10, 50},
    {"Z1 75 inside 25..100", {{"VSWR_E_Z2a", "100"}, {"VSWR_E_Z1", "75"}}, 25.0 / 175.0, 10, 75},
    {"Z1 300 above matched 150", {{"VSWR_E_Z1", "150"}, {"VSWR_E_Z1", "300"}}, 150.0 / 450.0, 10, 300},
    // The matched state.
    {"s 1", {{"VSWR_E_SWR", "1"}}, 0.0, 10, 50},
    {"RL 86 dB", {{"VSWR_E_RL", "86"}}, 0.0, 10, 50},
    {"r 0", {{"VSWR_E_r", "0"}}, 0.0, 10, 50},
    {"0 % reflected", {{"VSWR_E_Prefl", "0"}}, 0.0, 10, 50},
    {"Pl equal to Pv", {{"VSWR_E_Pl", "10"}}, 0.0, 10, 50},
    {"Z2a below Z1", {{"VSWR_E_Z2a", "30"}}, 0.0, 10, 30},
    {"Z2b above Z1", {{"VSWR_E_Z2b", "80"}}, 0.0, 10, 80},
    {"Z1 outside the loads", {{"VSWR_E_Z1", "500"}}, 0.0, 10, 500},
    // Total reflection: all the forward power comes back.
    {"s 10000", {{"VSWR_E_SWR", "10000"}}, reflectionOfSwr(10000), 400e-3, 50},
    {"Pr equal to Pv", {{"VSWR_E_Pr", "10"}}, reflectionOfSwr(10000), 10, 50},
    {"Pv equal to Pr shown", {{"VSWR_E_Pv", "400m"}}, reflectionOfSwr(10000), 400e-3, 50},
};

class VswrPhysics : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<PhysicalState> {
 protected:
  // Three decimals: a field in the prefix form holds four significant
  // digits at least, a ratio field three decimals.
  static constexpr double kShownRelative = 1e-3;
  static constexpr double kShownAbsolute = 1e-3;

  void expectShown(const char* field, double expected) {
    const double shown = value(field);
    EXPECT_NEAR(shown, expected, kShownRelative * std::fabs(expected) + 1e-12)
        << field << " " << text(field).toStdString();
  }
  void expectRatio(const char* field, double expected) {
    EXPECT_NEAR(value(field), expected, kShownAbsolute) << field << " " << text(field).toStdString();
  }
};

TEST_P(VswrPhysics, EveryFieldAgreesWithTheMismatch) {
  const PhysicalState& c = GetParam();
  setDecimals(3);
  main().pageControl("PageControl1").select(14);
  for (const auto& [field, typed] : kStart) enter(field, typed);
  for (const auto& [field, typed] : c.entries) enter(field, typed);
  ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

  const double r = c.r;
  const double s = (1.0 + r) / (1.0 - r);
  const double Z2a = c.Z1 * s;
  const double Z2b = c.Z1 / s;
  ASSERT_NEAR(std::fabs(Z2a - c.Z1) / (Z2a + c.Z1), r, 1e-12);
  ASSERT_NEAR(std::fabs(Z2b - c.Z1) / (Z2b + c.Z1), r, 1e-12);

  // The ratio fields: s shown as 1 in the matched state, the return loss
  // then at its ceiling of 86 dB.
  expectRatio("VSWR_E_SWR", s);
  expectRatio("VSWR_E_r", r);
  expectRatio("VSWR_E_Prefl", 100.0 * r * r);
  if (r > 0.0)
    expectRatio("VSWR_E_RL", -20.0 * std::log10(r));
  else
    EXPECT_EQ(value("VSWR_E_RL"), 86.0);

  expectShown("VSWR_E_Pv", c.Pv);
  expectShown("VSWR_E_Pr", r * r * c.Pv);
  expectShown("VSWR_E_Z1", c.Z1);
  expectShown("VSWR_E_Z2a", Z2a);
  expectShown("VSWR_E_Z2b", Z2b);

  // The source and each load as a voltage divider.
  const double E = 2.0 * std::sqrt(c.Pv * c.Z1);
  expectShown("VSWR_E_UZ1a", E * c.Z1 / (c.Z1 + Z2a));
  expectShown("VSWR_E_UZ2a", E * Z2a / (c.Z1 + Z2a));
  expectShown("VSWR_E_UZ1b", E * c.Z1 / (c.Z1 + Z2b));
  expectShown("VSWR_E_UZ2b", E * Z2b / (c.Z1 + Z2b));

  const double delivered = (1.0 - r * r) * c.Pv;
  // Both loads take the same power.
  const double Ua = value("VSWR_E_UZ2a");
  const double Ub = value("VSWR_E_UZ2b");
  EXPECT_NEAR(Ua * Ua / value("VSWR_E_Z2a"), delivered, 3e-3 * c.Pv);
  EXPECT_NEAR(Ub * Ub / value("VSWR_E_Z2b"), delivered, 3e-3 * c.Pv);
  // The total-reflection state leaves the load power as it was.
  if (value("VSWR_E_SWR") < 10000.0) expectShown("VSWR_E_Pl", delivered);
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, VswrPhysics, ::testing::ValuesIn(kStates));

}  // namespace
