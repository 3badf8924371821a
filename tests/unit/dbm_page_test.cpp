// The dBm page's impedance entry: both voltages follow from the power the
// page shows, the peak-to-peak one at 2√2 times the RMS one.

#include <gtest/gtest.h>

#include <cmath>

#include "program_fixture.h"

namespace {

using DbmPage = korvan::testing::ProgramFixture;

TEST_F(DbmPage, ImpedanceEntryGivesBothVoltagesOfTheShownPower) {
  setDecimals(3);
  const struct {
    const char* power;
    const char* R;
    const char* Ueff;
    const char* Uss;
  } cases[] = {
      {"20m", "50", "1,000 V", "2,828 V"},
      {"20m", "12,5", "500,000 mV", "1,414 V"},
      {"1", "1k", "31,623 V", "89,443 V"},
      {"1µ", "75", "8,660 mV", "24,495 mV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 W, %2 Ω").arg(c.power, c.R).toStdString());
    enter("dBm_E_lin", QString::fromUtf8(c.power));
    // An impedance other than the one the power entry used.
    enter("dBm_E_R", "1");
    enter("dBm_E_R", QString::fromUtf8(c.R));
    EXPECT_EQ(text("dBm_E_Ueff"), QString::fromUtf8(c.Ueff));
    EXPECT_EQ(text("dBm_E_Uss"), QString::fromUtf8(c.Uss));
    const double P = value("dBm_E_lin");
    const double R = value("dBm_E_R");
    EXPECT_NEAR(value("dBm_E_Ueff"), std::sqrt(P * R), std::sqrt(P * R) * 1e-3);
    EXPECT_NEAR(value("dBm_E_Uss") / value("dBm_E_Ueff"), 2.0 * std::sqrt(2.0), 1e-3);
  }
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

}  // namespace
