/*
 * Calculates a series and a parallel resonant circuit, each in its own half of the page with the
 * same set of controls. A Half supplies the name parts, start texts and calculation of its
 * circuit, so the code that builds controls and handlers is written once. An entry passes an Index
 * to the half's calculation, which first recomputes the one of F, L and C selected in the radio
 * group, then reads the fields again and writes impedance, quality, bandwidth and, with source and
 * load, the transmission loss. The fields and radio groups are the shared state, so the order of
 * writing and reading matters.
 */
#include "lc_page.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace lc {
long double inductiveReactance(double F, double L) { return kTwoPiExtended * F * L; }
// The loss resistance in series with the inductor: 10 MHz and 253.303 nH give a reactance of
// 15.9155 Ω, and a quality of 100 then means 0.159155 Ω. inductorQuality is the inverse.
double inductorLoss(double F, double L, double QL) { return inductiveReactance(F, L) / QL; }
double inductorQuality(double F, double L, double Rv) { return inductiveReactance(F, L) / Rv; }
double bandwidth(double F, double QB) { return F / QB; }

// 253.303 nH with 1 nF gives 10 MHz.
double seriesResonanceFrequency(double L, double C) { return 1.0L / (kTwoPiExtended * std::sqrt(L * C)); }

// L and C enter the resonance condition in the same way, so one function finds either from the
// other: at 10 MHz, 1 nF gives 253.303 nH and 253.303 nH gives 1 nF.
double seriesResonantPartner(double F, double other) {
  const long double omega = kTwoPiExtended * F;
  return 1.0L / (omega * omega * other);
}

// The same quotient as inductorLoss: at resonance the reactances of L and C cancel and the loss
// resistance remains. The transmission loss uses it as the impedance of the circuit.
double seriesCharacteristicImpedance(double F, double L, double QL) { return inductiveReactance(F, L) / QL; }
double seriesQuality(long double XL, double Rv) { return XL / Rv; }
// The circuit's current flows through source and load as well.
double seriesQualityInSeries(long double XL, double Rv, double Rs, double RL) { return XL / (Rv + Rs + RL); }

// The losses lower the resonance frequency. The difference under the root is positive while Rv is
// below sqrt(L / C), which is 15.9 Ω for 253.303 nH and 1 nF.
double parallelResonanceFrequency(double L, double C, double Rv) {
  const long double damping = Rv / static_cast<long double>(L);
  return std::sqrt(1.0L / (static_cast<long double>(L) * C) - damping * damping) * kOneOverTwoPiExtended;
}

double parallelResonantPartner(long double F, double other, long double Rv) {
  return kPiSquaredExtended / (Rv * Rv + 4.0L * std::pow(kPiExtended, 4.0L) * other * F * F);
}

// For 253.303 nH, 1 nF and 0.159155 Ω this is 0.159 + 1591.55 = 1591.7 Ω, so a smaller loss
// resistance gives a higher impedance.
double parallelCharacteristicImpedance(double Rv, double L, double C) {
  return Rv + L / (static_cast<long double>(C) * Rv);
}

// Turns the loss resistance in series with the inductor into the equivalent one across the
// circuit: 0.159155 Ω at a quality of 100 becomes 0.159155 * 10001 = 1591.7 Ω.
long double lossAcrossCircuit(double Rv, long double QL) { return Rv * (1.0L + QL * QL); }
// At resonance Zo / Rv is 1 + QL², so the root lies just above QL: 1591.7 / 0.159155 = 10001 gives
// 100.005.
double parallelQuality(double Zo, double Rv) { return std::sqrt(Zo / static_cast<long double>(Rv)); }
double parallelQualityInSeries(long double Rp, long double XL) { return Rp / XL; }

// Source, losses and load lie in parallel and damp the circuit together. With 1 kΩ, 1591.7 Ω and 1
// kΩ the total is 380.5 Ω, and a reactance of 15.9155 Ω leaves a quality of 23.9.
double parallelQualityAcrossLoad(long double Rp, long double XL, double Rs, double RL) {
  return (1.0L / (1.0L / Rs + 1.0L / Rp + 1.0L / RL)) / XL;
}

namespace {
// Source voltage for 1 W available power, so the load power is the loss itself.
double sourceVoltage(double Rs) { return std::sqrt(4.0 * Rs); }
// The reference is the available power of 1 W, so a passive circuit gives zero or a negative
// number of dB.
double decibels(double P2) { return 10.0 * std::log10(P2 / 1.0); }
}  // namespace

// The circuit lies in the line between source and load, so one current flows through Rs, Zo and
// RL. With 50 Ω on both sides and 0.159 Ω in between, 0.9968 W reach the load, which is -0.014 dB.
double transmissionLossInSeries(double Zo, double Rs, double RL) {
  const double Iges = sourceVoltage(Rs) / (Rs + Zo + RL);
  return decibels(Iges * Iges * RL);
}

// The circuit lies across the load, so the load voltage is the source voltage less the drop at Rs.
// With 1 kΩ on both sides and Zo = 1591.7 Ω, 0.579 W reach the load, or -2.37 dB.
double transmissionLossAcrossLoad(double Zo, double Rs, double RL) {
  const double Ur = sourceVoltage(Rs);
  const double Iges = Ur / (Rs + Zo * RL / (Zo + RL));
  const double U2 = Ur - Rs * Iges;
  return decibels(U2 * U2 / RL);
}
}  // namespace lc

namespace {

// kHz holds the plain unit "Hz"; the k marks a constant and does not mean kilo.
const QString kHz = QStringLiteral("Hz");
const QString kHenry = QStringLiteral("H");
const QString kFarad = QStringLiteral("F");

// Control names are "LC_" + kind + "_" + infix + "_" + quantity.
const QString kEditKind = QStringLiteral("E");
// The letters repeat between name parts: L marks a label as well as the inductance, and R is a
// loss resistance as well as the infix of the series half. Only the position in the name tells
// them apart.
const QString kLabelKind = QStringLiteral("L");
const QString kGroupKind = QStringLiteral("RG");
const QString kPictureKind = QStringLiteral("I");

const QString kFrequency = QStringLiteral("F");
const QString kInductance = QStringLiteral("L");
const QString kCapacitance = QStringLiteral("C");
const QString kQuality = QStringLiteral("Q");
const QString kLoss = QStringLiteral("R");
const QString kSource = QStringLiteral("Rs");
const QString kLoad = QStringLiteral("RL");
const QString kCharacteristicImpedance = QStringLiteral("Zo");
const QString kOperatingQuality = QStringLiteral("QB");
const QString kBandwidth = QStringLiteral("BW");
const QString kTransmissionLoss = QStringLiteral("TL");
// The fields of one half, in the order of Half::defaults.
const QStringList kQuantities{
    kFrequency,        kInductance, kCapacitance,     kQuality, kLoss, kSource, kLoad, kCharacteristicImpedance,
    kOperatingQuality, kBandwidth,  kTransmissionLoss};
// F, L and C in the order of the " berechnen " items.
const QStringList kComputable{kFrequency, kInductance, kCapacitance};

// The start values and settings rows spell out the finished control names, so a change to a name
// part here has to be repeated there.
const QString kAuswahl = QStringLiteral("Auswahl");
const QString kSchaltung = QStringLiteral("Schaltung");
// The pictures in the order of the " Schaltung " items.
const QStringList kCircuitPictures{"LC", "RLC", "RLCR"};

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("LC_E_P_F", "10,000 MHz"),
    StartValue::text("LC_E_P_L", "253,303 nH"),
    StartValue::text("LC_E_P_C", "1,000 nF"),
    StartValue::text("LC_E_P_Q", "100,000"),
    StartValue::text("LC_E_P_R", "159,155 mΩ"),
    StartValue::text("LC_E_P_Rs", "1,000 kΩ"),
    StartValue::text("LC_E_P_RL", "1,000 kΩ"),
    StartValue::colour("LC_E_P_Q", "clWindowText"),
    StartValue::colour("LC_E_P_R", "clMedGray"),
    StartValue::enabled("LC_E_P_L", false),
    // L computed, then the LC circuit calculated.
    StartValue::select("LC_RG_P_Auswahl", 1),
    StartValue::select("LC_RG_P_Schaltung", 0),
    StartValue::caption("Label108", "QL"),
    StartValue::visible("Label39", false),
    StartValue::visible("LC_E_P_TL", false),
    StartValue::text("LC_E_R_F", "10,000 MHz"),
    StartValue::text("LC_E_R_L", "253,303 nH"),
    StartValue::text("LC_E_R_C", "1,000 nF"),
    StartValue::text("LC_E_R_Q", "100,000"),
    StartValue::text("LC_E_R_BW", "100,000 kHz"),
    StartValue::text("LC_E_R_R", "159,155 mΩ"),
    StartValue::text("LC_E_R_Rs", "50,000 Ω"),
    StartValue::text("LC_E_R_RL", "50,000 Ω"),
    StartValue::text("LC_E_R_Zo", "159,155 mΩ"),
    StartValue::text("LC_E_R_QB", "100,000"),
    StartValue::colour("LC_E_R_Q", "clWindowText"),
    StartValue::colour("LC_E_R_R", "clMedGray"),
    StartValue::select("LC_RG_R_Auswahl", 1),
    StartValue::select("LC_RG_R_Schaltung", 0),
};
}  // namespace

const PageInfo LcPage::kInfo{"LCSchwingkreis", "LC-Schwingkreis", 130};

// Kind RG, infix P and quantity Auswahl give "LC_RG_P_Auswahl".
QString LcPage::Half::name(const QString& kindOfControl, const QString& quantity) const {
  return QStringLiteral("LC_") + kindOfControl + QLatin1Char('_') + infix + QLatin1Char('_') + quantity;
}

QString LcPage::Half::edit(const QString& quantity) const { return name(kEditKind, quantity); }

// The handlers keep references to series_ and parallel_, which therefore have to be members that
// live as long as the page. The eleven texts of a half must follow the order of kQuantities,
// because they are looked up by position.
LcPage::LcPage(const PageSite& site)
    : Page(site),
      series_{"R",
              "Label23",
              "Label64",
              "Serienschwingkreis",
              {"10", "253", "1", "10", " 3", "50", "50", "1", " 120", "682", "0,5"},
              &LcPage::LC_Reihe_Berechnung},
      parallel_{"P",
                "Label108",
                "Label39",
                "Parallelschwingkreis",
                {"10", "253", "1", "500", " 300 kR", " 1000", " 1000 ", "844", " 120", "159", " 0,5"},
                &LcPage::LC_Parallel_Berechnung} {
  declareHalf(series_);
  declareHalf(parallel_);
  // The re-formatting takes the parallel circuit first.
  declareReformatStep(parallel_);
  declareReformatStep(series_);
  declareStartValues(kStartValues);
}

// The order is fixed: createOtherControls hides edits that the field rows have to create first,
// and installHandlers looks up radio groups and edits from both steps.
void LcPage::declareHalf(const Half& half) {
  declareFieldRows(half);
  createOtherControls(half);
  installHandlers(half);
}

void LcPage::declareFieldRows(const Half& half) {
  // The member pointer in the half picks the series or the parallel calculation. The later lambdas
  // copy this one, since they outlive the function, while half refers to the page's member.
  const auto calculate = [this, &half](Index index) { (this->*half.calculation)(index); };
  const auto text = [&half](const QString& quantity) { return half.defaults[kQuantities.indexOf(quantity)]; };
  const QString kind = " (" + half.kind + ")";
  // Row for F, L or C. The index tells the calculation which of them was entered; the value itself
  // is dropped because the calculation reads the field.
  const auto entry = [&](const QString& quantity, const QString& hint, const QString& unit, Index index) -> FieldRow {
    return {.edit = half.edit(quantity),
            .text = text(quantity),
            .hint = hint,
            .unit = unit,
            .lower = "1e-14",
            .upper = "1e+14",
            .rewriteInForm = true,
            .calculate = [calculate, index](double) { calculate(index); }};
  };
  // The page writes resistances with the ohm sign; the user's own entries
  // are written back with the Greek capital omega.
  const auto resistance = [&](const QString& quantity, const QString& hint,
                              std::function<void(double)> calculateWith) -> FieldRow {
    return {.edit = half.edit(quantity),
            .text = text(quantity),
            .hint = hint,
            .unit = kOhm,
            .lower = "1e-6",
            .upper = "1e6",
            .rewrite = rewriteDisplay(context(), kOmega),
            .calculate = std::move(calculateWith)};
  };
  // Output row. The circuit's name is appended to the hint, since both halves show the same
  // quantities.
  const auto result = [&](const QString& quantity, const QString& hint, const QString& unit,
                          TextForm form = TextForm::Display) -> FieldRow {
    return {.edit = half.edit(quantity),
            .text = text(quantity),
            .hint = hint + kind,
            .unit = unit,
            .form = form,
            .output = true};
  };

  declareFields({
      entry(kFrequency, "Eingabe der Resonanzfrequenz", kHz, Index::Frequency),
      entry(kInductance, "Eingabe der Induktivität (bei Resonanz)", kHenry, Index::Inductance),
      entry(kCapacitance, "Eingabe der Kapazität (bei Resonanz)", kFarad, Index::Capacitance),
      {.edit = half.edit(kQuality),
       .text = text(kQuality),
       .hint = "Eingabe der Güte der Induktivität ",
       .form = TextForm::Level,
       .lower = "0",
       .upper = "100000",
       .rewriteInForm = true,
       .rewriteOnlyInPrefixView = true,
       .calculate =
           [this, &half, calculate](double QL) {
             // A new quality sets the loss resistance before the calculation runs, because the
             // calculation reads both fields. At 10 MHz and 253.303 nH, a quality of 50 gives
             // 318.3 mΩ.
             const double F = readField(half, kFrequency);
             put(half.edit(kLoss), lc::inductorLoss(F, readField(half, kInductance), QL));
             calculate(Index::Losses);
           }},
      resistance(kLoss, "Eingabe des Verlustwiderstandes der Induktivität ",
                 [this, &half, calculate](double Rv) {
                   // The quality has to be written before the calculation: the parallel circuit
                   // derives the loss resistance again from the quality field and would otherwise
                   // replace the entry with one based on the old quality.
                   const double F = readField(half, kFrequency);
                   put(half.edit(kQuality), lc::inductorQuality(F, readField(half, kInductance), Rv));
                   calculate(Index::Losses);
                 }),
      resistance(kSource, {}, [calculate](double) { calculate(Index::Circuit); }),
      resistance(kLoad, {}, [calculate](double) { calculate(Index::Circuit); }),
      result(kCharacteristicImpedance, "Kennwiderstand", kOhm),
      result(kOperatingQuality, "Betriebsgüte", {}, TextForm::Level),
      result(kBandwidth, "3dB Bandbreite", kHz),
      // Written with three decimals whatever the display.
      result(kTransmissionLoss, "Betriebsgüte", QStringLiteral(" dB")),
  });
}

// Adds labels, radio groups and pictures and sets the initial view. The item order of both groups
// matters, because the item index is cast to an enumerator and also picks the field or picture.
void LcPage::createOtherControls(const Half& half) {
  form().add<Label>(half.name(kLabelKind, kSource), kSource);
  form().add<Label>(half.name(kLabelKind, kLoad), kLoad);
  form().add<Label>(half.qbLabel, "QL");
  form().add<Label>(half.tlLabel, "TL");

  form().add<RadioGroup>(half.name(kGroupKind, kAuswahl), " berechnen ", kComputable);
  form().add<RadioGroup>(half.name(kGroupKind, kSchaltung), " Schaltung ", QStringList{"LC", "LC - ser.", "LC - par."});
  for (const QString& picture : kCircuitPictures) {
    const QString name = half.name(kPictureKind, picture);
    form().add<Picture>(name, name);
  }

  // Until a circuit is chosen the page shows the circuit alone.
  for (const QString& hidden :
       {half.name(kPictureKind, kCircuitPictures[1]), half.name(kPictureKind, kCircuitPictures[2]),
        half.name(kLabelKind, kSource), half.edit(kSource), half.name(kLabelKind, kLoad), half.edit(kLoad)})
    form().find(hidden)->setVisible(false);
  form().label(half.tlLabel).setVisible(false);
  form().edit(half.edit(kTransmissionLoss)).setVisible(false);
}

// The two groups act differently. A click in " berechnen " changes which field is locked and
// calculates nothing; a click in " Schaltung " switches the controls and then refreshes the
// results, leaving F, L and C as they are.
void LcPage::installHandlers(const Half& half) {
  form().radioGroup(half.name(kGroupKind, kAuswahl)).onItemClick = [this, &half] { auswahlClick(half); };
  form().radioGroup(half.name(kGroupKind, kSchaltung)).onItemClick = [this, &half] {
    schaltungClick(half);
    (this->*half.calculation)(Index::Circuit);
  };
  // Quality and loss resistance describe the same losses. The colours mark the one clicked last in
  // normal text and the other in grey; the calculations do not read them, but the settings store
  // them.
  Edit& Q = form().edit(half.edit(kQuality));
  Edit& R = form().edit(half.edit(kLoss));
  Q.onClick = [&Q, &R] {
    R.setColour("clMedGray");
    Q.setColour("clWindowText");
  };
  R.onClick = [&Q, &R] {
    R.setColour("clWindowText");
    Q.setColour("clMedGray");
  };
}

void LcPage::declareReformatStep(const Half& half) {
  declareReformat({half.edit(kFrequency), half.edit(kInductance), half.edit(kCapacitance)}, [this, &half] {
    // With F computed nothing runs, with L computed only the results
    // follow, with C computed C follows F again.
    switch (computedOf(half)) {
      // Index::Nothing keeps L as it stands and renews the results from the three fields.
      case Computed::Inductance:
        (this->*half.calculation)(Index::Nothing);
        break;
      // Passing Frequency acts as if F had just been entered, so C is computed again before the
      // results.
      case Computed::Capacitance:
        (this->*half.calculation)(Index::Frequency);
        break;
      case Computed::Frequency:
      case Computed::Nothing:
        break;
    }
  });
}

// The selected quantity is a result, so its field is locked and the other two are opened: item 1
// locks L and leaves F and C open. With nothing selected the fields stay as they are.
void LcPage::auswahlClick(const Half& half) {
  const Computed computed = computedOf(half);
  if (computed == Computed::Nothing) return;
  for (int i = 0; i < kComputable.size(); ++i)
    form().edit(half.edit(kComputable[i])).setEnabled(i != static_cast<int>(computed));
}

// Hides the pictures and the source and load controls first, then shows what the chosen circuit
// needs, so no remains of the previous choice can stay. Without a choice they remain hidden, and
// the quality caption and the loss field keep their state.
void LcPage::schaltungClick(const Half& half) {
  QStringList pictures;
  for (const QString& picture : kCircuitPictures) pictures << half.name(kPictureKind, picture);
  const QStringList sourceAndLoad{half.name(kLabelKind, kSource), half.edit(kSource), half.name(kLabelKind, kLoad),
                                  half.edit(kLoad)};
  for (const QString& name : pictures + sourceAndLoad) form().find(name)->setVisible(false);

  const lc::Circuit circuit = circuitOf(half);
  if (circuit == lc::Circuit::NotChosen) return;
  form().picture(pictures[static_cast<int>(circuit)]).setVisible(true);
  // Both circuits with source and load show their resistances and the transmission loss, and the
  // quality is then captioned QB instead of QL.
  const bool withSourceAndLoad = circuit != lc::Circuit::Alone;
  for (const QString& name : sourceAndLoad) form().find(name)->setVisible(withSourceAndLoad);
  form().label(half.qbLabel).setCaption(withSourceAndLoad ? "QB" : "QL");
  form().label(half.tlLabel).setVisible(withSourceAndLoad);
  form().edit(half.edit(kTransmissionLoss)).setVisible(withSourceAndLoad);
}

// The plain cast ties the enumerators to the order of kComputable, which supplies the group's
// items.
LcPage::Computed LcPage::computedOf(const Half& half) const {
  return static_cast<Computed>(form().radioGroup(half.name(kGroupKind, kAuswahl)).itemIndex());
}

lc::Circuit LcPage::circuitOf(const Half& half) const {
  return static_cast<lc::Circuit>(form().radioGroup(half.name(kGroupKind, kSchaltung)).itemIndex());
}

// Decides which of F, L and C has to follow an entry. With L selected, an entry in F or C gives L;
// an entry in L itself gives Nothing, so the value just typed is not overwritten.
LcPage::Computed LcPage::quantityToRecompute(const Half& half, Index index) const {
  const Computed computed = computedOf(half);
  switch (index) {
    case Index::Frequency:
      return computed == Computed::Frequency ? Computed::Nothing : computed;
    case Index::Inductance:
      return computed == Computed::Inductance ? Computed::Nothing : computed;
    case Index::Capacitance:
      return computed == Computed::Capacitance ? Computed::Nothing : computed;
    // Changed losses count as an input to the selected quantity, whichever it is, because the
    // parallel formulas contain the loss resistance.
    case Index::Losses:
      return computed;
    // Neither a reload nor a new circuit changes the resonance, so just the results are renewed.
    case Index::Nothing:
    case Index::Circuit:
      break;
  }
  return Computed::Nothing;
}

// Every circuit other than InSeries takes the across-load formula, so callers must rule out the
// circuit alone and the missing choice beforehand.
void LcPage::putTransmissionLoss(const Half& half, lc::Circuit circuit, double Zo, double Rs, double RL) {
  const double TL = circuit == lc::Circuit::InSeries ? lc::transmissionLossInSeries(Zo, Rs, RL)
                                                     : lc::transmissionLossAcrossLoad(Zo, Rs, RL);
  const QString edit = half.edit(kTransmissionLoss);
  putText(edit, fixedNotation(TL, 3, context().separator()) + row(edit).unit);
}

// Series half: first the selected quantity, then the results. Source and load resistance are read
// in advance for the quality and the transmission loss.
void LcPage::LC_Reihe_Berechnung(Index index) {
  const Half& h = series_;
  const double Rs = readField(h, kSource);
  const double RL = readField(h, kLoad);
  switch (quantityToRecompute(h, index)) {
    case Computed::Frequency: {
      const double L = readField(h, kInductance);
      put(h.edit(kFrequency), lc::seriesResonanceFrequency(L, readField(h, kCapacitance)));
      break;
    }
    case Computed::Inductance: {
      const double F = readField(h, kFrequency);
      put(h.edit(kInductance), lc::seriesResonantPartner(F, readField(h, kCapacitance)));
      break;
    }
    case Computed::Capacitance: {
      const double F = readField(h, kFrequency);
      put(h.edit(kCapacitance), lc::seriesResonantPartner(F, readField(h, kInductance)));
      break;
    }
    case Computed::Nothing:
      break;
  }

  // Read after the switch, because F or L may just have been rewritten; the results then match the
  // fields.
  const double F = readField(h, kFrequency);
  const double L = readField(h, kInductance);
  const double Zo = lc::seriesCharacteristicImpedance(F, L, readField(h, kQuality));
  put(h.edit(kCharacteristicImpedance), Zo);

  // Source and load lower the quality when the circuit lies in series with them: 15.9155 Ω /
  // (0.159 + 50 + 50) Ω = 0.159, and at 10 MHz the bandwidth is 62.9 MHz. The other circuits use
  // the loss resistance alone.
  const lc::Circuit circuit = circuitOf(h);
  const long double XL = lc::inductiveReactance(F, L);
  const double QB = circuit == lc::Circuit::InSeries ? lc::seriesQualityInSeries(XL, readField(h, kLoss), Rs, RL)
                                                     : lc::seriesQuality(XL, readField(h, kLoss));
  put(h.edit(kOperatingQuality), QB);
  put(h.edit(kBandwidth), lc::bandwidth(F, QB));

  if (circuit == lc::Circuit::InSeries || circuit == lc::Circuit::AcrossLoad)
    putTransmissionLoss(h, circuit, Zo, Rs, RL);
}

// Parallel half: the same course as the series half, but the loss resistance enters the resonance
// and is itself written again from the quality.
void LcPage::LC_Parallel_Berechnung(Index index) {
  const Half& h = parallel_;
  const double Rs = readField(h, kSource);
  const double RL = readField(h, kLoad);
  switch (quantityToRecompute(h, index)) {
    case Computed::Frequency: {
      const double L = readField(h, kInductance);
      const double C = readField(h, kCapacitance);
      const double Rv = readField(h, kLoss);
      put(h.edit(kFrequency), lc::parallelResonanceFrequency(L, C, Rv));
      break;
    }
    // Uses the loss resistance as it stood before this run; it is adapted to the new L further
    // down.
    case Computed::Inductance: {
      const double Rv = readField(h, kLoss);
      const double F = readField(h, kFrequency);
      put(h.edit(kInductance), lc::parallelResonantPartner(F, readField(h, kCapacitance), Rv));
      break;
    }
    case Computed::Capacitance: {
      const double Rv = readField(h, kLoss);
      const double F = readField(h, kFrequency);
      put(h.edit(kCapacitance), lc::parallelResonantPartner(F, readField(h, kInductance), Rv));
      break;
    }
    case Computed::Nothing:
      break;
  }

  const double F = readField(h, kFrequency);
  const double L = readField(h, kInductance);
  const double QL = readField(h, kQuality);
  // The quality is held and the loss resistance follows F and L, so doubling the frequency at the
  // same L and quality doubles Rv. This has to come after the switch, which may change F or L.
  put(h.edit(kLoss), lc::inductorLoss(F, L, QL));
  // Rv as now shown.
  const double Rv = readField(h, kLoss);
  // C is read here and not earlier, since the switch may have replaced it.
  const double Zo = lc::parallelCharacteristicImpedance(Rv, L, readField(h, kCapacitance));
  put(h.edit(kCharacteristicImpedance), Zo);

  const lc::Circuit circuit = circuitOf(h);
  double QB = 0.0;
  if (circuit == lc::Circuit::InSeries || circuit == lc::Circuit::AcrossLoad) {
    // The loss resistance is first converted to its equivalent across the circuit, where it can be
    // combined with source and load.
    const long double Rp = lc::lossAcrossCircuit(Rv, QL);
    const long double XL = lc::inductiveReactance(F, L);
    QB = circuit == lc::Circuit::InSeries ? lc::parallelQualityInSeries(Rp, XL)
                                          : lc::parallelQualityAcrossLoad(Rp, XL, Rs, RL);
  } else {
    // Without source and load the quality comes from the circuit's own losses. At 10 MHz, 100.005
    // gives a bandwidth of just under 100 kHz.
    QB = lc::parallelQuality(Zo, Rv);
  }
  put(h.edit(kOperatingQuality), QB);
  // The bandwidth follows QB as shown.
  put(h.edit(kBandwidth), lc::bandwidth(F, readField(h, kOperatingQuality)));

  if (circuit == lc::Circuit::InSeries || circuit == lc::Circuit::AcrossLoad)
    putTransmissionLoss(h, circuit, Zo, Rs, RL);
}

// Settings file keys. Both circuits are calculated once all are set.
std::vector<SettingSection> LcPage::settingsSections() {
  // Built apart from the list because it carries the calculation step. It must stay the last row,
  // so that both halves have their fields and selections when the step runs.
  SettingRow seriesCircuit = itemRow("R_Schaltung", "LC_RG_R_Schaltung", 0, 0);
  // The file holds F, L and C as they were shown: recomputing the selected
  // one would move it. The parallel circuit's L and C depend on Rv, which
  // follows L, so each recomputation gives a new value, far from the last
  // one where the losses dominate.
  seriesCircuit.then = [this](const QString&) {
    // Index::Nothing leaves F, L and C alone, yet the parallel calculation still writes the loss
    // resistance anew from the loaded quality.
    LC_Parallel_Berechnung(Index::Nothing);
    LC_Reihe_Berechnung(Index::Nothing);
  };
  // Keys with _P belong to the parallel circuit and those with _R to the series circuit.
  // Impedance, quality and bandwidth results have no rows, since the calculation after loading
  // produces them.
  return {{"LC-Schwingkreis",
           {itemRow("F-L-C_P", "LC_RG_P_Auswahl", 1, 1),
            textRow("Frequenz_P", "LC_E_P_F", "10,000"),
            textRow("Induktivitaet_P", "LC_E_P_L", "253,303"),
            textRow("Kapazitaet_P", "LC_E_P_C", "1,000"),
            textRow("Widerstand_P_Rs", "LC_E_P_Rs", "1000,000"),
            textRow("Widerstand_P_RL", "LC_E_P_RL", "1000,000"),
            itemRow("F-L-C_R", "LC_RG_R_Auswahl", 1, 1),
            textRow("Frequenz_R", "LC_E_R_F", "10,000"),
            textRow("Induktivitaet_R", "LC_E_R_L", "253,303"),
            textRow("Kapazitaet_R", "LC_E_R_C", "1,000"),
            textRow("Guete_L_P", "LC_E_P_Q", "100,000"),
            textRow("Verlust_R_L_P", "LC_E_P_R", "300,000"),
            colourRow("Schrift_Guete_L_P", "LC_E_P_Q", "clWindowText"),
            colourRow("Schrift_VerlustR_L_P", "LC_E_P_R", "clMedGray"),
            textRow("Guete_L_R", "LC_E_R_Q", "100,000"),
            textRow("Verlust_R_L_R", "LC_E_R_R", "300,000"),
            colourRow("Schrift_Guete_L_R", "LC_E_R_Q", "clWindowText"),
            colourRow("Schrift_VerlustR_L_R", "LC_E_R_R", "clMedGray"),
            textRow("Widerstand_R_Rs", "LC_E_R_Rs", "50,000"),
            textRow("Widerstand_R_RL", "LC_E_R_RL", "50,000"),
            itemRow("P_Schaltung", "LC_RG_P_Schaltung", 0, 0),
            seriesCircuit}}};
}

}  // namespace korvan
