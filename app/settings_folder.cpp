#include "settings_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvan {

QString chooseSettingsFolder(const SettingsFolderInputs& in) {
  if (in.windowsRule) {
    // Exact, case-sensitive comparison on purpose.
    if (in.programFolder == in.programFilesFolder + QStringLiteral("\\Marbek_Software\\Korvan"))
      return in.appDataFolder + QStringLiteral("\\Marbek_Software\\Korvan");
    return in.programFolder;
  }
  if (in.programFolderWritable) return in.programFolder;
  return in.configFolder + QStringLiteral("/Marbek_Software/Korvan");
}

SettingsFolderInputs currentSettingsFolderInputs(const QString& programFolder) {
  SettingsFolderInputs in;
  in.programFolder = programFolder;
#ifdef Q_OS_WIN
  in.windowsRule = true;
  in.programFilesFolder = QDir::toNativeSeparators(qEnvironmentVariable("ProgramFiles"));
  in.appDataFolder = QDir::toNativeSeparators(qEnvironmentVariable("APPDATA"));
  in.programFolder = QDir::toNativeSeparators(programFolder);
#else
  in.programFolderWritable = QFileInfo(programFolder).isWritable();
  in.configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
  return in;
}

}  // namespace korvan
