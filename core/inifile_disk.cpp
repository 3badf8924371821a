#include "inifile_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "atomic_file.h"

namespace korvan {

IniFileOnDisk readIniFile(const QString& path) {
  QFile file(path);
  if (file.size() > kLargestIniFile || !file.open(QIODevice::ReadOnly)) return {IniFile{}, false};
  IniFileOnDisk read{IniFile::parse(file.read(kLargestIniFile)), true};
  read.readCleanly = read.ini.readCleanly();
  return read;
}

std::optional<QString> writeIniFile(const QString& path, const IniFile& ini, bool backupFirst) {
  const QString shown = QDir::toNativeSeparators(path);
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return "Der Ordner \"" + QDir::toNativeSeparators(folder) + "\" für die Einstellungen kann nicht angelegt werden.";
  if (backupFirst && QFile::exists(path)) {
    const QString backup = path + ".bak";
    QFile::remove(backup);
    if (!QFile::copy(path, backup))
      return "Die Einstellungsdatei \"" + shown + "\" konnte nicht gesichert werden (\"" +
             QDir::toNativeSeparators(backup) + "\"); sie bleibt unverändert.";
  }
  return replaceFile(path, ini.toBytes());
}

}  // namespace korvan
