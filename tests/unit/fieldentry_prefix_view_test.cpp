// A field that is re-written only in the prefix view.

#include <gtest/gtest.h>

#include "context.h"
#include "fieldentry.h"
#include "model.h"
#include "recording_ui.h"
#include "ui.h"

using namespace korvan;

namespace {

TEST(RewriteOnlyInPrefixView, KeepsTheTypedTextInSciAndEngButStillCalculates) {
  korvan::testing::RecordingUi ui;
  Context context(ui, QLatin1Char(','));
  Form options("Form3", "Optionen", context.runner());
  RadioGroup& view = options.add<RadioGroup>("RG_Ansicht", "", QStringList{"Präfix", "SCI", "ENG"}, 0);
  // The context consults this group at each entry: the loop below changes the index after the
  // field is installed, and the next Enter already follows it.
  context.setViewSource(&view);
  Form form("Form1", "", context.runner());
  Edit& edit = form.add<Edit>("Q");
  double calculated = 0.0;
  installField(context, form,
               {.edit = "Q",
                .lower = "0",
                .upper = "100",
                .rewrite = rewriteLevel(context, {}),
                .rewriteOnlyInPrefixView = true,
                .calculate = [&](double q) { calculated = q; }});

  // In view 0, 2e1 is re-written as 20,000. In view 2, 0,04k stays as typed although 40 is
  // calculated. The last case goes back to view 0, so re-writing has to start again after it was
  // suspended.
  const struct {
    int view;
    const char* typed;
    const char* shown;
    double value;
  } cases[] = {
      {0, "2e1", "20,000", 20.0}, {1, "3e1", "3e1", 30.0}, {2, "0,04k", "0,04k", 40.0}, {0, "5", "5,000", 5.0}};
  for (const auto& c : cases) {
    view.setItemIndex(c.view);
    edit.setUserText(c.typed);
    edit.pressEnter();
    EXPECT_EQ(edit.text(), QString(c.shown)) << c.typed;
    // The calculation gets the parsed number in all three views.
    EXPECT_EQ(calculated, c.value) << c.typed;
  }
  EXPECT_TRUE(ui.boxes.isEmpty());
}

}  // namespace
