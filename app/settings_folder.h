#pragma once

#include <QString>

namespace korvan {

// Where the settings file lives. On Windows: beside the program, unless the
// program is installed in the program-files folder under
// "\Marbek_Software\Korvan", then in the user's application-data folder under
// the same name. Elsewhere an installed program's folder is not writable:
// beside the program when that folder is writable, otherwise in the user's
// configuration folder under "/Marbek_Software/Korvan".
struct SettingsFolderInputs {
  QString programFolder;
  QString programFilesFolder;  // Windows only
  QString appDataFolder;       // Windows only
  QString configFolder;        // elsewhere
  bool programFolderWritable = true;
  bool windowsRule = false;
};

QString chooseSettingsFolder(const SettingsFolderInputs& in);

// The inputs of the machine the program runs on.
SettingsFolderInputs currentSettingsFolderInputs(const QString& programFolder);

}  // namespace korvan
