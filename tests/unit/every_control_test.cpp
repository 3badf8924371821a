// Every control of every window takes hostile input without crashing, and
// no field ever shows a non-finite number.

#include <gtest/gtest.h>

#include <random>

#include "program_fixture.h"

using namespace korvan;

namespace {

// None of these texts may contain NAN or INF, because showsNonFinite searches the fields for those
// letters and would then blame the program for typed text.
const QStringList kTexts = {
    "",
    "-",
    "+",
    ",",
    ".",
    "E",
    "e5",
    "1E+",
    "1E9999",
    "1E-9999",
    "-1E9999",
    "0",
    "-0",
    "-1",
    "1e308",
    "1e-308",
    "9Y",
    "1y",
    "-5k",
    "1,5,5",
    "abc",
    "\t\x01\x7f",
    "µ",
    QString(3000, QLatin1Char('9')),
    "30 dBm",
    "-200 dbm",
    "1,00E+002 W",
    "1000000000000000000000000000000000000000000",
    "0,000000001p",
};

// Only the platform's German messages may reach the general error report;
// anything else is a fault of the program.
void expectOnlyKnownReports(const QStringList& reports) {
  for (const QString& report : reports) {
    // The conversion messages quote the offending text, so only their endings can be compared; the
    // other three are fixed.
    const bool known = report == "Gleitkommadivision durch Null" || report == "Gleitkommaüberlauf" ||
                       report == "Ungültige Gleitkommaoperation" ||
                       report.endsWith("' ist kein gültiger Gleitkommawert") ||
                       report.endsWith("' ist kein gültiger Integerwert");
    EXPECT_TRUE(known) << report.toStdString();
  }
}

using EveryControl = korvan::testing::ProgramFixture;

// Searches the fields of all forms, not just the edited one, since one entry can make the program
// rewrite other fields.
bool showsNonFinite(const Program& program) {
  for (Form* form : program.forms())
    for (const auto& control : form->controls())
      if (auto* edit = dynamic_cast<Edit*>(control.get()))
        if (edit->text().contains("NAN") || edit->text().contains("INF")) return true;
  return false;
}

TEST_F(EveryControl, TakesHostileTextsEnterAndLeave) {
  for (Form* form : program().forms()) {
    for (const auto& control : form->controls()) {
      auto* edit = dynamic_cast<Edit*>(control.get());
      if (!edit) continue;
      // Nothing is reset between texts, so each entry meets whatever the previous ones left in the
      // other fields.
      for (const QString& text : kTexts) {
        edit->setUserText(text);
        edit->pressEnter();
        edit->leave();
        // The text is shortened for the message because one of them is 3000 characters long.
        ASSERT_FALSE(showsNonFinite(program())) << edit->name().toStdString() << " <- " << text.left(20).toStdString();
      }
    }
  }
  // Guards against an empty success: if entries were silently ignored, no box would appear and the
  // other checks would still pass.
  EXPECT_GT(boxes().size(), 500);
  expectOnlyKnownReports(reports());
}

TEST_F(EveryControl, RandomClicksSelectionsAndEntries) {
  // These are plain pointers, so the forms have to keep their controls alive through all the
  // steps.
  std::vector<Control*> controls;
  for (Form* form : program().forms())
    for (const auto& control : form->controls())
      if (control->name() != "BitBtn2") controls.push_back(control.get());

  // The fixed seed repeats the same sequence on each run, so the step number in a failure message
  // is enough to find it again.
  std::mt19937 random(361);
  for (int step = 0; step < 4000; ++step) {
    Control* control = controls[random() % controls.size()];
    // The static casts rely on kind() matching the control's real class.
    switch (control->kind()) {
      case ControlKind::Edit: {
        auto* edit = static_cast<Edit*>(control);
        edit->setUserText(kTexts[random() % kTexts.size()]);
        if (random() % 2)
          edit->pressEnter();
        else
          edit->leave();
        break;
      }
      case ControlKind::RadioGroup: {
        auto* group = static_cast<RadioGroup*>(control);
        // The remainder needs at least one item in the group, and likewise at least one page
        // below.
        group->select(static_cast<int>(random() % group->items().size()));
        break;
      }
      case ControlKind::PageControl: {
        auto* pages = static_cast<PageControl*>(control);
        pages->select(static_cast<int>(random() % pages->pages().size()));
        break;
      }
      default:
        control->click();
    }
    ASSERT_FALSE(showsNonFinite(program())) << "step " << step << " " << control->name().toStdString();
  }
  expectOnlyKnownReports(reports());
}

}  // namespace
