/*
 * Converts between a parallel and a series circuit of one resistance and one reactance at a given
 * frequency. An entry on either side runs the routine of its field, which first brings the
 * reactance, inductance and capacitance of that side into agreement and then has putSeriesSide or
 * putParallelSide rewrite the whole other side. No results are held in members: the fields are the
 * only state, and each routine reads from them what was not entered. The frequency therefore has
 * to be filled in before any of the routines runs.
 */
#include "ps_page.h"

#include "constants.h"

namespace korvan {

namespace ps {
// Extended precision inside, each result stored as a double.
double angularFrequency(double f) { return kTwoPiExtended * f; }
double inductanceOf(double X, double w) { return X / w; }
double capacitanceOf(double X, double w) { return 1.0L / (static_cast<long double>(w) * X); }
// The cast widens the first operand, so the product is formed in extended precision and rounded
// once, on return.
double reactanceOfInductance(double L, double w) { return static_cast<long double>(w) * L; }
double reactanceOfCapacitance(double C, double w) { return 1.0L / (static_cast<long double>(w) * C); }
// Rp·Xp² / (Rp² + Xp²), with numerator and denominator divided by Xp². For Rp = 25 Ω and Xp =
// 226.195 Ω the ratio is 0.1105 and Rs = 24.70 Ω. Xp must not be zero.
double seriesResistance(double Rp, double Xp) {
  const long double ratio = static_cast<long double>(Rp) / Xp;
  return Rp / (ratio * ratio + 1.0L);
}
// The ratio is the inverse of the one in seriesResistance. With the same values it is 9.048, which
// gives Xs = 226.195 / 82.86 = 2.730 Ω.
double seriesReactance(double Rp, double Xp) {
  const long double ratio = static_cast<long double>(Xp) / Rp;
  return Xp / (ratio * ratio + 1.0L);
}
double parallelResistance(double Rs, double Xs) { return Rs + static_cast<long double>(Xs) * Xs / Rs; }
double parallelReactance(double Rs, double Xs) { return Xs + static_cast<long double>(Rs) * Rs / Xs; }
}  // namespace ps

namespace {
const QString kFrequency = QStringLiteral("PS_E_F");
const QString kRp = QStringLiteral("PS_E_Rp");
const QString kXp = QStringLiteral("PS_E_Xp");
const QString kLp = QStringLiteral("PS_E_Lp");
const QString kCp = QStringLiteral("PS_E_Cp");
const QString kRs = QStringLiteral("PS_E_Rs");
const QString kXs = QStringLiteral("PS_E_Xs");
const QString kLs = QStringLiteral("PS_E_Ls");
const QString kCs = QStringLiteral("PS_E_Cs");

// Gives all fields of the page the same limits and rewriting. Without a calculate argument the row
// carries an empty function, as the frequency row does.
FieldRow entry(const QString& edit, const QString& text, const QString& hint, const QString& unit,
               std::function<void(double)> calculate = {}) {
  return {.edit = edit,
          .text = text,
          .hint = hint,
          .unit = unit,
          .lower = "1e-24",
          .upper = "1e24",
          .rewriteInForm = true,
          .calculate = std::move(calculate)};
}

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("PS_E_F", "3,600 MHz"),
    StartValue::text("PS_E_Rp", "25,000 Ω"),
    StartValue::text("PS_E_Xp", "226,195 Ω"),
    StartValue::call<PsPage>([](PsPage& page) { page.PS_Rp_Berechnung(25.0); }),
};
}  // namespace

const PageInfo PsPage::kInfo{"gleichwSchalt", "Par-/Ser-Trans.", 160};

PsPage::PsPage(const PageSite& site) : Page(site) {
  const QString component = QStringLiteral("Ein- oder Ausgabe des Bauteilwertes von ");
  const QString reactance = QStringLiteral("Ein- oder Ausgabe des Blindwiderstandes von ");
  declareFields({
      entry(kFrequency, "4", "Eingabe der Frequenz der Berechnung", "Hz"),
      entry(kRp, "25", component + "Rp", kOhm, [this](double Rp) { PS_Rp_Berechnung(Rp); }),
      entry(kXp, "20", reactance + "Lp und Cp", kOhm, [this](double Xp) { PS_Xp_Berechnung(Xp); }),
      entry(kLp, "100", component + "Lp", "H", [this](double Lp) { PS_Lp_Berechnung(Lp); }),
      entry(kCp, "20", component + "Cp", "F", [this](double Cp) { PS_Cp_Berechnung(Cp); }),
      entry(kRs, "10", component + "Rs", kOhm, [this](double Rs) { PS_Rs_Berechnung(Rs); }),
      entry(kXs, "100", reactance + "Ls und Cs", kOhm, [this](double Xs) { PS_Xs_Berechnung(Xs); }),
      entry(kLs, "100", component + "Ls", "H", [this](double Ls) { PS_Ls_Berechnung(Ls); }),
      entry(kCs, "1", component + "Cs", "F", [this](double Cs) { PS_Cs_Berechnung(Cs); }),
  });
  createControls();
  // values[1] is Rp because kRp is second in the list; the index has to follow if the list is
  // reordered. The routine fetches the frequency and Xp itself.
  declareReformat({kFrequency, kRp}, [this](const ReadValues& values) { PS_Rp_Berechnung(values[1]); });
  declareReformat({kLp, kCp});
  // The call that ends the start values reads frequency and Xp from their fields, so both need
  // their texts before it runs. It fills the six fields that have no start text.
  declareStartValues(kStartValues);
}

void PsPage::createControls() {
  form()
      .add<Picture>(QStringLiteral("PS_I_Parallel"), QStringLiteral("PS_I_Parallel"))
      .setHint(QStringLiteral("Schaltbild der Parallelschaltung"));
  form()
      .add<Picture>(QStringLiteral("PS_I_Serie"), QStringLiteral("PS_I_Serie"))
      .setHint(QStringLiteral("Schaltbild der Serienschaltung"));
}

double PsPage::readAngularFrequency() const { return ps::angularFrequency(read(kFrequency)); }

// The inductance and capacitance are derived from the computed Xs and not from the field just
// written, so formatting of the text cannot affect them.
void PsPage::putSeriesSide(double Rp, double Xp, double w) const {
  put(kRs, ps::seriesResistance(Rp, Xp));
  const double Xs = ps::seriesReactance(Rp, Xp);
  put(kXs, Xs);
  put(kLs, ps::inductanceOf(Xs, w));
  put(kCs, ps::capacitanceOf(Xs, w));
}

// Counterpart of putSeriesSide; it overwrites all four parallel fields, so only routines for
// series entries may call it.
void PsPage::putParallelSide(double Rs, double Xs, double w) const {
  put(kRp, ps::parallelResistance(Rs, Xs));
  const double Xp = ps::parallelReactance(Rs, Xs);
  put(kXp, Xp);
  put(kLp, ps::inductanceOf(Xp, w));
  put(kCp, ps::capacitanceOf(Xp, w));
}

// ---------------------------------------------------------------- parallel side given

void PsPage::PS_Rp_Berechnung(double Rp) {
  // A new Rp leaves the parallel reactance as it is. Lp and Cp are still rewritten, since this
  // routine also serves the start values and the reformat, where they may not yet fit Xp and the
  // frequency.
  const double w = readAngularFrequency();
  const double Xp = read(kXp);
  put(kLp, ps::inductanceOf(Xp, w));
  put(kCp, ps::capacitanceOf(Xp, w));
  putSeriesSide(Rp, Xp, w);
}

void PsPage::PS_Lp_Berechnung(double Lp) {
  const double w = readAngularFrequency();
  const double Rp = read(kRp);
  const double Xp = ps::reactanceOfInductance(Lp, w);
  put(kXp, Xp);
  put(kCp, ps::capacitanceOf(Xp, w));
  putSeriesSide(Rp, Xp, w);
}

// Mirror of the Lp routine: the reactance comes from Cp, and Lp is the part rewritten to match it.
void PsPage::PS_Cp_Berechnung(double Cp) {
  const double w = readAngularFrequency();
  const double Rp = read(kRp);
  const double Xp = ps::reactanceOfCapacitance(Cp, w);
  put(kXp, Xp);
  put(kLp, ps::inductanceOf(Xp, w));
  putSeriesSide(Rp, Xp, w);
}

// Takes the reactance as entered, so only its two equivalents have to follow on this side; Rp is
// kept.
void PsPage::PS_Xp_Berechnung(double Xp) {
  const double w = readAngularFrequency();
  const double Rp = read(kRp);
  put(kLp, ps::inductanceOf(Xp, w));
  put(kCp, ps::capacitanceOf(Xp, w));
  putSeriesSide(Rp, Xp, w);
}

// ---------------------------------------------------------------- series side given

void PsPage::PS_Rs_Berechnung(double Rs) {
  // Xs is kept and the new Rs changes the whole parallel side, its reactance included, because
  // parallelReactance depends on both values.
  const double w = readAngularFrequency();
  const double Xs = read(kXs);
  put(kLs, ps::inductanceOf(Xs, w));
  put(kCs, ps::capacitanceOf(Xs, w));
  putParallelSide(Rs, Xs, w);
}

// Rs is kept. Xs has to be found first, as both Cs and the parallel side are computed from it.
void PsPage::PS_Ls_Berechnung(double Ls) {
  const double w = readAngularFrequency();
  const double Rs = read(kRs);
  const double Xs = ps::reactanceOfInductance(Ls, w);
  put(kXs, Xs);
  put(kCs, ps::capacitanceOf(Xs, w));
  putParallelSide(Rs, Xs, w);
}

// A larger Cs means a smaller Xs and so a smaller Ls: all three describe one reactance at the
// current frequency.
void PsPage::PS_Cs_Berechnung(double Cs) {
  const double w = readAngularFrequency();
  const double Rs = read(kRs);
  const double Xs = ps::reactanceOfCapacitance(Cs, w);
  put(kXs, Xs);
  put(kLs, ps::inductanceOf(Xs, w));
  putParallelSide(Rs, Xs, w);
}

// Unlike the Ls and Cs routines it does not write Xs, which is the user's own entry.
void PsPage::PS_Xs_Berechnung(double Xs) {
  const double w = readAngularFrequency();
  const double Rs = read(kRs);
  put(kLs, ps::inductanceOf(Xs, w));
  put(kCs, ps::capacitanceOf(Xs, w));
  putParallelSide(Rs, Xs, w);
}

// Settings file keys.
std::vector<SettingSection> PsPage::settingsSections() {
  // Both sides of the circuit are stored, although either one with the frequency would determine
  // the other.
  return {
      {"PS-Gleich",
       {textRow("Frequenz", "PS_E_F", "3,600"), textRow("Rp", "PS_E_Rp", "25,000"), textRow("Lp", "PS_E_Lp", "10,000"),
        textRow("Cp", "PS_E_Cp", "195,450"), textRow("Xp", "PS_E_Xp", "226,195"), textRow("Rs", "PS_E_Rs", "202,994"),
        textRow("Ls", "PS_E_Ls", "99,188"), textRow("Cs", "PS_E_Cs", "19,705"), textRow("Xs", "PS_E_Xs", "2,730")}}};
}

}  // namespace korvan
