#pragma once

#include "page.h"

namespace korvan {

// The page's formulas: Lu in dBµV, Lm in dBm, voltages in V, powers in W,
// the impedance in Ω.
namespace dbuv {
double rmsOfLevel(double Lu);
double levelOfRms(double Ueff);
double powerOfDbm(double Lm);
double dbmOfPower(double P);
double rmsOfDbm(double Lm, double R);
double rmsVoltage(double P, double R);
double powerOfRms(double Ueff, double R);
double peakToPeakOfRms(double Ueff);
double rmsOfPeakToPeak(double Uss);
}  // namespace dbuv

// Page "dBµV": voltage level in dBµV, RMS and peak-to-peak voltage, and
// across the system impedance the power in watts and its level in dBm.
class DbuvPage : public Page {
 public:
  explicit DbuvPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void dBuV_lin_Berechnung(double P);
  void dbuV_R_Berechnung(double R);
  void dBuV_Ueff_Berechnung(double U);
  void dBuV_Uss_Berechnung(double U);

 private:
  void dBuVEntered(double Lu);
  void dBmEntered(double Lm);
};

}  // namespace korvan
