/*
 * Builds the corner designs of a network, analyses each at f0 and over a sweep, and collects the
 * spread of the results. Sweep points go into slots parallel to the requested frequencies, so a
 * corner that skips one still widens the right bands. The worst values at f0 are gathered
 * separately and handed out only if no corner failed there.
 */
#include "network_tolerance.h"

#include <algorithm>
#include <cmath>

namespace korvan::network {

namespace {

void widen(Spread& spread, double value) {
  spread.min = std::min(spread.min, value);
  spread.max = std::max(spread.max, value);
}

Spread single(double value) { return {value, value}; }

// The first point opens each spread at its own value, so no artificial start limit can survive as
// a minimum or maximum.
void addToBand(std::optional<ToleranceBand>& band, const SweepPoint& point) {
  const double zinAbs = std::abs(point.zin);
  if (!band) {
    band = ToleranceBand{point.f, single(point.swr), single(point.rlDb), single(point.tlDb), single(zinAbs)};
    return;
  }
  widen(band->swr, point.swr);
  widen(band->rlDb, point.rlDb);
  widen(band->tlDb, point.tlDb);
  widen(band->zinAbs, zinAbs);
}

}  // namespace

std::vector<Design> toleranceCorners(const Design& design, double tolerancePercent) {
  if (!std::isfinite(tolerancePercent) || tolerancePercent < 0.0 || tolerancePercent > kMaxTolerancePercent ||
      design.parts.size() > kMaxCornerParts)
    return {};
  const double down = 1.0 - tolerancePercent / 100.0;
  const double up = 1.0 + tolerancePercent / 100.0;
  const std::size_t count = std::size_t{1} << design.parts.size();
  std::vector<Design> corners(count, design);
  for (std::size_t k = 0; k < count; ++k)
    for (std::size_t i = 0; i < design.parts.size(); ++i) {
      // At 10 %, k = 1 puts part 0 at 1.1 times its value and part 1 at 0.9 times.
      const Part& part = design.parts[i];
      corners[k].parts[i] = withValue(part, part.value * ((k >> i) & 1 ? up : down));
    }
  return corners;
}

ToleranceAnalysis analyseTolerance(const Design& design, double tolerancePercent,
                                   const std::vector<double>& frequencies) {
  ToleranceAnalysis analysis;
  const std::vector<Design> corners = toleranceCorners(design, tolerancePercent);
  // A design without parts still has 1 << 0 = 1 corner, so an empty list means refused input.
  if (corners.empty()) return analysis;

  bool everyCornerAtF0 = true;
  double worstSwr = 0.0;
  double worstTl = -HUGE_VAL;
  std::vector<std::optional<ToleranceBand>> bands(frequencies.size());
  for (const Design& corner : corners) {
    if (const std::optional<SweepPoint> atF0 = analyseAt(corner, design.f0)) {
      worstSwr = std::max(worstSwr, atF0->swr);
      worstTl = std::max(worstTl, atF0->tlDb);
    } else {
      everyCornerAtF0 = false;
    }
    // The sweep leaves out frequencies without an answer: its points are
    // the frequencies' order with gaps.
    const std::vector<SweepPoint> points = sweep(corner, frequencies);
    // Frequencies 1, 2, 3 with points at 1 and 3 fill slots 0 and 2. The exact comparison needs
    // the sweep to return each frequency unchanged.
    auto point = points.begin();
    for (std::size_t i = 0; i < frequencies.size() && point != points.end(); ++i)
      if (point->f == frequencies[i]) addToBand(bands[i], *point++);
  }
  if (everyCornerAtF0) {
    analysis.worstSwr = worstSwr;
    analysis.worstTlDb = worstTl;
  }
  for (const std::optional<ToleranceBand>& band : bands)
    if (band) analysis.band.push_back(*band);
  return analysis;
}

}  // namespace korvan::network
