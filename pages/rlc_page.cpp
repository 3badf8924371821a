/*
 * Runs the series and parallel sheets of the page with one set of methods, each taking the
 * RlcSubPage row that names the sheet's fields, units and formula. An entry is converted to a base
 * value where needed and written to its field; calculate() then reads the fields back, runs the
 * network formula and writes the results. The form therefore holds the state: operands in the edit
 * fields, and circuit, result group and display in three radio groups. Clicks on those groups
 * refresh visibility first, then captions and numbers where they depend on the choice.
 */
#include "rlc_page.h"

namespace korvan {

namespace {

// The order must match RlcCircuit, because an item index is cast to that enum and picture()
// indexes this list with it.
const QStringList kCircuitNames{"RLC", "RL", "RC"};
const QString kDegreesUnit = QStringLiteral(" °deg");
const QString kRadiansUnit = QStringLiteral(" rad");

QString signText(ImaginarySign sign) {
  switch (sign) {
    case ImaginarySign::Positive:
      return QStringLiteral("j");
    case ImaginarySign::Negative:
      return QStringLiteral("-j");
    case ImaginarySign::None:
      break;
  }
  return {};
}

bool onSide(RlcSide side, RlcCircuit circuit) {
  switch (side) {
    case RlcSide::Inductive:
      return circuit == RlcCircuit::RLC || circuit == RlcCircuit::RL;
    case RlcSide::Capacitive:
      return circuit == RlcCircuit::RLC || circuit == RlcCircuit::RC;
    case RlcSide::Any:
      break;
  }
  return true;
}

// A selection in a set of items; a group with no item is in no set but
// the set of all items, which does not depend on the group.
bool inSet(unsigned set, unsigned all, int item) {
  if (set == all) return true;
  // The test for a negative item comes before the shift, which would be undefined for −1. For the
  // set 0b110, item 2 gives 0b100 and is in, while item 0 is out.
  return item >= 0 && (set & (1u << item)) != 0;
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("RLC_E_R_F", "10,000 MHz"),
    StartValue::text("RLC_E_R_R", "1,000 Ω"),
    StartValue::text("RLC_E_R_G", "1,000 S"),
    StartValue::text("RLC_E_R_L", "42,000 µH"),
    StartValue::text("RLC_E_R_BL", "3,403 µS"),
    StartValue::text("RLC_E_R_C", "10,000 nF"),
    StartValue::text("RLC_E_R_BC", "628,140 mS"),
    StartValue::text("RLC_E_R_I", "1,000 A"),
    StartValue::select("RLC_RG_R_Display", 0),
    StartValue::select("RLC_RG_R_Auswahl", 0),
    StartValue::select("RLC_RG_R_Schaltung", 0),
    StartValue::text("RLC_E_P_F", "10,000 MHz"),
    StartValue::text("RLC_E_P_R", "50,000 Ω"),
    StartValue::text("RLC_E_P_G", "0,020 S"),
    StartValue::text("RLC_E_P_L", "42,000 µH"),
    StartValue::text("RLC_E_P_XL", "2,638 kΩ"),
    StartValue::text("RLC_E_P_C", "10,000 nF"),
    StartValue::text("RLC_E_P_XC", "1,591 Ω"),
    StartValue::text("RLC_E_P_U", "10,000 V"),
    // Conductances: the calculation reads G.
    StartValue::select("RLC_RG_P_Display", 1),
    StartValue::select("RLC_RG_P_Auswahl", 0),
    StartValue::select("RLC_RG_P_Schaltung", 0),
};
}  // namespace

const PageInfo RlcPage::kInfo{"RLC", "R-L-C Netz", 120, {{"PageControl3", {"Reihe", "Parallel"}, 1}}};

// Both sheets are declared first, as the calls after them name controls that declareSubPage()
// creates.
RlcPage::RlcPage(const PageSite& site) : Page(site) {
  declareSubPage(kSeries);
  declareSubPage(kParallel);
  declareReformat({field(kSeries, kSeries.drive)}, [this] { RLC_R_Berechnung(); });
  declareReformat({field(kParallel, kParallel.drive)}, [this] { RLC_P_Berechnung(); });
  declareStartValues(kStartValues);
}

QString RlcPage::field(const RlcSubPage& sub, const QString& quantity) { return "RLC_E_" + sub.infix + "_" + quantity; }

QString RlcPage::group(const RlcSubPage& sub, const QString& kind) { return "RLC_RG_" + sub.infix + "_" + kind; }

// The circuit must not be None, since its −1 is no index into kCircuitNames. Results are numbered
// from 1, so RL with Powers on the series sheet is RLC_I_R_RL3.
QString RlcPage::picture(const RlcSubPage& sub, RlcCircuit circuit, RlcResults results) {
  return "RLC_I_" + sub.infix + "_" + kCircuitNames.at(static_cast<int>(circuit)) +
         QString::number(static_cast<int>(results) + 1);
}

// The handlers keep references to sub and its inputs, so sub must outlive the page; the static
// kSeries and kParallel do.
void RlcPage::declareSubPage(const RlcSubPage& sub) {
  for (const RlcInput& input : sub.inputs) {
    // The table is const and shared, so the handler, which belongs to this page object, goes into
    // a copy of the row.
    FieldRow row = input.row;
    row.calculate = [this, &sub, &input](double value) { entered(sub, input, value); };
    declareFields({row});
  }
  for (const FieldRow& row : sub.outputs) declareFields({row});
  for (const auto& [name, caption] : sub.labels) form().add<Label>(name, caption);

  form().add<RadioGroup>(group(sub, "Auswahl"), " Schein- ", sub.resultItems).onItemClick = [this, &sub] {
    auswahlClick(sub);
  };
  form().add<RadioGroup>(group(sub, "Schaltung"), " Schaltung ", kCircuitNames).onItemClick = [this, &sub] {
    schaltungClick(sub);
  };
  form().add<RadioGroup>(group(sub, "Display"), " Anzeige ", QStringList{"Widst.", "Leitw."}).onItemClick =
      [this, &sub] { displayClick(sub); };
  for (int s = 0; s < kCircuitNames.size(); ++s)
    for (int a = 0; a < 3; ++a) {
      // Every pairing of circuit and result group gets its own picture, nine a sheet, of which
      // applyVisibility() shows at most one.
      const QString name = picture(sub, RlcCircuit(s), RlcResults(a));
      form().add<Picture>(name, name).setHint("Schaltbild");
    }
  // Nothing is selected yet: what depends on a selection is hidden.
  applyVisibility(sub);
}

// Example on the series sheet: 10 V entered for Ur at I = 2 A derives 5 Ω, which goes into R,
// while G becomes 0.2 S; calculate() then refreshes the rest from those fields.
void RlcPage::entered(const RlcSubPage& sub, const RlcInput& input, double value) {
  // The operands are functions, so a field is read only when a derivation asks for it; an entry of
  // G on the series sheet needs neither F nor the drive.
  const RlcOperands operands{[this, &sub] { return read(field(sub, "F")); },
                             [this, &sub] { return read(field(sub, sub.drive)); }};
  const double base = input.derive ? input.derive(value, operands) : value;
  switch (input.target) {
    case RlcTarget::Resistive:
      // Without a derivation the entry is the base itself, so its field needs no new value. When
      // the partner was typed, it is left alone instead of being replaced by the reciprocal of a
      // reciprocal.
      if (input.derive) put(field(sub, sub.base), base);
      // The reciprocal follows every change, so that R and G always agree.
      if (input.row.edit != field(sub, sub.partner)) put(field(sub, sub.partner), rlc::reciprocal(base));
      break;
    case RlcTarget::Inductance:
      put(field(sub, "L"), base);
      break;
    case RlcTarget::Capacitance:
      put(field(sub, "C"), base);
      break;
    case RlcTarget::None:
      break;
  }
  if (!input.reciprocal.isEmpty()) put(input.reciprocal, rlc::reciprocal(value));
  calculate(sub);
}

void RlcPage::calculate(const RlcSubPage& sub) {
  const double F = read(field(sub, "F"));
  const double base = read(field(sub, sub.base));
  const double L = read(field(sub, "L"));
  const double C = read(field(sub, "C"));
  const double drive = read(field(sub, sub.drive));
  const rlc::Network n = sub.network(F, base, L, C, drive, circuitOf(sub));

  put(field(sub, "F"), F);
  put(field(sub, sub.base), base);
  put(field(sub, sub.partialR), n.partialR);
  put(field(sub, "P"), n.P);
  put(field(sub, "L"), L);
  put(field(sub, "XL"), n.x.XL);
  put(field(sub, "BL"), n.x.BL);
  put(field(sub, sub.partialL), n.partialL);
  put(field(sub, "QL"), n.QL);
  put(field(sub, "C"), C);
  put(field(sub, "XC"), n.x.XC);
  put(field(sub, "BC"), n.x.BC);
  put(field(sub, sub.partialC), n.partialC);
  put(field(sub, "QC"), n.QC);

  putImmittance(sub, n, base);

  const QString total = "RLC_E_" + sub.infix + "_" + sub.totalField;
  // Only the resistive element contributes a real part, so the real part of the total is partialR.
  put(total + "_Re", n.partialR, sub.totalUnit);
  put(total + "_Im", n.totalImaginary, sub.totalUnit);
  put(total + "_Be", n.total, sub.totalUnit);
  put(field(sub, "S_Re"), n.P, "W");
  put(field(sub, "S_Im"), n.Q, "var");
  put(field(sub, "S_Be"), n.S, "VA");

  const RlcDisplay shown = displayOf(sub);
  // The phase of a reciprocal is the negated phase, so the angle flips only in the display that
  // shows the other immittance; with no display selected it stays as computed.
  const bool negated = shown != RlcDisplay::None && shown != sub.ownDisplay;
  // A throw here comes after the put() calls for the numbers but before the phase texts, which are
  // then not renewed.
  throwIfFloatFlagsRaised();
  putText(field(sub, "deg"), rlc::phaseText(rlc::degrees(n.phi), negated, kDegreesUnit, display()));
  putText(field(sub, "rad"), rlc::phaseText(n.phi, negated, kRadiansUnit, display()));
}

// With no display selected, the sign text and the three immittance fields are left as they are.
void RlcPage::putImmittance(const RlcSubPage& sub, const rlc::Network& n, double base) {
  const RlcDisplay shown = displayOf(sub);
  if (shown == RlcDisplay::None) return;
  form().label(sub.signLabel).setCaption(signText(n.sign));
  if (shown == sub.ownDisplay) {
    put(field(sub, "Z_Re"), base, sub.ownUnit);
    put(field(sub, "Z_Im"), n.reactive, sub.ownUnit);
    put(field(sub, sub.magnitudeField), n.magnitude, sub.ownUnit);
    return;
  }
  // Beside the same sign text, the reciprocal's imaginary part shows with
  // the opposite sign of the number.
  const rlc::Complex other = rlc::reciprocalImmittance(base, n.reactive);
  // n.reactive is a magnitude, so other.imag() is not positive: base 3 and reactive 4 give 0.12
  // and −0.16, with 0.2 as the magnitude.
  put(field(sub, "Z_Re"), other.real(), sub.reciprocalUnit);
  put(field(sub, "Z_Im"), other.imag(), sub.reciprocalUnit);
  put(field(sub, sub.magnitudeField), rlc::reciprocal(n.magnitude), sub.reciprocalUnit);
}

// calculate() fills the fields of all result groups, shown or hidden, so switching groups changes
// visibility alone.
void RlcPage::auswahlClick(const RlcSubPage& sub) { applyVisibility(sub); }

void RlcPage::schaltungClick(const RlcSubPage& sub) {
  applyVisibility(sub);
  calculate(sub);
}

// calculate() runs again because the units, the immittance and the sign of the phase depend on the
// display.
void RlcPage::displayClick(const RlcSubPage& sub) {
  applyVisibility(sub);
  applyDisplayCaptions(sub);
  calculate(sub);
}

// A control shows only when result group, element side and display all agree. Controls without a
// rule, such as F, are not touched. Each rule must name a control that is already declared, as the
// result of find() is dereferenced at once.
void RlcPage::applyVisibility(const RlcSubPage& sub) {
  const int a = static_cast<int>(resultsOf(sub));
  const RlcCircuit s = circuitOf(sub);
  const int d = static_cast<int>(displayOf(sub));
  for (const RlcShownWhen& rule : sub.shownWhen) {
    const bool sideShown = rule.side == RlcSide::Any || (s != RlcCircuit::None && onSide(rule.side, s));
    form().find(rule.control)->setVisible(inSet(rule.results, 0b111, a) && sideShown && inSet(rule.displays, 0b11, d));
  }
  // With no circuit or no result group selected, the index −1 matches no picture and all nine are
  // hidden.
  for (int circuit = 0; circuit < kCircuitNames.size(); ++circuit)
    for (int results = 0; results < 3; ++results)
      form()
          .picture(picture(sub, RlcCircuit(circuit), RlcResults(results)))
          .setVisible(circuit == static_cast<int>(s) && results == a);
}

// The captions follow the display whatever result group is shown, so that
// a label never names the quantity of the field hidden behind it.
void RlcPage::applyDisplayCaptions(const RlcSubPage& sub) {
  const RlcDisplay d = displayOf(sub);
  if (d == RlcDisplay::None) return;
  for (const RlcDisplayCaption& caption : sub.displayCaptions)
    form().label(caption.label).setCaption(d == RlcDisplay::Resistance ? caption.resistance : caption.conductance);
}

// The cast relies on the enum values being the item indices, with None standing for −1, no
// selection.
RlcCircuit RlcPage::circuitOf(const RlcSubPage& sub) const {
  return RlcCircuit(form().radioGroup(group(sub, "Schaltung")).itemIndex());
}

RlcResults RlcPage::resultsOf(const RlcSubPage& sub) const {
  return RlcResults(form().radioGroup(group(sub, "Auswahl")).itemIndex());
}

RlcDisplay RlcPage::displayOf(const RlcSubPage& sub) const {
  return RlcDisplay(form().radioGroup(group(sub, "Display")).itemIndex());
}

// Settings file keys. The selections are set after the fields, so the
// results their click handlers compute come from the stored values.
std::vector<SettingSection> RlcPage::settingsSections() {
  const auto text = [](const char* key, const char* quantity, const char* fallback) {
    return textRow(key, QStringLiteral("RLC_E_") + quantity, fallback);
  };
  // Item 1 is the partial currents, so only that stored value shows Ir; text that is no number
  // converts to 0 and hides it.
  SettingRow parallelChoice = itemRow("R-I-P", "RLC_RG_P_Auswahl", 0, 0);
  parallelChoice.then = [this](const QString& value) {
    const bool currents = value.toInt() == 1;
    form().find("RLC_L_P_Ir")->setVisible(currents);
    form().find("RLC_E_P_Ir")->setVisible(currents);
  };
  // Both sheets use keys such as Frequenz, so the section name is what keeps their values apart.
  return {
      {"RLC-Register", {itemRow("RLC-Karte", "PageControl3", 0, 0)}},
      {"RLC-Netzwerk-Reihe",
       {itemRow("R-U-P", "RLC_RG_R_Auswahl", 0, 0),
        itemRow("Schaltung", "RLC_RG_R_Schaltung", 0, 0),
        itemRow("Anzeige", "RLC_RG_R_Display", 0, 0),
        text("Frequenz", "R_F", "2,00"),
        text("Wirkwiderstand", "R_R", "2,50"),
        text("Wirkleitwert", "R_G", "0,00"),
        text("Wirkspannung", "R_Ur", "2,00"),
        text("Wirkstrom", "R_I", "10,00"),
        text("Wirkleistung", "R_P", "2,00"),
        text("Induktivitaet", "R_L", "2,00"),
        text("Blindwiderstand_L", "R_XL", "2,00"),
        text("Blindleitwert_L", "R_BL", "0,50"),
        text("Blindspannung_L", "R_UL", "2,00"),
        text("Blindleistung_L", "R_QL", "2,00"),
        text("Kapazitaet", "R_C", "2,00"),
        text("Blindwiderstand_C", "R_XC", "2,00"),
        text("Blindleitwert_C", "R_BC", "0,50"),
        text("Blindspannung_C", "R_UC", "2,00"),
        text("Blindleistung_C", "R_QC", "2,00"),
        {.key = "Scheinspannung", .type = IniValue::Integer, .control = "RLC_RG_R_Auswahl", .writeOnly = true}}},
      {"RLC-Netzwerk-Parallel",
       {parallelChoice,
        itemRow("Schaltung", "RLC_RG_P_Schaltung", 0, 0),
        itemRow("Anzeige", "RLC_RG_P_Display", 0, 0),
        text("Frequenz", "P_F", "2,00"),
        text("Wirkleitwert", "P_G", "0,02"),
        text("Wirkwiderstand", "P_R", "50,00"),
        text("Wirkstrom", "P_Ir", "2,00"),
        text("Wirkleistung", "P_P", "2,00"),
        text("Induktivitaet", "P_L", "2,00"),
        text("Blindleitwert_L", "P_BL", "0,50"),
        text("Blindwiderstand_L", "P_XL", "2,00"),
        text("Blindstrom_L", "P_IL", "2,00"),
        text("Blindleistung_L", "P_QL", "2,00"),
        text("Kapazitaet", "P_C", "2,00"),
        text("Blindleitwert_C", "P_BC", "0,50"),
        text("Blindwiderstand_C", "P_XC", "2,00"),
        text("Blindstrom_C", "P_IC", "2,00"),
        text("Blindleistung_C", "P_QC", "2,00"),
        text("Scheinspannung", "P_U", "2,00"),
        text("Scheinstrom", "P_Ir", "2,00")}},
  };
}

}  // namespace korvan
