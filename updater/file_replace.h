#pragma once

// Puts the files of an update into the program folder all or nothing, as
// far as the file system allows: every new file is first written into a
// fresh staging folder of the updater's own and synced, the old files are
// kept there, and only then are the new files renamed into place. A failure
// while renaming puts the old files back; a run killed while renaming is
// undone by the next run. No file is written in place or through a link,
// so a running program keeps the file it was started from.

#include <QString>
#include <QStringList>

namespace korvup {

struct ReplaceResult {
  enum class Status { Done, FolderNotWritable, Failed };
  Status status = Status::Done;
  QString message;      // German; empty when done
  QStringList written;  // the files now in the program folder, '/' separated
};

// Copies the regular files of sourceFolder and its sub-folders (links and
// other kinds of file are no part of an unpacked update and are left out)
// into targetFolder. The new files keep their own permissions; a file that
// replaces an executable file, and the file named executableName, are made
// executable. An update that holds a name reserved for the updater
// (kReservedPrefix), or whose file or folder would take the place of a
// folder or of a file or link, is refused before anything is written.
ReplaceResult replaceFiles(const QString& sourceFolder, const QString& targetFolder, const QString& executableName);

}  // namespace korvup
