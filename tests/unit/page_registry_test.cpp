// The page registry and the one-row-per-field declaration: every tab of the
// main window has exactly one page, and a control name cannot be declared
// twice.

#include <gtest/gtest.h>

#include <set>

#include "model.h"
#include "page.h"
#include "program_fixture.h"
#include "recording_ui.h"
#include "registry.h"

namespace korvan {
namespace {

// Checks the list from allTabs() first by itself, then against the main window of a running
// program, and checks declareField on a bare Form without a program. The field tests build a
// RecordingUi, then a Context on it with a comma as decimal separator, then a Form that takes its
// runner from that context.
TEST(PageRegistry, EveryTabHasOnePageWithItsOwnHelpTopic) {
  const auto tabs = allTabs();
  std::set<int> helpContexts;
  for (int i = 0; i < int(tabs.size()); ++i) {
    EXPECT_FALSE(tabs[i].caption.isEmpty()) << i;
    EXPECT_TRUE(helpContexts.insert(tabs[i].helpContext).second) << "help context twice: " << tabs[i].helpContext;
  }
}

class RegisteredProgram : public testing::ProgramFixture {};

TEST_F(RegisteredProgram, ShowsTheRegisteredTabsAndTheirNestedTabs) {
  const PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  const auto infos = allTabs();
  // Stops the test on a mismatch, because the loop indexes pages() by the size of infos.
  ASSERT_EQ(tabs.pages().size(), qsizetype(infos.size()));
  for (int tab = 0; tab < int(infos.size()); ++tab) {
    const PageInfo& info = infos[tab];
    EXPECT_EQ(tabs.pages()[tab], info.caption);
    for (const NestedTabs& nested : info.nested)
      EXPECT_EQ(program().mainWindow().pageControl(nested.control).pageIndex(), nested.startIndex);
  }
}

TEST(FieldDeclaration, RefusesASecondControlOfTheSameName) {
  testing::RecordingUi ui;
  Context context(ui, QLatin1Char(','));
  Form form("Form1", "", context.runner());
  declareField(context, form, {.edit = "X_E_A", .text = "1"});
  EXPECT_THROW(declareField(context, form, {.edit = "X_E_A", .text = "2"}), std::logic_error);
  // A label is refused as well, so a name is unique across control types and not just among edits.
  EXPECT_THROW(form.add<Label>("X_E_A"), std::logic_error);
  // The refused row must leave the first one untouched: the text stays 1, not 2.
  EXPECT_EQ(form.edit("X_E_A").text(), "1");
}

TEST(FieldDeclaration, OutputRowsAreReadOnlyAndInputRowsTakeEnter) {
  testing::RecordingUi ui;
  Context context(ui, QLatin1Char(','));
  Form form("Form1", "", context.runner());
  double entered = 0.0;
  declareField(context, form,
               {.edit = "X_E_In",
                .unit = "V",
                .lower = "0",
                .upper = "10",
                .rewriteInForm = true,
                .calculate = [&](double value) { entered = value; }});
  declareField(context, form, {.edit = "X_E_Out", .text = "0", .output = true});
  EXPECT_TRUE(form.edit("X_E_Out").readOnly());
  EXPECT_FALSE(form.edit("X_E_In").readOnly());

  // 4,7 lies within 0 to 10, so Enter hands 4.7 to calculate and the field is rewritten with three
  // decimals and its unit.
  form.edit("X_E_In").setUserText("4,7");
  form.edit("X_E_In").pressEnter();
  EXPECT_EQ(entered, 4.7);
  EXPECT_EQ(form.edit("X_E_In").text(), "4,700 V");
  EXPECT_TRUE(ui.shown().isEmpty());
}

}  // namespace
}  // namespace korvan
