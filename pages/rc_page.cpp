/*
 * Computes the characteristic frequency, time constant and parts of an RC element, a Wien bridge
 * or a twin-T bridge. Two members steer it: RCGlied holds the circuit and RCAuswahl the quantity
 * to be computed, and only the click handlers of the two radio groups set them. Each entry routine
 * reads the remaining fields, recomputes the quantity chosen by RCAuswahl and then writes the
 * values that depend on it. R1 and C1 are the leading parts; the shunt parts R2 and C2 of the
 * twin-T bridge are derived from them, or lead back to them when entered themselves.
 */
#include "rc_page.h"

#include "constants.h"

namespace korvan {

namespace rc {
// Extended precision inside, each result stored as a double.
double frequency(double R, double C) { return 1.0L / (R * kTwoPiExtended * C); }
// The same relation as for R and C with tau = R·C: 1.59 ms gives 100.1 Hz.
double frequencyOfTimeConstant(double tau) { return 1.0L / (tau * kTwoPiExtended); }
// With f = 100 Hz and C = 15.92 µF this gives 99.97 Ω. A zero frequency or capacitance would
// divide by zero.
double resistance(double f, double C) { return 1.0L / (C * kTwoPiExtended * f); }
double capacitance(double f, double R) { return 1.0L / (R * kTwoPiExtended * f); }
double timeConstant(double R, double C) { return R * C; }
// Halving R and doubling C leaves the product unchanged, so the shunt parts have the time constant
// of R1 and C1. 99.97 Ω and 15.92 µF give 49.99 Ω and 31.84 µF; the two functions after these undo
// the step.
double twinTShuntResistance(double R1) { return R1 / 2.0; }
double twinTShuntCapacitance(double C1) { return 2.0 * C1; }
double twinTSeriesResistance(double R2) { return 2.0 * R2; }
double twinTSeriesCapacitance(double C2) { return C2 / 2.0; }
}  // namespace rc

namespace {
const QString kFrequency = QStringLiteral("RC_E_F");
const QString kTimeConstant = QStringLiteral("RC_E_s");
const QString kR1 = QStringLiteral("RC_E_R1");
const QString kR2 = QStringLiteral("RC_E_R2");
const QString kC1 = QStringLiteral("RC_E_C1");
const QString kC2 = QStringLiteral("RC_E_C2");
const QString kCircuitGroup = QStringLiteral("RC_RG_Schaltung");
const QString kComputedGroup = QStringLiteral("RC_RG_Auswahl");
// The label names are repeated as literals in the start values, which disable the two shunt part
// labels; both places must agree.
const QString kFrequencyLabel = QStringLiteral("Label30");
const QString kR2Label = QStringLiteral("Label33");
const QString kC2Label = QStringLiteral("Label35");
const QString kRcGliedPicture = QStringLiteral("Image1");
const QString kWienPicture = QStringLiteral("Image32");
const QString kTwinTPicture = QStringLiteral("Image31");

const QString kCutOff = QStringLiteral("Grenzfrequenz");
const QString kCentre = QStringLiteral("Mittenfrequenz");
// The shunt parts of the twin-T bridge hold no value for the other circuits.
const QString kNoShuntPart = QStringLiteral("      ");

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::enabled("Label33", false),    StartValue::enabled("Label35", false),
    StartValue::enabled("RC_E_R2", false),    StartValue::enabled("RC_E_C2", false),
    StartValue::text("RC_E_R2", "      "),    StartValue::text("RC_E_C2", "      "),
    StartValue::text("RC_E_F", "100,000 Hz"), StartValue::text("RC_E_s", "1,590 ms"),
    StartValue::text("RC_E_R1", "99,972 Ω"),  StartValue::text("RC_E_C1", "15,920 µF"),
    StartValue::select("RC_RG_Schaltung", 0), StartValue::select("RC_RG_Auswahl", 0),
};
}  // namespace

const PageInfo RcPage::kInfo{"RCGlieder", "RC-Glieder", 140};

RcPage::RcPage(const PageSite& site) : Page(site) {
  const Context& ctx = context();
  declareFields({
      {.edit = kFrequency,
       .text = "100",
       .hint = "Eingabe der Grenzfrequenz (-3dB)",
       .unit = "Hz",
       .lower = "1e-6",
       .upper = "1e+15",
       .rewriteInForm = true,
       .calculate = [this](double f) { RC_F_Berechnung(f); }},
      {.edit = kTimeConstant,
       .text = "1",
       .hint = "Eingabe der Zeitkonstante",
       .unit = "s",
       .lower = "1e-15",
       .upper = "1e+6",
       .rewriteInForm = true,
       .calculate = [this](double tau) { RC_s_Berechnung(tau); }},
      // The user's resistor entries are written with the Greek capital omega.
      {.edit = kR1,
       .text = "99",
       .hint = "Eingabe des Widerstandes R1",
       .unit = kOhm,
       .lower = "1e-5",
       .upper = "1e12",
       .rewrite = rewriteDisplay(ctx, kOmega),
       .calculate = [this](double R1) { RC_R1_Berechnung(R1); }},
      {.edit = kR2,
       .text = "99",
       .hint = "Eingabe des Widerstandes R2",
       .unit = kOhm,
       .lower = "1e-5",
       .upper = "1e12",
       .rewrite = rewriteDisplay(ctx, kOmega),
       .calculate = [this](double R2) { RC_R2_Berechnung(R2); }},
      {.edit = kC1,
       .text = "16",
       .hint = "Eingabe des Kondensators C1",
       .unit = "F",
       .lower = "1e-24",
       .upper = "1e+12",
       .rewriteInForm = true,
       .calculate = [this](double C1) { RC_C1_Berechnung(C1); }},
      {.edit = kC2,
       .text = "16",
       .hint = "Eingabe des Kondensators C2",
       .unit = "F",
       .lower = "1e-24",
       .upper = "1e+12",
       .rewriteInForm = true,
       .calculate = [this](double C2) { RC_C2_Berechnung(C2); }},
  });
  // The controls created here include the labels, groups and pictures that the click handlers look
  // up by name.
  createControls();
  // Blank shunt parts keep their text (a blank field is skipped).
  declareReformat({kFrequency, kTimeConstant, kR1, kC1, kR2, kC2});
  declareStartValues(kStartValues);
}

void RcPage::createControls() {
  form().add<Label>(kFrequencyLabel, kCutOff);
  form().add<Label>(kR2Label, QStringLiteral("Widerstand R2"));
  form().add<Label>(kC2Label, QStringLiteral("Kondensator C2"));
  form()
      .add<RadioGroup>(kCircuitGroup, QStringLiteral(" Schaltung "),
                       QStringList{"RC-Glied", "Wien-Brücke", "Doppel-T-Brücke"})
      .onItemClick = [this] { RC_RG_SchaltungClick(); };
  // The order of the items is tied to the enum Computed: RC_RG_AuswahlClick turns the index into
  // the enum value by adding 1. The circuit group is evaluated by index as well.
  form().add<RadioGroup>(kComputedGroup, QStringLiteral(" Auswahl "), QStringList{"F / s", "R", "C"}).onItemClick =
      [this] { RC_RG_AuswahlClick(); };
  form().add<Picture>(kRcGliedPicture, QStringLiteral("RC_I_RCGlied"));
  form().add<Picture>(kWienPicture, QStringLiteral("RC_I_Wien")).setHint(QStringLiteral("Schaltbild"));
  form().add<Picture>(kTwinTPicture, QStringLiteral("RC_I_DoppelT"));
  // Until a circuit is chosen the page shows the RC element.
  form().picture(kWienPicture).setVisible(false);
  form().picture(kTwinTPicture).setVisible(false);
}

void RcPage::enableFor(Computed computed, bool withShuntParts) const {
  // Before the first choice no field is locked or released, so the states set elsewhere remain.
  if (computed == Computed::None) return;
  // Frequency and time constant determine each other, so they are locked and released together.
  const bool timeEnabled = computed != Computed::FrequencyAndTime;
  const bool R1Enabled = computed != Computed::Resistance;
  const bool C1Enabled = computed != Computed::Capacitance;
  form().edit(kFrequency).setEnabled(timeEnabled);
  form().edit(kTimeConstant).setEnabled(timeEnabled);
  form().edit(kR1).setEnabled(R1Enabled);
  form().edit(kC1).setEnabled(C1Enabled);
  // Without shunt parts R2 and C2 are left untouched, not disabled; the caller has to do that.
  // With them, R2 follows the state of R1 and C2 that of C1, as each pair is one quantity.
  if (withShuntParts) {
    form().edit(kR2).setEnabled(R1Enabled);
    form().edit(kC2).setEnabled(C1Enabled);
  }
}

void RcPage::showCircuit(const QString& picture, bool shuntParts, const QString& frequencyCaption) const {
  for (const QString& name : {kRcGliedPicture, kWienPicture, kTwinTPicture})
    form().picture(name).setVisible(name == picture);
  form().label(kR2Label).setEnabled(shuntParts);
  form().label(kC2Label).setEnabled(shuntParts);
  form().label(kFrequencyLabel).setCaption(frequencyCaption);
  // Applies the current choice again, because the circuit decides whether R2 and C2 take part in
  // it.
  enableFor(RCAuswahl, shuntParts);
}

void RcPage::RC_RG_SchaltungClick() {
  switch (form().radioGroup(kCircuitGroup).itemIndex()) {
    case 0:
    case 1: {
      // RC element and Wien bridge differ only in picture, caption and the value stored in
      // RCGlied; both work with R1 and C1 alone.
      const bool rcGlied = form().radioGroup(kCircuitGroup).itemIndex() == 0;
      showCircuit(rcGlied ? kRcGliedPicture : kWienPicture, false, rcGlied ? kCutOff : kCentre);
      for (const QString& shuntPart : {kR2, kC2}) {
        // Needed when coming from the twin-T bridge, where R2 and C2 may be enabled: showCircuit
        // called without shunt parts does not lock them.
        form().edit(shuntPart).setEnabled(false);
        putText(shuntPart, kNoShuntPart);
      }
      RCGlied = rcGlied ? Circuit::RcGlied : Circuit::WienBridge;
      break;
    }
    case 2:
      showCircuit(kTwinTPicture, true, kCentre);
      // Computed directly, since RCGlied still holds the previous circuit at this point and
      // twinTUpdate would return without writing.
      put(kR2, rc::twinTShuntResistance(read(kR1)));
      put(kC2, rc::twinTShuntCapacitance(read(kC1)));
      RCGlied = Circuit::TwinTBridge;
      break;
    default:
      break;
  }
}

void RcPage::RC_RG_AuswahlClick() {
  const int item = form().radioGroup(kComputedGroup).itemIndex();
  // Keeps the cast within the enum: items 0 to 2 become FrequencyAndTime, Resistance and
  // Capacitance. Any other index leaves the last choice in force.
  if (item < 0 || item > 2) return;
  RCAuswahl = static_cast<Computed>(item + 1);
  // Only the locks change here; the values are recomputed with the next entry.
  enableFor(RCAuswahl, RCGlied == Circuit::TwinTBridge);
}

void RcPage::twinTUpdate(double R1, double C1) const {
  // For the other circuits the shunt fields hold blanks, which must not be overwritten with
  // numbers.
  if (RCGlied != Circuit::TwinTBridge) return;
  put(kR2, rc::twinTShuntResistance(R1));
  put(kC2, rc::twinTShuntCapacitance(C1));
}

// The entered frequency is met by adjusting the chosen part. With R computed and C1 = 15.92 µF,
// 200 Hz gives R1 = 49.99 Ω and a time constant of 0.796 ms.
void RcPage::RC_F_Berechnung(double f) {
  double R1 = read(kR1);
  double C1 = read(kC1);
  if (RCAuswahl == Computed::Resistance) {
    R1 = rc::resistance(f, C1);
    put(kR1, R1);
  }
  if (RCAuswahl == Computed::Capacitance) {
    C1 = rc::capacitance(f, R1);
    put(kC1, C1);
  }
  // Has to come after both branches, so that R2 and C2 follow the new R1 or C1 and not the one
  // read at the start.
  twinTUpdate(R1, C1);
  put(kTimeConstant, rc::timeConstant(R1, C1));
}

void RcPage::RC_s_Berechnung(double tau) {
  double R1 = read(kR1);
  double C1 = read(kC1);
  // The time constant is turned into a frequency first, so the part can be found with the same
  // formulas as in RC_F_Berechnung. With C1 = 15.92 µF, 1.59 ms leads to R1 = 99.87 Ω.
  const double f = rc::frequencyOfTimeConstant(tau);
  put(kFrequency, f);
  if (RCAuswahl == Computed::Resistance) {
    R1 = rc::resistance(f, C1);
    put(kR1, R1);
  } else if (RCAuswahl == Computed::Capacitance) {
    C1 = rc::capacitance(f, R1);
    put(kC1, C1);
  }
  twinTUpdate(R1, C1);
}

void RcPage::RC_R1_Berechnung(double R1) {
  // Read before any field is written: if C is computed, this is the frequency that has to be kept.
  // R1 = 50 Ω at 100 Hz then gives C1 = 31.83 µF.
  const double f = read(kFrequency);
  double C1 = read(kC1);
  // Here the parts are given and the frequency follows: 50 Ω with 15.92 µF gives 199.9 Hz and
  // 0.796 ms.
  if (RCAuswahl == Computed::FrequencyAndTime) {
    put(kFrequency, rc::frequency(R1, C1));
    put(kTimeConstant, rc::timeConstant(R1, C1));
  }
  if (RCAuswahl == Computed::Capacitance) {
    C1 = rc::capacitance(f, R1);
    put(kC1, C1);
  }
  twinTUpdate(R1, C1);
  put(kTimeConstant, rc::timeConstant(R1, C1));
}

// Mirror of RC_R1_Berechnung with the parts exchanged: either the frequency follows the new C1, or
// R1 is adjusted to keep the frequency.
void RcPage::RC_C1_Berechnung(double C1) {
  const double f = read(kFrequency);
  double R1 = read(kR1);
  if (RCAuswahl == Computed::FrequencyAndTime) {
    put(kFrequency, rc::frequency(R1, C1));
    put(kTimeConstant, rc::timeConstant(R1, C1));
  }
  if (RCAuswahl == Computed::Resistance) {
    R1 = rc::resistance(f, C1);
    put(kR1, R1);
  }
  twinTUpdate(R1, C1);
  put(kTimeConstant, rc::timeConstant(R1, C1));
}

// Works back from the shunt resistor: R2 = 50 Ω means R1 = 100 Ω, and everything else follows from
// R1. RCGlied is not checked, so the routine relies on R2 being locked for the other circuits.
void RcPage::RC_R2_Berechnung(double R2) {
  const double f = read(kFrequency);
  double C1 = read(kC1);
  const double R1 = rc::twinTSeriesResistance(R2);
  put(kR1, R1);
  if (RCAuswahl == Computed::FrequencyAndTime) {
    put(kFrequency, rc::frequency(R1, C1));
    put(kTimeConstant, rc::timeConstant(R1, C1));
  }
  if (RCAuswahl == Computed::Capacitance) {
    C1 = rc::capacitance(f, R1);
    put(kC1, C1);
    // C2 changes only if C1 did, so it is written here directly. twinTUpdate would also overwrite
    // R2, the field just entered.
    put(kC2, rc::twinTShuntCapacitance(C1));
  }
  put(kTimeConstant, rc::timeConstant(R1, C1));
}

void RcPage::RC_C2_Berechnung(double C2) {
  const double f = read(kFrequency);
  double R1 = read(kR1);
  // C1 is half of C2: 31.84 µF gives 15.92 µF. With R computed at 100 Hz, R1 becomes 99.97 Ω and
  // R2 follows with 49.99 Ω.
  const double C1 = rc::twinTSeriesCapacitance(C2);
  put(kC1, C1);
  if (RCAuswahl == Computed::FrequencyAndTime) {
    put(kFrequency, rc::frequency(R1, C1));
    put(kTimeConstant, rc::timeConstant(R1, C1));
  }
  if (RCAuswahl == Computed::Resistance) {
    R1 = rc::resistance(f, C1);
    put(kR1, R1);
    put(kR2, rc::twinTShuntResistance(R1));
  }
  put(kTimeConstant, rc::timeConstant(R1, C1));
}

// Settings file keys.
std::vector<SettingSection> RcPage::settingsSections() {
  // RCGlied and RCAuswahl have no rows of their own; what is stored is the index of each radio
  // group.
  return {{"RC-Glieder",
           {itemRow("RC-Wien-Doppel", "RC_RG_Schaltung", 0, 0), itemRow("Fs-R-C", "RC_RG_Auswahl", 1, 0),
            textRow("Frequenz", "RC_E_F", "100,00"), textRow("Zeitkonstante", "RC_E_s", "1,59"),
            textRow("WiderstandR1", "RC_E_R1", "99,87"), textRow("WiderstandR2", "RC_E_R2", "50,00"),
            textRow("KondensatorC1", "RC_E_C1", "15,92"), textRow("KondensatorC2", "RC_E_C2", "31,84")}}};
}

}  // namespace korvan
