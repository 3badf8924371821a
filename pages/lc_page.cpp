#include "lc_page.h"

#include <cmath>

namespace korvan {

namespace {

// The calculations run in extended precision; each result is stored as a double.
constexpr long double kPi = 3.1415926535897932385L;
constexpr long double kTwoPi = 6.283185307179586477L;
constexpr long double kOneOverTwoPi = 0.15915494309189533577L;
constexpr long double kPiSquared = 9.869604401089358619L;

const QString kHz = QStringLiteral("Hz");
const QString kHenry = QStringLiteral("H");
const QString kFarad = QStringLiteral("F");

constexpr int kCircuitAlone = 0;
constexpr int kCircuitInSeries = 1;
constexpr int kCircuitAcrossLoad = 2;

// The fields of one half, in the order of Half::defaults.
const QStringList kQuantities{"F", "L", "C", "Q", "R", "Rs", "RL", "Zo", "QB", "BW", "TL"};

}  // namespace

const PageInfo LcPage::kInfo{6, "LCSchwingkreis", "LC-Schwingkreis", 130};

LcPage::LcPage(const PageSite& site)
    : Page(site),
      series_{"R",
              "Label23",
              "Label64",
              "Serienschwingkreis",
              {"10", "253", "1", "10", " 3", "50", "50", "1", " 120", "682", "0,5"}},
      parallel_{"P",
                "Label108",
                "Label39",
                "Parallelschwingkreis",
                {"10", "253", "1", "500", " 300 kR", " 1000", " 1000 ", "844", " 120", "159", " 0,5"}} {
  setUpHalf(series_, ReformatRow::LcSeries, [this](int Index) { LC_Reihe_Berechnung(Index); });
  setUpHalf(parallel_, ReformatRow::LcParallel, [this](int Index) { LC_Parallel_Berechnung(Index); });
}

void LcPage::setUpHalf(const Half& half, ReformatRow reformatRow, const std::function<void(int)>& calculation) {
  createControls(half);
  installHandlers(half, calculation);
  installFieldTable(half, calculation);
  installReformatStep(reformatRow, half, calculation);
}

QString LcPage::field(const Half& half, const QString& quantity) {
  return QStringLiteral("LC_E_") + half.infix + QLatin1Char('_') + quantity;
}

void LcPage::createControls(const Half& half) {
  const QString prefix = QStringLiteral("LC_");
  const QString in = half.infix + QLatin1Char('_');
  const QString kind = " (" + half.kind + ")";
  const QStringList hints{"Eingabe der Resonanzfrequenz",
                          "Eingabe der Induktivität (bei Resonanz)",
                          "Eingabe der Kapazität (bei Resonanz)",
                          "Eingabe der Güte der Induktivität ",
                          "Eingabe des Verlustwiderstandes der Induktivität ",
                          {},
                          {},
                          "Kennwiderstand" + kind,
                          "Betriebsgüte" + kind,
                          "3dB Bandbreite" + kind,
                          "Betriebsgüte" + kind};
  for (int i = 0; i < kQuantities.size(); ++i) addEdit(field(half, kQuantities[i]), half.defaults[i], hints[i]);
  for (const char* output : {"Zo", "QB", "BW", "TL"}) form().edit(field(half, output)).setReadOnly(true);

  form().add<Label>(prefix + "L_" + in + "Rs", "Rs");
  form().add<Label>(prefix + "L_" + in + "RL", "RL");
  form().add<Label>(half.qbLabel, "QL");
  form().add<Label>(half.tlLabel, "TL");

  form().add<RadioGroup>(prefix + "RG_" + in + "Auswahl", " berechnen ", QStringList{"F", "L", "C"});
  form().add<RadioGroup>(prefix + "RG_" + in + "Schaltung", " Schaltung ", QStringList{"LC", "LC - ser.", "LC - par."});
  for (const char* circuit : {"LC", "RLC", "RLCR"}) {
    const QString name = prefix + "I_" + in + circuit;
    form().add<Picture>(name, name);
  }

  // Until a circuit is chosen the page shows the circuit alone.
  for (const char* hidden : {"I_%1RLC", "I_%1RLCR", "L_%1Rs", "E_%1Rs", "L_%1RL", "E_%1RL"})
    form().find(prefix + QString::fromLatin1(hidden).arg(in))->setVisible(false);
  form().label(half.tlLabel).setVisible(false);
  form().edit(field(half, "TL")).setVisible(false);
}

void LcPage::installHandlers(const Half& half, const std::function<void(int)>& calculation) {
  const QString in = half.infix + QLatin1Char('_');
  form().radioGroup("LC_RG_" + in + "Auswahl").onItemClick = [this, &half] { auswahlClick(half); };
  form().radioGroup("LC_RG_" + in + "Schaltung").onItemClick = [this, &half, calculation] {
    schaltungClick(half);
    calculation(7);
  };
  Edit& Q = form().edit(field(half, "Q"));
  Edit& R = form().edit(field(half, "R"));
  Q.onClick = [&Q, &R] {
    R.setColour("clMedGray");
    Q.setColour("clWindowText");
  };
  R.onClick = [&Q, &R] {
    R.setColour("clWindowText");
    Q.setColour("clMedGray");
  };
}

void LcPage::installFieldTable(const Half& half, const std::function<void(int)>& calculation) {
  const Context& ctx = context();
  const auto entry = [&](const QString& quantity, const QString& unit, int Index) -> FieldRow {
    return {.edit = field(half, quantity),
            .lower = "1e-14",
            .upper = "1e+14",
            .rewrite = rewriteDisplay(ctx, unit),
            .calculate = [calculation, Index](double) { calculation(Index); }};
  };
  // Rv and the source and load resistances typed by the user are written with the Greek capital omega.
  const auto resistance = [&](const QString& quantity, std::function<void(double)> calculate) -> FieldRow {
    return {.edit = field(half, quantity),
            .lower = "1e-6",
            .upper = "1e6",
            .rewrite = rewriteDisplay(ctx, kOmega),
            .calculate = std::move(calculate)};
  };

  installFields({
      entry("F", kHz, 1),
      entry("L", kHenry, 2),
      entry("C", kFarad, 3),
      {.edit = field(half, "Q"),
       .lower = "0",
       .upper = "100000",
       .rewrite = rewriteLevel(ctx, {}),
       .rewriteOnlyInPrefixView = true,
       .calculate =
           [this, &half, calculation](double QL) {
             put(field(half, "R"), kTwoPi * readField(half, "F") * readField(half, "L") / QL, kOhm);
             calculation(4);
           }},
      resistance("R",
                 [this, &half, calculation](double Rv) {
                   putLevel(field(half, "Q"), kTwoPi * readField(half, "F") * readField(half, "L") / Rv, {});
                   calculation(4);
                 }),
      resistance("Rs", [calculation](double) { calculation(7); }),
      resistance("RL", [calculation](double) { calculation(7); }),
  });
}

void LcPage::installReformatStep(ReformatRow row, const Half& half, const std::function<void(int)>& calculation) {
  context().addReformatStep(row, [this, &half, calculation] {
    put(field(half, "F"), readField(half, "F"), kHz);
    put(field(half, "L"), readField(half, "L"), kHenry);
    put(field(half, "C"), readField(half, "C"), kFarad);
    // The calculation is called with the selected item less one: with F
    // computed nothing runs, with C computed C follows F again.
    const int item = form().radioGroup("LC_RG_" + half.infix + "_Auswahl").itemIndex();
    if (item >= 1 && item <= 3) calculation(item - 1);
  });
}

void LcPage::auswahlClick(const Half& half) {
  const int item = form().radioGroup("LC_RG_" + half.infix + "_Auswahl").itemIndex();
  if (item < 0) return;
  const QStringList quantities{"F", "L", "C"};
  for (int i = 0; i < quantities.size(); ++i) form().edit(field(half, quantities[i])).setEnabled(i != item);
}

void LcPage::schaltungClick(const Half& half) {
  const QString in = half.infix + QLatin1Char('_');
  const QStringList pictures{"LC_I_" + in + "LC", "LC_I_" + in + "RLC", "LC_I_" + in + "RLCR"};
  const QStringList sourceAndLoad{"LC_L_" + in + "Rs", field(half, "Rs"), "LC_L_" + in + "RL", field(half, "RL")};
  for (const QString& name : pictures + sourceAndLoad) form().find(name)->setVisible(false);

  const int circuit = circuitOf(half);
  if (circuit < 0) return;
  form().picture(pictures[circuit]).setVisible(true);
  const bool withSourceAndLoad = circuit != kCircuitAlone;
  for (const QString& name : sourceAndLoad) form().find(name)->setVisible(withSourceAndLoad);
  form().label(half.qbLabel).setCaption(withSourceAndLoad ? "QB" : "QL");
  form().label(half.tlLabel).setVisible(withSourceAndLoad);
  form().edit(field(half, "TL")).setVisible(withSourceAndLoad);
}

int LcPage::circuitOf(const Half& half) const {
  return form().radioGroup("LC_RG_" + half.infix + "_Schaltung").itemIndex();
}

int LcPage::quantityToRecompute(const Half& half, int Index) const {
  const int item = form().radioGroup("LC_RG_" + half.infix + "_Auswahl").itemIndex();
  if (item < 0 || Index < 1 || Index > 4 || Index == item + 1) return -1;
  return item;
}

void LcPage::putTransmissionLoss(const Half& half, int circuit, double Zo, double Rs, double RL) {
  // Source voltage for 1 W available power, so the load power is the loss itself.
  const double Ur = std::sqrt(4.0 * Rs);
  double P2 = 0.0;
  if (circuit == kCircuitInSeries) {
    const double Iges = Ur / (Rs + Zo + RL);
    P2 = Iges * Iges * RL;
  } else {
    const double Iges = Ur / (Rs + Zo * RL / (Zo + RL));
    const double U2 = Ur - Rs * Iges;
    P2 = U2 * U2 / RL;
  }
  const double TL = 10.0 * std::log10(P2 / 1.0);
  putText(field(half, "TL"), fixedNotation(TL, 3, context().separator()) + QStringLiteral(" dB"));
}

void LcPage::LC_Reihe_Berechnung(int Index) {
  const Half& h = series_;
  const double Rs = readField(h, "Rs");
  const double RL = readField(h, "RL");
  switch (quantityToRecompute(h, Index)) {
    case 0:
      put(field(h, "F"), 1.0L / (kTwoPi * std::sqrt(readField(h, "L") * readField(h, "C"))), kHz);
      break;
    case 1: {
      const long double omega = kTwoPi * readField(h, "F");
      put(field(h, "L"), 1.0L / (omega * omega * readField(h, "C")), kHenry);
      break;
    }
    case 2: {
      const long double omega = kTwoPi * readField(h, "F");
      put(field(h, "C"), 1.0L / (omega * omega * readField(h, "L")), kFarad);
      break;
    }
  }

  const double Zo = kTwoPi * readField(h, "F") * readField(h, "L") / readField(h, "Q");
  put(field(h, "Zo"), Zo, kOhm);

  const int circuit = circuitOf(h);
  const long double XL = kTwoPi * readField(h, "F") * readField(h, "L");
  // In series with source and load the circuit's current flows through both.
  const double QB = circuit == kCircuitInSeries ? XL / (readField(h, "R") + Rs + RL) : XL / readField(h, "R");
  putLevel(field(h, "QB"), QB, {});
  put(field(h, "BW"), readField(h, "F") / QB, kHz);

  if (circuit == kCircuitInSeries || circuit == kCircuitAcrossLoad) putTransmissionLoss(h, circuit, Zo, Rs, RL);
}

void LcPage::LC_Parallel_Berechnung(int Index) {
  const Half& h = parallel_;
  const double Rs = readField(h, "Rs");
  const double RL = readField(h, "RL");
  switch (quantityToRecompute(h, Index)) {
    case 0: {
      const double L = readField(h, "L");
      const double C = readField(h, "C");
      const double Rv = readField(h, "R");
      const long double damping = Rv / static_cast<long double>(L);
      put(field(h, "F"), std::sqrt(1.0L / (static_cast<long double>(L) * C) - damping * damping) * kOneOverTwoPi, kHz);
      break;
    }
    case 1: {
      const long double Rv = readField(h, "R");
      const long double F = readField(h, "F");
      put(field(h, "L"), kPiSquared / (Rv * Rv + 4.0L * std::pow(kPi, 4.0L) * readField(h, "C") * F * F), kHenry);
      break;
    }
    case 2: {
      const long double Rv = readField(h, "R");
      const long double F = readField(h, "F");
      put(field(h, "C"), kPiSquared / (Rv * Rv + 4.0L * std::pow(kPi, 4.0L) * readField(h, "L") * F * F), kFarad);
      break;
    }
  }

  put(field(h, "R"), kTwoPi * readField(h, "F") * readField(h, "L") / readField(h, "Q"), kOhm);
  const double Rv = readField(h, "R");
  const double Zo = Rv + readField(h, "L") / (static_cast<long double>(readField(h, "C")) * Rv);
  put(field(h, "Zo"), Zo, kOhm);

  const int circuit = circuitOf(h);
  double QB = 0.0;
  if (circuit == kCircuitInSeries || circuit == kCircuitAcrossLoad) {
    const long double QL = readField(h, "Q");
    // The inductor's loss as a resistance across the circuit.
    const long double Rp = readField(h, "R") * (1.0L + QL * QL);
    const long double XL = kTwoPi * readField(h, "F") * readField(h, "L");
    QB = circuit == kCircuitInSeries ? Rp / XL : (1.0L / (1.0L / Rs + 1.0L / Rp + 1.0L / RL)) / XL;
  } else {
    QB = std::sqrt(Zo / static_cast<long double>(readField(h, "R")));
  }
  putLevel(field(h, "QB"), QB, {});
  put(field(h, "BW"), readField(h, "F") / readField(h, "QB"), kHz);

  if (circuit == kCircuitInSeries || circuit == kCircuitAcrossLoad) putTransmissionLoss(h, circuit, Zo, Rs, RL);
}

}  // namespace korvan
