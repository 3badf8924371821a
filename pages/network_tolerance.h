#pragma once

// A designed network within the tolerance of its parts: every part at its
// value lowered and raised by the same percentage, in every combination,
// and what that does to the match at f0 and over a sweep.

#include <optional>
#include <vector>

#include "network_sweep.h"

namespace korvan::network {

// The window's range of AN_E_Toleranz in %; within it no part reaches 0.
inline constexpr double kMaxTolerancePercent = 50.0;
// 2^n corners for n parts: more parts are refused rather than swept.
inline constexpr std::size_t kMaxCornerParts = 10;

// The 2^n corners of the design: in corner k, part i lies at ×(1 + tol)
// when bit i of k is set and at ×(1 − tol) otherwise, keeping its quality
// (withValue). Empty for a tolerance outside 0 … kMaxTolerancePercent or
// not finite, or more than kMaxCornerParts parts.
std::vector<Design> toleranceCorners(const Design& design, double tolerancePercent);

// Lowest and highest value of a quantity over the corners.
struct Spread {
  double min;
  double max;
};

// The band over the corners at one frequency, from the corners that have a
// point there.
struct ToleranceBand {
  double f;
  Spread swr;
  Spread rlDb;
  Spread tlDb;
  Spread zinAbs;  // |Zin| in Ω
};

struct ToleranceAnalysis {
  // At f0: the highest SWR and TL of any corner; none when a corner has no
  // point at f0 (its SWR would be infinite) or there are no corners.
  std::optional<double> worstSwr;
  std::optional<double> worstTlDb;
  // One band per frequency at which at least one corner has a point, in the
  // order of the frequencies given.
  std::vector<ToleranceBand> band;
};

ToleranceAnalysis analyseTolerance(const Design& design, double tolerancePercent,
                                   const std::vector<double>& frequencies);

}  // namespace korvan::network
