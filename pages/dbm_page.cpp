#include "dbm_page.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace dbm {
double powerOfLevel(double L) { return std::pow(10.0, L / 10.0) * kMilliwatt; }
double levelOfPower(double P) { return 10.0 * std::log10(P / kMilliwatt); }
double rmsVoltageOfLevel(double L, double R) { return std::sqrt(std::pow(10.0, L / 10.0) * (kMilliwatt * R)); }
double rmsVoltage(double P, double R) { return std::sqrt(P * R); }
double peakToPeakOfRms(double Ueff) { return Ueff * kTwoRootTwo; }
double rmsOfPeakToPeak(double Uss) { return Uss / kTwoRootTwo; }
double powerOfRms(double Ueff, double R) { return Ueff * Ueff / R; }
}  // namespace dbm

const PageInfo DbmPage::kInfo{2, "dBm", "dBm", 90};

DbmPage::DbmPage(const PageSite& site) : Page(site) {
  declareFields({
      {.edit = "dBm_E_dB",
       .text = "100",
       .hint = "Leistungspegels in dBm",
       .unit = " dBm",
       .form = TextForm::Level,
       .lower = "-174",
       .upper = "320",
       .calculate = [this](double L) { levelEntered(L); }},
      {.edit = "dBm_E_lin",
       .text = "10",
       .hint = "Leistungspegels in Watt",
       .unit = "W",
       .lower = "4e-26",
       .upper = "7e+26",
       .rewriteInForm = true,
       .calculate = [this](double P) { dbm_lin_Berechnung(P); }},
      {.edit = "dBm_E_Ueff",
       .text = "100",
       .hint = "Spannungspegel in Effektivwert",
       .unit = "V",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewriteInForm = true,
       .calculate = [this](double U) { dbm_Ueff_Berechnung(U); }},
      {.edit = "dBm_E_Uss",
       .text = "100",
       .hint = "Spannungspegel in Spitze-Spitzewert",
       .unit = "V",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewriteInForm = true,
       .calculate = [this](double U) { dbm_Uss_Berechnung(U); }},
      {.edit = "dBm_E_R",
       .text = "50",
       .hint = "Eingabe der Systemimpedanz",
       .unit = kOhm,
       .lower = "1e-24",
       .upper = "1e+26",
       .rewriteInForm = true,
       .calculate = [this](double R) { dbm_R_Berechnung(R); }},
  });
  declareReformat(ReformatRow::DbmImpedance, {"dBm_E_R"}, [this] { dbm_R_Berechnung(read("dBm_E_R")); });
  declareReformat(ReformatRow::DbmPower, {"dBm_E_lin"});
}

void DbmPage::levelEntered(double L) {
  const double R = read("dBm_E_R");
  put("dBm_E_lin", dbm::powerOfLevel(L));
  put("dBm_E_Ueff", dbm::rmsVoltageOfLevel(L, R));
  put("dBm_E_Uss", dbm::peakToPeakOfRms(dbm::rmsVoltageOfLevel(L, R)));
  put("dBm_E_dB", L);
}

void DbmPage::dbm_lin_Berechnung(double P) {
  const double R = read("dBm_E_R");
  put("dBm_E_dB", dbm::levelOfPower(P));
  putLeadingBlank("dBm_E_Ueff", dbm::rmsVoltage(P, R));
  putLeadingBlank("dBm_E_Uss", dbm::peakToPeakOfRms(dbm::rmsVoltage(P, R)));
}

void DbmPage::dbm_R_Berechnung(double R) {
  const double P = read("dBm_E_lin");
  put("dBm_E_Ueff", dbm::rmsVoltage(R, P));
  put("dBm_E_Uss", dbm::peakToPeakOfRms(dbm::rmsVoltage(R, P)));
}

void DbmPage::dbm_Ueff_Berechnung(double U) {
  const double P = dbm::powerOfRms(U, read("dBm_E_R"));
  putLeadingBlank("dBm_E_lin", P);
  putLeadingBlank("dBm_E_Uss", dbm::peakToPeakOfRms(U));
  put("dBm_E_dB", dbm::levelOfPower(P));
}

void DbmPage::dbm_Uss_Berechnung(double U) {
  const double Ueff = dbm::rmsOfPeakToPeak(U);
  const double P = dbm::powerOfRms(Ueff, read("dBm_E_R"));
  putLeadingBlank("dBm_E_lin", P);
  putLeadingBlank("dBm_E_Ueff", Ueff);
  put("dBm_E_dB", dbm::levelOfPower(P));
}

}  // namespace korvan
