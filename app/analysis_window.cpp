/*
 * Takes the design from a matching page, sweeps it over the chosen range and keeps the results for
 * the views. showFor() and afterHandler() lead to takeDesign(), which fetches the design of both
 * circuits; analyse() then recomputes everything from design_ and the window's fields.
 * showResults() writes the labels and changed() tells the observers, in that order, so that views
 * redraw with all results in place. Inputs that affect the drawing alone, such as the plotted
 * quantity or Z0, skip the sweep and go straight to changed(). A design that cannot be taken
 * changes the note but leaves the previous results standing.
 */
#include "analysis_window.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "analysis_texts.h"
#include "atomic_file.h"
#include "errors.h"
#include "fpflags.h"
#include "network_chart.h"
#include "network_export.h"
#include "network_fields.h"
#include "runner.h"

namespace korvan {

namespace {

const QString kCircuit = QStringLiteral("AN_RG_Netz");
const QString kStart = QStringLiteral("AN_E_Start");
const QString kStop = QStringLiteral("AN_E_Stop");
const QString kPoints = QStringLiteral("AN_E_Punkte");
const QString kScale = QStringLiteral("AN_RG_Skala");
const QString kReference = QStringLiteral("AN_E_Z0");
const QString kQuantity = QStringLiteral("AN_RG_Groesse");
const QString kMarker = QStringLiteral("AN_E_Marker");
const QString kNetwork = QStringLiteral("AN_L_Netzwerk");
const QString kMarkerReadout = QStringLiteral("AN_L_Marker");
const QString kAtF0 = QStringLiteral("AN_L_f0");
const QString kBand2 = QStringLiteral("AN_L_SWR2");
const QString kBand15 = QStringLiteral("AN_L_SWR15");
const QString kNote = QStringLiteral("AN_L_Hinweis");
const QString kSave = QStringLiteral("AN_B_Speichern");
const QString kHelp = QStringLiteral("AN_L_Hilfe");
const QString kClose = QStringLiteral("AN_B_Schliessen");

// Serves as the field's first text, as the settings fallback, and as the count used when the field
// cannot be read.
constexpr int kDefaultPoints = 401;
// Before any page is analysed: the pages' usual frequency, 50 Ω.
constexpr double kStartFrequency = 10e6;
constexpr double kStartReference = 50.0;
// analyse() clamps the count to the same limits, written there as the numbers 2.0 and 10001.0.
// Change both together.
const QString kFewestPoints = QStringLiteral("2");
const QString kMostPoints = QStringLiteral("10001");
// Zero is a valid start on a linear scale; the logarithmic case is turned away separately by
// refuseStart() and scaleClicked().
const QString kLowestFrequency = QStringLiteral("0");
const QString kHighestFrequency = QStringLiteral("1e+16");

const QString kFailedNote =
    QStringLiteral("Die letzte Berechnung der Seite ist fehlgeschlagen: gezeigt wird der letzte gültige Entwurf.");
const QString kLogFromZero = QStringLiteral("Eine logarithmische Skala kann nicht bei 0 Hz beginnen.");

}  // namespace

const QString AnalysisWindow::kFormName = QStringLiteral("Analyse");

// The controls must be declared before a handler can run, as the handlers look them up by name.
// Page fields not found in the main window are skipped without notice, so the pages have to be
// created before this window; otherwise their calculations would not be followed.
AnalysisWindow::AnalysisWindow(Context& context, Form& mainWindow)
    : context_(context), mainWindow_(mainWindow), form_(kFormName, "Analyse", context.runner()) {
  declareControls();
  // The page's fields as its handlers write them; typing alone is no
  // calculation and is not followed.
  for (const auto page : {network::MatchingPage::L, network::MatchingPage::Pi, network::MatchingPage::T})
    for (const QString& name : network::designFields(page))
      if (Control* control = mainWindow_.find(name))
        control->addObserver([this, page] {
          // Just sets a mark. A handler may write several fields one after another, and reading
          // the design here could mix old and new values; afterHandler() reads it once the handler
          // has ended.
          if (page_ == page && context_.runner().running()) touched_ = true;
        });
  context_.runner().addAfterHandler([this](bool failed) { afterHandler(failed); });
}

void AnalysisWindow::declareControls() {
  form_.add<Label>(kNetwork, QString());
  form_
      .add<RadioGroup>(kCircuit, " Schaltung ",
                       QStringList{network::circuitName(network::Circuit::HighPass),
                                   network::circuitName(network::Circuit::LowPass)},
                       0)
      .onItemClick = [this] { circuitClicked(); };
  // Ignores the value handed over, because analyse() reads start, stop and count from the fields
  // itself.
  const auto recompute = [this](double) { analyse(); };
  // The start and stop texts are half and twice the start frequency, 5 MHz and 20 MHz for 10 MHz.
  // This is the same rule as in resetRange(), and the settings fallbacks repeat it.
  declareField(context_, form_,
               {.edit = kStart,
                .text = context_.show(kStartFrequency / 2.0, "Hz"),
                .hint = "Erste Frequenz des Durchlaufs",
                .unit = "Hz",
                .lower = kLowestFrequency,
                .upper = kHighestFrequency,
                .checkAfterRange = [this](double start) { return refuseStart(start); },
                .rewriteInForm = true,
                .calculate = recompute});
  declareField(context_, form_,
               {.edit = kStop,
                .text = context_.show(2.0 * kStartFrequency, "Hz"),
                .hint = "Letzte Frequenz des Durchlaufs",
                .unit = "Hz",
                .lower = kLowestFrequency,
                .upper = kHighestFrequency,
                .checkAfterRange = [this](double stop) { return refuseStop(stop); },
                .rewriteInForm = true,
                .calculate = recompute});
  declareField(context_, form_,
               {.edit = kPoints,
                .text = QString::number(kDefaultPoints),
                .hint = "Anzahl der Frequenzpunkte, beide Enden eingeschlossen",
                .lower = kFewestPoints,
                .upper = kMostPoints,
                .checkAfterRange = [](double count) -> std::optional<QString> {
                  // The range check lets 401.5 through, so whole numbers are enforced here. The
                  // conversion to qint64 in the rewrite then loses nothing.
                  if (count != std::floor(count)) return analysis::notWholeNumberMessage();
                  return std::nullopt;
                },
                .rewrite = [](double count) { return QString::number(qint64(count)); },
                .calculate = recompute});
  form_.add<RadioGroup>(kScale, " Skala ", QStringList{"linear", "logarithmisch"}, 0).onItemClick = [this] {
    scaleClicked();
  };
  declareField(context_, form_,
               {.edit = kReference,
                .text = context_.show(kStartReference, kOhm),
                .hint = "Bezugsimpedanz des Smith-Diagramms",
                .unit = kOhm,
                .lower = network::kRealPartLower,
                .upper = network::kRealPartUpper,
                .rewriteInForm = true,
                .calculate = [this](double z0) {
                  // No new sweep is needed: the points hold impedances, and chartPointOf() divides
                  // by z0_ each time the chart is drawn. None of the labels depends on z0_ either.
                  z0_ = z0;
                  changed();
                }});
  form_.add<RadioGroup>(kQuantity, " Darstellung ", analysis::quantityItems(), 0).onItemClick = [this] { changed(); };
  // Has no text at the start, because showResults() fills it with the frequency of the marked
  // point.
  declareField(context_, form_,
               {.edit = kMarker,
                .hint = "Frequenz des Markers: der nächste Punkt des Durchlaufs",
                .unit = "Hz",
                .lower = kLowestFrequency,
                .upper = kHighestFrequency,
                .calculate = [this](double f) { markerEntered(f); }});
  for (const QString& label : {kMarkerReadout, kAtF0, kBand2, kBand15, kNote}) form_.add<Label>(label, QString());
  form_.add<Button>(kSave, "Speichern…").setHint("Den Durchlauf als CSV-Datei speichern");
  declarePartControls();
  form_.add<Label>(kHelp, " Hilfe ").onClick = [this] { context_.ui().openHelp(kHelpContext); };
  form_.add<Button>(kClose, "Schließen").onClick = [this] { form_.hide(); };
  // Closing hides the form and keeps the results. The observers stay attached, so a new
  // calculation on the page is still followed while the window is hidden.
  form_.onClose = [this] { form_.hide(); };
  form_.setGeometry(0, 0, 0, 0);
}

void AnalysisWindow::showFor(network::MatchingPage page) {
  page_ = page;
  // The page has just calculated, which may have set the mark if this window already followed it.
  // Without the reset, afterHandler() would take the same design a second time.
  touched_ = false;
  takeDesign();
  form_.show();
}

// Any index other than 1 counts as high-pass, including no selection. The result is also used as
// an index into shown_, so it must stay 0 or 1.
network::Circuit AnalysisWindow::circuit() const {
  return form_.radioGroup(kCircuit).itemIndex() == 1 ? network::Circuit::LowPass : network::Circuit::HighPass;
}

// The limit 3 belongs to the four entries of quantityItems(). An index outside falls back to
// return loss.
network::PlotQuantity AnalysisWindow::quantity() const {
  const int index = form_.radioGroup(kQuantity).itemIndex();
  return index >= 0 && index <= 3 ? network::PlotQuantity(index) : network::PlotQuantity::ReturnLoss;
}

// Normalises to z0_ first: 100 Ω at Z0 = 50 Ω enters the chart as 2. Values without a finite place
// on the chart yield nothing, and the locus functions drop them.
std::optional<network::Complex> AnalysisWindow::chartPointOf(const network::SweepPoint& point) const {
  const network::Complex gamma = network::chartPoint(point.zin / z0_);
  if (!std::isfinite(gamma.real()) || !std::isfinite(gamma.imag())) return std::nullopt;
  return gamma;
}

// Keeps the order of the sweep but may hold fewer entries than points_, so the marker index must
// not be used on it. The marker's place comes from chartPointOf().
std::vector<network::Complex> AnalysisWindow::locus() const {
  FloatFlagsKeeper keep;
  std::vector<network::Complex> gammas;
  gammas.reserve(points_.size());
  for (const network::SweepPoint& point : points_)
    if (const auto gamma = chartPointOf(point)) gammas.push_back(*gamma);
  return gammas;
}

std::vector<ChartSegment> AnalysisWindow::designPath() const {
  // Enough points per part for a smooth arc at any size of the chart.
  constexpr int kSamples = 64;
  FloatFlagsKeeper keep;
  std::vector<ChartSegment> path;
  if (!design_) return path;
  // The path is taken at f0 alone and gives one segment per step; step.part is an index into the
  // design's parts and supplies the segment's name.
  for (const network::PathStep& step : network::impedancePath(*design_, design_->f0)) {
    ChartSegment chart{design_->parts[step.part].name, {}};
    // Dividing by kSamples - 1 makes the fraction run from 0 / 63 = 0 to 63 / 63 = 1, so both ends
    // of a part's arc are included.
    for (int i = 0; i < kSamples; ++i)
      chart.gamma.push_back(network::chartPoint(network::pathPoint(step, double(i) / (kSamples - 1)) / z0_));
    path.push_back(std::move(chart));
  }
  return path;
}

bool AnalysisWindow::logarithmic() const { return form_.radioGroup(kScale).itemIndex() == 1; }

// Runs after every handler of the runner, not just those of the followed page, so the mark decides
// whether there is anything to do.
void AnalysisWindow::afterHandler(bool failed) {
  if (!touched_) return;
  touched_ = false;
  // The design and its sweep stay as they are; the note says that they are older than the page's
  // inputs. No new analysis is needed for that.
  if (failed) {
    note_ = kFailedNote;
    showResults();
    changed();
    return;
  }
  takeDesign();
}

void AnalysisWindow::takeDesign() {
  if (!page_) return;
  // Both circuits are fetched now, so that a later click on the other one can use this state of
  // the page. The order matters: the array is indexed with the circuit's number, high-pass first.
  network::ShownDesign both[2] = {network::shownDesign(context_, mainWindow_, *page_, network::Circuit::HighPass),
                                  network::shownDesign(context_, mainWindow_, *page_, network::Circuit::LowPass)};
  const network::ShownDesign& chosen = both[int(circuit())];
  if (!chosen.design) {
    // Returns before shown_ and design_ are touched, so the last valid design remains on display
    // and the reason appears beside it.
    note_ = chosen.problem;
    showResults();
    changed();
    return;
  }
  note_.clear();
  for (int c = 0; c < 2; ++c) shown_[c] = both[c];
  design_ = chosen.design;
  // The user's range survives a new calculation at the same f0. With 5 to 20 MHz set for 10 MHz, a
  // design at 14 MHz starts over with 7 to 28 MHz.
  if (design_->f0 != rangeF0_) resetRange(design_->f0);
  analyse();
}

// The other circuit of the design last taken from the page, even when the
// page's calculation has failed since.
void AnalysisWindow::circuitClicked() {
  const network::ShownDesign& chosen = shown_[int(circuit())];
  if (!page_) return;
  // Unlike in takeDesign(), the design may be empty here. analyse() then clears the results, and
  // the note gives the reason stored with that circuit.
  design_ = chosen.design;
  note_ = chosen.problem;
  if (design_ && design_->f0 != rangeF0_) resetRange(design_->f0);
  analyse();
}

// Sets one octave on each side of f0. The marker is dropped so that the next analyse() puts it at
// the new f0 instead of near its old frequency.
void AnalysisWindow::resetRange(double f0) {
  rangeF0_ = f0;
  putFrequency(kStart, f0 / 2.0);
  putFrequency(kStop, 2.0 * f0);
  marker_ = -1;
}

void AnalysisWindow::putFrequency(const QString& edit, double f) {
  form_.edit(edit).setText(formatted(TextForm::Display, f, "Hz", context_.display()));
}

// A text that does not parse and a value that is not finite both come back as nothing. Limits are
// not checked here, so callers must test the range themselves.
std::optional<double> AnalysisWindow::fieldValue(const QString& edit) const {
  FloatFlagsKeeper keep;
  try {
    const double value = context_.parse(form_.edit(edit).text());
    if (std::isfinite(value)) return value;
  } catch (const CalcError&) {
  }
  return std::nullopt;
}

void AnalysisWindow::analyse() {
  // Remembers the marker by frequency, not by index, because the same index lies elsewhere once
  // range, count or scale has changed.
  const double previousMarker = marker_ >= 0 && marker_ < int(points_.size()) ? points_[marker_].f : -1.0;
  points_.clear();
  atF0_.reset();
  frequencies_.clear();
  // The results are cleared even if no design follows, so no figures of an earlier network stay on
  // display.
  analyseParts({});
  if (design_) {
    FloatFlagsKeeper keep;
    // A range the settings file left unreadable or crossed starts afresh.
    std::optional<double> start = fieldValue(kStart);
    std::optional<double> stop = fieldValue(kStop);
    // Covers unreadable and negative values, a start not below the stop, and a logarithmic scale
    // from zero. The new limits are computed from f0 directly and not read back from the display
    // texts.
    if (!start || !stop || !(*start < *stop) || *start < 0.0 || (logarithmic() && *start <= 0.0)) {
      resetRange(design_->f0);
      start = design_->f0 / 2.0;
      stop = 2.0 * design_->f0;
    }
    // An unreadable count becomes 401, and other values are brought into 2 to 10001 before the
    // conversion, which cuts off any fraction.
    const int count = int(std::clamp(fieldValue(kPoints).value_or(kDefaultPoints), 2.0, 10001.0));
    const auto scale = logarithmic() ? network::SweepScale::Logarithmic : network::SweepScale::Linear;
    frequencies_ = network::sweepFrequencies(*start, *stop, count, scale);
    points_ = network::sweep(*design_, frequencies_);
    // f0 is computed separately as it seldom falls on a sweep point: 401 linear points from 5 to
    // 20 MHz are 37.5 kHz apart, which puts 10 MHz between the 134th and 135th.
    atF0_ = network::analyseAt(*design_, design_->f0);
    // Uses the same frequencies, so the snapped curve and the tolerance band cover the same range
    // as the calculated one.
    analyseParts(frequencies_);
    takeReferenceImpedance();
    // Has to follow the new sweep, since it returns an index into it. Without an earlier marker
    // the point nearest f0 is taken.
    marker_ = network::nearestPoint(points_, previousMarker >= 0.0 ? previousMarker : design_->f0);
    clearFloatFlags();
  }
  showResults();
  changed();
}

void AnalysisWindow::showResults() {
  const Display display = context_.display();
  // The index is checked against the current sweep, so an empty sweep or an unset marker leaves
  // the readout blank.
  const network::SweepPoint* marker = marker_ >= 0 && marker_ < int(points_.size()) ? &points_[marker_] : nullptr;
  form_.label(kNetwork).setCaption(design_ && page_ ? analysis::networkText(*page_, circuit(), *design_, display)
                                                    : QString());
  form_.label(kMarkerReadout).setCaption(marker ? analysis::readoutText(*marker, display) : QString());
  // Writes back the frequency of the point itself, so a typed frequency between two points is
  // replaced by the one the readout belongs to.
  if (marker) putFrequency(kMarker, marker->f);
  form_.label(kAtF0).setCaption(design_ ? analysis::designFrequencyText(design_->f0, atF0_, display) : QString());
  const double f0 = design_ ? design_->f0 : 0.0;
  form_.label(kBand2).setCaption(analysis::bandText(2.0, network::swrBand(points_, f0, 2.0), display));
  form_.label(kBand15).setCaption(analysis::bandText(1.5, network::swrBand(points_, f0, 1.5), display));
  QString note = note_;
  // A note from the page takes precedence. The message about missing points appears when a design
  // exists but its sweep came out empty.
  if (note.isEmpty() && design_ && points_.empty()) note = analysis::noPointsMessage();
  form_.label(kNote).setCaption(note);
  showPartResults();
}

// z0_ is a divisor for every chart point, so zero and negative values are refused and the previous
// impedance stays.
void AnalysisWindow::takeReferenceImpedance() {
  if (const std::optional<double> z0 = fieldValue(kReference); z0 && *z0 > 0.0) z0_ = *z0;
}

void AnalysisWindow::setMarkerIndex(int index) {
  if (points_.empty()) return;
  // An index past either end stops at the end: 450 becomes 400 with 401 points. If the marker does
  // not move, the return below spares the observers a redraw.
  const int clamped = std::clamp(index, 0, int(points_.size()) - 1);
  if (clamped == marker_) return;
  marker_ = clamped;
  showResults();
  changed();
}

// Refreshes even when the marker stays on the same point, because the typed text must still be
// replaced by that point's frequency.
void AnalysisWindow::markerEntered(double f) {
  if (points_.empty()) return;
  marker_ = network::nearestPoint(points_, f);
  showResults();
  changed();
}

// Compares the new start with the stop currently in its field. Equal values are refused, and an
// unreadable stop is no reason to refuse. To move from 5 to 20 MHz up to 30 to 40 MHz, the stop
// has to be entered first.
std::optional<QString> AnalysisWindow::refuseStart(double start) const {
  if (logarithmic() && start <= 0.0) return kLogFromZero;
  const std::optional<double> stop = fieldValue(kStop);
  if (stop && !(start < *stop))
    return analysis::crossedRangeMessage(form_.edit(kStart).text(), form_.edit(kStop).text());
  return std::nullopt;
}

// Mirrors refuseStart() without the test for the logarithmic scale, which concerns the start of
// the range.
std::optional<QString> AnalysisWindow::refuseStop(double stop) const {
  const std::optional<double> start = fieldValue(kStart);
  if (start && !(*start < stop))
    return analysis::crossedRangeMessage(form_.edit(kStart).text(), form_.edit(kStop).text());
  return std::nullopt;
}

void AnalysisWindow::scaleClicked() {
  // An unreadable start counts as 0 and is refused as well. The selection goes back to linear, and
  // the existing results stay without a new sweep.
  if (logarithmic() && fieldValue(kStart).value_or(0.0) <= 0.0) {
    context_.ui().errorBox(kLogFromZero);
    form_.radioGroup(kScale).setItemIndex(0);
    return;
  }
  analyse();
}

// Names the page and circuit now selected; before a page has been shown it falls back to a plain
// name.
QString AnalysisWindow::exportBaseName() const {
  if (!page_) return QStringLiteral("Analyse");
  return network::pagePrefix(*page_) + "-" + network::circuitName(circuit());
}

// The returned number is the one stored with the observer. Numbers count upwards and are not given
// out again after a removal, so an old one cannot remove a later observer.
int AnalysisWindow::addObserver(std::function<void()> observer) {
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void AnalysisWindow::removeObserver(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void AnalysisWindow::changed() {
  FloatFlagsKeeper keep;
  // Works on a copy, because an observer may add or remove observers while it is called, which
  // would invalidate the iteration. One added meanwhile is first told at the next change.
  const auto observers = observers_;
  for (const auto& [id, observer] : observers) observer();
}

// The range belongs to the design frequency it was set for: a page at
// another frequency starts with its own.
SettingSection AnalysisWindow::settingsSection() {
  // takeDesign() compares f0 exactly, hence 17 significant digits, which are enough to identify a
  // double. The fallback 0 differs from a real design frequency, so without a stored value the
  // first design sets its own range.
  const SettingRow rangeF0{
      .key = "f0",
      .type = IniValue::Float,
      .fallback = "0",
      .get = [this] { return QString::number(rangeF0_, 'g', 17).replace(QLatin1Char('.'), context_.separator()); },
      .set = [this](const QString& value) { rangeF0_ = value.toDouble(); }};
  const SettingRow reference{.key = "Z0",
                             .type = IniValue::Text,
                             .control = kReference,
                             .fallback = "50,000 " + kOhm,
                             .then = [this](const QString&) { takeReferenceImpedance(); }};
  // analyse() reads the reference impedance again but not the tolerance, so tolerancePercent_ must
  // be brought up to date here when the stored text is applied.
  const SettingRow tolerance{.key = "Toleranz",
                             .type = IniValue::Text,
                             .control = "AN_E_Toleranz",
                             .fallback = "5",
                             .then = [this](const QString&) { takeTolerance(); }};
  // The start and stop fallbacks match the texts in declareControls(). The stored range holds just
  // together with f0: if the page's design has another frequency, takeDesign() replaces both
  // limits.
  return {"Analyse",
          {itemRow("Netz", kCircuit, 0, 0), textRow("Start", kStart, "5,000 MHz"), textRow("Stop", kStop, "20,000 MHz"),
           rangeF0, textRow("Punkte", kPoints, QString::number(kDefaultPoints)), itemRow("Skala", kScale, 0, 0),
           reference, itemRow("Groesse", kQuantity, 0, 0), itemRow("Reihe", "AN_RG_Reihe", 0, 0), tolerance}};
}

}  // namespace korvan
