/*
 * Draws a Smith chart in two layers: a grid with its labels, then the curves, path and marks of
 * the data. Both layers derive their square from the area through chartSquare and place reflection
 * factors with chartPixel, so they only match when given the same area. The widget gathers its
 * data from the analysis at each repaint, copies the grid from a pixmap that it redraws when its
 * key changes, and paints the data over it.
 */
#include "smith_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "analysis_window.h"
#include "chart_colours.h"

namespace korvan::gui {

namespace {

// The grid's circles of constant resistance and reactance, as the usual
// paper charts have them.
constexpr double kGridValues[] = {0.2, 0.5, 1.0, 2.0, 5.0};
// Room around the circle for the reactance labels, in font heights.
constexpr double kLabelRoom = 2.2;

QString gridLabel(double value, QChar separator) { return QString::number(value).replace(QLatin1Char('.'), separator); }

// A curve of many points as the pixels show it: a point closer than a
// pixel to the last one kept adds nothing.
QPolygonF pixelCurve(const QRectF& square, const std::vector<Gamma>& points) {
  QPolygonF curve;
  curve.reserve(int(std::min<std::size_t>(points.size(), 4096)));
  for (const Gamma& gamma : points) {
    const QPointF pixel = chartPixel(square, gamma);
    if (!curve.isEmpty()) {
      const QPointF step = pixel - curve.back();
      // The distance counts from the last point kept, not from the one before, so many tiny steps
      // add up until one is drawn.
      if (std::fabs(step.x()) < 1.0 && std::fabs(step.y()) < 1.0) continue;
    }
    curve << pixel;
  }
  // The end is added whatever its distance, so the curve reaches its true last point even when
  // that was skipped.
  if (!points.empty()) curve << chartPixel(square, points.back());
  return curve;
}

void paintGrid(QPainter& painter, const QRectF& square, const SmithChartColours& colours, QChar separator) {
  const QPointF centre = square.center();
  const double R = square.width() / 2.0;
  QPainterPath unit;
  unit.addEllipse(centre, R, R);

  painter.save();
  // The reactance circles reach far outside the chart, with radius 5R for x = 0.2, and the clip
  // cuts them at the rim. The restore below ends it before the outline and labels, which lie
  // partly beyond the rim.
  painter.setClipPath(unit);
  painter.setPen(QPen(colours.grid, 1.0));
  painter.setBrush(Qt::NoBrush);
  for (const double r : kGridValues) {
    // Constant r: centre r/(1+r), radius 1/(1+r).
    painter.drawEllipse(chartPixel(square, {r / (1.0 + r), 0.0}), R / (1.0 + r), R / (1.0 + r));
  }
  for (const double x : kGridValues) {
    // Constant x: centre 1 + j/x, radius 1/|x|, above and below the axis.
    for (const double sign : {1.0, -1.0}) painter.drawEllipse(chartPixel(square, {1.0, sign / x}), R / x, R / x);
  }
  painter.drawLine(chartPixel(square, {-1.0, 0.0}), chartPixel(square, {1.0, 0.0}));
  painter.restore();

  painter.setPen(QPen(colours.text, 1.2));
  painter.drawEllipse(centre, R, R);

  painter.setPen(colours.text);
  const QFontMetricsF metrics(painter.font());
  for (const double r : kGridValues) {
    // The left crossing of the circle of r with the real axis: r = 1 gives 0, the centre, and r =
    // 5 gives about 0.667.
    const QPointF at = chartPixel(square, {(r - 1.0) / (r + 1.0), 0.0});
    painter.drawText(at + QPointF(2.0, -3.0), gridLabel(r, separator));
  }
  painter.drawText(chartPixel(square, {-1.0, 0.0}) + QPointF(2.0, -3.0), QStringLiteral("0"));
  for (const double x : kGridValues) {
    for (const double sign : {1.0, -1.0}) {
      const Gamma z{0.0, sign * x};
      // A pure reactance has a reflection factor of magnitude 1, so the point lies on the rim: x =
      // 1 with the positive sign gives j, the top of the circle.
      const Gamma gamma = (z - 1.0) / (z + 1.0);
      const QPointF onCircle = chartPixel(square, gamma);
      const QPointF outward = (onCircle - centre) / R;
      const QString text = (sign > 0 ? QStringLiteral("+j") : QStringLiteral("-j")) + gridLabel(x, separator);
      const QSizeF size = metrics.size(0, text);
      const QPointF middle = onCircle + outward * (metrics.height() * 0.9);
      painter.drawText(QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    }
  }
  painter.drawText(chartPixel(square, {1.0, 0.0}) + QPointF(-metrics.horizontalAdvance(QStringLiteral("∞")) - 2, -3),
                   QStringLiteral("∞"));
}

void paintPath(QPainter& painter, const QRectF& square, const SmithChartColours& colours,
               const std::vector<SmithChartData::Segment>& path) {
  const QPointF centre = square.center();
  const QFontMetricsF metrics(painter.font());
  for (const SmithChartData::Segment& segment : path) {
    if (segment.points.empty()) continue;
    painter.setPen(QPen(colours.path, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(pixelCurve(square, segment.points));
    painter.setBrush(colours.path);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(chartPixel(square, segment.points.back()), 3.0, 3.0);
    // The name beside the middle of its arc, away from the centre.
    const QPointF middle = chartPixel(square, segment.points[segment.points.size() / 2]);
    QPointF away = middle - centre;
    const double length = std::hypot(away.x(), away.y());
    // Within a pixel of the centre there is no usable direction and the division could be by zero,
    // so the name goes straight up.
    away = length > 1.0 ? away / length : QPointF(0.0, -1.0);
    const QSizeF size = metrics.size(0, segment.name);
    const QPointF at = middle + away * (metrics.height() * 0.9);
    painter.setPen(colours.path);
    painter.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, segment.name);
  }
  // The load, where the way starts.
  if (!path.empty() && !path.front().points.empty()) {
    painter.setPen(QPen(colours.path, 1.5));
    painter.setBrush(colours.background);
    const QPointF load = chartPixel(square, path.front().points.front());
    painter.drawRect(QRectF(load - QPointF(3.5, 3.5), QSizeF(7.0, 7.0)));
  }
}

}  // namespace

QRectF chartSquare(const QRectF& area) {
  // The labels outside the circle need room on every side.
  const double room = std::min(area.width(), area.height()) * 0.09 + 6.0;
  // For an area of 400 by 300 the room is 27 + 6 = 33 and the side 300 - 66 = 234. A tiny area
  // would give a negative side, hence the limit at 0.
  const double side = std::max(0.0, std::min(area.width(), area.height()) - 2.0 * room);
  return QRectF(area.center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side));
}

// Maps the magnitude 1 to half the side; the imaginary part is negated because pixel rows grow
// downwards. Nothing is clamped, so a magnitude above 1 lands outside the circle.
QPointF chartPixel(const QRectF& square, Gamma gamma) {
  const double R = square.width() / 2.0;
  return square.center() + QPointF(gamma.real() * R, -gamma.imag() * R);
}

SmithChartColours smithChartColours(const QPalette& palette) {
  const ChartPalette chart = chartPalette(palette);
  // Filled by position, so the order here must follow the members of SmithChartColours; the
  // palette's second colour comes before its first.
  return {chart.background, chart.grid, chart.text, chart.second, chart.first, chart.marker, chart.third};
}

namespace {

// Both layers call this to get the same smaller font. It changes the painter, so the callers wrap
// it in save and restore.
void setUp(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = painter.font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  painter.setFont(font);
}

}  // namespace

void paintSmithChartGrid(QPainter& painter, const QRectF& area, const QPalette& palette, QChar separator) {
  const SmithChartColours colours = smithChartColours(palette);
  painter.save();
  setUp(painter);
  painter.fillRect(area, colours.background);
  const QRectF square = chartSquare(area);
  if (square.width() >= 20.0) paintGrid(painter, square, colours, separator);
  painter.restore();
}

// Leaves the background alone so that the grid beneath shows through. Later items cover earlier
// ones: the computed curve, the snapped curve with its legend, the path, f0, and the marker on
// top.
void paintSmithChartData(QPainter& painter, const QRectF& area, const QPalette& palette, const SmithChartData& data) {
  const SmithChartColours colours = smithChartColours(palette);
  const QRectF square = chartSquare(area);
  if (square.width() < 20.0) return;
  painter.save();
  setUp(painter);
  if (data.locus.size() > 1) {
    painter.setPen(QPen(colours.locus, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(pixelCurve(square, data.locus));
  }
  if (data.snappedLocus.size() > 1) {
    painter.setPen(QPen(colours.snapped, 1.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(pixelCurve(square, data.snappedLocus));
    // The legend in the top left corner.
    const QFontMetricsF metrics(painter.font());
    const double y = area.top() + metrics.height();
    painter.setPen(QPen(colours.locus, 2.0));
    painter.drawLine(QPointF(area.left() + 6, y), QPointF(area.left() + 24, y));
    painter.setPen(QPen(colours.snapped, 2.0, Qt::DashLine));
    painter.drawLine(QPointF(area.left() + 6, y + metrics.height()), QPointF(area.left() + 24, y + metrics.height()));
    painter.setPen(colours.text);
    painter.drawText(QPointF(area.left() + 28, y + metrics.ascent() / 2 - 1), QStringLiteral("berechnet"));
    painter.drawText(QPointF(area.left() + 28, y + metrics.height() + metrics.ascent() / 2 - 1), data.snappedName);
  }
  paintPath(painter, square, colours, data.path);
  if (data.designFrequency) {
    // f0 on the locus: a cross.
    const QPointF at = chartPixel(square, *data.designFrequency);
    painter.setPen(QPen(colours.locus, 2.0));
    painter.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
    painter.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
    painter.drawText(at + QPointF(7, -6), QStringLiteral("f0"));
  }
  if (data.marker) {
    const double R = square.width() / 2.0;
    // The dashed circle joins the points with the marker's reflection magnitude, hence the same
    // standing wave ratio: 0.5 with R = 117 gives 58.5 pixels.
    const double radius = std::abs(*data.marker) * R;
    painter.setPen(QPen(colours.marker, 1.2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square.center(), radius, radius);
    painter.setPen(QPen(colours.background, 1.5));
    painter.setBrush(colours.marker);
    painter.drawEllipse(chartPixel(square, *data.marker), 5.0, 5.0);
  }
  painter.restore();
}

void paintSmithChart(QPainter& painter, const QRectF& area, const QPalette& palette, const SmithChartData& data) {
  // The grid has to come first, as it fills the whole area with the background.
  paintSmithChartGrid(painter, area, palette, data.separator);
  paintSmithChartData(painter, area, palette, data);
}

SmithChart::SmithChart(AnalysisWindow& analysis, QWidget* parent) : QWidget(parent), analysis_(analysis) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The callback holds this widget, so its handle is kept for the destructor to remove it; the
  // analysis must therefore outlive the chart. update() only schedules a repaint, and several
  // changes can end in one paintEvent.
  observer_ = analysis_.addObserver([this] { update(); });
}

SmithChart::~SmithChart() { analysis_.removeObserver(observer_); }

void SmithChart::paintEvent(QPaintEvent*) {
  SmithChartData data;
  for (ChartSegment& segment : analysis_.designPath()) data.path.push_back({segment.name, std::move(segment.gamma)});
  data.locus = analysis_.locus();
  data.snappedLocus = analysis_.snappedLocus();
  data.snappedName = analysis_.seriesName();
  data.separator = analysis_.separator();
  if (const auto& f0 = analysis_.atDesignFrequency()) data.designFrequency = analysis_.chartPointOf(*f0);
  const auto& points = analysis_.points();
  const int marker = analysis_.markerIndex();
  // An index outside the points, such as a negative one, leaves the marker unset and undrawn.
  if (marker >= 0 && marker < int(points.size())) data.marker = analysis_.chartPointOf(points[marker]);

  // The grid changes only with the size, the palette and the separator:
  // drawn once, it costs a copy on every other repaint.
  const qreal ratio = devicePixelRatioF();
  const QString key = QStringLiteral("%1x%2@%3/%4/%5")
                          .arg(width())
                          .arg(height())
                          .arg(ratio)
                          .arg(palette().cacheKey())
                          .arg(data.separator);
  if (key != gridKey_) {
    // Sized in device pixels: a widget 300 wide at ratio 2 gets 600. Setting the ratio on the
    // pixmap lets the grid be painted in the widget's own coordinates.
    grid_ = QPixmap(size() * ratio);
    grid_.setDevicePixelRatio(ratio);
    QPainter gridPainter(&grid_);
    // A painter on a pixmap does not start with the widget's font; without this the grid labels
    // could differ from the texts of the data layer.
    gridPainter.setFont(font());
    paintSmithChartGrid(gridPainter, rect(), palette(), data.separator);
    gridKey_ = key;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, grid_);
  paintSmithChartData(painter, rect(), palette(), data);
}

}  // namespace korvan::gui
