#pragma once

#include "page.h"

namespace korvan {

// The page's formulas at resonance, in extended precision; each result is
// stored as a double. F in Hz, L in H, C in F, resistances in Ω, losses of
// transmission in dB.
namespace lc {
// The circuit's place between source Rs and load RL.
enum class Circuit { NotChosen = -1, Alone, InSeries, AcrossLoad };

// XL = 2π·F·L; the inductor's loss Rv = XL / QL and quality QL = XL / Rv.
long double inductiveReactance(double F, double L);
double inductorLoss(double F, double L, double QL);
double inductorQuality(double F, double L, double Rv);
double bandwidth(double F, double QB);

// Series circuit.
double seriesResonanceFrequency(double L, double C);
// The L (or C) that is resonant with the given C (or L) at F.
double seriesResonantPartner(double F, double other);
double seriesCharacteristicImpedance(double F, double L, double QL);
// Operating quality with the loss Rv, and in series with source and load.
double seriesQuality(long double XL, double Rv);
double seriesQualityInSeries(long double XL, double Rv, double Rs, double RL);

// Parallel circuit of C and the inductor L with its loss Rv in series.
double parallelResonanceFrequency(double L, double C, double Rv);
// L from F, C and Rv, or C from F, L and Rv by the same expression.
double parallelResonantPartner(long double F, double other, long double Rv);
double parallelCharacteristicImpedance(double Rv, double L, double C);
// The inductor's loss as a resistance across the circuit.
long double lossAcrossCircuit(double Rv, long double QL);
double parallelQuality(double Zo, double Rv);
double parallelQualityInSeries(long double Rp, long double XL);
double parallelQualityAcrossLoad(long double Rp, long double XL, double Rs, double RL);

// Power reaching the load RL from a source Rs, relative to the power the
// source can give, with the circuit of impedance Zo in series or across
// the load.
double transmissionLossInSeries(double Zo, double Rs, double RL);
double transmissionLossAcrossLoad(double Zo, double Rs, double RL);
}  // namespace lc

// Page "LC-Schwingkreis": series and parallel resonant circuits at
// resonance. Each half computes one of F, L and C from the other two, the
// characteristic impedance Zo, the operating quality QB and the bandwidth,
// and, with the circuit in series between source and load or across the
// load, the transmission loss.
class LcPage : public Page {
 public:
  explicit LcPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  // What was entered; with Nothing none of F, L and C is recomputed.
  enum class Index { Nothing = 0, Frequency = 1, Inductance = 2, Capacitance = 3, Losses = 4, Circuit = 7 };

  void LC_Reihe_Berechnung(Index index);
  void LC_Parallel_Berechnung(Index index);

 private:
  // The item of a half's " berechnen " group: the quantity it computes.
  enum class Computed { Nothing = -1, Frequency, Inductance, Capacitance };

  // The two halves have the same controls, named with the infix R (series)
  // or P (parallel).
  struct Half {
    QString infix;
    QString qbLabel;  // caption "QL" or "QB"
    QString tlLabel;
    QString kind;          // used in the hints
    QStringList defaults;  // the form's texts of F, L, C, Q, R, Rs, RL, Zo, QB, BW, TL
    void (LcPage::*calculation)(Index);

    // "LC_" + kind of control + "_" + infix + "_" + quantity.
    QString name(const QString& kindOfControl, const QString& quantity) const;
    QString edit(const QString& quantity) const;
  };

  void declareHalf(const Half& half);
  void declareFieldRows(const Half& half);
  void createOtherControls(const Half& half);
  void installHandlers(const Half& half);
  void declareReformatStep(const Half& half);

  void schaltungClick(const Half& half);
  void auswahlClick(const Half& half);

  Computed computedOf(const Half& half) const;
  lc::Circuit circuitOf(const Half& half) const;
  // Step 1 of both calculations: the quantity that follows the entry.
  Computed quantityToRecompute(const Half& half, Index index) const;
  void putTransmissionLoss(const Half& half, lc::Circuit circuit, double Zo, double Rs, double RL);
  double readField(const Half& half, const QString& quantity) const { return read(half.edit(quantity)); }

  const Half series_;
  const Half parallel_;
};

}  // namespace korvan
