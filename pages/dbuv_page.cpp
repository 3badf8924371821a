/*
 * Converts between a voltage level in dBµV, RMS and peak-to-peak voltage, power and level in dBm,
 * joined by the system impedance. An entry runs the handler of its field, which reads whatever
 * else it needs from the other fields, applies the formulas of namespace dbuv and writes the
 * dependent values. The page class keeps no values between entries. A changed impedance leaves the
 * voltages alone and moves the power and its level.
 */
#include "dbuv_page.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace dbuv {
// Voltage levels use 20 per decade and power levels 10, because power goes with the square of the
// voltage: 120 dBµV is 10^6 µV = 1 V.
double rmsOfLevel(double Lu) { return std::pow(10.0, Lu / 20.0) * kMicrovolt; }
double levelOfRms(double Ueff) { return 20.0 * std::log10(Ueff / kMicrovolt); }
double powerOfDbm(double Lm) { return std::pow(10.0, Lm / 10.0) * kMilliwatt; }
double dbmOfPower(double P) { return 10.0 * std::log10(P / kMilliwatt); }
// Goes from dBm to the voltage in one step: 0 dBm at 50 Ω gives sqrt(0.001 * 50) = 0.2236 V.
double rmsOfDbm(double Lm, double R) { return std::sqrt(std::pow(10.0, Lm / 10.0) * (R * kMilliwatt)); }
double rmsVoltage(double P, double R) { return std::sqrt(P * R); }
double powerOfRms(double Ueff, double R) { return Ueff * Ueff / R; }
double peakToPeakOfRms(double Ueff) { return Ueff * kTwoRootTwo; }
double rmsOfPeakToPeak(double Uss) { return Uss / kTwoRootTwo; }
}  // namespace dbuv

namespace {
const QString kLevel = QStringLiteral("dBuV_E_dB");
const QString kRms = QStringLiteral("dBuV_E_Ueff");
const QString kImpedance = QStringLiteral("dBuV_E_R");
const QString kPeakToPeak = QStringLiteral("dBuV_E_Uss");
const QString kDbmLevel = QStringLiteral("dBuV_E_dBm");
const QString kPower = QStringLiteral("dBuV_E_lin");

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("dBuV_E_dB", "0 dBµV"),     StartValue::text("dBuV_E_dBm", "-108,751 dBm"),
    StartValue::text("dBuV_E_lin", "13,333 fW"), StartValue::text("dBuV_E_Ueff", "1,000 µV"),
    StartValue::text("dBuV_E_Uss", "2,828 µV"),  StartValue::text("dBuV_E_R", "75,000 Ω"),
};
}  // namespace

const PageInfo DbuvPage::kInfo{"dBuV", "dBµV", 100};

DbuvPage::DbuvPage(const PageSite& site) : Page(site) {
  // The first row alone replaces the default message settings and turns ignoreEmpty off. The two
  // Level rows also lack rewriteInForm; their handlers write the entered level back themselves.
  declareFields({
      // The message texts spell the unit "dBuV".
      {.edit = kLevel,
       .text = "100",
       .hint = "Spannungspegel in dB" + kMicro + "V",
       .unit = " dB" + kMicro + "V",
       .form = TextForm::Level,
       .lower = "-70",
       .upper = "320",
       .parseMessage = ParseMessage::Older,
       .ignoreEmpty = false,
       .rangeMessage = RangeMessage::NichtRichtig,
       .unitAfterText = " dBuV",
       .unitAfterLimit = " dBuV",
       .calculate = [this](double Lu) { dBuVEntered(Lu); }},
      {.edit = kRms,
       .text = "100",
       .hint = "Spannungspegel in Effektivwert",
       .unit = "V",
       .lower = "1e-14",
       .upper = "1e+14",
       .rewriteInForm = true,
       .calculate = [this](double U) { dBuV_Ueff_Berechnung(U); }},
      {.edit = kImpedance,
       .text = "100",
       .hint = "Eingabe der Systemimpedanz",
       .unit = kOhm,
       .lower = "1e-24",
       .upper = "1e+12",
       .rewriteInForm = true,
       .calculate = [this](double R) { dbuV_R_Berechnung(R); }},
      {.edit = kPeakToPeak,
       .text = "282",
       .hint = "Spannungspegel in Spitze-Spitzewert",
       .unit = "V",
       .lower = "1e-14",
       .upper = "9e14",
       .rewriteInForm = true,
       .calculate = [this](double U) { dBuV_Uss_Berechnung(U); }},
      {.edit = kDbmLevel,
       .text = "100",
       .hint = "Leistungspegel in dBm",
       .unit = " dBm",
       .form = TextForm::Level,
       .lower = "-277",
       .upper = "290",
       .calculate = [this](double Lm) { dBmEntered(Lm); }},
      {.edit = kPower,
       .text = "100",
       .hint = "Leistungspegel in Watt",
       .unit = "W",
       .lower = "4e-21",
       .upper = "1e+26",
       .rewriteInForm = true,
       .calculate = [this](double P) { dBuV_lin_Berechnung(P); }},
  });

  // The other four values follow from the RMS voltage and the impedance, so recalculating from
  // this one field refreshes them together.
  declareReformat({kRms}, [this](const ReadValues& U) { dBuV_Ueff_Berechnung(U.front()); });
  declareReformat({kImpedance});
  declareStartValues(kStartValues);
}

// Voltage first, then power, since the dBm level is taken from the power: 0 dBµV at 75 Ω is 1 µV,
// 13.33 fW and -108.75 dBm.
void DbuvPage::dBuVEntered(double Lu) {
  const double R = read(kImpedance);
  const double Ueff = dbuv::rmsOfLevel(Lu);
  put(kRms, Ueff);
  put(kPeakToPeak, dbuv::peakToPeakOfRms(Ueff));
  const double P = dbuv::powerOfRms(Ueff, R);
  put(kPower, P);
  put(kLevel, Lu);
  put(kDbmLevel, dbuv::dbmOfPower(P));
}

// The voltage is derived from Lm, not from the power field just written, so display rounding of
// the power does not carry over.
void DbuvPage::dBmEntered(double Lm) {
  const double R = read(kImpedance);
  put(kPower, dbuv::powerOfDbm(Lm));
  const double Ueff = dbuv::rmsOfDbm(Lm, R);
  put(kRms, Ueff);
  put(kPeakToPeak, dbuv::peakToPeakOfRms(Ueff));
  put(kLevel, dbuv::levelOfRms(Ueff));
  put(kDbmLevel, Lm);
}

// Needs the impedance to reach the voltage; the dBm level depends on the power alone. 20 mW at 50
// Ω gives 1 V, 120 dBµV and 13.01 dBm.
void DbuvPage::dBuV_lin_Berechnung(double P) {
  const double R = read(kImpedance);
  const double Ueff = dbuv::rmsVoltage(P, R);
  put(kRms, Ueff);
  put(kPeakToPeak, dbuv::peakToPeakOfRms(Ueff));
  put(kLevel, dbuv::levelOfRms(Ueff));
  put(kDbmLevel, dbuv::dbmOfPower(P));
}

void DbuvPage::dbuV_R_Berechnung(double R) {
  // The voltage stays when the impedance changes.
  const double Ueff = read(kRms);
  // With 1 V across it, a change from 50 Ω to 100 Ω halves the power from 20 mW to 10 mW and
  // lowers the level from 13.01 dBm to 10 dBm. The dBµV level and the peak-to-peak voltage need no
  // update.
  const double P = dbuv::powerOfRms(Ueff, R);
  put(kPower, P);
  put(kDbmLevel, dbuv::dbmOfPower(P));
}

// The dBµV level depends on U alone, so the impedance affects just the power and the dBm level
// here.
void DbuvPage::dBuV_Ueff_Berechnung(double U) {
  const double P = dbuv::powerOfRms(U, read(kImpedance));
  put(kPower, P);
  put(kPeakToPeak, dbuv::peakToPeakOfRms(U));
  put(kDbmLevel, dbuv::dbmOfPower(P));
  put(kLevel, dbuv::levelOfRms(U));
}

// The formulas for power and level expect RMS, so the entry is converted first: 2.828 V
// peak-to-peak becomes 1 V, or 120 dBµV.
void DbuvPage::dBuV_Uss_Berechnung(double U) {
  const double R = read(kImpedance);
  const double Ueff = dbuv::rmsOfPeakToPeak(U);
  put(kRms, Ueff);
  const double P = dbuv::powerOfRms(Ueff, R);
  put(kPower, P);
  put(kDbmLevel, dbuv::dbmOfPower(P));
  put(kLevel, dbuv::levelOfRms(Ueff));
}

// Settings file keys.
std::vector<SettingSection> DbuvPage::settingsSections() {
  // The six values are stored side by side, and no row is given a calculation to run after
  // loading.
  return {{"dBuV",
           {textRow("dBuV", kLevel, "0"), textRow("dBm", kDbmLevel, "0"), textRow("Leistung", kPower, "100,000"),
            textRow("Ueff", kRms, "200,000"), textRow("Uss", kPeakToPeak, "282,840"),
            textRow("Impedanz", kImpedance, "50,000")}}};
}

}  // namespace korvan
