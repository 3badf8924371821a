/*
 * Designs a Pi network between two complex impedances, as a high-pass and a low-pass solution, and
 * shows both on the page. The formulas in namespace pinetz are free of controls: they turn each
 * end into its parallel form, derive the reactances for the operating quality, absorb the ends'
 * own reactances into the shunt elements and give lossy impedances for the ladder analysis. Nearly
 * every handler leads to Pi_Netz_Berechnung, which reads all inputs afresh, so the page holds no
 * design between runs; only the kept qualities live on in quality_. The voltage and current
 * listing goes to window_.
 */
#include "pinetz_page.h"

#include <cmath>

#include "constants.h"
#include "network_designs.h"
#include "network_fields.h"
#include "network_listing.h"
#include "vi_windows.h"

namespace korvan {

const PageInfo PiNetzPage::kInfo{"PiNetz", "Pi - Anpassnetzwerk", 190};

namespace pinetz {

// Z = 30 + j40 becomes 30 + 1600/30 = 83.3 Ω in parallel with 40 + 900/40 = 62.5 Ω. The sign of X
// carries over. With X = 0 the second formula would divide by zero, so the reactive flag is
// cleared and callers must not use the reciprocal of X. A reactive end needs a real part other
// than 0.
ParallelEquivalent parallelEquivalent(Complex Z) {
  const double R = Z.real();
  const double X = Z.imag();
  if (X == 0.0) return {R, 0.0, false};
  return {R + X * X / R, X + R * R / X, true};
}

// minimumQuality and design both ask this function, so they agree on the end that carries the
// quality. When the real parts are equal too, the answer is Z2.
bool qualityAtZ1(Complex Z1, Complex Z2) {
  const double R1p = parallelEquivalent(Z1).R;
  const double R2p = parallelEquivalent(Z2).R;
  if (R1p != R2p) return R1p > R2p;
  return Z1.real() > Z2.real();
}

// The limit is where the intermediate resistance falls to the real part of the other end. For 1200
// Ω and 50 Ω that is sqrt(1200/50 - 1) = 4.796, before the margin is applied. With positive real
// parts the root is defined: a parallel resistance is at least its own real part, and the larger
// one is on top.
double minimumQuality(Complex Z1, Complex Z2) {
  if (qualityAtZ1(Z1, Z2)) return network::kQualityMargin * std::sqrt(parallelEquivalent(Z1).R / Z2.real() - 1.0);
  return network::kQualityMargin * std::sqrt(parallelEquivalent(Z2).R / Z1.real() - 1.0);
}

// The end with the quality fixes Rv, and the other end's quality then follows from that same Rv.
// For 1200 Ω and 50 Ω at Q = 4.844, Rv = 1200/24.46 = 49.05 Ω, Xp1 = 247.7 Ω and Xs1 = 237.6 Ω; Q2
// = sqrt(50/49.05 - 1) = 0.139 gives Xp2 = 359.5 Ω and Xs2 = 6.8 Ω. Q must be high enough to keep
// Rv below the other end's parallel resistance, or the root has a negative argument.
Design design(Complex Z1, Complex Z2, double Q) {
  const double R1p = parallelEquivalent(Z1).R;
  const double R2p = parallelEquivalent(Z2).R;
  Design d{};
  d.qualityAtZ1 = qualityAtZ1(Z1, Z2);
  double Xs1 = 0.0;
  double Xs2 = 0.0;
  if (d.qualityAtZ1) {
    d.Q1 = Q;
    d.Rv = R1p / (d.Q1 * d.Q1 + 1.0);
    d.Xp1 = R1p / d.Q1;
    Xs1 = d.Q1 * d.Rv;
    d.Q2 = std::sqrt(R2p / d.Rv - 1.0);
    d.Xp2 = R2p / d.Q2;
    Xs2 = d.Q2 * d.Rv;
  } else {
    d.Q2 = Q;
    d.Rv = R2p / (d.Q2 * d.Q2 + 1.0);
    d.Xp2 = R2p / d.Q2;
    Xs2 = d.Q2 * d.Rv;
    d.Q1 = std::sqrt(R1p / d.Rv - 1.0);
    d.Xp1 = R1p / d.Q1;
    Xs1 = d.Q1 * d.Rv;
  }
  // Both halves meet at Rv with their series reactances in a row, so one element of the summed
  // reactance replaces them, 237.6 + 6.8 = 244.4 Ω in the example above.
  d.X3 = Xs1 + Xs2;
  return d;
}

// Reciprocal reactances add in parallel, so the end's share is subtracted from the wanted one.
// With Xp = 200 Ω, an end of 400 Ω leaves an inductor of 400 Ω, while an end of 100 Ω gives 1/200
// - 1/100 = -1/200, a capacitor of -200 Ω.
ShuntElement highPassShunt(double Xp, Complex Zend, double w) {
  const ParallelEquivalent end = parallelEquivalent(Zend);
  const double X = end.reactive ? 1.0 / (1.0 / Xp - 1.0 / end.X) : Xp;
  // The end's own inductance exceeds what it must see: a capacitor takes
  // the place of the inductor.
  if (X < 0.0) return {X, true, 1.0 / (std::fabs(X) * w)};
  return {X, false, X / w};
}

// The wanted reactance is -Xp, so X is worked out with its sign turned and turned back in the
// result. With Xp = 200 Ω, an end of 400 Ω gives X = 133.3 Ω, a capacitor of -133.3 Ω; an end of
// -100 Ω gives X = -200 Ω, an inductor of +200 Ω.
ShuntElement lowPassShunt(double Xp, Complex Zend, double w) {
  const ParallelEquivalent end = parallelEquivalent(Zend);
  const double X = end.reactive ? 1.0 / (1.0 / Xp + 1.0 / end.X) : Xp;
  // Caught before the capacitor formula, which would divide by zero.
  if (X == 0.0) return {0.0, true, 0.0};
  // The end's own capacitance exceeds what it must see: an inductor takes
  // the place of the capacitor.
  if (X < 0.0) return {-X, false, std::fabs(X) / w};
  return {-X, true, 1.0 / (X * w)};
}

double highPassSeriesCapacitance(double X3, double w) { return 1.0 / (X3 * w); }

double lowPassSeriesInductance(double X3, double w) { return X3 / w; }

// The reactance already has its sign, negative for a capacitor, so it is passed on unchanged.
Complex shuntImpedance(const ShuntElement& element, double QL) {
  if (element.capacitor) return {0.0, element.reactance};
  return {element.reactance / QL, element.reactance};
}

// X3 is kept positive for both solutions; the capacitor's minus sign enters only here.
Complex highPassSeriesImpedance(double X3) { return {0.0, -X3}; }

Complex lowPassSeriesImpedance(double X3, double QL) { return {X3 / QL, X3}; }

std::array<network::Element, 3> ladder(Complex Zp1, Complex Zs, Complex Zp2) {
  return {{{network::Placement::Shunt, Zp1}, {network::Placement::Series, Zs}, {network::Placement::Shunt, Zp2}}};
}

double shownSeriesValue(double value, bool capacitor, bool balanced) {
  if (!balanced) return value;
  return capacitor ? 2.0 * value : value / 2.0;
}

}  // namespace pinetz

namespace {

// Pi_E_QL, Pi_RG_unsym and Form7 are also written out in kStartValues, and Pi_E_QL again in
// settingsSections, so a rename has to reach those places.
const QString kInductorQuality = QStringLiteral("Pi_E_QL");
const QString kHighPassShunt1 = QStringLiteral("Pi_E_HP_Xp1");
const QString kHighPassSeries = QStringLiteral("Pi_E_HP_Xs");
const QString kHighPassShunt2 = QStringLiteral("Pi_E_HP_Xp2");
const QString kHighPassLoss = QStringLiteral("Pi_E_HP_TL");
const QString kLowPassShunt1 = QStringLiteral("Pi_E_TP_Xp1");
const QString kLowPassSeries = QStringLiteral("Pi_E_TP_Xs");
const QString kLowPassShunt2 = QStringLiteral("Pi_E_TP_Xp2");
const QString kLowPassLoss = QStringLiteral("Pi_E_TP_TL");
const QString kDrawing = QStringLiteral("Pi_RG_unsym");
const QString kUiButton = QStringLiteral("Pi_B_UI");
const QString kHighPassPictureUnbalanced = QStringLiteral("Pi_I_Hoch_unsym1");
const QString kHighPassPictureBalanced = QStringLiteral("Pi_I_Hoch_sym1");
const QString kLowPassPictureUnbalanced = QStringLiteral("Pi_I_Tief_unsym1");
const QString kLowPassPictureBalanced = QStringLiteral("Pi_I_Tief_sym1");
const QString kWindow = QStringLiteral("Form7");

// The fields the quality depends on and its panels; each panel shows and
// hides with its contents.
const network::QualityControls kQuality =
    network::QualityControls::named("Pi", "Label100", network::QualityControls::Panels::WithContents);

const network::QualityWording kQualityWording{.afterChoice = network::LimitCaption::Prefix,
                                              .afterEntry = network::LimitCaption::Prefix};

enum class Solution { HighPass, LowPass };

// The listing block of one solution. Each half of a balanced series element
// carries the whole current, half the voltage and half the loss.
QStringList listingBlock(Solution solution, bool balanced, const network::LadderAnalysis& analysis, double Us,
                         const Display& display) {
  const bool highPass = solution == Solution::HighPass;
  // Applies to the series row alone, since the shunt elements are not divided in the balanced
  // drawing. The flag in each row follows the solution: set on the shunts for high-pass, on the
  // series element for low-pass.
  const double half = balanced ? 0.5 : 1.0;
  return network::threeElementBlock(
      highPass, {{{"    Xp1 -", 1.0, highPass}, {"    Xs -", half, !highPass}, {"    Xp2 -", 1.0, highPass}}}, analysis,
      Us, display);
}

// Asks the computed element, not the solution, because absorbing an end's reactance can turn
// either kind of shunt into the other.
QString unitOf(const pinetz::ShuntElement& element) { return element.capacitor ? "F" : "H"; }

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("Pi_E_Q", "4,844"),
    StartValue::call<PiNetzPage>([](PiNetzPage& page) { page.setKeptQualities(4.844, 4.844); }),
    StartValue::text("Pi_E_F", "3,600 MHz"),
    StartValue::text("Pi_E_Z1", "1,200 kΩ "),
    StartValue::text("Pi_E_Z2", "50,000 Ω "),
    StartValue::text("Pi_E_Z1j", " 0,000 Ω"),
    StartValue::text("Pi_E_Z2j", " 0,000 Ω"),
    StartValue::text("Pi_E_QL", "100,000"),
    // The minimum operating quality, then the whole network.
    StartValue::select("Pi_RG_Einvorgabe", 0),
    StartValue::select("Pi_RG_unsym", 0),
    StartValue::select("Pi_RG_Auswahl", 0),
    StartValue::text("Pi_E_P", "1,000 W", "Form7"),
    StartValue::caption("Pi_L_Leistung", "30,000 dBm", "Form7"),
    StartValue::select("Pi_RG_UsUeff", 1, "Form7"),
};

}  // namespace

// The callback given to quality_ reads controls that the body has yet to add, so it must not run
// before construction is complete.
PiNetzPage::PiNetzPage(const PageSite& site)
    : Page(site),
      window_(site.viWindow(kWindow)),
      quality_(site.context, site.mainWindow, kQuality, kQualityWording, {.of = pinetz::minimumQuality}, kStartQuality,
               [this] { Pi_Netz_Berechnung(); }) {
  // Comes before the rest of the body because the visibility call on the quality edit and
  // declareReformat both look up fields declared here.
  declareFields({
      quality_.frequencyRow("10"),
      quality_.realPartRow(network::Port::Z1, "1"),
      quality_.imaginaryPartRow(network::Port::Z1),
      quality_.realPartRow(network::Port::Z2, "50"),
      quality_.imaginaryPartRow(network::Port::Z2),
      {.edit = kInductorQuality,
       .text = "100",
       .lower = "0",
       .upper = "1000",
       .rewriteInForm = true,
       .calculate = [this](double) { Pi_Netz_Berechnung(); }},
      quality_.bandwidthRow("10"),
      quality_.qualityRow("1"),
      {.edit = kHighPassShunt1, .text = "660", .unit = "H", .output = true},
      {.edit = kHighPassSeries, .text = "305", .unit = "F", .output = true},
      {.edit = kHighPassShunt2, .text = "398", .unit = "H", .output = true},
      {.edit = kHighPassLoss, .text = "5", .unit = " dB", .form = TextForm::Level, .output = true},
      {.edit = kLowPassShunt1, .text = "660", .unit = "F", .output = true},
      {.edit = kLowPassSeries, .text = "305", .unit = "H", .output = true},
      {.edit = kLowPassShunt2, .text = "398", .unit = "F", .output = true},
      {.edit = kLowPassLoss, .text = "5", .unit = " dB", .form = TextForm::Level, .output = true},
  });

  Form& mainWindow = site.mainWindow;
  mainWindow.add<RadioGroup>(kQuality.panelChoice, " Auswahl", QStringList{"Bandbreite", "Betriebsgüte"}).onItemClick =
      [this] { Pi_RG_AuswahlClick(); };
  // The two panels; the choice shows one with its contents.
  mainWindow.add<Label>(kQuality.bandwidthPanel.front(), "Bandbreite");
  mainWindow.add<Label>(kQuality.limitCaption, kQuality.limitCaption);
  mainWindow.add<Label>(kQuality.qualityPanel.front(), "Betriebsgüte").setVisible(false);
  mainWindow.add<RadioGroup>(kQuality.qualityChoice, QString(), QStringList{"min.", "Eingabe"}).onItemClick = [this] {
    Pi_RG_EinvorgabeClick();
  };
  // Choice and edit start hidden along with their panel label, as the bandwidth panel is the one
  // visible at first.
  mainWindow.radioGroup(kQuality.qualityChoice).setVisible(false);
  mainWindow.edit(kQuality.quality).setVisible(false);
  mainWindow.add<RadioGroup>(kDrawing, QString(), QStringList{"unsym.", "sym."}, 0).onItemClick = [this] {
    Pi_RG_unsymClick();
  };
  mainWindow.add<Button>(kUiButton, "U / I").onClick = [this] { Pi_B_UIClick(); };
  Button& analyse = mainWindow.add<Button>("Pi_B_Analyse", "Analyse");
  analyse.setHint(network::kAnalyseHint);
  analyse.onClick = [this] { Pi_B_AnalyseClick(); };
  mainWindow.add<Picture>(kHighPassPictureUnbalanced, kHighPassPictureUnbalanced);
  // Starts hidden to fit item 0 of the drawing choice; each completed calculation sets all four
  // pictures again.
  mainWindow.add<Picture>(kHighPassPictureBalanced, kHighPassPictureBalanced).setVisible(false);
  mainWindow.add<Picture>(kLowPassPictureUnbalanced, kLowPassPictureUnbalanced);
  mainWindow.add<Picture>(kLowPassPictureBalanced, kLowPassPictureBalanced).setVisible(false);

  // The callback takes no values, so it runs even when a listed field could not be read, and the
  // calculation reads its inputs itself. The power in window_ is re-formatted first because
  // window_ is handed to that reading.
  declareReformat({kQuality.bandwidth, kQuality.frequency, kQuality.z1Real, kQuality.z1Imaginary, kQuality.z2Real,
                   kQuality.z2Imaginary},
                  [this] {
                    window_.reformatPower();
                    Pi_Netz_Berechnung();
                  });
  window_.setPageRoutine([this] { Pi_Netz_Berechnung(); });
  declareStartValues(kStartValues);
}

bool PiNetzPage::balanced() const { return form().radioGroup(kDrawing).itemIndex() == 1; }

void PiNetzPage::Pi_RG_AuswahlClick() { quality_.panelChoiceClick(); }

void PiNetzPage::Pi_RG_unsymClick() { Pi_Netz_Berechnung(); }

void PiNetzPage::Pi_RG_EinvorgabeClick() { quality_.qualityChoiceClick(); }

// Calculating first brings the listing up to date; if the calculation throws, the window is not
// brought forward.
void PiNetzPage::Pi_B_UIClick() {
  Pi_Netz_Berechnung();
  window_.showInFront();
}

void PiNetzPage::Pi_B_AnalyseClick() {
  Pi_Netz_Berechnung();
  showAnalysis(network::MatchingPage::Pi);
}

// Inputs are read before anything is written, so an unreadable field leaves the old results
// standing. Both solutions are then analysed from one design and one drive, and the element fields
// and pictures follow last.
void PiNetzPage::Pi_Netz_Berechnung() {
  const network::DesignInputs in = quality_.readDesignInputs(kInductorQuality, window_);
  // The names refer into the local object in, which therefore has to live as long as the analyse
  // lambda that uses them.
  const auto& [F, w, Z1, Z2, QL, Pv, Us, listing] = in;
  const pinetz::Design d = pinetz::design(Z1, Z2, quality_.operatingQuality(F, Z1, Z2));

  const network::Drive drive{network::sourceEmf(Pv, Z1.real()), Z1, Z2};
  const bool sym = balanced();
  // Writes the loss and the listing lines of one solution. The ladder is built from the undivided
  // series element whatever the drawing, so choosing balanced changes the shown values and the
  // listing but not the loss.
  const auto analyse = [&](Solution solution, const QString& lossField, pinetz::Complex Zp1, pinetz::Complex Zs,
                           pinetz::Complex Zp2) {
    const network::LadderAnalysis analysis = network::analyseLadder(drive, pinetz::ladder(Zp1, Zs, Zp2));
    put(lossField, network::transmissionLoss(Pv, analysis.loadPower));
    const QStringList lines = listingBlock(solution, sym, analysis, Us, display());
    // The whole block is built before this check, so a floating-point failure adds none of its
    // lines instead of a part of them.
    throwIfFloatFlagsRaised();
    for (const QString& line : lines) listing.add(line);
  };

  const pinetz::ShuntElement hp1 = pinetz::highPassShunt(d.Xp1, Z1, w);
  const pinetz::ShuntElement hp2 = pinetz::highPassShunt(d.Xp2, Z2, w);
  const double C1 = pinetz::highPassSeriesCapacitance(d.X3, w);
  analyse(Solution::HighPass, kHighPassLoss, pinetz::shuntImpedance(hp1, QL), pinetz::highPassSeriesImpedance(d.X3),
          pinetz::shuntImpedance(hp2, QL));

  const pinetz::ShuntElement lp1 = pinetz::lowPassShunt(d.Xp1, Z1, w);
  const pinetz::ShuntElement lp2 = pinetz::lowPassShunt(d.Xp2, Z2, w);
  const double L3 = pinetz::lowPassSeriesInductance(d.X3, w);
  analyse(Solution::LowPass, kLowPassLoss, pinetz::shuntImpedance(lp1, QL), pinetz::lowPassSeriesImpedance(d.X3, QL),
          pinetz::shuntImpedance(lp2, QL));

  // The unit is passed along with the value because the row's declared one does not fit once the
  // shunt has changed its kind.
  put(kHighPassShunt1, hp1.value, unitOf(hp1));
  put(kHighPassSeries, pinetz::shownSeriesValue(C1, true, sym), "F");
  put(kHighPassShunt2, hp2.value, unitOf(hp2));
  put(kLowPassShunt1, lp1.value, unitOf(lp1));
  put(kLowPassSeries, pinetz::shownSeriesValue(L3, false, sym), "H");
  put(kLowPassShunt2, lp2.value, unitOf(lp2));

  // Switched only after all values are written, so an exception further up leaves the pictures as
  // they were.
  form().picture(kHighPassPictureUnbalanced).setVisible(!sym);
  form().picture(kLowPassPictureUnbalanced).setVisible(!sym);
  form().picture(kHighPassPictureBalanced).setVisible(sym);
  form().picture(kLowPassPictureBalanced).setVisible(sym);
}

// Settings file keys.
std::vector<SettingSection> PiNetzPage::settingsSections() {
  // The two kept qualities come from quality_ and sit between the quality field and the inductor
  // quality. The texts in the table belong together: 3.600 / 5.000 gives the bandwidth 0.720, and
  // 500 W is 56.99 dBm, so changing one calls for changing its partner.
  const SettingRow entered = quality_.enteredRow("5");
  const SettingRow minimum = quality_.minimumRow("5");
  return {
      {"Pi-Netz",
       {itemRow("Auswahl", kQuality.panelChoice, 0, 0), textRow("Bandbreite", "Pi_E_B", "0,720"),
        itemRow("Ein/Vorgabe", kQuality.qualityChoice, 0, 0), itemRow("Ueff/Us", "Pi_RG_UsUeff", 1, 1),
        textRow("Betriebsguete", "Pi_E_Q", "5,000"), entered, minimum, textRow("Guete_L", "Pi_E_QL", "100,000"),
        textRow("Frequenz", "Pi_E_F", "3,600"), textRow("R1", "Pi_E_Z1", "1,200"), textRow("R2", "Pi_E_Z2", "50,000"),
        textRow("X1", "Pi_E_Z1j", "0,00"), textRow("X2", "Pi_E_Z2j", "0,00"), itemRow("unsym", kDrawing, 0, 0),
        textRow("P", "Pi_E_P", "500,00"), textRow("P2", "Pi_L_Leistung", "56,99")}}};
}

}  // namespace korvan
