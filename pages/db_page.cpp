/*
 * Converts between a level in dB and a plain factor and works out the output from the input, once
 * for voltages and once for powers. Both sub-pages share the same handlers and differ only in
 * their table, above all in k. The fields themselves hold the state: a handler takes the value
 * just entered, reads the input or factor it still needs from the form and writes the results
 * back.
 */
#include "db_page.h"

#include <cmath>

namespace korvan {

namespace db {
// 20 dB is a factor of 10 with k = 20 (voltage) but 100 with k = 10 (power).
double factorOfLevel(double a, double k) { return std::pow(10.0, a / k); }
// The inverse of factorOfLevel; needs f above zero, as the lower limits of both factor rows are.
double levelOfFactor(double f, double k) { return k * std::log10(f); }
// The step is taken from the size of the level, so it is at least 1, and the sign chooses between
// multiplying and dividing. With -20 dB, k = 20 and 5 V the step is 10 and the output 0.5 V; at 0
// dB the step is 1 and changes nothing.
double outputOfLevel(double in, double a, double k) {
  const double step = std::pow(10.0, std::fabs(a) / k);
  return a > 0 ? in * step : in / step;
}
double outputOfFactor(double in, double f) { return in * f; }
Gain gainOfLevel(double a) { return a > 0 ? Gain::Amplification : a < 0 ? Gain::Attenuation : Gain::Unity; }
Gain gainOfFactor(double f) { return f > 1 ? Gain::Amplification : f < 1 ? Gain::Attenuation : Gain::Unity; }
}  // namespace db

namespace {
const QString kDbUnit = QStringLiteral(" dB");
const QString kAmplification = QStringLiteral("Verstärkung");
const QString kAttenuation = QStringLiteral("Dämpfung");

FieldRow inputRow(const QString& edit, const QString& text, const QString& hint, const QString& unit) {
  return {
      .edit = edit, .text = text, .hint = hint, .unit = unit, .lower = "1e-12", .upper = "1e12", .rewriteInForm = true};
}

// The 298 dB limit fits the upper limits of the factor rows: 10^(298/20) is 7.94e14, just under
// 8e14, and 10^(298/10) is 6.3096e29, just under 631e27.
FieldRow dBRow(const QString& edit, const QString& text, const QString& hint) {
  return {.edit = edit,
          .text = text,
          .hint = hint,
          .unit = kDbUnit,
          .form = TextForm::Level,
          .lower = "-298",
          .upper = "298",
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::NichtRichtig,
          .unitAfterText = kDbUnit,
          .unitAfterLimit = kDbUnit,
          .rewriteInForm = true};
}

// The factor has no unit; the page writes it as factorText gives it.
FieldRow factorRow(const QString& edit, const QString& text, const QString& hint, const QString& lower,
                   const QString& upper) {
  return {.edit = edit,
          .text = text,
          .hint = hint,
          .lower = lower,
          .upper = upper,
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::NichtRichtig};
}

// Written by the calculations only; typing into it calculates nothing.
FieldRow outputRow(const QString& edit, const QString& text, const QString& hint, const QString& unit) {
  return {.edit = edit, .text = text, .hint = hint, .unit = unit};
}

QString gainCaption(Gain gain) {
  switch (gain) {
    case Gain::Amplification:
      return kAmplification;
    case Gain::Attenuation:
      return kAttenuation;
    case Gain::Unity:
      break;
  }
  // Reached for unity gain, which is neither of the two and leaves the label empty.
  return QStringLiteral("");
}

}  // namespace

const DbRatioSubPage DbPage::kVoltage{
    .k = 20.0,
    .input = inputRow("dB_U_E_Uin", " 20", "Eingangsspannung", "V"),
    .dB = dBRow("db_U_a_dB", "10", "Verhältnis der Spannungen in dB"),
    // The blank after the upper limit shows in the message.
    .factor = factorRow("dB_U_a_lin", "10", "Verhältnis der Spannungen im Faktor", "129e-13", "8e+14 "),
    .output = outputRow("dB_U_E_Uout", "10", "Ausgangsspannung", "V"),
    .gainLabel = "dB_L_U_Verstaerkung",
    .gainHint = "Klicken zum Berechnen der Verstärkung (Eingabe Uin)",
};

const DbRatioSubPage DbPage::kPower{
    .k = 10.0,
    .input = inputRow("db_P_E_Pin", "20", "Eingangsleistung", "W"),
    .dB = dBRow("db_P_a_dB", " 10", "Verhältnis der Leistungen in dB"),
    .factor = factorRow("db_P_a_lin", " 10", "Verhältnis der Leistungen im Faktor", "1585e-27", "631e27"),
    .output = outputRow("db_P_E_Pout", "10", "Ausgangsleistung", "W"),
    .gainLabel = "dB_L_P_Verstaerkung",
    .gainHint = "Klicken zum Berechnen der Verstärkung (Eingabe Pin)",
};

namespace {
// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("dB_U_E_Uin", "20,000 V"), StartValue::text("dB_U_E_Uout", "200,000 V"),
    StartValue::text("db_U_a_dB", "20,000 dB"), StartValue::text("dB_U_a_lin", "10,000"),
    StartValue::text("db_P_E_Pin", "20,000 W"), StartValue::text("db_P_E_Pout", "200,000 W"),
    StartValue::text("db_P_a_dB", "10,000 dB"), StartValue::text("db_P_a_lin", "10,000"),
};
}  // namespace

const PageInfo DbPage::kInfo{"dB", "dB", 70, {{"PageControl2", {"Leistung", "Spannung"}, 1}}};

DbPage::DbPage(const PageSite& site) : Page(site) {
  // The callbacks declared here keep references to these tables, which works because both are
  // static and outlive the page.
  declareSubPage(kVoltage);
  declareSubPage(kPower);

  // The output follows from the input's value as read, not as re-written.
  declareReformat({kVoltage.input.edit}, [this](const ReadValues& in) { inputEntered(kVoltage, in.front()); });
  declareReformat({kPower.input.edit}, [this](const ReadValues& in) { inputEntered(kPower, in.front()); });
  declareStartValues(kStartValues);
}

QString DbPage::factorText(double f, const Display& display) {
  // Both limits themselves still count as fixed: 1000 is written out, and anything above it gets
  // an exponent.
  if (f < 0.001 || f > 1000.0) return exponentNotation(f, display.decimals + 1, 2, display.separator);
  return fixedNotation(f, display.decimals, display.separator);
}

void DbPage::declareSubPage(const DbRatioSubPage& sub) {
  // The rows are copied because the table is constant and its callbacks need this page.
  FieldRow input = sub.input;
  input.calculate = [this, &sub](double in) { inputEntered(sub, in); };
  FieldRow dB = sub.dB;
  dB.calculate = [this, &sub](double a) { dBEntered(sub, a); };
  dB.leave = [this, &sub](double a) { dBLeft(sub, a); };
  FieldRow factor = sub.factor;
  factor.rewrite = [this](double f) { return factorText(f, display()); };
  factor.calculate = [this, &sub](double f) { factorEntered(sub, f); };
  factor.leave = [this, &sub](double f) { factorLeft(sub, f); };
  declareFields({input, dB, factor, sub.output});
  form().add<Label>(sub.gainLabel, kAmplification).setHint(sub.gainHint);
}

// Leaves level, factor and gain caption alone, since a new input does not change the ratio.
void DbPage::inputEntered(const DbRatioSubPage& sub, double in) {
  // The factor is read as a plain number: a prefix letter or unit ends here.
  const double f = readPlain(sub.factor.edit);
  put(sub.output.edit, db::outputOfFactor(f, in));
}

// The output comes from the level itself, not from the rounded factor text. For 3 dB at 20 V the
// factor 1.41254 may show as 1,413, but the output is 28.25 V and not 28.26 V. The dB field is
// left as typed; dBLeft rewrites it.
void DbPage::dBEntered(const DbRatioSubPage& sub, double a) {
  putFactor(sub, db::factorOfLevel(a, sub.k));
  const double in = read(sub.input.edit);
  put(sub.output.edit, db::outputOfLevel(in, a, sub.k));
  putGain(sub, db::gainOfLevel(a));
}

void DbPage::factorEntered(const DbRatioSubPage& sub, double f) {
  put(sub.dB.edit, db::levelOfFactor(f, sub.k));
  const double in = read(sub.input.edit);
  put(sub.output.edit, db::outputOfFactor(in, f));
  putGain(sub, db::gainOfFactor(f));
}

// Rewrites the level in its proper form along with factor and caption; the output is not touched
// here.
void DbPage::dBLeft(const DbRatioSubPage& sub, double a) {
  putFactor(sub, db::factorOfLevel(a, sub.k));
  put(sub.dB.edit, a);
  putGain(sub, db::gainOfLevel(a));
}

// Puts the factor field in order first, then calculates from f as passed in, so the rounding of
// that text does not reach the results.
void DbPage::factorLeft(const DbRatioSubPage& sub, double f) {
  putFactor(sub, f);
  factorEntered(sub, f);
}

void DbPage::putFactor(const DbRatioSubPage& sub, double f) const {
  // Comes before the text is written: if it throws, the field keeps its old content and the
  // caller's remaining steps do not run.
  throwIfFloatFlagsRaised();
  putText(sub.factor.edit, factorText(f, display()));
}

void DbPage::putGain(const DbRatioSubPage& sub, Gain gain) const {
  form().label(sub.gainLabel).setCaption(gainCaption(gain));
}

// Settings file keys. Reading "a-lin" sets the caption of the gain label
// from the factor read.
std::vector<SettingSection> DbPage::settingsSections() {
  // Makes the step that runs with the factor's text. The inner lambda outlives this call, so its
  // argument must be one of the static tables and not a temporary.
  const auto gainCaptionStep = [this](const DbRatioSubPage& sub) {
    return [this, &sub](const QString& factor) {
      putGain(sub, db::gainOfFactor(Zahleneingabe(factor, context().separator())));
    };
  };
  SettingRow voltageFactor = textRow("a-lin", "dB_U_a_lin", "10,000");
  voltageFactor.then = gainCaptionStep(kVoltage);
  SettingRow powerFactor = textRow("a-lin", "db_P_a_lin", "10,000");
  powerFactor.then = gainCaptionStep(kPower);
  SettingRow largeCaption = alwaysZeroRow("Va");
  largeCaption.fallback = "1";
  // Only the text "0" gives the small size 14; anything else gives 18. It acts on the power label
  // alone.
  largeCaption.set = [this](const QString& large) {
    form().label(kPower.gainLabel).setFontSize(large == QStringLiteral("0") ? 14 : 18);
  };
  // Both ratio sections use the keys Va, a-dB and a-lin, so it is the section name that tells
  // voltage from power.
  return {
      {"dB-Register", {itemRow("dB-Karte", "PageControl2", 2, 2)}},
      {"dB-U",
       {alwaysZeroRow("Va"), textRow("Uin-Zahl", "dB_U_E_Uin", "20,000"),
        textRow("Uout-Zahl", "dB_U_E_Uout", "200,000"), textRow("a-dB", "db_U_a_dB", "20,000"), voltageFactor}},
      {"dB-P",
       {largeCaption, textRow("Pin-Zahl", "db_P_E_Pin", "20,000"), textRow("Pout-Zahl", "db_P_E_Pout", "200,000"),
        textRow("a-dB", "db_P_a_dB", "10,000"), powerFactor}},
  };
}

}  // namespace korvan
