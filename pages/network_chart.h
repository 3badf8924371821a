#pragma once

// What the analysis window reads off a sweep: the band of good match around
// the design frequency, the quantity it plots, and points of the Smith chart.

#include <QString>
#include <optional>
#include <vector>

#include "network_sweep.h"
#include "network_tolerance.h"

namespace korvan::network {

// The point nearest to frequency f; -1 for no points.
int nearestPoint(const std::vector<SweepPoint>& points, double f);

// The frequencies around f0 between which SWR ≤ limit, each edge
// interpolated between the last point inside and the first outside. An edge
// the sweep does not reach is none; no band at all when the point nearest
// f0 is outside the limit.
struct Band {
  bool matched = false;
  std::optional<double> lower;
  std::optional<double> upper;
};
Band swrBand(const std::vector<SweepPoint>& points, double f0, double limit);

// The quantity a frequency plot shows.
enum class PlotQuantity { ReturnLoss = 0, Swr = 1, TransmissionLoss = 2, InputImpedance = 3 };
// Its value at one point (|Zin| for the input impedance), and the phase of
// Zin in degrees that goes with |Zin|.
double plottedValue(const SweepPoint& point, PlotQuantity quantity);
double phaseDegrees(const SweepPoint& point);
// The spread of the quantity over the tolerance corners at one frequency.
Spread bandSpread(const ToleranceBand& band, PlotQuantity quantity);

// A normalised impedance as a point of the chart: Γ = (z − 1)/(z + 1).
Complex chartPoint(Complex z);

}  // namespace korvan::network
