/*
 * Chooses round axis positions for a plot and turns them into labels. Linear ticks and
 * roundCeiling share the 1-2-5 rule of roundStep; logarithmic ticks come from the decades and fall
 * back to linear ones when fewer than two land in the range. tickText reads its own output back to
 * find the shortest label.
 */
#include "axis_ticks.h"

#include <cmath>

#include "engtext.h"
#include "errors.h"
#include "fpflags.h"

namespace korvan::gui {

namespace {

// Needs a positive, finite argument. For 30 the power is 10 and 50 is the first multiple large
// enough; 70 exceeds all three and gives 100.
double roundStep(double rough) {
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (factor * power >= rough) return factor * power;
  return 10.0 * power;
}

}  // namespace

double roundCeiling(double x) { return x > 0.0 && std::isfinite(x) ? roundStep(x) : 1.0; }

std::vector<double> linearTicks(double lo, double hi, int count) {
  std::vector<double> ticks;
  if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || count < 1) return ticks;
  const double step = roundStep((hi - lo) / count);
  for (double k = std::ceil(lo / step); k * step <= hi + step * 1e-9; k += 1.0) {
    const double tick = k * step;
    // Also clears the sign of a negative zero, which ceil returns for a start between -1 and 0
    // steps.
    ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
  }
  return ticks;
}

std::vector<double> logTicks(double lo, double hi) {
  std::vector<double> ticks;
  if (!(lo > 0.0) || !(hi > lo) || !std::isfinite(hi)) return ticks;
  const double first = std::floor(std::log10(lo));
  const double last = std::ceil(std::log10(hi));
  const bool fewDecades = last - first <= 2.0;
  for (double e = first; e <= last; e += 1.0) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      if (factor != 1.0 && !fewDecades) continue;
      const double tick = factor * std::pow(10.0, e);
      if (tick >= lo * (1 - 1e-9) && tick <= hi * (1 + 1e-9)) ticks.push_back(tick);
    }
  }
  // A narrow range within one decade still gets round ticks.
  if (ticks.size() < 2) return linearTicks(lo, hi, 5);
  return ticks;
}

QString tickText(double value, const QString& unit, QChar separator) {
  FloatFlagsKeeper keep;
  // The fewest decimals that still give the value back.
  for (int decimals = 0; decimals <= 3; ++decimals) {
    const Display display{separator, decimals, View::Prefix};
    const QString text = unit.isEmpty() ? fixedNotation(value, decimals, separator) : Zahlenausgabe(value, display);
    try {
      const double back = Zahleneingabe(text, separator);
      // Three decimals are accepted even when they do not give the value back exactly.
      if (std::fabs(back - value) <= std::fabs(value) * 1e-9 || decimals == 3)
        return unit.isEmpty() ? text : text + unit;
    } catch (const CalcError&) {
      break;
    }
  }
  return fixedNotation(value, 3, separator) + unit;
}

}  // namespace korvan::gui
