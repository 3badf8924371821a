/*
 * Checks the conversion between factor and dB by working the page's fields as a user would and
 * comparing the texts they show afterwards. The voltage and power sub-pages share one scheme: an
 * input, a factor, a dB value, an output and a label for gain or attenuation. Enter and leaving a
 * field take different paths, and several tests pin which fields each path rewrites and where it
 * stops on an error. Message boxes and error reports collect over a test, so one check at the end
 * covers all steps before it.
 */
#include "db_page.h"

#include <gtest/gtest.h>

#include "level_pages_fixture.h"

using namespace korvan;
using korvan::level_pages::LevelPagesTest;

namespace {

// The factor switches to exponent notation outside 0.001 ... 1000.
TEST(DbFactorText, ExponentNotationOutsideTheBand) {
  // Both limits still belong to the fixed form: 1000 gives "1000,00", and 0.001 gives "0,00" at
  // two decimals. The signed value is compared, not its magnitude, so -2 lies below the band and
  // gets an exponent.
  struct Case {
    double f;
    int decimals;
    const char* expected;
  } cases[] = {
      {1000.0, 2, "1000,00"}, {1000.0001, 2, "1,00E+03"}, {0.001, 2, "0,00"},    {0.000999, 2, "9,99E-04"},
      {0.5, 2, "0,50"},       {1e4, 2, "1,00E+04"},       {1e4, 3, "1,000E+04"}, {1e4, 1, "1,0E+04"},
      {2.0, 3, "2,000"},      {1e-120, 2, "1,00E-120"},   {0.0, 2, "0,00E+00"},  {-2.0, 2, "-2,00E+00"},
  };
  for (const Case& c : cases) {
    const Display display{QLatin1Char(','), c.decimals, View::Prefix};
    EXPECT_EQ(DbPage::factorText(c.f, display), QString::fromUtf8(c.expected)) << c.f << " " << c.decimals;
  }
}

class DbPageTest : public LevelPagesTest {};

// One row: the input, the text typed into one of the two fields, then the four texts expected. The
// label is empty when the factor is exactly 1.
struct SubPageCase {
  const DbRatioSubPage* sub;
  const char* input;
  const char* field;  // "dB" or "factor"
  const char* typed;
  const char* factor;
  const char* dB;
  const char* output;
  const char* label;
};

// Enter in the dB or the factor field of either sub-page.
TEST_F(DbPageTest, EnterComputesFactorDbOutputAndLabel) {
  // Voltage takes 20 dB per factor of ten, power 10 dB: 80 dB make 1E+04 here, while 31 dB of
  // power already make 1,26E+03.
  const DbRatioSubPage* U = &DbPage::kVoltage;
  const DbRatioSubPage* P = &DbPage::kPower;
  // The output comes from the unrounded factor: -3 dB on 20 W give 10,02 W, though the factor
  // field shows 0,50. Typing 0.5 as the factor gives exactly 10,00 W.
  const SubPageCase cases[] = {
      {U, "1", "dB", "6", "2,00", "6,00 dB", "2,00 V", "Verstärkung"},
      {U, "1", "dB", "-20", "0,10", "-20,00 dB", "100,00 mV", "Dämpfung"},
      {U, "1", "dB", "80", "1,00E+04", "80,00 dB", "10,00 kV", "Verstärkung"},
      {U, "1", "dB", "-80", "1,00E-04", "-80,00 dB", "100,00 µV", "Dämpfung"},
      {U, "1", "dB", "60", "1000,00", "60,00 dB", "1,00 kV", "Verstärkung"},
      {U, "1", "dB", "0", "1,00", "0,00 dB", "1,00 V", ""},
      {U, "1", "dB", "298", "7,94E+14", "298,00 dB", "794,33 TV", "Verstärkung"},
      {P, "20", "dB", "-3", "0,50", "-3,00 dB", "10,02 W", "Dämpfung"},
      {P, "20", "dB", "31", "1,26E+03", "31,00 dB", "25,18 kW", "Verstärkung"},
      {P, "1T", "dB", "-298", "1,58E-30", "-298,00 dB", "1,58 aW", "Dämpfung"},
      {U, "1", "factor", "2", "2,00", "6,02 dB", "2,00 V", "Verstärkung"},
      {U, "1", "factor", "2k", "2,00E+03", "66,02 dB", "2,00 kV", "Verstärkung"},
      {U, "3", "factor", "1", "1,00", "0,00 dB", "3,00 V", ""},
      {U, "1", "factor", "8e14", "8,00E+14", "298,06 dB", "800,00 TV", "Verstärkung"},
      {P, "20", "factor", "0.5", "0,50", "-3,01 dB", "10,00 W", "Dämpfung"},
      {P, "1", "factor", "631e27", "6,31E+29", "298,00 dB",
       "631000,00 Y"
       "W",
       "Verstärkung"},
  };
  for (const SubPageCase& c : cases) {
    const DbRatioSubPage& sub = *c.sub;
    // The input goes first, because the second entry multiplies it by the new factor.
    enter(sub.input.edit, c.input);
    const bool dB = QLatin1String(c.field) == QLatin1String("dB");
    enter(dB ? sub.dB.edit : sub.factor.edit, QString::fromUtf8(c.typed));
    const QString what = sub.output.unit + " " + c.field + " " + c.typed;
    EXPECT_EQ(text(sub.factor.edit), QString::fromUtf8(c.factor)) << what.toStdString();
    EXPECT_EQ(text(sub.dB.edit), QString::fromUtf8(c.dB)) << what.toStdString();
    EXPECT_EQ(text(sub.output.edit), QString::fromUtf8(c.output)) << what.toStdString();
    EXPECT_EQ(caption(sub.gainLabel), QString::fromUtf8(c.label)) << what.toStdString();
  }
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join("|").toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join("|").toStdString();
}

// Enter in the input applies the factor as the field shows it.
TEST_F(DbPageTest, InputEnterAppliesTheShownFactor) {
  enter("dB_U_E_Uin", "1");
  // -38,2 dB is a factor of 0.0123, shown as 0,01. The lost digits tell the two sources apart:
  // 12,30 mV from the dB value, 10,00 mV from the factor field.
  enter("db_U_a_dB", "-38,2");
  EXPECT_EQ(text("dB_U_a_lin"), "0,01");
  EXPECT_EQ(text("dB_U_E_Uout"), "12,30 mV");  // from the dB value
  enter("dB_U_E_Uin", "1000m");
  EXPECT_EQ(text("dB_U_E_Uin"), "1,00 V");
  EXPECT_EQ(text("dB_U_E_Uout"), "10,00 mV");  // from the factor as shown
  enter("db_P_E_Pin", "4,7m");
  enter("db_P_a_lin", "1e4");
  EXPECT_EQ(text("db_P_E_Pout"), "47,00 W");
}

TEST_F(DbPageTest, LeavingTheDbFieldLeavesTheOutput) {
  enter("dB_U_E_Uin", "1");
  // 0 dB gives a known start: output 1,00 V and an empty label, so the next step shows which
  // fields change.
  enter("db_U_a_dB", "0");
  leave("db_U_a_dB", "6");
  EXPECT_EQ(text("dB_U_a_lin"), "2,00");
  EXPECT_EQ(text("db_U_a_dB"), "6,00 dB");
  EXPECT_EQ(caption("dB_L_U_Verstaerkung"), "Verstärkung");
  EXPECT_EQ(text("dB_U_E_Uout"), "1,00 V");
  // No range check when leaving.
  leave("db_P_a_dB", "-400");
  EXPECT_EQ(text("db_P_a_lin"), "1,00E-40");
  EXPECT_EQ(text("db_P_a_dB"), "-400,00 dB");
  EXPECT_EQ(caption("dB_L_P_Verstaerkung"), "Dämpfung");
  EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(DbPageTest, LeavingTheFactorFieldRecomputesEverything) {
  enter("db_P_E_Pin", "20");
  // Unlike the dB field, leaving this one also rewrites the output: 4 is 6,02 dB, and 20 W become
  // 80,00 W.
  leave("db_P_a_lin", "4");
  EXPECT_EQ(text("db_P_a_lin"), "4,00");
  EXPECT_EQ(text("db_P_a_dB"), "6,02 dB");
  EXPECT_EQ(text("db_P_E_Pout"), "80,00 W");
  EXPECT_EQ(caption("dB_L_P_Verstaerkung"), "Verstärkung");
  leave("db_P_a_lin", "1");
  EXPECT_EQ(caption("dB_L_P_Verstaerkung"), "");
  EXPECT_TRUE(reports().isEmpty());
}

// A factor of zero or less, or an unreadable text, when leaving: the general
// error report; what was written before stays.
TEST_F(DbPageTest, LeaveFailuresEndInTheErrorReport) {
  enter("dB_U_E_Uin", "1");
  enter("db_U_a_dB", "6");

  // The factor text is rewritten before the logarithm is taken, so the field shows the refused
  // value while the dB value and the output keep the old state.
  leave("dB_U_a_lin", "0");
  EXPECT_EQ(text("dB_U_a_lin"), "0,00E+00");
  EXPECT_EQ(text("db_U_a_dB"), "6,00 dB");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00 V");
  leave("dB_U_a_lin", "-1");
  EXPECT_EQ(text("dB_U_a_lin"), "-1,00E+00");
  EXPECT_EQ(text("db_U_a_dB"), "6,00 dB");
  leave("db_U_a_dB", "");
  EXPECT_EQ(text("db_U_a_dB"), "");
  leave("db_U_a_dB", "x");
  // Made up of number characters only, but beyond the range of a double; the report quotes it
  // whole, whereas "x" is quoted as an empty text.
  leave("db_U_a_dB", "1E400");
  EXPECT_EQ(caption("dB_L_U_Verstaerkung"), "Verstärkung");
  EXPECT_EQ(reports(), (QStringList{"Gleitkommadivision durch Null", "Ungültige Gleitkommaoperation",
                                    "'' ist kein gültiger Gleitkommawert", "'' ist kein gültiger Gleitkommawert",
                                    "'1E400' ist kein gültiger Gleitkommawert"}));
  EXPECT_TRUE(boxes().isEmpty());
}

// Fields read inside a calculation hold unreadable text: the handler ends
// at that step, earlier writes stay.
TEST_F(DbPageTest, UnreadableFieldsEndTheCalculation) {
  enter("dB_U_E_Uin", "1");
  enter("db_U_a_dB", "6");

  type("dB_U_a_lin", "3k");  // a prefix letter: the plain conversion refuses it
  // The input is rewritten first, then reading the factor fails, so the output still belongs to 1
  // V.
  enter("dB_U_E_Uin", "5");
  EXPECT_EQ(text("dB_U_E_Uin"), "5,00 V");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00 V");

  type("dB_U_E_Uin", "abc");
  // The dB value and the factor are written before the input is read. The label comes after that
  // read and still says gain although the factor is now 0,50.
  enter("db_U_a_dB", "-6");
  EXPECT_EQ(text("db_U_a_dB"), "-6,00 dB");
  EXPECT_EQ(text("dB_U_a_lin"), "0,50");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00 V");
  EXPECT_EQ(caption("dB_L_U_Verstaerkung"), "Verstärkung");

  enter("dB_U_a_lin", "4");
  EXPECT_EQ(text("db_U_a_dB"), "12,04 dB");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00 V");

  // 1E300 times 7.9E14 exceeds the largest double, about 1.8E308.
  type("dB_U_E_Uin", "1E300");  // readable, but the output overflows
  enter("db_U_a_dB", "298");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00 V");
  EXPECT_EQ(caption("dB_L_U_Verstaerkung"), "Verstärkung");

  EXPECT_EQ(reports(), (QStringList{"'3k' ist kein gültiger Gleitkommawert", "'' ist kein gültiger Gleitkommawert",
                                    "'' ist kein gültiger Gleitkommawert", "Gleitkommaüberlauf"}));
}

// Values typed in unusual forms come back normalised, 129e-13 as 1,29E-11, and none of them may
// raise a message box.
TEST_F(DbPageTest, LimitsThemselvesAreAccepted) {
  enter("dB_U_E_Uin", "1");
  enter("dB_U_a_lin", "129e-13");
  EXPECT_EQ(text("dB_U_a_lin"), "1,29E-11");
  enter("dB_U_a_lin", "8e14");
  EXPECT_EQ(text("dB_U_a_lin"), "8,00E+14");
  enter("db_P_a_lin", "1585e-27");
  EXPECT_EQ(text("db_P_a_lin"), "1,59E-24");
  enter("db_P_E_Pin", "1e12");
  EXPECT_EQ(text("db_P_E_Pin"), "1,00 TW");
  enter("db_P_E_Pin", "1p");
  EXPECT_EQ(text("db_P_E_Pin"), "1,00 pW");
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join("|").toStdString();
}

// A change of the display options rewrites the inputs and the outputs (the
// output from the factor as shown); dB values and factors keep their form.
TEST_F(DbPageTest, DisplayChangeRewritesInputAndOutput) {
  enter("dB_U_E_Uin", "1000");
  enter("db_U_a_dB", "6");
  enter("db_P_E_Pin", "20");
  enter("db_P_a_dB", "-3");
  setView(1);
  EXPECT_EQ(text("dB_U_E_Uin"), "1,00E+03 V");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,00E+03 V");
  EXPECT_EQ(text("db_P_E_Pin"), "2,00E+01 W");
  EXPECT_EQ(text("db_P_E_Pout"), "1,00E+01 W");
  // A third decimal shows the source of the output: the factor field's 2,00 gives 2,000E+03, where
  // the exact factor of 6 dB would give 1,995E+03.
  setDecimals(3);
  EXPECT_EQ(text("dB_U_E_Uin"), "1,000E+03 V");
  EXPECT_EQ(text("dB_U_E_Uout"), "2,000E+03 V");
  EXPECT_EQ(text("db_U_a_dB"), "6,00 dB");
  EXPECT_EQ(text("dB_U_a_lin"), "2,00");
  setView(2);
  EXPECT_EQ(text("db_P_E_Pout"), "10,000E00 W");
  // A new entry computes from the dB value again: the output turns from 10,000 to 10,024 W, and
  // the factor now gets three decimals.
  enter("db_P_a_dB", "-3");
  EXPECT_EQ(text("db_P_a_lin"), "0,501");
  EXPECT_EQ(text("db_P_E_Pout"), "10,024E00 W");
  EXPECT_TRUE(reports().isEmpty());
}

}  // namespace
