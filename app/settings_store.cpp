/*
 * Reads the settings file for the start and rewrites it at the close, putting together the German
 * message when something went wrong. Both ways begin with readIniFile and pass its result to
 * keepUnreadFile before going on. They differ when that keeping fails: at the start the failure
 * becomes part of the notice and the values read are still used, while storing stops there with
 * the file not rewritten.
 */
#include "settings_store.h"

#include <QDir>

#include "inifile_disk.h"

namespace korvan {

namespace {

QString quoted(const QString& path) { return "\"" + QDir::toNativeSeparators(path) + "\""; }

// The empty name stands for the lines above the first section header, so damage in "" and
// "Optionen" gives: die Zeilen vor dem ersten Abschnitt, [Optionen]. With no names the text speaks
// of the whole file.
QString affectedSections(const IniFile& ini) {
  QStringList names;
  for (const QString& section : ini.damagedSections())
    names << (section.isEmpty() ? QStringLiteral("die Zeilen vor dem ersten Abschnitt") : "[" + section + "]");
  return names.isEmpty() ? QStringLiteral("die ganze Datei (kein UTF-8)") : names.join(QStringLiteral(", "));
}

QString noticeFor(const QString& path, const IniFileOnDisk& read, const std::optional<QString>& keepFailure) {
  const QString file = "Die Einstellungsdatei " + quoted(path);
  // A failure to keep the file takes the place of the sentence that names the backup, so a backup
  // is announced only when keeping it reported no failure.
  const QString kept = keepFailure ? " " + *keepFailure : QString();
  switch (read.state) {
    case IniFileOnDisk::State::Read:
      return file + " konnte nicht vollständig gelesen werden. Betroffen: " + affectedSections(read.ini) +
             ". Werte, die nicht gelesen werden konnten, haben ihre Vorgaben." +
             (keepFailure ? kept : " Die Datei wurde unverändert als " + quoted(backupPath(path)) + " aufbewahrt.");
    case IniFileOnDisk::State::TooLarge:
      return file + " ist größer als " + QString::number(kLargestIniFile / (1024 * 1024)) +
             " MB und wurde nicht gelesen; alle Werte haben ihre Vorgaben." +
             (keepFailure ? kept : " Sie wurde in " + quoted(backupPath(path)) + " umbenannt.");
    case IniFileOnDisk::State::Unreadable:
      return file + " konnte nicht gelesen werden: " + read.reason + ". Alle Werte haben ihre Vorgaben." +
             (keepFailure ? kept : " Sie wurde in " + quoted(backupPath(path)) + " umbenannt.");
    case IniFileOnDisk::State::NotAFile:
      return file + " ist keine gewöhnliche Datei, sondern " + read.reason +
             ", und wurde nicht gelesen; alle Werte haben ihre Vorgaben. Beim Beenden werden die Einstellungen in "
             "eine gewöhnliche Datei an ihrer Stelle geschrieben; was dort steht, wird dabei weder gelesen noch "
             "beschrieben.";
    case IniFileOnDisk::State::Missing:
      break;
  }
  return {};
}

}  // namespace

SettingsAtStart readSettingsAtStart(const QString& path) {
  IniFileOnDisk read = readIniFile(path);
  SettingsAtStart start;
  start.present = read.state != IniFileOnDisk::State::Missing;
  if (read.readCleanly) {
    start.ini = std::move(read.ini);
    return start;
  }
  // noticeFor still needs the damaged sections in read.ini, so the move comes after it.
  start.notice = noticeFor(path, read, keepUnreadFile(path, read));
  start.ini = std::move(read.ini);
  return start;
}

std::optional<QString> storeSettings(const QString& path, const std::function<void(IniFile&)>& putValues) {
  IniFileOnDisk read = readIniFile(path);
  if (const auto failure = keepUnreadFile(path, read)) return failure;
  putValues(read.ini);
  return writeIniFile(path, read.ini);
}

}  // namespace korvan
