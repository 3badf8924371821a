// "RC-Glied" and "Wien-Brücke" leave R2 and C2 blank. A change of the
// decimals or of the view must still re-format every page without an
// error: the blank fields keep their text, everything after them follows.

#include <gtest/gtest.h>

#include "program_fixture.h"

using namespace korvan;

namespace {

// Enters values on several pages, changes the decimals and then the view, and compares the field
// texts after each step. The parameter is the circuit index: 0 and 1 leave R2 and C2 blank, while
// index 2 gives them values and has its own test. No message may appear after a change, and the
// fields of other pages show that the pass did not end at a blank one.
class RcBlankShuntParts : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<int> {};

const QString kSixBlanks = QStringLiteral("      ");

TEST_P(RcBlankShuntParts, DisplayOptionsReformatEveryPage) {
  setDecimals(2);
  main().radioGroup("RC_RG_Schaltung").select(GetParam());
  main().radioGroup("RC_RG_Auswahl").select(0);
  enter("RC_E_R1", "1k");
  enter("RC_E_C1", "159,15n");
  // Fields of rows before and after the RC page.
  enter("XL_E_F", "1k");
  enter("PS_E_F", "1M");
  enter("PS_E_Rp", "100");
  enter("PS_E_Xp", "100");
  enter("L_E_F", "10M");
  // Precondition for the rest: blank means six spaces here, not an empty text.
  ASSERT_EQ(text("RC_E_R2"), kSixBlanks);

  setDecimals(3);
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
  EXPECT_EQ(text("RC_E_R2"), kSixBlanks);
  EXPECT_EQ(text("RC_E_C2"), kSixBlanks);
  EXPECT_EQ(text("RC_E_F"), QStringLiteral("1,000 kHz"));
  // The product 1 kΩ · 159,15 nF is 159,15 µs, and 1/(2π · 159,15 µs) gives the 1 kHz above.
  EXPECT_EQ(text("RC_E_s"), QStringLiteral("159,150 µs"));
  EXPECT_EQ(text("RC_E_R1"), QStringLiteral("1,000 k\u2126"));
  EXPECT_EQ(text("RC_E_C1"), QStringLiteral("159,150 nF"));
  EXPECT_EQ(text("XL_E_F"), QStringLiteral("1,000 kHz"));
  EXPECT_EQ(text("PS_E_F"), QStringLiteral("1,000 MHz"));
  // Equal parallel parts of 100 Ω give Rs = 100 · 100² / (100² + 100²) = 50 Ω.
  EXPECT_EQ(text("PS_E_Rs"), QStringLiteral("50,000 \u2126"));
  EXPECT_EQ(text("PS_E_Lp"), QStringLiteral("15,915 µH"));
  EXPECT_EQ(text("L_E_F"), QStringLiteral("10,000 MHz"));

  setView(2);
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
  EXPECT_EQ(text("RC_E_R2"), kSixBlanks);
  EXPECT_EQ(text("RC_E_C2"), kSixBlanks);
  // View 2 keeps exponents at multiples of three, so the mantissa may have three digits before the
  // comma.
  EXPECT_EQ(text("RC_E_C1"), QStringLiteral("159,150E-09 F"));
  EXPECT_EQ(text("PS_E_Rs"), QStringLiteral("50,000E00 \u2126"));
  EXPECT_EQ(text("PS_E_Cp"), QStringLiteral("1,592E-09 F"));
  EXPECT_EQ(text("L_E_F"), QStringLiteral("10,000E06 Hz"));
  EXPECT_EQ(text("RC_E_s"), QStringLiteral("159,150E-06 s"));
}

INSTANTIATE_TEST_SUITE_P(RcGliedAndWienBridge, RcBlankShuntParts, ::testing::Values(0, 1));

using RcShuntParts = korvan::testing::ProgramFixture;

TEST_F(RcShuntParts, TwinTValuesAreReformattedLikeTheOthers) {
  setDecimals(2);
  main().radioGroup("RC_RG_Schaltung").select(0);
  main().radioGroup("RC_RG_Schaltung").select(2);
  EXPECT_EQ(text("RC_E_R2"), QStringLiteral("49,50 \u2126"));
  EXPECT_EQ(text("RC_E_C2"), QStringLiteral("32,00 F"));
  setView(1);
  // View 1 puts one digit before the comma, so 49,50 becomes 4,95E+01.
  EXPECT_EQ(text("RC_E_R2"), QStringLiteral("4,95E+01 \u2126"));
  EXPECT_EQ(text("RC_E_C2"), QStringLiteral("3,20E+01 F"));
  EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
