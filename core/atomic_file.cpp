#include "atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

#include "system_error.h"

namespace korvan {

namespace {

const FileWriteCalls kSystemCalls{::write, ::fsync, ::rename};
const FileWriteCalls* calls = &kSystemCalls;

// The mode a new file gets from open(): 0666 less the umask. umask() can
// only be read by setting it, which would race with other threads.
mode_t newFileMode() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("Umask:")) {
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) return 0666 & ~mode_t(mask);
      }
  return 0644;
}

// Temporary files of earlier writes of this file: its name, a dot and six
// letters or digits (mkstemp's and Qt's own pattern). One another program
// is still writing is locked and stays.
void removeStaleTemporaries(const QString& path) {
  const QFileInfo file(path);
  const QDir folder = file.absoluteDir();
  const QRegularExpression pattern(QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) +
                                                                       QStringLiteral("\\.[A-Za-z0-9]{6}")));
  const QStringList names =
      folder.entryList({file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    if (!pattern.match(name).hasMatch()) continue;
    const QByteArray candidate = QFile::encodeName(folder.filePath(name));
    const int fd = ::open(candidate.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(candidate.constData(), &named) == 0 &&
        named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
      ::unlink(candidate.constData());
    ::close(fd);
  }
}

QString failure(const QString& path, const QString& reason, bool existed) {
  QString message = QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(path) +
                    QStringLiteral("\" konnte nicht geschrieben werden: ") + reason + QLatin1Char('.');
  if (existed) message += QStringLiteral(" Die bisherige Datei ist unverändert.");
  return message;
}

// The folder's entry for the new name reaches the disk; the file's content
// already has. A folder that cannot be synced keeps the new file all the same.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeAll(int fd, QByteArrayView content) {
  const char* data = content.data();
  qsizetype left = content.size();
  while (left > 0) {
    const ssize_t written = calls->write(fd, data, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // No progress and no error: the disk takes nothing more.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

void setFileWriteCalls(const FileWriteCalls* replacement) { calls = replacement ? replacement : &kSystemCalls; }

const FileWriteCalls& fileWriteCalls() { return *calls; }

std::optional<QString> replaceFile(const QString& path, const QByteArray& content) {
  const QByteArray target = QFile::encodeName(path);
  struct stat old {};
  const bool existed = ::lstat(target.constData(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return failure(path, systemErrorText(EISDIR), false);
  // A link or any other kind of file in the way gets a plain new file.
  const mode_t mode = existed && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode();

  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failure(path, systemErrorText(errno), existed);
  // Marks the file as being written, for removeStaleTemporaries.
  ::flock(fd, LOCK_EX);

  const auto abandon = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temporary.constData());
    return failure(path, systemErrorText(error), existed);
  };
  if (!writeAll(fd, content)) return abandon(errno, true);
  if (::fchmod(fd, mode) != 0) return abandon(errno, true);
  if (calls->fsync(fd) != 0) return abandon(errno, true);
  if (::close(fd) != 0 && errno != EINTR) return abandon(errno, false);
  if (calls->rename(temporary.constData(), target.constData()) != 0) return abandon(errno, false);

  syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
  removeStaleTemporaries(path);
  return std::nullopt;
}

}  // namespace korvan
