#pragma once

#include "page.h"

namespace korvan {

// The page's formulas: reactances are magnitudes in Ω, w = 2π·f in 1/s.
namespace ps {
double angularFrequency(double f);
double inductanceOf(double X, double w);
double capacitanceOf(double X, double w);
double reactanceOfInductance(double L, double w);
double reactanceOfCapacitance(double C, double w);
// Rp parallel to Xp as the series circuit Rs + Xs, and back.
double seriesResistance(double Rp, double Xp);
double seriesReactance(double Rp, double Xp);
double parallelResistance(double Rs, double Xs);
double parallelReactance(double Rs, double Xs);
}  // namespace ps

// Page "Par-/Ser-Trans.": a resistance with a reactance in parallel and
// the equivalent series circuit at one frequency, each way round. Each side
// shows its reactance also as the inductance and as the capacitance that
// have it at that frequency.
class PsPage : public Page {
 public:
  explicit PsPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  void PS_Rp_Berechnung(double Rp);
  void PS_Lp_Berechnung(double Lp);
  void PS_Cp_Berechnung(double Cp);
  void PS_Xp_Berechnung(double Xp);
  void PS_Rs_Berechnung(double Rs);
  void PS_Ls_Berechnung(double Ls);
  void PS_Cs_Berechnung(double Cs);
  void PS_Xs_Berechnung(double Xs);

 private:
  void createControls();
  double readAngularFrequency() const;
  // The other side of the circuit, from the side just given.
  void putSeriesSide(double Rp, double Xp, double w) const;
  void putParallelSide(double Rs, double Xs, double w) const;
};

}  // namespace korvan
