/*
 * Reduces a finished sweep to single figures and chart points. swrBand starts at the index
 * nearestPoint finds and walks outwards, interpolating an edge where the SWR leaves the limit; the
 * other functions map one sample or tolerance band to the value plotted. Nothing here keeps state
 * between calls.
 */
#include "network_chart.h"

#include <cmath>
#include <numbers>

namespace korvan::network {

int nearestPoint(const std::vector<SweepPoint>& points, double f) {
  int best = -1;
  double distance = 0.0;
  for (int i = 0; i < int(points.size()); ++i) {
    const double d = std::fabs(points[i].f - f);
    // The strict comparison keeps the earlier of two equally near points.
    if (best < 0 || d < distance) {
      best = i;
      distance = d;
    }
  }
  return best;
}

namespace {

// Where the SWR crosses the limit between two neighbouring points.
double crossing(const SweepPoint& inside, const SweepPoint& outside, double limit) {
  // Linear in SWR: 1.5 at 10 MHz inside and 2.5 at 11 MHz outside give t = 0.5 for a limit of 2,
  // so 10.5 MHz. An infinite SWR outside gives t = 0, the inside point itself.
  const double t = (limit - inside.swr) / (outside.swr - inside.swr);
  return inside.f + t * (outside.f - inside.f);
}

}  // namespace

Band swrBand(const std::vector<SweepPoint>& points, double f0, double limit) {
  Band band;
  const int centre = nearestPoint(points, f0);
  // Written as a negation so that a NaN SWR counts as no match. The walks below go by index and
  // take lower indices as lower frequencies.
  if (centre < 0 || !(points[centre].swr <= limit)) return band;
  band.matched = true;
  int low = centre;
  while (low > 0 && points[low - 1].swr <= limit) --low;
  if (low > 0) band.lower = crossing(points[low], points[low - 1], limit);
  int high = centre;
  const int last = int(points.size()) - 1;
  while (high < last && points[high + 1].swr <= limit) ++high;
  if (high < last) band.upper = crossing(points[high], points[high + 1], limit);
  return band;
}

double plottedValue(const SweepPoint& point, PlotQuantity quantity) {
  switch (quantity) {
    case PlotQuantity::ReturnLoss:
      return point.rlDb;
    case PlotQuantity::Swr:
      return point.swr;
    case PlotQuantity::TransmissionLoss:
      return point.tlDb;
    case PlotQuantity::InputImpedance:
      break;
  }
  return std::abs(point.zin);
}

Spread bandSpread(const ToleranceBand& band, PlotQuantity quantity) {
  switch (quantity) {
    case PlotQuantity::ReturnLoss:
      return band.rlDb;
    case PlotQuantity::Swr:
      return band.swr;
    case PlotQuantity::TransmissionLoss:
      return band.tlDb;
    case PlotQuantity::InputImpedance:
      break;
  }
  return band.zinAbs;
}

double phaseDegrees(const SweepPoint& point) { return std::arg(point.zin) * 180.0 / std::numbers::pi; }

Complex chartPoint(Complex z) { return (z - 1.0) / (z + 1.0); }

}  // namespace korvan::network
