#pragma once

#include <QString>

namespace korvan {

// Where the settings file lives. On Windows: beside the program, unless the
// program is installed in the program-files folder under
// "\Marbek_Software\Korvan", then in the user's application-data folder under
// the same name. Elsewhere the counterpart of the program-files folder is
// the prefix the program was installed to, and the system's own folders
// (/usr, /opt, ...): a program file there keeps its settings in the user's
// configuration folder under "/Marbek_Software/Korvan", as does one whose
// folder takes no files; any other (a build tree, a folder of its own)
// keeps them beside itself.
struct SettingsFolderInputs {
  QString programFolder;
  QString programFilesFolder;  // Windows only
  QString appDataFolder;       // Windows only
  QString configFolder;        // elsewhere
  QString installPrefix;       // elsewhere
  bool programFolderWritable = true;
  bool windowsRule = false;
};

QString chooseSettingsFolder(const SettingsFolderInputs& in);

// The inputs of the machine the program runs on.
SettingsFolderInputs currentSettingsFolderInputs(const QString& programFolder);

}  // namespace korvan
