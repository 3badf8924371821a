// The two sheets of the RLC page described as data: fields, captions,
// derivations of the entries and which selections show which control.

#include "rlc_page.h"

namespace korvan {

namespace {

// The unit strings stand above the two tables because objects in one source file are initialised
// in the order of their definitions. Moved below kSeries or kParallel, a string might not be
// constructed yet when a row copies it.
const QString kHertz = QStringLiteral("Hz");
// Serves conductances and susceptances alike: the entries G, BL and BC on both sheets, the
// reciprocal display of the series sheet and the own display of the parallel one.
const QString kSiemens = QStringLiteral("S");
// Used by the L rows only. The formulas work in plain henry, so 42 µH takes part in them as
// 0.000042.
const QString kHenry = QStringLiteral("H");
// Used by the C rows only, with plain farad in the formulas: 10 nF counts as 0.00000001.
const QString kFarad = QStringLiteral("F");
// On the series sheet this is the unit of the partial and total voltages, on the parallel sheet
// that of the drive U.
const QString kVolt = QStringLiteral("V");
const QString kAmpere = QStringLiteral("A");
// Applies to the P entries only. calculate() passes its own "W" for the real part of S, so a
// change here does not reach that field.
const QString kWatt = QStringLiteral("W");
// Applies to the QL and QC entries; the imaginary part of S gets its "var" from calculate() in the
// same way.
const QString kVar = QStringLiteral("var");

// Each result bit is 1 shifted by the value in RlcResults, so Immittance, item 0, is bit 0.
// applyVisibility() passes 0b111 as the full set, which would have to grow with a further result
// group.
constexpr unsigned kImmittance = 0b001;
// Item 1 of the result group: voltages on the series sheet, currents on the parallel one.
constexpr unsigned kPartials = 0b010;
// Item 2. Joined with kPartials it gives 0b110, the set for controls that are hidden only while
// the immittance is shown, such as the drive and its label.
constexpr unsigned kPowers = 0b100;
// The display bits follow RlcDisplay and form a set of their own. kResistance equals kImmittance
// in value, and both are plain unsigned, so the compiler accepts one in place of the other; the
// argument position in when() decides the meaning.
constexpr unsigned kResistance = 0b01;
// Item 1 of the display group. The R and G edits carry one display bit each, so one of them is
// shown for a selected display and neither while none is selected.
constexpr unsigned kConductance = 0b10;

// Builds the row of a field the user can type into. The name must come out the same as from
// RlcPage::field(), because entered() and calculate() find the field that way: "R" and "XL" give
// RLC_E_R_XL. The handler is left out here, since declareSubPage() adds it for each page object.
FieldRow inputRow(const QString& infix, const QString& quantity, const QString& text, const QString& hint,
                  const QString& unit) {
  // The bounds leave out zero and negative numbers, which the divisions in the derivations could
  // not use sensibly. They are also reciprocal to each other: 1 / 1e-14 is 1e+14, so the
  // reciprocal of a value in range, such as G for R, lies in range too.
  return {.edit = "RLC_E_" + infix + "_" + quantity,
          .text = text,
          .hint = hint,
          .unit = unit,
          .lower = "1e-14",
          .upper = "1e+14",
          .rewriteInForm = true};
}

// Builds the row of a result field, which declareSubPage() declares without a calculation handler.
// Both tables pass false for readOnly on the magnitude fields, such as Z_Be and U_Be, and true on
// the remaining results.
FieldRow outputRow(const QString& infix, const QString& quantity, const QString& hint, bool readOnly) {
  // No unit is set, because calculate() supplies it with each value; the immittance fields need
  // this, as their unit changes between Ω and S with the display.
  return {.edit = "RLC_E_" + infix + "_" + quantity, .hint = hint, .output = readOnly};
}

// The shape of a table row: control, result groups, side, displays.
RlcShownWhen when(const QString& control, unsigned results, RlcSide side = RlcSide::Any,
                  unsigned displays = kResistance | kConductance) {
  // The defaults make a rule independent of side and display. A full set also holds while nothing
  // is selected in its group: with displays left at 0b11 a control can show before a display is
  // chosen, whereas a rule with kResistance alone keeps it hidden until then.
  return {control, results, side, displays};
}

// Turns G into R on the series sheet and R into G on the parallel one, so 0.02 S becomes 50 Ω and
// the other way round. The operands stay unnamed because neither is needed, and so no other field
// is read.
double fromReciprocal(double entered, const RlcOperands&) { return rlc::reciprocal(entered); }
// Adapts the plain formula to the signature of RlcInput::derive and reads F at the moment of the
// entry. The rlc:: prefix is needed, since the bare name would find this wrapper. XL = 2πF·L is
// solved for L: 2638.9 Ω at 10 MHz gives 42 µH. The drive plays no part, so both sheets can share
// this and the next three derivations.
double inductanceOfReactance(double XL, const RlcOperands& o) { return rlc::inductanceOfReactance(XL, o.F()); }
// The inductor's susceptance is the reciprocal of its reactance, so F and BL both end up in the
// divisor: 378.9 µS at 10 MHz gives 42 µH again.
double inductanceOfSusceptance(double BL, const RlcOperands& o) { return rlc::inductanceOfSusceptance(BL, o.F()); }
// A larger XC means a smaller capacitor, as C = 1/(2πF·XC): 1.5915 Ω at 10 MHz gives 10 nF.
double capacitanceOfReactance(double XC, const RlcOperands& o) { return rlc::capacitanceOfReactance(XC, o.F()); }
// BC = 2πF·C grows with C, so a single division by 2πF is enough: 0.62832 S at 10 MHz gives 10 nF.
double capacitanceOfSusceptance(double BC, const RlcOperands& o) { return rlc::capacitanceOfSusceptance(BC, o.F()); }

}  // namespace

// The sheet driven by the current I, whose own immittance is the impedance. Rows without a target
// (F, I, L, C) are used as typed; rows with a derivation yield R, L or C. For example, 10 V
// entered for UL at 2 A and 10 MHz means XL = 5 Ω and stores L ≈ 79.6 nH. XL and BL share the
// label RLC_L_R_XL, so its caption changes with the display while the two edits swap visibility;
// XC and BC do likewise. Each control in shownWhen must also appear among the inputs, outputs or
// labels.
const RlcSubPage RlcPage::kSeries{
    .infix = "R",
    .drive = "I",
    .base = "R",
    .partner = "G",
    .partialR = "Ur",
    .partialL = "UL",
    .partialC = "UC",
    .totalField = "U",
    .magnitudeField = "Z_Be",
    .totalUnit = kVolt,
    .ownDisplay = RlcDisplay::Resistance,
    .ownUnit = kOhm,
    .reciprocalUnit = kSiemens,
    .network = rlc::seriesNetwork,
    .inputs =
        {
            {inputRow("R", "F", " 10", "Eingabe der Frequenz", kHertz)},
            {inputRow("R", "I", "10", "Eingabe der Scheinstrom", kAmpere)},
            {inputRow("R", "R", " 5000", "Eingabe des ohmschen Widerstandes", kOhm), RlcTarget::Resistive},
            {inputRow("R", "G", " 5000", "Eingabe des ohmschen Widerstandes", kSiemens), RlcTarget::Resistive,
             fromReciprocal},
            {inputRow("R", "Ur", " 900,000", "Eingabe der Spannung am ohmschen Widerstand", kVolt),
             RlcTarget::Resistive,
             [](double UR, const RlcOperands& o) { return rlc::resistanceOfVoltage(UR, o.drive()); }},
            {inputRow("R", "P", " 12", "Eingabe der Leistung des ohmschen Widerstandes", kWatt), RlcTarget::Resistive,
             [](double P, const RlcOperands& o) { return rlc::resistanceOfPower(P, o.drive()); }},
            {inputRow("R", "L", " 42", "Eingabe der Induktivität", kHenry)},
            {inputRow("R", "XL", " 188,469", "Eingabe des induktiven Blindwiderstandes", kOhm), RlcTarget::Inductance,
             inductanceOfReactance, "RLC_E_R_BL"},
            {inputRow("R", "BL", " 188,469", "Eingabe des induktiven Blindwiderstandes", kSiemens),
             RlcTarget::Inductance, inductanceOfSusceptance, "RLC_E_R_XL"},
            {inputRow("R", "UL", " 900,000", "Eingabe der induktiven Blindspannung", kVolt), RlcTarget::Inductance,
             [](double UL, const RlcOperands& o) { return rlc::inductanceOfSeriesVoltage(UL, o.F(), o.drive()); }},
            {inputRow("R", "QL", " 10", "Eingabe der induktiven Blindleistung", kVar), RlcTarget::Inductance,
             [](double QL, const RlcOperands& o) { return rlc::inductanceOfSeriesPower(QL, o.F(), o.drive()); }},
            {inputRow("R", "C", " 100", "Eingabe der Kapazität", kFarad)},
            {inputRow("R", "XC", " 79,577", "Eingabe des kapazitiven Blindwiderstandes", kOhm), RlcTarget::Capacitance,
             capacitanceOfReactance, "RLC_E_R_BC"},
            {inputRow("R", "BC", " 188,469", "Eingabe des induktiven Blindwiderstandes", kSiemens),
             RlcTarget::Capacitance, capacitanceOfSusceptance, "RLC_E_R_XC"},
            {inputRow("R", "UC", " 900,000", "Eingabe der kapazitiven Blindspannung", kVolt), RlcTarget::Capacitance,
             [](double UC, const RlcOperands& o) { return rlc::capacitanceOfSeriesVoltage(UC, o.F(), o.drive()); }},
            {inputRow("R", "QC", "95", "Eingabe der kapazitiven Blindleistung", kVar), RlcTarget::Capacitance,
             [](double QC, const RlcOperands& o) { return rlc::capacitanceOfSeriesPower(QC, o.F(), o.drive()); }},
        },
    .outputs =
        {
            outputRow("R", "Z_Re", "Scheinwiderstand  (Realteil)", true),
            outputRow("R", "Z_Im", "Scheinwiderstand (Imaginärteil)", true),
            outputRow("R", "Z_Be", "Betrages des Scheinwiderstandes", false),
            outputRow("R", "U_Re", "Scheinspannung (Realteil)", true),
            outputRow("R", "U_Im", "Scheinspannung (Imaginärteil)", true),
            outputRow("R", "U_Be", "Betrag der Scheinspannung", false),
            outputRow("R", "S_Re", "Scheinleistung  (Realteil)", true),
            outputRow("R", "S_Im", "Scheinleistung (Imaginärteil)", true),
            outputRow("R", "S_Be", "Betrag des Scheinleistung", false),
            outputRow("R", "deg", "Phasenwinkel (Altgrad)", true),
            outputRow("R", "rad", "Scheinstrom (Imaginärteil)", true),
        },
    .labels =
        {
            {"RCL_L_R_F", "Frequenz F"},
            {"RLC_L_R_I", "Scheinstrom |I|"},
            {"RLC_L_R_R", "Wirkwiderstand R"},
            {"RLC_L_R_Ur", "Wirkspannung UR"},
            {"RLC_L_R_P", "Wirkleistung P"},
            {"RLC_L_R_L", "Induktivität L"},
            {"RLC_L_R_XL", "Blindwiderst. XL"},
            {"RLC_L_R_UL", "Blindspannung UL"},
            {"RLC_L_R_QL", "Blindleistung QL"},
            {"RLC_L_R_C", "Kapazität C"},
            {"RLC_L_R_XC", "Blindwiderst. XC"},
            {"RLC_L_R_UC", "Blindspannung UC"},
            {"RLC_L_R_QC", "Blindleistung QC"},
            {"RLC_L_R_Z_1", "Scheinwiderst. Z"},
            {"RLC_L_R_j", "j"},
            {"RLC_L_R_Z_2", "Scheinwiderst. |Z|"},
            {"RLC_L_R_U_1", "Scheinspan. U"},
            {"RLC_L_R_U_2", "Scheinspan. |U|"},
            {"RLC_L_R_S_1", "Scheinleistung S"},
            {"RLC_L_R_S_2", "Scheinleistung |S|"},
            {"RLC_L_R_e", "Phasenwinkel φ"},
            {"RLC_L_R_Grad", "/"},
            {"RLC_R_L_Bezugsgroesse", "U* Bezugsgröße der Berechnung"},
        },
    .signLabel = "RLC_L_R_j",
    .resultItems = {"Widerst./Leitwert", "Spannung", "Leistung"},
    .shownWhen =
        {
            when("RLC_L_R_L", kImmittance | kPartials | kPowers, RlcSide::Inductive),
            when("RLC_E_R_L", kImmittance | kPartials | kPowers, RlcSide::Inductive),
            when("RLC_L_R_C", kImmittance | kPartials | kPowers, RlcSide::Capacitive),
            when("RLC_E_R_C", kImmittance | kPartials | kPowers, RlcSide::Capacitive),
            when("RLC_E_R_R", kImmittance | kPartials | kPowers, RlcSide::Any, kResistance),
            when("RLC_E_R_G", kImmittance | kPartials | kPowers, RlcSide::Any, kConductance),
            when("RLC_L_R_Z_1", kImmittance),
            when("RLC_L_R_Z_2", kImmittance),
            when("RLC_E_R_Z_Re", kImmittance),
            when("RLC_E_R_Z_Im", kImmittance),
            when("RLC_E_R_Z_Be", kImmittance),
            when("RLC_L_R_XL", kImmittance, RlcSide::Inductive),
            when("RLC_E_R_XL", kImmittance, RlcSide::Inductive, kResistance),
            when("RLC_E_R_BL", kImmittance, RlcSide::Inductive, kConductance),
            when("RLC_L_R_XC", kImmittance, RlcSide::Capacitive),
            when("RLC_E_R_XC", kImmittance, RlcSide::Capacitive, kResistance),
            when("RLC_E_R_BC", kImmittance, RlcSide::Capacitive, kConductance),
            when("RLC_L_R_U_1", kPartials),
            when("RLC_L_R_U_2", kPartials),
            when("RLC_E_R_U_Re", kPartials),
            when("RLC_E_R_U_Im", kPartials),
            when("RLC_E_R_U_Be", kPartials),
            when("RLC_L_R_Ur", kPartials),
            when("RLC_E_R_Ur", kPartials),
            when("RLC_L_R_UL", kPartials, RlcSide::Inductive),
            when("RLC_E_R_UL", kPartials, RlcSide::Inductive),
            when("RLC_L_R_UC", kPartials, RlcSide::Capacitive),
            when("RLC_E_R_UC", kPartials, RlcSide::Capacitive),
            when("RLC_L_R_S_1", kPowers),
            when("RLC_L_R_S_2", kPowers),
            when("RLC_E_R_S_Re", kPowers),
            when("RLC_E_R_S_Im", kPowers),
            when("RLC_E_R_S_Be", kPowers),
            when("RLC_L_R_P", kPowers),
            when("RLC_E_R_P", kPowers),
            when("RLC_L_R_QL", kPowers, RlcSide::Inductive),
            when("RLC_E_R_QL", kPowers, RlcSide::Inductive),
            when("RLC_L_R_QC", kPowers, RlcSide::Capacitive),
            when("RLC_E_R_QC", kPowers, RlcSide::Capacitive),
            when("RLC_L_R_I", kPartials | kPowers),
            when("RLC_E_R_I", kPartials | kPowers),
            when("RLC_R_L_Bezugsgroesse", kPartials | kPowers),
        },
    .displayCaptions =
        {
            {"RLC_L_R_R", "Wirkwiderstand R", "Wirkleitwert G"},
            {"RLC_L_R_XL", "Blindwiderstand XL", "Blindleitwert BL"},
            {"RLC_L_R_XC", "Blindwiderstand XC", "Blindleitwert BC"},
            {"RLC_L_R_Z_2", "Scheinwiderstand", "Scheinleitwert"},
            {"RLC_L_R_Z_1", "Scheinwiderst.", "Scheinleitwert"},
        },
};

// The sheet driven by the voltage U, whose own immittance is the admittance, so G is the base and
// R the partner. An Ir of 0.2 A at 10 V derives G = 0.02 S, and R then shows 50 Ω. Z_Re and Z_Im
// hold siemens in the conductance display and ohms in the other. XL, BL, XC and BC have a label
// each, switched by shownWhen, so they need no entry in displayCaptions. settingsSections() also
// switches the Ir label and field, so their rule and the item order must stay in step with it.
const RlcSubPage RlcPage::kParallel{
    .infix = "P",
    .drive = "U",
    .base = "G",
    .partner = "R",
    .partialR = "Ir",
    .partialL = "IL",
    .partialC = "IC",
    .totalField = "I",
    .magnitudeField = "Y_Be",
    .totalUnit = kAmpere,
    .ownDisplay = RlcDisplay::Conductance,
    .ownUnit = kSiemens,
    .reciprocalUnit = kOhm,
    .network = rlc::parallelNetwork,
    .inputs =
        {
            {inputRow("P", "F", " 10", "Eingabe der Frequenz", kHertz)},
            {inputRow("P", "U", "10", "Eingabe der Scheinspannung", kVolt)},
            {inputRow("P", "G", " 900", "Eingabe des ohmschen Leitwertes", kSiemens), RlcTarget::Resistive},
            {inputRow("P", "R", " 90", "Eingabe der Leistung des ohmschen Widerstandes", kOhm), RlcTarget::Resistive,
             fromReciprocal},
            {inputRow("P", "Ir", " 1", "Eingabe des Stromes durch den ohmschen Widerstand", kAmpere),
             RlcTarget::Resistive,
             [](double Ir, const RlcOperands& o) { return rlc::conductanceOfCurrent(Ir, o.drive()); }},
            {inputRow("P", "P", " 90", "Eingabe der Leistung des ohmschen Widerstandes", kWatt), RlcTarget::Resistive,
             [](double P, const RlcOperands& o) { return rlc::conductanceOfPower(P, o.drive()); }},
            {inputRow("P", "L", " 90", "Eingabe der Induktivität", kHenry)},
            {inputRow("P", "XL", " 900", "Eingabe der induktiven Blindleistung", kOhm), RlcTarget::Inductance,
             inductanceOfReactance, "RLC_E_P_BL"},
            {inputRow("P", "BL", " 900,000", "Eingabe des induktiven Blindleitwertes", kSiemens), RlcTarget::Inductance,
             inductanceOfSusceptance, "RLC_E_P_XL"},
            {inputRow("P", "IL", " 5", "Eingabe des induktiven Blindstromes", kAmpere), RlcTarget::Inductance,
             [](double IL, const RlcOperands& o) { return rlc::inductanceOfParallelCurrent(IL, o.F(), o.drive()); }},
            {inputRow("P", "QL", " 900", "Eingabe der induktiven Blindleistung", kVar), RlcTarget::Inductance,
             [](double QL, const RlcOperands& o) { return rlc::inductanceOfParallelPower(QL, o.F(), o.drive()); }},
            {inputRow("P", "C", " 900", "Eingabe der Kapazität", kFarad)},
            {inputRow("P", "XC", " 900", "Eingabe der induktiven Blindleistung", kOhm), RlcTarget::Capacitance,
             capacitanceOfReactance, "RLC_E_P_BC"},
            {inputRow("P", "BC", " 900,000", "Eingabe des kapazitiven Blindleitwertes", kSiemens),
             RlcTarget::Capacitance, capacitanceOfSusceptance, "RLC_E_P_XC"},
            {inputRow("P", "IC", " 3", "Eingabe des kapazitiven Blindstromes", kAmpere), RlcTarget::Capacitance,
             [](double IC, const RlcOperands& o) { return rlc::capacitanceOfParallelCurrent(IC, o.F(), o.drive()); }},
            {inputRow("P", "QC", " 900,000", "Eingabe der kapazitiven Blindleistung", kVar), RlcTarget::Capacitance,
             [](double QC, const RlcOperands& o) { return rlc::capacitanceOfParallelPower(QC, o.F(), o.drive()); }},
        },
    .outputs =
        {
            outputRow("P", "Z_Re", "Scheinwiderstand  (Realteil)", true),
            outputRow("P", "Z_Im", "Scheinwiderstand (Imaginärteil)", true),
            outputRow("P", "Y_Be", "Betrag des Scheinleitwertes", false),
            outputRow("P", "I_Re", "Scheinstrom (Realteil)", true),
            outputRow("P", "I_Im", "Scheinstrom (Imaginärteil)", true),
            outputRow("P", "I_Be", "Betrag des Scheinstromes", false),
            outputRow("P", "S_Re", "Scheinleistung  (Realteil)", true),
            outputRow("P", "S_Im", "Scheinleistung (Imaginärteil)", true),
            outputRow("P", "S_Be", "Betrag der Scheinleistung", false),
            outputRow("P", "deg", "Phasenwinkel (Altgrad)", true),
            outputRow("P", "rad", "Scheinstrom (Imaginärteil)", true),
        },
    .labels =
        {
            {"Label148", "Frequenz F"},
            {"RLC_L_P_U", "Scheinspan. |U|"},
            {"RLC_L_P_R", "Wirkleitwert G"},
            {"RLC_L_P_Ir", "Wirkstrom Ir"},
            {"RLC_L_P_P", "Wirkleistung P"},
            {"RLC_L_P_L", "Induktivität L"},
            {"RLC_L_P_XL", "Blindwiderstand XL"},
            {"RLC_L_P_BL", "Blindleitwert BL"},
            {"RLC_L_P_IL", "Blindstrom IL"},
            {"RLC_L_P_QL", "Blindleistung QL"},
            {"RLC_L_P_C", "Kapazität C"},
            {"RLC_L_P_XC", "Blindwiderstand XC"},
            {"RLC_L_P_BC", "Blindleitwert BC"},
            {"RLC_L_P_IC", "Blindstrom -IC"},
            {"RLC_L_P_QC", "Blindleistung QC"},
            {"RLC_L_P_Y_1", "Scheinleitwert Y"},
            {"RLC_L_P_j", "j"},
            {"RLC_L_P_Z_2", "Scheinleitwert |Y|"},
            {"RLC_L_P_I_1", "Scheinstrom I"},
            {"RLC_L_P_I_2", "Scheinstrom |I|"},
            {"RLC_L_P_S_1", "Scheinleistung S"},
            {"RLC_L_P_S_2", "Scheinleistung |S|"},
            {"RLC_L_P_e", "Phasenwinkel φ"},
            {"Label7", "/"},
            {"RLC_P_L_Bezugsgroesse", "U* Bezugsgröße der Berechnung"},
        },
    .signLabel = "RLC_L_P_j",
    .resultItems = {"Widerst./Leitwert", "Strom", "Leistung"},
    .shownWhen =
        {
            when("RLC_L_P_L", kImmittance | kPartials | kPowers, RlcSide::Inductive),
            when("RLC_E_P_L", kImmittance | kPartials | kPowers, RlcSide::Inductive),
            when("RLC_L_P_C", kImmittance | kPartials | kPowers, RlcSide::Capacitive),
            when("RLC_E_P_C", kImmittance | kPartials | kPowers, RlcSide::Capacitive),
            when("RLC_E_P_R", kImmittance | kPartials | kPowers, RlcSide::Any, kResistance),
            when("RLC_E_P_G", kImmittance | kPartials | kPowers, RlcSide::Any, kConductance),
            when("RLC_L_P_Y_1", kImmittance),
            when("RLC_L_P_Z_2", kImmittance),
            when("RLC_E_P_Z_Re", kImmittance),
            when("RLC_E_P_Z_Im", kImmittance),
            when("RLC_E_P_Y_Be", kImmittance),
            when("RLC_L_P_XL", kImmittance, RlcSide::Inductive, kResistance),
            when("RLC_E_P_XL", kImmittance, RlcSide::Inductive, kResistance),
            when("RLC_L_P_BL", kImmittance, RlcSide::Inductive, kConductance),
            when("RLC_E_P_BL", kImmittance, RlcSide::Inductive, kConductance),
            when("RLC_L_P_XC", kImmittance, RlcSide::Capacitive, kResistance),
            when("RLC_E_P_XC", kImmittance, RlcSide::Capacitive, kResistance),
            when("RLC_L_P_BC", kImmittance, RlcSide::Capacitive, kConductance),
            when("RLC_E_P_BC", kImmittance, RlcSide::Capacitive, kConductance),
            when("RLC_L_P_I_1", kPartials),
            when("RLC_L_P_I_2", kPartials),
            when("RLC_E_P_I_Re", kPartials),
            when("RLC_E_P_I_Im", kPartials),
            when("RLC_E_P_I_Be", kPartials),
            when("RLC_L_P_Ir", kPartials),
            when("RLC_E_P_Ir", kPartials),
            when("RLC_L_P_IL", kPartials, RlcSide::Inductive),
            when("RLC_E_P_IL", kPartials, RlcSide::Inductive),
            when("RLC_L_P_IC", kPartials, RlcSide::Capacitive),
            when("RLC_E_P_IC", kPartials, RlcSide::Capacitive),
            when("RLC_L_P_S_1", kPowers),
            when("RLC_L_P_S_2", kPowers),
            when("RLC_E_P_S_Re", kPowers),
            when("RLC_E_P_S_Im", kPowers),
            when("RLC_E_P_S_Be", kPowers),
            when("RLC_L_P_P", kPowers),
            when("RLC_E_P_P", kPowers),
            when("RLC_L_P_QL", kPowers, RlcSide::Inductive),
            when("RLC_E_P_QL", kPowers, RlcSide::Inductive),
            when("RLC_L_P_QC", kPowers, RlcSide::Capacitive),
            when("RLC_E_P_QC", kPowers, RlcSide::Capacitive),
            when("RLC_L_P_U", kPartials | kPowers),
            when("RLC_E_P_U", kPartials | kPowers),
            when("RLC_P_L_Bezugsgroesse", kPartials | kPowers),
        },
    .displayCaptions =
        {
            {"RLC_L_P_R", "Wirkwiderstand R", "Wirkleitwert G"},
            {"RLC_L_P_Z_2", "Scheinwiderstand", "Scheinleitwert"},
            {"RLC_L_P_Y_1", "Scheinwiderst.", "Scheinleitwert"},
        },
};

}  // namespace korvan
