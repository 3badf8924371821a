#include "picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace korvan::gui {

PictureWidget::PictureWidget(const QString& artwork, QSize size, QWidget* parent)
    : QWidget(parent), artwork_(artwork), size_(size) {
  setFixedSize(size);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Where the widget starts between two device pixels (a fractional scale
  // factor), the drawing is made for that place, and the pixmap copied to
  // the whole pixel before it.
  const QTransform toDevice = painter.deviceTransform();
  const QPointF subPixel(toDevice.dx() - std::floor(toDevice.dx()), toDevice.dy() - std::floor(toDevice.dy()));
  const Rendering wanted{size(), devicePixelRatioF(), subPixel, ArtInks::of(palette())};
  if (!(wanted == renderedFor_)) {
    pixmap_ = renderedArt(artwork_, wanted.size, wanted.pixelRatio, wanted.subPixel, wanted.inks);
    renderedFor_ = wanted;
  }
  if (pixmap_.isNull()) {
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, artwork_);
    return;
  }
  painter.drawPixmap(-subPixel / wanted.pixelRatio, pixmap_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

}  // namespace korvan::gui
