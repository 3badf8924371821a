#include "xlxc_page.h"

#include <cmath>

namespace korvan {

namespace {

// The calculations run in extended precision; each result is stored as a double.
constexpr long double kTwoPi = 6.283185307179586477L;

const QString kHz = QStringLiteral("Hz");
const QString kHenry = QStringLiteral("H");
const QString kFarad = QStringLiteral("F");

FieldRow standardField(const Context& context, const QString& edit, const QString& unit,
                       std::function<void(double)> calculate) {
  return {.edit = edit,
          .lower = "1e-14",
          .upper = "1e+14",
          .rewrite = rewriteDisplay(context, unit),
          .calculate = std::move(calculate)};
}

// The loss resistance fields keep the older messages and parse an empty text.
FieldRow resistanceField(const Context& context, const QString& edit, std::function<void(double)> calculate) {
  return {.edit = edit,
          .lower = "1e-14",
          .upper = "1e+14",
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::Ausserhalb,
          .rewrite = rewriteDisplay(context, kOhm),
          .calculate = std::move(calculate)};
}

// The quality fields in addition take a plain number and show it without decimals.
FieldRow qualityField(const Context& context, const QString& edit, const QString& lower, const QString& upper,
                      std::function<void(double)> calculate) {
  return {.edit = edit,
          .lower = lower,
          .upper = upper,
          .parseMessage = ParseMessage::Older,
          .ignoreEmpty = false,
          .rangeMessage = RangeMessage::Ausserhalb,
          .plainNumber = true,
          .rewrite = [&context](double Q) { return fixedNotation(Q, 0, context.separator()); },
          .calculate = std::move(calculate)};
}

}  // namespace

const PageInfo XlxcPage::kInfo{4, "XLXC", "XL / XC", 110};

XlxcPage::XlxcPage(const PageSite& site) : Page(site) {
  createControls();
  installHandlers();
  installFieldTable();
  installReformatSteps();
}

void XlxcPage::createControls() {
  addEdit("XL_E_F", "1", "Eingabe Frequenz");
  addEdit("XL_E_L", "1", "Eingabe Induktivität");
  addEdit("XL_E_X", "63", "Eingabe Blindwiderstand");
  addEdit("XL_E_Z", "100", "Eingabe Scheinwiderstand");
  addEdit("XL_E_Q", "50", "Eingabe Bauteil Güte ");
  addEdit("XL_E_R", "63", "Eingabe ohmscher Widerstand");
  form().add<RadioGroup>("XLXC_RG_XL", " berechnen ", QStringList{"Frequenz", "Induktivität", "Blindwiderstand"});
  form()
      .add<Picture>("XL_I_Ersatzschaltbild", "XL_I_Ersatzschaltbild")
      .setHint("Ersatzschaltbild der Induktivität L mit ihrem Reihenverlustwiderstand Rv");

  addEdit("XC_E_F", "1", "Eingabe Frequenz");
  addEdit("XC_E_C", "1", "Eingabe Kapazität");
  addEdit("XC_E_X", "159", "Eingabe Blindwiderstand");
  addEdit("XC_E_Z", "100", "Eingabe Scheinwiderstand");
  addEdit("XC_E_Q", " 500", "Eingabe Bauteil Güte");
  addEdit("XC_E_R", "63", "Eingabe ohmscher Widerstand");
  form().add<RadioGroup>("XLXC_RG_XC", " berechnen ", QStringList{"Frequenz", "Kapazität", "Blindwiderstand"});
  form()
      .add<Picture>("XC_I_Ersatzschaltbild", "XC_I_Ersatzschaltbild")
      .setHint("Ersatzschaltbild der Kapazität C mit ihrem parallelen Verlustwiderstand Rv");
}

void XlxcPage::installHandlers() {
  form().radioGroup("XLXC_RG_XL").onItemClick = [this] {
    enableSelected("XLXC_RG_XL", {"XL_E_F", "XL_E_L", "XL_E_X"});
  };
  form().radioGroup("XLXC_RG_XC").onItemClick = [this] {
    enableSelected("XLXC_RG_XC", {"XC_E_F", "XC_E_C", "XC_E_X"});
  };
  form().edit("XL_E_Q").onClick = [this] { markActive("XL_E_Q", "XL_E_R"); };
  form().edit("XL_E_R").onClick = [this] { markActive("XL_E_R", "XL_E_Q"); };
  form().edit("XC_E_Q").onClick = [this] { markActive("XC_E_Q", "XC_E_R"); };
  form().edit("XC_E_R").onClick = [this] { markActive("XC_E_R", "XC_E_Q"); };
}

void XlxcPage::installFieldTable() {
  const Context& ctx = context();
  installFields({
      standardField(ctx, "XL_E_F", kHz, [this](double F) { XL_F_Berechnung(F); }),
      {.edit = "XL_E_L",
       .lower = "1e-10",
       .upper = "1e+12",
       .rewrite = rewriteDisplay(ctx, kHenry),
       .calculate = [this](double L) { XL_L_Berechnung(L); }},
      standardField(ctx, "XL_E_X", kOhm, [this](double X) { XL_X_Berechnung(X); }),
      standardField(ctx, "XL_E_Z", kOhm, [this](double Z) { XL_Z_Berechnung(Z); }),
      qualityField(ctx, "XL_E_Q", "1e-6", "1e+6", [this](double Q) { XL_Q_Berechnung(Q); }),
      resistanceField(ctx, "XL_E_R", [this](double) { XL_R_Berechnung(); }),

      standardField(ctx, "XC_E_F", kHz, [this](double F) { XC_F_Berechnung(F); }),
      standardField(ctx, "XC_E_C", kFarad, [this](double C) { XC_C_Berechnung(C); }),
      // The user's own reactance and impedance entries are written with the Greek capital omega.
      standardField(ctx, "XC_E_X", kOmega, [this](double X) { XC_X_Berechnung(X); }),
      standardField(ctx, "XC_E_Z", kOmega, [this](double Z) { XC_Z_Berechnung(Z); }),
      qualityField(ctx, "XC_E_Q", "1e-14", "1e+14", [this](double Q) { XC_Q_Berechnung(Q); }),
      resistanceField(ctx, "XC_E_R", [this](double) { XC_R_Berechnung(); }),
  });
}

void XlxcPage::installReformatSteps() {
  context().addReformatStep(ReformatRow::ReactanceInductorFrequency, [this] {
    const double F = read("XL_E_F");
    put("XL_E_F", F, kHz);
    XL_F_Berechnung(F);
  });
  context().addReformatStep(ReformatRow::ReactanceInductance, [this] { put("XL_E_L", read("XL_E_L"), kHenry); });
  context().addReformatStep(ReformatRow::ReactanceCapacitorFrequency, [this] {
    const double F = read("XC_E_F");
    put("XC_E_F", F, kHz);
    XC_F_Berechnung(F);
  });
  context().addReformatStep(ReformatRow::ReactanceCapacitance, [this] { put("XC_E_C", read("XC_E_C"), kFarad); });
}

int XlxcPage::selectedXL() const { return form().radioGroup("XLXC_RG_XL").itemIndex(); }
int XlxcPage::selectedXC() const { return form().radioGroup("XLXC_RG_XC").itemIndex(); }

void XlxcPage::putQuality(const QString& edit, double Q, int decimals) const {
  putText(edit, fixedNotation(Q, decimals, context().separator()));
}

void XlxcPage::enableSelected(const QString& group, const QStringList& edits) const {
  const int selected = form().radioGroup(group).itemIndex();
  for (int i = 0; i < edits.size(); ++i) form().edit(edits[i]).setEnabled(i != selected);
}

void XlxcPage::markActive(const QString& active, const QString& passive) const {
  form().edit(active).setColour("clWindowText");
  form().edit(passive).setColour("clMedGray");
}

// ---------------------------------------------------------------- inductor, series loss

void XlxcPage::XL_F_Berechnung(double Zahl) {
  const double F = Zahl;
  if (selectedXL() == 1) put("XL_E_L", read("XL_E_X") / (kTwoPi * F), kHenry);
  if (selectedXL() == 2) put("XL_E_X", kTwoPi * read("XL_E_L") * F, kOhm);
  const double Q = readPlain("XL_E_Q");
  const double X = read("XL_E_X");
  const double R = X / Q;
  put("XL_E_R", R, kOhm);
  put("XL_E_Z", std::sqrt(X * X + R * R), kOhm);
}

void XlxcPage::XL_L_Berechnung(double Zahl) {
  const double L = Zahl;
  if (selectedXL() == 0) put("XL_E_F", read("XL_E_X") / (kTwoPi * L), kHz);
  if (selectedXL() == 2) put("XL_E_X", kTwoPi * read("XL_E_F") * L, kOhm);
  const double Q = readPlain("XL_E_Q");
  const double X = read("XL_E_X");
  const double R = X / Q;
  put("XL_E_R", R, kOhm);
  put("XL_E_Z", std::sqrt(X * X + R * R), kOhm);
}

void XlxcPage::XL_X_Berechnung(double Zahl) {
  const double X = Zahl;
  if (selectedXL() == 0) put("XL_E_F", X / (kTwoPi * read("XL_E_L")), kHz);
  if (selectedXL() == 1) put("XL_E_L", X / (kTwoPi * read("XL_E_F")), kHenry);
  const double R = X / readPlain("XL_E_Q");
  put("XL_E_R", R, kOhm);
  put("XL_E_Z", std::sqrt(X * X + R * R), kOhm);
}

void XlxcPage::XL_Z_Berechnung(double Zahl) {
  const double Z = Zahl;
  const double X = read("XL_E_X");
  // Z below X has no series resistance; the magnitude of the difference is taken instead.
  put("XL_E_R", std::sqrt(std::fabs(Z * Z - X * X)), kOhm);
  putQuality("XL_E_Q", read("XL_E_X") / read("XL_E_R"), context().decimals());
}

void XlxcPage::XL_Q_Berechnung(double) {
  const double Q = readPlain("XL_E_Q");
  put("XL_E_R", read("XL_E_X") / Q, kOhm);
  const double R = read("XL_E_R");
  const double X = read("XL_E_X");
  put("XL_E_Z", std::sqrt(R * R + X * X), kOhm);
}

void XlxcPage::XL_R_Berechnung() {
  const double X = read("XL_E_X");
  const double R = read("XL_E_R");
  // Q is a plain number, so it follows the resistance in every result view.
  putQuality("XL_E_Q", X / R, 0);
  put("XL_E_Z", std::sqrt(R * R + X * X), kOhm);
}

// ---------------------------------------------------------------- capacitor, parallel loss

void XlxcPage::XC_F_Berechnung(double Zahl) {
  const double F = Zahl;
  const double omega = kTwoPi * F;
  if (selectedXC() == 1) put("XC_E_C", 1.0L / (read("XC_E_X") * omega), kFarad);
  if (selectedXC() == 2) put("XC_E_X", 1.0L / (F * read("XC_E_C") * kTwoPi), kOhm);
  const double Q = readPlain("XC_E_Q");
  const double R = Q / (omega * read("XC_E_C"));
  put("XC_E_R", R, kOhm);
  const double X = read("XC_E_X");
  put("XC_E_Z", 1.0L / std::sqrt(1.0L / (X * X) + 1.0L / (R * R)), kOhm);
}

void XlxcPage::XC_C_Berechnung(double Zahl) {
  const double C = Zahl;
  if (selectedXC() == 0) put("XC_E_F", (1.0L / (read("XC_E_X") * C)) / kTwoPi, kHz);
  if (selectedXC() == 2) put("XC_E_X", 1.0L / (C * kTwoPi * read("XC_E_F")), kOhm);
  const double Q = readPlain("XC_E_Q");
  const double R = Q / (C * kTwoPi * read("XC_E_F"));
  put("XC_E_R", R, kOhm);
  const double F = read("XC_E_F");
  const double B = kTwoPi * F * C;
  put("XC_E_Z", 1.0L / std::sqrt(B * B + 1.0L / (R * R)), kOhm);
}

void XlxcPage::XC_X_Berechnung(double Zahl) {
  const double X = Zahl;
  if (selectedXC() == 0) put("XC_E_F", (1.0L / (read("XC_E_C") * X)) / kTwoPi, kHz);
  if (selectedXC() == 1) put("XC_E_C", 1.0L / (read("XC_E_F") * kTwoPi * X), kFarad);
  const double Q = readPlain("XC_E_Q");
  const double R = Q / (read("XC_E_C") * kTwoPi * read("XC_E_F"));
  put("XC_E_R", R, kOhm);
  put("XC_E_Z", 1.0L / std::sqrt(1.0L / (X * X) + 1.0L / (R * R)), kOhm);
}

void XlxcPage::XC_Z_Berechnung(double) {
  const double Z = read("XC_E_Z");
  const double X = read("XC_E_X");
  if (Z == X) return;
  // Z above X has no parallel resistance: the root of a negative number ends the calculation.
  const double R = std::sqrt(1.0L / (1.0L / (Z * Z) - 1.0L / (X * X)));
  put("XC_E_R", R, kOhm);
  putQuality("XC_E_Q", R / read("XC_E_X"), 0);
}

void XlxcPage::XC_Q_Berechnung(double) {
  const double Q = readPlain("XC_E_Q");
  const double R = Q / (read("XC_E_C") * kTwoPi * read("XC_E_F"));
  put("XC_E_R", R, kOhm);
  const double X = read("XC_E_X");
  put("XC_E_Z", 1.0L / std::sqrt(1.0L / (X * X) + 1.0L / (R * R)), kOhm);
}

void XlxcPage::XC_R_Berechnung() {
  const double R = read("XC_E_R");
  // Q is a plain number, so it follows the resistance in every result view.
  putQuality("XC_E_Q", R * kTwoPi * read("XC_E_F") * read("XC_E_C"), 0);
  const double X = read("XC_E_X");
  put("XC_E_Z", 1.0L / std::sqrt(1.0L / (R * R) + 1.0L / (X * X)), kOhm);
}

}  // namespace korvan
