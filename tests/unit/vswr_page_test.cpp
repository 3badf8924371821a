// The VSWR page at the edges of its ranges, in every display form: no
// entry crashes, no field ever shows nan or inf, and an arithmetic failure
// ends the run before its first write.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "program_fixture.h"

namespace {

using korvan::testing::ProgramFixture;

struct Entry {
  const char* field;
  const char* typed;
};

// Limits, values just inside them, and values that round onto a limit of
// the formulas when the field is written back in the prefix form.
const std::vector<Entry> kEdgeEntries = {
    {"VSWR_E_SWR", "1"},        {"VSWR_E_SWR", "1,0001"}, {"VSWR_E_SWR", "10000"},  {"VSWR_E_SWR", "9999,9"},
    {"VSWR_E_RL", "86"},        {"VSWR_E_RL", "85,9999"}, {"VSWR_E_RL", "2e-3"},    {"VSWR_E_r", "0"},
    {"VSWR_E_r", "1e-9"},       {"VSWR_E_r", "0,99975"},  {"VSWR_E_Prefl", "0"},    {"VSWR_E_Prefl", "1e-12"},
    {"VSWR_E_Prefl", "99,994"}, {"VSWR_E_Pv", "1e-20"},   {"VSWR_E_Pv", "1e20"},    {"VSWR_E_Pr", "1e-20"},
    {"VSWR_E_Pr", "9,99999"},   {"VSWR_E_Pl", "1e-20"},   {"VSWR_E_Pl", "9,99999"}, {"VSWR_E_Z1", "1e-20"},
    {"VSWR_E_Z1", "1e20"},      {"VSWR_E_Z2a", "1e20"},   {"VSWR_E_Z2a", "1e-20"},  {"VSWR_E_Z2b", "1e-20"},
    {"VSWR_E_Z2b", "1e20"},     {"VSWR_E_Pv", "1e20"},    {"VSWR_E_Z1", "1e20"},    {"VSWR_E_SWR", "10000"},
    {"VSWR_E_Pr", "1e20"},      {"VSWR_E_Pv", "1e-20"},
};

class VswrEdges : public ProgramFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void expectOnlyNumbers(const char* after) {
    for (const auto& [name, shownText] : fieldTexts()) {
      if (!name.startsWith("Form1.VSWR_")) continue;
      const QString lower = shownText.toLower();
      EXPECT_FALSE(lower.contains("nan") || lower.contains("inf")) << name.toStdString() << " after " << after;
    }
  }
};

TEST_P(VswrEdges, NoFieldShowsNanOrInfinity) {
  const auto [decimals, view] = GetParam();
  setDecimals(decimals);
  setView(view);
  for (const auto& [field, typed] : {Entry{"VSWR_E_Pv", "10"}, {"VSWR_E_Z1", "50"}, {"VSWR_E_SWR", "2"}})
    enter(field, typed);
  for (const Entry& e : kEdgeEntries) {
    enter(e.field, e.typed);
    expectOnlyNumbers(e.typed);
  }
  for (int v = 0; v < 3; ++v) {
    setView(v);
    expectOnlyNumbers("a change of the view");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, VswrEdges,
                         ::testing::Values(std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{2, 1},
                                           std::pair{3, 2}));

// A ratio entered in the prefix view is written back rounded and read back
// so: s = 1.0001 is shown as 1,000 and its return loss is infinite. The run
// ends with the report before the page's first write.
class VswrRounding : public ProgramFixture {};

TEST_F(VswrRounding, SwrRoundedToOneEndsBeforeTheFirstWrite) {
  setDecimals(3);
  enter("VSWR_E_Pv", "10");
  enter("VSWR_E_Z1", "50");
  enter("VSWR_E_SWR", "1,5");
  auto before = fieldTexts();
  enter("VSWR_E_SWR", "1,0001");
  EXPECT_EQ(reports(), QStringList{"Gleitkommadivision durch Null"});
  before["Form1.VSWR_E_SWR"] = "1,000 ";
  EXPECT_EQ(fieldTexts(), before);
}

}  // namespace
