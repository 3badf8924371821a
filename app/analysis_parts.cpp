// The analysis window's parts one can buy: the network snapped to a
// standard series, its corners within the parts' tolerance, the element
// list, and the exports of the network one builds.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "analysis_texts.h"
#include "analysis_window.h"
#include "atomic_file.h"
#include "errors.h"
#include "fpflags.h"
#include "network_export.h"
#include "spice_netlist.h"
#include "touchstone.h"

namespace korvan {

namespace {

const QString kSeries = QStringLiteral("AN_RG_Reihe");
const QString kTolerance = QStringLiteral("AN_E_Toleranz");
const QString kElements = QStringLiteral("AN_M_Bauteile");
const QString kSnappedResults = QStringLiteral("AN_L_Normwerte");
const QString kToleranceResults = QStringLiteral("AN_L_Toleranz");
const QString kTouchstone = QStringLiteral("AN_B_Touchstone");
const QString kSpice = QStringLiteral("AN_B_Spice");

// The position of an item is its value as network::StandardSeries, because series() casts the
// index. The order must therefore follow the enumeration, with "keine" first.
const QStringList kSeriesItems = {"keine", "E6", "E12", "E24", "E48", "E96"};
constexpr double kStartTolerance = 5.0;

// The band is drawn a pixel column wide: beyond this many frequencies its
// corners are swept at every k-th one only (both ends kept), which keeps a
// sweep of 10 001 points interactive. The worst case at f0 is its own.
constexpr std::size_t kMostBandFrequencies = 1001;

std::vector<double> bandFrequencies(const std::vector<double>& frequencies) {
  if (frequencies.size() <= kMostBandFrequencies) return frequencies;
  // Rounds size / 1000 up, so that the thinned list stays within the limit. With 10 001
  // frequencies the step is 11000 / 1000 = 11: indexes 0 to 9999 give 910 entries, and the last
  // frequency makes 911.
  const std::size_t step = (frequencies.size() + kMostBandFrequencies - 2) / (kMostBandFrequencies - 1);
  std::vector<double> thinned;
  for (std::size_t i = 0; i < frequencies.size(); i += step) thinned.push_back(frequencies[i]);
  // The steps need not land on the last index, as 9999 against 10000 above. Without this the band
  // would end short of the curve.
  if (thinned.back() != frequencies.back()) thinned.push_back(frequencies.back());
  return thinned;
}

}  // namespace

void AnalysisWindow::declarePartControls() {
  form_.add<RadioGroup>(kSeries, " Normreihe ", kSeriesItems, 0).onItemClick = [this] { analyse(); };
  // The bounds are repeated in takeTolerance(), which checks the text again. The text shown at the
  // start must agree with the initial value of tolerancePercent_, since nothing reads the field
  // before the first entry or settings row.
  declareField(context_, form_,
               {.edit = kTolerance,
                .text = context_.level(kStartTolerance, " %"),
                .hint = "Toleranz aller Bauteile in ± %",
                .lower = "0",
                .upper = "50",
                .rewrite = [this](double percent) { return context_.level(percent, " %"); },
                .calculate =
                    [this](double) {
                      // Must come before analyse(): the analysis works with tolerancePercent_ and
                      // does not read the tolerance field itself.
                      takeTolerance();
                      analyse();
                    }});
  form_.add<Memo>(kElements).setTabStop(kListingTabStopUnits);
  form_.add<Label>(kSnappedResults, QString());
  form_.add<Label>(kToleranceResults, QString());
  form_.add<Button>(kTouchstone, "Touchstone…").setHint("S-Parameter des Netzwerks als Touchstone-Datei (.s2p)");
  form_.add<Button>(kSpice, "SPICE…").setHint("Das Netzwerk als SPICE-Unterschaltung (.cir)");
}

// Index 0 and an index outside the list, such as -1 for no selection, both mean no series, so
// callers can use the result without a check of their own.
network::StandardSeries AnalysisWindow::series() const {
  const int index = form_.radioGroup(kSeries).itemIndex();
  return index >= 1 && index <= 5 ? network::StandardSeries(index) : network::StandardSeries::None;
}

QString AnalysisWindow::seriesName() const { return kSeriesItems[int(series())]; }

QString AnalysisWindow::toleranceName() const {
  return QString::fromUtf8("±") + fixedNotation(tolerancePercent_, 1, context_.separator()) + " %";
}

// Points without a finite place on the chart are left out. The result can be shorter than
// snappedPoints_, and an index into one does not fit the other.
std::vector<network::Complex> AnalysisWindow::snappedLocus() const {
  FloatFlagsKeeper keep;
  std::vector<network::Complex> gammas;
  gammas.reserve(snappedPoints_.size());
  for (const network::SweepPoint& point : snappedPoints_)
    if (const auto gamma = chartPointOf(point)) gammas.push_back(*gamma);
  return gammas;
}

// A text that cannot be read or lies out of range leaves the last valid tolerance in force.
void AnalysisWindow::takeTolerance() {
  if (const std::optional<double> percent = fieldValue(kTolerance);
      percent && *percent >= 0.0 && *percent <= network::kMaxTolerancePercent)
    tolerancePercent_ = *percent;
}

// Clears its results before anything else, so a call with no frequencies works as a plain reset.
// analyse() uses it that way first, then calls again with the new sweep.
void AnalysisWindow::analyseParts(const std::vector<double>& frequencies) {
  snapped_.reset();
  snappedDesign_.reset();
  snappedPoints_.clear();
  snappedAtF0_.reset();
  tolerance_ = {};
  if (!design_ || frequencies.empty()) return;
  FloatFlagsKeeper keep;
  if (series() != network::StandardSeries::None) {
    snapped_ = network::snapToSeries(*design_, series());
    // A copy of the design inside snapped_, kept as an optional of its own so that builtDesign()
    // can return a reference to either network. Both must be set and reset together, because
    // builtDesign() tests one and returns the other.
    snappedDesign_ = snapped_->design;
    snappedPoints_ = network::sweep(*snappedDesign_, frequencies);
    // Taken at the f0 of the calculated design and apart from the sweep, whose points need not
    // include f0.
    snappedAtF0_ = network::analyseAt(*snappedDesign_, design_->f0);
  }
  // Has to follow the snapping: with a series chosen, builtDesign() is the snapped network, and
  // the corners lie around the standard values instead of the calculated ones.
  tolerance_ = network::analyseTolerance(*builtDesign(), tolerancePercent_, bandFrequencies(frequencies));
  clearFloatFlags();
}

void AnalysisWindow::showPartResults() {
  const Display display = context_.display();
  // Skipping empty parts turns the empty text of a missing design into no lines at all, not one
  // blank line.
  form_.memo(kElements).setLines(elementListText().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  QString snapped;
  if (snapped_) {
    // On an empty sweep min_element returns end(), which is passed on below as "no best point".
    // Among equal SWR values the lowest index wins.
    const auto best = std::min_element(snappedPoints_.begin(), snappedPoints_.end(),
                                       [](const auto& a, const auto& b) { return a.swr < b.swr; });
    // design_ can be dereferenced here because analyseParts() sets snapped_ only with a design
    // present, and analyse() resets it whenever design_ has been replaced.
    snapped = analysis::snappedText(kSeriesItems[int(series())], design_->f0, snappedAtF0_,
                                    best == snappedPoints_.end() ? std::nullopt : std::optional(*best), display);
  }
  form_.label(kSnappedResults).setCaption(snapped);
  form_.label(kToleranceResults)
      .setCaption(design_ ? analysis::toleranceText(tolerancePercent_, tolerance_, display) : QString());
}

// The null pointer tells elementList() that no series is chosen, which drops the columns for
// standard value and deviation.
QString AnalysisWindow::elementListText() const {
  if (!design_) return {};
  return analysis::elementList(*design_, snapped_ ? &*snapped_ : nullptr, kSeriesItems[int(series())],
                               context_.display());
}

// Follows the same choice as the CSV export: with a series chosen, the snapped network's sweep is
// copied, not the calculated one.
QString AnalysisWindow::clipboardText() const {
  return network::sweepClipboardText(snapped_ ? snappedPoints_ : points_, context_.separator());
}

// These strings are compared literally in exportContent(). A format added here without a branch
// there ends in the "wurde nicht geschrieben" message.
QStringList AnalysisWindow::exportFormats() {
  return {QStringLiteral("csv"), QStringLiteral("s2p"), QStringLiteral("cir")};
}

// Returns nothing when there is no design or page, when the CSV sweep is empty, or when the format
// is unknown. exportTo() turns each of these into the same message.
std::optional<QByteArray> AnalysisWindow::exportContent(const QString& format) const {
  const std::optional<network::Design>& built = builtDesign();
  if (!built || !page_) return std::nullopt;
  const network::ExportNote note{analysis::pageCaption(*page_), network::circuitName(circuit()),
                                 QDateTime::currentDateTimeUtc()};
  FloatFlagsKeeper keep;
  if (format == QLatin1String("csv")) {
    const std::vector<network::SweepPoint>& points = snapped_ ? snappedPoints_ : points_;
    // An empty sweep counts as a failure, so an existing file is not replaced by one without data.
    if (points.empty()) return std::nullopt;
    return network::sweepCsv(points);
  }
  // Gets the requested frequency list and the reference impedance, not the finished sweep points,
  // so the S-parameters refer to the Z0 set in the window.
  if (format == QLatin1String("s2p")) return network::touchstoneFile(*built, frequencies_, z0_, note);
  if (format == QLatin1String("cir")) return network::spiceNetlist(*built, note);
  return std::nullopt;
}

// An empty result means success, a text is the reason for failure. The content is complete before
// replaceFile() is called, so a network that cannot be described leaves the target untouched.
std::optional<QString> AnalysisWindow::exportTo(const QString& format, const QString& path) const {
  const QString shownPath = QDir::toNativeSeparators(path);
  // A link would carry the file somewhere the user did not choose.
  if (QFileInfo(path).isSymLink())
    return "Die Datei \"" + shownPath + "\" ist eine Verknüpfung und wird nicht überschrieben.";
  const std::optional<QByteArray> content = exportContent(format);
  if (!content)
    return "Die Datei \"" + shownPath +
           "\" wurde nicht geschrieben: es gibt kein Netzwerk, das sich so beschreiben lässt.";
  return replaceFile(path, *content);
}

void AnalysisWindow::exportReporting(const QString& format, const QString& path) const {
  if (const std::optional<QString> failure = exportTo(format, path)) context_.ui().errorBox(*failure);
}

}  // namespace korvan
