#pragma once

#include "page.h"

namespace korvan {

// The page's formulas: levels in dBm, powers in W, voltages in V, the
// impedance in Ω.
namespace dbm {
double powerOfLevel(double L);
double levelOfPower(double P);
double rmsVoltageOfLevel(double L, double R);
double rmsVoltage(double P, double R);
double peakToPeakOfRms(double Ueff);
double rmsOfPeakToPeak(double Uss);
double powerOfRms(double Ueff, double R);
}  // namespace dbm

// Page "dBm": power level in dBm, power in watts, RMS and peak-to-peak
// voltage across the system impedance.
class DbmPage : public Page {
 public:
  explicit DbmPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void dbm_lin_Berechnung(double P);
  void dbm_R_Berechnung(double R);
  void dbm_Ueff_Berechnung(double U);
  void dbm_Uss_Berechnung(double U);

 private:
  void levelEntered(double L);
};

}  // namespace korvan
