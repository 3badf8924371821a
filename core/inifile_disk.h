#pragma once

// The settings file on disk: read whatever it holds, replace it in one step.

#include <QString>
#include <optional>

#include "inifile.h"

namespace korvan {

// Files larger than this are not read (no settings file is that big).
inline constexpr qint64 kLargestIniFile = 64 * 1024 * 1024;

struct IniFileOnDisk {
  IniFile ini;
  // False when the file could not be opened, was too big or not read
  // cleanly: its bytes go to a backup copy before it is replaced.
  bool readCleanly = true;
};

IniFileOnDisk readIniFile(const QString& path);

// Writes the file through a temporary file renamed over the old one (the
// folder is created first), so a failure leaves the previous file whole.
// With backupFirst the present file is first copied to path + ".bak".
// Returns a German message naming the file when anything fails.
std::optional<QString> writeIniFile(const QString& path, const IniFile& ini, bool backupFirst);

}  // namespace korvan
