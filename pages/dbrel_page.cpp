/*
 * Derives voltages from a reference voltage and turns voltages back into their distance from it in
 * dB. The field handlers lead into dBrel_Berechnung with a tag for the field just entered; it
 * reads its inputs from the fields and writes the partner fields. A new reference keeps the three
 * dB values and recalculates the voltages, including the ten fixed steps. The settings hold just
 * the reference and those dB values, so the last settings row starts the calculation that restores
 * the voltages.
 */
#include "dbrel_page.h"

#include <cmath>

namespace korvan {

namespace dbrel {
double voltageAbove(double dB, double Uref) { return std::pow(10.0, dB / 20.0) * Uref; }
// Takes the distance below the reference as a positive number: 4.5 dB below 0.775 V is 0.775 /
// 1.6788 = 0.4616 V.
double voltageBelow(double dB, double Uref) { return Uref / std::pow(10.0, dB / 20.0); }
double levelAbove(double U, double Uref) { return 20.0 * std::log10(U / Uref); }
// The ratio is turned round against levelAbove, so a voltage under the reference gives a positive
// level: 0.5 V against 1 V is 6.02 dB.
double levelBelow(double U, double Uref) { return 20.0 * std::log10(Uref / U); }
// The factor is the voltage ratio of the step, 10^(dB / 20). The same factor serves both
// directions: with 10 for 20 dB, 0.775 V gives 7.75 V by stepAbove and 0.0775 V by stepBelow.
double stepAbove(double Uref, double factor) { return Uref * factor; }
double stepBelow(double Uref, double factor) { return Uref / factor; }
}  // namespace dbrel

namespace {
// This unit has no leading blank, while the dB unit below brings its own.
const QString dBrel_Einheit = QStringLiteral("V");
const QString kDbUnit = QStringLiteral(" dB");
const QString kStartVoltage = QStringLiteral(" 775");

const QString kReference = QStringLiteral("dBrelU_E_0dB");
const QString kLevelAbove = QStringLiteral("dBrelU_E_pdB");
const QString kVoltageAbove = QStringLiteral("dBrelU_E_pUdB");
const QString kLevelBelow = QStringLiteral("dBrelU_E_mdB");
const QString kVoltageBelow = QStringLiteral("dBrelU_E_mUdB");
const QString kWindowWidth = QStringLiteral("dBrelU_E_pmdB");
const QString kWindowUpper = QStringLiteral("dBrelU_E_pmUdBo");
const QString kWindowLower = QStringLiteral("dBrelU_E_pmUdBu");

// Step factors with exactly these digits; not recomputed from the steps.
constexpr double k1 = 1.12201845430196;
constexpr double k3 = 1.41253754462275;
constexpr double k6 = 1.99526231496888;
constexpr double k10 = 3.16227766016837;
constexpr double k20 = 10.0;

// The fixed steps from the top of the table down.
enum class Side { Above, Below };
// One output field of the step table. The factor is above 1 on both sides; side decides whether
// the reference is multiplied or divided by it.
struct Step {
  QString edit;
  double factor;
  Side side;
};
// The constructor creates the output fields from this table and putSteps fills them from it, so a
// new step needs one entry here and a start value below.
const Step kStepTable[] = {
    {"dBrelU_E_p20dB", k20, Side::Above}, {"dBrelU_E_p10dB", k10, Side::Above}, {"dBrelU_E_p6dB", k6, Side::Above},
    {"dBrelU_E_p3dB", k3, Side::Above},   {"dBrelU_E_p1dB", k1, Side::Above},   {"dBrelU_E_m1dB", k1, Side::Below},
    {"dBrelU_E_m3dB", k3, Side::Below},   {"dBrelU_E_m6dB", k6, Side::Below},   {"dBrelU_E_m10dB", k10, Side::Below},
    {"dBrelU_E_m20dB", k20, Side::Below},
};

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("dBrelU_E_p20dB", "7,750 V"),     StartValue::text("dBrelU_E_p10dB", "2,451 V"),
    StartValue::text("dBrelU_E_p6dB", "1,546 V"),      StartValue::text("dBrelU_E_p3dB", "1,095 V"),
    StartValue::text("dBrelU_E_p1dB", "869,564 mV"),   StartValue::text("dBrelU_E_m1dB", "690,719 mV"),
    StartValue::text("dBrelU_E_m3dB", "548,658 mV"),   StartValue::text("dBrelU_E_m6dB", "388,420 mV"),
    StartValue::text("dBrelU_E_m10dB", "245,077 mV"),  StartValue::text("dBrelU_E_m20dB", "77,500 mV"),
    StartValue::text("dBrelU_E_0dB", "775,000 mV"),    StartValue::text("dBrelU_E_pdB", "4,500 dB"),
    StartValue::text("dBrelU_E_pUdB", "1,301 V"),      StartValue::text("dBrelU_E_pmdB", "1,000 dB"),
    StartValue::text("dBrelU_E_pmUdBo", "820,922 mV"), StartValue::text("dBrelU_E_pmUdBu", "731,647 mV"),
    StartValue::text("dBrelU_E_mdB", "4,500 dB"),      StartValue::text("dBrelU_E_mUdB", "461,638 mV"),
};
}  // namespace

const PageInfo DbrelPage::kInfo{"dBrel", "dB rel.", 80};

DbrelPage::DbrelPage(const PageSite& site) : Page(site) {
  // Builds the row of a voltage input. The handler drops the value passed to it, since
  // dBrel_Berechnung reads the field itself; it captures the tag by value because the handler
  // outlives this call.
  const auto voltage = [this](const QString& edit, const QString& text, const QString& hint, const QString& lower,
                              const QString& upper, Entered entered) {
    return FieldRow{.edit = edit,
                    .text = text,
                    .hint = hint,
                    .unit = dBrel_Einheit,
                    .lower = lower,
                    .upper = upper,
                    .rewriteInForm = true,
                    .calculate = [this, entered](double) { dBrel_Berechnung(entered); }};
  };
  // The counterpart for dB inputs: Level form instead of the default, and a unit that carries its
  // own blank.
  const auto dB = [this](const QString& edit, const QString& text, const QString& lower, const QString& upper,
                         Entered entered) {
    return FieldRow{.edit = edit,
                    .text = text,
                    .unit = kDbUnit,
                    .form = TextForm::Level,
                    .lower = lower,
                    .upper = upper,
                    .rewriteInForm = true,
                    .calculate = [this, entered](double) { dBrel_Berechnung(entered); }};
  };

  declareFields(
      {voltage(kReference, kStartVoltage, "Eingabe des Referenzwertes", "1e-24", "1e24", Entered::Reference)});
  // The step fields are results, so they are marked as output and get neither limits nor a
  // handler.
  for (const Step& step : kStepTable)
    declareFields({{.edit = step.edit, .text = kStartVoltage, .unit = dBrel_Einheit, .output = true}});
  declareFields({
      dB(kLevelAbove, " 4", "0", "120", Entered::LevelAbove),
      voltage(kVoltageAbove, kStartVoltage, {}, "1e-28", "1e28", Entered::VoltageAbove),
      dB(kLevelBelow, " 4", "0", "120", Entered::LevelBelow),
      voltage(kVoltageBelow, kStartVoltage, {}, "1e-28", "1e28", Entered::VoltageBelow),
      dB(kWindowWidth, " 1", "1e-28", "1e28", Entered::WindowWidth),
      voltage(kWindowUpper, kStartVoltage, {}, "1e-28", "1e28", Entered::WindowUpperVoltage),
      voltage(kWindowLower, kStartVoltage, {}, "1e-28", "1e28", Entered::WindowLowerVoltage),
  });

  // The calculation reads the reference as re-written.
  declareReformat({kReference}, [this] { dBrel_Berechnung(Entered::Reference); });
  declareStartValues(kStartValues);
}

// Recalculates what depends on the field named by Eingabe. The reference is read first because
// each case needs it, and the entered field's partners are written while the entered field itself
// is left alone.
void DbrelPage::dBrel_Berechnung(Entered Eingabe) {
  const double Uref = read(kReference);
  // The dB values are written in every result view: they are fixed notation
  // in all of them, as the dB fields' own Enter handlers write them.
  switch (Eingabe) {
    // The dB values are the fixed points here and the voltages move with the reference. The window
    // width counts from edge to edge, so half of it goes to either side: 1 dB around 0.775 V gives
    // 0.8209 V and 0.7316 V.
    case Entered::Reference:
      putSteps(Uref);
      put(kVoltageAbove, dbrel::voltageAbove(read(kLevelAbove), Uref));
      put(kWindowUpper, dbrel::voltageAbove(read(kWindowWidth) / 2.0, Uref));
      put(kWindowLower, dbrel::voltageBelow(read(kWindowWidth) / 2.0, Uref));
      put(kVoltageBelow, dbrel::voltageBelow(read(kLevelBelow), Uref));
      break;
    case Entered::LevelAbove:
      put(kVoltageAbove, dbrel::voltageAbove(read(kLevelAbove), Uref));
      break;
    case Entered::VoltageAbove:
      put(kLevelAbove, dbrel::levelAbove(read(kVoltageAbove), Uref));
      break;
    case Entered::WindowWidth: {
      const double w = read(kWindowWidth);
      put(kWindowUpper, dbrel::voltageAbove(w / 2.0, Uref));
      put(kWindowLower, dbrel::voltageBelow(w / 2.0, Uref));
      break;
    }
    // The window is symmetrical in dB, so the distance of the upper edge from the reference is
    // doubled. The lower edge is then the full width below the upper one: with a 1 V reference, 2
    // V gives 12.04 dB and 0.5 V.
    case Entered::WindowUpperVoltage: {
      const double Uo = read(kWindowUpper);
      const double w = 2.0 * dbrel::levelAbove(Uo, Uref);
      put(kWindowWidth, w);
      put(kWindowLower, dbrel::voltageBelow(w, Uo));
      break;
    }
    // Mirror image of the upper edge: with a 1 V reference, 0.5 V gives 12.04 dB, and the full
    // width above 0.5 V is 2 V.
    case Entered::WindowLowerVoltage: {
      const double Uu = read(kWindowLower);
      const double w = 2.0 * dbrel::levelBelow(Uu, Uref);
      put(kWindowWidth, w);
      put(kWindowUpper, dbrel::voltageAbove(w, Uu));
      break;
    }
    case Entered::LevelBelow:
      put(kVoltageBelow, dbrel::voltageBelow(read(kLevelBelow), Uref));
      break;
    case Entered::VoltageBelow:
      put(kLevelBelow, dbrel::levelBelow(read(kVoltageBelow), Uref));
      break;
  }
}

void DbrelPage::putSteps(double Uref) const {
  for (const Step& step : kStepTable)
    put(step.edit,
        step.side == Side::Above ? dbrel::stepAbove(Uref, step.factor) : dbrel::stepBelow(Uref, step.factor));
}

// Settings file keys. The reference is written back as a voltage in the
// view in use; the page is calculated once its fields are in place.
std::vector<SettingSection> DbrelPage::settingsSections() {
  // The text is parsed with the separator in use and formatted again for the current view. The
  // exponent branch adds the blank before the unit itself; the prefix branch appends the unit
  // directly to what Zahlenausgabe returns.
  SettingRow reference = textRow("Ref-Zahl", kReference, "775,000");
  reference.then = [this](const QString& text) {
    const double v = Zahleneingabe(text, context().separator());
    const Display shown = display();
    putText(kReference, shown.view == View::Prefix
                            ? Zahlenausgabe(v, shown) + dBrel_Einheit
                            : exponentNotation(v, shown.decimals + 1, 3, shown.separator) + " " + dBrel_Einheit);
  };
  // Entered::Reference recalculates the voltages from the reference and the three dB values. This
  // row has to stay the last in the list, so that those four fields are filled before the step
  // runs.
  SettingRow window = textRow("plusminusdB", kWindowWidth, "1,000");
  window.then = [this](const QString&) { dBrel_Berechnung(Entered::Reference); };
  return {{"dBrel",
           {{.key = "Anzeige", .type = IniValue::Integer, .control = "RG_Ansicht", .writeOnly = true},
            reference,
            textRow("plusdB", kLevelAbove, "1,500"),
            textRow("minusdB", kLevelBelow, "2,500"),
            window}}};
}

}  // namespace korvan
