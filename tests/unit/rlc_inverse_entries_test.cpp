// An entry of a reactive quantity on the RLC pages (reactance,
// susceptance, partial voltage or current, reactive power) computes the
// inductance or capacitance behind it: the element as shown must give the
// entered quantity back, by the circuit's own laws.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "program_fixture.h"

namespace {

constexpr double kF = 1000.0;  // Hz
constexpr double kI = 0.01;    // A, series drive
constexpr double kU = 10.0;    // V, parallel drive
constexpr double kW = 2.0 * std::numbers::pi * kF;

struct InverseCase {
  const char* field;
  const char* typed;
  double entered;
  const char* element;  // the inductance or capacitance it sets
  // The entered quantity from the element's value.
  double (*quantityOf)(double element);
};

void PrintTo(const InverseCase& c, std::ostream* out) { *out << c.field << " = " << c.typed; }

const InverseCase kCases[] = {
    {"RLC_E_R_XL", "47,3", 47.3, "RLC_E_R_L", [](double L) { return kW * L; }},
    {"RLC_E_R_BL", "21,7m", 21.7e-3, "RLC_E_R_L", [](double L) { return 1.0 / (kW * L); }},
    {"RLC_E_R_UL", "473m", 0.473, "RLC_E_R_L", [](double L) { return kI * kW * L; }},
    {"RLC_E_R_QL", "4,73m", 4.73e-3, "RLC_E_R_L", [](double L) { return kI * kI * kW * L; }},
    {"RLC_E_P_XL", "47,3", 47.3, "RLC_E_P_L", [](double L) { return kW * L; }},
    {"RLC_E_P_BL", "21,7m", 21.7e-3, "RLC_E_P_L", [](double L) { return 1.0 / (kW * L); }},
    {"RLC_E_P_IL", "211m", 0.211, "RLC_E_P_L", [](double L) { return kU / (kW * L); }},
    {"RLC_E_P_QL", "2,11", 2.11, "RLC_E_P_L", [](double L) { return kU * kU / (kW * L); }},
    {"RLC_E_P_IC", "37,9m", 37.9e-3, "RLC_E_P_C", [](double C) { return kU * kW * C; }},
};

class RlcInverseEntry : public korvan::testing::ProgramFixture, public ::testing::WithParamInterface<InverseCase> {
 protected:
  void SetUp() override {
    for (const char* circuit : {"RLC_RG_R_Schaltung", "RLC_RG_P_Schaltung"}) main().radioGroup(circuit).select(0);
    for (const auto& [field, typed] :
         {std::pair{"RLC_E_R_F", "1k"}, {"RLC_E_R_I", "10m"}, {"RLC_E_P_F", "1k"}, {"RLC_E_P_U", "10"}})
      enter(field, QString::fromLatin1(typed));
  }
};

TEST_P(RlcInverseEntry, ShownElementGivesTheEnteredQuantityBack) {
  const InverseCase& c = GetParam();
  const QString before = text(c.element);
  enter(c.field, QString::fromLatin1(c.typed));
  ASSERT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
  ASSERT_NE(text(c.element), before);
  // The element is shown with four significant digits.
  EXPECT_NEAR(c.quantityOf(value(c.element)) / c.entered, 1.0, 1e-3) << text(c.element).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, RlcInverseEntry, ::testing::ValuesIn(kCases));

}  // namespace
