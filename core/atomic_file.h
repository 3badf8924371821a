#pragma once

// Replacing a file the program writes in one step: the new content goes to a
// fresh temporary file beside it that is renamed over the old one, so that a
// failure leaves the previous file as it was. A symbolic link in the file's
// place is replaced by the new file itself, never written through.

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace korvan {

// Returns a German message naming the file and the reason when anything
// fails (every write, the flush to the disk and the rename are checked);
// the previous file is then unchanged and no temporary file is left. After
// a success the temporary files that interrupted writes of this file left
// behind are removed.
std::optional<QString> replaceFile(const QString& path, const QByteArray& content);

// Writes all of data to fd through the calls below, going on after short
// writes; false with errno set when the disk takes no more.
bool writeAll(int fd, QByteArrayView data);

// The system calls through which replaceFile writes. Tests put in calls
// that fail as a full or broken disk would; nullptr restores the system's.
struct FileWriteCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
void setFileWriteCalls(const FileWriteCalls* calls);
// The calls in force, for other writers that tests make fail the same way.
const FileWriteCalls& fileWriteCalls();

}  // namespace korvan
