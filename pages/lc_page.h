#pragma once

#include "page.h"

namespace korvan {

// Page "LC-Schwingkreis": series and parallel resonant circuits at
// resonance. Each half computes one of F, L and C from the other two, the
// characteristic impedance Zo, the operating quality QB and the bandwidth,
// and, with the circuit in series between source and load or across the
// load, the transmission loss.
class LcPage : public Page {
 public:
  explicit LcPage(const PageSite& site);
  static const PageInfo kInfo;

  // Index tells what was entered: 1 F, 2 L, 3 C, 4 QL or Rv, 7 the circuit
  // or Rs or RL; 0 recomputes none of F, L and C.
  void LC_Reihe_Berechnung(int Index);
  void LC_Parallel_Berechnung(int Index);

 private:
  // The two halves have the same controls, named with the infix R (series)
  // or P (parallel).
  struct Half {
    QString infix;
    QString qbLabel;  // caption "QL" or "QB"
    QString tlLabel;
    QString kind;          // used in the hints
    QStringList defaults;  // the form's texts of F, L, C, Q, R, Rs, RL, Zo, QB, BW, TL
  };

  void setUpHalf(const Half& half, ReformatRow reformatRow, const std::function<void(int)>& calculation);
  void createControls(const Half& half);
  void installHandlers(const Half& half, const std::function<void(int)>& calculation);
  void installFieldTable(const Half& half, const std::function<void(int)>& calculation);
  void installReformatStep(ReformatRow row, const Half& half, const std::function<void(int)>& calculation);

  void schaltungClick(const Half& half);
  void auswahlClick(const Half& half);

  // Step 1 of both calculations: which of F (0), L (1) and C (2) follows
  // the entry, or -1.
  int quantityToRecompute(const Half& half, int Index) const;

  // Transmission loss of the circuit of impedance Zo placed in series
  // (item 1) or across the load (item 2), for 1 W available power.
  void putTransmissionLoss(const Half& half, int circuit, double Zo, double Rs, double RL);

  static QString field(const Half& half, const QString& quantity);
  int circuitOf(const Half& half) const;
  double readField(const Half& half, const QString& quantity) const { return read(field(half, quantity)); }

  const Half series_;
  const Half parallel_;
};

}  // namespace korvan
