#pragma once

// Where a plot's axis gets its tick marks, and their labels in engineering
// text ("2,5 MHz", "10 dB").

#include <QChar>
#include <QString>
#include <vector>

namespace korvan::gui {

// Round steps (1, 2 or 5 times a power of ten) from lo to hi, about `count`
// of them.
std::vector<double> linearTicks(double lo, double hi, int count);
// The decades between lo and hi (> 0); with few decades also 2 and 5 times.
std::vector<double> logTicks(double lo, double hi);
// The smallest round number (1, 2 or 5 times a power of ten) at least x.
double roundCeiling(double x);

// A tick's label: with a unit, prefix letters ("2,5 MHz"); without, the plain
// number. As few decimals as the value needs.
QString tickText(double value, const QString& unit, QChar separator);

}  // namespace korvan::gui
