#pragma once

// The Smith chart of the analysis window: an impedance grid normalised to
// the reference impedance, the design's way from the load to the input at
// f0, the sweep's locus with f0 marked, and the marker with its SWR circle.
// Everything arrives as points of the chart (reflection coefficients); the
// painter only places and draws them.

#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <complex>
#include <optional>
#include <vector>

class QPainter;

namespace korvan {
class AnalysisWindow;
}

namespace korvan::gui {

using Gamma = std::complex<double>;

struct SmithChartData {
  struct Segment {
    QString name;
    std::vector<Gamma> points;
  };
  std::vector<Segment> path;        // from the load to the input
  std::vector<Gamma> locus;         // in frequency order
  std::vector<Gamma> snappedLocus;  // the snapped network's, if any
  QString snappedName;
  std::optional<Gamma> designFrequency;
  std::optional<Gamma> marker;
  QChar separator = QLatin1Char(',');
};

// The square of the chart in `area` (it keeps its aspect), and where a point
// of the chart lies in it: Γ = 0 at the centre, Γ = -1 (a short) at the
// left, Γ = +1 (an open) at the right, inductive reactances above.
QRectF chartSquare(const QRectF& area);
QPointF chartPixel(const QRectF& square, Gamma gamma);

// The colours the chart draws with, from the palette it is shown in.
struct SmithChartColours {
  QColor background, grid, text, path, locus, marker, snapped;
};
SmithChartColours smithChartColours(const QPalette& palette);

void paintSmithChart(QPainter& painter, const QRectF& area, const QPalette& palette, const SmithChartData& data);
// The same in two layers: the grid with its labels, then the data over it.
void paintSmithChartGrid(QPainter& painter, const QRectF& area, const QPalette& palette, QChar separator);
void paintSmithChartData(QPainter& painter, const QRectF& area, const QPalette& palette, const SmithChartData& data);

// The chart of an analysis window, redrawn whenever the window changes.
class SmithChart : public QWidget {
 public:
  explicit SmithChart(AnalysisWindow& analysis, QWidget* parent = nullptr);
  ~SmithChart() override;
  QSize sizeHint() const override { return {420, 420}; }
  QSize minimumSizeHint() const override { return {180, 180}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AnalysisWindow& analysis_;
  int observer_ = 0;
  QPixmap grid_;
  QString gridKey_;
};

}  // namespace korvan::gui
