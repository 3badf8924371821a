#pragma once

#include "page.h"

namespace korvan {

// The page's formulas: voltages in V, levels in dB relative to a reference.
namespace dbrel {
double voltageAbove(double dB, double Uref);
double voltageBelow(double dB, double Uref);
double levelAbove(double U, double Uref);
double levelBelow(double U, double Uref);
double stepAbove(double Uref, double factor);
double stepBelow(double Uref, double factor);
}  // namespace dbrel

// Page "dB rel.": voltages relative to a reference that counts as 0 dB; a
// table of fixed steps and three converters (above, below, a window around
// the reference), each from dB to voltage and back.
class DbrelPage : public Page {
 public:
  explicit DbrelPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  // The field just entered.
  enum class Entered {
    Reference,
    LevelAbove,
    VoltageAbove,
    WindowWidth,
    WindowUpperVoltage,
    WindowLowerVoltage,
    LevelBelow,
    VoltageBelow,
  };
  void dBrel_Berechnung(Entered Eingabe);

 private:
  void putSteps(double Uref) const;
};

}  // namespace korvan
