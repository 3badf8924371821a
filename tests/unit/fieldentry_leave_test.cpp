// The leave-field option of a field row: parse without any check, then run.

#include <gtest/gtest.h>

#include "context.h"
#include "fieldentry.h"
#include "recording_ui.h"

using namespace korvan;

namespace {

// Every row installed here has the range 0 to 1, so a value outside it shows that leaving checks
// nothing.
class FieldLeave : public ::testing::Test {
 protected:
  FieldLeave() : context(ui, QLatin1Char(',')), form("Form1", "", context.runner()) {
    form.add<Edit>("F").setText("previous");
  }

  void install(FieldRow row) {
    row.edit = "F";
    row.lower = "0";
    row.upper = "1";
    // Collects what the Enter path would calculate; it has to stay empty when a field is merely
    // left.
    row.calculate = [this](double v) { entered.push_back(v); };
    installField(context, form, row);
  }

  void leaveWith(const QString& text) {
    Edit& edit = form.edit("F");
    edit.setUserText(text);
    edit.leave();
  }

  // The order of these members matters: context is built from ui, and form from the runner of
  // context.
  korvan::testing::RecordingUi ui;
  Context context;
  Form form;
  std::vector<double> entered;
  std::vector<double> left;
};

TEST_F(FieldLeave, ParsesWithoutRangeCheckOrMessage) {
  install({.leave = [this](double v) { left.push_back(v); }});
  leaveWith("4,7k");
  // 4700 lies above the upper limit 1 and -12 below the lower limit 0, yet both reach the handler.
  leaveWith("-12 dB");
  EXPECT_EQ(left, (std::vector<double>{4700, -12}));
  EXPECT_TRUE(entered.empty());
  EXPECT_TRUE(ui.boxes.isEmpty());
  EXPECT_TRUE(ui.reports.isEmpty());
}

TEST_F(FieldLeave, UnreadableTextGoesToTheErrorReportAndStays) {
  install({.plainNumber = true, .leave = [this](double v) { left.push_back(v); }});
  // An empty text is reported as well, quoted as ''.
  leaveWith("");
  leaveWith("2k");  // plain parsing refuses the prefix
  leaveWith("2,5E+03");
  EXPECT_EQ(left, (std::vector<double>{2500}));
  EXPECT_EQ(ui.reports, (QStringList{"'' ist kein gültiger Gleitkommawert", "'2k' ist kein gültiger Gleitkommawert"}));
  EXPECT_TRUE(ui.boxes.isEmpty());
  // The handler received 2500, but the field keeps its typed spelling.
  EXPECT_EQ(form.edit("F").text(), "2,5E+03");
}

TEST_F(FieldLeave, RowsWithoutItDoNothingOnLeaving) {
  install({});
  leaveWith("abc");
  EXPECT_FALSE(form.edit("F").onExit);
  EXPECT_TRUE(ui.reports.isEmpty());
  EXPECT_EQ(form.edit("F").text(), "abc");
}

}  // namespace
