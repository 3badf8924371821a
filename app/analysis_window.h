#pragma once

// The analysis window "Analyse": the frequency response and the Smith chart
// of the network an L, Pi or T page shows. It follows the page it was opened
// from: a new calculation there is analysed again, a failed one leaves the
// last valid design in place with a note.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "context.h"
#include "fieldentry.h"
#include "model.h"
#include "network_chart.h"
#include "network_designs.h"
#include "network_sweep.h"
#include "network_tolerance.h"
#include "settings_rows.h"
#include "standard_values.h"

namespace korvan {

// One part's way on the Smith chart, as points of the chart (Γ to Z0).
struct ChartSegment {
  QString name;
  std::vector<network::Complex> gamma;
};

// The element list's columns: a tab stop every this many dialog units.
inline constexpr int kListingTabStopUnits = 40;

class AnalysisWindow {
 public:
  AnalysisWindow(Context& context, Form& mainWindow);
  AnalysisWindow(const AnalysisWindow&) = delete;
  AnalysisWindow& operator=(const AnalysisWindow&) = delete;

  Form& form() { return form_; }
  static const QString kFormName;
  static constexpr int kHelpContext = 220;

  // A page's "Analyse" button, after the page has calculated: the window
  // analyses what that page shows from now on.
  void showFor(network::MatchingPage page);

  SettingSection settingsSection();

  // What the views draw; all of it computed here.
  const std::optional<network::Design>& design() const { return design_; }
  const std::vector<network::SweepPoint>& points() const { return points_; }
  const std::optional<network::SweepPoint>& atDesignFrequency() const { return atF0_; }
  double referenceImpedance() const { return z0_; }
  Display display() const { return context_.display(); }
  QChar separator() const { return context_.separator(); }
  // On the chart normalised to Z0: the sweep's Zin, the design's way at f0.
  std::vector<network::Complex> locus() const;
  std::vector<ChartSegment> designPath() const;
  std::optional<network::Complex> chartPointOf(const network::SweepPoint& point) const;
  network::PlotQuantity quantity() const;
  bool logarithmic() const;
  // The marker sits on a point of the sweep; -1 without points.
  int markerIndex() const { return marker_; }
  void setMarkerIndex(int index);
  // The standard series chosen (AN_RG_Reihe) and the network snapped to
  // it, with its sweep over the same frequencies; none without a series.
  network::StandardSeries series() const;
  const std::optional<network::SnappedDesign>& snapped() const { return snapped_; }
  const std::vector<network::SweepPoint>& snappedPoints() const { return snappedPoints_; }
  // The network one builds: the snapped one when a series is chosen. Its
  // corners within the tolerance (AN_E_Toleranz) give the band.
  const std::optional<network::Design>& builtDesign() const { return snapped_ ? snappedDesign_ : design_; }
  const network::ToleranceAnalysis& tolerance() const { return tolerance_; }
  double tolerancePercent() const { return tolerancePercent_; }
  // "E12", "±5 %": as the legends name them.
  QString seriesName() const;
  QString toleranceName() const;
  // The snapped network's sweep on the chart.
  std::vector<network::Complex> snappedLocus() const;
  // The element list: each part with its ideal value, and the snapped one
  // with its deviation, tab-separated (what Ctrl+C copies of it).
  QString elementListText() const;

  // "L-Hochpass": the page and circuit, as an export's file name starts.
  QString exportBaseName() const;

  // The sweep as tab-separated text for the clipboard.
  QString clipboardText() const;
  // The formats an export writes ("csv", "s2p", "cir").
  static QStringList exportFormats();
  // Writes the analysed network in that format; the German reason naming
  // the file when it could not (the previous file is then unchanged).
  std::optional<QString> exportTo(const QString& format, const QString& path) const;
  // The same, the reason shown in an error box.
  void exportReporting(const QString& format, const QString& path) const;

  // Told after every change of what the window shows.
  int addObserver(std::function<void()> observer);
  void removeObserver(int id);

 private:
  void declareControls();
  void declarePartControls();
  void takeTolerance();
  void afterHandler(bool failed);
  void takeDesign();
  void resetRange(double f0);
  void analyse();
  void showResults();
  void changed();

  std::optional<QString> refuseStart(double start) const;
  std::optional<QString> refuseStop(double stop) const;
  void scaleClicked();
  void circuitClicked();
  void takeReferenceImpedance();
  // Snapping, the snapped sweep and the tolerance corners of the design.
  void analyseParts(const std::vector<double>& frequencies);
  void showPartResults();
  std::optional<QByteArray> exportContent(const QString& format) const;
  void markerEntered(double f);
  void putFrequency(const QString& edit, double f);
  // The field's value, or nothing for a text that holds none.
  std::optional<double> fieldValue(const QString& edit) const;
  network::Circuit circuit() const;

  Context& context_;
  Form& mainWindow_;
  Form form_;
  std::optional<network::MatchingPage> page_;
  // The page's fields changed inside the running handler.
  bool touched_ = false;
  // The last valid design of each circuit, high-pass first.
  network::ShownDesign shown_[2];
  std::optional<network::Design> design_;
  QString note_;
  // The design frequency the range was set for (kept with the settings).
  double rangeF0_ = 0.0;
  double z0_ = 50.0;
  std::vector<network::SweepPoint> points_;
  std::optional<network::SweepPoint> atF0_;
  int marker_ = -1;
  std::vector<double> frequencies_;
  std::optional<network::SnappedDesign> snapped_;
  std::optional<network::Design> snappedDesign_;
  std::vector<network::SweepPoint> snappedPoints_;
  std::optional<network::SweepPoint> snappedAtF0_;
  double tolerancePercent_ = 5.0;
  network::ToleranceAnalysis tolerance_;
  std::vector<std::pair<int, std::function<void()>>> observers_;
  int nextObserver_ = 1;
};

}  // namespace korvan
