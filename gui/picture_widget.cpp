#include "picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvan::gui {

PictureWidget::PictureWidget(const QString& artwork, QSize size, QWidget* parent)
    : QWidget(parent), artwork_(artwork), size_(size) {
  renderer_.load(QStringLiteral(":/pictures/%1.svg").arg(artwork));
  setFixedSize(size);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!renderer_.isValid()) {
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, artwork_);
    return;
  }
  QSizeF picture = renderer_.defaultSize();
  picture.scale(size(), Qt::KeepAspectRatio);
  const QRectF target((width() - picture.width()) / 2.0, (height() - picture.height()) / 2.0, picture.width(),
                      picture.height());
  renderer_.render(&painter, target);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

}  // namespace korvan::gui
