#pragma once

#include "page.h"

namespace korvan {

class ViWindow;

// The page's formulas: attenuation a in dB, termination Z in Ω. The
// attenuators present Z at both ports when terminated by Z; a gain (a
// negative attenuation) gives the resistors' magnitudes.
namespace pit {

// Pi: series R1 (whole), each shunt R2 = R3.
double piSeries(double A, double Z);
// T: shunt R1, each series R2 = R3 (whole).
double tShunt(double A, double Z);

}  // namespace pit

// Page "PI / T Att": resistive Pi and T attenuators between equal
// impedances, unbalanced or balanced, with the listing of window Form4.
class PiTPage : public Page {
 public:
  explicit PiTPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void PiT_Berechnung();
  void PiT_RG_unsymClick();
  void PiT_B_UIClick();

 private:
  bool balanced() const;

  ViWindow& window_;
};

}  // namespace korvan
