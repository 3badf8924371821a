/*
 * Derives the chart colours from the palette's base and text colours. The accents come in a light
 * and a dark set; each is moved towards the text colour where its contrast is too low, and the
 * band is mixed from the finished first accent.
 */
#include "chart_colours.h"

#include <QPalette>

#include "palette_art.h"

namespace korvan::gui {

namespace {

QColor mixed(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// An accent moved towards the text colour until it stands out from the
// background as a line must (contrast 3:1).
QColor standingOut(const QColor& accent, const QColor& background, const QColor& text) {
  QColor colour = accent;
  // Each mix starts again from the accent, with t = 0.15, 0.30 and so on. The loop ends after 0.90
  // at the latest, as the next step would pass 1.
  for (double t = 0.15; contrastRatio(colour, background) < 3.0 && t <= 1.0; t += 0.15) colour = mixed(accent, text, t);
  return colour;
}

}  // namespace

ChartPalette chartPalette(const QPalette& palette) {
  const QColor background = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  const bool dark = background.lightnessF() < 0.5;
  ChartPalette chart;
  chart.background = background;
  chart.text = text;
  chart.grid = mixed(background, text, 0.28);
  chart.first = standingOut(dark ? QColor(0x6f, 0xb3, 0xff) : QColor(0x1f, 0x5f, 0xbf), background, text);
  chart.second = standingOut(dark ? QColor(0xff, 0xa0, 0x40) : QColor(0xc0, 0x50, 0x00), background, text);
  chart.third = standingOut(dark ? QColor(0x70, 0xe0, 0x90) : QColor(0x10, 0x80, 0x30), background, text);
  chart.marker = standingOut(dark ? QColor(0xff, 0x60, 0x90) : QColor(0xc0, 0x10, 0x50), background, text);
  chart.band = mixed(background, chart.first, 0.18);
  return chart;
}

}  // namespace korvan::gui
