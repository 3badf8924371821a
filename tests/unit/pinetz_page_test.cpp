// The Pi network page as a user drives it: the kept qualities before any
// settings, bandwidth, quality and frequency kept in step, the end that
// carries the quality, the kind switch of an end element, failures that end
// the run, and extreme inputs that never show nan or inf.

#include "pinetz_page.h"

#include "program_fixture.h"

namespace korvan::test {
namespace {

class PiNetzPageTest : public korvan::testing::ProgramFixture {
 protected:
  Form& window() const { return form("Form7"); }
  void setInputs(const QString& F, const QString& Z1, const QString& Z1j, const QString& Z2, const QString& Z2j,
                 const QString& QL = "100") {
    for (const auto& [name, text] : {std::pair{"Pi_E_F", F},
                                     {"Pi_E_Z1", Z1},
                                     {"Pi_E_Z1j", Z1j},
                                     {"Pi_E_Z2", Z2},
                                     {"Pi_E_Z2j", Z2j},
                                     {"Pi_E_QL", QL}})
      edit(name).setText(text);
  }
  void calculate() { main().button("Pi_B_UI").click(); }
  PiNetzPage& page() { return program().page<PiNetzPage>(); }
};

TEST_F(PiNetzPageTest, KeptQualitiesStartAtTheirStartValues) {
  EXPECT_EQ(page().Pi_Q_min(), 4.844);
  EXPECT_EQ(page().Pi_Q_E(), 4.844);
  // A bandwidth entry before any settings are loaded divides by them.
  main().radioGroup("Pi_RG_Auswahl").select(0);
  enter("Pi_E_B", "1");
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
  EXPECT_EQ(form("Form7").memo("Pi_M_UI").lines().size(), 15);
}

TEST_F(PiNetzPageTest, PanelChoiceShowsOnePanelAndComputesNothing) {
  setInputs("10 MHz", "1000", "0", "50", "0");
  main().radioGroup("Pi_RG_Auswahl").select(1);
  EXPECT_FALSE(main().edit("Pi_E_B").visible());
  EXPECT_FALSE(main().label("Label100").visible());
  EXPECT_TRUE(main().edit("Pi_E_Q").visible());
  EXPECT_TRUE(main().radioGroup("Pi_RG_Einvorgabe").visible());
  EXPECT_EQ(text("Pi_E_HP_Xp1"), "660");
  main().radioGroup("Pi_RG_Auswahl").select(0);
  EXPECT_TRUE(main().edit("Pi_E_B").visible());
  EXPECT_FALSE(main().edit("Pi_E_Q").visible());
}

// The shunt element at an end whose own reactance exceeds what the end must
// see changes kind, with its unit; the network still matches (physics test).
TEST_F(PiNetzPageTest, EndElementChangesKindWithItsUnit) {
  const struct {
    const char* Z2j;
    const char* highPassUnit;
    const char* lowPassUnit;
  } cases[] = {{"0", "H", "F"}, {"-150", "H", "H"}, {"150", "F", "F"}};
  main().radioGroup("Pi_RG_Einvorgabe").select(0);
  for (const auto& c : cases) {
    setInputs("7,1 MHz", "50", "0", "10", c.Z2j);
    calculate();
    ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
    EXPECT_TRUE(text("Pi_E_HP_Xp2").endsWith(c.highPassUnit)) << c.Z2j << " " << text("Pi_E_HP_Xp2").toStdString();
    EXPECT_TRUE(text("Pi_E_TP_Xp2").endsWith(c.lowPassUnit)) << c.Z2j << " " << text("Pi_E_TP_Xp2").toStdString();
    EXPECT_TRUE(text("Pi_E_HP_Xp1").endsWith("H"));
    EXPECT_TRUE(text("Pi_E_TP_Xp1").endsWith("F"));
  }
}

struct FailureCase {
  const char* what;
  const char* Z1;
  const char* Z2;
  const char* Z2j;
  const char* QL;
  const char* power;
  const char* report;
  QStringList written;  // result fields the failing run wrote
};

class PiNetzArithmeticFailure : public PiNetzPageTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PiNetzArithmeticFailure, EndsTheRunAtTheFailingStep) {
  const FailureCase& c = GetParam();
  const QStringList outputs = {"Pi_E_HP_TL", "Pi_E_TP_TL", "Pi_E_HP_Xp1", "Pi_E_TP_Xs"};
  for (const QString& name : outputs) edit(name).setText("old");
  setInputs("10 MHz", c.Z1, "0", c.Z2, c.Z2j, c.QL);
  window().edit("Pi_E_P").setText(c.power);
  calculate();
  EXPECT_EQ(reports(), QStringList{QString::fromUtf8(c.report)});
  for (const QString& name : outputs)
    EXPECT_EQ(text(name) != "old", c.written.contains(name)) << name.toStdString() << " " << text(name).toStdString();
  EXPECT_FALSE(window().shown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PiNetzArithmeticFailure,
    ::testing::Values(
        // Equal ends from stored values: no quality, no network.
        FailureCase{"equal", "50", "50", "0", "100", "1", "Gleitkommadivision durch Null", {}},
        // A quality of the inductors of 0 passes its range check.
        FailureCase{"quality 0", "1000", "50", "0", "0", "1", "Gleitkommadivision durch Null", {}},
        FailureCase{"no power", "1000", "50", "0", "100", "0", "Ungültige Gleitkommaoperation", {}},
        FailureCase{"unreadable power", "1000", "50", "0", "100", "x", "'' ist kein gültiger Gleitkommawert", {}}));

TEST_F(PiNetzPageTest, ExtremeInputsGiveNumbersOrTheErrorReport) {
  setView(1);
  const char* frequencies[] = {"1e-16", "1e16"};
  const char* resistances[][2] = {{"1e-6", "1e9"}, {"1e9", "1e-6"}, {"1e-6", "2e-6"}};
  const char* reactances[] = {"-1e5", "0", "1e5"};
  const char* qualities[] = {"1e-3", "1000"};
  for (const int choice : {0, 1})
    for (const char* F : frequencies)
      for (const auto& R : resistances)
        for (const char* X : reactances)
          for (const char* QL : qualities) {
            setInputs(F, R[0], X, R[1], X, QL);
            main().radioGroup("Pi_RG_Einvorgabe").setItemIndex(choice);
            calculate();
            for (const auto& [name, shown] : fieldTexts())
              EXPECT_FALSE(shown.toLower().contains("nan") || shown.toLower().contains("inf"))
                  << F << " " << R[0] << " " << R[1] << " " << X << " " << QL << ": " << name.toStdString() << " "
                  << shown.toStdString();
            for (const QString& line : window().memo("Pi_M_UI").lines())
              EXPECT_FALSE(line.toLower().contains("nan") || line.toLower().contains("inf")) << line.toStdString();
            EXPECT_FALSE(main().label("Label100").caption().toLower().contains("inf"));
          }
  EXPECT_TRUE(boxes().isEmpty());
}

// Quality and bandwidth entries at the ends of the double range: a message
// or the error report, never a crash or a field without a number.
TEST_F(PiNetzPageTest, ExtremeQualityAndBandwidthEntries) {
  setInputs("10 MHz", "1000", "0", "50", "0");
  main().radioGroup("Pi_RG_Einvorgabe").setItemIndex(1);
  main().radioGroup("Pi_RG_Auswahl").select(1);
  for (const char* Q : {"1e308", "-1e308", "0", "1e-300", "4,4"}) enter("Pi_E_Q", Q);
  main().radioGroup("Pi_RG_Auswahl").select(0);
  for (const char* B : {"1e-320", "1e308", "-0", "2,28M"}) enter("Pi_E_B", B);
  for (const auto& [name, shown] : fieldTexts())
    EXPECT_FALSE(shown.toLower().contains("nan") || shown.toLower().contains("inf")) << name.toStdString();
  // The last entry lies within the margin: the calculation raised it.
  EXPECT_EQ(text("Pi_E_Q"), "4,402");
  EXPECT_EQ(text("Pi_E_B"), "2,271 MHz");
}

}  // namespace
}  // namespace korvan::test
