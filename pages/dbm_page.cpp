#include "dbm_page.h"

#include <cmath>

namespace korvan {

namespace {
constexpr double kMilliwatt = 0.001;
constexpr double kTwoRootTwo = 2.8284271247461903;  // peak-to-peak over RMS of a sine
}  // namespace

DbmPage::DbmPage(Context& context, Form& mainWindow) : Page(context, mainWindow) {
  addEdit("dBm_E_dB", "100", "Leistungspegels in dBm");
  addEdit("dBm_E_lin", "10", "Leistungspegels in Watt");
  addEdit("dBm_E_Ueff", "100", "Spannungspegel in Effektivwert");
  addEdit("dBm_E_Uss", "100", "Spannungspegel in Spitze-Spitzewert");
  addEdit("dBm_E_R", "50", "Eingabe der Systemimpedanz");

  installFields({
      {.edit = "dBm_E_dB", .lower = "-174", .upper = "320", .calculate = [this](double L) { levelEntered(L); }},
      {.edit = "dBm_E_lin",
       .lower = "4e-26",
       .upper = "7e+26",
       .rewrite = rewriteDisplay(context, "W"),
       .calculate = [this](double P) { dbm_lin_Berechnung(P); }},
      {.edit = "dBm_E_R",
       .lower = "1e-24",
       .upper = "1e+26",
       .rewrite = rewriteDisplay(context, kOhm),
       .calculate = [this](double R) { dbm_R_Berechnung(R); }},
      {.edit = "dBm_E_Ueff",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewrite = rewriteDisplay(context, "V"),
       .calculate = [this](double U) { dbm_Ueff_Berechnung(U); }},
      {.edit = "dBm_E_Uss",
       .lower = "1e-26",
       .upper = "1e+27",
       .rewrite = rewriteDisplay(context, "V"),
       .calculate = [this](double U) { dbm_Uss_Berechnung(U); }},
  });

  context.addReformatStep(4, [this] {
    const double R = read("dBm_E_R");
    put("dBm_E_R", R, kOhm);
    dbm_R_Berechnung(R);
  });
  context.addReformatStep(5, [this] { put("dBm_E_lin", read("dBm_E_lin"), "W"); });
}

void DbmPage::levelEntered(double L) {
  const double R = read("dBm_E_R");
  put("dBm_E_lin", std::pow(10.0, L / 10.0) * kMilliwatt, "W");
  put("dBm_E_Ueff", std::sqrt(std::pow(10.0, L / 10.0) * (kMilliwatt * R)), "V");
  put("dBm_E_Uss", std::sqrt(std::pow(10.0, L / 10.0) * (kMilliwatt * R)) * kTwoRootTwo, "V");
  putLevel("dBm_E_dB", L, " dBm");
}

void DbmPage::dbm_lin_Berechnung(double P) {
  const double R = read("dBm_E_R");
  putLevel("dBm_E_dB", 10.0 * std::log10(P / kMilliwatt), " dBm");
  putLeadingBlank("dBm_E_Ueff", std::sqrt(P * R), "V");
  putLeadingBlank("dBm_E_Uss", std::sqrt(P * R) * kTwoRootTwo, "V");
}

void DbmPage::dbm_R_Berechnung(double R) {
  const double P = read("dBm_E_lin");
  put("dBm_E_Ueff", std::sqrt(R * P), "V");
  put("dBm_E_Uss", std::sqrt(R * P) * kTwoRootTwo, "V");
}

void DbmPage::dbm_Ueff_Berechnung(double U) {
  const double R = read("dBm_E_R");
  const double P = U * U / R;
  putLeadingBlank("dBm_E_lin", P, "W");
  putLeadingBlank("dBm_E_Uss", std::sqrt(2.0) * (2.0 * U), "V");
  putLevel("dBm_E_dB", 10.0 * std::log10(P / kMilliwatt), " dBm");
}

void DbmPage::dbm_Uss_Berechnung(double U) {
  const double R = read("dBm_E_R");
  const double Ueff = U / kTwoRootTwo;
  const double P = Ueff * Ueff / R;
  putLeadingBlank("dBm_E_lin", P, "W");
  putLeadingBlank("dBm_E_Ueff", Ueff, "V");
  putLevel("dBm_E_dB", 10.0 * std::log10(P / kMilliwatt), " dBm");
}

}  // namespace korvan
