// The re-format rows skip a field that holds no number (blank, or a text
// left without Enter): it keeps its text, the row's other fields and the
// later rows are re-formatted, and a calculation that is given the row's
// values does not run without all of them.

#include <gtest/gtest.h>

#include <vector>

#include "context.h"
#include "errors.h"
#include "page.h"
#include "recording_ui.h"

using namespace korvan;

namespace {

class TwoRowPage : public Page {
 public:
  explicit TwoRowPage(const PageSite& site) : Page(site) {
    declareFields({{.edit = "A", .text = "1k", .unit = "Hz", .output = true},
                   {.edit = "B", .text = "2", .unit = "F", .output = true},
                   {.edit = "C", .text = "3m", .unit = "s", .output = true},
                   {.edit = "D", .text = "4", .unit = "V", .output = true},
                   {.edit = "E", .text = "5m", .unit = "A", .output = true}});
    declareReformat({"A", "B"}, [this](const ReadValues& v) { given.push_back(v); });
    declareReformat({"A", "C"}, [this] {
      ++readsItsOwn;
      // A calculation reading a field outside its row, as a page's does.
      readD = read("D");
      if (divideByZero) readD = 1.0 / (readD - readD);
    });
    declareReformat({"E"});
  }
  // The page's calculation outside the re-formatting.
  void calculate() const { (void)read("D"); }
  std::vector<ReadValues> given;
  int readsItsOwn = 0;
  double readD = 0;
  bool divideByZero = false;
};

class NoNumberReformat : public ::testing::Test {
 protected:
  NoNumberReformat()
      : context(ui, QLatin1Char(',')), form("Form1", "", context.runner()), page(PageSite{context, form, {}}) {
    context.setDecimals(2);
  }
  QString text(const QString& name) const { return form.edit(name).text(); }

  korvan::testing::RecordingUi ui;
  Context context;
  Form form;
  TwoRowPage page;
};

TEST_F(NoNumberReformat, EveryFieldReadGivesItsValuesToTheCalculation) {
  context.Anzeige_Format();
  EXPECT_EQ(text("A"), QStringLiteral("1,00 kHz"));
  EXPECT_EQ(text("B"), QStringLiteral("2,00 F"));
  EXPECT_EQ(text("C"), QStringLiteral("3,00 ms"));
  ASSERT_EQ(page.given.size(), 1u);
  EXPECT_EQ(page.given[0], (std::vector<double>{1000.0, 2.0}));
  EXPECT_EQ(page.readsItsOwn, 1);
  EXPECT_TRUE(ui.reports.isEmpty());
}

TEST_F(NoNumberReformat, FieldWithoutNumberKeepsItsTextAndTheOthersFollowTheNewForm) {
  for (const QString& kept : {QString(), QStringLiteral(" "), QStringLiteral("      "), QStringLiteral("abc"),
                              QStringLiteral(" x "), QStringLiteral("kHz")}) {
    page.given.clear();
    page.readsItsOwn = 0;
    form.edit("B").setText(kept);
    context.setDecimals(context.decimals() == 2 ? 3 : 2);
    context.Anzeige_Format();
    const QString twoOrThree = context.decimals() == 2 ? QStringLiteral("00") : QStringLiteral("000");
    EXPECT_EQ(text("B"), kept);
    EXPECT_EQ(text("A"), QStringLiteral("1,%1 kHz").arg(twoOrThree));
    // The later row runs: its fields are re-formatted, its calculation reads its own inputs.
    EXPECT_EQ(text("C"), QStringLiteral("3,%1 ms").arg(twoOrThree));
    EXPECT_EQ(page.readsItsOwn, 1);
    // No made-up value for the field: the calculation given the values does not run.
    EXPECT_TRUE(page.given.empty());
    EXPECT_TRUE(ui.reports.isEmpty()) << ui.reports.join('|').toStdString();
  }
}

TEST_F(NoNumberReformat, CalculationMeetingSuchAFieldEndsOnlyItsOwnStep) {
  form.edit("D").setText(QStringLiteral("abc"));
  context.Anzeige_Format();
  EXPECT_EQ(page.readsItsOwn, 1);
  EXPECT_EQ(text("D"), QStringLiteral("abc"));
  // The row after it follows the new form; nothing is reported.
  EXPECT_EQ(text("E"), QStringLiteral("5,00 mA"));
  EXPECT_TRUE(ui.reports.isEmpty()) << ui.reports.join('|').toStdString();
  // The field's next calculation reports it as before.
  form.runner().run([this] { page.calculate(); });
  ASSERT_EQ(ui.reports.size(), 1);
  EXPECT_TRUE(ui.reports[0].endsWith(QStringLiteral("' ist kein gültiger Gleitkommawert")))
      << ui.reports[0].toStdString();
}

TEST_F(NoNumberReformat, ArithmeticFailureStillEndsTheRun) {
  page.divideByZero = true;
  context.Anzeige_Format();
  ASSERT_EQ(ui.reports.size(), 1);
  EXPECT_EQ(ui.reports[0], QStringLiteral("Gleitkommadivision durch Null"));
  // The rows before it show the new form, the later ones keep their texts.
  EXPECT_EQ(text("A"), QStringLiteral("1,00 kHz"));
  EXPECT_EQ(text("C"), QStringLiteral("3,00 ms"));
  EXPECT_EQ(text("E"), QStringLiteral("5m"));
  EXPECT_EQ(page.given.size(), 1u);
}

}  // namespace
