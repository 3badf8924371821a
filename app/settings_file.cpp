/*
 * Moves values between the settings file and the controls, guided by rows that name a key, a type
 * and a control or functions of their own. Writing asks each row for its text. Reading first
 * settles the file's decimal separator, then takes each section in three passes: texts, numbers
 * and colours, then selections, then the follow-up steps. A stored value that is missing or
 * unreadable gives way to the row's fallback, so damage to one key does not stop the rest.
 */
#include "settings_file.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <exception>

#include "errors.h"
#include "fpflags.h"

namespace korvan {

namespace {

// No field shows more; a longer value is damage, not a setting.
constexpr qsizetype kLongestText = 256;

// Blanks around the number are accepted, but the rest must be an integer: " 7 " gives 7, "3x"
// gives nothing.
std::optional<int> integerOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Takes "cl" followed by letters, such as clRed, or "$" with exactly eight hex digits, such as
// $00FF8000.
bool isColourName(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^(cl[A-Za-z]+|\\$[0-9A-Fa-f]{8})$"));
  return pattern.match(text).hasMatch();
}

QString numberText(const QString& text, QChar separator) {
  QString out = text;
  return out.replace(separator, QLatin1Char('.'));
}

bool runsFirst(IniValue type) { return type == IniValue::Text || type == IniValue::Float || type == IniValue::Colour; }

// Keys named in selectionOrder come first, in that order, and the remaining selections follow in
// row order. "Optionen" thus applies Kurzhinweise and AutoUpdate before Kommastellen, though
// Kommastellen is its first row. The pointers lead into section.rows, so the section must outlive
// the result.
std::vector<const SettingRow*> selectionsInReadOrder(const SettingSection& section) {
  std::vector<const SettingRow*> order;
  for (const QString& key : section.selectionOrder)
    for (const SettingRow& row : section.rows)
      if (row.key == key && !runsFirst(row.type)) order.push_back(&row);
  for (const SettingRow& row : section.rows)
    if (!runsFirst(row.type) && std::find(order.begin(), order.end(), &row) == order.end()) order.push_back(&row);
  return order;
}

}  // namespace

SettingsFile::SettingsFile(Context& context, std::vector<Form*> windows)
    : context_(context), windows_(std::move(windows)) {}

// Only a stored point counts as a point; a missing key or any other text means comma.
QChar SettingsFile::storedSeparator(const IniFile& ini) {
  const auto stored = ini.value(QStringLiteral("Dezimalseparator"), QStringLiteral("Dezimals"));
  return stored == QStringLiteral(".") ? QLatin1Char('.') : QLatin1Char(',');
}

// If two windows have a control of the same name, the earlier window in the list wins.
Control* SettingsFile::find(const QString& name) const {
  for (Form* window : windows_)
    if (Control* control = window->find(name)) return control;
  return nullptr;
}

// A row's own get comes before any control. Without a matching control the fallback is written, so
// the key still appears in the file. Edit texts go out as shown, with the current separator, which
// is why the separator is stored too.
QString SettingsFile::written(const SettingRow& row) const {
  if (row.get) return row.get();
  Control* control = find(row.control);
  if (!control) return row.fallback;
  if (row.type == IniValue::Colour) return control->colour();
  switch (control->kind()) {
    case ControlKind::Edit:
      return static_cast<Edit*>(control)->text();
    case ControlKind::Label:
      return static_cast<Label*>(control)->caption();
    case ControlKind::RadioGroup:
      return QString::number(static_cast<RadioGroup*>(control)->itemIndex());
    case ControlKind::PageControl:
      return QString::number(static_cast<PageControl*>(control)->pageIndex());
    case ControlKind::CheckBox:
      return static_cast<CheckBox*>(control)->checked() ? QStringLiteral("1") : QStringLiteral("0");
    default:
      return row.fallback;
  }
}

void SettingsFile::IniFileschreiben(IniFile& ini, const std::vector<SettingSection>& writeOrder) const {
  for (const SettingSection& section : writeOrder)
    for (const SettingRow& row : section.rows) ini.setValue(section.name, row.key, written(row));
}

// Converts both the comma and the file's separator to the current one. With a stored point and a
// current comma, "1.5" becomes "1,5"; with the two swapped, "1,5" becomes "1.5". Other types keep
// their fallback unchanged.
QString SettingsFile::fallback(const SettingRow& row) const {
  QString text = row.fallback;
  if (row.type != IniValue::Text) return text;
  text.replace(QLatin1Char(','), context_.separator());
  return text.replace(stored_, context_.separator());
}

// Returns the value in the form apply() expects, or nothing so that the caller uses the fallback.
// An overlong text is dropped whole, not cut, since a shortened value could pass for a real one.
std::optional<QString> SettingsFile::readable(const SettingRow& row, const std::optional<QString>& stored) const {
  if (!stored) return std::nullopt;
  switch (row.type) {
    case IniValue::Text: {
      if (stored->size() > kLongestText) return std::nullopt;
      QString text = withoutControlCharacters(*stored);
      return text.replace(stored_, context_.separator());
    }
    case IniValue::Integer:
    case IniValue::Boolean: {
      const auto value = integerOf(*stored);
      if (!value) return std::nullopt;
      // Any integer other than 0 counts as true, so a stored -1 becomes "1".
      if (row.type == IniValue::Boolean) return *value != 0 ? QStringLiteral("1") : QStringLiteral("0");
      return QString::number(*value);
    }
    case IniValue::Colour:
      return isColourName(stored->trimmed()) ? std::optional<QString>(stored->trimmed()) : std::nullopt;
    case IniValue::Float: {
      bool ok = false;
      // Reads "2,5" and "2.5" alike, whatever separator the file names.
      const double value = numberText(stored->trimmed(), QLatin1Char(',')).toDouble(&ok);
      return ok && std::isfinite(value) ? std::optional<QString>(QString::number(value, 'g', 17)) : std::nullopt;
    }
  }
  return std::nullopt;
}

void SettingsFile::apply(const SettingRow& row, const QString& value) {
  if (row.set) {
    row.set(value);
    return;
  }
  Control* control = find(row.control);
  if (!control) return;
  // Tested before the kind of control, because a colour row may name an Edit or a Label whose text
  // must not be replaced.
  if (row.type == IniValue::Colour) {
    control->setColour(value);
    return;
  }
  switch (control->kind()) {
    case ControlKind::Edit:
      static_cast<Edit*>(control)->setText(value);
      break;
    case ControlKind::Label:
      static_cast<Label*>(control)->setCaption(value);
      break;
    case ControlKind::RadioGroup: {
      const int index = integerOf(value).value_or(0);
      static_cast<RadioGroup*>(control)->setItemIndex(index < 0 ? row.negativeItem : index);
      break;
    }
    case ControlKind::PageControl: {
      auto* pages = static_cast<PageControl*>(control);
      const int index = integerOf(value).value_or(0);
      const int last = int(pages->pages().size()) - 1;
      // A negative index takes the row's fallback, and one that is too large takes the last page:
      // with three pages, a stored 9 opens index 2.
      pages->setPageIndex(std::min(index < 0 ? integerOf(row.fallback).value_or(0) : index, last));
      break;
    }
    case ControlKind::CheckBox:
      static_cast<CheckBox*>(control)->setChecked(value != QStringLiteral("0"));
      break;
    default:
      break;
  }
}

void SettingsFile::reportOnce(const QString& message) {
  // Comes before the early return, so that flags from an error that is not reported are cleared as
  // well and cannot upset a later check.
  clearFloatFlags();
  if (reported_) return;
  reported_ = true;
  context_.ui().errorReport(message);
}

// The error is caught for each row, so one refused value does not keep the following rows from
// loading. Rows that are only written and have no set of their own are skipped.
void SettingsFile::applyRow(const SettingRow& row, const IniFile& ini, const QString& section) {
  if (row.writeOnly && !row.set) return;
  const auto value = readable(row, ini.value(section, row.key));
  try {
    apply(row, value.value_or(fallback(row)));
  } catch (const CalcError& error) {
    reportOnce(error.message());
  }
}

// Runs the step with the same value that applyRow entered. If the step cannot read it, the
// fallback is entered and the step runs once more; only a failure of that second run is reported.
void SettingsFile::runStep(const SettingRow& row, const IniFile& ini, const QString& section) {
  if (!row.then) return;
  const auto value = readable(row, ini.value(section, row.key));
  try {
    row.then(value.value_or(fallback(row)));
    return;
  } catch (const FloatError& error) {
    // The values were taken when they were entered; the calculation failed
    // then as it fails now. Putting defaults in their place would change
    // what the user left.
    reportOnce(error.message());
    return;
  } catch (const CalcError&) {
    clearFloatFlags();
  }
  // A text the step cannot read: the row's fallback takes its place.
  try {
    apply(row, fallback(row));
    row.then(fallback(row));
  } catch (const CalcError& error) {
    reportOnce(error.message());
  }
}

void SettingsFile::IniFileLaden(const IniFile& ini, const std::vector<SettingSection>& readOrder) {
  // Must come before any row is read, since readable() and fallback() both convert from stored_.
  // Resetting reported_ allows one report for each load.
  stored_ = storedSeparator(ini);
  reported_ = false;
  for (const SettingSection& section : readOrder) {
    for (const SettingRow& row : section.rows)
      if (runsFirst(row.type)) applyRow(row, ini, section.name);
    for (const SettingRow* row : selectionsInReadOrder(section)) applyRow(*row, ini, section.name);
    // Runs last, so a step can rely on every value of its section, as the one that combines Links
    // and Oben does.
    for (const SettingRow& row : section.rows) runStep(row, ini, section.name);
  }
}

// The options come before the pages, so the number of decimals is set when page values arrive. The
// result view closes the list.
std::vector<SettingSection> SettingsLayout::readOrder() const {
  std::vector<SettingSection> order{mainWindow, windowPlace, options, separator};
  order.insert(order.end(), pages.begin(), pages.end());
  order.push_back(resultView);
  return order;
}

// Names the same sections as readOrder(); a new section has to go into both, or it is stored
// without being loaded or the reverse.
std::vector<SettingSection> SettingsLayout::writeOrder() const {
  std::vector<SettingSection> order = pages;
  order.insert(order.end(), {mainWindow, windowPlace, options, separator, resultView});
  return order;
}

// The row has no set and is write-only, so loading passes over it; storedSeparator() reads the key
// instead.
SettingSection separatorSection(QChar separator) {
  return {"Dezimalseparator",
          {{.key = "Dezimals", .type = IniValue::Text, .fallback = ",", .writeOnly = true, .get = [separator] {
              return QString(separator);
            }}}};
}

}  // namespace korvan
