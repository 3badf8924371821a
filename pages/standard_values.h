#pragma once

// The standard values of IEC 60063 that capacitors and inductors are sold
// in, and a designed network with each part replaced by the nearest one.

#include <span>
#include <vector>

#include "network_sweep.h"

namespace korvan::network {

// In the order of the analysis window's choice AN_RG_Reihe.
enum class StandardSeries { None, E6, E12, E24, E48, E96 };

// The values of one decade as IEC 60063 lists them, as integers of two
// digits (E6 to E24: 10 … 91) or three (E48, E96: 100 … 976); empty for
// None.
std::span<const int> seriesMantissas(StandardSeries series);

struct StandardValue {
  double value;
  // False where the ideal value is kept: no series chosen, or a value with
  // no standard neighbour (not finite, 0 or below, too small or too large
  // for a standard value of its decade to be a normal double).
  bool snapped;
};

// The series value nearest to ideal on a logarithmic scale, across decade
// edges (9.8 snaps to 10 of the next decade in E96); an exact tie in the
// logarithm goes to the larger value.
StandardValue nearestStandardValue(double ideal, StandardSeries series);

// A design with each part at its nearest standard value (keeping its
// quality, see withValue); kept lists the parts that keep their ideal value
// although a series was chosen.
struct SnappedDesign {
  Design design;
  std::vector<bool> kept;  // one per part
};
SnappedDesign snapToSeries(const Design& design, StandardSeries series);

// How far a value lies from the ideal, in %.
double deviationPercent(double ideal, double value);

}  // namespace korvan::network
