/*
 * Computes a T network that matches a source Z1 to a load Z2 and shows it as a high-pass and a
 * low-pass solution. The functions in tnetz are plain formulas that lead from resistances and
 * quality to reactances, then to element values and lossy impedances. TNetzPage ties them to the
 * form: the callback given to quality_, the drawing choice and the two buttons lead to
 * T_Netz_Berechnung, which reads the inputs afresh and writes result fields, listing and pictures.
 * The page holds only the window reference and quality_, which keeps the minimum and the entered
 * quality between runs.
 */
#include "tnetz_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constants.h"
#include "network_designs.h"
#include "network_fields.h"
#include "network_listing.h"
#include "vi_windows.h"

namespace korvan {

namespace tnetz {

// Q² + 1 must reach the ratio of the larger to the smaller resistance, or the root in design()
// gets a negative argument. For 250 Ω and 50 Ω that bound is sqrt(5 - 1) = 2. kQualityMargin
// scales it, since exactly at the bound the other end's quality is 0 and its shunt reactance a
// division by zero.
double minimumQuality(double R1, double R2) {
  if (R1 > R2) return network::kQualityMargin * std::sqrt(R1 / R2 - 1.0);
  return network::kQualityMargin * std::sqrt(R2 / R1 - 1.0);
}

// Steps both ends up to one virtual resistance Rv = (Q² + 1)·R. The end with the smaller
// resistance takes Q, because Rv must not fall below the larger one. R1 = 250 Ω, R2 = 50 Ω and Q =
// 2.02 give Rv = 254.02 Ω, Xp2 = 125.75 Ω, Xs2 = 101 Ω, Q1 = 0.127, Xp1 = 2003 Ω, Xs1 = 31.7 Ω and
// X3 = 118.3 Ω. Q must lie above the bound that minimumQuality starts from.
Design design(double R1, double R2, double Q) {
  Design d{};
  d.qualityAtZ2 = R1 > R2;
  if (d.qualityAtZ2) {
    d.Q2 = Q;
    d.Rv = (d.Q2 * d.Q2 + 1.0) * R2;
    d.Xp2 = d.Rv / d.Q2;
    d.Xs2 = R2 * d.Q2;
    d.Q1 = std::sqrt(d.Rv / R1 - 1.0);
    d.Xp1 = d.Rv / d.Q1;
    d.Xs1 = R1 * d.Q1;
  } else {
    // The mirror image for R1 <= R2; equal resistances come here too, so qualityAtZ2 is false for
    // them.
    d.Q1 = Q;
    d.Rv = (d.Q1 * d.Q1 + 1.0) * R1;
    d.Xp1 = d.Rv / d.Q1;
    d.Xs1 = R1 * d.Q1;
    d.Q2 = std::sqrt(d.Rv / R2 - 1.0);
    d.Xp2 = d.Rv / d.Q2;
    d.Xs2 = R2 * d.Q2;
  }
  // Both ends ask for a shunt reactance of their own, and the one shunt element stands for the two
  // in parallel: 2003 Ω with 125.75 Ω makes 118.3 Ω.
  d.X3 = d.Xp1 * d.Xp2 / (d.Xp1 + d.Xp2);
  return d;
}

namespace {

// An arm of the reactance X: a capacitor below zero, an inductor above;
// an arm cancelled exactly keeps its nominal kind with the value 0.
Arm arm(double X, Kind nominal, double w) {
  // The sign decides the kind, so an end's reactance can turn an arm over. A high-pass arm with Xs
  // = 31.7 Ω at an end of -50 Ω needs -31.7 + 50 = 18.3 Ω and becomes an inductor. At an end
  // without reactance it stays at -31.7 Ω, which at 3.6 MHz (w = 2.262e7) is a capacitor of about
  // 1395 pF.
  if (X < 0.0) return {X, Kind::Capacitor, 1.0 / (std::fabs(X) * w)};
  if (X > 0.0) return {X, Kind::Inductor, std::fabs(X) / w};
  // Zero is kept apart because the capacitor formula would divide by it. The nominal kind still
  // matters, as it picks the unit and the picture.
  return {X, nominal, 0.0};
}

}  // namespace

// The high-pass capacitor cancels the end's reactance as well.
Arm highPassArm(double Xs, double X, double w) { return arm(X == 0.0 ? -Xs : -Xs - X, Kind::Capacitor, w); }

// The low-pass inductor cancels the end's reactance as well.
Arm lowPassArm(double Xs, double X, double w) { return arm(X == 0.0 ? Xs : Xs - X, Kind::Inductor, w); }

// X3 = 118.3 Ω at 3.6 MHz gives about 5.23 µH here and about 374 pF for the low-pass capacitor.
double highPassShuntInductance(double X3, double w) { return X3 / w; }

double lowPassShuntCapacitance(double X3, double w) { return 1.0 / (X3 * w); }

Complex armImpedance(const Arm& arm, double QL) {
  // The reactance keeps its sign, while the loss is a series resistance: an 18.3 Ω inductor at QL
  // = 100 gets 0.183 Ω.
  return {arm.kind == Kind::Inductor ? std::fabs(arm.reactance) / QL : 0.0, arm.reactance};
}

Complex highPassShuntImpedance(double X3, double QL) { return {X3 / QL, X3}; }

// X3 is a magnitude, so the capacitor's minus sign is put in here.
Complex lowPassShuntImpedance(double X3) { return {0.0, -X3}; }

QString unitLetter(Kind kind) { return kind == Kind::Capacitor ? QStringLiteral("F") : QStringLiteral("H"); }

double shownArmValue(const Arm& arm, bool balanced) {
  if (!balanced) return arm.value;
  // Capacitors in series halve and inductors add up, so a 100 pF arm shows 200 pF in each half and
  // a 5 µH arm 2.5 µH.
  return arm.kind == Kind::Capacitor ? 2.0 * arm.value : arm.value / 2.0;
}

std::array<network::Element, 3> ladder(Complex Zs1, Complex Zp, Complex Zs2) {
  return {{{network::Placement::Series, Zs1}, {network::Placement::Shunt, Zp}, {network::Placement::Series, Zs2}}};
}

// The middle letter tells the solutions apart, H for high-pass and F for low-pass. "FHH"
// unbalanced becomes T_I_Hoch_unsym2, balanced T_I_Hoch_sym2. A new row needs both names in
// kPictures as well, as the page looks the picture up on the form by this name.
QString pictureName(const QString& kinds, bool balanced) {
  static const struct {
    const char* kinds;
    const char* stem;
  } kPictures[] = {
      {"FHF", "Hoch_%1sym1"}, {"FHH", "Hoch_%1sym2"}, {"HHF", "Hoch_%1sym5"}, {"HHH", "Hoch_%1sym6"},
      {"HFH", "Tief_%1sym1"}, {"HFF", "Tief_%1sym2"}, {"FFH", "Tief_%1sym5"}, {"FFF", "Tief_%1sym6"},
  };
  for (const auto& picture : kPictures)
    if (kinds == QLatin1String(picture.kinds))
      return "T_I_" + QString::fromLatin1(picture.stem).arg(balanced ? "" : "un");
  return {};
}

}  // namespace tnetz

namespace {

const QString kInductorQuality = QStringLiteral("T_E_QL");

// The fields the quality depends on and its panels, which are containers:
// their contents go with them.
const network::QualityControls kQuality =
    network::QualityControls::named("T", "Label173", network::QualityControls::Panels::Containers);

const QString kHighPassArm1 = QStringLiteral("T_E_HP_Xs1");
const QString kHighPassShunt = QStringLiteral("T_E_HP_Xp");
const QString kHighPassArm2 = QStringLiteral("T_E_HP_Xs2");
const QString kHighPassLoss = QStringLiteral("T_E_HP_TL");
const QString kLowPassArm1 = QStringLiteral("T_E_TP_Xs1");
const QString kLowPassShunt = QStringLiteral("T_E_TP_Xp");
const QString kLowPassArm2 = QStringLiteral("T_E_TP_Xs2");
const QString kLowPassLoss = QStringLiteral("T_E_TP_TL");
const QString kDrawing = QStringLiteral("T_RG_unsym");
const QString kUiButton = QStringLiteral("T_B_UI");
const QString kWindow = QStringLiteral("Form8");

// The limit in megahertz after a click of the choice, in the prefix form
// with a blank before "Hz" after an entry.
const network::QualityWording kQualityWording{.afterChoice = network::LimitCaption::Megahertz,
                                              .afterEntry = network::LimitCaption::PrefixBlankBefore,
                                              .blankBeforeQualityOfEntries = true};

// The minimum follows from the resistances alone.
double minimumQualityOf(tnetz::Complex Z1, tnetz::Complex Z2) { return tnetz::minimumQuality(Z1.real(), Z2.real()); }

// The constructor creates one picture per name, and T_Netz_Berechnung hides exactly these before
// it shows two. The list must therefore hold both drawings of each pattern in pictureName.
const QStringList kPictures = {
    "T_I_Hoch_unsym1", "T_I_Hoch_unsym2", "T_I_Hoch_unsym5", "T_I_Hoch_unsym6", "T_I_Hoch_sym1",   "T_I_Hoch_sym2",
    "T_I_Hoch_sym5",   "T_I_Hoch_sym6",   "T_I_Tief_unsym1", "T_I_Tief_unsym2", "T_I_Tief_unsym5", "T_I_Tief_unsym6",
    "T_I_Tief_sym1",   "T_I_Tief_sym2",   "T_I_Tief_sym5",   "T_I_Tief_sym6",
};

enum class Solution { HighPass, LowPass };

// The listing block of one solution, arm 1, shunt, arm 2 from Z1 to Z2.
QStringList listingBlock(Solution solution, bool balanced, bool qualityAtZ2, const std::array<tnetz::Arm, 2>& arms,
                         const network::LadderAnalysis& analysis, double Us, const Display& display) {
  const bool highPass = solution == Solution::HighPass;
  // Each half of a balanced arm carries the whole current, half the voltage
  // and half the loss.
  const double half = balanced ? 0.5 : 1.0;
  // Must agree with armImpedance, which gives a loss resistance to inductors only.
  const auto lossy = [](const tnetz::Arm& arm) { return arm.kind == tnetz::Kind::Inductor; };
  // The shunt is not split in the balanced drawing, so its factor stays 1.0. It is an inductor,
  // and so lossy, in the high-pass solution only.
  return network::threeElementBlock(highPass,
                                    {{{"    Xs1 -", half, lossy(arms[0])},
                                      {highPass && qualityAtZ2 ? "    Xp  -" : "    Xp -", 1.0, highPass},
                                      {"    Xs2 -", half, lossy(arms[1])}}},
                                    analysis, Us, display);
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("T_E_Q", "2,020"),
    StartValue::call<TNetzPage>(
        [](TNetzPage& page) { page.setKeptQualities(tnetz::kStartQuality, tnetz::kStartQuality); }),
    StartValue::text("T_E_F", "3,600 MHz"),
    StartValue::text("T_E_Z1", "250,000 Ω "),
    StartValue::text("T_E_Z2", "50,000 Ω "),
    StartValue::text("T_E_Z1j", " 0,000 Ω"),
    StartValue::text("T_E_Z2j", " 0,000 Ω"),
    StartValue::text("T_E_QL", "100,000"),
    // The form already shows "min.", so the selection alone runs nothing;
    // the click's work (quality, bandwidth, limit, network) runs here.
    StartValue::select("T_RG_Einvorgabe", 0),
    StartValue::call<TNetzPage>([](TNetzPage& page) { page.T_RG_EinvorgabeClick(); }),
    StartValue::select("T_RG_unsym", 0),
    StartValue::select("T_RG_Auswahl", 0),
    StartValue::text("T_E_P", "1,000 W", "Form8"),
    StartValue::caption("T_L_Leistung", "30,000 dBm", "Form8"),
    StartValue::select("T_RG_UsUeff", 1, "Form8"),
};

}  // namespace

const PageInfo TNetzPage::kInfo{"TNetz", "T - Anpassnetzwerk", 200};

// The initial visibility and enabled states set here have to match item 0 of the radio groups. The
// handlers capture this, so the page must outlive the controls that call them.
TNetzPage::TNetzPage(const PageSite& site)
    : Page(site),
      window_(site.viWindow(kWindow)),
      quality_(site.context, site.mainWindow, kQuality, kQualityWording,
               {.of = minimumQualityOf, .fromResistances = true}, tnetz::kStartQuality,
               [this] { T_Netz_Berechnung(); }) {
  // Rows marked output carry no handler; T_Netz_Berechnung fills them.
  declareFields({
      quality_.frequencyRow("4"),
      quality_.realPartRow(network::Port::Z1, "250"),
      quality_.imaginaryPartRow(network::Port::Z1),
      quality_.realPartRow(network::Port::Z2, "50"),
      quality_.imaginaryPartRow(network::Port::Z2),
      {.edit = kInductorQuality,
       .text = "100",
       .lower = "0",
       .upper = "1000",
       .rangeMessage = RangeMessage::Ausserhalb,
       .rewriteInForm = true,
       .calculate = [this](double) { T_Netz_Berechnung(); }},
      quality_.bandwidthRow("100"),
      quality_.qualityRow("1"),
      // The arms' unit follows their kind.
      {.edit = kHighPassArm1, .text = "0", .unit = "F", .output = true},
      {.edit = kHighPassShunt, .text = "0", .unit = "H", .output = true},
      {.edit = kHighPassArm2, .text = "0", .unit = "F", .output = true},
      {.edit = kHighPassLoss, .text = "0", .output = true},
      {.edit = kLowPassArm1, .text = "0", .unit = "H", .output = true},
      {.edit = kLowPassShunt, .text = "0", .unit = "F", .output = true},
      {.edit = kLowPassArm2, .text = "0", .unit = "H", .output = true},
      {.edit = kLowPassLoss, .text = "0", .output = true},
  });

  Form& mainWindow = site.mainWindow;
  mainWindow.add<RadioGroup>(kQuality.panelChoice, " Auswahl ", QStringList{"Bandbreite", "Betriebsgüte"}, 0)
      .onItemClick = [this] { T_RG_AuswahlClick(); };
  // The two panels: containers without a text of their own, of which the
  // selection shows one.
  mainWindow.add<Label>(kQuality.bandwidthPanel.front());
  // Hidden because the choice starts on "Bandbreite".
  mainWindow.add<Label>(kQuality.qualityPanel.front()).setVisible(false);
  mainWindow.add<Label>(kQuality.limitCaption);
  mainWindow.add<RadioGroup>(kQuality.qualityChoice, QString(), QStringList{"min.", "Eingabe"}, 0).onItemClick =
      [this] { T_RG_EinvorgabeClick(); };
  // Locked because the quality choice starts on "min.", where the value is computed and not
  // entered.
  mainWindow.edit(kQuality.quality).setEnabled(false);
  mainWindow.add<RadioGroup>(kDrawing, QString(), QStringList{"unsym.", "sym."}, 0).onItemClick = [this] {
    T_RG_unsymClick();
  };
  mainWindow.add<Button>(kUiButton, "U / I").onClick = [this] { T_B_UIClick(); };
  Button& analyse = mainWindow.add<Button>("T_B_Analyse", "Analyse");
  analyse.setHint(network::kAnalyseHint);
  analyse.onClick = [this] { T_B_AnalyseClick(); };
  for (const QString& name : kPictures) mainWindow.add<Picture>(name, name).setVisible(false);
  // As designed: the unbalanced drawings of the nominal kinds.
  mainWindow.picture("T_I_Hoch_unsym1").setVisible(true);
  mainWindow.picture("T_I_Tief_unsym1").setVisible(true);

  declareReformat({kQuality.bandwidth, kQuality.frequency, kQuality.z1Real, kQuality.z1Imaginary, kQuality.z2Real,
                   kQuality.z2Imaginary},
                  [this] {
                    // The power comes first, since the calculation after it reads its inputs
                    // through window_ too.
                    window_.reformatPower();
                    T_Netz_Berechnung();
                  });
  // The window gets the same routine as the page's own controls, so there is one path for
  // recalculation.
  window_.setPageRoutine([this] { T_Netz_Berechnung(); });
  declareStartValues(kStartValues);
}

// Read from the control on each call, so no copy can fall out of step with the drawing choice.
bool TNetzPage::balanced() const { return form().radioGroup(kDrawing).itemIndex() == 1; }

// Passes the unit along with the value, as an arm may change between F and H from one run to the
// next.
void TNetzPage::putArm(const QString& edit, const tnetz::Arm& arm) const {
  put(edit, tnetz::shownArmValue(arm, balanced()), tnetz::unitLetter(arm.kind));
}

void TNetzPage::T_RG_AuswahlClick() { quality_.panelChoiceClick(); }

// The choice leaves the network itself alone, but shown arm values, listing and pictures depend on
// it, and the full run renews them together.
void TNetzPage::T_RG_unsymClick() { T_Netz_Berechnung(); }

void TNetzPage::T_B_UIClick() {
  // Runs first so that the window opens with a listing of the present inputs.
  T_Netz_Berechnung();
  window_.showInFront();
}

void TNetzPage::T_B_AnalyseClick() {
  T_Netz_Berechnung();
  showAnalysis(network::MatchingPage::T);
}

void TNetzPage::T_RG_EinvorgabeClick() { quality_.qualityChoiceClick(); }

// Rebuilds the whole result from the form: inputs, reactances, then for each solution its arms,
// analysis, loss and listing, and last the element fields and pictures. Nothing is carried over
// from an earlier run except what quality_ keeps.
void TNetzPage::T_Netz_Berechnung() {
  const network::DesignInputs in = quality_.readDesignInputs(kInductorQuality, window_);
  // The names bind by position, so they must follow the member order of DesignInputs.
  const auto& [F, w, Z1, Z2, QL, Pv, Us, listing] = in;
  // The minimum from the resistances as shown.
  const tnetz::Design d = tnetz::design(Z1.real(), Z2.real(), quality_.operatingQuality(F, Z1, Z2));
  const network::Drive drive{network::sourceEmf(Pv, Z1.real()), Z1, Z2};
  const bool sym = balanced();
  // Shared by both solutions; the calls below put the high-pass block into the listing ahead of
  // the low-pass one.
  const auto writeSolution = [&](Solution solution, const QString& lossField, const std::array<tnetz::Arm, 2>& arms,
                                 tnetz::Complex Zp) {
    // These are the impedances of whole arms even in the balanced drawing. Only listingBlock and
    // shownArmValue split them, so the loss is the same for both drawings.
    const auto elements = tnetz::ladder(tnetz::armImpedance(arms[0], QL), Zp, tnetz::armImpedance(arms[1], QL));
    const network::LadderAnalysis analysis =
        network::analyseLadder(drive, elements, network::ParallelForm::ProductOverSum);
    // The loss compares the power Pv, from which the source EMF was derived, with what reaches the
    // load.
    putLevel(lossField, network::transmissionLoss(Pv, analysis.loadPower), " dB");
    for (const QString& line : listingBlock(solution, sym, d.qualityAtZ2, arms, analysis, Us, display()))
      listing.add(line);
  };

  // Arm 1 absorbs the reactance of Z1 and arm 2 that of Z2, so the kinds of the two can differ.
  const std::array<tnetz::Arm, 2> highPass = {tnetz::highPassArm(d.Xs1, Z1.imag(), w),
                                              tnetz::highPassArm(d.Xs2, Z2.imag(), w)};
  const double L1 = tnetz::highPassShuntInductance(d.X3, w);
  writeSolution(Solution::HighPass, kHighPassLoss, highPass, tnetz::highPassShuntImpedance(d.X3, QL));

  const std::array<tnetz::Arm, 2> lowPass = {tnetz::lowPassArm(d.Xs1, Z1.imag(), w),
                                             tnetz::lowPassArm(d.Xs2, Z2.imag(), w)};
  const double C3 = tnetz::lowPassShuntCapacitance(d.X3, w);
  writeSolution(Solution::LowPass, kLowPassLoss, lowPass, tnetz::lowPassShuntImpedance(d.X3));

  putArm(kHighPassArm1, highPass[0]);
  put(kHighPassShunt, L1);
  putArm(kHighPassArm2, highPass[1]);
  putArm(kLowPassArm1, lowPass[0]);
  put(kLowPassShunt, C3);
  putArm(kLowPassArm2, lowPass[1]);

  // The last run may have shown other kinds or the other drawing, so hiding comes before showing.
  for (const QString& name : kPictures) form().picture(name).setVisible(false);
  // The shunt's letter is fixed by the solution; only the arms can change kind.
  const QString highPassKinds = tnetz::unitLetter(highPass[0].kind) + "H" + tnetz::unitLetter(highPass[1].kind);
  const QString lowPassKinds = tnetz::unitLetter(lowPass[0].kind) + "F" + tnetz::unitLetter(lowPass[1].kind);
  for (const QString& kinds : {highPassKinds, lowPassKinds}) {
    const QString picture = tnetz::pictureName(kinds, sym);
    // pictureName has a row for each mix of arm kinds in both solutions, so one picture per
    // solution appears.
    if (!picture.isEmpty()) form().picture(picture).setVisible(true);
  }
}

// Settings file keys.
std::vector<SettingSection> TNetzPage::settingsSections() {
  const SettingRow entered = quality_.enteredRow("1");
  const SettingRow minimum = quality_.minimumRow("1");
  // Result fields stored for other readers of the file; the calculation
  // writes them anew.
  const auto resultRow = [](QString key, QString edit) {
    return SettingRow{.key = std::move(key), .control = std::move(edit), .writeOnly = true};
  };
  // The form shows "Bandbreite" and "min." before anything is read; a stored
  // item does its click's work (panel, quality, bandwidth, limit caption,
  // network) even when it is the item shown, as on a form without one.
  const auto clickedItemRow = [this](QString key, const QString& group, void (TNetzPage::*click)()) {
    // Takes the ordinary item row and replaces only how a stored value is applied.
    SettingRow row = itemRow(std::move(key), group, 0, 0);
    row.set = [this, group, click](const QString& value) {
      RadioGroup& selection = form().radioGroup(group);
      const int shown = selection.itemIndex();
      // Text that is no number reads as 0, and a negative index is raised to 0, so the first item
      // is chosen.
      selection.setItemIndex(std::max(value.toInt(), 0));
      // Tested after the assignment: only an unchanged selection needs the click called by hand,
      // and a changed one would otherwise do its work twice.
      if (selection.itemIndex() == shown) (this->*click)();
    };
    return row;
  };
  // "Bandbreite" and "BTP" store the same field, but only the first is read back.
  return {{"T-Netz",
           {clickedItemRow("Auswahl", kQuality.panelChoice, &TNetzPage::T_RG_AuswahlClick),
            textRow("Bandbreite", kQuality.bandwidth, "1,399"),
            clickedItemRow("Ein/Vorgabe", kQuality.qualityChoice, &TNetzPage::T_RG_EinvorgabeClick),
            itemRow("Ueff/Us", "T_RG_UsUeff", 1, 1),
            textRow("Betriebsguete", kQuality.quality, "1,000"),
            entered,
            minimum,
            textRow("Guete_L", kInductorQuality, "100,000"),
            textRow("Frequenz", kQuality.frequency, "3,600"),
            textRow("R1", kQuality.z1Real, "250,000"),
            textRow("R2", kQuality.z2Real, "50,000"),
            textRow("X1", kQuality.z1Imaginary, "0,00"),
            textRow("X2", kQuality.z2Imaginary, "0,00"),
            resultRow("L", kHighPassShunt),
            resultRow("C1", kHighPassArm1),
            resultRow("C2", kHighPassArm2),
            resultRow("C", kLowPassShunt),
            resultRow("L1", kLowPassArm1),
            resultRow("L2", kLowPassArm2),
            textRow("aHP", kHighPassLoss, "0,381"),
            textRow("aTP", kLowPassLoss, "0,226"),
            resultRow("BTP", kQuality.bandwidth),
            itemRow("unsym", kDrawing, 0, 0),
            textRow("P", "T_E_P", "500,00"),
            textRow("P2", "T_L_Leistung", "56,99")}}};
}

}  // namespace korvan
