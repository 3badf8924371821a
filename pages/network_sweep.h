#pragma once

// A designed matching network as parts that can be bought and simulated:
// inductors and capacitors with fixed values and fixed loss resistances,
// between a source and a load of fixed impedance. The analysis window sweeps
// it, snaps it to standard values and exports it; at the design frequency it
// agrees with the page that designed it.

#include <QString>
#include <cstddef>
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

// The impedance of one part with its loss at f; none at f ≤ 0, at a
// frequency that is not finite, for a value that is not finite or below 0,
// and where the part has no finite impedance (a capacitor of 0 F). A loss
// resistance is taken as given: 0 in series is no loss, 0 across the part
// shorts it, an infinite one across it is no loss.
std::optional<Complex> partImpedance(const Part& part, double f);

// The part at another value with the same quality at f0: its loss
// resistance, in series or across it, scales with its reactance (with the
// value of an inductor, with one over the value of a capacitor). A part of
// value 0 keeps its loss.
Part withValue(const Part& part, double value);

// One frequency of a sweep, as the source sees the network and its load.
struct SweepPoint {
  double f;
  Complex zin;    // input impedance, load included
  Complex gamma;  // (Zin − Z1*) / (Zin + Z1)
  double swr;     // (1 + |Γ|) / (1 − |Γ|)
  double rlDb;    // −20·log10 |Γ|
  double tlDb;    // 10·log10 (available power / power into Re Z2)
};

// A match closer than double precision can tell (|Γ| below 1e-16, Γ = 0
// exactly at a lossless design's f0) has this return loss instead of an
// infinite one.
inline constexpr double kMaxReturnLossDb = 320.0;

// None where the ladder has no finite answer: f ≤ 0, a part without an
// impedance, a pole of Zin, a shunt part of no impedance (nothing reaches
// the load), |Γ| ≥ 1 (no finite SWR: a purely reactive Zin), a source or
// load without a positive real part (no available or delivered power).
// Such frequencies give no point, never nan or inf. The caller's
// floating-point flags are kept: a frequency without a point raises none.
// Loss resistances are taken as given, a negative one too (the L page's
// for a series element that changed kind), so that f0 agrees with the page.
std::optional<SweepPoint> analyseAt(const Design& design, double f);

enum class SweepScale { Linear, Logarithmic };

// The window's limit; more is refused, not allocated.
inline constexpr int kMaxSweepCount = 10001;

// count frequencies (2 … kMaxSweepCount) from start to stop, both ends
// included exactly, equally spaced in f or in log f, never decreasing.
// Empty for another count, ends that are not finite, stop < start, or a
// logarithmic sweep from 0 Hz or below.
std::vector<double> sweepFrequencies(double start, double stop, int count, SweepScale scale);

// The points of the sweep that have an answer, in the order of the
// frequencies given.
std::vector<SweepPoint> sweep(const Design& design, const std::vector<double>& frequencies);

// The design's way on the Smith chart at f, one step per part from the load
// towards the source: the impedance looking towards the load just behind
// the part (from) and just before it (to). The last step ends at Zin.
struct PathStep {
  std::size_t part;  // index into Design::parts
  Placement placement;
  Complex partZ;
  Complex from;
  Complex to;
};
// Empty where the design has no point at f.
std::vector<PathStep> impedancePath(const Design& design, double f);

// A point of a step's arc, t from 0 (from) to 1 (to): the part grown from
// nothing, in impedance for a series part and in admittance for a shunt
// part, so that a lossless series part keeps r and a lossless shunt part
// keeps g.
Complex pathPoint(const PathStep& step, double t);

}  // namespace korvan::network
