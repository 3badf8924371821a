#include "picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "palette_art.h"

namespace korvan::gui {

PictureWidget::PictureWidget(const QString& artwork, QSize size, QWidget* parent)
    : QWidget(parent), artwork_(artwork), size_(size) {
  setFixedSize(size);
}

PictureWidget::~PictureWidget() = default;

QSvgRenderer& PictureWidget::renderer() {
  if (!renderer_) renderer_ = paletteArtRenderer(artwork_, palette());
  return *renderer_;
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer& svg = renderer();
  if (!svg.isValid()) {
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, artwork_);
    return;
  }
  QSizeF picture = svg.defaultSize();
  picture.scale(size(), Qt::KeepAspectRatio);
  const QRectF target((width() - picture.width()) / 2.0, (height() - picture.height()) / 2.0, picture.width(),
                      picture.height());
  svg.render(&painter, target);
}

void PictureWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) renderer_.reset();  // drawn anew in the new colours
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

}  // namespace korvan::gui
