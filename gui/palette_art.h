#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <memory>

class QPalette;
class QSvgRenderer;

namespace korvan::gui {

// The drawings are made for any palette: lines and texts in "currentColor",
// component bodies filled white, a few accent colours. For a palette, lines
// and texts take its text colour, bodies its window colour, and accents are
// moved towards the text colour until they stand out from the background.
QByteArray paletteArt(const QByteArray& svg, const QPalette& palette);

// The drawing ":/pictures/NAME.svg" for a palette.
std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const QPalette& palette);

// The WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace korvan::gui
