#include "lnetz_page.h"

#include <array>
#include <cmath>

#include "vi_windows.h"

namespace korvan {

namespace {

constexpr double kTwoPi = 6.283185307179586477;
// Reactances closer to zero than this count as zero when the kind of a
// series element is decided.
constexpr double kReactanceTolerance = 1e-5;
constexpr int kListingTabStop = 48;

const QString kEqualRealParts = QStringLiteral(
    "Die Eingaben von Z1 (Realteil) und Z2 (Realteil) sind gleich groß\r\reine Anpassung ist nicht nötig! ");
const QString kNoLoss = QStringLiteral("   -----");
const QString kRealPartUnit = kOhm + " ";

const std::array<QString, 8> kHighPassPictures = {
    "L_I_Hocha_unsym", "L_I_Hochc_unsym", "L_I_Hoche_unsym", "L_I_Hochg_unsym",
    "L_I_Hocha_sym",   "L_I_Hochc_sym",   "L_I_Hoche_sym",   "L_I_Hochg_sym",
};
const std::array<QString, 8> kLowPassPictures = {
    "L_I_Tiefb_unsym", "L_I_Tiefd_unsym", "L_I_Tieff_unsym", "L_I_Tiefh_unsym",
    "L_I_Tiefb_sym",   "L_I_Tiefd_sym",   "L_I_Tieff_sym",   "L_I_Tiefh_sym",
};

// -1, 0 or +1: the sign of a reactance, zero within the tolerance.
int reactanceSign(double X) {
  if (X < -kReactanceTolerance) return -1;
  if (X > kReactanceTolerance) return 1;
  return 0;
}

// Picture number of a series element: the nominal kind or the other kind,
// with the shunt element on the Z1 or the Z2 side.
int pictureNumber(bool nominalKind, bool shuntOnZ1Side) {
  if (nominalKind) return shuntOnZ1Side ? 2 : 1;
  return shuntOnZ1Side ? 4 : 3;
}

}  // namespace

const PageInfo LNetzPage::kInfo{11, "LNetz", "L - Anpassnetzwerk", 180};

LNetzPage::LNetzPage(const PageSite& site) : Page(site), window_(site.viWindow("Form6")) {
  Form& mainWindow = site.mainWindow;
  addEdit("L_E_F", " 10", {});
  addEdit("L_E_Z1", " 470", {});
  addEdit("L_E_Z1j", " 0", {});
  addEdit("L_E_Z2", " 50", {});
  addEdit("L_E_Z2j", " 0", {});
  addEdit("L_E_QL", " 100", {});
  const std::array<std::pair<const char*, const char*>, 6> outputs = {{
      {"L_E_HP_C", " 100"},
      {"L_E_HP_L", " 25"},
      {"L_E_HP_TL", " 246"},
      {"L_E_TP_L", " 25"},
      {"L_E_TP_C", " 1"},
      {"L_E_TP_TL", " 1"},
  }};
  for (const auto& [name, text] : outputs) addEdit(name, text, {}).setReadOnly(true);

  mainWindow.add<RadioGroup>("L_RG_unsym", QString(), QStringList{"unsym.", "sym."}, 0).onItemClick = [this] {
    L_RG_unsymClick();
  };
  mainWindow.add<Button>("L_B_UI", "U / I").onClick = [this] { L_B_UIClick(); };
  for (const auto* pictures : {&kHighPassPictures, &kLowPassPictures})
    for (const QString& name : *pictures) mainWindow.add<Picture>(name, name).setVisible(false);
  // As designed: the unbalanced drawings of the form's default impedances.
  mainWindow.picture("L_I_Hochc_unsym").setVisible(true);
  mainWindow.picture("L_I_Tiefd_unsym").setVisible(true);

  installFieldTable();
  addReformatStep();
  window_.setPageRoutine([this] { L_Netz_Berechnung(); });
}

void LNetzPage::installFieldTable() {
  const Context& ctx = context();
  const auto calculate = [this](double) { L_Netz_Berechnung(); };
  const auto equalTo = [this](const QString& other) {
    return [this, other](double value) -> std::optional<QString> {
      if (value == read(other)) return kEqualRealParts;
      return std::nullopt;
    };
  };
  const auto imaginaryPart = [this](double value) { return " " + context().show(value, kRealPartUnit); };
  installFields({
      {.edit = "L_E_F",
       .lower = "1e-16",
       .upper = "1e+16",
       .rewrite =
           [this](double F) {
             const Display display = context().display();
             if (display.view == 0) return Zahlenausgabe(F, display) + "Hz";
             return technischeNotation(F, display) + " Hz ";
           },
       .calculate = calculate},
      {.edit = "L_E_Z1",
       .lower = "1e-6",
       .upper = "1e+9",
       .checkBeforeRange = equalTo("L_E_Z2"),
       .rewrite = rewriteDisplay(ctx, kRealPartUnit),
       .calculate = calculate},
      {.edit = "L_E_Z1j", .lower = "-1e+5", .upper = "1e+5", .rewrite = imaginaryPart, .calculate = calculate},
      {.edit = "L_E_Z2",
       .lower = "1e-6",
       .upper = "1e+9",
       .checkBeforeRange = equalTo("L_E_Z1"),
       .rewrite = rewriteDisplay(ctx, kRealPartUnit),
       .calculate = calculate},
      {.edit = "L_E_Z2j", .lower = "-1e+5", .upper = "1e+5", .rewrite = imaginaryPart, .calculate = calculate},
      {.edit = "L_E_QL",
       .lower = "1e-3",
       .upper = "1e4",
       .rewrite = [this](double QL) { return Zahlenausgabe(QL, context().display()); },
       .calculate = calculate},
  });
}

void LNetzPage::addReformatStep() {
  context().addReformatStep(ReformatRow::LNetwork, [this] {
    put("L_E_F", read("L_E_F"), "Hz");
    put("L_E_Z1", read("L_E_Z1"), kRealPartUnit);
    putText("L_E_Z1j", " " + context().show(read("L_E_Z1j"), kRealPartUnit));
    put("L_E_Z2", read("L_E_Z2"), kRealPartUnit);
    putText("L_E_Z2j", " " + context().show(read("L_E_Z2j"), kRealPartUnit));
    window_.reformatPower();
    L_Netz_Berechnung();
  });
}

bool LNetzPage::balanced() const { return form().radioGroup("L_RG_unsym").itemIndex() == 1; }

void LNetzPage::L_RG_unsymClick() { L_Netz_Berechnung(); }

void LNetzPage::L_B_UIClick() {
  L_Netz_Berechnung();
  window_.showInFront();
}

LNetzPage::Matching LNetzPage::matching(double F, Complex Z1, Complex Z2) {
  Matching m{};
  m.shuntOnZ1Side = Z1.real() > Z2.real();
  const double Ra = m.shuntOnZ1Side ? Z1.real() : Z2.real();
  const double Xa = m.shuntOnZ1Side ? Z1.imag() : Z2.imag();
  m.Rb = m.shuntOnZ1Side ? Z2.real() : Z1.real();
  m.Xb = m.shuntOnZ1Side ? Z2.imag() : Z1.imag();
  m.w = kTwoPi * F;
  m.compensated = Xa != 0.0;
  m.Rap = Ra;
  if (m.compensated) {
    m.Rap = Ra + Xa * Xa / Ra;
    m.Xap = Xa + Ra * Ra / Xa;
  }
  m.k = std::sqrt((m.Rap - m.Rb) / m.Rb);
  return m;
}

double LNetzPage::highPassShuntInductance(const Matching& m) {
  double L = std::sqrt(m.Rb / (m.Rap - m.Rb)) * m.Rap / m.w;
  if (m.compensated) L = 1.0 / (1.0 / L - 1.0 / (m.Xap / m.w));
  return L;
}

LNetzPage::SeriesElement LNetzPage::highPassSeries(const Matching& m) {
  const double XC = -m.k * m.Rb - m.Xb;
  switch (reactanceSign(XC)) {
    case 0:
      return {XC, true, 0.0, pictureNumber(true, m.shuntOnZ1Side)};
    case -1:
      return {XC, true, 1.0 / (std::fabs(XC) * m.w), pictureNumber(true, m.shuntOnZ1Side)};
    default:
      return {XC, false, std::fabs(XC) / m.w, pictureNumber(false, m.shuntOnZ1Side)};
  }
}

double LNetzPage::lowPassShuntCapacitance(const Matching& m) {
  double C = std::sqrt((m.Rap - m.Rb) / m.Rb) * 1.0 / (m.w * m.Rap);
  if (m.compensated) C = C + 1.0 / (m.w * m.Xap);
  return C;
}

LNetzPage::SeriesElement LNetzPage::lowPassSeries(const Matching& m) {
  const double XL = m.k * m.Rb - m.Xb;
  if (reactanceSign(XL) >= 0) return {XL, false, std::fabs(XL) / m.w, pictureNumber(true, m.shuntOnZ1Side)};
  return {XL, true, 1.0 / (std::fabs(XL) * m.w), pictureNumber(false, m.shuntOnZ1Side)};
}

double LNetzPage::shownValue(const SeriesElement& element, bool balanced) {
  if (!balanced) return element.value;
  return element.capacitor ? 2.0 * element.value : element.value / 2.0;
}

void LNetzPage::putSeries(const QString& edit, const SeriesElement& element) const {
  put(edit, shownValue(element, balanced()), element.capacitor ? "F" : "H");
}

namespace {

// What both solutions share.
struct Design {
  bool shuntOnZ1Side;  // R1 > R2
  std::complex<double> Z1, Z2;
  double Pv;
  double Ur;  // source EMF whose available power into R1 is Pv
  double Us;  // peak factor
};

// Magnitudes of one solution's analysis.
struct Loads {
  double UZp, IZp, PRp;
  double UZs, IZs, PRs;
  double P2;
};

// Drives the network with the EMF Ur behind Z1 and measures each element
// and the load.
Loads analyse(const Design& d, std::complex<double> Zp, std::complex<double> Zs) {
  std::complex<double> Ip, Is, Iload;
  if (d.shuntOnZ1Side) {
    const std::complex<double> Zges1 = d.Z1 + 1.0 / (1.0 / Zp + 1.0 / (Zs + d.Z2));
    const std::complex<double> Zges2 = Zs + d.Z2;
    const std::complex<double> Ie = d.Ur / Zges1;
    const std::complex<double> Ue = d.Ur - d.Z1 * Ie;
    Ip = Ue / Zp;
    Is = Ue / Zges2;
    Iload = Is;
  } else {
    const std::complex<double> Zges1 = d.Z1 + Zs + 1.0 / (1.0 / Zp + 1.0 / d.Z2);
    const std::complex<double> Ie = d.Ur / Zges1;
    const std::complex<double> Ua = d.Ur - Ie * d.Z1 - Ie * Zs;
    Is = Ie;
    Ip = Ua / Zp;
    Iload = Ua / d.Z2;
  }
  const double IZp = std::abs(Ip);
  const double IZs = std::abs(Is);
  const double ILoad = std::abs(Iload);
  return {IZp * std::abs(Zp),         IZp, IZp * IZp * std::fabs(Zp.real()),
          IZs * std::abs(Zs),         IZs, IZs * IZs * std::fabs(Zs.real()),
          ILoad * ILoad * d.Z2.real()};
}

QString transmissionLoss(const Design& d, const Loads& loads, QChar separator) {
  return fixedNotation(10.0 * std::log10(d.Pv / loads.P2), 3, separator) + " dB";
}

// The listing block of one solution.
QStringList listingBlock(bool highPass, bool balanced, const Design& d, const Loads& loads, const Display& display) {
  // Each half of a balanced series element carries the whole current, half
  // the voltage and half the loss, whatever its kind.
  const double f = balanced ? 0.5 : 1.0;
  const double g = balanced ? 0.5 : 1.0;
  // The low-pass block with the series element on the Z1 side writes these
  // two units without the blank.
  const bool plainUnits = !highPass && !d.shuntOnZ1Side;
  const auto shown = [&](double value, const QString& unit, bool blankBeforeUnit) {
    if (display.view == 0 && blankBeforeUnit) return Zahlenausgabe(value, display) + " " + unit;
    return displayText(value, unit, display);
  };

  const QString shuntRow = "    Xp -\t" + shown(loads.UZp * d.Us, "V", false) + "\t" +
                           shown(loads.IZp * d.Us, "A", false) + "\t" +
                           (highPass ? shown(loads.PRp, "W", false) : kNoLoss);
  const QString seriesRow = "    Xs -\t" + shown(loads.UZs * d.Us * f, "V", balanced && !plainUnits) + "\t" +
                            shown(loads.IZs * d.Us, "A", false) + "\t" +
                            (highPass ? kNoLoss : shown(loads.PRs * g, "W", false));
  QStringList lines;
  lines << (highPass ? " Hochpass\tSpannung U\tStrom I\tVerlustleistung"
                     : " Tiefpass\tSpannung U\tStrom I\tVerlustleistung");
  lines << " " + QString(!highPass && d.shuntOnZ1Side ? 51 : 52, QChar(0x00AF));
  lines << (d.shuntOnZ1Side ? shuntRow : seriesRow);
  lines << (d.shuntOnZ1Side ? seriesRow : shuntRow);
  lines << QString();
  lines << "  verfügbare Leistung an Z2: " + shown(loads.P2, "W", !plainUnits);
  if (highPass) lines << QString();
  return lines;
}

}  // namespace

void LNetzPage::L_Netz_Berechnung() {
  const double F = read("L_E_F");
  const double R1 = read("L_E_Z1");
  const double R2 = read("L_E_Z2");
  const double X1 = read("L_E_Z1j");
  const double X2 = read("L_E_Z2j");

  Memo& listing = window_.listing();
  listing.clear();
  listing.setTabStop(kListingTabStop);
  Design d{};
  d.Pv = window_.drivePower();
  d.Us = window_.peakFactor();
  d.Z1 = {R1, X1};
  d.Z2 = {R2, X2};

  const Matching m = matching(F, d.Z1, d.Z2);
  const double w = m.w;
  d.shuntOnZ1Side = m.shuntOnZ1Side;
  d.Ur = std::sqrt(4.0 * d.Pv * R1);
  window_.picture(0).setVisible(m.shuntOnZ1Side);
  window_.picture(1).setVisible(!m.shuntOnZ1Side);
  const bool sym = balanced();

  const double L = highPassShuntInductance(m);
  put("L_E_HP_L", L, "H");
  const SeriesElement highPass = highPassSeries(m);
  putSeries("L_E_HP_C", highPass);
  {
    const double QL = read("L_E_QL");
    const double XC = highPass.reactance;
    const double Rs = !m.shuntOnZ1Side && XC > 0.0 ? XC / QL : 0.0;
    const Loads loads = analyse(d, {w * L / QL, w * L}, {Rs, XC});
    putText("L_E_HP_TL", transmissionLoss(d, loads, context().separator()));
    for (const QString& line : listingBlock(true, sym, d, loads, display())) listing.add(line);
  }

  const double C = lowPassShuntCapacitance(m);
  put("L_E_TP_C", C, "F");
  const SeriesElement lowPass = lowPassSeries(m);
  putSeries("L_E_TP_L", lowPass);
  {
    const double QL = read("L_E_QL");
    const double XL = lowPass.reactance;
    // Only an inductor loses power: a series element turned capacitor is lossless.
    const double Rs = XL > 0.0 ? XL / QL : 0.0;
    const Loads loads = analyse(d, {0.0, -1.0 / (w * C)}, {Rs, XL});
    putText("L_E_TP_TL", transmissionLoss(d, loads, context().separator()));
    for (const QString& line : listingBlock(false, sym, d, loads, display())) listing.add(line);
  }
  L_Bilder_Auswahl(highPass.picture, lowPass.picture);
}

void LNetzPage::L_Bilder_Auswahl(int LBild_HP, int LBild_TP) {
  for (const auto* pictures : {&kHighPassPictures, &kLowPassPictures})
    for (const QString& name : *pictures) form().picture(name).setVisible(false);
  if (balanced()) {
    LBild_HP += 5;
    LBild_TP += 5;
  }
  // Numbers 1 to 4 are the unbalanced drawings, 6 to 9 the balanced ones.
  const auto show = [this](const std::array<QString, 8>& pictures, int number) {
    const int index = number <= 4 ? number - 1 : number - 2;
    if (number < 1 || number > 9 || number == 5) return;
    form().picture(pictures[index]).setVisible(true);
  };
  show(kHighPassPictures, LBild_HP);
  show(kLowPassPictures, LBild_TP);
}

}  // namespace korvan
