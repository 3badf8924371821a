#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>

class QPalette;
class QSvgRenderer;

namespace korvan::gui {

// The two colours a drawing takes from a palette: lines and texts, and the
// background they stand on.
struct ArtInks {
  QColor ink;
  QColor background;
  static ArtInks of(const QPalette& palette);
  bool operator==(const ArtInks&) const = default;
};

// The drawings are made for any palette: lines and texts in "currentColor",
// component bodies filled white, a few accent colours. For a palette, lines
// and texts take its text colour, bodies its window colour, and accents are
// moved towards the text colour until they stand out from the background.
QByteArray paletteArt(const QByteArray& svg, const ArtInks& inks);
QByteArray paletteArt(const QByteArray& svg, const QPalette& palette);

// The drawing ":/pictures/NAME.svg" for a palette; invalid when there is no
// such drawing.
std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const ArtInks& inks);
std::unique_ptr<QSvgRenderer> paletteArtRenderer(const QString& artwork, const QPalette& palette);

// The size of the drawing as made (its view box); empty when there is none.
QSize artworkSize(const QString& artwork);

// The drawing scaled into `size` (aspect ratio kept, centred) on a
// transparent pixmap of `size` at the pixel ratio given, shifted by
// `subPixel` device pixels (where a widget at a fractional device position
// would have drawn it); a null pixmap when there is no such drawing.
QPixmap renderedArt(const QString& artwork, QSize size, qreal pixelRatio, QPointF subPixel, const ArtInks& inks);

// The WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace korvan::gui
