#include "dbuv_page.h"

#include <cmath>

namespace korvan {

namespace {
constexpr double kMicrovolt = 1e-6;
constexpr double kMilliwatt = 0.001;
constexpr double kTwoRootTwo = 2.8284271247461903;  // peak-to-peak over RMS of a sine
const QString kDbuvUnit = QStringLiteral(" dB") + kMicro + QStringLiteral("V");
const QString kDbmUnit = QStringLiteral(" dBm");
}  // namespace

const PageInfo DbuvPage::kInfo{3, "dBuV", "dBµV", 100};

DbuvPage::DbuvPage(const PageSite& site) : Page(site) {
  Context& context = site.context;
  addEdit("dBuV_E_dB", "100", "Spannungspegel in dB" + kMicro + "V");
  addEdit("dBuV_E_Ueff", "100", "Spannungspegel in Effektivwert");
  addEdit("dBuV_E_R", "100", "Eingabe der Systemimpedanz");
  addEdit("dBuV_E_Uss", "282", "Spannungspegel in Spitze-Spitzewert");
  addEdit("dBuV_E_dBm", "100", "Leistungspegel in dBm");
  addEdit("dBuV_E_lin", "100", "Leistungspegel in Watt");

  installFields({
      // The message texts spell the unit "dBuV".
      {.edit = "dBuV_E_dB",
       .lower = "-70",
       .upper = "320",
       .parseMessage = ParseMessage::Older,
       .ignoreEmpty = false,
       .rangeMessage = RangeMessage::NichtRichtig,
       .unitAfterText = " dBuV",
       .unitAfterLimit = " dBuV",
       .calculate = [this](double Lu) { dBuVEntered(Lu); }},
      {.edit = "dBuV_E_dBm", .lower = "-277", .upper = "290", .calculate = [this](double Lm) { dBmEntered(Lm); }},
      {.edit = "dBuV_E_lin",
       .lower = "4e-21",
       .upper = "1e+26",
       .rewrite = rewriteDisplay(context, "W"),
       .calculate = [this](double P) { dBuV_lin_Berechnung(P); }},
      {.edit = "dBuV_E_R",
       .lower = "1e-24",
       .upper = "1e+12",
       .rewrite = rewriteDisplay(context, kOhm),
       .calculate = [this](double R) { dbuV_R_Berechnung(R); }},
      {.edit = "dBuV_E_Ueff",
       .lower = "1e-14",
       .upper = "1e+14",
       .rewrite = rewriteDisplay(context, "V"),
       .calculate = [this](double U) { dBuV_Ueff_Berechnung(U); }},
      {.edit = "dBuV_E_Uss",
       .lower = "1e-14",
       .upper = "9e14",
       .rewrite = rewriteDisplay(context, "V"),
       .calculate = [this](double U) { dBuV_Uss_Berechnung(U); }},
  });

  context.addReformatStep(ReformatRow::DbuvVoltage, [this] {
    const double U = read("dBuV_E_Ueff");
    put("dBuV_E_Ueff", U, "V");
    dBuV_Ueff_Berechnung(U);
  });
  context.addReformatStep(ReformatRow::DbuvImpedance, [this] { put("dBuV_E_R", read("dBuV_E_R"), kOhm); });
}

void DbuvPage::dBuVEntered(double Lu) {
  const double R = read("dBuV_E_R");
  const double Ueff = std::pow(10.0, Lu / 20.0) * kMicrovolt;
  put("dBuV_E_Ueff", Ueff, "V");
  put("dBuV_E_Uss", std::pow(10.0, Lu / 20.0) * kMicrovolt * kTwoRootTwo, "V");
  const double P = Ueff * Ueff / R;
  put("dBuV_E_lin", P, "W");
  putLevel("dBuV_E_dB", Lu, kDbuvUnit);
  putLevel("dBuV_E_dBm", 10.0 * std::log10(P / kMilliwatt), kDbmUnit);
}

void DbuvPage::dBmEntered(double Lm) {
  const double R = read("dBuV_E_R");
  put("dBuV_E_lin", std::pow(10.0, Lm / 10.0) * kMilliwatt, "W");
  const double Ueff = std::sqrt(std::pow(10.0, Lm / 10.0) * (R * kMilliwatt));
  put("dBuV_E_Ueff", Ueff, "V");
  put("dBuV_E_Uss", std::sqrt(std::pow(10.0, Lm / 10.0) * (R * kMilliwatt)) * kTwoRootTwo, "V");
  putLevel("dBuV_E_dB", 20.0 * std::log10(Ueff / kMicrovolt), kDbuvUnit);
  putLevel("dBuV_E_dBm", Lm, kDbmUnit);
}

void DbuvPage::dBuV_lin_Berechnung(double P) {
  const double R = read("dBuV_E_R");
  const double Ueff = std::sqrt(R * P);
  put("dBuV_E_Ueff", Ueff, "V");
  put("dBuV_E_Uss", std::sqrt(P * R) * kTwoRootTwo, "V");
  putLevel("dBuV_E_dB", 20.0 * std::log10(Ueff / kMicrovolt), kDbuvUnit);
  putLevel("dBuV_E_dBm", 10.0 * std::log10(P / kMilliwatt), kDbmUnit);
}

void DbuvPage::dbuV_R_Berechnung(double R) {
  // The voltage stays when the impedance changes.
  const double Ueff = read("dBuV_E_Ueff");
  const double P = Ueff * Ueff / R;
  put("dBuV_E_lin", P, "W");
  putLevel("dBuV_E_dBm", 10.0 * std::log10(P / kMilliwatt), kDbmUnit);
}

void DbuvPage::dBuV_Ueff_Berechnung(double U) {
  const double R = read("dBuV_E_R");
  const double P = U * U / R;
  put("dBuV_E_lin", P, "W");
  put("dBuV_E_Uss", std::sqrt(2.0) * (2.0 * U), "V");
  putLevel("dBuV_E_dBm", 10.0 * std::log10(P / kMilliwatt), kDbmUnit);
  putLevel("dBuV_E_dB", 20.0 * std::log10(U / kMicrovolt), kDbuvUnit);
}

void DbuvPage::dBuV_Uss_Berechnung(double U) {
  const double R = read("dBuV_E_R");
  const double Ueff = U / kTwoRootTwo;
  put("dBuV_E_Ueff", Ueff, "V");
  const double P = (U / kTwoRootTwo) * (U / kTwoRootTwo) / R;
  put("dBuV_E_lin", P, "W");
  putLevel("dBuV_E_dBm", 10.0 * std::log10(P / kMilliwatt), kDbmUnit);
  putLevel("dBuV_E_dB", 20.0 * std::log10(U / kTwoRootTwo / kMicrovolt), kDbuvUnit);
}

}  // namespace korvan
