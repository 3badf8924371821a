/*
 * Checks a page built around one reference voltage: a table of fixed dB steps and three converters
 * between dB and voltage, one above the reference, one below it and one for a window around it.
 * Entering the reference rewrites the table and all converters; entering a converter field
 * rewrites only that converter. Every calculation reads the reference field again, so it has to be
 * set first. Expected texts are compared as whole lists, position by position.
 */
#include <gtest/gtest.h>

#include "level_pages_fixture.h"

using korvan::level_pages::LevelPagesTest;

namespace {

// From +20 dB down to -20 dB; the expected lists rely on this order.
const QStringList kStepTable = {
    "dBrelU_E_p20dB", "dBrelU_E_p10dB", "dBrelU_E_p6dB", "dBrelU_E_p3dB",  "dBrelU_E_p1dB",
    "dBrelU_E_m1dB",  "dBrelU_E_m3dB",  "dBrelU_E_m6dB", "dBrelU_E_m10dB", "dBrelU_E_m20dB",
};
// The upper pair, then the window's width with its upper and lower edge, then the lower pair.
// Expected lists follow this order.
const QStringList kConverters = {"dBrelU_E_pdB",    "dBrelU_E_pUdB", "dBrelU_E_pmdB", "dBrelU_E_pmUdBo",
                                 "dBrelU_E_pmUdBu", "dBrelU_E_mdB",  "dBrelU_E_mUdB"};

class DbrelPageTest : public LevelPagesTest {
 protected:
  QStringList texts(const QStringList& names) const {
    QStringList all;
    for (const QString& name : names) all.append(text(name));
    return all;
  }
  // Reference 1 V, 6 dB above and below, a window 6 dB wide.
  void setUpConverters() {
    // The window lies half above and half below the reference, so 6 dB wide means 3 dB each way:
    // 1,41 V and 707,95 mV. The upper pair gives 2,00 V, the lower one 501,19 mV.
    enter("dBrelU_E_0dB", "1");
    enter("dBrelU_E_pdB", "6");
    enter("dBrelU_E_mdB", "6");
    enter("dBrelU_E_pmdB", "6");
  }
};

TEST_F(DbrelPageTest, NewReferenceRewritesTableAndConverters) {
  // Comma and point are both taken as the decimal sign: "4,5" and "4.5" each show as 4,50 dB.
  enter("dBrelU_E_pdB", "4,5");
  enter("dBrelU_E_pmdB", "1");
  enter("dBrelU_E_mdB", "4.5");
  enter("dBrelU_E_0dB", "775m");
  EXPECT_EQ(text("dBrelU_E_0dB"), "775,00 mV");
  EXPECT_EQ(texts(kStepTable), (QStringList{"7,75 V", "2,45 V", "1,55 V", "1,09 V", "869,56 mV", "690,72 mV",
                                            "548,66 mV", "388,42 mV", "245,08 mV", "77,50 mV"}));
  EXPECT_EQ(texts(kConverters),
            (QStringList{"4,50 dB", "1,30 V", "1,00 dB", "820,92 mV", "731,65 mV", "4,50 dB", "461,64 mV"}));
  // The same with 3 decimals, where the step factors' digits show more.
  setDecimals(3);
  enter("dBrelU_E_0dB", "775m");
  EXPECT_EQ(texts(kStepTable), (QStringList{"7,750 V", "2,451 V", "1,546 V", "1,095 V", "869,564 mV", "690,719 mV",
                                            "548,658 mV", "388,420 mV", "245,077 mV", "77,500 mV"}));
  EXPECT_EQ(texts(kConverters),
            (QStringList{"4,50 dB", "1,301 V", "1,00 dB", "820,922 mV", "731,647 mV", "4,50 dB", "461,638 mV"}));
  EXPECT_TRUE(reports().isEmpty());
}

struct ConverterCase {
  const char* field;
  const char* typed;
  QStringList converters;  // in the order of kConverters
};

// Each converter from dB to voltage and back, reference 1 V.
TEST_F(DbrelPageTest, ConvertersWorkBothWays) {
  // An entered window edge fixes the other one as its mirror image: 2 V is 6,02 dB above 1 V, so
  // the width is 12,04 dB and the lower edge 500,00 mV. The upper converter accepts a voltage
  // below the reference and shows -6,02 dB; the lower one counts downwards as positive, so 100 mV
  // is 20,00 dB.
  const ConverterCase cases[] = {
      {"dBrelU_E_pdB", "20", {"20,00 dB", "10,00 V", "6,00 dB", "1,41 V", "707,95 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pdB", "0", {"0,00 dB", "1,00 V", "6,00 dB", "1,41 V", "707,95 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pUdB", "2", {"6,02 dB", "2,00 V", "6,00 dB", "1,41 V", "707,95 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pUdB", "500m", {"-6,02 dB", "500,00 mV", "6,00 dB", "1,41 V", "707,95 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pmdB", "40", {"6,00 dB", "2,00 V", "40,00 dB", "10,00 V", "100,00 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pmUdBo", "2", {"6,00 dB", "2,00 V", "12,04 dB", "2,00 V", "500,00 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_pmUdBu", "250m", {"6,00 dB", "2,00 V", "24,08 dB", "4,00 V", "250,00 mV", "6,00 dB", "501,19 mV"}},
      {"dBrelU_E_mdB", "120", {"6,00 dB", "2,00 V", "6,00 dB", "1,41 V", "707,95 mV", "120,00 dB", "1,00 µV"}},
      {"dBrelU_E_mUdB", "100m", {"6,00 dB", "2,00 V", "6,00 dB", "1,41 V", "707,95 mV", "20,00 dB", "100,00 mV"}},
  };
  for (const ConverterCase& c : cases) {
    // Back to the same state for each row, so that fields outside the entered converter have known
    // texts.
    setUpConverters();
    const QStringList table = texts(kStepTable);
    enter(c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(texts(kConverters), c.converters) << c.field << " " << c.typed;
    EXPECT_EQ(texts(kStepTable), table);
  }
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join("|").toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join("|").toStdString();
}

// The dB values computed from a voltage are written in every result view.
TEST_F(DbrelPageTest, DbValuesFollowInTheSciAndEngViews) {
  setUpConverters();
  setView(1);
  enter("dBrelU_E_pUdB", "2");
  EXPECT_EQ(text("dBrelU_E_pUdB"), "2,00E+00 V");
  EXPECT_EQ(text("dBrelU_E_pdB"), "6,02 dB");
  enter("dBrelU_E_pmUdBo", "2");
  EXPECT_EQ(text("dBrelU_E_pmdB"), "12,04 dB");
  EXPECT_EQ(text("dBrelU_E_pmUdBu"), "5,00E-01 V");
  setView(2);
  enter("dBrelU_E_pmUdBu", "250m");
  EXPECT_EQ(text("dBrelU_E_pmdB"), "24,08 dB");
  EXPECT_EQ(text("dBrelU_E_pmUdBo"), "4,00E00 V");
  enter("dBrelU_E_mUdB", "100m");
  EXPECT_EQ(text("dBrelU_E_mdB"), "20,00 dB");
  // The exponent stays a multiple of three in this view, hence 100,00E-03 and not 1,00E-01.
  EXPECT_EQ(text("dBrelU_E_mUdB"), "100,00E-03 V");
}

// A change of the display options rewrites the reference and every voltage;
// the dB fields keep their texts.
TEST_F(DbrelPageTest, DisplayChangeRewritesTheVoltages) {
  setUpConverters();
  // The voltage is only written here, never read: it is computed again from the reference and the
  // 6 dB, so the unreadable text is replaced without a report.
  type("dBrelU_E_pUdB", "typed");
  setView(1);
  EXPECT_EQ(text("dBrelU_E_0dB"), "1,00E+00 V");
  EXPECT_EQ(texts(kStepTable), (QStringList{"1,00E+01 V", "3,16E+00 V", "2,00E+00 V", "1,41E+00 V", "1,12E+00 V",
                                            "8,91E-01 V", "7,08E-01 V", "5,01E-01 V", "3,16E-01 V", "1,00E-01 V"}));
  EXPECT_EQ(texts(kConverters),
            (QStringList{"6,00 dB", "2,00E+00 V", "6,00 dB", "1,41E+00 V", "7,08E-01 V", "6,00 dB", "5,01E-01 V"}));
  EXPECT_TRUE(reports().isEmpty());
}

// Fields typed into but not entered: the calculation stops at the failing
// read or at a division by zero; earlier writes stay.
TEST_F(DbrelPageTest, UnreadableOrZeroFieldsEndTheCalculation) {
  setUpConverters();
  type("dBrelU_E_pmdB", "x");
  // The run gets through the table and the upper pair (2 V plus 6 dB is 3,99 V), then stops at the
  // window width. The window edges and the lower pair still show the values for 1 V.
  enter("dBrelU_E_0dB", "2");
  EXPECT_EQ(text("dBrelU_E_m20dB"), "200,00 mV");  // the table is written first
  EXPECT_EQ(text("dBrelU_E_pUdB"), "3,99 V");
  EXPECT_EQ(text("dBrelU_E_pmUdBo"), "1,41 V");
  EXPECT_EQ(text("dBrelU_E_mUdB"), "501,19 mV");

  setUpConverters();  // the window width still reads "x" when the reference is entered
  // Typed but not entered, so nothing is recalculated yet; each of the four entries below reads
  // the zero.
  type("dBrelU_E_0dB", "0");
  enter("dBrelU_E_pmUdBo", "2");
  enter("dBrelU_E_pmUdBu", "2");
  enter("dBrelU_E_mUdB", "2");
  enter("dBrelU_E_pUdB", "2");
  // The entered voltage is rewritten as 2,00 V before the division fails, so the dB values still
  // read 6,00.
  EXPECT_EQ(texts(kConverters), (QStringList{"6,00 dB", "2,00 V", "6,00 dB", "2,00 V", "2,00 V", "6,00 dB", "2,00 V"}));

  // An entered window too wide for the arithmetic.
  setUpConverters();
  // The width is written back before the edges are computed; a factor of 10 to the power 2.5E26
  // then overflows and the edges stay.
  enter("dBrelU_E_pmdB", "1e28");
  EXPECT_EQ(text("dBrelU_E_pmdB"), "1,00E+28 dB");
  EXPECT_EQ(text("dBrelU_E_pmUdBo"), "1,41 V");

  // In order: two failed reads of "x", one from each reference entry, four divisions by the zero
  // reference, and the overflow.
  EXPECT_EQ(reports(),
            (QStringList{"'' ist kein gültiger Gleitkommawert", "'' ist kein gültiger Gleitkommawert",
                         "Gleitkommadivision durch Null", "Gleitkommadivision durch Null",
                         "Gleitkommadivision durch Null", "Gleitkommadivision durch Null", "Gleitkommaüberlauf"}));
}

// The table only shows results, while each converter field must accept entries, as both directions
// are calculated.
TEST_F(DbrelPageTest, StepTableIsReadOnly) {
  for (const QString& name : kStepTable) EXPECT_TRUE(edit(name).readOnly()) << name.toStdString();
  for (const QString& name : kConverters) EXPECT_FALSE(edit(name).readOnly()) << name.toStdString();
}

}  // namespace
