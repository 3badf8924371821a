// The reactance page before anything is chosen in its " berechnen " groups.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "context.h"
#include "model.h"
#include "recording_ui.h"
#include "ui.h"
#include "xlxc_page.h"

using namespace korvan;

namespace {

// Takes a snapshot of the edit fields by name. The cast is valid because kind() was checked first.
std::map<QString, QString> texts(const Form& form) {
  std::map<QString, QString> result;
  for (const auto& control : form.controls())
    if (control->kind() == ControlKind::Edit) result[control->name()] = static_cast<const Edit&>(*control).text();
  return result;
}

// Each case builds a new form, enters one value and compares two snapshots. Typing 3m into XL_E_L,
// for example, may change XL_E_L, XL_E_R and XL_E_Z only; the remaining fields, those of the XC
// half included, must keep their text.
TEST(ReactancePageWithoutSelection, EntryOfFComponentOrXChangesOnlyThatFieldRAndZ) {
  const struct {
    const char* edit;
    const char* typed;
    const char* half;
  } cases[] = {{"XL_E_F", "5", "XL"},  {"XL_E_L", "3m", "XL"}, {"XL_E_X", "40", "XL"},
               {"XC_E_F", "50", "XC"}, {"XC_E_C", "1µ", "XC"}, {"XC_E_X", "700", "XC"}};
  for (const auto& c : cases) {
    korvan::testing::FailingUi ui;
    Context context(ui, QLatin1Char(','));
    Form form("Form1", "", context.runner());
    XlxcPage page(PageSite{context, form, {}});
    for (const char* edit : {"XL_E_F", "XL_E_L", "XL_E_X", "XC_E_F", "XC_E_C", "XC_E_X"})
      EXPECT_TRUE(form.edit(edit).enabled()) << edit;

    const auto before = texts(form);
    form.edit(c.edit).setUserText(c.typed);
    form.edit(c.edit).pressEnter();
    const auto after = texts(form);

    const QString half = c.half;
    const std::set<QString> expected{c.edit, half + "_E_R", half + "_E_Z"};
    for (const auto& [name, text] : after) {
      // The three expected fields must really differ from before, so a typed value equal to the
      // field's initial text would fail the test.
      if (expected.count(name))
        EXPECT_NE(text, before.at(name)) << c.edit << ": " << name.toStdString();
      else
        EXPECT_EQ(text, before.at(name)) << c.edit << ": " << name.toStdString();
    }
  }
}

}  // namespace
