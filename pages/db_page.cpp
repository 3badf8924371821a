#include "db_page.h"

#include <cmath>

namespace korvan {

namespace {
const QString kDbUnit = QStringLiteral(" dB");
}  // namespace

const DbRatioSubPage DbPage::kVoltage{
    .k = 20.0,
    .unit = "V",
    .input = {"dB_U_E_Uin", " 20", "Eingangsspannung"},
    .dB = {"db_U_a_dB", "10", "Verhältnis der Spannungen in dB"},
    .factor = {"dB_U_a_lin", "10", "Verhältnis der Spannungen im Faktor"},
    .output = {"dB_U_E_Uout", "10", "Ausgangsspannung"},
    .gainLabel = {"dB_L_U_Verstaerkung", "Verstärkung", "Klicken zum Berechnen der Verstärkung (Eingabe Uin)"},
    .factorLower = "129e-13",
    .factorUpper = "8e+14 ",  // the blank shows in the message
};

const DbRatioSubPage DbPage::kPower{
    .k = 10.0,
    .unit = "W",
    .input = {"db_P_E_Pin", "20", "Eingangsleistung"},
    .dB = {"db_P_a_dB", " 10", "Verhältnis der Leistungen in dB"},
    .factor = {"db_P_a_lin", " 10", "Verhältnis der Leistungen im Faktor"},
    .output = {"db_P_E_Pout", "10", "Ausgangsleistung"},
    .gainLabel = {"dB_L_P_Verstaerkung", "Verstärkung", "Klicken zum Berechnen der Verstärkung (Eingabe Pin)"},
    .factorLower = "1585e-27",
    .factorUpper = "631e27",
};

const PageInfo DbPage::kInfo{0, "dB", "dB", 70, {{"PageControl2", {"Leistung", "Spannung"}, 1}}};

DbPage::DbPage(const PageSite& site) : Page(site) {
  Context& context = site.context;
  addSubPage(kVoltage);
  addSubPage(kPower);

  context.addReformatStep(ReformatRow::DbVoltage, [this] { reformat(kVoltage); });
  context.addReformatStep(ReformatRow::DbPower, [this] { reformat(kPower); });
}

QString DbPage::factorText(double f, const Display& display) {
  if (f < 0.001 || f > 1000.0) return exponentNotation(f, display.decimals + 1, 2, display.separator);
  return fixedNotation(f, display.decimals, display.separator);
}

void DbPage::addSubPage(const DbRatioSubPage& sub) {
  for (const DbRatioSubPage::Field* field : {&sub.input, &sub.dB, &sub.factor, &sub.output})
    addEdit(field->name, field->defaultText, field->hint);
  form().add<Label>(sub.gainLabel.name, sub.gainLabel.defaultText).setHint(sub.gainLabel.hint);

  const DbRatioSubPage* s = &sub;
  installFields({
      {.edit = sub.input.name,
       .lower = "1e-12",
       .upper = "1e12",
       .rewrite = rewriteDisplay(context(), sub.unit),
       .calculate = [this, s](double in) { inputEntered(*s, in); }},
      {.edit = sub.dB.name,
       .lower = "-298",
       .upper = "298",
       .parseMessage = ParseMessage::Older,
       .ignoreEmpty = false,
       .rangeMessage = RangeMessage::NichtRichtig,
       .unitAfterText = kDbUnit,
       .unitAfterLimit = kDbUnit,
       .rewrite = rewriteLevel(context(), kDbUnit),
       .calculate = [this, s](double a) { dBEntered(*s, a); },
       .leave = [this, s](double a) { dBLeft(*s, a); }},
      {.edit = sub.factor.name,
       .lower = sub.factorLower,
       .upper = sub.factorUpper,
       .parseMessage = ParseMessage::Older,
       .ignoreEmpty = false,
       .rangeMessage = RangeMessage::NichtRichtig,
       .rewrite = [this](double f) { return factorText(f, display()); },
       .calculate = [this, s](double f) { factorEntered(*s, f); },
       .leave = [this, s](double f) { factorLeft(*s, f); }},
  });
}

void DbPage::inputEntered(const DbRatioSubPage& sub, double in) {
  // The factor is read as a plain number: a prefix letter or unit ends here.
  const double f = readPlain(sub.factor.name);
  put(sub.output.name, f * in, sub.unit);
}

void DbPage::dBEntered(const DbRatioSubPage& sub, double a) {
  putFactor(sub, std::pow(10.0, a / sub.k));
  const double in = read(sub.input.name);
  const double step = std::pow(10.0, std::fabs(a) / sub.k);
  put(sub.output.name, a > 0 ? in * step : in / step, sub.unit);
  putGain(sub, a > 0 ? 1 : a < 0 ? -1 : 0);
}

void DbPage::factorEntered(const DbRatioSubPage& sub, double f) {
  putLevel(sub.dB.name, sub.k * std::log10(f), kDbUnit);
  const double in = read(sub.input.name);
  put(sub.output.name, in * f, sub.unit);
  putGain(sub, f > 1 ? 1 : f < 1 ? -1 : 0);
}

void DbPage::dBLeft(const DbRatioSubPage& sub, double a) {
  putFactor(sub, std::pow(10.0, a / sub.k));
  putLevel(sub.dB.name, a, kDbUnit);
  putGain(sub, a > 0 ? 1 : a < 0 ? -1 : 0);
}

void DbPage::factorLeft(const DbRatioSubPage& sub, double f) {
  putFactor(sub, f);
  factorEntered(sub, f);
}

void DbPage::reformat(const DbRatioSubPage& sub) {
  const double in = read(sub.input.name);
  put(sub.input.name, in, sub.unit);
  inputEntered(sub, in);
}

void DbPage::putFactor(const DbRatioSubPage& sub, double f) const {
  throwIfFloatFlagsRaised();
  putText(sub.factor.name, factorText(f, display()));
}

void DbPage::putGain(const DbRatioSubPage& sub, int sign) const {
  form().label(sub.gainLabel.name).setCaption(sign > 0 ? "Verstärkung" : sign < 0 ? "Dämpfung" : "");
}

}  // namespace korvan
