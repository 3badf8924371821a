#pragma once

// How a window's controls are kept in the settings file: one row per key,
// declared beside the controls it stores, read and written by one generic
// reader/writer (app/settings_file).

#include <QString>
#include <functional>
#include <vector>

namespace korvan {

enum class IniValue {
  Text,     // an edit's text or a label's caption, as shown
  Integer,  // a radio group's item (-1: none) or a page control's page
  Boolean,  // a check box: "1" or "0"
  Colour,   // a control's font colour by name ("clMedGray") or "$" and 8 hex digits
  Float,    // a number kept by a page, with the separator in use
};

struct SettingRow {
  QString key;
  IniValue type = IniValue::Text;
  // The control whose text, item, page, check or font colour is stored;
  // empty for a value the row reaches through `get` and `set`.
  QString control;
  // Used when the key is missing or unreadable. In a text "," stands for
  // the separator in use.
  QString fallback;
  // A radio group's item for a negative value.
  int negativeItem = 0;
  // Written but never read.
  bool writeOnly = false;
  // Rows without a control: the value written and how a read value is applied.
  std::function<QString()> get;
  std::function<void(const QString&)> set;
  // Runs once the whole section is set (texts first, then selections and
  // check states), given the value read. When it fails the row gets its
  // fallback and the step runs again with that.
  std::function<void(const QString&)> then;
};

struct SettingSection {
  QString name;
  std::vector<SettingRow> rows;
  // Selections and check states whose click handlers depend on each other
  // are read in this order of keys; the others follow in the rows' order.
  std::vector<QString> selectionOrder = {};
};

// Row helpers for the common cases.
inline SettingRow textRow(QString key, QString control, QString fallback) {
  return {
      .key = std::move(key), .type = IniValue::Text, .control = std::move(control), .fallback = std::move(fallback)};
}
inline SettingRow itemRow(QString key, QString control, int fallback, int negativeItem) {
  return {.key = std::move(key),
          .type = IniValue::Integer,
          .control = std::move(control),
          .fallback = QString::number(fallback),
          .negativeItem = negativeItem};
}
inline SettingRow colourRow(QString key, QString control, QString fallback) {
  return {
      .key = std::move(key), .type = IniValue::Colour, .control = std::move(control), .fallback = std::move(fallback)};
}
// A boolean the program always writes as 0 and does not read.
inline SettingRow alwaysZeroRow(QString key) {
  return {
      .key = std::move(key), .type = IniValue::Boolean, .writeOnly = true, .get = [] { return QStringLiteral("0"); }};
}

}  // namespace korvan
