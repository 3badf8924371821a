// The re-format rows skip a blank field: it keeps its text, the row's other
// fields and the later rows are re-formatted, and a calculation that is
// given the row's values does not run without all of them.

#include <gtest/gtest.h>

#include <vector>

#include "context.h"
#include "page.h"
#include "recording_ui.h"

using namespace korvan;

namespace {

class TwoRowPage : public Page {
 public:
  explicit TwoRowPage(const PageSite& site) : Page(site) {
    declareFields({{.edit = "A", .text = "1k", .unit = "Hz", .output = true},
                   {.edit = "B", .text = "2", .unit = "F", .output = true},
                   {.edit = "C", .text = "3m", .unit = "s", .output = true}});
    declareReformat({"A", "B"}, [this](const ReadValues& v) { given.push_back(v); });
    declareReformat({"A", "C"}, [this] { ++readsItsOwn; });
  }
  std::vector<ReadValues> given;
  int readsItsOwn = 0;
};

class BlankFieldReformat : public ::testing::Test {
 protected:
  BlankFieldReformat()
      : context(ui, QLatin1Char(',')), form("Form1", "", context.runner()), page(PageSite{context, form, {}}) {
    context.setDecimals(2);
  }
  QString text(const QString& name) const { return form.edit(name).text(); }

  korvan::testing::RecordingUi ui;
  Context context;
  Form form;
  TwoRowPage page;
};

TEST_F(BlankFieldReformat, EveryFieldReadGivesItsValuesToTheCalculation) {
  context.Anzeige_Format();
  EXPECT_EQ(text("A"), QStringLiteral("1,00 kHz"));
  EXPECT_EQ(text("B"), QStringLiteral("2,00 F"));
  EXPECT_EQ(text("C"), QStringLiteral("3,00 ms"));
  ASSERT_EQ(page.given.size(), 1u);
  EXPECT_EQ(page.given[0], (std::vector<double>{1000.0, 2.0}));
  EXPECT_EQ(page.readsItsOwn, 1);
  EXPECT_TRUE(ui.reports.isEmpty());
}

TEST_F(BlankFieldReformat, BlankFieldKeepsItsTextAndTheOthersFollowTheNewForm) {
  for (const QString& blank : {QString(), QStringLiteral(" "), QStringLiteral("      ")}) {
    page.given.clear();
    page.readsItsOwn = 0;
    form.edit("B").setText(blank);
    context.Anzeige_Format();
    EXPECT_EQ(text("B"), blank);
    EXPECT_EQ(text("A"), QStringLiteral("1,00 kHz"));
    // The later row runs: its fields are re-formatted, its calculation reads its own inputs.
    EXPECT_EQ(text("C"), QStringLiteral("3,00 ms"));
    EXPECT_EQ(page.readsItsOwn, 1);
    // No made-up value for the blank field: the calculation given the values does not run.
    EXPECT_TRUE(page.given.empty());
    EXPECT_TRUE(ui.reports.isEmpty()) << ui.reports.join('|').toStdString();
  }
}

TEST_F(BlankFieldReformat, TextThatIsNoNumberStillEndsTheRun) {
  // Only blanks are skipped: a text with something in it is parsed as before.
  form.edit("B").setText(QStringLiteral(" x "));
  context.setDecimals(3);
  context.Anzeige_Format();
  ASSERT_EQ(ui.reports.size(), 1);
  EXPECT_TRUE(ui.reports[0].endsWith(QStringLiteral("' ist kein gültiger Gleitkommawert")));
  EXPECT_EQ(text("A"), QStringLiteral("1,000 kHz"));
  EXPECT_EQ(text("C"), QStringLiteral("3m"));
  EXPECT_TRUE(page.given.empty());
  EXPECT_EQ(page.readsItsOwn, 0);
}

}  // namespace
