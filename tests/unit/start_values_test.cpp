// A first start without a settings file: every page shows its worked
// example, written with the separator in use, and a change of the display
// options afterwards re-formats every page without an error.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "program_fixture.h"

namespace korvan::testing {
namespace {

class StartValuesTest : public ProgramFixture {
 protected:
  explicit StartValuesTest(QChar separator = QLatin1Char(','))
      : ProgramFixture(StartProgram::Now, FirstStart::StartValues, separator) {}

  Control& control(const QString& qualified) const {
    const qsizetype dot = qualified.indexOf('.');
    Form& window = dot < 0 ? main() : form(qualified.left(dot));
    Control* found = window.find(qualified.mid(dot + 1));
    if (!found) throw std::logic_error(("no control " + qualified).toStdString());
    return *found;
  }
};

class StartValuesWithPoint : public StartValuesTest {
 protected:
  StartValuesWithPoint() : StartValuesTest(QLatin1Char('.')) {}
};

// One field of each kind of start step and of each page's calculation.
TEST_F(StartValuesTest, EveryPageShowsItsExample) {
  const std::map<QString, QString> expected = {
      {"Form1.dB_U_E_Uout", "200,000 V"},   {"Form1.dBrelU_E_m10dB", "245,077 mV"},
      {"Form1.dBm_E_lin", "1,000 mW"},      {"Form1.dBuV_E_dBm", "-108,751 dBm"},
      {"Form1.XL_E_L", "10,000 uH"},        {"Form1.XC_E_R", "79,577 kΩ"},
      {"Form1.RLC_E_R_Z_Im", "2,637 kΩ"},   {"Form1.RLC_E_P_Y_Be", "628,258 mS"},
      {"Form1.LC_E_P_Zo", "1,592 kΩ"},      {"Form1.RC_E_R2", "      "},
      {"Form1.PiT_Pi_E_R_R1", "247,500 Ω"}, {"Form1.PiT_T_E_R_R23", "40,909 Ω"},
      {"Form1.PS_E_Lp", "10,000 µH"},       {"Form1.PS_E_Rs", "24,698 Ω"},
      {"Form1.R_E_Z1", "100,000 Ω"},        {"Form1.L_E_Z1", "300,000 Ω "},
      {"Form1.L_E_Z2j", " 0,000 Ω"},        {"Form1.L_E_TP_L", "1,779 µH"},
      {"Form1.L_E_HP_C", "142,353 pF"},     {"Form1.Pi_E_Q", "4,844"},
      {"Form1.VSWR_E_r", "0,200"},          {"Form1.VSWR_E_Z2a", "75,000 Ω"},
      {"Form4.PiT_E_P", "1,000 W"},         {"Form7.Pi_E_P", "1,000 W"},
  };
  // The T page's minimum quality for 250 Ω to 50 Ω, and its network.
  const std::map<QString, QString> tNetwork = {
      {"Form1.T_E_Q", "2,020"},      {"Form1.T_E_B", "1,782 MHz"},      {"Form1.T_E_Z1", "250,000 Ω "},
      {"Form1.T_E_Z2j", " 0,000 Ω"}, {"Form1.T_E_TP_Xp", "373,631 pF"}, {"Form1.T_E_HP_Xs1", "1,395 nF"},
      {"Form8.T_E_P", "1,000 W"},
  };
  const auto texts = fieldTexts();
  for (const auto& [field, text] : expected) EXPECT_EQ(texts.at(field), text) << field.toStdString();
  for (const auto& [field, text] : tNetwork) EXPECT_EQ(texts.at(field), text) << field.toStdString();
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty());
}

TEST_F(StartValuesTest, SelectionsStatesAndOptions) {
  struct Selected {
    QString group;
    int index;
  };
  for (const auto& [group, index] : std::vector<Selected>{{"Form3.RG_Nachkomma", 2},
                                                          {"Form3.UI_Position", 2},
                                                          {"Form3.RG_Ansicht", 0},
                                                          {"XLXC_RG_XL", 2},
                                                          {"RLC_RG_P_Display", 1},
                                                          {"LC_RG_R_Auswahl", 1},
                                                          {"RC_RG_Auswahl", 0},
                                                          {"R_RG_LNetz", 1},
                                                          {"Pi_RG_Einvorgabe", 0},
                                                          {"Form4.PiT_RG_UsUeff", 1},
                                                          {"Form5.R_RG_UsUeff", 1},
                                                          {"Form6.L_RG_UsUeff", 1},
                                                          {"Form7.Pi_RG_UsUeff", 1},
                                                          {"T_RG_Einvorgabe", 0},
                                                          {"T_RG_Auswahl", 0},
                                                          {"Form8.T_RG_UsUeff", 1}})
    EXPECT_EQ(static_cast<RadioGroup&>(control(group)).itemIndex(), index) << group.toStdString();
  for (const char* disabled : {"XL_E_X", "XC_E_X", "LC_E_P_L", "LC_E_R_L", "RC_E_R2", "RC_E_C2", "Pi_E_Q", "T_E_Q"})
    EXPECT_FALSE(control(disabled).enabled()) << disabled;
  for (const char* grey : {"XL_E_R", "XC_E_R", "LC_E_P_R", "LC_E_R_R"})
    EXPECT_EQ(control(grey).colour(), "clMedGray") << grey;
  EXPECT_EQ(main().pageControl("PageControl1").pageIndex(), 2);
  EXPECT_EQ(program().context().decimals(), 3);
  EXPECT_TRUE(program().context().parametersLoaded());
  EXPECT_EQ(caption("Label108"), "QL");
  EXPECT_EQ(form("Form7").label("Pi_L_Leistung").caption(), "30,000 dBm");
  EXPECT_EQ(form("Form8").label("T_L_Leistung").caption(), "30,000 dBm");
  // The minimum's click writes the bandwidth limit in MHz; the calculations after it keep that form.
  EXPECT_EQ(caption("Label173"), "Bandbreite <=  1,782 MHz");
  // "rechts neben dem Hauptfenster"
  EXPECT_EQ(form("Form4").left(), main().left() + main().width() + 20);
}

// The start the page tests rely on: the forms' texts, loaded all the same.
TEST(FormTextsStart, KeepsTheFormsTexts) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RecordingUi ui;
  Program program(ui, ProgramSetup{.settingsFolder = folder.path(), .startValues = false});
  program.start();
  EXPECT_EQ(program.mainWindow().edit("dBm_E_dB").text(), "100");
  EXPECT_EQ(program.mainWindow().radioGroup("XLXC_RG_XL").itemIndex(), -1);
  EXPECT_TRUE(program.context().parametersLoaded());
}

// Every start text follows the separator in use; only the fields the start
// values leave alone keep the forms' commas.
TEST_F(StartValuesWithPoint, NoStartTextKeepsAComma) {
  const std::set<QString> formTexts = {"Form1.LC_E_P_TL", "Form1.LC_E_R_TL"};
  for (const auto& [field, text] : fieldTexts()) {
    if (formTexts.count(field)) continue;
    EXPECT_FALSE(text.contains(',')) << field.toStdString() << " " << text.toStdString();
  }
  EXPECT_EQ(text("dBm_E_lin"), "1.000 mW");
  EXPECT_EQ(form("Form6").label("L_L_Leistung").caption(), "30.000 dBm");
}

// Every combination of decimals and view re-formats every page's example,
// and returning to 3 decimals in the prefix view gives the example back.
TEST_F(StartValuesWithPoint, EveryDisplayChangeReformatsEveryPage) {
  const auto before = fieldTexts();
  for (int view : {1, 2, 0})
    for (int decimals : {1, 2, 3}) {
      setView(view);
      setDecimals(decimals);
      ASSERT_TRUE(reports().isEmpty()) << "view " << view << ", decimals " << decimals << ": "
                                       << reports().join(" | ").toStdString();
      ASSERT_TRUE(boxes().isEmpty());
    }
  EXPECT_EQ(text("XL_E_X"), before.at("Form1.XL_E_X"));
  EXPECT_EQ(text("L_E_TP_C"), before.at("Form1.L_E_TP_C"));
  EXPECT_EQ(text("RC_E_R2"), "      ");
}

}  // namespace
}  // namespace korvan::testing
