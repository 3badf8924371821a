/*
 * Sizes resistive Pi and T attenuators from an attenuation and an impedance, and lists the
 * voltage, current and power of each resistor in a separate window. The entry callbacks, the
 * drawing choice, the reformat callback and the window's page routine all lead to PiT_Berechnung,
 * which reads its inputs afresh each time. It writes the resistor values to the output fields of
 * the page and the rows to the listing of window_. The choice between unbalanced and balanced has
 * no member of its own: balanced() asks the radio group whenever it is needed.
 */
#include "pit_page.h"

#include <cmath>

#include "engtext.h"
#include "network_listing.h"
#include "vi_windows.h"

namespace korvan {

namespace pit {

// fabs drops the sign, so that a voltage ratio A below 1 still gives a value that addRow can put
// under a square root.
double piSeries(double A, double Z) { return std::fabs(network::matchedPiSeries(A, Z)); }
double tShunt(double A, double Z) { return std::fabs(network::matchedTShunt(A, Z)); }

}  // namespace pit

namespace {

// The start values and the settings rows repeat some of these control names as plain literals, so
// a renamed control has to be changed there as well.
const QString kAttenuation = QStringLiteral("PiT_E_dB");
const QString kImpedance = QStringLiteral("PiT_E_Z");
const QString kDrawing = QStringLiteral("PiT_RG_unsym");
const QString kPiSeries = QStringLiteral("PiT_Pi_E_R_R1");
const QString kPiShunts = QStringLiteral("PiT_Pi_E_R_R23");
const QString kTShunt = QStringLiteral("PiT_T_E_R_R1");
const QString kTSeries = QStringLiteral("PiT_T_E_R_R23");
const QString kUiButton = QStringLiteral("PiT_B_UI");
const QString kWindow = QStringLiteral("Form4");

const QString kPiUnbalanced = QStringLiteral("PiT_I_Pi_unsym");
const QString kTUnbalanced = QStringLiteral("PiT_I_T_unsym");
const QString kPiBalanced = QStringLiteral("PiT_I_Pi_sym");
const QString kTBalanced = QStringLiteral("PiT_I_T_sym");
const QString kPiHint = QStringLiteral("Schaltbild Pi-Dämpfungsgliedes");
const QString kTHint = QStringLiteral("Schaltbild des T-Dämpfungsgliedes");

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("PiT_E_dB", "20,000 dB"),
    StartValue::text("PiT_E_Z", "50,000 Ω"),
    StartValue::text("PiT_E_P", "1,000 W", "Form4"),
    StartValue::select("PiT_RG_unsym", 0),
    StartValue::text("PiT_E_P", "1,000 W", "Form4"),
    StartValue::caption("PiT_L_Leistung", "30,000 dBm", "Form4"),
    // RMS values.
    StartValue::select("PiT_RG_UsUeff", 1, "Form4"),
};
}  // namespace

const PageInfo PiTPage::kInfo{"PITAtt", "PI / T Att", 150};

PiTPage::PiTPage(const PageSite& site) : Page(site), window_(site.viWindow(kWindow)) {
  // The entered value is ignored because one entry is not enough: the routine needs both fields
  // and the drive power.
  const auto calculate = [this](double) { PiT_Berechnung(); };
  declareFields({
      {.edit = kAttenuation,
       .text = " 200",
       .hint = "Eingabe der Dämpfung a",
       .unit = " dB",
       .form = TextForm::Level,
       .lower = "1e-2",
       .upper = "250",
       .parseMessage = ParseMessage::Older,
       .ignoreEmpty = false,
       .rangeMessage = RangeMessage::NichtRichtig,
       .unitAfterLimit = " dB",
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kImpedance,
       .text = "500",
       .hint = "Eingabe der Ein- und Ausgangsimpedanz (Zin = Zout)",
       .unit = kOhm,
       .lower = "1e-13",
       .upper = "1e15",
       .rewriteInForm = true,
       .calculate = calculate},
      {.edit = kPiSeries, .text = "247", .unit = kOhm, .output = true},
      {.edit = kPiShunts, .text = "61", .unit = kOhm, .output = true},
      {.edit = kTShunt, .text = "10", .unit = kOhm, .output = true},
      {.edit = kTSeries, .text = "41", .unit = kOhm, .output = true},
  });

  Form& mainWindow = site.mainWindow;
  mainWindow.add<RadioGroup>(kDrawing, QString(), QStringList{"unsym.", "sym."}).onItemClick = [this] {
    PiT_RG_unsymClick();
  };
  Button& ui = mainWindow.add<Button>(kUiButton, "U / I");
  ui.setHint("Anzeige der Spannungen, Ströme und Leistung der Bauteile");
  ui.onClick = [this] { PiT_B_UIClick(); };
  mainWindow.add<Picture>(kPiUnbalanced, kPiUnbalanced).setHint(kPiHint);
  mainWindow.add<Picture>(kTUnbalanced, kTUnbalanced).setHint(kTHint);
  // As designed: the unbalanced drawings until a drawing is chosen.
  mainWindow.add<Picture>(kPiBalanced, kPiBalanced).setVisible(false);
  mainWindow.add<Picture>(kTBalanced, kTBalanced).setVisible(false);
  mainWindow.picture(kPiBalanced).setHint(kPiHint);
  mainWindow.picture(kTBalanced).setHint(kTHint);

  declareReformat({kImpedance}, [this] {
    // The power in the window is reformatted before the calculation, which takes the drive power
    // from there.
    window_.reformatPower();
    PiT_Berechnung();
  });
  window_.setPageRoutine([this] { PiT_Berechnung(); });
  declareStartValues(kStartValues);
}

// Only index 1 ("sym.") counts as balanced; a group with nothing chosen is treated as unbalanced.
bool PiTPage::balanced() const { return form().radioGroup(kDrawing).itemIndex() == 1; }

void PiTPage::PiT_RG_unsymClick() {
  const bool sym = balanced();
  // All four drawings are hidden first, so whichever pair was visible before, just one Pi and one
  // T drawing remain. The recalculation at the end is needed because balanced series resistors
  // have half the value.
  for (const QString& name : {kPiUnbalanced, kTUnbalanced, kPiBalanced, kTBalanced})
    form().picture(name).setVisible(false);
  form().picture(sym ? kPiBalanced : kPiUnbalanced).setVisible(true);
  form().picture(sym ? kTBalanced : kTUnbalanced).setVisible(true);
  PiT_Berechnung();
}

void PiTPage::PiT_B_UIClick() { window_.showInFront(); }

void PiTPage::PiT_Berechnung() {
  const double a2 = read(kAttenuation);
  const double Z = read(kImpedance);
  const double Pin = window_.drivePower();
  Memo& listing = window_.startListing();
  // From P = U²/Z: 1 W into 50 Ω gives 7.07 V. This holds because the matched attenuator presents
  // Z at its input.
  const double Uin = std::sqrt(Z * Pin);
  const double A = network::voltageRatio(a2);
  // Us scales only the voltages and currents shown. The powers are computed without it and stay
  // the same for either display.
  const double Us = window_.peakFactor();
  const bool sym = balanced();
  const Display shown = display();

  // U and I follow from the power P dissipated in the resistance R.
  const auto addRow = [&](const char* label, double P, double R) {
    const double U = std::sqrt(P * R);
    const double I = std::sqrt(P / R);
    // The check stands before listing.add, so a throw here keeps the row out of the listing.
    throwIfFloatFlagsRaised();
    listing.add(network::elementRow(label, network::cellText(U * Us, "V", shown), network::cellText(I * Us, "A", shown),
                                    network::cellText(P, "W", shown)));
  };
  const auto addHeader = [&](const QString& name) {
    listing.add(QString());
    listing.add(network::headerLine(name));
    listing.add(network::ruleLine(1, 53));
  };

  addHeader(" Pi-Form");
  {
    // Each half of the balanced series resistor: half the voltage, the
    // whole current, a quarter of the power the whole would dissipate.
    const double R1 = pit::piSeries(A, Z) * (sym ? 0.5 : 1.0);
    put(kPiSeries, R1);
    const double drop = Uin - Uin / A;
    // The divisor 4 is the square of the halved voltage. At 20 dB, 50 Ω and 1 W the drop is 6.36
    // V: the whole 247.5 Ω takes 0.164 W, each balanced half of 123.75 Ω takes 0.082 W.
    addRow("   R1-", drop * drop / R1 / (sym ? 4.0 : 1.0), R1);
  }
  {
    const double R23 = network::matchedPiShunt(A, Z);
    put(kPiShunts, R23);
    // R2 lies across the input and sees all of Uin; R3 lies across the output and sees Uin / A. In
    // the same example R2 takes 0.818 W and R3 only 0.008 W.
    addRow("   R2-", Uin * Uin / R23, R23);
    const double Uout = Uin / A;
    addRow("   R3-", Uout * Uout / R23, R23);
  }

  addHeader(" T-Form");
  {
    const double R1 = pit::tShunt(A, Z);
    put(kTShunt, R1);
    // The difference of input and output current flows through it.
    const double I = Uin / Z - Uin / (Z * A);
    addRow("   R1-", I * I * R1, R1);
  }
  {
    // Balanced operation splits each series resistor over both lines. The rows need no further
    // factor, as the full current flows through each half and I²·R halves with R.
    const double R23 = network::matchedTSeries(A, Z) * (sym ? 0.5 : 1.0);
    put(kTSeries, R23);
    const double Iin = Uin / Z;
    const double Iout = Uin / (Z * A);
    addRow("   R2-", Iin * Iin * R23, R23);
    addRow("   R3-", Iout * Iout * R23, R23);
  }
}

// Settings file keys.
std::vector<SettingSection> PiTPage::settingsSections() {
  // The drive power, its level and the U/I display choice belong to the window, yet are kept in
  // this page's section.
  return {{"Pi-T-Att",
           {textRow("Daempfung", "PiT_E_dB", "20,00"), textRow("Quellimpedanz", "PiT_E_Z", "50,00"),
            textRow("Quellleistung", "PiT_E_P", "1,00"), textRow("Quellleistung2", "PiT_L_Leistung", "30,00"),
            itemRow("unsym", "PiT_RG_unsym", 0, 0), itemRow("Ueff/Us", "PiT_RG_UsUeff", 1, 1)}}};
}

}  // namespace korvan
