/*
 * Draws one quantity of a sweep over frequency and lets the mouse and keys move its marker.
 * sweepPlotData copies the state of the analysis window into plain vectors; paintSweepPlot lays
 * out the plot, scales the axes from those vectors and draws grid, curves, marker and legend. Hit
 * testing goes through the same plotRect and axesOf as painting, so a click lands on the point
 * shown under it. The widget holds no marker of its own: it hands the new index to the analysis
 * window, whose observer call then schedules the repaint.
 */
#include "sweep_plot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "analysis_window.h"
#include "axis_ticks.h"
#include "chart_colours.h"
#include "network_chart.h"

namespace korvan::gui {

namespace {

// How far each quantity's axis reaches at most: beyond, the curve runs off
// the top (a perfect match has an endless return loss).
constexpr double kReturnLossCap = 60.0;
// The caps are values on the axis, not spans: axesOf applies them before it subtracts the floor,
// so an SWR curve hands at most 10 - 1 = 9 to roundCeiling.
constexpr double kSwrCap = 10.0;
constexpr double kTransmissionLossCap = 40.0;
// The phase axis runs from minus to plus this many degrees whatever the data hold, with 0° at half
// height.
constexpr double kPhaseRange = 90.0;
constexpr int kValueTicks = 5;
constexpr int kFrequencyTicks = 6;
// Arrow keys move the marker by one point, page keys by this many.
constexpr int kPageStep = 10;

// Turns frequencies and values into pixels. The divisions need fHi > fLo and yHi > yLo, and the
// logarithm needs fLo > 0; axesOf sees to the frequency conditions, so build an Axes there and not
// by hand.
struct Axes {
  QRectF plot;
  double fLo, fHi, yLo, yHi;
  bool logarithmic;
  // Nothing is clamped: a frequency outside the range lands outside the plot, and the painter's
  // clip cuts it off. From 1 to 100 MHz, 10 MHz lies at t = 0.5 on the logarithmic axis but at 9 /
  // 99 = 0.09 on the linear one.
  double x(double f) const {
    const double t = logarithmic ? std::log(f / fLo) / std::log(fHi / fLo) : (f - fLo) / (fHi - fLo);
    return plot.left() + t * plot.width();
  }
  // Pixel rows count downwards, so a larger value is taken off the bottom edge.
  double y(double v) const { return plot.bottom() - (v - yLo) / (yHi - yLo) * plot.height(); }
  // Takes the same form as y() so that decimated can be given either one. 45° lies at (45 + 90) /
  // 180 = 0.75 of the height.
  double phaseY(double degrees) const {
    return plot.bottom() - (degrees + kPhaseRange) / (2 * kPhaseRange) * plot.height();
  }
};

// Needs at least one frequency, since it reads the first and the last; both callers turn empty
// data away first.
Axes axesOf(const QRectF& plot, const SweepPlotData& data) {
  Axes axes{plot, data.f.front(), data.f.back(), data.floor, data.floor + 1.0, data.logarithmic};
  // A sweep of a single frequency has no width to divide by. At 1000 Hz the end becomes 1000 *
  // 1.001 + 1 = 1002 Hz; the added 1 keeps the end above the start even at 0 Hz. The negated test
  // also catches a NaN.
  if (!(axes.fHi > axes.fLo)) axes.fHi = axes.fLo * 1.001 + 1.0;
  // No logarithmic axis can start at zero or below, so such a sweep is shown on a linear one.
  if (axes.logarithmic && !(axes.fLo > 0.0)) axes.logarithmic = false;
  double top = data.floor;
  for (const double v : data.value)
    if (std::isfinite(v)) top = std::max(top, v);
  // A cap not above the floor means no cap. The impedance plot relies on this: both stay 0 there,
  // and the largest finite value sets the axis.
  if (data.cap > data.floor) top = std::min(top, data.cap);
  axes.yHi = data.floor + roundCeiling(top - data.floor);
  return axes;
}

// The curve as the pixel columns show it: in each column the first, the
// lowest, the highest and the last value, so that 10 001 points cost no more
// than the width of the plot.
QPolygonF decimated(const Axes& axes, const std::vector<double>& f, const std::vector<double>& values,
                    double (Axes::*toY)(double) const) {
  QPolygonF curve;
  // INT_MIN stands for no column yet, so the first flush adds nothing and a curve without finite
  // values stays empty.
  int column = INT_MIN;
  double first = 0, low = 0, high = 0, last = 0;
  // Adds one to four points and skips repeats. Rows 50, 40, 70, 60 in one column give all four,
  // rows 40, 50 give two, a flat column gives one. The order first, low, high, last keeps the
  // joins to the neighbouring columns where the curve really enters and leaves.
  const auto flush = [&] {
    if (column == INT_MIN) return;
    curve << QPointF(column, first);
    if (low != first) curve << QPointF(column, low);
    if (high != low) curve << QPointF(column, high);
    if (last != high) curve << QPointF(column, last);
  };
  for (std::size_t i = 0; i < f.size() && i < values.size(); ++i) {
    // A skipped value leaves no gap: the line joins the finite points on either side.
    if (!std::isfinite(values[i])) continue;
    const double x = axes.x(f[i]);
    // Two pixels beyond the plot is just outside the clip of paintSweepPlot, which lies one pixel
    // out. A curve past its cap thus leaves through the edge instead of running along it, and huge
    // values do not reach the painter.
    const double y = std::clamp((axes.*toY)(values[i]), axes.plot.top() - 2.0, axes.plot.bottom() + 2.0);
    const int c = int(std::lround(x));
    // Rising frequencies bring the columns in order, so a column once flushed does not come back.
    if (c != column) {
      flush();
      column = c;
      first = low = high = last = y;
    } else {
      low = std::min(low, y);
      high = std::max(high, y);
      last = y;
    }
  }
  // The loop flushes a column only when the next one begins, so the last is still open here.
  flush();
  return curve;
}

void drawAxes(QPainter& painter, const Axes& axes, const SweepPlotData& data, const ChartPalette& colours) {
  const QFontMetricsF metrics(painter.font());
  const QRectF& plot = axes.plot;
  // Grid lines go first, so that the frame in the text colour covers their ends.
  painter.setPen(QPen(colours.grid, 1.0));
  const std::vector<double> fTicks =
      axes.logarithmic ? logTicks(axes.fLo, axes.fHi) : linearTicks(axes.fLo, axes.fHi, kFrequencyTicks);
  const std::vector<double> yTicks = linearTicks(axes.yLo, axes.yHi, kValueTicks);
  for (const double f : fTicks) painter.drawLine(QPointF(axes.x(f), plot.top()), QPointF(axes.x(f), plot.bottom()));
  for (const double v : yTicks) painter.drawLine(QPointF(plot.left(), axes.y(v)), QPointF(plot.right(), axes.y(v)));
  painter.setPen(QPen(colours.text, 1.0));
  painter.drawRect(plot);

  const QChar separator = data.display.separator;
  // Far enough left that the first label passes the overlap test below.
  double lastRight = -1e9;
  for (const double f : fTicks) {
    const QString text = tickText(f, "Hz", separator);
    const double width = metrics.horizontalAdvance(text);
    // The last label ends where the plot's margin does.
    const double left = std::clamp(axes.x(f) - width / 2, plot.left() - width / 2, plot.right() + 14.0 - width);
    if (left < lastRight + 6.0) continue;  // labels never overlap
    painter.drawText(QPointF(left, plot.bottom() + metrics.ascent() + 4.0), text);
    lastRight = left + width;
  }
  for (const double v : yTicks) {
    const QString text = tickText(v, data.valueUnit, separator);
    // Right-aligned to end 5 pixels before the plot; half the ascent centres the text on its grid
    // line.
    painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(text) - 5.0, axes.y(v) + metrics.ascent() / 2 - 1),
                     text);
  }
  painter.drawText(QPointF(plot.left(), plot.top() - 5.0), data.valueTitle);
  // The phase labels stand at fixed angles in the colour of the phase curve. The horizontal grid
  // belongs to the left axis and need not meet them.
  if (!data.phase.empty()) {
    painter.setPen(colours.second);
    for (const double degrees : {-90.0, -45.0, 0.0, 45.0, 90.0}) {
      const QString text = tickText(degrees, {}, separator) + QStringLiteral("°");
      painter.drawText(QPointF(plot.right() + 5.0, axes.phaseY(degrees) + metrics.ascent() / 2 - 1), text);
    }
    const QString title = QStringLiteral("Phase / °");
    painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(title), plot.top() - 5.0), title);
  }
}

// Which curve is which, once there is more than one.
void drawLegend(QPainter& painter, const QRectF& plot, const SweepPlotData& data, const ChartPalette& colours) {
  // A single curve is named by the title of the value axis already.
  if (data.snappedF.empty() && data.bandF.empty()) return;
  struct Entry {
    QString name;
    QColor colour;
    Qt::PenStyle style;
    bool area;
  };
  std::vector<Entry> entries{{QStringLiteral("berechnet"), colours.first, Qt::SolidLine, false}};
  if (!data.snappedF.empty()) entries.push_back({data.snappedName, colours.third, Qt::DashLine, false});
  if (!data.bandF.empty()) entries.push_back({data.bandName, colours.band, Qt::SolidLine, true});
  const QFontMetricsF metrics(painter.font());
  double width = 0;
  for (const Entry& entry : entries) width = std::max(width, metrics.horizontalAdvance(entry.name));
  const double line = metrics.height();
  // A sample and its gaps take 28 pixels, the text its width and the right edge 6, hence width +
  // 34; the box ends 6 pixels inside the plot.
  const QRectF box(plot.right() - width - 40, plot.top() + 6, width + 34, line * entries.size() + 8);
  painter.setPen(QPen(colours.grid, 1.0));
  // The filled box hides the curves beneath it, which is why the legend is drawn after them.
  painter.setBrush(colours.background);
  painter.drawRect(box);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double y = box.top() + 4 + line * (double(i) + 0.5);
    const Entry& entry = entries[i];
    if (entry.area) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(entry.colour);
      painter.drawRect(QRectF(box.left() + 6, y - line / 3, 18, line * 2 / 3));
    } else {
      painter.setPen(QPen(entry.colour, 2.0, entry.style));
      painter.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 24, y));
    }
    painter.setPen(colours.text);
    painter.drawText(QPointF(box.left() + 28, y + metrics.ascent() / 2 - 1), entry.name);
  }
}

}  // namespace

// The margins depend on the font and the phase axis but not on the values, so the plot does not
// shift as the curve changes. Painting and hit testing must pass the same font and flag, or clicks
// miss their points. Without a phase axis the 16 pixels at the right hold the 14 by which a
// frequency label may overhang.
QRectF plotRect(const QRectF& area, const QFont& font, bool phaseAxis) {
  const QFontMetricsF metrics(font);
  const double left = metrics.horizontalAdvance(QStringLiteral("10,00 kΩ")) + 10.0;
  const double right = phaseAxis ? metrics.horizontalAdvance(QStringLiteral("-90°")) + 12.0 : 16.0;
  const double top = metrics.height() + 8.0;
  const double bottom = metrics.height() + 8.0;
  return area.adjusted(left, top, -right, -bottom);
}

// Gives -1 only for an empty sweep; a column left or right of the plot gives the first or last
// point.
int pointAtColumn(const QRectF& plot, const SweepPlotData& data, double x) {
  if (data.f.empty()) return -1;
  const Axes axes = axesOf(plot, data);
  const auto nearer = [&](std::size_t a, std::size_t b) {
    return std::fabs(axes.x(data.f[a]) - x) <= std::fabs(axes.x(data.f[b]) - x) ? a : b;
  };
  // The frequencies rise, so their columns do.
  const auto it =
      std::lower_bound(data.f.begin(), data.f.end(), x, [&](double f, double column) { return axes.x(f) < column; });
  // The first point at or right of x, so the nearest is this one or the one before. With columns
  // 100, 110, 120 and x = 113, i is 2; the distances 3 and 7 choose point 1. A tie goes to the
  // lower index.
  const std::size_t i = std::size_t(it - data.f.begin());
  if (i == 0) return 0;
  if (i >= data.f.size()) return int(data.f.size()) - 1;
  return int(nearer(i - 1, i));
}

void paintSweepPlot(QPainter& painter, const QRectF& area, const QPalette& palette, const SweepPlotData& data) {
  const ChartPalette colours = chartPalette(palette);
  painter.save();
  painter.fillRect(area, colours.background);
  const QRectF plot = plotRect(area, painter.font(), !data.phase.empty());
  // Without frequencies axesOf has nothing to read, and below 20 pixels there is no room for
  // curves; only the background is left then.
  if (data.f.empty() || plot.width() < 20 || plot.height() < 20) {
    painter.restore();
    return;
  }
  const Axes axes = axesOf(plot, data);
  drawAxes(painter, axes, data, colours);

  // Keeps the clip and the smoothing to the curves; the legend is drawn after they are undone.
  painter.save();
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a design f0 is 0, which lies below a sweep that starts above zero, so no line appears.
  if (data.f0 >= axes.fLo && data.f0 <= axes.fHi) {
    painter.setPen(QPen(colours.text, 1.0, Qt::DashLine));
    const double x = axes.x(data.f0);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.drawText(QPointF(x + 3, plot.top() + QFontMetricsF(painter.font()).ascent() + 2), QStringLiteral("f0"));
  }
  if (!data.bandF.empty()) {
    // The band as one shape: along its upper edge, back along its lower.
    QPolygonF band = decimated(axes, data.bandF, data.bandHigh, &Axes::y);
    QPolygonF lower = decimated(axes, data.bandF, data.bandLow, &Axes::y);
    std::reverse(lower.begin(), lower.end());
    band << lower;
    // A soft area needs no smoothed edge, and is much quicker without.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.band);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
  }
  // Later curves cover earlier ones: band, phase, snapped network, then the calculated curve, with
  // the marker on top.
  if (!data.phase.empty()) {
    painter.setPen(QPen(colours.second, 1.2));
    painter.drawPolyline(decimated(axes, data.f, data.phase, &Axes::phaseY));
  }
  if (!data.snappedF.empty()) {
    painter.setPen(QPen(colours.third, 1.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(decimated(axes, data.snappedF, data.snappedValue, &Axes::y));
  }
  painter.setPen(QPen(colours.first, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(decimated(axes, data.f, data.value, &Axes::y));
  if (data.marker >= 0 && data.marker < int(data.f.size())) {
    const double x = axes.x(data.f[data.marker]);
    painter.setPen(QPen(colours.marker, 1.2));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const double v = data.value[data.marker];
    // An endless value gets the marker's line but no dot; a finite one beyond the axis has its dot
    // held at the edge.
    if (std::isfinite(v)) {
      painter.setBrush(colours.marker);
      painter.drawEllipse(QPointF(x, std::clamp(axes.y(v), plot.top(), plot.bottom())), 4.0, 4.0);
    }
  }
  painter.restore();
  drawLegend(painter, plot, data, colours);
  painter.restore();
}

// Copies everything the painter needs. Vectors that belong together are filled in step, one entry
// each per point, and their shared index relies on that.
SweepPlotData sweepPlotData(const AnalysisWindow& analysis) {
  using network::PlotQuantity;
  SweepPlotData data;
  const PlotQuantity quantity = analysis.quantity();
  for (const network::SweepPoint& point : analysis.points()) {
    data.f.push_back(point.f);
    data.value.push_back(network::plottedValue(point, quantity));
    // Being filled is what switches the phase axis on, in the margins, the labels and the curve
    // alike.
    if (quantity == PlotQuantity::InputImpedance) data.phase.push_back(network::phaseDegrees(point));
  }
  switch (quantity) {
    case PlotQuantity::ReturnLoss:
      data.cap = kReturnLossCap;
      data.valueTitle = QStringLiteral("RL / dB");
      break;
    case PlotQuantity::Swr:
      // An SWR is 1 at best, so its axis starts there and not at 0.
      data.floor = 1.0;
      data.cap = kSwrCap;
      data.valueTitle = QStringLiteral("SWR");
      break;
    case PlotQuantity::TransmissionLoss:
      data.cap = kTransmissionLossCap;
      data.valueTitle = QStringLiteral("TL / dB");
      break;
    case PlotQuantity::InputImpedance:
      data.valueTitle = QStringLiteral("|Zin|");
      data.valueUnit = kOhm;
      break;
  }
  // The snapped curve brings its own frequencies and is not tied by index to the calculated one.
  if (analysis.snapped()) {
    for (const network::SweepPoint& point : analysis.snappedPoints()) {
      data.snappedF.push_back(point.f);
      data.snappedValue.push_back(network::plottedValue(point, quantity));
    }
    data.snappedName = analysis.seriesName();
  }
  if (analysis.tolerancePercent() > 0.0) {
    for (const network::ToleranceBand& band : analysis.tolerance().band) {
      const network::Spread spread = network::bandSpread(band, quantity);
      data.bandF.push_back(band.f);
      data.bandLow.push_back(spread.min);
      data.bandHigh.push_back(spread.max);
    }
    data.bandName = analysis.toleranceName();
  }
  data.logarithmic = analysis.logarithmic();
  data.f0 = analysis.design() ? analysis.design()->f0 : 0.0;
  data.marker = analysis.markerIndex();
  data.display = analysis.display();
  return data;
}

SweepPlot::SweepPlot(AnalysisWindow& analysis, QWidget* parent) : QWidget(parent), analysis_(analysis) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Frequenzgang"));
  // update() only queues a repaint, so several changes in a row are drawn once.
  observer_ = analysis_.addObserver([this] { update(); });
}

// The observer's callback holds this widget, so it has to go before the widget does. The analysis
// window must outlive the plot, which keeps only a reference.
SweepPlot::~SweepPlot() { analysis_.removeObserver(observer_); }

SweepPlotData SweepPlot::data() const { return sweepPlotData(analysis_); }

void SweepPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintSweepPlot(painter, rect(), palette(), data());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.0, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// Uses the widget's font because the painter in paintEvent starts out with that same font.
void SweepPlot::moveMarkerTo(double x) {
  const SweepPlotData plotData = data();
  const int index = pointAtColumn(plotRect(rect(), font(), !plotData.phase.empty()), plotData, x);
  if (index >= 0) analysis_.setMarkerIndex(index);
}

void SweepPlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) moveMarkerTo(event->position().x());
}

void SweepPlot::mouseMoveEvent(QMouseEvent* event) {
  // In a move event button() is empty; the buttons held down are in buttons().
  if (event->buttons() & Qt::LeftButton) moveMarkerTo(event->position().x());
}

void SweepPlot::keyPressEvent(QKeyEvent* event) {
  const int marker = analysis_.markerIndex();
  const int last = int(analysis_.points().size()) - 1;
  switch (event->key()) {
    case Qt::Key_Left:
      analysis_.setMarkerIndex(marker - 1);
      break;
    case Qt::Key_Right:
      analysis_.setMarkerIndex(marker + 1);
      break;
    case Qt::Key_PageDown:
      analysis_.setMarkerIndex(marker - kPageStep);
      break;
    case Qt::Key_PageUp:
      analysis_.setMarkerIndex(marker + kPageStep);
      break;
    case Qt::Key_Home:
      analysis_.setMarkerIndex(0);
      break;
    case Qt::Key_End:
      analysis_.setMarkerIndex(last);
      break;
    // Passing other keys on lets the base class ignore them, so that they reach the parent widget.
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace korvan::gui
