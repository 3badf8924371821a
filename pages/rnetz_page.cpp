/*
 * Calculates resistive matching pads between Z1 and Z2 and shows them as resistor values, circuit
 * pictures and a load listing. The rnetz functions hold the formulas and keep no state. RNetzPage
 * builds the controls, and both radio groups, the input fields, reformatting and the window's page
 * routine all end in R_Netz_Berechnung, which reads its inputs afresh from the controls. That
 * routine raises an attenuation that is too low, runs each pad through the ladder analysis into
 * the listing, and writes the resistor fields last. Controls are looked up by name, so they must
 * be added before anything reads or shows them.
 */
#include "rnetz_page.h"

#include <cmath>

#include "network_listing.h"
#include "vi_windows.h"

namespace korvan {

namespace rnetz {

double minimumLossRatio(double Z1, double Z2) {
  const double k = Z1 < Z2 ? Z2 / Z1 : Z1 / Z2;
  return 2.0 * k - 1.0 + 2.0 * std::sqrt(k * (k - 1.0));
}

double minimumLossDb(double Z1, double Z2) { return 10.0 * std::log10(minimumLossRatio(Z1, Z2)); }

// Formats the value and reads it back, because the rounding happens in the text. With two decimals
// and no prefix, 7.6412 comes back as 7.64, which is too small, so 7.65 is tried and returned.
double minimumShown(double aL, const Display& display) {
  double shown = Zahleneingabe(Zahlenausgabe(aL, display), display.separator);
  if (shown >= aL) return shown;
  // The display rounded down: one unit of its last digit more.
  const double step = prefixUnit(std::fabs(aL)) * std::pow(10.0, -display.decimals);
  for (double candidate = shown + step; shown < aL; candidate += step)
    shown = Zahleneingabe(Zahlenausgabe(candidate, display), display.separator);
  return shown;
}

// S is the root of the higher impedance over the lower. K must stay above S, or K - S reaches zero
// or changes sign; the minimum attenuation guarantees this for unequal impedances. With Z1 = 100,
// Z2 = 50 and K = 4, matching at Z1 gives RL1 = 82.3 and RL2 = 27.3: RL2 across Z2 makes 17.7, and
// RL1 in series brings that to 100.
LPad lPad(double Z1, double Z2, double a, LPadMatch match) {
  double K = network::voltageRatio(a);
  if (Z1 == Z2) {
    // A pad without loss would need an open shunt and no series resistor.
    if (a == 0.0) K = 1.0001;
    // The match argument plays no part for equal impedances. For 50 Ω and a = 0 the replaced K
    // gives about 0.005 Ω in series and 500050 Ω across.
    return {(K - 1.0) * Z2, K / (K - 1.0) * Z2};
  }
  const bool atZ1 = match == LPadMatch::AtZ1;
  if (Z1 < Z2) {
    const double S = std::sqrt(Z2 / Z1);
    if (atZ1) return {(Z2 / S) * (K - S), K / (K * S - 1.0) * (Z2 / S)};
    return {(K * S - 1.0) / K * (Z2 / S), 1.0 / (K - S) * (Z2 / S)};
  }
  const double S = std::sqrt(Z1 / Z2);
  if (atZ1) return {(K * S - 1.0) / K * (Z1 / S), 1.0 / (K - S) * (Z1 / S)};
  return {(Z1 / S) * (K - S), K / (K * S - 1.0) * (Z1 / S)};
}

// Has to split the cases as lPad does, or the picture would show a different circuit from the one
// calculated.
RLBild lPicture(double Z1, double Z2, LPadMatch match) {
  const bool atZ1 = match == LPadMatch::AtZ1;
  if (Z1 == Z2) return RLBild::EqualImpedances;
  if (Z1 < Z2) return atZ1 ? RLBild::Z1BelowZ2MatchedAtZ1 : RLBild::Z1BelowZ2MatchedAtZ2;
  return atZ1 ? RLBild::Z1AboveZ2MatchedAtZ1 : RLBild::Z1AboveZ2MatchedAtZ2;
}

ThreeResistors piPad(double Z1, double Z2, double a) {
  const double K = network::voltageRatio(a);
  if (Z1 == Z2) {
    const double shunt = network::matchedPiShunt(K, Z1);
    return {shunt, network::matchedPiSeries(K, Z1), shunt};
  }
  // At the minimum attenuation the denominator for the higher impedance's shunt becomes zero, and
  // just below it the shunt turns negative. For 100 Ω and 50 Ω, K² - 2.828 K + 1 is zero at K =
  // 2.414, so the caller has to raise a first. K = 4 gives 263.8, 132.6 and 66.1 Ω.
  const double s = std::sqrt(Z1 / Z2);
  return {(K * K - 1.0) / (K * K - 2.0 * K * s + 1.0) * Z1, 0.5 * std::sqrt(Z1 * Z2) * (K * K - 1.0) / K,
          (K * K - 1.0) / (K * K - 2.0 * K / s + 1.0) * Z2};
}

ThreeResistors tPad(double Z1, double Z2, double a) {
  const double K = network::voltageRatio(a);
  if (Z1 == Z2) {
    const double series = network::matchedTSeries(K, Z1);
    return {series, network::matchedTShunt(K, Z1), series};
  }
  // The shunt comes first because both series arms subtract it. For 100 Ω, 50 Ω and K = 4 it is
  // 37.7 Ω, leaving 75.6 and 19.0 Ω. At the minimum attenuation the arm on the lower impedance's
  // side shrinks to zero.
  const double RT2 = 2.0 * std::sqrt(Z1 * Z2) * K / (K * K - 1.0);
  return {Z1 * (K * K + 1.0) / (K * K - 1.0) - RT2, RT2, Z2 * (K * K + 1.0) / (K * K - 1.0) - RT2};
}

std::array<network::Element, 2> lLadder(double Z1, double Z2, const LPad& pad) {
  const network::Element series{network::Placement::Series, pad.RL1};
  const network::Element shunt{network::Placement::Shunt, pad.RL2};
  // The shunt goes on the side of the higher impedance when Z1 < Z2, and also comes first for
  // equal impedances. The series resistor RL1 is therefore the second element in those cases,
  // which the listing has to allow for.
  if (Z1 > Z2) return {series, shunt};
  return {shunt, series};
}

std::array<network::Element, 3> piLadder(const ThreeResistors& pi) {
  return {
      {{network::Placement::Shunt, pi.R1}, {network::Placement::Series, pi.R2}, {network::Placement::Shunt, pi.R3}}};
}

std::array<network::Element, 3> tLadder(const ThreeResistors& t) {
  return {{{network::Placement::Series, t.R1}, {network::Placement::Shunt, t.R2}, {network::Placement::Series, t.R3}}};
}

}  // namespace rnetz

namespace {

// Some of these names appear again as literals in kStartValues and settingsSections, so renaming a
// control means changing them there too.
const QString kZ1 = QStringLiteral("R_E_Z1");
const QString kZ2 = QStringLiteral("R_E_Z2");
const QString kAttenuation = QStringLiteral("R_E_D");
const QString kMinimum = QStringLiteral("L_R_Netz_Min_A");
const QString kLMatch = QStringLiteral("R_RG_LNetz");
const QString kDrawing = QStringLiteral("R_RG_unsym");
const QString kLR1 = QStringLiteral("R_E_L_R1");
const QString kLR2 = QStringLiteral("R_E_L_R2");
const QString kPiR1 = QStringLiteral("R_E_Pi_R1");
const QString kPiR2 = QStringLiteral("R_E_Pi_R2");
const QString kPiR3 = QStringLiteral("R_E_Pi_R3");
const QString kTR1 = QStringLiteral("R_E_T_R1");
const QString kTR2 = QStringLiteral("R_E_T_R2");
const QString kTR3 = QStringLiteral("R_E_T_R3");
const QString kUiButton = QStringLiteral("R_B_UI");
const QString kWindow = QStringLiteral("Form5");

struct PagePicture {
  const char* name;
  const char* artwork;
  const char* hint;
};
const PagePicture kPiUnbalanced{"RPi_I_unsym", "R_I_Pi_unsym", "Schaltung in unsymmetrischer Pi-Form"};
const PagePicture kTUnbalanced{"RT_I_unsym", "R_I_T_unsym", "Schaltung in unsymmetrischer T-Form"};
const PagePicture kPiBalanced{"RPi_I_sym", "R_I_Pi_sym", "Schaltung in symmetrischer Pi-Form"};
const PagePicture kTBalanced{"RT_I_sym", "R_I_T_sym", "Schaltung in symmetrischer T-Form"};
const QString kLUnbalancedHint = QStringLiteral("Schaltung in unsymmetrischer L-Form");
const QString kLBalancedHint = QStringLiteral("Schaltung in symmetrischer L-Form");
// Must equal the highest number in RLBild, since the loops that create and hide the L pictures run
// up to it.
constexpr int kLPictures = 5;
// Gives "R_I_sym3" for a balanced circuit and number 3. The result serves as both control name and
// artwork name.
QString lPictureName(bool balanced, int number) {
  return QStringLiteral("R_I_%1%2").arg(balanced ? "sym" : "unsym").arg(number);
}

// One resistor's row: its label, what the driven network puts on it, and
// whether it is a series resistor split into two halves.
struct ListingRow {
  const char* label;
  // Refers into a LadderAnalysis, which must outlive the row.
  const network::ElementLoad& load;
  bool halved;
};

QStringList listingSection(const QString& name, std::initializer_list<ListingRow> rows, double Us,
                           const Display& display) {
  QStringList lines = network::blockHead(name, 1, 52);
  for (const ListingRow& row : rows) {
    // Each half carries the whole current and half the voltage.
    const double U = row.halved ? row.load.U / 2.0 : row.load.U;
    // Us scales voltage and current for display, but the power is formed from the unscaled values
    // and does not change with it. A halved resistor with 4 V and 0.5 A shows 2 V, 0.5 A and 1 W
    // at Us = 1, and still 1 W at Us = 1.414.
    lines << network::elementRow(row.label, network::cellText(U * Us, "V", display),
                                 network::cellText(row.load.I * Us, "A", display),
                                 network::cellText(U * row.load.I, "W", display));
  }
  return lines;
}

// Lines are added only while no step has failed, as fields are written.
void addLines(Memo& memo, const QStringList& lines) {
  // The lines are already formatted when this runs, so the check also covers the calculation
  // behind them. If it throws, none of this block is added, while earlier blocks stay in the
  // listing.
  throwIfFloatFlagsRaised();
  for (const QString& line : lines) memo.add(line);
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("R_E_Z1", "100,000 Ω"),
    StartValue::text("R_E_Z2", "50,000 Ω"),
    StartValue::text("R_E_D", "12,000 dB"),
    // Calculated with the window's own drive power first.
    StartValue::select("R_RG_LNetz", 1),
    StartValue::select("R_RG_unsym", 0),
    StartValue::text("R_E_P", "1,000 W", "Form5"),
    StartValue::caption("R_L_Leistung", "30,000 dBm", "Form5"),
    StartValue::select("R_RG_UsUeff", 1, "Form5"),
};
}  // namespace

const PageInfo RNetzPage::kInfo{"RNetz", "R - Anpassnetzwerk", 170};

RNetzPage::RNetzPage(const PageSite& site) : Page(site), window_(site.viWindow(kWindow)) {
  // The new value is ignored, because the calculation reads all the inputs from the fields itself.
  const auto calculate = [this](double) { R_Netz_Berechnung(); };
  // The entry writes the Greek omega, the re-formatting the ohm sign.
  const auto impedanceEntry = [this](double Z) { return displayText(Z, kOmega, context().display()); };
  declareFields({
      {.edit = kZ1,
       .text = " 100",
       .hint = "Eingabe der Impedanz Z1",
       .unit = kOhm,
       .lower = "1e-6",
       .upper = "1e+9",
       .rewrite = impedanceEntry,
       .calculate = calculate},
      {.edit = kZ2,
       .text = " 50",
       .hint = "Eingabe der Impedanz Z2",
       .unit = kOhm,
       .lower = "1e-6",
       .upper = "1e+9",
       .rewrite = impedanceEntry,
       .calculate = calculate},
      {.edit = kAttenuation,
       .text = " 12",
       .hint = "Eingabe der Dämpfung (Mindestdämpfung beachten)",
       .unit = " dB",
       .form = TextForm::Level,
       .lower = "0",
       .upper = "1000",
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kLR1, .text = " 250", .hint = "Bauteilwert R1 - L-Glied", .unit = kOhm, .output = true},
      {.edit = kLR2, .text = " 100", .hint = "Bauteilwert R2 - L-Glied", .unit = kOhm, .output = true},
      {.edit = kPiR1, .text = " 25", .hint = "Bauteilwert R1 - Pi-Glied", .unit = kOhm, .output = true},
      {.edit = kPiR2, .text = " 100", .hint = "Bauteilwert R2 - Pi-Glied", .unit = kOhm, .output = true},
      {.edit = kPiR3, .text = " 100", .hint = "Bauteilwert R3 - Pi-Glied", .unit = kOhm, .output = true},
      {.edit = kTR1, .text = " 25", .hint = "Bauteilwert R1 - T-Glied", .unit = kOhm, .output = true},
      {.edit = kTR2, .text = " 100", .hint = "Bauteilwert R2 - T-Glied", .unit = kOhm, .output = true},
      {.edit = kTR3, .text = " 100", .hint = "Bauteilwert R3 - T-Glied", .unit = kOhm, .output = true},
  });

  Form& mainWindow = site.mainWindow;
  mainWindow.add<Label>(kMinimum, "Mindestdämpfung").setHint("kleinst möglicher Dämpfungswert");
  RadioGroup& lMatch = mainWindow.add<RadioGroup>(kLMatch, " L-Form Anpassung ", QStringList{"an Z1", "an Z2"});
  lMatch.setHint("Einstellung Anpassung nur L-Netzwerk");
  lMatch.onItemClick = [this] { R_RG_LNetzClick(); };
  RadioGroup& drawing = mainWindow.add<RadioGroup>(kDrawing, QString(), QStringList{"unsymmetrisch", "symmetrisch"});
  drawing.setHint("Auswahl unsymmetrisch oder symmetrische Schaltung");
  drawing.onItemClick = [this] { R_RG_unsymClick(); };
  Button& ui = mainWindow.add<Button>(kUiButton, "U / I");
  ui.setHint("Anzeige der Spannungen und Ströme der einzelnen Bauteile");
  ui.onClick = [this] { R_B_UIClick(); };

  for (const PagePicture& picture : {kPiUnbalanced, kTUnbalanced, kPiBalanced, kTBalanced})
    mainWindow.add<Picture>(picture.name, picture.artwork).setHint(picture.hint);
  for (const bool sym : {false, true}) {
    for (int number = 1; number <= kLPictures; ++number) {
      const QString name = lPictureName(sym, number);
      mainWindow.add<Picture>(name, name).setHint(sym ? kLBalancedHint : kLUnbalancedHint);
    }
  }
  // As designed: the drawings of the form's impedances.
  showPictures(read(kZ1), read(kZ2));

  // The calculation asks the window for its drive power, so the power is reformatted before it
  // runs.
  declareReformat({kZ1, kZ2}, [this] {
    window_.reformatPower();
    R_Netz_Berechnung();
  });
  // The callback captures this, so it may run only while the page exists.
  window_.setPageRoutine([this] { R_Netz_Berechnung(); });
  declareStartValues(kStartValues);
}

// Index 1 is "symmetrisch"; any other index counts as unbalanced.
bool RNetzPage::balanced() const { return form().radioGroup(kDrawing).itemIndex() == 1; }

LPadMatch RNetzPage::lPadMatch() const {
  return form().radioGroup(kLMatch).itemIndex() == 0 ? LPadMatch::AtZ1 : LPadMatch::AtZ2;
}

void RNetzPage::R_RG_LNetzClick() { R_Netz_Berechnung(); }

void RNetzPage::R_RG_unsymClick() { R_Netz_Berechnung(); }

// Only raises the window: each calculation rewrites the listing, whether or not this button was
// pressed.
void RNetzPage::R_B_UIClick() { window_.showInFront(); }

// Hides all the circuit pictures before showing one each for L, Pi and T, so no earlier state has
// to be remembered. With 100 Ω, 50 Ω, a match at Z1 and a balanced circuit, the L picture is
// "R_I_sym1".
void RNetzPage::showPictures(double Z1, double Z2) {
  for (const PagePicture& picture : {kPiUnbalanced, kTUnbalanced, kPiBalanced, kTBalanced})
    form().picture(picture.name).setVisible(false);
  for (const bool sym : {false, true})
    for (int number = 1; number <= kLPictures; ++number) form().picture(lPictureName(sym, number)).setVisible(false);
  // With equal impedances lPad ignores the choice of port, so the selector is hidden.
  form().radioGroup(kLMatch).setVisible(Z1 != Z2);
  const bool sym = balanced();
  form().picture((sym ? kPiBalanced : kPiUnbalanced).name).setVisible(true);
  form().picture((sym ? kTBalanced : kTUnbalanced).name).setVisible(true);
  form().picture(lPictureName(sym, static_cast<int>(rnetz::lPicture(Z1, Z2, lPadMatch())))).setVisible(true);
}

// The order matters: the attenuation is corrected before any pad is calculated, and the resistor
// fields are written only after all three networks have passed their checks. If a check throws,
// those fields keep their former values.
void RNetzPage::R_Netz_Berechnung() {
  const double Z1 = read(kZ1);
  const double Z2 = read(kZ2);
  Memo& listing = window_.startListing();
  const double Pv = window_.drivePower();
  const network::Drive drive{network::sourceEmf(Pv, Z1), Z1, Z2};
  const double Us = window_.peakFactor();
  showPictures(Z1, Z2);

  // The check takes the true minimum; the text shows it rounded up, so that
  // the minimum written into the field is a realisable attenuation.
  const double aL = rnetz::minimumLossDb(Z1, Z2);
  const QString minimumText = Zahlenausgabe(rnetz::minimumShown(aL, display()), display());
  if (read(kAttenuation) < aL) {
    context().ui().errorBox("Die eingegebene Dämpfung " + form().edit(kAttenuation).text() +
                            " dB ist zu klein.\r\rEs wird die Mindestdämpfung " + minimumText + " dB verwendet.");
    putText(kAttenuation, minimumText + "dB");
  }
  // Read again because the field may just have been raised. An entry of 5 dB between 100 Ω and 50
  // Ω continues as 7.656 dB when three decimals are shown, not as the unrounded minimum.
  const double a = read(kAttenuation);
  const bool sym = balanced();
  const Display shown = display();

  const rnetz::LPad l = rnetz::lPad(Z1, Z2, a, lPadMatch());
  const network::LadderAnalysis lLoads = network::analyseLadder(drive, rnetz::lLadder(Z1, Z2, l));
  // Must use the same comparison as lLadder, or R1 and R2 would swap their loads in the listing.
  // For 100 Ω and 50 Ω the series resistor is element 0; for equal impedances it is element 1.
  const std::size_t seriesIndex = Z1 > Z2 ? 0 : 1;
  addLines(listing, QStringList{QString()} + listingSection(" L-Form",
                                                            {{"   R1 -", lLoads.elements[seriesIndex], sym},
                                                             {"   R2 -", lLoads.elements[1 - seriesIndex], false}},
                                                            Us, shown));

  const rnetz::ThreeResistors pi = rnetz::piPad(Z1, Z2, a);
  // Equal impedances with 0 dB pass the minimum check but divide by zero in the Pi pad. Checking
  // here keeps such values out of the ladder analysis; the L block is already listed by then.
  throwIfFloatFlagsRaised();
  const network::LadderAnalysis piLoads = network::analyseLadder(drive, rnetz::piLadder(pi));
  addLines(listing, QStringList{QString(), QString()} + listingSection(" Pi-Form",
                                                                       {{"   R1 -  ", piLoads.elements[0], false},
                                                                        {"   R2 -  ", piLoads.elements[1], sym},
                                                                        {"   R3 -  ", piLoads.elements[2], false}},
                                                                       Us, shown));

  const rnetz::ThreeResistors t = rnetz::tPad(Z1, Z2, a);
  throwIfFloatFlagsRaised();
  const network::LadderAnalysis tLoads = network::analyseLadder(drive, rnetz::tLadder(t));
  addLines(listing, QStringList{QString(), QString()} + listingSection(" T-Form",
                                                                       {{"   R1 -  ", tLoads.elements[0], sym},
                                                                        {"   R2 -  ", tLoads.elements[1], false},
                                                                        {"   R3 -  ", tLoads.elements[2], sym}},
                                                                       Us, shown));

  // Each half of a balanced series resistor.
  const double part = sym ? 0.5 : 1.0;
  // The analysis used whole series resistors, so halving is left to the output: a balanced 182.8 Ω
  // shows as 91.4 Ω per wire. Shunts lie across both wires and stay whole.
  put(kLR2, l.RL2);
  put(kLR1, l.RL1 * part);
  put(kPiR1, pi.R1);
  put(kPiR2, std::fabs(pi.R2) * part);
  put(kPiR3, pi.R3);
  // Close to the minimum attenuation a series arm of the T is nearly zero and rounding can make it
  // slightly negative; fabs keeps the sign out of the field.
  put(kTR1, std::fabs(t.R1) * part);
  put(kTR2, t.R2);
  put(kTR3, std::fabs(t.R3) * part);
  form().label(kMinimum).setCaption("Dämpfung >  " + minimumText + " dB");
}

// Settings file keys. The network is calculated once all are set.
std::vector<SettingSection> RNetzPage::settingsSections() {
  // Kept in a variable so that the calculation can be attached to it, and placed last among the
  // rows so that it follows the other values.
  SettingRow lNetwork = itemRow("L-Netz", "R_RG_LNetz", 0, 0);
  lNetwork.then = [this](const QString&) { R_Netz_Berechnung(); };
  // These defaults differ from kStartValues, for example 10,00 against 12,000 dB. P and P2 state
  // the same power and must change together: 500 W is 10·log10(500000) = 56.99 dBm.
  return {{"R-Netz",
           {textRow("Z1", "R_E_Z1", "100,00"), textRow("Z2", "R_E_Z2", "50,00"), textRow("a", "R_E_D", "10,00"),
            itemRow("unsym", "R_RG_unsym", 0, 0), textRow("P", "R_E_P", "500,00"),
            textRow("P2", "R_L_Leistung", "56,99"), itemRow("Ueff/Us", "R_RG_UsUeff", 1, 1), lNetwork},
           {"Ueff/Us", "unsym", "L-Netz"}}};
}

}  // namespace korvan
