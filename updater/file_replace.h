#pragma once

// Puts the files of an update into the program folder so that no file is
// ever written in place: each new file is written beside its old one under
// a temporary name and then renamed over it. A running program keeps the
// file it was started from, and a copy that fails while writing leaves
// every old file as it was.

#include <QString>
#include <QStringList>

namespace korvup {

struct ReplaceResult {
  enum class Status { Done, FolderNotWritable, Failed };
  Status status = Status::Done;
  QString message;      // German; empty when done
  QStringList written;  // file names now in the program folder
};

// Copies the regular files of sourceFolder (no links, no sub-folders) into
// targetFolder. The new files keep their own permissions; a file that
// replaces an executable file, and the file named executableName, are made
// executable.
ReplaceResult replaceFiles(const QString& sourceFolder, const QString& targetFolder, const QString& executableName);

// The temporary name a new file has in the program folder until it
// replaces the old one.
QString stagedName(const QString& fileName);

}  // namespace korvup
