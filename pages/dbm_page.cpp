/*
 * Links five fields, a level, a power, two voltages and the impedance, so that an entry in one
 * brings the dependent ones up to date. The constructor ties each field to a handler, which reads
 * the impedance or the power from its own field, runs the formulas of namespace dbm and writes the
 * results back. The page class holds no values of its own: the fields are the shared state.
 */
#include "dbm_page.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace dbm {
double powerOfLevel(double L) { return std::pow(10.0, L / 10.0) * kMilliwatt; }
double levelOfPower(double P) { return 10.0 * std::log10(P / kMilliwatt); }
// Power times impedance is the square of the RMS voltage: 0 dBm at 50 Ω gives sqrt(0.001 * 50) =
// 0.2236 V.
double rmsVoltageOfLevel(double L, double R) { return std::sqrt(std::pow(10.0, L / 10.0) * (kMilliwatt * R)); }
double rmsVoltage(double P, double R) { return std::sqrt(P * R); }
// The factor 2 * sqrt(2) holds for a sine wave: 0.2236 V RMS is 0.6325 V peak-to-peak.
double peakToPeakOfRms(double Ueff) { return Ueff * kTwoRootTwo; }
double rmsOfPeakToPeak(double Uss) { return Uss / kTwoRootTwo; }
double powerOfRms(double Ueff, double R) { return Ueff * Ueff / R; }
}  // namespace dbm

namespace {
// Other page files use the same constant names for other controls; the unnamed namespace keeps
// each set local to its file.
const QString kLevel = QStringLiteral("dBm_E_dB");
const QString kPower = QStringLiteral("dBm_E_lin");
const QString kRms = QStringLiteral("dBm_E_Ueff");
const QString kPeakToPeak = QStringLiteral("dBm_E_Uss");
const QString kImpedance = QStringLiteral("dBm_E_R");

// Start values: the worked example a first start shows.
const StartValues kStartValues = {
    StartValue::text("dBm_E_dB", "0 dBm"),        StartValue::text("dBm_E_lin", "1,000 mW"),
    StartValue::text("dBm_E_Ueff", "223,607 mV"), StartValue::text("dBm_E_Uss", "632,456 mV"),
    StartValue::text("dBm_E_R", "50,000 Ω"),
};
}  // namespace

const PageInfo DbmPage::kInfo{"dBm", "dBm", 90};

DbmPage::DbmPage(const PageSite& site) : Page(site) {
  // Power, voltage and impedance have lower limits above zero because the formulas take the
  // logarithm of the power and divide by the impedance.
  declareFields({
      {.edit = kLevel,
       .text = "100",
       .hint = "Leistungspegels in dBm",
       .unit = " dBm",
       .form = TextForm::Level,
       .lower = "-174",
       .upper = "320",
       .calculate = [this](double L) { levelEntered(L); }},
      {.edit = kPower,
       .text = "10",
       .hint = "Leistungspegels in Watt",
       .unit = "W",
       .lower = "4e-26",
       .upper = "7e+26",
       .rewriteInForm = true,
       .calculate = [this](double P) { dbm_lin_Berechnung(P); }},
      {.edit = kRms,
       .text = "100",
       .hint = "Spannungspegel in Effektivwert",
       .unit = "V",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewriteInForm = true,
       .calculate = [this](double U) { dbm_Ueff_Berechnung(U); }},
      {.edit = kPeakToPeak,
       .text = "100",
       .hint = "Spannungspegel in Spitze-Spitzewert",
       .unit = "V",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewriteInForm = true,
       .calculate = [this](double U) { dbm_Uss_Berechnung(U); }},
      {.edit = kImpedance,
       .text = "50",
       .hint = "Eingabe der Systemimpedanz",
       .unit = kOhm,
       .lower = "1e-24",
       .upper = "1e+26",
       .rewriteInForm = true,
       .calculate = [this](double R) { dbm_R_Berechnung(R); }},
  });
  // Both voltages depend on the impedance, so the callback derives them again from the value
  // handed over.
  declareReformat({kImpedance}, [this](const ReadValues& R) { dbm_R_Berechnung(R.front()); });
  declareReformat({kPower});
  declareStartValues(kStartValues);
}

// The voltages come straight from L, not from the power just written, so rounding in the power
// field does not reach them. 10 dBm at 50 Ω gives 10 mW, 0.7071 V RMS and 2 V peak-to-peak.
void DbmPage::levelEntered(double L) {
  const double R = read(kImpedance);
  put(kPower, dbm::powerOfLevel(L));
  put(kRms, dbm::rmsVoltageOfLevel(L, R));
  put(kPeakToPeak, dbm::peakToPeakOfRms(dbm::rmsVoltageOfLevel(L, R)));
  put(kLevel, L);
}

void DbmPage::dbm_lin_Berechnung(double P) {
  const double R = read(kImpedance);
  put(kLevel, dbm::levelOfPower(P));
  putLeadingBlank(kRms, dbm::rmsVoltage(P, R));
  putLeadingBlank(kPeakToPeak, dbm::peakToPeakOfRms(dbm::rmsVoltage(P, R)));
}

// The power and its level stay when the impedance changes; the voltages follow. For 10 mW, going
// from 50 Ω to 200 Ω doubles the RMS voltage from 0.7071 V to 1.4142 V.
void DbmPage::dbm_R_Berechnung(double R) {
  const double P = read(kPower);
  put(kRms, dbm::rmsVoltage(R, P));
  put(kPeakToPeak, dbm::peakToPeakOfRms(dbm::rmsVoltage(R, P)));
}

void DbmPage::dbm_Ueff_Berechnung(double U) {
  const double P = dbm::powerOfRms(U, read(kImpedance));
  putLeadingBlank(kPower, P);
  putLeadingBlank(kPeakToPeak, dbm::peakToPeakOfRms(U));
  put(kLevel, dbm::levelOfPower(P));
}

// Converts to RMS first because powerOfRms expects it: 2 V peak-to-peak at 50 Ω is 0.7071 V, hence
// 10 mW and 10 dBm.
void DbmPage::dbm_Uss_Berechnung(double U) {
  const double Ueff = dbm::rmsOfPeakToPeak(U);
  const double P = dbm::powerOfRms(Ueff, read(kImpedance));
  putLeadingBlank(kPower, P);
  putLeadingBlank(kRms, Ueff);
  put(kLevel, dbm::levelOfPower(P));
}

// Settings file keys.
std::vector<SettingSection> DbmPage::settingsSections() {
  return {{"dBm",
           {textRow("dBm", kLevel, "0"), textRow("Leistung", kPower, "1,000"), textRow("Ueff", kRms, "223,607"),
            textRow("Uss", kPeakToPeak, "632,456"), textRow("Impedanz", kImpedance, "50,000")}}};
}

}  // namespace korvan
