#pragma once

// The settings file on disk: read whatever it holds, replace it in one step.

#include <QByteArray>
#include <QString>
#include <optional>

#include "inifile.h"

namespace korvan {

// Files larger than this are not read (no settings file is that big).
inline constexpr qint64 kLargestIniFile = 64 * 1024 * 1024;

struct IniFileOnDisk {
  enum class State {
    Missing,     // nothing of that name
    Read,        // a regular file, read (cleanly or not: see ini)
    NotAFile,    // a symbolic link, a FIFO, a device or a folder: not opened
    TooLarge,    // over kLargestIniFile: not read
    Unreadable,  // a regular file that could not be read
  };
  State state = State::Missing;
  IniFile ini;
  // False when something was there but not read cleanly: what it held is
  // kept (keepUnreadFile) before the file is replaced.
  bool readCleanly = true;
  QByteArray bytes;  // the bytes read, when not read cleanly
  QString reason;    // German, for NotAFile and Unreadable
};

// Never blocks (a FIFO is not opened for reading) and never follows a
// symbolic link.
IniFileOnDisk readIniFile(const QString& path);

// Keeps what a file not read cleanly held, under path + ".bak": a damaged
// file is copied there, one too large or unreadable is renamed to it. A
// link or a FIFO is no file of the program's: nothing is kept, and writing
// replaces the link itself. Returns a German message when the copy could
// not be made; the file must then not be replaced.
std::optional<QString> keepUnreadFile(const QString& path, const IniFileOnDisk& read);

inline QString backupPath(const QString& path) { return path + QStringLiteral(".bak"); }

// Writes the file through a temporary file renamed over the old one (the
// folder is created first), so a failure leaves the previous file whole.
// Returns a German message naming the file when anything fails.
std::optional<QString> writeIniFile(const QString& path, const IniFile& ini);

}  // namespace korvan
