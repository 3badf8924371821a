/*
 * Converts the measures of a mismatch (standing-wave ratio, return loss, reflection coefficient,
 * reflected share) into one another, together with the power balance and the two real loads that
 * cause it. The free functions in vswr hold the formulas. A field's calculate callback names the
 * entered quantity and picks a VswrMode; VSWR_Berechnung then reads the fields into a Values,
 * derives the rest and writes it back. Matched and TotalReflection bypass the formulas, which
 * divide by zero or take the logarithm of zero at those ends. VswrPage keeps no values of its own
 * between calculations: the fields hold them, so the order of writes and reads matters.
 */
#include "vswr_page.h"

#include <cmath>

#include "fieldentry.h"

namespace korvan {

namespace vswr {

// s = 1.5 gives r = 0.5 / 2.5 = 0.2, RL = 13.98 dB and a share of 4 %. s = 1 makes r zero and its
// logarithm infinite, so the page treats that value as a match instead of passing it here.
Mismatch ofSwr(double s) {
  const double r = (s - 1.0) / (s + 1.0);
  return {s, -20.0 * std::log10(r), r, 100.0 * r * r};
}

// p is the forward voltage over the reflected one, above 1 for a positive RL, so 1 - p is negative
// and fabs turns the quotient positive. RL = 20 gives p = 10, s = 11 / 9 = 1.222, r = 0.1 and a
// share of 1 %. RL = 0 would divide by zero; the field's lower limit of 2e-3 stays above it.
Mismatch ofReturnLoss(double RL) {
  const double p = std::pow(10.0, RL / 20.0);
  const double r = std::pow(10.0, -RL / 20.0);
  return {std::fabs((p + 1.0) / (1.0 - p)), RL, r, 100.0 * r * r};
}

// s and RL come from the magnitude, while r is handed back with its sign. The magnitude must lie
// strictly between 0 and 1: 0 has no finite logarithm and 1 divides by zero.
Mismatch ofReflection(double r) {
  const double magnitude = std::fabs(r);
  return {(magnitude + 1.0) / (1.0 - magnitude), -20.0 * std::log10(magnitude), r, 100.0 * r * r};
}

// The share is a ratio of powers, so its root is the ratio of voltages: 4 % gives q = 0.2 and s =
// 1.2 / 0.8 = 1.5.
Mismatch ofReflectedShare(double Prefl) {
  const double q = std::sqrt(Prefl / 100.0);
  return {(q + 1.0) / (1.0 - q), -20.0 * std::log10(q), q, Prefl};
}

// Pv = 50 and Pr = 2 give q = 0.2, s = 1.5, RL = 10 * log10(25) = 13.98 dB and a share of 4 %.
// Equal powers would make the divisor 1 - q zero, so an entered Pr equal to Pv goes to
// TotalReflection.
Mismatch ofPowers(double Pv, double Pr) {
  const double q = std::sqrt(Pr / Pv);
  return {(q + 1.0) / (1.0 - q), 10.0 * std::log10(Pv / Pr), std::sqrt(Pr) / std::sqrt(Pv), 100.0 * Pr / Pv};
}

// Power follows the square of the voltage ratio, so the sign of r drops out.
double reflectedPower(double r, double Pv) { return r * r * Pv; }

// Solves Pv = U * U / (4 * Z1) for U: 10 W from 50 Ω need sqrt(2000) = 44.72 V.
double sourceVoltage(double Pv, double Z1) { return std::sqrt(4.0 * Pv * Z1); }

// Z1 and Z2 are in series with the source, so one current sets both voltages and they add up to
// the source voltage. 10 W with Z1 = Z2 = 50 Ω gives 22.36 V across each.
VoltagePair voltages(double Pv, double Z1, double Z2) {
  const double I = sourceVoltage(Pv, Z1) / (Z1 + Z2);
  return {Z1 * I, Z2 * I};
}

}  // namespace vswr

namespace {

// These names are the keys by which the fields are declared, read and written. kStartValues
// repeats the name of the SWR field as a literal, so both must change together.
const QString kSwr = QStringLiteral("VSWR_E_SWR");
const QString kReflection = QStringLiteral("VSWR_E_r");
const QString kReturnLoss = QStringLiteral("VSWR_E_RL");
const QString kReflectedShare = QStringLiteral("VSWR_E_Prefl");
const QString kForwardPower = QStringLiteral("VSWR_E_Pv");
const QString kReflectedPower = QStringLiteral("VSWR_E_Pr");
const QString kLoadPower = QStringLiteral("VSWR_E_Pl");
const QString kZ1 = QStringLiteral("VSWR_E_Z1");
const QString kZ2a = QStringLiteral("VSWR_E_Z2a");
const QString kZ2b = QStringLiteral("VSWR_E_Z2b");
const QString kUZ1a = QStringLiteral("VSWR_E_UZ1a");
const QString kUZ2a = QStringLiteral("VSWR_E_UZ2a");
const QString kUZ1b = QStringLiteral("VSWR_E_UZ1b");
const QString kUZ2b = QStringLiteral("VSWR_E_UZ2b");
const QString kPicture = QStringLiteral("VSWR_I_Schaltung");

// The lower limits lie above zero because powers and impedances are used as divisors.
const QString kPowerLower = QStringLiteral("1e-20");
const QString kPowerUpper = QStringLiteral("1e20");
const QString kImpedanceLower = QStringLiteral("1e-20");
const QString kImpedanceUpper = QStringLiteral("1e20");

// What the matched state shows: s = 1.0001 stands for RL = 86 dB.
constexpr double kMatchedSwrShown = 1.0001;
// Equals the upper limit of the return loss field, whose callback compares against this constant;
// change both together.
constexpr double kMatchedReturnLoss = 86.0;
// What the total-reflection state shows.
constexpr double kTotalReflectionSwr = 10000.0;
// s = 10000 gives r = 0.9998, hence RL = 0.0017 dB, shown here as 0.002, and a share of 99.96 %.
constexpr double kTotalReflectionReturnLoss = 0.002;
constexpr double kTotalReflectionReflection = 0.999;
constexpr double kTotalReflectionShare = 99.96;

const QString kReflectedAboveForward =
    QStringLiteral("Die reflektierte Leistung darf nicht größer als die vorlaufende Leistung sein!");
const QString kLoadAboveForward =
    QStringLiteral("Die an die Last abgegebene Leistung darf nicht größer als die vorlaufende Leistung sein!");

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("VSWR_E_SWR", "1,500"),
    StartValue::call<VswrPage>([](VswrPage& page) { page.VSWR_Berechnung(VswrEingabe::Swr, VswrMode::Normal); }),
};
}  // namespace

const PageInfo VswrPage::kInfo{"VSWR", "VSWR, RL, r", 210};

VswrPage::VswrPage(const PageSite& site) : Page(site) {
  using enum VswrEingabe;
  // The four ratio fields are written back only in the prefix view, as a
  // bare number; the calculation writes them again in their own form.
  const auto prefixForm = [this](double value) { return Zahlenausgabe(value, display()); };
  // The parsed value is dropped because VSWR_Berechnung reads the fields itself.
  const auto calculate = [this](VswrEingabe Eingabe) {
    return [this, Eingabe](double) { VSWR_Berechnung(Eingabe, VswrMode::Normal); };
  };
  // Builds a check that reads the forward power when it runs, not when the field is declared.
  // Equality passes the check; the callbacks below turn it into one of the fixed states.
  const auto notAboveForwardPower = [this](const QString& message) {
    return [this, message](double P) -> std::optional<QString> {
      if (P > read(kForwardPower)) return message;
      return std::nullopt;
    };
  };
  declareFields({
      {.edit = kSwr,
       .text = " 1",
       .hint = "Eingabe und Anzeige des Stehwellenverhältnises",
       .form = TextForm::Level,
       .lower = "1",
       .upper = "10000",
       .rewrite = prefixForm,
       .rewriteOnlyInPrefixView = true,
       .calculate =
           [this](double s) {
             VswrMode G = VswrMode::Normal;
             // Both comparisons are exact: they catch the two ends of the field's range, "1" and
             // "10000", and a value just inside them is calculated normally.
             if (s == 1.0) G = VswrMode::Matched;
             if (s == kTotalReflectionSwr) G = VswrMode::TotalReflection;
             VSWR_Berechnung(Swr, G);
           }},
      {.edit = kReflection,
       .text = " 20",
       .hint = "Eingabe und Anzeige des Spannungsreflektionsfaktor",
       .form = TextForm::Level,
       .lower = "0",
       .upper = "0.99975",
       // The range ends above the 0.999 that the message names.
       .upperShown = "0.999",
       .rewrite = prefixForm,
       .rewriteOnlyInPrefixView = true,
       .calculate = [this](double r) { VSWR_Berechnung(Reflection, r == 0.0 ? VswrMode::Matched : VswrMode::Normal); }},
      {.edit = kReturnLoss,
       .text = " 86",
       .hint = "Eingabe und Anzeige der Rückflußdämpfung (Return Loss)",
       .unit = " dB",
       .form = TextForm::Level,
       .lower = "2e-3",
       .upper = "86",
       .rewrite = prefixForm,
       .rewriteOnlyInPrefixView = true,
       .calculate =
           [this](double RL) {
             // At 86 dB the fixed state replaces the formulas, which would leave a small
             // remainder: r = 0.00005 instead of 0.
             VSWR_Berechnung(ReturnLoss, RL >= kMatchedReturnLoss ? VswrMode::Matched : VswrMode::Normal);
           }},
      {.edit = kReflectedShare,
       .text = " 15",
       .hint = "Eingabe und Anzeige der reflektierten Leistung",
       .unit = " %",
       .form = TextForm::Level,
       .lower = "0",
       .upper = "99.994",
       .rewrite = prefixForm,
       .rewriteOnlyInPrefixView = true,
       .calculate =
           [this](double Prefl) {
             VSWR_Berechnung(ReflectedShare, Prefl == 0.0 ? VswrMode::Matched : VswrMode::Normal);
           }},
      // Forward power equal to the reflected power is total reflection.
      {.edit = kForwardPower,
       .text = " 10",
       .hint = "Eingabe der Vorwärtsleistung",
       .unit = "W",
       .lower = kPowerLower,
       .upper = kPowerUpper,
       .rewriteInForm = true,
       .calculate =
           [this](double Pv) {
             // A forward power that differs from the reflected one keeps the r shown and
             // recalculates the reflected power from it, so it may also be smaller than the old
             // reflected power.
             VSWR_Berechnung(ForwardPower, Pv == read(kReflectedPower) ? VswrMode::TotalReflection : VswrMode::Normal);
           }},
      {.edit = kReflectedPower,
       .text = " 2",
       .hint = "Eingabe der reflektierten Leistung",
       .unit = "W",
       .lower = kPowerLower,
       .upper = kPowerUpper,
       .checkAfterRange = notAboveForwardPower(kReflectedAboveForward),
       .rewriteInForm = true,
       .calculate =
           [this](double Pr) {
             VSWR_Berechnung(ReflectedPower, Pr == read(kForwardPower) ? VswrMode::TotalReflection : VswrMode::Normal);
           }},
      // All the power reaching the load is a match.
      {.edit = kLoadPower,
       .text = " 2",
       .hint = "Eingabe der an die Last abgegeben Leistung",
       .unit = "W",
       .lower = kPowerLower,
       .upper = kPowerUpper,
       .checkAfterRange = notAboveForwardPower(kLoadAboveForward),
       .rewriteInForm = true,
       .calculate =
           [this](double Pl) {
             VSWR_Berechnung(LoadPower, Pl == read(kForwardPower) ? VswrMode::Matched : VswrMode::Normal);
           }},
      {.edit = kZ1,
       .text = " 50",
       .hint = "Eingabe der Impedanz Z1",
       .unit = kOhm,
       .lower = kImpedanceLower,
       .upper = kImpedanceUpper,
       .rewriteInForm = true,
       .calculate = [this](double) { VSWR_Ueberpruefung(Z1, VswrMode::Normal); }},
      {.edit = kZ2a,
       .text = " 100",
       .hint = "Eingabe der Impedanz Z2",
       .unit = kOhm,
       .lower = kImpedanceLower,
       .upper = kImpedanceUpper,
       .rewriteInForm = true,
       .calculate = calculate(Z2a)},
      {.edit = kZ2b,
       .text = " 100",
       .hint = "Eingabe der Impedanz Z2",
       .unit = kOhm,
       .lower = kImpedanceLower,
       .upper = kImpedanceUpper,
       .rewriteInForm = true,
       .calculate = calculate(Z2b)},
      {.edit = kUZ1a, .text = " 10,000", .hint = "Eingabe der Vorwärtsspannung", .unit = "V", .output = true},
      // Editable, but nothing reads them.
      {.edit = kUZ2a, .text = " 2,000", .hint = "Eingabe der Rückwärtsspannung", .unit = "V"},
      {.edit = kUZ1b, .text = " 10,000", .hint = "Eingabe der Vorwärtsspannung", .unit = "V", .output = true},
      {.edit = kUZ2b, .text = " 2,000", .hint = "Eingabe der Rückwärtsspannung", .unit = "V"},
  });
  site.mainWindow.add<Picture>(kPicture, kPicture).setHint("schematische Darstellung");
  // No field is listed for a rewrite of its own, since redisplay recalculates the page from its
  // SWR field.
  declareReformat({}, [this] { redisplay(); });
  declareStartValues(kStartValues);
}

// The SWR field leads here: the other measures, the powers and the loads are derived again from
// it, with Z1 and normally the forward power as they stand. The ends of the range are sorted out
// as in the field's own callback.
void VswrPage::redisplay() {
  const double s = read(kSwr);
  VswrMode m = VswrMode::Normal;
  if (s == 1.0) m = VswrMode::Matched;
  if (s == kTotalReflectionSwr) m = VswrMode::TotalReflection;
  VSWR_Berechnung(VswrEingabe::Swr, m);
}

// Stands before VSWR_Berechnung for a new Z1 only. With loads of 100 and 25 Ω, Z1 = 40 passes
// through with its mode unchanged, while Z1 = 120 switches to the matched state, which sets both
// loads to 120 Ω.
void VswrPage::VSWR_Ueberpruefung(VswrEingabe Eingabe, VswrMode G) {
  const double Z1 = read(kZ1);
  const double Z2a = read(kZ2a);
  const double Z2b = read(kZ2b);
  // A new Z1 outside the loads of a mismatched page starts from a match.
  if (Z2a != Z2b && (Z1 > Z2a || Z1 < Z2b)) G = VswrMode::Matched;
  VSWR_Berechnung(Eingabe, G);
}

// Takes one snapshot before anything is written, so later writes to the fields do not change the
// values a calculation works with.
VswrPage::Values VswrPage::readAll() const {
  Values v{};
  v.s = read(kSwr);
  v.RL = read(kReturnLoss);
  v.r = read(kReflection);
  v.Prefl = read(kReflectedShare);
  v.Pv = read(kForwardPower);
  v.Pr = read(kReflectedPower);
  v.Pl = read(kLoadPower);
  v.Z1 = read(kZ1);
  v.Z2a = read(kZ2a);
  v.Z2b = read(kZ2b);
  return v;
}

// The fixed states write their own fields and return, so computeFromEntry and showAll run in
// Normal mode only. The caller has to choose the mode; the entered value is not checked for the
// ends of the range here.
void VswrPage::VSWR_Berechnung(VswrEingabe Eingabe, VswrMode G) {
  Values v = readAll();
  switch (G) {
    case VswrMode::Matched:
      showMatchedState(v);
      return;
    case VswrMode::TotalReflection:
      showTotalReflectionState(v);
      return;
    case VswrMode::Normal:
      break;
  }
  computeFromEntry(Eingabe, v);
  showAll(v);
}

// Copies the texts of the forward power and Z1 instead of formatting numbers, so the fields read
// back as exactly equal. VSWR_Ueberpruefung and the Z1 case compare the loads for exact equality.
void VswrPage::showMatchedState(const Values& v) {
  put(kSwr, kMatchedSwrShown);
  put(kReturnLoss, kMatchedReturnLoss);
  put(kReflection, 0.0);
  put(kReflectedShare, 0.0);
  putText(kLoadPower, form().edit(kForwardPower).text());
  putPrefixForm(kReflectedPower, 0.0, "W");
  putText(kZ2a, form().edit(kZ1).text());
  putText(kZ2b, form().edit(kZ1).text());
  // Both loads equal Z1: every voltage is half the source voltage.
  putPrefixFormVoltages(v.Pv, v.Z1, v.Z1, v.Z1);
}

// The forward power field is overwritten before the voltages are worked out, so they use a fresh
// read of it and not v.Pv, which holds the old value. Z1 = 50 Ω gives loads of 500 kΩ and 0.005 Ω.
void VswrPage::showTotalReflectionState(const Values& v) {
  put(kSwr, kTotalReflectionSwr);
  put(kReturnLoss, kTotalReflectionReturnLoss);
  put(kReflection, kTotalReflectionReflection);
  put(kReflectedShare, kTotalReflectionShare);
  // All the forward power comes back.
  putText(kForwardPower, form().edit(kReflectedPower).text());
  // The loads of the s shown, whichever field led here.
  const double Z2a = v.Z1 * kTotalReflectionSwr;
  const double Z2b = v.Z1 / kTotalReflectionSwr;
  put(kZ2a, Z2a);
  put(kZ2b, Z2b);
  // The voltages of the state shown: its forward power and loads.
  putPrefixFormVoltages(read(kForwardPower), v.Z1, Z2a, Z2b);
}

// On entry v holds the fields as read, with the entered one authoritative; on return its values
// belong together and showAll can write them. Forward power stays fixed, and so does Z1 unless a
// load entry crosses it.
void VswrPage::computeFromEntry(VswrEingabe Eingabe, Values& v) {
  const auto take = [&v](const vswr::Mismatch& m) {
    v.s = m.s;
    v.RL = m.RL;
    v.r = m.r;
    v.Prefl = m.Prefl;
  };
  // Needs v.r to be current, so it has to follow take wherever r changes.
  const auto powersOfReflection = [&v] {
    v.Pr = vswr::reflectedPower(v.r, v.Pv);
    v.Pl = v.Pv - v.Pr;
  };
  // The two real loads with the same s lie on either side of Z1: Z1 = 50 Ω and s = 1.5 give 75 and
  // 33.3 Ω.
  const auto loadsOfSwr = [&v] {
    v.Z2a = v.Z1 * v.s;
    v.Z2b = v.Z1 / v.s;
  };
  const auto deriveFromSwr = [&] {
    take(vswr::ofSwr(v.s));
    powersOfReflection();
  };
  // Sets by hand what the formulas cannot deliver at s = 1, where RL would be infinite.
  const auto matchedValues = [&v] {
    v.s = 1.0;
    v.Prefl = 0.0;
    v.RL = kMatchedReturnLoss;
    v.r = 0.0;
    v.Pl = v.Pv;
    v.Pr = 0.0;
  };

  switch (Eingabe) {
    case VswrEingabe::Swr:
      deriveFromSwr();
      loadsOfSwr();
      break;
    case VswrEingabe::ReturnLoss:
      take(vswr::ofReturnLoss(v.RL));
      loadsOfSwr();
      powersOfReflection();
      break;
    case VswrEingabe::Reflection:
      take(vswr::ofReflection(v.r));
      loadsOfSwr();
      powersOfReflection();
      break;
    case VswrEingabe::ReflectedShare:
      take(vswr::ofReflectedShare(v.Prefl));
      loadsOfSwr();
      powersOfReflection();
      break;
    // The mismatch does not depend on power, so s, RL, r and the loads stay. With r = 0.2, 20 W
    // forward gives 0.8 W reflected and 19.2 W to the load.
    case VswrEingabe::ForwardPower:
      powersOfReflection();
      break;
    // The missing power is the reflected one: 50 W forward and 48 W at the load leave 2 W, hence s
    // = 1.5.
    case VswrEingabe::LoadPower:
      v.Pr = v.Pv - v.Pl;
      take(vswr::ofPowers(v.Pv, v.Pr));
      loadsOfSwr();
      break;
    case VswrEingabe::ReflectedPower:
      v.Pl = v.Pv - v.Pr;
      take(vswr::ofPowers(v.Pv, v.Pr));
      loadsOfSwr();
      break;
    case VswrEingabe::Z1:
      // Coming through VSWR_Ueberpruefung, the first two branches are reached with equal loads:
      // loads of 50 Ω and Z1 = 75 give s = 1.5 and new loads of 112.5 and 50 Ω.
      if (v.Z1 > v.Z2a) {
        v.s = v.Z1 / v.Z2a;
      } else if (v.Z1 < v.Z2b) {
        // Z1 = 40 below equal loads of 50 Ω gives s = 1.25, so Z2a stays 50 and Z2b becomes 32 Ω.
        v.s = v.Z2b / v.Z1;
      } else if (v.Z1 == v.Z2a || v.Z1 == v.Z2b) {
        v.Z2a = v.Z2b = v.Z1;
        matchedValues();
        break;
      } else {
        // Between the loads the upper one is kept and the lower one moves: 100 and 25 Ω with Z1 =
        // 40 give s = 2.5 and Z2b = 16 Ω.
        v.s = v.Z2a / v.Z1;
      }
      loadsOfSwr();
      deriveFromSwr();
      break;
    case VswrEingabe::Z2a:
      // A load below Z1 becomes the new Z1: the page is matched.
      if (v.Z2a < v.Z1) {
        putText(kZ1, form().edit(kZ2a).text());
        putText(kZ2b, form().edit(kZ2a).text());
        // Z1 is now parsed from the same text as v.Z2a, so the quotient below is exactly 1 and the
        // matched branch is taken.
        v.Z1 = read(kZ1);
      }
      // Z1 = 50 and Z2a = 100 Ω give s = 2 and Z2b = 25 Ω.
      v.s = v.Z2a / v.Z1;
      v.Z2b = v.Z1 / v.s;
      if (v.s == 1.0) {
        matchedValues();
      } else {
        deriveFromSwr();
        loadsOfSwr();
      }
      break;
    case VswrEingabe::Z2b:
      // Mirror image of the case above: Z2b is the load below Z1, so an entry above Z1 becomes the
      // new Z1. Z1 = 50 and Z2b = 20 Ω give s = 2.5 and Z2a = 125 Ω.
      if (v.Z2b > v.Z1) {
        putText(kZ1, form().edit(kZ2b).text());
        putText(kZ2a, form().edit(kZ2b).text());
        v.Z1 = read(kZ1);
      }
      v.s = v.Z1 / v.Z2b;
      v.Z2a = v.Z1 * v.s;
      if (v.s == 1.0) {
        matchedValues();
      } else {
        deriveFromSwr();
        loadsOfSwr();
      }
      break;
  }
}

// Writes the entered field too, so it appears in the same form as the results. Voltages are not
// part of Values and are worked out here, once for each load.
void VswrPage::showAll(const Values& v) {
  put(kSwr, v.s);
  put(kReturnLoss, v.RL);
  put(kReflection, std::fabs(v.r));
  put(kReflectedShare, v.Prefl);
  put(kForwardPower, v.Pv);
  put(kLoadPower, v.Pl);
  put(kReflectedPower, v.Pr);
  put(kZ1, v.Z1);
  put(kZ2a, v.Z2a);
  put(kZ2b, v.Z2b);
  const vswr::VoltagePair a = vswr::voltages(v.Pv, v.Z1, v.Z2a);
  put(kUZ1a, a.U1);
  put(kUZ2a, a.U2);
  const vswr::VoltagePair b = vswr::voltages(v.Pv, v.Z1, v.Z2b);
  put(kUZ1b, b.U1);
  put(kUZ2b, b.U2);
}

// The check comes before the write, so the field keeps its old text if the check throws.
void VswrPage::putPrefixForm(const QString& edit, double value, const QString& unit) const {
  throwIfFloatFlagsRaised();
  putText(edit, Zahlenausgabe(value, display()) + unit);
}

void VswrPage::putPrefixFormVoltages(double Pv, double Z1, double Z2a, double Z2b) const {
  const vswr::VoltagePair a = vswr::voltages(Pv, Z1, Z2a);
  const vswr::VoltagePair b = vswr::voltages(Pv, Z1, Z2b);
  putPrefixForm(kUZ1a, a.U1, "V");
  putPrefixForm(kUZ2a, a.U2, "V");
  putPrefixForm(kUZ1b, b.U1, "V");
  putPrefixForm(kUZ2b, b.U2, "V");
}

// Settings file keys. "SWR" is applied once the forward power and Z1 are
// in place; total reflection then keeps the stored forward power (the
// reflected power, which is not stored, takes its value).
std::vector<SettingSection> VswrPage::settingsSections() {
  // This row comes first in the section, yet its follow-up needs PG and Z1, so it must not run as
  // soon as its own text is set.
  SettingRow swr = textRow("SWR", kSwr, "1,500");
  swr.then = [this](const QString&) {
    const double s = readPlain(kSwr);
    VswrMode G = VswrMode::Normal;
    if (s == 1.0) G = VswrMode::Matched;
    if (s == kTotalReflectionSwr) {
      G = VswrMode::TotalReflection;
      putText(kReflectedPower, form().edit(kForwardPower).text());
    }
    VSWR_Berechnung(VswrEingabe::Swr, G);
  };
  return {{"VSWR", {swr, textRow("PG", kForwardPower, "50,000"), textRow("Z1", kZ1, "10,000")}}};
}

}  // namespace korvan
