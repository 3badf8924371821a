#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "palette_art.h"

namespace korvan::gui {

// Shows a drawing from the resources (":/pictures/NAME.svg"), scaled to the
// widget with its aspect ratio kept. Drawn once for a size, pixel ratio and
// palette and kept as a pixmap: a repaint copies the pixmap, and a drawing
// never shown is never read.
class PictureWidget : public QWidget {
 public:
  PictureWidget(const QString& artwork, QSize size, QWidget* parent = nullptr);
  QSize sizeHint() const override { return size_; }
  const QString& artwork() const { return artwork_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 public:
  std::function<void()> onClick;

 private:
  // What the pixmap was drawn for. The colours are read from the palette at
  // each paint, however the palette came (set in code, by the platform
  // theme, inherited), so the drawing never keeps an old palette's ink.
  struct Rendering {
    QSize size;
    qreal pixelRatio = 0;
    QPointF subPixel;
    ArtInks inks;
    bool operator==(const Rendering&) const = default;
  };

  QString artwork_;
  QSize size_;
  QPixmap pixmap_;
  Rendering renderedFor_;
};

}  // namespace korvan::gui
