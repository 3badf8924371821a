// The voltage-and-current window family: controls and texts of each
// member, the power entry in W or dBm, the peak/RMS choice, showing and
// hiding, and the re-formatting of the power text.

#include <cmath>

#include "lnetz_fixture.h"

namespace korvan::test {
namespace {

struct Member {
  const char* form;
  const char* caption;
  const char* heading;
  const char* power;
  const char* powerText;
  const char* powerHint;
  const char* powerLabel;
  const char* group;
  const char* memo;
  const char* help;
  int helpContext;
  const char* close;
};

const Member kMembers[] = {
    {"Form4", "Rivezod          Spannung und Strom in Dämpfungsgliedern",
     "Spannungen und Ströme in Pi / T-Dämpfungsgliedern", "PiT_E_P", "500",
     "Größe der Ein- und Ausgangsimpedanz (Zin = Zout)", "PiT_L_Leistung", "PiT_RG_UsUeff", "PS_M_UI",
     "LHilfe_UI_PiTNetz", 155, "Button1"},
    {"Form5", "Rivezod                    U und I im R-Netzwerk", "Spannungen und Ströme im R-Netzwerk", "R_E_P", "500",
     "Größe der Ein- und Ausgangsimpedanz (Zin = Zout)", "R_L_Leistung", "R_RG_UsUeff", "R_M_UI", "LHilfe_UI_RNetz",
     165, "Button2"},
    {"Form6", "Rivezod                    U und I im L-Netzwerk", "Spannungen und Ströme im L-Netzwerk", "L_E_P",
     " 1000", "Eingabe der Eingangsleistung", "L_L_Leistung", "L_RG_UsUeff", "L_M_UI", "LHilfe_UI_LNetz", 185,
     "Button1"},
    {"Form7", "Rivezod                    U und I im Pi-Netzwerk", "Spannungen und Ströme im Pi-Netzwerk", "Pi_E_P",
     "1000", "Eingabe der Eingangsleistung", "Pi_L_Leistung", "Pi_RG_UsUeff", "Pi_M_UI", "LHilfe_UI_PiNetz", 195,
     "Button1"},
    {"Form8", "Rivezod                    U und I im T-Netzwerk", "Spannungen und Ströme im T-Netzwerk", "T_E_P",
     "1000", "Eingabe der Eingangsleistung", "T_L_Leistung", "T_RG_UsUeff", "T_M_UI", "LHilfe_UI_TNetz", 205,
     "Button1"},
};

using ViWindowFamily = ProgramTest;

TEST_F(ViWindowFamily, EveryMemberHasItsControlsAndTexts) {
  const Form& mainWindow = main();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.form);
    Form& w = window(m.form);
    EXPECT_EQ(w.caption(), QString::fromUtf8(m.caption));
    EXPECT_EQ(w.label("Label1").caption(), QString::fromUtf8(m.heading));
    EXPECT_EQ(w.edit(m.power).text(), QString::fromUtf8(m.powerText));
    EXPECT_EQ(w.edit(m.power).hint(), QString::fromUtf8(m.powerHint));
    EXPECT_EQ(w.label(m.powerLabel).caption(), QString::fromUtf8(m.powerLabel));
    const RadioGroup& group = w.radioGroup(m.group);
    EXPECT_EQ(group.items(), (QStringList{"Scheitelwerte (Us, Is)", "Effektivwerte (Ueff, Ieff)"}));
    EXPECT_EQ(group.hint(), "Anzeige der Scheitelwerte oder der Effektivwerte der Bauelemente");
    EXPECT_EQ(w.label(m.help).caption(), " Hilfe ");
    EXPECT_EQ(w.button(m.close).caption(), "Schließen");
    EXPECT_NE(w.find(QString::fromUtf8(m.memo)), nullptr);
    // Created hidden, to the right of the main window.
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(w.left(), mainWindow.left() + mainWindow.width() + 10);
    EXPECT_EQ(w.top(), mainWindow.top());
  }
  EXPECT_EQ(window("Form5").label("Label2").caption(), "L-Form                                     Pi- und T-Form ");
  EXPECT_EQ(lWindow().picture("L_UI_Image1").hint(), "Schaltbild mit Spannungen und Strömen");
}

TEST_F(ViWindowFamily, HelpLabelAndCloseButtonAndTabChange) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.form);
    Form& w = window(m.form);
    w.label(m.help).click();
    EXPECT_EQ(helpContexts().back(), m.helpContext);
    w.show();
    w.button(m.close).click();
    EXPECT_FALSE(w.shown());
    w.show();
    w.onClose();
    EXPECT_FALSE(w.shown());
    w.show();
  }
  // Switching the main tab hides all five.
  main().pageControl("PageControl1").select(3);
  for (const Member& m : kMembers) EXPECT_FALSE(window(m.form).shown()) << m.form;
}

struct PowerCase {
  const char* typed;
  int decimals;
  int view;
  const char* field;  // after Enter
  const char* label;  // after Enter; nullptr: unchanged
  const char* box;    // nullptr: none
};

class PowerEntry : public ProgramTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerEntry, RewritesLabelsAndRunsThePageRoutineOnlyWhenAccepted) {
  const PowerCase& c = GetParam();
  setDecimals(c.decimals);
  setView(c.view);
  // The Pi network window: no page is attached yet, so count the runs here.
  ViWindow& vi = program().viWindow("Form7");
  int runs = 0;
  vi.setPageRoutine([&runs] { ++runs; });
  Form& w = vi.form();
  w.edit("Pi_E_P").setText("1000");
  w.label("Pi_L_Leistung").setCaption("before");

  enter(w.edit("Pi_E_P"), QString::fromUtf8(c.typed));

  EXPECT_EQ(w.edit("Pi_E_P").text(), QString::fromUtf8(c.field));
  EXPECT_EQ(w.label("Pi_L_Leistung").caption(), c.label ? QString::fromUtf8(c.label) : "before");
  if (c.box) {
    EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.box)});
    EXPECT_EQ(runs, 0);
  } else {
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
    EXPECT_EQ(runs, c.label ? 1 : 0);
  }
  EXPECT_TRUE(reports().isEmpty());
}

#define RANGE(text, lower, upper)                                                                           \
  "Die Eingabe \"" text "\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: " lower \
  " bis " upper

INSTANTIATE_TEST_SUITE_P(Cases, PowerEntry,
                         ::testing::Values(
                             // dBm: fixed notation in every view, label in prefix form in every view.
                             PowerCase{"30 dBm", 2, 0, "30,00 dBm", "1,00 W", nullptr},
                             PowerCase{"30 dbm", 3, 1, "30,000 dBm", "1,000 W", nullptr},
                             PowerCase{"60dBm", 1, 2, "60,0 dBm", "1,0 kW", nullptr},
                             PowerCase{"150 dBm", 2, 0, "150,00 dBm", "1,00 TW", nullptr},
                             PowerCase{"200 dBm", 2, 0, "1000", nullptr, RANGE("200 dBm", "-150", "150")},
                             PowerCase{"-150.1 dBm", 2, 0, "1000", nullptr, RANGE("-150,1 dBm", "-150", "150")},
                             PowerCase{"x dBm", 2, 0, "1000", nullptr, "ungültige Eingabe \"x dBm\""},
                             // Neither spelling of the unit: a power in watts.
                             PowerCase{"30 DBM", 2, 0, "30,00 W", "44,77 dBm", nullptr},
                             // W: prefix form, or exponent notation with three exponent digits.
                             PowerCase{"500", 2, 0, "500,00 W", "56,99 dBm", nullptr},
                             PowerCase{"500", 2, 1, "5,00E+002 W", "56,99 dBm", nullptr},
                             PowerCase{"500", 3, 2, "5,000E+002 W", "56,990 dBm", nullptr},
                             PowerCase{"0.5", 2, 0, "500,00 mW", "26,99 dBm", nullptr},
                             PowerCase{"1m", 2, 0, "1,00 mW", "0,00 dBm", nullptr},
                             PowerCase{"1e24", 1, 1, "1,0E+024 W", "270,0 dBm", nullptr},
                             PowerCase{"0,5m", 2, 0, "1000", nullptr, RANGE("0,5m", "1e-3", "1e24")},
                             PowerCase{"2Y", 2, 0, "1000", nullptr, RANGE("2Y", "1e-3", "1e24")},
                             PowerCase{"abc", 2, 0, "1000", nullptr, "ungültige Eingabe \"abc\""},
                             PowerCase{"", 2, 0, "", nullptr, nullptr}));

TEST_F(ViWindowFamily, LowestLevelGivesTheSmallestPower) {
  ViWindow& vi = program().viWindow("Form7");
  enter(vi.form().edit("Pi_E_P"), "-150 dBm");
  EXPECT_NEAR(vi.drivePower(), 1e-18, 1e-30);
  const QString label = vi.form().label("Pi_L_Leistung").caption();
  EXPECT_TRUE(label == "1,000 aW" || label == "1000,000 zW") << label.toStdString();
}

TEST_F(ViWindowFamily, DrivePowerAndPeakFactorAsThePagesReadThem) {
  ViWindow& vi = program().viWindow("Form8");
  Edit& power = vi.form().edit("T_E_P");
  const struct {
    const char* text;
    double watts;
  } cases[] = {{"60 dBm", 1000}, {"30 dbm", 1}, {"30,00 dBm", 1}, {"-10 dBm", 1e-4}, {"2,5 kW", 2500}, {"7", 7}};
  for (const auto& c : cases) {
    power.setText(QString::fromUtf8(c.text));
    EXPECT_NEAR(vi.drivePower(), c.watts, c.watts * 1e-12) << c.text;
  }
  RadioGroup& group = vi.form().radioGroup("T_RG_UsUeff");
  EXPECT_EQ(group.itemIndex(), -1);
  EXPECT_EQ(vi.peakFactor(), 1.0);
  int runs = 0;
  vi.setPageRoutine([&runs] { ++runs; });
  group.select(0);
  EXPECT_EQ(vi.peakFactor(), std::sqrt(2.0));
  group.select(1);
  EXPECT_EQ(vi.peakFactor(), 1.0);
  EXPECT_EQ(runs, 2);
}

TEST_F(ViWindowFamily, ReformattingKeepsALevelALevel) {
  setDecimals(2);
  ViWindow& vi = program().viWindow("Form4");
  Edit& power = vi.form().edit("PiT_E_P");
  const struct {
    const char* before;
    int decimals;
    int view;
    const char* after;
  } cases[] = {
      {"30,00 dBm", 3, 0, "30,000 dBm"}, {"30,00 dbm", 1, 1, "30,0 dBm"}, {"1,00 W", 2, 1, "1,00E+00 W"},
      {"5,00E+002 W", 2, 0, "500,00 W"}, {"500", 2, 2, "500,00E00 W"},    {"1,5 mW", 3, 0, "1,500 mW"},
  };
  for (const auto& c : cases) {
    setDecimals(c.decimals);
    setView(c.view);
    power.setText(QString::fromUtf8(c.before));
    vi.reformatPower();
    EXPECT_EQ(power.text(), QString::fromUtf8(c.after)) << c.before;
  }
}

}  // namespace
}  // namespace korvan::test
