#pragma once

// Reading and writing the settings file "KorvanV361.ini" over the key rows
// that the pages and dialogs declare (settings_rows.h).

#include <QString>
#include <optional>
#include <vector>

#include "context.h"
#include "inifile.h"
#include "model.h"
#include "settings_rows.h"
#include "version.h"

namespace korvan {

class SettingsFile {
 public:
  // Controls are looked up by name in these windows, the first that has it.
  SettingsFile(Context& context, std::vector<Form*> windows);

  // Sets every row of the sections, in the order given, from the file's
  // text. Within a section texts and numbers come before selections and
  // check states (whose click handlers calculate with them), and the
  // rows' further steps come last. Nothing in the file ends the reading: an
  // unreadable value gets the row's fallback, a failed step is reported once.
  void IniFileLaden(const IniFile& ini, const std::vector<SettingSection>& readOrder);

  // Puts every row into the file's text in the order given; keys already
  // there keep their place.
  void IniFileschreiben(IniFile& ini, const std::vector<SettingSection>& writeOrder) const;

  // The stored separator: "," unless the file holds "." under "Dezimals".
  static QChar storedSeparator(const IniFile& ini);

 private:
  Control* find(const QString& name) const;
  QString written(const SettingRow& row) const;
  // The value to apply, or nothing for a missing or unreadable one.
  std::optional<QString> readable(const SettingRow& row, const std::optional<QString>& stored) const;
  QString fallback(const SettingRow& row) const;
  void apply(const SettingRow& row, const QString& value);
  void applyRow(const SettingRow& row, const IniFile& ini, const QString& section);
  void runStep(const SettingRow& row, const IniFile& ini, const QString& section);
  void reportOnce(const QString& message);

  Context& context_;
  std::vector<Form*> windows_;
  QChar stored_ = QLatin1Char(',');
  bool reported_ = false;
};

// Where the sections go in the file, in the order of writing.
struct SettingsLayout {
  std::vector<SettingSection> pages;  // the pages' sections
  SettingSection mainWindow;          // "Register"
  SettingSection windowPlace;         // "Hauptfenster": where the main window was
  SettingSection options;             // "Optionen" without the result view
  SettingSection separator;           // "Dezimalseparator"
  SettingSection resultView;          // "Optionen": the result view, read last
  std::vector<SettingSection> readOrder() const;
  std::vector<SettingSection> writeOrder() const;
};

// The section "Dezimalseparator" for a program using this separator.
SettingSection separatorSection(QChar separator);

}  // namespace korvan
