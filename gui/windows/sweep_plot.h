#pragma once

// The frequency plot of the analysis window: one quantity over the sweep
// (|Zin| with its phase on a second axis), axes in engineering text, a line
// at f0 and a marker that the mouse and the arrow keys move from point to
// point of the sweep.

#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "engtext.h"

class QPainter;

namespace korvan {
class AnalysisWindow;
}

namespace korvan::gui {

struct SweepPlotData {
  std::vector<double> f;
  std::vector<double> value;
  std::vector<double> phase;  // degrees; empty: no phase axis
  // The snapped network's curve, in the third colour; empty: none.
  std::vector<double> snappedF;
  std::vector<double> snappedValue;
  QString snappedName;  // "E12"
  // The tolerance band behind the curves; empty: none.
  std::vector<double> bandF;
  std::vector<double> bandLow;
  std::vector<double> bandHigh;
  QString bandName;  // "±5 %"
  // The value axis starts here and is cut off at most at `cap`.
  double floor = 0.0;
  double cap = 0.0;
  QString valueTitle;  // "RL / dB"
  QString valueUnit;   // written after each label ("Ω"), or empty
  bool logarithmic = false;
  double f0 = 0.0;
  int marker = -1;
  Display display;
};

// Where the curves go inside `area`, the axes' labels around them.
QRectF plotRect(const QRectF& area, const QFont& font, bool phaseAxis);
// The point of the sweep nearest to pixel column x.
int pointAtColumn(const QRectF& plot, const SweepPlotData& data, double x);

void paintSweepPlot(QPainter& painter, const QRectF& area, const QPalette& palette, const SweepPlotData& data);

class SweepPlot : public QWidget {
 public:
  explicit SweepPlot(AnalysisWindow& analysis, QWidget* parent = nullptr);
  ~SweepPlot() override;
  QSize sizeHint() const override { return {560, 420}; }
  QSize minimumSizeHint() const override { return {200, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  SweepPlotData data() const;
  void moveMarkerTo(double x);

  AnalysisWindow& analysis_;
  int observer_ = 0;
};

// The plot's data for the window's quantity.
SweepPlotData sweepPlotData(const AnalysisWindow& analysis);

}  // namespace korvan::gui
