#pragma once

#include <array>

#include "engtext.h"
#include "network.h"
#include "page.h"

namespace korvan {

class ViWindow;

// Which port the two-resistor L pad matches (R_RG_LNetz).
enum class LPadMatch { AtZ1, AtZ2 };

// The L pictures by number; the balanced drawing has the same number.
enum class RLBild {
  Z1AboveZ2MatchedAtZ1 = 1,
  Z1AboveZ2MatchedAtZ2 = 2,
  Z1BelowZ2MatchedAtZ1 = 3,
  Z1BelowZ2MatchedAtZ2 = 4,
  EqualImpedances = 5,
};

// The page's formulas: impedances and resistors in Ω, attenuations in dB.
namespace rnetz {

// Dmin: the smallest attenuation of a resistive network between Z1 and Z2
// as a power ratio, and aL, the same in dB.
double minimumLossRatio(double Z1, double Z2);
double minimumLossDb(double Z1, double Z2);
// The minimum as the display shows it: rounded up at its last written
// digit, so that the text, read back, is never below the minimum.
double minimumShown(double aL, const Display& display);

// L pad: RL1 in series, RL2 across. Z1 > Z2: RL1 on the Z1 side, RL2 across
// Z2; otherwise RL2 across Z1, RL1 towards Z2. Equal impedances and a = 0
// take a voltage ratio of 1.0001 instead of 1.
struct LPad {
  double RL1;
  double RL2;
};
LPad lPad(double Z1, double Z2, double a, LPadMatch match);
RLBild lPicture(double Z1, double Z2, LPadMatch match);

// Pi: input shunt R1, series R2, output shunt R3. T: input series R1,
// shunt R2, output series R3. Equal impedances and a = 0 divide by zero.
struct ThreeResistors {
  double R1;
  double R2;
  double R3;
};
ThreeResistors piPad(double Z1, double Z2, double a);
ThreeResistors tPad(double Z1, double Z2, double a);

// The pads as ladders from Z1 to Z2, in the order of their resistors R1,
// R2 (, R3), for the driven analysis of the listing.
std::array<network::Element, 2> lLadder(double Z1, double Z2, const LPad& pad);
std::array<network::Element, 3> piLadder(const ThreeResistors& pi);
std::array<network::Element, 3> tLadder(const ThreeResistors& t);

}  // namespace rnetz

// Page "R - Anpassnetzwerk": resistive networks from a source Z1 to a load
// Z2 with an attenuation a, as L pad, Pi and T side by side, unbalanced or
// balanced, with the minimum attenuation and the listing of window Form5.
class RNetzPage : public Page {
 public:
  explicit RNetzPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void R_Netz_Berechnung();
  void R_RG_LNetzClick();
  void R_RG_unsymClick();
  void R_B_UIClick();

 private:
  bool balanced() const;
  LPadMatch lPadMatch() const;
  void showPictures(double Z1, double Z2);

  ViWindow& window_;
};

}  // namespace korvan
