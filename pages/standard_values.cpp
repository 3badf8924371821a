/*
 * Finds the preferred value nearest to a given capacitance or inductance and applies it to the
 * parts of a design. nearestStandardValue scales the ideal into the decade its table covers,
 * compares the two table neighbours and turns the winner back into a double through decimalValue.
 * snapToSeries runs this for each part and records which ones kept their ideal value. There is no
 * shared mutable state, but the tables must stay in ascending order for the binary search.
 */
#include "standard_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "fpflags.h"

namespace korvan::network {

namespace {

// IEC 60063. E6 to E24 keep their historical values (2.7, 3.3 … 8.2 lie off
// the geometric formula), so the tables are written out, not computed.
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                                      215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                                      464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96 = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                                      147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                                      215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                                      316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                                      464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                                      681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// mantissa·10^exponent as the nearest double, as a decimal literal would be.
double decimalValue(int mantissa, int exponent) {
  char text[32];
  // Going through text, 47 and -13 become "47e-13", which from_chars rounds once; multiplying by a
  // power of ten could round twice.
  const int length = std::snprintf(text, sizeof text, "%de%d", mantissa, exponent);
  double value = 0.0;
  // from_chars leaves value untouched when the result is out of range, so overflow and underflow
  // are told apart by the sign of the exponent.
  if (std::from_chars(text, text + length, value).ec == std::errc::result_out_of_range)
    return exponent > 0 ? HUGE_VAL : 0.0;
  return value;
}

}  // namespace

std::span<const int> seriesMantissas(StandardSeries series) {
  switch (series) {
    case StandardSeries::E6:
      return kE6;
    case StandardSeries::E12:
      return kE12;
    case StandardSeries::E24:
      return kE24;
    case StandardSeries::E48:
      return kE48;
    case StandardSeries::E96:
      return kE96;
    case StandardSeries::None:
      break;
  }
  return {};
}

StandardValue nearestStandardValue(double ideal, StandardSeries series) {
  const std::span<const int> mantissas = seriesMantissas(series);
  // The negated comparison also turns away NaN.
  if (mantissas.empty() || !std::isfinite(ideal) || !(ideal > 0.0)) return {ideal, false};
  FloatFlagsKeeper keep;
  // The table's decade is [first, 10·first): 10 … 99 or 100 … 999.
  const int first = mantissas.front();
  // Two-digit tables need the ideal scaled to 10 … 99, three-digit ones to 100 … 999. In E96, 9.9
  // gets exponent -2 and scaled 990; that is past 976, so the candidates are 9.76 and 10, and 10
  // wins.
  const int digits = first == 10 ? 1 : 2;
  int exponent = static_cast<int>(std::floor(std::log10(ideal))) - digits;
  double scaled = ideal / std::pow(10.0, exponent);
  // log10 and pow may put a value at a decade's edge one decade off.
  if (scaled < first) {
    --exponent;
    scaled *= 10.0;
  } else if (scaled >= 10.0 * first) {
    ++exponent;
    scaled /= 10.0;
  }
  // The neighbours below and above; above the last value of the decade
  // lies the first of the next.
  const auto above = std::upper_bound(mantissas.begin(), mantissas.end(), scaled);
  // Guards against stepping before the table if scaled still lies below its first value.
  const int lowerMantissa = above == mantissas.begin() ? first : *(above - 1);
  const bool nextDecade = above == mantissas.end();
  const double lower = decimalValue(lowerMantissa, exponent);
  const double upper = nextDecade ? decimalValue(first, exponent + 1) : decimalValue(*above, exponent);
  // Compares ratios, not differences: in E6, 3.95 goes to 4.7 (ratio 1.190) and not to 3.3 (ratio
  // 1.197), although 3.3 is closer in plain distance.
  const double nearest = std::log(upper / ideal) <= std::log(ideal / lower) ? upper : lower;
  if (!std::isnormal(nearest)) return {ideal, false};
  return {nearest, true};
}

SnappedDesign snapToSeries(const Design& design, StandardSeries series) {
  // With no series chosen, kept stays false throughout, as no part was refused a value.
  SnappedDesign snapped{design, std::vector<bool>(design.parts.size(), false)};
  if (series == StandardSeries::None) return snapped;
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const Part& part = design.parts[i];
    const StandardValue standard = nearestStandardValue(part.value, series);
    snapped.kept[i] = !standard.snapped;
    if (standard.snapped) snapped.design.parts[i] = withValue(part, standard.value);
  }
  return snapped;
}

double deviationPercent(double ideal, double value) {
  // Equal values return early, so 0 against 0 gives 0 % and not NaN.
  if (value == ideal) return 0.0;
  return (value / ideal - 1.0) * 100.0;
}

}  // namespace korvan::network
