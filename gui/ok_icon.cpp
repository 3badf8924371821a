#include "ok_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace korvan::gui {

namespace {

// A green check mark drawn here, at the sizes a button shows it (16 px, 32 on
// a doubled screen). Decoding an image file instead, even one named as PNG,
// makes Qt load and ask every image plugin first.
QPixmap drawnCheckMark(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  QPainterPath tick;
  tick.moveTo(2.5, 8.5);
  tick.lineTo(6.0, 12.0);
  tick.lineTo(13.5, 3.5);
  painter.setPen(QPen(QColor(0x2e, 0x8b, 0x2e), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon okIcon() {
  // The program's own mark whatever the desktop's icon theme: asking the
  // theme would load Qt's icon engines before the first paint.
  QIcon icon;
  for (const int size : {16, 32}) icon.addPixmap(drawnCheckMark(size));
  return icon;
}

}  // namespace korvan::gui
