#pragma once

#include "page.h"

namespace korvan {

// Which field was entered: the page recomputes every other field from it.
enum class VswrEingabe {
  Swr = 1,
  ReturnLoss,
  Reflection,
  ReflectedShare,
  ForwardPower,
  LoadPower,
  ReflectedPower,
  Z1,
  Z2a,
  Z2b,
};

// How the page is computed: from the entered field, or one of the two
// fixed states at the ends of the range.
enum class VswrMode {
  Normal = 0,
  Matched = 1,
  TotalReflection = 2,
};

// The page's formulas: s and r plain ratios, RL in dB, the reflected share
// in %, powers in W, impedances in Ω, voltages in V.
namespace vswr {

// The four measures of one mismatch.
struct Mismatch {
  double s;
  double RL;
  double r;
  double Prefl;
};

Mismatch ofSwr(double s);
Mismatch ofReturnLoss(double RL);
Mismatch ofReflection(double r);
Mismatch ofReflectedShare(double Prefl);
// Forward and reflected power, the reflected one above zero.
Mismatch ofPowers(double Pv, double Pr);

double reflectedPower(double r, double Pv);

// Open-circuit voltage of a source of impedance Z1 whose available power
// is Pv.
double sourceVoltage(double Pv, double Z1);

// Across the source impedance Z1 and the load Z2 of that source.
struct VoltagePair {
  double U1;
  double U2;
};
VoltagePair voltages(double Pv, double Z1, double Z2);

}  // namespace vswr

// Page "VSWR, RL, r": standing-wave ratio, return loss, reflection
// coefficient and reflected share of the power converted into one another,
// with the power balance and the two real loads of Z1 that give the same
// standing-wave ratio.
class VswrPage : public Page {
 public:
  explicit VswrPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void VSWR_Berechnung(VswrEingabe Eingabe, VswrMode G);
  void VSWR_Ueberpruefung(VswrEingabe Eingabe, VswrMode G);

 private:
  // The values of the fields as read at the start of a calculation.
  struct Values {
    double s, RL, r, Prefl, Pv, Pr, Pl, Z1, Z2a, Z2b;
  };
  Values readAll() const;
  void showMatchedState(const Values& v);
  void showTotalReflectionState(const Values& v);
  void computeFromEntry(VswrEingabe Eingabe, Values& v);
  void showAll(const Values& v);
  // Written in the prefix form whatever the view.
  void putPrefixForm(const QString& edit, double value, const QString& unit) const;
  void putPrefixFormVoltages(double Pv, double Z1, double Z2a, double Z2b) const;
  void redisplay();
};

}  // namespace korvan
