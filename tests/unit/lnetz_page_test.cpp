// The L matching network page: the designed networks really match (checked
// by a nodal analysis of the test's own), the pictures and units follow the
// kind of the series element, the balanced listing and the losses are
// physical, and arithmetic failures end the run where they occur.

#include "lnetz_page.h"

#include <cmath>
#include <complex>

#include "lnetz_fixture.h"

namespace korvan::test {
namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kVeryLargeQuality = 1e12;

Complex inductor(double L, double w) { return {w * L / kVeryLargeQuality, w * L}; }
Complex capacitor(double C, double w) { return 1.0 / Complex(0.0, w * C); }

// Impedance at the Z1 port of the network terminated by Z2: unit current
// into node 1, node voltages from the 2x2 admittance matrix.
Complex inputImpedance(bool shuntOnZ1Side, Complex Zshunt, Complex Zseries, Complex Z2) {
  const Complex Yp = 1.0 / Zshunt;
  const Complex Ys = 1.0 / Zseries;
  const Complex Y2 = 1.0 / Z2;
  // Node 1: the Z1 port; node 2: the Z2 port.
  const Complex y11 = shuntOnZ1Side ? Yp + Ys : Ys;
  const Complex y22 = shuntOnZ1Side ? Ys + Y2 : Ys + Yp + Y2;
  const Complex y12 = -Ys;
  return y22 / (y11 * y22 - y12 * y12);
}

// The series element as built: whole, or two equal halves in the two lines.
Complex seriesImpedance(const lnetz::SeriesElement& element, double w, bool balanced) {
  const double part = lnetz::shownValue(element, balanced);
  const Complex one = element.capacitor ? capacitor(part, w) : inductor(part, w);
  return balanced ? 2.0 * one : one;
}

struct MatchCase {
  double F, R1, X1, R2, X2;
};
void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << "F=" << c.F << " Z1=" << c.R1 << (c.X1 < 0 ? "-j" : "+j") << std::abs(c.X1) << " Z2=" << c.R2
       << (c.X2 < 0 ? "-j" : "+j") << std::abs(c.X2);
}

class DesignedNetwork : public ::testing::TestWithParam<MatchCase> {};

TEST_P(DesignedNetwork, PresentsTheConjugateOfZ1) {
  const MatchCase& c = GetParam();
  const Complex Z1{c.R1, c.X1};
  const Complex Z2{c.R2, c.X2};
  const double w = 2.0 * kPi * c.F;
  const lnetz::Matching m = lnetz::matching(c.F, Z1, Z2);
  ASSERT_EQ(m.shuntOnZ1Side, c.R1 > c.R2);

  const Complex highPassShunt = inductor(lnetz::highPassShuntInductance(m), w);
  const Complex lowPassShunt = capacitor(lnetz::lowPassShuntCapacitance(m), w);
  for (const bool balanced : {false, true}) {
    SCOPED_TRACE(balanced ? "sym." : "unsym.");
    const Complex hp =
        inputImpedance(m.shuntOnZ1Side, highPassShunt, seriesImpedance(lnetz::highPassSeries(m), w, balanced), Z2);
    const Complex lp =
        inputImpedance(m.shuntOnZ1Side, lowPassShunt, seriesImpedance(lnetz::lowPassSeries(m), w, balanced), Z2);
    EXPECT_LT(std::abs(hp - std::conj(Z1)) / std::abs(Z1), 1e-6) << "high-pass " << hp;
    EXPECT_LT(std::abs(lp - std::conj(Z1)) / std::abs(Z1), 1e-6) << "low-pass " << lp;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignedNetwork,
                         ::testing::Values(MatchCase{10e6, 470, 0, 50, 0}, MatchCase{10e6, 50, 0, 470, 0},
                                           MatchCase{10e6, 470, -100, 50, 20}, MatchCase{10e6, 50, 20, 470, -100},
                                           // the series element changes kind: low-pass, then high-pass, in both layouts
                                           MatchCase{10e6, 470, 0, 50, 200}, MatchCase{10e6, 470, 0, 50, -200},
                                           MatchCase{10e6, 50, 200, 470, 0}, MatchCase{10e6, 50, -200, 470, 0},
                                           MatchCase{3.6e6, 1200, 300, 50, -40}, MatchCase{1e3, 1e6, 5e4, 1, 0.5},
                                           MatchCase{1e9, 75, -30, 300, 80}, MatchCase{100, 1e-3, 1e-3, 2e-3, -1e-3},
                                           MatchCase{14e6, 50, 30, 51, -10}, MatchCase{1e-3, 1e6, -1e3, 1, 500}));

// Which picture of each group shows, for layout, kind and drawing.
struct PictureCase {
  const char* Z1;
  const char* Z1j;
  const char* Z2;
  const char* Z2j;
  int sym;
  const char* highPass;
  const char* lowPass;
  const char* highPassUnit;
  const char* lowPassUnit;
};

class SeriesElementKind : public LNetzFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(SeriesElementKind, ChoosesPictureAndUnit) {
  const PictureCase& c = GetParam();
  setInputs("10 MHz", c.Z1, c.Z1j, c.Z2, c.Z2j);
  main().radioGroup("L_RG_unsym").select(c.sym);
  calculate();
  ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();

  QStringList visible;
  for (const auto& control : main().controls())
    if (control->kind() == ControlKind::Picture && control->name().startsWith("L_I_") && control->visible())
      visible << control->name();
  EXPECT_EQ(visible, (QStringList{c.highPass, c.lowPass}));
  EXPECT_TRUE(text("L_E_HP_C").endsWith(c.highPassUnit)) << text("L_E_HP_C").toStdString();
  EXPECT_TRUE(text("L_E_TP_L").endsWith(c.lowPassUnit)) << text("L_E_TP_L").toStdString();
  // The window's drawing: shunt element on the Z1 side, or on the Z2 side.
  const bool shuntOnZ1Side = c.highPass[8] == 'c' || c.highPass[8] == 'g';
  EXPECT_EQ(lWindow().picture("L_UI_Image1").visible(), shuntOnZ1Side);
  EXPECT_EQ(lWindow().picture("L_UI_Image2").visible(), !shuntOnZ1Side);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesElementKind,
    ::testing::Values(PictureCase{"470", "0", "50", "0", 0, "L_I_Hochc_unsym", "L_I_Tiefd_unsym", "F", "H"},
                      PictureCase{"50", "0", "470", "0", 0, "L_I_Hocha_unsym", "L_I_Tiefb_unsym", "F", "H"},
                      PictureCase{"470", "0", "50", "200", 0, "L_I_Hochc_unsym", "L_I_Tiefh_unsym", "F", "F"},
                      PictureCase{"470", "0", "50", "-200", 0, "L_I_Hochg_unsym", "L_I_Tiefd_unsym", "H", "H"},
                      PictureCase{"50", "200", "470", "0", 0, "L_I_Hocha_unsym", "L_I_Tieff_unsym", "F", "F"},
                      PictureCase{"50", "-200", "470", "0", 0, "L_I_Hoche_unsym", "L_I_Tiefb_unsym", "H", "H"},
                      PictureCase{"470", "0", "50", "0", 1, "L_I_Hochc_sym", "L_I_Tiefd_sym", "F", "H"},
                      PictureCase{"50", "0", "470", "0", 1, "L_I_Hocha_sym", "L_I_Tiefb_sym", "F", "H"},
                      PictureCase{"470", "0", "50", "200", 1, "L_I_Hochc_sym", "L_I_Tiefh_sym", "F", "F"},
                      PictureCase{"50", "-200", "470", "0", 1, "L_I_Hoche_sym", "L_I_Tiefb_sym", "H", "H"}));

using LNetzPageTest = LNetzFixture;

// A value with its prefix and unit, read back as the page shows it.
double valueOf(const QString& text) { return Zahleneingabe(text, QLatin1Char(',')); }

// The numbers of one listing row: voltage, current, loss (0 for "-----").
struct Row {
  double U, I, P;
};
Row row(const QString& line) {
  const QStringList cells = line.split('\t');
  return {valueOf(cells.at(1)), valueOf(cells.at(2)), cells.at(3).contains("---") ? 0.0 : valueOf(cells.at(3))};
}

TEST_F(LNetzPageTest, BalancedSeriesHalvesCarryHalfTheVoltageOfEitherKind) {
  setView(1);  // SCI with 3 decimals: four significant digits in every cell
  // Z2 = 50 + j200: the low-pass series element has turned capacitor, the
  // high-pass one stays a capacitor; then a load that keeps the nominal kinds.
  for (const char* X2 : {"200", "0"}) {
    SCOPED_TRACE(X2);
    setInputs("10 MHz", "470", "0", "50", X2);
    main().radioGroup("L_RG_unsym").select(0);
    calculate();
    const QStringList unbalanced = listing();
    const double hpSeries = valueOf(text("L_E_HP_C"));
    const double lpSeries = valueOf(text("L_E_TP_L"));
    main().radioGroup("L_RG_unsym").select(1);
    const QStringList balanced = listing();
    ASSERT_EQ(balanced.size(), 13);
    // Layout with the shunt element on the Z1 side: rows 3 and 10 are Xs.
    for (const int line : {3, 10}) {
      const Row whole = row(unbalanced.at(line));
      const Row half = row(balanced.at(line));
      EXPECT_NEAR(half.U / whole.U, 0.5, 1e-3) << balanced.at(line).toStdString();
      EXPECT_NEAR(half.I / whole.I, 1.0, 1e-3);
      if (whole.P > 0) {
        EXPECT_NEAR(half.P / whole.P, 0.5, 1e-3);
      }
    }
    // Each half, twice in series, makes up the series reactance.
    const bool lpCapacitor = text("L_E_TP_L").endsWith("F");
    EXPECT_EQ(lpCapacitor, QString(X2) == "200");
    EXPECT_NEAR(valueOf(text("L_E_HP_C")) / hpSeries, 2.0, 1e-3);
    EXPECT_NEAR(valueOf(text("L_E_TP_L")) / lpSeries, lpCapacitor ? 2.0 : 0.5, 1e-3);
  }
}

TEST_F(LNetzPageTest, SeriesElementTurnedCapacitorIsLossless) {
  setView(1);
  setInputs("10 MHz", "470", "0", "50", "200");
  lWindow().edit("L_E_P").setText("1000");
  calculate();
  ASSERT_TRUE(text("L_E_TP_L").endsWith("F"));
  // No more power reaches the load than the source has available.
  EXPECT_FALSE(text("L_E_TP_TL").startsWith("-")) << text("L_E_TP_TL").toStdString();
  const QStringList lines = listing();
  EXPECT_EQ(row(lines.at(10)).P, 0.0) << lines.at(10).toStdString();
  EXPECT_LE(valueOf(lines.at(12).section(':', 1)), 1000.0);
}

// With the shunt element on the Z1 side, a high-pass series element turned
// inductor loses X/QL like any inductor: the loss shown is the simulated one.
TEST_F(LNetzPageTest, HighPassSeriesInductorLosesPowerInEitherLayout) {
  setInputs("10 MHz", "470", "0", "50", "-200");
  lWindow().edit("L_E_P").setText("1000");
  calculate();
  ASSERT_TRUE(text("L_E_HP_C").endsWith("H")) << text("L_E_HP_C").toStdString();
  const Complex Z1{470, 0};
  const Complex Z2{50, -200};
  const double w = 2.0 * kPi * 10e6;
  const double QL = 100;
  const lnetz::Matching m = lnetz::matching(10e6, Z1, Z2);
  const double XL = w * lnetz::highPassShuntInductance(m);
  const double XS = w * lnetz::highPassSeries(m).value;
  const auto lossWithSeriesResistance = [&](double Rs) {
    const Complex Yp = 1.0 / Complex(XL / QL, XL);
    const Complex Ys = 1.0 / Complex(Rs, XS);
    const Complex y11 = 1.0 / Z1 + Yp + Ys;
    const Complex y22 = Ys + 1.0 / Z2;
    const Complex V2 = std::sqrt(4.0 * 1000 * 470) / Z1 * Ys / (y11 * y22 - Ys * Ys);
    return 10 * std::log10(1000 / (std::norm(V2 / Z2) * Z2.real()));
  };
  const double shown = valueOf(text("L_E_HP_TL"));
  EXPECT_NEAR(shown, lossWithSeriesResistance(XS / QL), 5.1e-4);
  EXPECT_GT(std::fabs(shown - lossWithSeriesResistance(0.0)), 2e-3);
}

TEST_F(LNetzPageTest, SwappedImpedancesGiveTheSameNetworkInTheOtherOrder) {
  setView(1);
  setInputs("10 MHz", "470", "0", "50", "0");
  calculate();
  const QStringList names = {"L_E_HP_C", "L_E_HP_L", "L_E_HP_TL", "L_E_TP_L", "L_E_TP_C", "L_E_TP_TL"};
  QStringList layoutA;
  for (const QString& name : names) layoutA << text(name);
  const QStringList listingA = listing();
  setInputs("10 MHz", "50", "0", "470", "0");
  calculate();
  QStringList layoutB;
  for (const QString& name : names) layoutB << text(name);
  EXPECT_EQ(layoutA, layoutB);
  const QStringList listingB = listing();
  EXPECT_TRUE(listingB.at(2).startsWith("    Xs -\t")) << listingB.at(2).toStdString();
  EXPECT_TRUE(listingB.at(3).startsWith("    Xp -\t"));
  EXPECT_TRUE(listingA.at(2).startsWith("    Xp -\t"));
  EXPECT_EQ(listingA.at(8).size(), 52) << "51 rule characters after the blank";
  EXPECT_EQ(listingB.at(8).size(), 53);
}

TEST_F(LNetzPageTest, ListingIsWrittenWhileTheWindowIsHidden) {
  setInputs("10 MHz", "470", "0", "50", "0");
  main().radioGroup("L_RG_unsym").select(1);
  EXPECT_FALSE(lWindow().shown());
  EXPECT_EQ(listing().size(), 13);
  EXPECT_EQ(lWindow().memo("L_M_UI").tabStop(), 48);
  // "U / I" shows it.
  calculate();
  EXPECT_TRUE(lWindow().shown());
}

struct FailureCase {
  const char* what;
  const char* Z1;
  const char* Z1j;
  const char* Z2;
  const char* Z2j;
  const char* QL;
  const char* power;
  const char* report;
  // Output fields that the failing run wrote before it stopped.
  QStringList written;
};

class ArithmeticFailure : public LNetzFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ArithmeticFailure, EndsTheRunAtTheFailingStep) {
  const FailureCase& c = GetParam();
  const QStringList outputs = {"L_E_HP_L", "L_E_HP_C", "L_E_HP_TL", "L_E_TP_C", "L_E_TP_L", "L_E_TP_TL"};
  for (const QString& name : outputs) main().edit(name).setText("old");
  setInputs("10 MHz", c.Z1, c.Z1j, c.Z2, c.Z2j, c.QL);
  lWindow().edit("L_E_P").setText(c.power);
  calculate();
  EXPECT_EQ(reports(), QStringList{QString::fromUtf8(c.report)});
  for (const QString& name : outputs)
    EXPECT_EQ(text(name) != "old", c.written.contains(name)) << name.toStdString() << " " << text(name).toStdString();
  // The handler ended before the window was shown.
  EXPECT_FALSE(lWindow().shown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticFailure,
    ::testing::Values(
        // Equal real parts from stored values: no transformation possible.
        FailureCase{"equal", "50", "0", "50", "0", "100", "1", "Gleitkommadivision durch Null", {}},
        // The load reactance's compensation cancels the shunt inductor exactly.
        FailureCase{"cancelled", "50", "0", "50", "20", "100", "1", "Gleitkommadivision durch Null", {}},
        // A zero drive power leaves no load power to compare with.
        FailureCase{
            "no power", "470", "0", "50", "0", "100", "0", "Ungültige Gleitkommaoperation", {"L_E_HP_L", "L_E_HP_C"}},
        // A quality of zero makes the shunt inductor's loss resistance infinite.
        FailureCase{
            "quality 0", "470", "0", "50", "0", "0", "1", "Gleitkommadivision durch Null", {"L_E_HP_L", "L_E_HP_C"}},
        // An unreadable field ends the run with the conversion message.
        FailureCase{"unreadable",
                    "470",
                    "0",
                    "50",
                    "0",
                    "abc",
                    "1",
                    "'' ist kein gültiger Gleitkommawert",
                    {"L_E_HP_L", "L_E_HP_C"}},
        FailureCase{"unreadable power", "470", "0", "50", "0", "100", "x", "'' ist kein gültiger Gleitkommawert", {}}));

TEST_F(LNetzPageTest, QualityEnteredWithPrefixIsUsedAsItsValue) {
  setView(1);
  setInputs("10 MHz", "470", "0", "50", "0");
  enter("L_E_QL", "2k");
  EXPECT_EQ(text("L_E_QL"), "2,000 k");
  const QString withPrefix = text("L_E_HP_TL");
  main().edit("L_E_QL").setText("2000");
  calculate();
  EXPECT_EQ(text("L_E_HP_TL"), withPrefix);
  EXPECT_EQ(withPrefix, "0,006 dB");
}

// Every combination of extreme inputs within the fields' limits gives
// numbers: no error report, no text that is not a number.
TEST_F(LNetzPageTest, ExtremeInputsGiveNumbersOrTheErrorReport) {
  setView(1);
  const char* frequencies[] = {"1e-16", "1e16"};
  const char* resistances[][2] = {{"1e-6", "1e9"}, {"1e9", "1e-6"}, {"1e-6", "2e-6"}};
  const char* reactances[] = {"-1e5", "0", "1e5"};
  const char* qualities[] = {"1e-3", "1e4"};
  const QStringList outputs = {"L_E_HP_L", "L_E_HP_C", "L_E_HP_TL", "L_E_TP_C", "L_E_TP_L", "L_E_TP_TL"};
  for (const char* F : frequencies)
    for (const auto& R : resistances)
      for (const char* X : reactances)
        for (const char* QL : qualities) {
          setInputs(F, R[0], X, R[1], X, QL);
          calculate();
          for (const QString& name : outputs) {
            const QString shown = text(name).toLower();
            EXPECT_FALSE(shown.contains("nan") || shown.contains("inf"))
                << F << " " << R[0] << " " << R[1] << " " << X << " " << QL << ": " << shown.toStdString();
          }
          for (const QString& line : listing())
            EXPECT_FALSE(line.toLower().contains("nan") || line.toLower().contains("inf")) << line.toStdString();
        }
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

}  // namespace
}  // namespace korvan::test
