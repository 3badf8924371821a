#include <gtest/gtest.h>

#include "level_pages_fixture.h"

using korvan::level_pages::LevelPagesTest;

namespace {

const QStringList kFields = {"dBuV_E_dB", "dBuV_E_Ueff", "dBuV_E_Uss", "dBuV_E_lin", "dBuV_E_dBm", "dBuV_E_R"};

class DbuvPageTest : public LevelPagesTest {
 protected:
  QStringList texts() const {
    QStringList all;
    for (const QString& name : kFields) all.append(text(name));
    return all;
  }
};

struct EntryCase {
  const char* field;
  const char* typed;
  // dBµV level, Ueff, Uss, P, dBm level, Z
  QStringList expected;
};

// Every field with Enter, impedance 50 Ω, starting from 120 dBµV each time.
TEST_F(DbuvPageTest, EnterComputesEveryOtherField) {
  const EntryCase cases[] = {
      {"dBuV_E_dB", "120", {"120,00 dBµV", "1,00 V", "2,83 V", "20,00 mW", "13,01 dBm", "50,00 Ω"}},
      {"dBuV_E_dB", "0", {"0,00 dBµV", "1,00 µV", "2,83 µV", "20,00 fW", "-106,99 dBm", "50,00 Ω"}},
      {"dBuV_E_dB", "-70", {"-70,00 dBµV", "316,23 pV", "894,43 pV", "2,00 zW", "-176,99 dBm", "50,00 Ω"}},
      {"dBuV_E_dBm", "0", {"106,99 dBµV", "223,61 mV", "632,46 mV", "1,00 mW", "0,00 dBm", "50,00 Ω"}},
      {"dBuV_E_dBm", "-277", {"-170,01 dBµV", "3,16 fV", "8,93 fV", "0,00 yW", "-277,00 dBm", "50,00 Ω"}},
      {"dBuV_E_lin", "1m", {"106,99 dBµV", "223,61 mV", "632,46 mV", "1,00 mW", "0,00 dBm", "50,00 Ω"}},
      {"dBuV_E_Ueff", "2", {"126,02 dBµV", "2,00 V", "5,66 V", "80,00 mW", "19,03 dBm", "50,00 Ω"}},
      {"dBuV_E_Uss", "2,83", {"120,00 dBµV", "1,00 V", "2,83 V", "20,02 mW", "13,02 dBm", "50,00 Ω"}},
      // A new impedance keeps the voltages and the dBµV level.
      {"dBuV_E_R", "75", {"120,00 dBµV", "1,00 V", "2,83 V", "13,33 mW", "11,25 dBm", "75,00 Ω"}},
  };
  for (const EntryCase& c : cases) {
    enter("dBuV_E_R", "50");
    enter("dBuV_E_dB", "120");
    enter(c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(texts(), c.expected) << c.field << " " << c.typed;
  }
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join("|").toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join("|").toStdString();
}

// A field read inside a calculation holds text that was typed but not
// entered: the calculation stops there, earlier writes stay.
TEST_F(DbuvPageTest, UnreadableOrZeroImpedanceEndsTheCalculation) {
  enter("dBuV_E_R", "50");
  enter("dBuV_E_dB", "120");

  type("dBuV_E_R", "x");
  enter("dBuV_E_dBm", "0");
  EXPECT_EQ(text("dBuV_E_dBm"), "0");  // the calculation writes it last
  EXPECT_EQ(text("dBuV_E_lin"), "20,00 mW");

  type("dBuV_E_Ueff", "abc");
  enter("dBuV_E_R", "75");
  EXPECT_EQ(text("dBuV_E_R"), "75,00 Ω");
  EXPECT_EQ(text("dBuV_E_lin"), "20,00 mW");

  // Zero typed into the impedance: the voltages are written, the power fails.
  type("dBuV_E_R", "0");
  enter("dBuV_E_dB", "0");
  EXPECT_EQ(text("dBuV_E_Ueff"), "1,00 µV");
  EXPECT_EQ(text("dBuV_E_Uss"), "2,83 µV");
  EXPECT_EQ(text("dBuV_E_lin"), "20,00 mW");
  EXPECT_EQ(text("dBuV_E_dB"), "0");
  EXPECT_EQ(reports(), (QStringList{"'' ist kein gültiger Gleitkommawert", "'' ist kein gültiger Gleitkommawert",
                                    "Gleitkommadivision durch Null"}));
}

TEST_F(DbuvPageTest, DisplayChangeRewritesVoltageAndImpedanceAndRecomputes) {
  enter("dBuV_E_R", "50");
  enter("dBuV_E_Ueff", "1");
  type("dBuV_E_dB", "x");  // rewritten by the recalculation
  setView(1);
  EXPECT_EQ(texts(), (QStringList{"120,00 dBµV", "1,00E+00 V", "2,83E+00 V", "2,00E-02 W", "13,01 dBm", "5,00E+01 Ω"}));
  // No leading blank on this page, also in the SCI view.
  enter("dBuV_E_Uss", "2,83");
  EXPECT_EQ(text("dBuV_E_Ueff"), "1,00E+00 V");
  EXPECT_EQ(text("dBuV_E_lin"), "2,00E-02 W");
  EXPECT_TRUE(reports().isEmpty());
}

}  // namespace
