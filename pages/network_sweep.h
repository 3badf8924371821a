#pragma once

// A designed matching network as parts that can be bought and simulated:
// inductors and capacitors with fixed values and fixed loss resistances,
// between a source and a load of fixed impedance. The analysis window sweeps
// it, snaps it to standard values and exports it; at the design frequency it
// agrees with the page that designed it.

#include <QString>
#include <optional>
#include <vector>

#include "network.h"

namespace korvan::network {

enum class PartKind { Inductor, Capacitor };

// The loss a page gives a part at the design frequency, kept as a fixed
// resistance over the sweep so that the sweep agrees with a netlist.
enum class LossForm { None, Series, Parallel };

struct Part {
  QString name;  // "C1", "L2": as the window lists it and a netlist names it
  Placement placement;
  PartKind kind;
  double value;  // H or F, > 0
  LossForm lossForm = LossForm::None;
  double lossOhm = 0.0;  // in series with the part, or across it
};

// The parts from the source towards the load. A balanced network is the
// same circuit electrically; its series parts are drawn and exported as two
// halves, one in each line.
struct Design {
  std::vector<Part> parts;
  Complex source;  // Z1, constant over the sweep
  Complex load;    // Z2, constant over the sweep
  double f0 = 0.0;
  bool balanced = false;
};

// The impedance of one part with its loss at f; none at f = 0 or where the
// part has no finite impedance.
std::optional<Complex> partImpedance(const Part& part, double f);

// One frequency of a sweep, as the source sees the network and its load.
struct SweepPoint {
  double f;
  Complex zin;    // input impedance, load included
  Complex gamma;  // (Zin − Z1*) / (Zin + Z1)
  double swr;     // (1 + |Γ|) / (1 − |Γ|)
  double rlDb;    // −20·log10 |Γ|
  double tlDb;    // 10·log10 (available power / power into Re Z2)
};

// None where the ladder has no finite answer (a pole, a part of no
// impedance, f ≤ 0): such frequencies give no point, never nan or inf.
std::optional<SweepPoint> analyseAt(const Design& design, double f);

enum class SweepScale { Linear, Logarithmic };

// count ≥ 2 frequencies from start to stop, both ends included, equally
// spaced in f or in log f.
std::vector<double> sweepFrequencies(double start, double stop, int count, SweepScale scale);

// The points of the sweep that have an answer, in frequency order.
std::vector<SweepPoint> sweep(const Design& design, const std::vector<double>& frequencies);

}  // namespace korvan::network
