#pragma once

#include "page.h"

namespace korvan {

// The page's formulas: frequencies in Hz, time constants in s, resistances
// in Ω, capacitances in F. The characteristic frequency of all three
// circuits is the one of R1 and C1.
namespace rc {
double frequency(double R, double C);
double frequencyOfTimeConstant(double tau);
double resistance(double f, double C);
double capacitance(double f, double R);
double timeConstant(double R, double C);
// The shunt parts of the twin-T bridge and back.
double twinTShuntResistance(double R1);
double twinTShuntCapacitance(double C1);
double twinTSeriesResistance(double R2);
double twinTSeriesCapacitance(double C2);
}  // namespace rc

// Page "RC-Glieder": an RC low-pass/high-pass (cut-off frequency), a Wien
// bridge and a twin-T bridge (centre frequency). One of frequency and time
// constant, R or C is computed from the others.
class RcPage : public Page {
 public:
  explicit RcPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  // RCGlied: the circuit chosen, None until the first choice.
  enum class Circuit { None = 0, RcGlied = 1, WienBridge = 2, TwinTBridge = 3 };
  // RCAuswahl: the quantity computed, None until the first choice.
  enum class Computed { None = 0, FrequencyAndTime = 1, Resistance = 2, Capacitance = 3 };

  void RC_RG_SchaltungClick();
  void RC_RG_AuswahlClick();

  void RC_F_Berechnung(double f);
  void RC_s_Berechnung(double tau);
  void RC_R1_Berechnung(double R1);
  void RC_C1_Berechnung(double C1);
  void RC_R2_Berechnung(double R2);
  void RC_C2_Berechnung(double C2);

 private:
  void createControls();
  // E(mode): the computed quantity's fields are disabled, the others
  // enabled; with the twin-T shunt parts when asked.
  void enableFor(Computed computed, bool withShuntParts) const;
  void showCircuit(const QString& picture, bool shuntParts, const QString& frequencyCaption) const;
  // The twin-T bridge's shunt parts follow R1 and C1.
  void twinTUpdate(double R1, double C1) const;

  Circuit RCGlied = Circuit::None;
  Computed RCAuswahl = Computed::None;
};

}  // namespace korvan
