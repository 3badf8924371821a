/*
 * Picks the folder for the settings file by comparing paths as text. currentSettingsFolderInputs
 * collects what the machine says, and chooseSettingsFolder decides from those inputs alone,
 * without touching the disk, so a caller can try both platforms' rules with made-up values. The
 * comparisons need both sides in the same form, which is why the paths are resolved or given
 * native separators while they are collected.
 */
#include "settings_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace korvan {

namespace {

bool isWithin(const QString& folder, const QString& root) {
  const QString cleanRoot = QDir::cleanPath(root);
  // A prefix of "/" would take in every folder, build trees included.
  if (root.isEmpty() || cleanRoot == QLatin1String("/")) return false;
  const QString clean = QDir::cleanPath(folder);
  // The added slash keeps neighbours apart: with the root /opt, /opt/korvan lies within it and
  // /optional does not.
  return clean == cleanRoot || clean.startsWith(cleanRoot + QLatin1Char('/'));
}

// Folders of the system and of installed programs: never written to.
bool isInstalledFolder(const QString& folder, const QString& installPrefix) {
  static const QStringList kSystemFolders = {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib64", "/etc"};
  if (isWithin(folder, installPrefix)) return true;
  for (const QString& root : kSystemFolders)
    if (isWithin(folder, root)) return true;
  return false;
}

// Symbolic links lead to where the file really lies (/bin is /usr/bin).
QString resolved(const QString& path) {
  // canonicalFilePath is empty for a path that does not exist; the path as given is kept then and
  // still compares as text.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

}  // namespace

QString chooseSettingsFolder(const SettingsFolderInputs& in) {
  if (in.windowsRule) {
    // Exact, case-sensitive comparison on purpose.
    if (in.programFolder == in.programFilesFolder + QStringLiteral("\\Marbek_Software\\Korvan"))
      return in.appDataFolder + QStringLiteral("\\Marbek_Software\\Korvan");
    return in.programFolder;
  }
  // Being writable is not enough: /usr/local/bin is refused here even when the user may write to
  // it.
  if (in.programFolderWritable && !isInstalledFolder(in.programFolder, in.installPrefix)) return in.programFolder;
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
  in.programFolder = resolved(programFolder);
  in.installPrefix = resolved(QStringLiteral(KORVAN_INSTALL_PREFIX));
  in.programFolderWritable = QFileInfo(in.programFolder).isWritable();
  in.configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
  return in;
}

}  // namespace korvan
