// The voltage-and-current window family: placement, help, showing and
// hiding, the power entry in W or dBm, the peak/RMS choice and the
// re-formatting of the power text.

#include "vi_windows.h"

#include <cmath>

#include "program_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::ProgramFixture;

// The names by which the user reaches each window's controls.
struct ViWindowControls {
  const char* form;
  const char* power;
  const char* powerLabel;
  const char* help;
  const char* close;
};

// The tests loop over this table, so a window is covered by them only if it has a row here. The
// names follow no strict pattern: Form5 closes with Button2, the others with Button1.
const ViWindowControls kWindows[] = {
    {"Form4", "PiT_E_P", "PiT_L_Leistung", "LHilfe_UI_PiTNetz", "Button1"},
    {"Form5", "R_E_P", "R_L_Leistung", "LHilfe_UI_RNetz", "Button2"},
    {"Form6", "L_E_P", "L_L_Leistung", "LHilfe_UI_LNetz", "Button1"},
    {"Form7", "Pi_E_P", "Pi_L_Leistung", "LHilfe_UI_PiNetz", "Button1"},
    {"Form8", "T_E_P", "T_L_Leistung", "LHilfe_UI_TNetz", "Button1"},
};

using ViWindowFamily = ProgramFixture;

TEST_F(ViWindowFamily, CreatedHiddenBesideTheMainWindow) {
  for (const ViWindowControls& w : kWindows) {
    SCOPED_TRACE(w.form);
    const Form& window = form(w.form);
    EXPECT_FALSE(window.shown());
    EXPECT_EQ(window.left(), main().left() + main().width() + 10);
    EXPECT_EQ(window.top(), main().top());
  }
}

// Each window's help names a topic of its own, none of a main-window tab.
TEST_F(ViWindowFamily, HelpOpensOneTopicPerWindow) {
  // The topics of the main window's tabs are collected first, so that each window's topic can be
  // checked against them as well as against those opened before it.
  QList<int> tabContexts;
  for (int tab = 0; tab < main().pageControl("PageControl1").pages().size(); ++tab)
    tabContexts << Program::helpContextOfTab(tab);
  QList<int> opened;
  for (const ViWindowControls& w : kWindows) {
    form(w.form).label(w.help).click();
    // Exactly one topic per click; the test stops here otherwise, as back() would then read an old
    // entry or an empty list.
    ASSERT_EQ(helpContexts().size(), opened.size() + 1) << w.form;
    const int context = helpContexts().back();
    EXPECT_FALSE(opened.contains(context)) << w.form << " " << context;
    EXPECT_FALSE(tabContexts.contains(context)) << w.form << " " << context;
    opened << context;
  }
}

TEST_F(ViWindowFamily, CloseButtonWindowCloseAndTabChangeHide) {
  for (const ViWindowControls& w : kWindows) {
    SCOPED_TRACE(w.form);
    Form& window = form(w.form);
    window.show();
    window.button(w.close).click();
    EXPECT_FALSE(window.shown());
    window.show();
    window.onClose();
    EXPECT_FALSE(window.shown());
    // Left open on purpose: the tab changes below prove something only if the windows are showing
    // beforehand.
    window.show();
  }
  // Switching the main tab hides all five, whichever tab is chosen.
  for (const int tab : {3, 0, 11}) {
    main().pageControl("PageControl1").select(tab);
    for (const ViWindowControls& w : kWindows) {
      EXPECT_FALSE(form(w.form).shown()) << w.form << " tab " << tab;
      // Shown again for the next tab in the list.
      form(w.form).show();
    }
  }
}

// Every window takes a power in W or dBm, refuses what is not one and
// keeps its old power then.
TEST_F(ViWindowFamily, EveryWindowsPowerEntryIsRefusedOrAccepted) {
  setDecimals(2);
  for (const ViWindowControls& w : kWindows) {
    SCOPED_TRACE(w.form);
    Form& window = form(w.form);
    Edit& power = window.edit(w.power);
    // 30 dBm is 10^(30/10) = 1000 mW, hence 1,00 W on the label. The label carries the unit that
    // the field does not.
    enter(power, "30 dBm");
    EXPECT_EQ(power.text(), "30,00 dBm");
    EXPECT_EQ(window.label(w.powerLabel).caption(), "1,00 W");
    // 2Y means 2e24 W, twice the upper limit. Neither this entry nor the next may change the field
    // or the label, which is checked after both.
    enter(power, "2Y");
    EXPECT_EQ(
        boxes().last(),
        "Die Eingabe \"2Y\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: 1e-3 bis 1e24");
    enter(power, "abc");
    EXPECT_EQ(boxes().last(), "ungültige Eingabe \"abc\"");
    EXPECT_EQ(power.text(), "30,00 dBm");
    EXPECT_EQ(window.label(w.powerLabel).caption(), "1,00 W");
    // Half a watt is 500 mW, and 10 log10(500) = 26.99 dBm. The decimal point is accepted in
    // typing, though the display uses a comma.
    enter(power, "0.5");
    EXPECT_EQ(power.text(), "500,00 mW");
    EXPECT_EQ(window.label(w.powerLabel).caption(), "26,99 dBm");
  }
  // Two refused entries per window and no box for the accepted ones.
  EXPECT_EQ(boxes().size(), 2 * std::size(kWindows));
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

// One typed power with the settings it is typed under and what it leaves behind. An entry is
// refused if box is set; with both box and label null, as for the empty text, it is neither
// refused nor evaluated.
struct PowerCase {
  const char* typed;
  int decimals;
  int view;
  const char* field;  // after Enter
  const char* label;  // after Enter; nullptr: unchanged
  const char* box;    // nullptr: none
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in ::testing::Test a
// second time beside the one of ProgramFixture.
class PowerEntry : public ProgramFixture, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerEntry, RewritesLabelsAndRunsThePageRoutineOnlyWhenAccepted) {
  const PowerCase& c = GetParam();
  setDecimals(c.decimals);
  setView(c.view);
  // The Pi network window: no page is attached yet, so count the runs here.
  ViWindow& vi = program().viWindow("Form7");
  int runs = 0;
  vi.setPageRoutine([&runs] { ++runs; });
  Form& w = vi.form();
  // Known starting values: a refused entry has to bring back "1000" in the field and leave
  // "before" on the label.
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
    // The empty entry raises no box but does not run the page routine either.
    EXPECT_EQ(runs, c.label ? 1 : 0);
  }
  EXPECT_TRUE(reports().isEmpty());
}

// The pieces are joined as adjacent string literals, so each argument must itself be a literal.
// The text is quoted as the box shows it: "-150.1 dBm" typed with a point appears with a comma.
#define RANGE(text, lower, upper)                                                                           \
  "Die Eingabe \"" text "\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: " lower \
  " bis " upper

// Some values worked out: 150 dBm is 1e15 mW = 1 TW, the upper end for levels. "30 DBM" counts as
// 30 W, and 10 log10(30000) = 44.77 dBm. "0,5m" is 5e-4 W and lies below the limit of 1e-3. The
// upper limit in watts, 1e24, corresponds to 270 dBm, so the two kinds of entry have different
// ranges.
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

// -150 dBm is 1e-15 mW, or 1e-18 W. Rounding in the power of ten can put the result just below 1
// aW, where the prefix form changes to 1000 zW, so both labels are accepted.
TEST_F(ViWindowFamily, LowestLevelGivesTheSmallestPower) {
  ViWindow& vi = program().viWindow("Form7");
  enter(vi.form().edit("Pi_E_P"), "-150 dBm");
  EXPECT_NEAR(vi.drivePower(), 1e-18, 1e-30);
  const QString label = vi.form().label("Pi_L_Leistung").caption();
  EXPECT_TRUE(label == "1,000 aW" || label == "1000,000 zW") << label.toStdString();
}

// The texts are set without Enter, so drivePower has to work from what stands in the field at the
// time of the call. -10 dBm, for example, is 0.1 mW = 1e-4 W.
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
  // Nothing is chosen at first, and the factor is then 1, the same as for item 1. Item 0 gives the
  // square root of 2.
  EXPECT_EQ(group.itemIndex(), -1);
  EXPECT_EQ(vi.peakFactor(), 1.0);
  int runs = 0;
  vi.setPageRoutine([&runs] { ++runs; });
  group.select(0);
  EXPECT_EQ(vi.peakFactor(), std::sqrt(2.0));
  group.select(1);
  EXPECT_EQ(vi.peakFactor(), 1.0);
  // Each of the two choices runs the page routine once.
  EXPECT_EQ(runs, 2);
}

// A text in dBm stays in dBm and a text in watts stays in watts; only the decimals and the
// notation follow the settings. A lower-case "dbm" comes back as "dBm", and a bare number gains
// the unit W.
TEST_F(ViWindowFamily, ReformattingKeepsALevelALevel) {
  setDecimals(2);
  ViWindow& vi = program().viWindow("Form4");
  Edit& power = vi.form().edit("PiT_E_P");
  // The exponent has two digits here, as in 1,00E+00, while an entry confirmed with Enter gets
  // three, as in 5,00E+002. In view 2 the number 500 keeps its three digits before the comma.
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
