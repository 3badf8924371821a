/*
 * Builds one voltage-and-current window from a row of the kind table and feeds its page
 * calculation. Enter in the power field picks the level or the watt row by the text's unit, shows
 * the converted value in the label beside it, then runs the page routine; a click on the peak/RMS
 * choice runs the routine directly. The routine pulls its inputs back through drivePower and
 * peakFactor, so the power field's text is the only store of the drive power.
 */
#include "vi_windows.h"

#include <cmath>

#include "constants.h"

namespace korvan {

namespace {
constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 460;
}  // namespace

// Any other text, a bare number included, counts as watts: "30" is 30 W, "30 dBm" is 1 W.
bool isLevelText(const QString& powerText) {
  return powerText.contains(QLatin1String("dBm")) || powerText.contains(QLatin1String("dbm"));
}

// The handlers capture this and kind_ is a reference, so the window must stay at its address and
// the table row must outlive it.
ViWindow::ViWindow(Context& context, const ViWindowKind& kind)
    : context_(context), kind_(kind), form_(kind.form, kind.caption, context.runner()) {
  form_.add<Label>("Label1", kind.heading);
  if (!kind.secondHeading.isEmpty()) form_.add<Label>("Label2", kind.secondHeading);

  Edit& power = form_.add<Edit>(kind.powerField);
  power.setText(kind.powerDefault);
  power.setHint(kind.powerHint);
  power.onKeyPress = [this](QChar& key) { powerKeyPress(key); };
  form_.add<Label>(kind.powerLabel, kind.powerLabel);

  RadioGroup& peakRms = form_.add<RadioGroup>(kind.peakRmsGroup, QString(), kPeakRmsItems);
  peakRms.setHint(kPeakRmsHint);
  peakRms.onItemClick = [this] { runPageRoutine(); };

  // Read-only: the user can select and copy the listing, not change it. It
  // stays empty until the page's calculation first writes it.
  form_.add<Memo>(kind.memo);

  for (const ViPicture& picture : kind.pictures) {
    if (picture.name.isEmpty()) continue;
    Picture& control = form_.add<Picture>(picture.name, picture.artwork);
    control.setVisible(picture.visible);
    control.setHint(picture.hint);
  }

  form_.add<Label>(kind.helpLabel, " Hilfe ").onClick = [this] { context_.ui().openHelp(kind_.helpContext); };
  form_.add<Button>(kind.closeButton, "Schließen").onClick = [this] { form_.hide(); };
  form_.onClose = [this] { form_.hide(); };

  // Both rows serve the same edit field; powerKeyPress chooses between them on each Enter.
  levelRow_ = {.edit = kind.powerField,
               .lower = kLevelLower,
               .upper = kLevelUpper,
               .rewrite = rewriteLevel(context, " dBm"),
               .calculate = [this](double v) { levelEntered(v); }};
  powerRow_ = {.edit = kind.powerField,
               .lower = kPowerLower,
               .upper = kPowerUpper,
               .rewrite =
                   [this](double P) {
                     const Display display = context_.display();
                     if (display.view == View::Prefix) return Zahlenausgabe(P, display) + "W";
                     return exponentNotation(P, display.decimals + 1, 3, display.separator) + " W";
                   },
               .calculate = [this](double P) { powerEntered(P); }};
}

void ViWindow::FormCreate(const Form& mainWindow) {
  form_.setGeometry(mainWindow.left() + mainWindow.width() + 10, mainWindow.top(), kWindowWidth, kWindowHeight);
}

void ViWindow::powerKeyPress(QChar& key) {
  mapSeparator(context_.separator(), key);
  if (key != QChar(13)) return;
  Edit& field = power();
  enterField(context_, field, isLevelText(field.text()) ? levelRow_ : powerRow_);
}

void ViWindow::levelEntered(double v) {
  const double P = std::pow(10.0, v / 10.0) * kMilliwatt;
  form_.label(kind_.powerLabel).setCaption(Zahlenausgabe(P, context_.display()) + "W");
  runPageRoutine();
}

void ViWindow::powerEntered(double P) {
  // Adding 30 turns dB over 1 W into dBm: 500 W gives 26.99 + 30 = 56.99 dBm.
  form_.label(kind_.powerLabel).setCaption(context_.level(10.0 * std::log10(P) + 30.0, " dBm"));
  runPageRoutine();
}

void ViWindow::runPageRoutine() {
  // Calling an empty std::function throws, so entries made before setPageRoutine only update the
  // label.
  if (pageRoutine_) pageRoutine_();
}

// Reads the text as it stands, so a peak/RMS click also picks up a power typed without Enter.
double ViWindow::drivePower() const {
  const QString text = power().text();
  const double value = context_.parse(text);
  return isLevelText(text) ? std::pow(10.0, value / 10.0) * kMilliwatt : value;
}

Memo& ViWindow::startListing() const {
  Memo& memo = listing();
  memo.clear();
  memo.setTabStop(kListingTabStop);
  return memo;
}

double ViWindow::peakFactor() const {
  // Index 0 is the peak item: 10 V RMS is listed as 14.14 V. Any other index leaves RMS values
  // unscaled.
  return form_.radioGroup(kind_.peakRmsGroup).itemIndex() == 0 ? std::sqrt(2.0) : 1.0;
}

void ViWindow::reformatPower() {
  Edit& field = power();
  const QString text = field.text();
  const double value = context_.parse(text);
  // The unit must be written back with the number, since isLevelText reads it to tell dBm from
  // watts next time.
  field.setText(isLevelText(text) ? context_.level(value, " dBm") : context_.show(value, "W"));
}

}  // namespace korvan
