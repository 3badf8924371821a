/*
 * Computes the high-pass and the low-pass L network that match Z1 to Z2 at one frequency, and
 * shows both side by side. The free functions turn the impedances into a shared Matching record,
 * derive shunt and series element from it, and arrange them as a two-element ladder. The page
 * reads its fields, runs that chain for each solution, and writes element values, transmission
 * loss, listing rows and drawings. Field entries, the balanced selection, both buttons, a change
 * of display and the voltage and current window lead to the same calculation, which rereads its
 * inputs each time, so no results are kept between runs.
 */
#include "lnetz_page.h"

#include <cmath>

#include "constants.h"
#include "network_designs.h"
#include "network_fields.h"
#include "network_listing.h"
#include "vi_windows.h"

namespace korvan {

namespace lnetz {

namespace {

// Picture number of a series element: the nominal kind or the other kind,
// with the shunt element on the Z1 or the Z2 side.
LBild pictureNumber(bool nominalKind, bool shuntOnZ1Side) {
  // The nominal kind is the capacitor for the high-pass and the inductor for the low-pass; the
  // other kind appears when the reactance at the series end outweighs the network's own.
  if (nominalKind) return shuntOnZ1Side ? LBild::ShuntOnZ1Side : LBild::ShuntOnZ2Side;
  return shuntOnZ1Side ? LBild::ShuntOnZ1SideOtherKind : LBild::ShuntOnZ2SideOtherKind;
}

}  // namespace

// Sorts the two ends by real part: a is the larger, which gets the shunt element, and b the
// smaller, which gets the series element. Equal real parts count as shunt on the Z2 side. The
// element functions use only this record, so they need not know which end is which.
Matching matching(double F, Complex Z1, Complex Z2) {
  Matching m{};
  m.shuntOnZ1Side = Z1.real() > Z2.real();
  const double Ra = m.shuntOnZ1Side ? Z1.real() : Z2.real();
  const double Xa = m.shuntOnZ1Side ? Z1.imag() : Z2.imag();
  m.Rb = m.shuntOnZ1Side ? Z2.real() : Z1.real();
  m.Xb = m.shuntOnZ1Side ? Z2.imag() : Z1.imag();
  m.w = kTwoPi * F;
  // A reactance at the shunt end is absorbed into the shunt element later. Xap is set only in this
  // case, because its formula divides by Xa; the readers of Xap therefore test compensated first.
  m.compensated = Xa != 0.0;
  m.Rap = Ra;
  if (m.compensated) {
    // Series to parallel conversion of the shunt end. For 300 + j100 Ω, Rap = 300 + 10000 / 300 =
    // 333.3 Ω and Xap = 100 + 90000 / 100 = 1000 Ω. Rap is never below Ra, which keeps the root
    // below from going negative.
    m.Rap = Ra + Xa * Xa / Ra;
    m.Xap = Xa + Ra * Ra / Xa;
  }
  // Ratio of reactance to resistance in the series arm. For 300 Ω to 50 Ω, k = sqrt(250 / 50) =
  // 2.236; the shunt element then turns 300 Ω into 300 / (1 + k²) = 50 Ω, and the series element
  // cancels the remaining k · Rb = 111.8 Ω.
  m.k = std::sqrt((m.Rap - m.Rb) / m.Rb);
  return m;
}

// The shunt reactance is Rap / k: 300 Ω to 50 Ω at 10 MHz gives 134.2 Ω, so L = 2.135 µH. Rap
// equal to Rb would divide by zero, which is why both real part fields carry a check against the
// other one.
double highPassShuntInductance(const Matching& m) {
  double L = std::sqrt(m.Rb / (m.Rap - m.Rb)) * m.Rap / m.w;
  // The reactance Xap already lies in parallel, so its share is taken off the inverse inductance.
  // With 300 + j100 Ω against 50 Ω, 140.0 Ω are needed in total and Xap supplies 1000 Ω, which
  // leaves an inductor of 162.8 Ω. A negative Xap makes the inductor smaller instead.
  if (m.compensated) L = 1.0 / (1.0 / L - 1.0 / (m.Xap / m.w));
  return L;
}

// The reactance Xb of the series end is subtracted, so that element and end together come to -k ·
// Rb. The sign of the result decides the kind of element, and the value is farads for a capacitor
// and henries for an inductor.
SeriesElement highPassSeries(const Matching& m) {
  const double XC = -m.k * m.Rb - m.Xb;
  switch (network::reactanceSign(XC)) {
    case network::ReactanceSign::Zero:
      // No reactance is needed, so the capacitor's formula would divide by zero; the value 0
      // stands for the element here.
      return {XC, true, 0.0, pictureNumber(true, m.shuntOnZ1Side)};
    case network::ReactanceSign::Negative:
      // For 300 Ω to 50 Ω at 10 MHz, XC = -111.8 Ω and C = 142.4 pF.
      return {XC, true, 1.0 / (std::fabs(XC) * m.w), pictureNumber(true, m.shuntOnZ1Side)};
    case network::ReactanceSign::Positive:
      break;
  }
  // Reached when Xb is more negative than -k · Rb. With k · Rb = 111.8 Ω and Xb = -200 Ω, XC =
  // +88.2 Ω, which at 10 MHz is an inductor of 1.40 µH.
  return {XC, false, std::fabs(XC) / m.w, pictureNumber(false, m.shuntOnZ1Side)};
}

// The mirror image of the high-pass shunt: the susceptance is k / Rap, so 300 Ω to 50 Ω at 10 MHz
// gives 118.6 pF.
double lowPassShuntCapacitance(const Matching& m) {
  double C = std::sqrt((m.Rap - m.Rb) / m.Rb) * 1.0 / (m.w * m.Rap);
  // Capacitances in parallel add, so an inductive Xap calls for the extra capacitance that
  // resonates with it, while a capacitive one reduces C.
  if (m.compensated) C = C + 1.0 / (m.w * m.Xap);
  return C;
}

SeriesElement lowPassSeries(const Matching& m) {
  const double XL = m.k * m.Rb - m.Xb;
  // Zero belongs to the inductor branch, where it gives 0 H without a division. A capacitor is
  // needed only when Xb exceeds k · Rb: with 111.8 Ω and Xb = 200 Ω, XL = -88.2 Ω, or 180 pF at 10
  // MHz.
  if (network::reactanceSign(XL) != network::ReactanceSign::Negative)
    return {XL, false, std::fabs(XL) / m.w, pictureNumber(true, m.shuntOnZ1Side)};
  return {XL, true, 1.0 / (std::fabs(XL) * m.w), pictureNumber(false, m.shuntOnZ1Side)};
}

// A balanced network splits the series element between both lines, each with half the reactance.
// That halves an inductance but doubles a capacitance: 142.4 pF is shown as 284.7 pF. Only the
// display changes; the analysis keeps the undivided element.
double shownValue(const SeriesElement& element, bool balanced) {
  if (!balanced) return element.value;
  return element.capacitor ? 2.0 * element.value : element.value / 2.0;
}

// The inductor's loss is a resistance in series with it, reactance divided by QL.
Complex highPassShuntImpedance(const Matching& m, double L, double QL) { return {m.w * L / QL, m.w * L}; }

Complex highPassSeriesImpedance(const SeriesElement& series, double QL) {
  const double XC = series.reactance;
  // QL applies to inductors only. A negative reactance means a capacitor, which is calculated
  // without loss; the low-pass series element below follows the same rule.
  return {XC > 0.0 ? XC / QL : 0.0, XC};
}

Complex lowPassShuntImpedance(const Matching& m, double C) { return {0.0, -1.0 / (m.w * C)}; }

Complex lowPassSeriesImpedance(const SeriesElement& series, double QL) {
  const double XL = series.reactance;
  return {XL > 0.0 ? XL / QL : 0.0, XL};
}

// Elements are ordered from Z1 to Z2. The listing finds its rows by the same rule, so a change of
// order here must be made in listingBlock too.
std::array<network::Element, 2> ladder(const Matching& m, Complex Zp, Complex Zs) {
  const network::Element shunt{network::Placement::Shunt, Zp};
  const network::Element series{network::Placement::Series, Zs};
  if (m.shuntOnZ1Side) return {shunt, series};
  return {series, shunt};
}

}  // namespace lnetz

namespace {

const QString kFrequency = QStringLiteral("L_E_F");
const QString kZ1Real = QStringLiteral("L_E_Z1");
const QString kZ1Imaginary = QStringLiteral("L_E_Z1j");
const QString kZ2Real = QStringLiteral("L_E_Z2");
const QString kZ2Imaginary = QStringLiteral("L_E_Z2j");
const QString kQuality = QStringLiteral("L_E_QL");
const QString kHighPassSeries = QStringLiteral("L_E_HP_C");
const QString kHighPassShunt = QStringLiteral("L_E_HP_L");
const QString kHighPassLoss = QStringLiteral("L_E_HP_TL");
const QString kLowPassSeries = QStringLiteral("L_E_TP_L");
const QString kLowPassShunt = QStringLiteral("L_E_TP_C");
const QString kLowPassLoss = QStringLiteral("L_E_TP_TL");
const QString kDrawing = QStringLiteral("L_RG_unsym");
const QString kUiButton = QStringLiteral("L_B_UI");
const QString kWindow = QStringLiteral("Form6");

// The transmission loss is written with three decimals whatever the display.
constexpr int kLossDecimals = 3;

// By picture number: 1 to 4 unbalanced, then 6 to 9 balanced.
const std::array<QString, 8> kHighPassPictures = {
    "L_I_Hocha_unsym", "L_I_Hochc_unsym", "L_I_Hoche_unsym", "L_I_Hochg_unsym",
    "L_I_Hocha_sym",   "L_I_Hochc_sym",   "L_I_Hoche_sym",   "L_I_Hochg_sym",
};
const std::array<QString, 8> kLowPassPictures = {
    "L_I_Tiefb_unsym", "L_I_Tiefd_unsym", "L_I_Tieff_unsym", "L_I_Tiefh_unsym",
    "L_I_Tiefb_sym",   "L_I_Tiefd_sym",   "L_I_Tieff_sym",   "L_I_Tiefh_sym",
};
// Picture numbers start at 1, so the index is one less; only the numbers 1 to 4 lead to an
// unbalanced drawing.
const QString& unbalancedPicture(const std::array<QString, 8>& pictures, LBild number) {
  return pictures[static_cast<int>(number) - 1];
}

enum class Solution { HighPass, LowPass };

// The listing block of one solution; its element rows come from Z1 to Z2.
QStringList listingBlock(Solution solution, bool balanced, const lnetz::Matching& m,
                         const network::LadderAnalysis& analysis, double Us, const Display& display) {
  using network::UnitSpacing;
  const bool highPass = solution == Solution::HighPass;
  // Each half of a balanced series element carries the whole current, half
  // the voltage and half the loss, whatever its kind.
  const double half = balanced ? 0.5 : 1.0;
  // The low-pass block with the series element on the Z1 side writes these
  // two units without the blank.
  const bool plainUnits = !highPass && !m.shuntOnZ1Side;
  const UnitSpacing balancedVoltage = balanced && !plainUnits ? UnitSpacing::BlankInPrefixView : UnitSpacing::Display;

  // Position of the shunt element in the result of ladder(); the series element has the other
  // index, 1 - shuntIndex.
  const std::size_t shuntIndex = m.shuntOnZ1Side ? 0 : 1;
  const QString shuntRow =
      network::loadRow("    Xp -", analysis.elements[shuntIndex], Us, 1.0, highPass, display, UnitSpacing::Display);
  const QString seriesRow = network::loadRow("    Xs -", analysis.elements[1 - shuntIndex], Us, half, !highPass,
                                             display, UnitSpacing::Display, balancedVoltage);
  QStringList lines =
      network::blockHead(highPass ? " Hochpass" : " Tiefpass", 1, !highPass && m.shuntOnZ1Side ? 51 : 52);
  lines << (m.shuntOnZ1Side ? shuntRow : seriesRow);
  lines << (m.shuntOnZ1Side ? seriesRow : shuntRow);
  lines << network::powerFooter(network::cellText(analysis.loadPower, "W", display,
                                                  plainUnits ? UnitSpacing::Display : UnitSpacing::BlankInPrefixView),
                                highPass);
  return lines;
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("L_E_F", "10,000 MHz"),
    StartValue::text("L_E_Z1", "300,000 Ω "),
    StartValue::text("L_E_Z2", "50,000 Ω "),
    StartValue::text("L_E_Z1j", " 0,000 Ω"),
    StartValue::text("L_E_Z2j", " 0,000 Ω"),
    StartValue::text("L_E_QL", "50,000"),
    // Already unbalanced: nothing runs.
    StartValue::select("L_RG_unsym", 0),
    StartValue::text("L_E_P", "1,000 W", "Form6"),
    StartValue::caption("L_L_Leistung", "30,000 dBm", "Form6"),
    StartValue::select("L_RG_UsUeff", 1, "Form6"),
};
}  // namespace

const PageInfo LNetzPage::kInfo{"LNetz", "L - Anpassnetzwerk", 180};

LNetzPage::LNetzPage(const PageSite& site) : Page(site), window_(site.viWindow(kWindow)) {
  // The entered value is ignored because the calculation reads all fields itself.
  const auto calculate = [this](double) { L_Netz_Berechnung(); };
  declareFields({
      {.edit = kFrequency,
       .text = " 10",
       .unit = "Hz",
       .lower = "1e-16",
       .upper = "1e+16",
       .rewrite =
           [this](double F) {
             const Display display = context().display();
             if (display.view == View::Prefix) return Zahlenausgabe(F, display) + "Hz";
             return technischeNotation(F, display) + " Hz ";
           },
       .calculate = calculate},
      {.edit = kZ1Real,
       .text = " 470",
       .unit = network::kRealPartUnit,
       .lower = network::kRealPartLower,
       .upper = network::kRealPartUpper,
       .checkBeforeRange = network::refuseEqualRealPart([this] { return read(kZ2Real); }),
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kZ1Imaginary,
       .text = " 0",
       .unit = network::kRealPartUnit,
       .form = TextForm::ImaginaryPart,
       .lower = network::kImaginaryPartLower,
       .upper = network::kImaginaryPartUpper,
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kZ2Real,
       .text = " 50",
       .unit = network::kRealPartUnit,
       .lower = network::kRealPartLower,
       .upper = network::kRealPartUpper,
       .checkBeforeRange = network::refuseEqualRealPart([this] { return read(kZ1Real); }),
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kZ2Imaginary,
       .text = " 0",
       .unit = network::kRealPartUnit,
       .form = TextForm::ImaginaryPart,
       .lower = network::kImaginaryPartLower,
       .upper = network::kImaginaryPartUpper,
       .rewriteInForm = true,
       .calculate = calculate},
      // Written back in the prefix form, whatever the view.
      {.edit = kQuality,
       .text = " 100",
       .lower = "1e-3",
       .upper = "1e4",
       .rewrite = [this](double QL) { return Zahlenausgabe(QL, context().display()); },
       .calculate = calculate},
      // The series elements' unit follows their kind.
      {.edit = kHighPassSeries, .text = " 100", .unit = "F", .output = true},
      {.edit = kHighPassShunt, .text = " 25", .unit = "H", .output = true},
      // The losses: three decimals and " dB" whatever the display.
      {.edit = kHighPassLoss, .text = " 246", .output = true},
      {.edit = kLowPassSeries, .text = " 25", .unit = "H", .output = true},
      {.edit = kLowPassShunt, .text = " 1", .unit = "F", .output = true},
      {.edit = kLowPassLoss, .text = " 1", .output = true},
  });

  Form& mainWindow = site.mainWindow;
  mainWindow.add<RadioGroup>(kDrawing, QString(), QStringList{"unsym.", "sym."}, 0).onItemClick = [this] {
    L_RG_unsymClick();
  };
  mainWindow.add<Button>(kUiButton, "U / I").onClick = [this] { L_B_UIClick(); };
  Button& analyse = mainWindow.add<Button>("L_B_Analyse", "Analyse");
  analyse.setHint(network::kAnalyseHint);
  analyse.onClick = [this] { L_B_AnalyseClick(); };
  // All sixteen drawings are created hidden, since L_Bilder_Auswahl looks each of them up by name
  // on every run.
  for (const auto* pictures : {&kHighPassPictures, &kLowPassPictures})
    for (const QString& name : *pictures) mainWindow.add<Picture>(name, name).setVisible(false);
  // As designed: the unbalanced drawings of the form's default impedances.
  mainWindow.picture(unbalancedPicture(kHighPassPictures, LBild::ShuntOnZ1Side)).setVisible(true);
  mainWindow.picture(unbalancedPicture(kLowPassPictures, LBild::ShuntOnZ1Side)).setVisible(true);

  // The window's power is reformatted before the calculation, which asks the window for it and
  // rewrites the outputs in the new display. The quality is left out, as its text does not depend
  // on the view.
  declareReformat({kFrequency, kZ1Real, kZ1Imaginary, kZ2Real, kZ2Imaginary}, [this] {
    window_.reformatPower();
    L_Netz_Berechnung();
  });
  // The calculation takes drive power and peak factor from the window, so the window is given the
  // routine that brings the page up to date.
  window_.setPageRoutine([this] { L_Netz_Berechnung(); });
  declareStartValues(kStartValues);
}

// Index 1 is "sym."; any other index, including no selection, counts as unbalanced.
bool LNetzPage::balanced() const { return form().radioGroup(kDrawing).itemIndex() == 1; }

void LNetzPage::L_RG_unsymClick() { L_Netz_Berechnung(); }

void LNetzPage::L_B_UIClick() {
  // Calculating first means the window comes up with a listing that matches the current fields.
  L_Netz_Berechnung();
  window_.showInFront();
}

void LNetzPage::L_B_AnalyseClick() {
  L_Netz_Berechnung();
  showAnalysis(network::MatchingPage::L);
}

void LNetzPage::putSeries(const QString& edit, const lnetz::SeriesElement& element) const {
  // The unit follows the element's kind, so the high-pass field can show henries and the low-pass
  // field farads.
  put(edit, lnetz::shownValue(element, balanced()), element.capacitor ? "F" : "H");
}

// Both solutions append to the one listing started here, high-pass first, so their order below is
// the order of the blocks. The balanced selection affects only shown values, listing and drawings,
// not the matching itself.
void LNetzPage::L_Netz_Berechnung() {
  const double F = read(kFrequency);
  const double R1 = read(kZ1Real);
  const double R2 = read(kZ2Real);
  const double X1 = read(kZ1Imaginary);
  const double X2 = read(kZ2Imaginary);

  Memo& listing = window_.startListing();
  const double Pv = window_.drivePower();
  const double Us = window_.peakFactor();
  const lnetz::Complex Z1{R1, X1};
  const lnetz::Complex Z2{R2, X2};

  const lnetz::Matching m = lnetz::matching(F, Z1, Z2);
  const network::Drive drive{network::sourceEmf(Pv, R1), Z1, Z2};
  // The window has one picture for each side of the shunt element, and exactly one of the two is
  // shown.
  window_.picture(0).setVisible(m.shuntOnZ1Side);
  window_.picture(1).setVisible(!m.shuntOnZ1Side);
  const bool sym = balanced();
  // Analyses one ladder with its losses, then writes the transmission loss, which compares the
  // drive power with the power reaching the load, and the listing block.
  const auto writeSolution = [&](Solution solution, const QString& lossField, lnetz::Complex Zp, lnetz::Complex Zs) {
    const network::LadderAnalysis analysis = network::analyseLadder(drive, lnetz::ladder(m, Zp, Zs));
    const double TL = network::transmissionLoss(Pv, analysis.loadPower);
    putText(lossField, network::transmissionLossText(TL, kLossDecimals, context().separator()));
    for (const QString& line : listingBlock(solution, sym, m, analysis, Us, display())) listing.add(line);
  };

  const double L = lnetz::highPassShuntInductance(m);
  put(kHighPassShunt, L);
  const lnetz::SeriesElement highPass = lnetz::highPassSeries(m);
  putSeries(kHighPassSeries, highPass);
  {
    // QL enters only through the loss resistances. The element values are those of the lossless
    // match, so another QL changes the loss and the listing but not L or C.
    const double QL = read(kQuality);
    writeSolution(Solution::HighPass, kHighPassLoss, lnetz::highPassShuntImpedance(m, L, QL),
                  lnetz::highPassSeriesImpedance(highPass, QL));
  }

  const double C = lnetz::lowPassShuntCapacitance(m);
  put(kLowPassShunt, C);
  const lnetz::SeriesElement lowPass = lnetz::lowPassSeries(m);
  putSeries(kLowPassSeries, lowPass);
  {
    const double QL = read(kQuality);
    writeSolution(Solution::LowPass, kLowPassLoss, lnetz::lowPassShuntImpedance(m, C),
                  lnetz::lowPassSeriesImpedance(lowPass, QL));
  }
  L_Bilder_Auswahl(highPass.picture, lowPass.picture);
}

void LNetzPage::L_Bilder_Auswahl(LBild LBild_HP, LBild LBild_TP) {
  // Everything is hidden first, because the previous run may have shown other drawings.
  for (const auto* pictures : {&kHighPassPictures, &kLowPassPictures})
    for (const QString& name : *pictures) form().picture(name).setVisible(false);
  int numberHP = static_cast<int>(LBild_HP);
  int numberTP = static_cast<int>(LBild_TP);
  if (balanced()) {
    numberHP += kBalancedPictureOffset;
    numberTP += kBalancedPictureOffset;
  }
  // A number outside the drawings shows none.
  const auto show = [this](const std::array<QString, 8>& pictures, int number) {
    const bool unbalanced = number >= 1 && number <= 4;
    const bool balancedDrawing = number >= 1 + kBalancedPictureOffset && number <= 4 + kBalancedPictureOffset;
    if (unbalanced) form().picture(pictures[number - 1]).setVisible(true);
    // The balanced drawings fill the second half of the array. Number 2 plus the offset gives
    // index 2 - 1 + 4 = 5, the balanced counterpart of index 1.
    if (balancedDrawing) form().picture(pictures[number - 1 - kBalancedPictureOffset + 4]).setVisible(true);
  };
  show(kHighPassPictures, numberHP);
  show(kLowPassPictures, numberTP);
}

// Settings file keys. The selections, whose click handlers calculate and
// list, are set after the fields and powers they read.
std::vector<SettingSection> LNetzPage::settingsSections() {
  // The defaults here are separate from the start values: P is 500 W rather than 1 W, and P2 is
  // the same power in dBm, 10 · log10(500000) = 56.99.
  return {{"L-Netz",
           {itemRow("unsym_sym", "L_RG_unsym", 0, 0), itemRow("Ueff/Us", "L_RG_UsUeff", 1, 1),
            textRow("Frequenz", "L_E_F", "10,00"), textRow("R1", "L_E_Z1", "300,00"), textRow("R2", "L_E_Z2", "50,00"),
            textRow("X1", "L_E_Z1j", "0,00"), textRow("X2", "L_E_Z2j", "0,00"), textRow("Guete-L", "L_E_QL", "50,00"),
            alwaysZeroRow("GueteC"), textRow("P", "L_E_P", "500,00"), textRow("P2", "L_L_Leistung", "56,99")},
           {"Ueff/Us", "unsym_sym"}}};
}

}  // namespace korvan
