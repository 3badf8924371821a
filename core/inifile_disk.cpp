/*
 * Moves the settings file between disk and memory by way of POSIX calls. readIniFile() sorts what
 * it finds into a state and fills in the text, the raw bytes or a reason to match.
 * keepUnreadFile() takes that result and decides by state whether the old content is copied, moved
 * or left alone. It has to run before writeIniFile(), which replaces the file.
 */
#include "inifile_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "atomic_file.h"
#include "system_error.h"

namespace korvan {

namespace {

// Expects a mode that is no regular file; what the tests leave over is a character or block
// device.
QString kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return QStringLiteral("ein symbolischer Verweis");
  if (S_ISFIFO(mode)) return QStringLiteral("eine benannte Pipe (FIFO)");
  if (S_ISDIR(mode)) return QStringLiteral("ein Ordner");
  if (S_ISSOCK(mode)) return QStringLiteral("ein Socket");
  return QStringLiteral("eine Gerätedatei");
}

// ini stays empty, and readCleanly is false so that the result does not pass for a missing file.
IniFileOnDisk notRead(IniFileOnDisk::State state, const QString& reason) {
  IniFileOnDisk read;
  read.state = state;
  read.readCleanly = false;
  read.reason = reason;
  return read;
}

// Reads to the end; false with errno set on an error.
bool readAll(int fd, qint64 size, QByteArray& bytes) {
  bytes.resize(qsizetype(size));
  qint64 done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, bytes.data() + done, size_t(size - done));
    // A signal that arrived before any byte was read is no failure; the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;  // shorter than it was a moment ago
    done += got;
  }
  bytes.truncate(qsizetype(done));
  return true;
}

}  // namespace

IniFileOnDisk readIniFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::lstat(name.constData(), &named) != 0) {
    // The default result: state Missing, an empty ini and readCleanly true, so there is nothing to
    // keep.
    if (errno == ENOENT) return {};
    return notRead(IniFileOnDisk::State::Unreadable, systemErrorText(errno));
  }
  if (!S_ISREG(named.st_mode)) return notRead(IniFileOnDisk::State::NotAFile, kindOf(named.st_mode));
  // Non-blocking: should a FIFO take the file's place after the look above,
  // opening it does not wait for a writer.
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // With O_NOFOLLOW, open fails with ELOOP if the last part of the path is a symbolic link, here
    // one that appeared after lstat.
    if (errno == ELOOP) return notRead(IniFileOnDisk::State::NotAFile, kindOf(S_IFLNK));
    return notRead(IniFileOnDisk::State::Unreadable, systemErrorText(errno));
  }
  // Type and size are taken from the descriptor, since the name may by now lead to something other
  // than lstat saw.
  struct stat opened {};
  IniFileOnDisk read;
  if (::fstat(fd, &opened) != 0) {
    read = notRead(IniFileOnDisk::State::Unreadable, systemErrorText(errno));
  } else if (!S_ISREG(opened.st_mode)) {
    read = notRead(IniFileOnDisk::State::NotAFile, kindOf(opened.st_mode));
  } else if (opened.st_size > kLargestIniFile) {
    read = notRead(IniFileOnDisk::State::TooLarge, {});
  } else {
    QByteArray bytes;
    if (!readAll(fd, opened.st_size, bytes)) {
      read = notRead(IniFileOnDisk::State::Unreadable, systemErrorText(errno));
    } else {
      read.state = IniFileOnDisk::State::Read;
      read.ini = IniFile::parse(bytes);
      read.readCleanly = read.ini.readCleanly();
      // A clean file needs no second copy in memory; keepUnreadFile() uses the bytes only
      // otherwise.
      if (!read.readCleanly) read.bytes = bytes;
    }
  }
  ::close(fd);
  return read;
}

std::optional<QString> keepUnreadFile(const QString& path, const IniFileOnDisk& read) {
  const QString backup = backupPath(path);
  switch (read.state) {
    case IniFileOnDisk::State::Missing:
    case IniFileOnDisk::State::NotAFile:
      return std::nullopt;
    case IniFileOnDisk::State::Read:
      if (read.readCleanly) return std::nullopt;
      if (const auto failure = replaceFile(backup, read.bytes))
        return "Die Einstellungsdatei \"" + QDir::toNativeSeparators(path) +
               "\" konnte nicht gesichert werden; sie bleibt unverändert. " + *failure;
      return std::nullopt;
    // No bytes were kept for these two states, so the file itself is moved below; rename replaces
    // an earlier backup.
    case IniFileOnDisk::State::TooLarge:
    case IniFileOnDisk::State::Unreadable:
      break;
  }
  // Moved, not copied: a file too large to read is too large to copy.
  if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(backup).constData()) == 0) return std::nullopt;
  return "Die Einstellungsdatei \"" + QDir::toNativeSeparators(path) + "\" konnte nicht in \"" +
         QDir::toNativeSeparators(backup) + "\" umbenannt werden: " + systemErrorText(errno) +
         ". Sie bleibt unverändert.";
}

std::optional<QString> writeIniFile(const QString& path, const IniFile& ini) {
  const QString folder = QFileInfo(path).absolutePath();
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(folder))
    return "Der Ordner \"" + QDir::toNativeSeparators(folder) + "\" für die Einstellungen kann nicht angelegt werden.";
  return replaceFile(path, ini.toBytes());
}

}  // namespace korvan
