#pragma once

// The settings file between the program and the disk: what the start reads,
// what the user is told when it could not be read cleanly, and the close
// that keeps what could not be read before the file is replaced.

#include <QString>
#include <functional>
#include <optional>

#include "inifile.h"

namespace korvan {

struct SettingsAtStart {
  // Something stands under the file's name: its keys (or none, when it
  // could not be read) are applied with the defaults for the rest.
  bool present = false;
  IniFile ini;
  // Said once after the start when the file was not read cleanly.
  std::optional<QString> notice;
};

// Reads the file; one not read cleanly is kept under its backup name at once.
SettingsAtStart readSettingsAtStart(const QString& path);

// Reads the file again (so that what this version does not know stays),
// keeps what could not be read, lets putValues set the keys and replaces
// the file. Returns a German message when anything fails: nothing was
// replaced then.
std::optional<QString> storeSettings(const QString& path, const std::function<void(IniFile&)>& putValues);

}  // namespace korvan
