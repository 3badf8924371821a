// Both pages at the limits of every field, in every circuit and for every
// computed quantity: no field ever shows a non-finite number. The RC page
// computes every combination without an error; the transform page reads
// its partner fields as shown, and a value beyond the smallest prefix shows
// as zero, so there only the platform's arithmetic messages may appear.

#include <gtest/gtest.h>

#include "program_fixture.h"

using namespace korvan;

namespace {

struct Limits {
  const char* field;
  const char* lower;
  const char* upper;
};

const Limits kRcLimits[] = {{"RC_E_F", "1e-6", "1e+15"}, {"RC_E_s", "1e-15", "1e+6"},   {"RC_E_R1", "1e-5", "1e12"},
                            {"RC_E_R2", "1e-5", "1e12"}, {"RC_E_C1", "1e-24", "1e+12"}, {"RC_E_C2", "1e-24", "1e+12"}};
const char* const kPsFields[] = {"PS_E_F",  "PS_E_Rp", "PS_E_Xp", "PS_E_Lp", "PS_E_Cp",
                                 "PS_E_Rs", "PS_E_Xs", "PS_E_Ls", "PS_E_Cs"};

class AtTheLimits : public korvan::testing::ProgramFixture {
 protected:
  void expectFiniteFields(const QString& prefix, const QString& after) {
    for (const auto& [name, shownText] : fieldTexts()) {
      if (!name.startsWith("Form1." + prefix)) continue;
      const QString lower = shownText.toLower();
      EXPECT_FALSE(lower.contains("nan") || lower.contains("inf"))
          << name.toStdString() << " = " << shownText.toStdString() << " after " << after.toStdString();
    }
  }
};

TEST_F(AtTheLimits, RcPageComputesEveryCombinationWithoutFailing) {
  for (int circuit = 0; circuit < 3; ++circuit) {
    for (int computed = 0; computed < 3; ++computed) {
      main().radioGroup("RC_RG_Schaltung").select(circuit);
      main().radioGroup("RC_RG_Auswahl").select(computed);
      for (const Limits& limits : kRcLimits) {
        for (const char* typed : {limits.lower, limits.upper}) {
          Edit& field = edit(limits.field);
          if (!field.enabled()) continue;
          enter(field, typed);
          const QString after = QStringLiteral("%1 <- %2 (%3, %4)").arg(limits.field, typed).arg(circuit).arg(computed);
          expectFiniteFields("RC_", after);
          EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString() << " after " << after.toStdString();
        }
      }
    }
  }
}

TEST_F(AtTheLimits, TransformPageComputesEveryPairOfLimitsWithoutFailing) {
  // Each field at each limit, after each other field at each limit.
  for (const char* first : kPsFields) {
    for (const char* second : kPsFields) {
      for (const char* a : {"1e-24", "1e24"}) {
        for (const char* b : {"1e-24", "1e24"}) {
          enter(first, a);
          enter(second, b);
          const QString after = QStringLiteral("%1 <- %2, %3 <- %4").arg(first, a, second, b);
          expectFiniteFields("PS_", after);
          EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString() << " after " << after.toStdString();
          for (const QString& report : reports())
            EXPECT_TRUE(report == "Gleitkommadivision durch Null" || report == "Gleitkommaüberlauf" ||
                        report == "Ungültige Gleitkommaoperation")
                << report.toStdString() << " after " << after.toStdString();
        }
      }
    }
  }
}

}  // namespace
