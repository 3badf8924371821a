// A change of the decimals re-formats the pages only once the fields hold
// their loaded values: before the program starts, settings are still being
// read into the fields and the choice of decimals among them. The pages are
// re-formatted row by row in a fixed order, a failing row ending the run.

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

class ReformatOrder : public ProgramFixture {
 protected:
  ReformatOrder() : ProgramFixture(StartProgram::Now, korvan::testing::FirstStart::StartValues) {}
};

// The first field of every row, as the rows run: the pages in tab order, the
// LC page's parallel circuit before its series circuit.
TEST_F(ReformatOrder, RunsTheRowsInTheirOrder) {
  const QStringList rows = {"dB_U_E_Uin", "db_P_E_Pin", "dBrelU_E_0dB", "dBm_E_R", "dBm_E_lin", "dBuV_E_Ueff",
                            "dBuV_E_R",   "XL_E_F",     "XL_E_L",       "XC_E_F",  "XC_E_C",    "RLC_E_R_I",
                            "RLC_E_P_U",  "LC_E_P_F",   "LC_E_R_F",     "RC_E_F",  "PiT_E_Z",   "PS_E_F",
                            "PS_E_Lp",    "R_E_Z1",     "L_E_F",        "Pi_E_B",  "T_E_B"};
  QStringList written;
  for (const QString& name : rows)
    edit(name).addObserver([&written, name] {
      if (!written.contains(name)) written << name;
    });
  setView(1);
  EXPECT_EQ(written, rows);
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

}  // namespace
