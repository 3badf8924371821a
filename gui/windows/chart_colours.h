#pragma once

// The colours of the analysis window's plot and chart, taken from the
// palette they are shown in, so that both read on light and dark desktops.

#include <QColor>

class QPalette;

namespace korvan::gui {

struct ChartPalette {
  QColor background;
  QColor grid;
  QColor text;
  QColor first;   // the main trace
  QColor second;  // a second trace, the design's way
  QColor third;   // a third trace (a snapped network)
  QColor marker;
  QColor band;  // a shaded band behind the traces
};

ChartPalette chartPalette(const QPalette& palette);

}  // namespace korvan::gui
