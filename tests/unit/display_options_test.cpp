// A change of the decimals re-formats the pages only once the fields hold
// their loaded values: before the program starts, settings are still being
// read into the fields and the choice of decimals among them.

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace {

using korvan::testing::ProgramFixture;
using korvan::testing::StartProgram;

class DecimalsBeforeStart : public ProgramFixture {
 protected:
  DecimalsBeforeStart() : ProgramFixture(StartProgram::Later) {}
};

TEST_F(DecimalsBeforeStart, ReformatNothingUntilTheProgramStarts) {
  // Written by the program, as loaded values are.
  edit("dBm_E_R").setText("75");
  edit("dBuV_E_R").setText("50");
  edit("dB_U_E_Uin").setText("1000");
  ASSERT_FALSE(program().context().parametersLoaded());
  const auto loaded = fieldTexts();

  setDecimals(1);
  EXPECT_EQ(program().context().decimals(), 1);
  EXPECT_EQ(fieldTexts(), loaded);

  program().start();
  ASSERT_TRUE(program().context().parametersLoaded());
  setDecimals(2);
  EXPECT_EQ(text("dBm_E_R"), "75,00 Ω");
  EXPECT_EQ(text("dBuV_E_R"), "50,00 Ω");
  EXPECT_EQ(text("dB_U_E_Uin"), "1,00 kV");
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

}  // namespace
