#include "app_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace korvan::gui {

namespace {
// Fusion leaves this much room above a frame, below its title.
constexpr int kFrameTopGap = 3;

// Fusion's frame: a faint line with softened corners, a shadow just inside
// it and a barely darker inside, each a shade of black laid over the window
// colour, which suits light and dark palettes alike. The shades are mixed
// here and filled opaque: Qt blends large translucent fills on a helper
// thread, which it would start for this alone.
QColor over(const QColor& background, QColor shade, int alpha) {
  const auto mix = [alpha](int under, int above) { return (under * (255 - alpha) + above * alpha + 127) / 255; };
  return QColor(mix(background.red(), shade.red()), mix(background.green(), shade.green()),
                mix(background.blue(), shade.blue()));
}

void drawGroupFrame(QPainter& painter, const QRect& frame, const QColor& background) {
  if (frame.width() < 8 || frame.height() < 8) return;
  const QRect box = frame.adjusted(1, 1, 0, 0);
  const int l = box.left();
  const int t = box.top();
  const int r = box.right();
  const int b = box.bottom();
  const int w = box.width();
  const int h = box.height();
  const auto fill = [&painter](int x, int y, int width, int height, QColor colour) {
    painter.fillRect(QRect(x, y, width, height), colour);
  };
  fill(l + 2, t + 2, w - 4, h - 4, over(background, Qt::black, 0x03));
  const QColor shadow = over(background, Qt::black, 0x07);
  fill(l + 2, t + 1, w - 4, 1, shadow);
  fill(l + 2, b - 1, w - 4, 1, shadow);
  fill(l + 1, t + 2, 1, h - 4, shadow);
  fill(r - 1, t + 2, 1, h - 4, shadow);
  const QColor line = over(background, QColor(0x75, 0x75, 0x75), 0x32);
  fill(l + 1, t, w - 2, 1, line);
  fill(l + 1, b, w - 2, 1, line);
  fill(l, t + 1, 1, h - 2, line);
  fill(r, t + 1, 1, h - 2, line);
  const QColor outerCorner = over(background, QColor(0x27, 0x27, 0x27), 0x0d);
  for (const QPoint corner : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b)})
    fill(corner.x(), corner.y(), 1, 1, outerCorner);
  const QColor innerCorner = over(background, QColor(0x5a, 0x5a, 0x5a), 0x1f);
  for (const QPoint corner : {QPoint(l + 1, t + 1), QPoint(r - 1, t + 1), QPoint(l + 1, b - 1), QPoint(r - 1, b - 1)})
    fill(corner.x(), corner.y(), 1, 1, innerCorner);
}
}  // namespace

AppStyle::AppStyle(QStyle* base) : QProxyStyle(base) {}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  if (element != PE_FrameGroupBox || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The frame starts below the title, as Fusion's does.
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  const bool hasTitleRow = !box || box->isCheckable() || !box->title().isEmpty();
  const int top =
      hasTitleRow
          ? qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) + kFrameTopGap
          : kFrameTopGap;
  drawGroupFrame(*painter, option->rect.adjusted(0, top, 0, 0), option->palette.color(QPalette::Window));
}

}  // namespace korvan::gui
