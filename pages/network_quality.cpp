/*
 * Ties frequency, bandwidth and operating quality together by B = F / Q while the user edits one
 * of them or a port impedance. The row builders bind each field to an entry handler; the handler
 * works out the numbers that depend on the entry, writes them to their fields and hands over to
 * the page's calculation last. Frequency, impedances and bandwidth live as text in the form and
 * are parsed again at each use, while the two qualities, minimum_ and entered_, are kept as
 * numbers. Both serve as divisors, so they must be set and nonzero before a handler runs.
 * operatingQuality settles the pair once more from the impedances passed to it.
 */
#include "network_quality.h"

#include "constants.h"
#include "fpflags.h"
#include "network_fields.h"
#include "vi_windows.h"

namespace korvan::network {

namespace {
// Items of the quality choice.
constexpr int kMinimumItem = 0;
constexpr int kEnteredItem = 1;
}  // namespace

// With the prefix "Pi" the fields become "Pi_E_Z1j" or "Pi_E_B" and the groups "Pi_RG_Einvorgabe".
// The limit caption's name is passed in whole because it is not built from the prefix.
QualityControls QualityControls::named(const QString& prefix, const QString& limitCaption, Panels panels) {
  const QString field = prefix + "_E_";
  const QString group = prefix + "_RG_";
  QualityControls controls{.frequency = field + "F",
                           .z1Real = field + "Z1",
                           .z1Imaginary = field + "Z1j",
                           .z2Real = field + "Z2",
                           .z2Imaginary = field + "Z2j",
                           .bandwidth = field + "B",
                           .quality = field + "Q",
                           .qualityChoice = group + "Einvorgabe",
                           .limitCaption = limitCaption,
                           .panelChoice = group + "Auswahl",
                           .bandwidthPanel = {group + "Bandbreite"},
                           .qualityPanel = {group + "Betriebsguete"}};
  if (panels == Panels::WithContents) {
    controls.bandwidthPanel << controls.limitCaption << controls.bandwidth;
    controls.qualityPanel << controls.qualityChoice << controls.quality;
  }
  return controls;
}

// captionForm_ starts in the entry wording, so operatingQuality has a form to write even before a
// handler has written the caption. Both qualities start equal, which means the minimum and the
// user's choice give the same result until one of them changes.
QualityBandwidth::QualityBandwidth(Context& context, Form& form, QualityControls controls, QualityWording wording,
                                   MinimumQuality minimumQuality, double startQuality, std::function<void()> calculate)
    : context_(context),
      form_(form),
      controls_(std::move(controls)),
      wording_(wording),
      minimumQuality_(std::move(minimumQuality)),
      calculate_(std::move(calculate)),
      minimum_(startQuality),
      entered_(startQuality),
      captionForm_(wording.afterEntry) {}

FieldRow QualityBandwidth::frequencyRow(QString text) {
  return {.edit = controls_.frequency,
          .text = std::move(text),
          .unit = "Hz",
          .lower = "1e-16",
          .upper = "1e+16",
          .rewriteInForm = true,
          .calculate = [this](double F) { frequencyEntered(F); }};
}

FieldRow QualityBandwidth::realPartRow(Port port, QString text) {
  const QString& edit = port == Port::Z1 ? controls_.z1Real : controls_.z2Real;
  const QString& other = port == Port::Z1 ? controls_.z2Real : controls_.z1Real;
  // The lambdas copy the two names, since edit and other are local references. The other port's
  // value is passed as a read of its field, not as a number fixed when the row is built.
  return {.edit = edit,
          .text = std::move(text),
          .unit = kRealPartUnit,
          .lower = kRealPartLower,
          .upper = kRealPartUpper,
          .checkAfterRange = refuseEqualRealPart([this, other] { return read(other); }),
          .rewriteInForm = true,
          .calculate = [this, edit](double R) { impedanceEntered(edit, R, Part::Real); }};
}

FieldRow QualityBandwidth::imaginaryPartRow(Port port) {
  const QString& edit = port == Port::Z1 ? controls_.z1Imaginary : controls_.z2Imaginary;
  return {.edit = edit,
          .text = " 0",
          .unit = kRealPartUnit,
          .form = TextForm::ImaginaryPart,
          .lower = kImaginaryPartLower,
          .upper = kImaginaryPartUpper,
          .rewrite = [this](double X) { return formatted(TextForm::ImaginaryPart, X, kOhm, context_.display()); },
          .calculate = [this, edit](double X) { impedanceEntered(edit, X, Part::Imaginary); }};
}

FieldRow QualityBandwidth::bandwidthRow(QString text) {
  // No fixed range is given here: the upper limit moves with the frequency and the minimum
  // quality, so refusedBandwidth works it out for each entry.
  return {.edit = controls_.bandwidth,
          .text = std::move(text),
          .unit = "Hz",
          .checkBeforeRange = [this](double B) { return refusedBandwidth(B); },
          .rewriteInForm = true,
          .calculate = [this](double B) { bandwidthEntered(B); }};
}

FieldRow QualityBandwidth::qualityRow(QString text) {
  return {.edit = controls_.quality, .text = std::move(text), .calculate = [this](double Q) { qualityEntered(Q); }};
}

// The kept qualities are numbers, set with the fields before the selections
// whose handlers divide by them.
SettingRow QualityBandwidth::keptRow(QString key, QString fallback, double& kept) {
  // Both lambdas hold a reference to minimum_ or entered_ itself, so the row must not outlive this
  // object.
  return {
      .key = std::move(key),
      .type = IniValue::Float,
      .fallback = std::move(fallback),
      .get = [this, &kept] { return QString::number(kept, 'g', 15).replace(QLatin1Char('.'), context_.separator()); },
      .set = [&kept](const QString& value) { kept = value.toDouble(); }};
}

SettingRow QualityBandwidth::enteredRow(QString fallback) {
  return keptRow("Betriebsguete_Eingabe", std::move(fallback), entered_);
}

SettingRow QualityBandwidth::minimumRow(QString fallback) {
  return keptRow("Betriebsguete_Vorgabe", std::move(fallback), minimum_);
}

bool QualityBandwidth::minimumInUse() const {
  return form_.radioGroup(controls_.qualityChoice).itemIndex() == kMinimumItem;
}

double QualityBandwidth::read(const QString& edit) const { return context_.parse(form_.edit(edit).text()); }

QString QualityBandwidth::fixed(double value) const {
  return fixedNotation(value, context_.decimals(), context_.separator());
}

void QualityBandwidth::putQuality(double Q, bool blankBefore) const {
  // The check stands before the write, so when it throws after a bad division the field keeps its
  // old text.
  throwIfFloatFlagsRaised();
  form_.edit(controls_.quality).setText((blankBefore ? " " : "") + fixed(Q));
}

void QualityBandwidth::putBandwidth(double B) const {
  throwIfFloatFlagsRaised();
  form_.edit(controls_.bandwidth).setText(context_.show(B, "Hz"));
}

void QualityBandwidth::putBandwidthInPrefixForm(double B) const {
  throwIfFloatFlagsRaised();
  form_.edit(controls_.bandwidth).setText(Zahlenausgabe(B, context_.display()) + "Hz");
}

void QualityBandwidth::putLimitCaption(double F, LimitCaption form) {
  // Needs the current minimum_, so callers that change the minimum do so first. The form is
  // remembered for operatingQuality, which repeats it.
  const double limit = F / minimum_;
  throwIfFloatFlagsRaised();
  captionForm_ = form;
  QString text;
  switch (form) {
    case LimitCaption::Prefix:
      text = Zahlenausgabe(limit, context_.display()) + "Hz";
      break;
    case LimitCaption::PrefixBlankBefore:
      text = Zahlenausgabe(limit, context_.display()) + " Hz";
      break;
    case LimitCaption::Megahertz:
      text = fixed(limit / 1000000.0) + " MHz";
      break;
  }
  form_.label(controls_.limitCaption).setCaption("Bandbreite <=  " + text);
}

// Compares the bandwidth as it stands in the field. With F = 10 MHz and minimum_ = 4 the widest is
// 2.5 MHz: a field of 3 MHz is cut to 2.5 MHz and entered_ becomes 4, while 2 MHz changes nothing
// and returns false.
bool QualityBandwidth::holdBandwidth(double F) {
  const double widest = F / minimum_;
  if (read(controls_.bandwidth) <= widest) return false;
  putBandwidth(widest);
  const double Q = F / widest;
  putQuality(Q, wording_.blankBeforeQualityOfEntries);
  entered_ = Q;
  return true;
}

void QualityBandwidth::panelChoiceClick() {
  const int index = form_.radioGroup(controls_.panelChoice).itemIndex();
  // A negative index means no item is selected; both panels then stay as they are.
  if (index < 0) return;
  const bool bandwidth = index == 0;
  const auto show = [this](const QStringList& names, bool visible) {
    for (const QString& name : names) {
      Control* control = form_.find(name);
      if (!control) throw std::logic_error(("no panel control: " + name).toStdString());
      control->setVisible(visible);
    }
  };
  show(controls_.bandwidthPanel, bandwidth);
  show(controls_.qualityPanel, !bandwidth);
}

// Both values come from the kept numbers, not from the quality field, so switching to the minimum
// and back brings the user's quality back. The field is locked while the minimum is in use.
void QualityBandwidth::qualityChoiceClick() {
  const double F = read(controls_.frequency);
  const bool minimum = minimumInUse();
  const double Q = minimum ? minimum_ : entered_;
  form_.edit(controls_.quality).setEnabled(!minimum);
  putQuality(Q);
  putBandwidth(F / Q);
  putLimitCaption(F, wording_.afterChoice);
  calculate_();
}

void QualityBandwidth::frequencyEntered(double F) {
  // Otherwise the quality in use stays and the bandwidth follows the frequency.
  if (!holdBandwidth(F)) putBandwidthInPrefixForm(F / (minimumInUse() ? minimum_ : entered_));
  putLimitCaption(F, wording_.afterEntry);
  calculate_();
}

void QualityBandwidth::impedanceEntered(const QString& edit, double value, Part part) {
  // The field being entered contributes the value handed in; the others are parsed from their
  // text.
  const auto partValue = [&](const QString& name) { return name == edit ? value : read(name); };
  const auto reactance = [&](const QString& name) { return minimumQuality_.fromResistances ? 0.0 : partValue(name); };
  const Complex Z1{partValue(controls_.z1Real), reactance(controls_.z1Imaginary)};
  const Complex Z2{partValue(controls_.z2Real), reactance(controls_.z2Imaginary)};
  const double F = read(controls_.frequency);
  const double Qmin = minimumQuality_.of(Z1, Z2);
  throwIfFloatFlagsRaised();
  // Stored only after the flag check, so a throw leaves the old minimum in force. It must precede
  // holdBandwidth and putLimitCaption, which divide by it.
  minimum_ = Qmin;
  if (part == Part::Imaginary) holdBandwidth(F);
  if (minimumInUse()) {
    putQuality(Qmin, part == Part::Real && wording_.blankBeforeQualityOfEntries);
    putBandwidth(F / Qmin);
  } else if (entered_ < Qmin) {
    // The bandwidth goes with the raised quality.
    entered_ = Qmin;
    putQuality(Qmin);
    putBandwidth(F / Qmin);
  }
  putLimitCaption(F, wording_.afterEntry);
  calculate_();
}

std::optional<QString> QualityBandwidth::refusedBandwidth(double B) const {
  const QString typed = form_.edit(controls_.bandwidth).text();
  // No quality gives a bandwidth of zero or less.
  if (B <= 0.0) return "Die Eingabe " + typed + " ist zu klein.";
  const double F = read(controls_.frequency);
  // The limit is 1 % wider than the one named in the message, so typing the rounded maximum is
  // accepted. With F = 10 MHz and minimum_ = 5 the message says 2 MHz, but entries up to 2.02 MHz
  // pass.
  if (B > F / (minimum_ / kQualityMargin))
    return "Die Eingabe " + typed + " ist zu groß." + "\r\r" +
           "maximale Bandbreite: " + Zahlenausgabe(F / minimum_, context_.display()) + "Hz";
  return std::nullopt;
}

void QualityBandwidth::bandwidthEntered(double B) {
  const double Q = read(controls_.frequency) / B;
  putQuality(Q);
  // Must be set before the choice is touched, because the click computes the quality and the
  // bandwidth from entered_.
  entered_ = Q;
  // The click's work runs even when the choice is on "Eingabe" already.
  RadioGroup& choice = form_.radioGroup(controls_.qualityChoice);
  if (choice.itemIndex() == kEnteredItem)
    qualityChoiceClick();
  else
    choice.setItemIndex(kEnteredItem);
}

void QualityBandwidth::qualityEntered(double Q) {
  // The same 1 % tolerance as for the bandwidth: with minimum_ = 5.05 an entry of 5 is kept, and
  // 4.9 is replaced by 5.05 after the message.
  if (Q < minimum_ / kQualityMargin) {
    context_.ui().errorBox("Die Eingabe der Betriebsgüte " + form_.edit(controls_.quality).text() + " ist zu gering" +
                           "\r\r" + " es wird der kleinste mögliche Wert " + fixed(minimum_) + " eingesetzt.");
    Q = minimum_;
  }
  putBandwidth(read(controls_.frequency) / Q);
  entered_ = Q;
  throwIfFloatFlagsRaised();
  form_.edit(controls_.quality).setText(Zahlenausgabe(Q, context_.display()));
  calculate_();
}

DesignInputs QualityBandwidth::readDesignInputs(const QString& inductorQuality, ViWindow& window) const {
  const double F = read(controls_.frequency);
  const double R1 = read(controls_.z1Real);
  const double R2 = read(controls_.z2Real);
  const double X1 = read(controls_.z1Imaginary);
  const double X2 = read(controls_.z2Imaginary);
  const double QL = read(inductorQuality);
  const double Pv = window.drivePower();
  // The listing is started after the fields and the drive power have been read, so a throw during
  // those reads leaves it untouched. The result holds a reference to the window's memo and must
  // not outlive it.
  Memo& listing = window.startListing();
  return {.F = F,
          .w = kTwoPi * F,
          .Z1 = {R1, X1},
          .Z2 = {R2, X2},
          .QL = QL,
          .Pv = Pv,
          .Us = window.peakFactor(),
          .listing = listing};
}

double QualityBandwidth::operatingQuality(double F, Complex Z1, Complex Z2) {
  const double Qmin = minimumQuality_.of(Z1, Z2);
  throwIfFloatFlagsRaised();
  minimum_ = Qmin;
  const bool minimum = minimumInUse();
  // A quality below the minimum has no network: it is raised to it.
  const bool qualitySet = minimum || entered_ < Qmin;
  const double Q = qualitySet ? Qmin : entered_;
  // Skipped while the minimum is in use, so the user's own quality survives for a later switch
  // back.
  if (!minimum) entered_ = Q;
  putQuality(Q);
  if (qualitySet) putBandwidth(F / Q);
  putLimitCaption(F, captionForm_);
  return Q;
}

}  // namespace korvan::network
