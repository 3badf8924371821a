// The Enter-key protocol and its variants, on a small form of its own.

#include "fieldentry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "context.h"
#include "fpflags.h"
#include "recording_ui.h"

using namespace korvan;

namespace {

class FieldEntry : public ::testing::Test {
 protected:
  FieldEntry() : context(ui, QLatin1Char(',')), form("Form1", "", context.runner()) {
    form.add<Edit>("F").setText("previous");
    form.add<Edit>("Out").setText("");
  }

  // Takes the row by value so that it can fill in the field name and a default calculation. A
  // second call on the same form replaces the earlier row: OlderRangeWordings installs three and
  // expects one box per entry.
  void install(FieldRow row) {
    row.edit = "F";
    // A test that brings its own calculation keeps it, and calculated then stays empty.
    if (!row.calculate) row.calculate = [this](double v) { calculated.push_back(v); };
    installField(context, form, row);
  }

  // Sends the text key by key, as a user would, then presses Enter. The flag on the first key
  // makes the new text replace the old content instead of being added to it.
  void typeAndEnter(const QString& text) {
    Edit& edit = form.edit("F");
    bool first = true;
    for (QChar c : text) {
      edit.typeKey(c, first);
      first = false;
    }
    // With no keys the loop does nothing and the field would still hold its old text, so the empty
    // text is set directly.
    if (text.isEmpty()) edit.setUserText("");
    edit.pressEnter();
  }

  QString text() const { return form.edit("F").text(); }

  // Declared in the order of construction: context needs ui, and form needs the runner of context.
  korvan::testing::RecordingUi ui;
  Context context;
  Form form;
  std::vector<double> calculated;
};

TEST_F(FieldEntry, StandardAcceptsRewritesAndCalculatesWithTheParsedValue) {
  context.setDecimals(2);
  install({.lower = "1e-14", .upper = "1e+14", .rewrite = rewriteDisplay(context, kOhm)});
  // The point is typed on purpose: with a comma as separator the entry still reads as 4700 and
  // comes back as 4,70 with the prefix k and the unit.
  typeAndEnter("4.7k");
  EXPECT_TRUE(ui.boxes.isEmpty());
  EXPECT_EQ(text(), QStringLiteral("4,70 k\u2126"));
  ASSERT_EQ(calculated.size(), 1u);
  EXPECT_DOUBLE_EQ(calculated[0], 4700);
}

TEST_F(FieldEntry, StandardMessagesRestoreTheFieldAndComputeNothing) {
  install({.lower = "1e-14", .upper = "1e+14"});
  struct Case {
    QString typed;
    QString message;
  };
  // 0 and 2e14 are readable but lie below 1e-14 and above 1e+14, so they get the range message,
  // which quotes the limits as the row spells them. 1E99999 does not fit a double and counts as
  // invalid input, not as out of range.
  const Case cases[] = {
      {"abc", "ungültige Eingabe \"abc\""},
      {"0",
       "Die Eingabe \"0\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: 1e-14 bis "
       "1e+14"},
      {"2e14",
       "Die Eingabe \"2e14\" ist außerhalb des zulässigen Wertebereichs \r\rzulässiger Wertebereich: "
       "1e-14 bis 1e+14"},
      {"1E+", "ungültige Eingabe \"1E+\""},
      {"-", "ungültige Eingabe \"-\""},
      {"1E99999", "ungültige Eingabe \"1E99999\""},
      {QString(5000, QLatin1Char('9')), "ungültige Eingabe \"" + QString(5000, QLatin1Char('9')) + "\""},
      {QStringLiteral("\x01\x02\x7f"), QStringLiteral("ungültige Eingabe \"\x01\x02\x7f\"")},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that the size check below means exactly one box per entry.
    ui.boxes.clear();
    typeAndEnter(c.typed);
    ASSERT_EQ(ui.boxes.size(), 1) << c.typed.left(20).toStdString();
    EXPECT_EQ(ui.boxes[0], c.message);
    EXPECT_EQ(text(), QStringLiteral("previous"));
  }
  EXPECT_TRUE(calculated.empty());
}

TEST_F(FieldEntry, LimitsThemselvesAreAccepted) {
  // Both ends belong to the range, so a comparison that excluded equality would fail here.
  install({.lower = "-174", .upper = "320"});
  typeAndEnter("-174");
  typeAndEnter("320");
  EXPECT_TRUE(ui.boxes.isEmpty());
  EXPECT_EQ(calculated, (std::vector<double>{-174, 320}));
}

TEST_F(FieldEntry, EmptyFieldDoesNothingUnlessTheOlderHandlerParsesIt) {
  install({.lower = "0", .upper = "1"});
  typeAndEnter("");
  EXPECT_TRUE(ui.boxes.isEmpty());

  // With ignoreEmpty off the empty text goes to the parser and is refused. The message then has
  // two blanks in a row where the number would stand.
  install({.lower = "0", .upper = "1", .parseMessage = ParseMessage::Older, .ignoreEmpty = false});
  typeAndEnter("");
  ASSERT_EQ(ui.boxes.size(), 1);
  EXPECT_EQ(ui.boxes[0], QStringLiteral("Die eingegebene Zahl  ist keine Gleitkommazahl !"));
  EXPECT_TRUE(calculated.empty());
}

TEST_F(FieldEntry, OlderRangeWordings) {
  // unitAfterText follows the typed number and unitAfterLimit follows the upper limit only, which
  // gives "299 dB" but "-298 bis 298 dB".
  install({.lower = "-298",
           .upper = "298",
           .parseMessage = ParseMessage::Older,
           .ignoreEmpty = false,
           .rangeMessage = RangeMessage::NichtRichtig,
           .unitAfterText = " dB",
           .unitAfterLimit = " dB"});
  typeAndEnter("299");
  install({.lower = "1", .upper = "1000", .rangeMessage = RangeMessage::Ausserhalb});
  typeAndEnter("0,5");
  // The blank after 8e+14 belongs to the limit text: the range check still works with it, and the
  // message repeats it at its end.
  install({.lower = "129e-13", .upper = "8e+14 ", .rangeMessage = RangeMessage::NichtRichtig});
  typeAndEnter("9e14");
  ASSERT_EQ(ui.boxes.size(), 3);
  EXPECT_EQ(ui.boxes[0], QStringLiteral("Die eingegebene Zahl299 dB ist nicht richtig !\r\r        zulässiger "
                                        "Bereich:-298 bis 298 dB"));
  EXPECT_EQ(ui.boxes[1], QStringLiteral("Die Eingabe0,5  ist ausserhalb\r\rdes gültigen Wertebereiches:1 bis 1000"));
  EXPECT_EQ(ui.boxes[2], QStringLiteral("Die eingegebene Zahl9e14 ist nicht richtig !\r\r        zulässiger "
                                        "Bereich:129e-13 bis 8e+14 "));
  EXPECT_TRUE(calculated.empty());
}

TEST_F(FieldEntry, PlainParsingRefusesPrefixes) {
  // Re-writing with no decimals turns 2,6 into 3, while 5k fails because plain parsing knows no
  // prefixes.
  install({.lower = "0", .upper = "1000", .plainNumber = true, .rewrite = [this](double v) {
             return fixedNotation(v, 0, context.separator());
           }});
  typeAndEnter("2,6");
  EXPECT_EQ(text(), QStringLiteral("3"));
  typeAndEnter("5k");
  EXPECT_EQ(ui.boxes.value(0), QStringLiteral("ungültige Eingabe \"5k\""));
  EXPECT_EQ(calculated.size(), 1u);
}

TEST_F(FieldEntry, ExtraChecksStandBeforeOrAfterTheRangeCheck) {
  // 50 breaks both the first check and the range, so the text "gleich" proves which one ran first.
  // 5 is within the range and is refused only by the check after it.
  install({.lower = "0",
           .upper = "10",
           .checkBeforeRange = [](double v) -> std::optional<QString> {
             if (v == 50) return QStringLiteral("gleich");
             return std::nullopt;
           },
           .checkAfterRange = [](double v) -> std::optional<QString> {
             if (v == 5) return QStringLiteral("danach");
             return std::nullopt;
           }});
  typeAndEnter("50");  // refused before the range check would
  typeAndEnter("5");
  EXPECT_EQ(ui.boxes, (QStringList{"gleich", "danach"}));
  EXPECT_TRUE(calculated.empty());
  // A refusal by an extra check restores the field just as a range error does.
  EXPECT_EQ(text(), QStringLiteral("previous"));
}

TEST_F(FieldEntry, SeparatorMappingFollowsTheLocale) {
  // The key is changed in place. Point and comma both become the separator in use, and a digit
  // passes unchanged.
  QChar key('.');
  mapSeparator(QLatin1Char(','), key);
  EXPECT_EQ(key, QLatin1Char(','));
  key = QLatin1Char(',');
  mapSeparator(QLatin1Char('.'), key);
  EXPECT_EQ(key, QLatin1Char('.'));
  key = QLatin1Char('7');
  mapSeparator(QLatin1Char(','), key);
  EXPECT_EQ(key, QLatin1Char('7'));
}

// A calculation that fails part-way: the field written before keeps its
// text, the failing step writes nothing, and the general report names it.
TEST_F(FieldEntry, FloatingPointFailureEndsTheCalculationAtTheFailingStep) {
  struct Case {
    std::function<double(double)> step;
    QString message;
  };
  // Each step runs with v = 5: 1/0, 10 to the power 5000, the root of -5, the logarithm of 0, and
  // 10 to the power -5000. The last one is too small for a double and becomes 0 without a report,
  // so an underflow must not end the calculation.
  const Case cases[] = {
      {[](double v) { return 1.0 / (v - v); }, "Gleitkommadivision durch Null"},
      {[](double v) { return std::pow(10.0, v * 1000); }, "Gleitkommaüberlauf"},
      {[](double v) { return std::sqrt(-v); }, "Ungültige Gleitkommaoperation"},
      {[](double v) { return std::log10(v - v); }, "Gleitkommadivision durch Null"},
      {[](double v) { return std::pow(10.0, -v * 1000); }, ""},  // underflow gives 0
  };
  for (const Case& c : cases) {
    ui.reports.clear();
    form.edit("Out").setText("old");
    install({.lower = "0",
             .upper = "10",
             .rewrite = [](double) { return QStringLiteral("rewritten"); },
             .calculate =
                 [&](double v) {
                   // Written before the risky step, so this text stays even when the next line
                   // fails.
                   form.edit("Out").setText("first");
                   const double r = c.step(v);
                   // Overwrites the re-written text only when the step succeeded; a failure
                   // therefore leaves "rewritten" in the field.
                   form.edit("F").setText(QString::number(r));
                 }});
    typeAndEnter("5");
    EXPECT_EQ(form.edit("Out").text(), QStringLiteral("first"));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(ui.reports.isEmpty());
      // The underflow case runs to its end and shows the result 0.
      EXPECT_EQ(text(), QStringLiteral("0"));
    } else {
      ASSERT_EQ(ui.reports.size(), 1) << c.message.toStdString();
      EXPECT_EQ(ui.reports[0], c.message);
      EXPECT_EQ(text(), QStringLiteral("rewritten"));
    }
  }
}

TEST_F(FieldEntry, UnreadableFieldInsideACalculationReportsTheConversionError) {
  // The report quotes '', the text the fixture gave this field, and not the typed abc, because no
  // Enter has taken that over.
  form.edit("Out").setUserText("abc");  // typed, never entered
  install({.lower = "0", .upper = "10", .calculate = [&](double) { context.parse(form.edit("Out").text()); }});
  typeAndEnter("1");
  EXPECT_EQ(ui.reports, QStringList{"'' ist kein gültiger Gleitkommawert"});
}

}  // namespace

namespace {

TEST_F(FieldEntry, AnEmptyLimitChecksNothingOnThatSide) {
  // Without an upper limit 1e300 is accepted, while -1 is still refused by the lower one. The
  // message then gets an empty text for the missing limit.
  install({.lower = "0"});
  typeAndEnter("1e300");
  typeAndEnter("-1");
  EXPECT_EQ(calculated, std::vector<double>{1e300});
  ASSERT_EQ(ui.boxes.size(), 1);
  EXPECT_EQ(ui.boxes[0], standardRangeMessage("-1", "0", ""));
}

TEST_F(FieldEntry, TheMessageNamesTheShownUpperLimitWhileTheRangeEndsAtTheChecked) {
  // 0,9995 lies above the shown 0.999 but below the checked 0.99975 and is accepted. 0,9998
  // exceeds both and is refused, with the shown limit in the message.
  install({.lower = "0", .upper = "0.99975", .upperShown = "0.999"});
  typeAndEnter("0,9995");
  typeAndEnter("0,9998");
  EXPECT_EQ(calculated, std::vector<double>{0.9995});
  ASSERT_EQ(ui.boxes.size(), 1);
  EXPECT_EQ(ui.boxes[0], standardRangeMessage("0,9998", "0", "0.999"));
  // The accepted 0,9995 was not re-written, so the refusal goes back to the text set by the
  // program, not to the last accepted entry.
  EXPECT_EQ(text(), "previous");
}

}  // namespace
