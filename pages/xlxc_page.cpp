/*
 * Calculates the reactance of an inductor with series loss and of a capacitor with parallel loss,
 * plus impedance, quality and loss resistance. The formulas stand in xlxc; the two halves of the
 * page are built alike and share no values. In each, a radio group selects which of frequency,
 * component value and reactance is computed from the other two. An entry first writes that
 * quantity, then derives loss and impedance, often reading back fields it has just written, so
 * puts must come before the reads that depend on them. Entries of impedance, quality or loss leave
 * frequency, component and reactance alone.
 */
#include "xlxc_page.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace xlxc {
// The two arguments are frequency and inductance in either order, and the callers do use both
// orders. 1 MHz and 10 uH give 62.832 Ω.
double inductiveReactance(double first, double second) { return kTwoPiExtended * first * second; }
double inductorFrequency(double X, double L) { return X / (kTwoPiExtended * L); }
double inductance(double X, double F) { return X / (kTwoPiExtended * F); }
// The loss lies in series with the inductor, so a higher Q means a smaller R: 62.832 Ω at Q = 10
// gives 6.283 Ω.
double seriesLoss(double X, double Q) { return X / Q; }
// Reactance and series loss add at right angles: 62.832 and 6.283 Ω give 63.145 Ω.
double seriesImpedance(double X, double R) { return std::sqrt(X * X + R * R); }
// Inverse of seriesImpedance: Z = 100 and X = 63 give sqrt(10000 - 3969) = 77.66 Ω.
double seriesLossOfImpedance(double Z, double X) { return std::sqrt(std::fabs(Z * Z - X * X)); }
double inductorQuality(double X, double R) { return X / R; }

double angularFrequency(double F) { return kTwoPiExtended * F; }
// The 1.0L in this and the following formulas makes the division run in long double; the result is
// rounded to double on return.
double capacitiveReactance(double F, double C) { return 1.0L / (C * kTwoPiExtended * F); }
// Same quantity as capacitiveReactance with the factors multiplied in another order.
// Floating-point products depend on their order, so swapping one for the other can change the last
// digits.
double capacitiveReactanceOfProduct(double F, double C) { return 1.0L / (F * C * kTwoPiExtended); }
double capacitorFrequency(double X, double C) { return (1.0L / (X * C)) / kTwoPiExtended; }
double capacitance(double X, double F) { return 1.0L / (F * kTwoPiExtended * X); }
// Takes the angular frequency 2 * pi * F, not F; passing a frequency would give a result too large
// by 2 * pi.
double capacitanceAtOmega(double X, double omega) { return 1.0L / (X * omega); }
// For a parallel loss R = Q * X, so here a higher Q means a larger R, the reverse of the inductor.
// Q = 500 at 1 MHz and 1 nF gives 500 * 159.155 Ω = 79.577 kΩ.
double parallelLoss(double Q, double F, double C) { return Q / (C * kTwoPiExtended * F); }
double parallelLossAtOmega(double Q, double omega, double C) { return Q / (omega * C); }
double capacitiveSusceptance(double F, double C) { return kTwoPiExtended * F * C; }
// Conductance and susceptance add at right angles, so the result is below both X and R; with R
// much larger than X it is nearly X.
double parallelImpedance(double X, double R) { return 1.0L / std::sqrt(1.0L / (X * X) + 1.0L / (R * R)); }
// Takes B = 1 / X directly, which spares the detour over the reactance.
double parallelImpedanceOfSusceptance(double B, double R) { return 1.0L / std::sqrt(B * B + 1.0L / (R * R)); }
// Inverse of parallelImpedance, for Z below X: Z = 100 and X = 159 give R = 128.6 Ω. Z equal to X
// divides by zero, which XC_Z_Berechnung rules out before the call.
double parallelLossOfImpedance(double Z, double X) { return std::sqrt(1.0L / (1.0L / (Z * Z) - 1.0L / (X * X))); }
double capacitorQuality(double R, double X) { return R / X; }
double capacitorQualityOfLoss(double R, double F, double C) { return R * kTwoPiExtended * F * C; }
}  // namespace xlxc

namespace {

const QString kHz = QStringLiteral("Hz");
const QString kHenry = QStringLiteral("H");
const QString kFarad = QStringLiteral("F");

// The start values repeat these names as literals, so a renamed field has to be changed there as
// well.
const QString kInductorGroup = QStringLiteral("XLXC_RG_XL");
const QString kInductorPicture = QStringLiteral("XL_I_Ersatzschaltbild");
const QString kInductorFrequency = QStringLiteral("XL_E_F");
const QString kInductance = QStringLiteral("XL_E_L");
const QString kInductorReactance = QStringLiteral("XL_E_X");
const QString kInductorImpedance = QStringLiteral("XL_E_Z");
const QString kInductorQuality = QStringLiteral("XL_E_Q");
const QString kInductorLoss = QStringLiteral("XL_E_R");

const QString kCapacitorGroup = QStringLiteral("XLXC_RG_XC");
const QString kCapacitorPicture = QStringLiteral("XC_I_Ersatzschaltbild");
const QString kCapacitorFrequency = QStringLiteral("XC_E_F");
const QString kCapacitance = QStringLiteral("XC_E_C");
const QString kCapacitorReactance = QStringLiteral("XC_E_X");
const QString kCapacitorImpedance = QStringLiteral("XC_E_Z");
const QString kCapacitorQuality = QStringLiteral("XC_E_Q");
const QString kCapacitorLoss = QStringLiteral("XC_E_R");

// Common limits and write-back for the rows measured in Hz, F or Ω; a row with other limits, such
// as the inductance, is spelled out where it is declared.
FieldRow standardRow(const QString& edit, const QString& text, const QString& hint, const QString& unit,
                     std::function<void(double)> calculate) {
  return {.edit = edit,
          .text = text,
          .hint = hint,
          .unit = unit,
          .lower = "1e-14",
          .upper = "1e+14",
          .rewriteInForm = true,
          .calculate = std::move(calculate)};
}

// The page writes the row with the ohm sign, the user's own entry is
// written back with the Greek capital omega.
FieldRow writtenBackInOmega(const Context& context, FieldRow row) {
  row.rewrite = rewriteDisplay(context, kOmega);
  return row;
}

// The loss resistance rows keep the older messages and parse an empty text.
FieldRow resistanceRow(const QString& edit, const QString& text, std::function<void(double)> calculate) {
  return {.edit = edit,
          .text = text,
          .hint = "Eingabe ohmscher Widerstand",
          .unit = kOhm,
          .lower = "1e-14",
          .upper = "1e+14",
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::Ausserhalb,
          .rewriteInForm = true,
          .calculate = std::move(calculate)};
}

// The quality rows in addition take a plain number and show it without decimals.
FieldRow qualityRow(const Context& context, const QString& edit, const QString& text, const QString& hint,
                    const QString& lower, const QString& upper, std::function<void(double)> calculate) {
  // The write-back lambda keeps a reference to context, which therefore has to outlive the row.
  // The separator is fetched on each write-back, so a later change of it takes effect.
  return {.edit = edit,
          .text = text,
          .hint = hint,
          .lower = lower,
          .upper = upper,
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::Ausserhalb,
          .plainNumber = true,
          .rewrite = [&context](double Q) { return fixedNotation(Q, 0, context.separator()); },
          .calculate = std::move(calculate)};
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("XL_E_F", "1,000 MHz"),
    StartValue::text("XL_E_L", "10,000 uH"),
    StartValue::text("XL_E_X", "62,832 Ω"),
    StartValue::text("XL_E_R", "6,283 Ω"),
    StartValue::text("XL_E_Z", "63,145 Ω"),
    StartValue::text("XL_E_Q", "10"),
    StartValue::colour("XL_E_R", "clMedGray"),
    // Past the last item: "Blindwiderstand".
    StartValue::select("XLXC_RG_XL", 3),
    StartValue::text("XC_E_F", "1,000 MHz"),
    StartValue::text("XC_E_C", "1,000 nF"),
    StartValue::text("XC_E_X", "159,155 Ω"),
    StartValue::text("XC_E_R", "79,577 kΩ"),
    StartValue::text("XC_E_Z", "159,155 Ω"),
    StartValue::text("XC_E_Q", "500"),
    StartValue::colour("XC_E_R", "clMedGray"),
    StartValue::select("XLXC_RG_XC", 3),
};
}  // namespace

const PageInfo XlxcPage::kInfo{"XLXC", "XL / XC", 110};

// The reformat steps come after both halves because they refer to fields declared there.
XlxcPage::XlxcPage(const PageSite& site) : Page(site) {
  declareInductor();
  declareCapacitor();
  declareReformatSteps();
  declareStartValues(kStartValues);
}

// Each callback passes the entry to the matching XL_ method. XL_R_Berechnung takes no value and
// reads the loss field itself.
void XlxcPage::declareInductor() {
  declareFields({
      standardRow(kInductorFrequency, "1", "Eingabe Frequenz", kHz, [this](double F) { XL_F_Berechnung(F); }),
      {.edit = kInductance,
       .text = "1",
       .hint = "Eingabe Induktivität",
       .unit = kHenry,
       .lower = "1e-10",
       .upper = "1e+12",
       .rewriteInForm = true,
       .calculate = [this](double L) { XL_L_Berechnung(L); }},
      standardRow(kInductorReactance, "63", "Eingabe Blindwiderstand", kOhm, [this](double X) { XL_X_Berechnung(X); }),
      standardRow(kInductorImpedance, "100", "Eingabe Scheinwiderstand", kOhm,
                  [this](double Z) { XL_Z_Berechnung(Z); }),
      qualityRow(context(), kInductorQuality, "50", "Eingabe Bauteil Güte ", "1e-6", "1e+6",
                 [this](double Q) { XL_Q_Berechnung(Q); }),
      resistanceRow(kInductorLoss, "63", [this](double) { XL_R_Berechnung(); }),
  });
  form().add<RadioGroup>(kInductorGroup, " berechnen ", QStringList{"Frequenz", "Induktivität", "Blindwiderstand"});
  form()
      .add<Picture>(kInductorPicture, kInductorPicture)
      .setHint("Ersatzschaltbild der Induktivität L mit ihrem Reihenverlustwiderstand Rv");

  // A click only changes which field is locked; nothing is recalculated until a value is entered.
  // The list has to follow the order of the radio buttons, since enableSelected matches them by
  // position.
  form().radioGroup(kInductorGroup).onItemClick = [this] {
    enableSelected(kInductorGroup, {kInductorFrequency, kInductance, kInductorReactance});
  };
  // Quality and loss determine each other at a given reactance, so clicking one marks it as the
  // leading value and greys the other.
  form().edit(kInductorQuality).onClick = [this] { markActive(kInductorQuality, kInductorLoss); };
  form().edit(kInductorLoss).onClick = [this] { markActive(kInductorLoss, kInductorQuality); };
}

// Built like the inductor half, but reactance and impedance go through writtenBackInOmega, and the
// capacitance takes the common limits of standardRow.
void XlxcPage::declareCapacitor() {
  declareFields({
      standardRow(kCapacitorFrequency, "1", "Eingabe Frequenz", kHz, [this](double F) { XC_F_Berechnung(F); }),
      standardRow(kCapacitance, "1", "Eingabe Kapazität", kFarad, [this](double C) { XC_C_Berechnung(C); }),
      writtenBackInOmega(context(), standardRow(kCapacitorReactance, "159", "Eingabe Blindwiderstand", kOhm,
                                                [this](double X) { XC_X_Berechnung(X); })),
      writtenBackInOmega(context(), standardRow(kCapacitorImpedance, "100", "Eingabe Scheinwiderstand", kOhm,
                                                [this](double Z) { XC_Z_Berechnung(Z); })),
      qualityRow(context(), kCapacitorQuality, " 500", "Eingabe Bauteil Güte", "1e-14", "1e+14",
                 [this](double Q) { XC_Q_Berechnung(Q); }),
      resistanceRow(kCapacitorLoss, "63", [this](double) { XC_R_Berechnung(); }),
  });
  form().add<RadioGroup>(kCapacitorGroup, " berechnen ", QStringList{"Frequenz", "Kapazität", "Blindwiderstand"});
  form()
      .add<Picture>(kCapacitorPicture, kCapacitorPicture)
      .setHint("Ersatzschaltbild der Kapazität C mit ihrem parallelen Verlustwiderstand Rv");

  form().radioGroup(kCapacitorGroup).onItemClick = [this] {
    enableSelected(kCapacitorGroup, {kCapacitorFrequency, kCapacitance, kCapacitorReactance});
  };
  form().edit(kCapacitorQuality).onClick = [this] { markActive(kCapacitorQuality, kCapacitorLoss); };
  form().edit(kCapacitorLoss).onClick = [this] { markActive(kCapacitorLoss, kCapacitorQuality); };
}

// For each half the frequency step comes first and the component value follows as a plain rewrite.
void XlxcPage::declareReformatSteps() {
  // The frequency steps calculate with the value as read, not as re-written.
  context().addReformatStep([this] {
    const double F = read(kInductorFrequency);
    put(kInductorFrequency, F);
    XL_F_Berechnung(F);
  });
  // The inductance needs its own entry because XL_F_Berechnung writes it only when it is the
  // computed quantity.
  declareReformat({kInductance});
  context().addReformatStep([this] {
    const double F = read(kCapacitorFrequency);
    put(kCapacitorFrequency, F);
    XC_F_Berechnung(F);
  });
  declareReformat({kCapacitance});
}

// The cast relies on the enumerators of Computed having the positions of the radio buttons:
// frequency, component, reactance. Reordering one without the other would compute the wrong field.
XlxcPage::Computed XlxcPage::computedByInductor() const {
  return static_cast<Computed>(form().radioGroup(kInductorGroup).itemIndex());
}

XlxcPage::Computed XlxcPage::computedByCapacitor() const {
  return static_cast<Computed>(form().radioGroup(kCapacitorGroup).itemIndex());
}

// Writes a bare number without unit, as the calculations read the quality back with readPlain.
void XlxcPage::putQuality(const QString& edit, double Q, int decimals) const {
  putText(edit, fixedNotation(Q, decimals, context().separator()));
}

// Locks the field that the page computes and opens the others. An index that matches no entry of
// the list leaves all of them enabled.
void XlxcPage::enableSelected(const QString& group, const QStringList& edits) const {
  const int selected = form().radioGroup(group).itemIndex();
  for (int i = 0; i < edits.size(); ++i) form().edit(edits[i]).setEnabled(i != selected);
}

// Changes colours only. Entries of frequency, component or reactance derive the loss from the
// quality whichever of the two is marked.
void XlxcPage::markActive(const QString& active, const QString& passive) const {
  form().edit(active).setColour("clWindowText");
  form().edit(passive).setColour("clMedGray");
}

// ---------------------------------------------------------------- inductor, series loss

void XlxcPage::XL_F_Berechnung(double Zahl) {
  const double F = Zahl;
  if (computedByInductor() == Computed::Component) put(kInductance, xlxc::inductance(read(kInductorReactance), F));
  if (computedByInductor() == Computed::Reactance)
    put(kInductorReactance, xlxc::inductiveReactance(read(kInductance), F));
  const double Q = readPlain(kInductorQuality);
  // Read after the branches above, so it is either the reactance just written or the untouched
  // field.
  const double X = read(kInductorReactance);
  const double R = xlxc::seriesLoss(X, Q);
  put(kInductorLoss, R);
  put(kInductorImpedance, xlxc::seriesImpedance(X, R));
}

// 10 uH with a reactance of 62.832 Ω gives 1 MHz when the frequency is computed; with the
// reactance computed instead, the frequency field is the one that stays.
void XlxcPage::XL_L_Berechnung(double Zahl) {
  const double L = Zahl;
  if (computedByInductor() == Computed::Frequency)
    put(kInductorFrequency, xlxc::inductorFrequency(read(kInductorReactance), L));
  if (computedByInductor() == Computed::Reactance)
    put(kInductorReactance, xlxc::inductiveReactance(read(kInductorFrequency), L));
  const double Q = readPlain(kInductorQuality);
  const double X = read(kInductorReactance);
  const double R = xlxc::seriesLoss(X, Q);
  put(kInductorLoss, R);
  put(kInductorImpedance, xlxc::seriesImpedance(X, R));
}

// The entered X is used directly for loss and impedance, since no branch writes the reactance
// field here.
void XlxcPage::XL_X_Berechnung(double Zahl) {
  const double X = Zahl;
  if (computedByInductor() == Computed::Frequency)
    put(kInductorFrequency, xlxc::inductorFrequency(X, read(kInductance)));
  if (computedByInductor() == Computed::Component) put(kInductance, xlxc::inductance(X, read(kInductorFrequency)));
  const double R = xlxc::seriesLoss(X, readPlain(kInductorQuality));
  put(kInductorLoss, R);
  put(kInductorImpedance, xlxc::seriesImpedance(X, R));
}

// Holds X and splits Z into reactance and loss, then derives Q from the loss as the field now
// shows it. Z = 100 and X = 63 give R = 77.66 Ω and Q = 0.81.
void XlxcPage::XL_Z_Berechnung(double Zahl) {
  const double Z = Zahl;
  put(kInductorLoss, xlxc::seriesLossOfImpedance(Z, read(kInductorReactance)));
  const double X = read(kInductorReactance);
  const double R = read(kInductorLoss);
  // Uses the decimals set in the context, whereas XL_R_Berechnung writes Q with none; without
  // decimals the 0.81 would appear as 1.
  putQuality(kInductorQuality, xlxc::inductorQuality(X, R), context().decimals());
}

// Ignores the value passed and works from the field's text. The impedance uses the loss read back
// from its field, so the two shown values fit together.
void XlxcPage::XL_Q_Berechnung(double) {
  const double Q = readPlain(kInductorQuality);
  put(kInductorLoss, xlxc::seriesLoss(read(kInductorReactance), Q));
  const double R = read(kInductorLoss);
  const double X = read(kInductorReactance);
  put(kInductorImpedance, xlxc::seriesImpedance(X, R));
}

// Counterpart of XL_Q_Berechnung: Q follows from the loss. X = 62.832 and R = 5 give Q = 12.57,
// shown as 13, and Z = 63.03 Ω; Z is taken from R, not from the rounded Q.
void XlxcPage::XL_R_Berechnung() {
  const double X = read(kInductorReactance);
  const double R = read(kInductorLoss);
  // Q is a plain number, so it follows the resistance in every result view.
  putQuality(kInductorQuality, xlxc::inductorQuality(X, R), 0);
  put(kInductorImpedance, xlxc::seriesImpedance(X, R));
}

// ---------------------------------------------------------------- capacitor, parallel loss

void XlxcPage::XC_F_Berechnung(double Zahl) {
  const double F = Zahl;
  const double omega = xlxc::angularFrequency(F);
  if (computedByCapacitor() == Computed::Component)
    put(kCapacitance, xlxc::capacitanceAtOmega(read(kCapacitorReactance), omega));
  if (computedByCapacitor() == Computed::Reactance)
    put(kCapacitorReactance, xlxc::capacitiveReactanceOfProduct(F, read(kCapacitance)));
  const double Q = readPlain(kCapacitorQuality);
  const double R = xlxc::parallelLossAtOmega(Q, omega, read(kCapacitance));
  put(kCapacitorLoss, R);
  const double X = read(kCapacitorReactance);
  put(kCapacitorImpedance, xlxc::parallelImpedance(X, R));
}

// Loss and impedance are worked out from F and C rather than from the reactance field, so a
// computed frequency has to be written before either is calculated.
void XlxcPage::XC_C_Berechnung(double Zahl) {
  const double C = Zahl;
  if (computedByCapacitor() == Computed::Frequency)
    put(kCapacitorFrequency, xlxc::capacitorFrequency(read(kCapacitorReactance), C));
  if (computedByCapacitor() == Computed::Reactance)
    put(kCapacitorReactance, xlxc::capacitiveReactance(read(kCapacitorFrequency), C));
  const double Q = readPlain(kCapacitorQuality);
  const double R = xlxc::parallelLoss(Q, read(kCapacitorFrequency), C);
  put(kCapacitorLoss, R);
  const double F = read(kCapacitorFrequency);
  // B = 2 * pi * F * C is 1 / X; 1 MHz and 1 nF give 0.00628 S, the inverse of 159.155 Ω.
  const double B = xlxc::capacitiveSusceptance(F, C);
  put(kCapacitorImpedance, xlxc::parallelImpedanceOfSusceptance(B, R));
}

// The loss is derived from F and C, one of which may just have been computed from X, so both are
// read only after the branches.
void XlxcPage::XC_X_Berechnung(double Zahl) {
  const double X = Zahl;
  if (computedByCapacitor() == Computed::Frequency)
    put(kCapacitorFrequency, xlxc::capacitorFrequency(X, read(kCapacitance)));
  if (computedByCapacitor() == Computed::Component) put(kCapacitance, xlxc::capacitance(X, read(kCapacitorFrequency)));
  const double Q = readPlain(kCapacitorQuality);
  const double C = read(kCapacitance);
  const double R = xlxc::parallelLoss(Q, read(kCapacitorFrequency), C);
  put(kCapacitorLoss, R);
  put(kCapacitorImpedance, xlxc::parallelImpedance(X, R));
}

// Ignores the value passed and reads the impedance field. X is held, and loss and quality follow
// from how far Z lies below it.
void XlxcPage::XC_Z_Berechnung(double) {
  const double Z = read(kCapacitorImpedance);
  const double X = read(kCapacitorReactance);
  // An impedance equal to the reactance means no loss, that is an infinite R, which no field can
  // show; the old loss and quality stay.
  if (Z == X) return;
  // Z above X has no parallel resistance: the root of a negative number ends the calculation.
  const double R = xlxc::parallelLossOfImpedance(Z, X);
  put(kCapacitorLoss, R);
  putQuality(kCapacitorQuality, xlxc::capacitorQuality(R, read(kCapacitorReactance)), 0);
}

// A new quality changes only loss and impedance, because reactance, frequency and capacitance do
// not depend on it.
void XlxcPage::XC_Q_Berechnung(double) {
  const double Q = readPlain(kCapacitorQuality);
  const double C = read(kCapacitance);
  const double R = xlxc::parallelLoss(Q, read(kCapacitorFrequency), C);
  put(kCapacitorLoss, R);
  const double X = read(kCapacitorReactance);
  put(kCapacitorImpedance, xlxc::parallelImpedance(X, R));
}

// Inverse of XC_Q_Berechnung: Q = R / X, written with F and C. 79.577 kΩ at 1 MHz and 1 nF gives
// 500.
void XlxcPage::XC_R_Berechnung() {
  const double R = read(kCapacitorLoss);
  const double F = read(kCapacitorFrequency);
  // Q is a plain number, so it follows the resistance in every result view.
  putQuality(kCapacitorQuality, xlxc::capacitorQualityOfLoss(R, F, read(kCapacitance)), 0);
  const double X = read(kCapacitorReactance);
  put(kCapacitorImpedance, xlxc::parallelImpedance(X, R));
}

// Settings file keys.
std::vector<SettingSection> XlxcPage::settingsSections() {
  // The keys are what a stored file is matched by, so they must not be renamed along with the
  // fields; "Verlustfaktor", for instance, holds the text of the capacitor's quality field. Unlike
  // the VSWR page, no row starts a calculation: the results are stored as texts too, along with
  // the colours that mark quality or loss as leading.
  return {
      {"XL",
       {itemRow("F-L-X", kInductorGroup, 3, 2), textRow("Frequenz", kInductorFrequency, "1,000"),
        textRow("Induktivitaet", kInductance, "10,000"), textRow("BlindR", kInductorReactance, "62,830"),
        textRow("WirkR", kInductorLoss, "6,283"), textRow("ScheinR", kInductorImpedance, "63,145"),
        textRow("Guete-L", kInductorQuality, "10,000"), colourRow("Schrift_Guete", kInductorQuality, "clWindowText"),
        colourRow("Schrift_VerlustR", kInductorLoss, "clMedGray")}},
      {"XC",
       {itemRow("F-C-X", kCapacitorGroup, 3, 2), textRow("Frequenz", kCapacitorFrequency, "1,000"),
        textRow("Kapazitaet", kCapacitance, "1,000"), textRow("WirkR", kCapacitorLoss, "6,283"),
        textRow("BlindR", kCapacitorReactance, "159,150"), textRow("ScheinR", kCapacitorImpedance, "159,150"),
        textRow("Verlustfaktor", kCapacitorQuality, "159,150"),
        colourRow("Schrift_Guete", kCapacitorQuality, "clWindowText"),
        colourRow("Schrift_VerlustR", kCapacitorLoss, "clMedGray")}},
  };
}

}  // namespace korvan
