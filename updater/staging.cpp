/*
 * Does the disk work of an update: it copies new files into a folder of its own, hard-links the
 * old ones beside them and keeps a journal for a later run. The order is create, then stage and
 * keepOld per file, beginRenaming, the caller's renames, finishRenaming and remove. The object
 * holds just a path; the rest of the state is on disk, where recoverLeftovers judges by the
 * journal, the mark and the numbered new files still present.
 */
#include "staging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

#include "atomic_file.h"
#include "system_error.h"

namespace korvup {

namespace {

// The journal says what to undo, the mark whether to: files are put back only while both exist.
const char kJournal[] = "journal";
const char kRenaming[] = "renaming";

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Must run before another call can overwrite errno; stage therefore takes the text before it
// closes the source.
QString reason() { return korvan::systemErrorText(errno); }

// With O_DIRECTORY this syncs a folder, which makes names added or removed there durable.
bool syncPath(const QString& path, int flags) {
  const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return false;
  const bool synced = korvan::fileWriteCalls().fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Creates a new file that must not exist yet, never through a link.
std::optional<QString> writeNew(const QString& path, QByteArrayView content, mode_t mode) {
  const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return reason();
  std::optional<QString> failure;
  // fchmod sets the mode exactly, whereas a mode given to open is reduced by the umask.
  if (!korvan::writeAll(fd, content) || ::fchmod(fd, mode) != 0 || korvan::fileWriteCalls().fsync(fd) != 0)
    failure = reason();
  if (::close(fd) != 0 && !failure && errno != EINTR) failure = reason();
  return failure;
}

}  // namespace

std::optional<Staging> Staging::create(const QString& programFolder) {
  QByteArray name = encoded(QDir(programFolder).filePath(QLatin1String(kReservedPrefix) + "XXXXXX"));
  // mkdtemp overwrites the six X's in name itself, so name holds the real path afterwards.
  if (!::mkdtemp(name.data())) return std::nullopt;
  return Staging(QFile::decodeName(name));
}

// Index 3 gives n3 and b3. recoverLeftovers builds the same names by itself, so both places must
// change together.
QString Staging::newFile(size_t index) const { return path_ + "/n" + QString::number(index); }
QString Staging::oldFile(size_t index) const { return path_ + "/b" + QString::number(index); }

std::optional<QString> Staging::stage(size_t index, const QString& source, mode_t mode) const {
  const int in = ::open(encoded(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return reason();
  const int out =
      ::open(encoded(newFile(index)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    const QString why = reason();
    ::close(in);
    return why;
  }
  std::optional<QString> failure;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || (got > 0 && !korvan::writeAll(out, QByteArrayView(buffer, got)))) {
      failure = reason();
      break;
    }
    if (got == 0) break;
  }
  // Synced before the caller renames, so a name in the program folder does not come to stand for
  // data still missing on disk.
  if (!failure && (::fchmod(out, mode) != 0 || korvan::fileWriteCalls().fsync(out) != 0)) failure = reason();
  if (::close(out) != 0 && !failure && errno != EINTR) failure = reason();
  ::close(in);
  return failure;
}

// The link is a second name for the same file: nothing is copied, and the old contents live on
// under it when the new file is renamed over target.
std::optional<QString> Staging::keepOld(size_t index, const QString& target) const {
  // linkat without AT_SYMLINK_FOLLOW keeps a link itself, not its target.
  if (::linkat(AT_FDCWD, encoded(target).constData(), AT_FDCWD, encoded(oldFile(index)).constData(), 0) != 0)
    return reason();
  return std::nullopt;
}

std::optional<QString> Staging::beginRenaming(const std::vector<StagedEntry>& entries,
                                              const QStringList& madeFolders) const {
  // A new folder lib, a replaced app and a new lib/x give the lines d lib, b app, n lib/x, with a
  // tab after the letter. File lines carry no number; their order supplies it and must match the
  // indexes given to stage.
  QByteArray journal;
  for (const QString& folder : madeFolders) journal += "d\t" + folder.toUtf8() + "\n";
  for (const StagedEntry& entry : entries)
    journal += QByteArray(entry.hadOld ? "b\t" : "n\t") + entry.relativePath.toUtf8() + "\n";
  if (auto failure = writeNew(path_ + "/" + kJournal, journal, 0600)) return failure;
  // Written after the journal is complete, because recovery acting on a partial journal would miss
  // files.
  if (auto failure = writeNew(path_ + "/" + kRenaming, {}, 0600)) return failure;
  if (!syncPath(path_, O_DIRECTORY)) return reason();
  return std::nullopt;
}

void Staging::finishRenaming() const {
  ::unlink(encoded(path_ + "/" + kRenaming).constData());
  syncPath(path_, O_DIRECTORY);
}

bool Staging::remove() const { return QDir(path_).removeRecursively(); }

void removeMadeFolders(const QString& programFolder, const QStringList& madeFolders) {
  // The list has parents first, so going backwards takes "a/b" before "a". Results are ignored: a
  // folder that still holds something stays.
  for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
    ::rmdir(encoded(QDir(programFolder).filePath(*folder)).constData());
}

void recoverLeftovers(const QString& programFolder) {
  static const QRegularExpression kStagingName(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(kReservedPrefix) + "[A-Za-z0-9]{6}"));
  const QDir folder(programFolder);
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    if (!kStagingName.match(name).hasMatch()) continue;
    const QString path = folder.filePath(name);
    QFile journal(path + "/" + kJournal);
    if (journal.open(QIODevice::ReadOnly)) {
      const bool renaming = QFileInfo::exists(path + "/" + kRenaming);
      QStringList madeFolders;
      size_t index = 0;
      for (const QByteArray& line : journal.readAll().split('\n')) {
        // Also skips the empty piece that split yields after the last newline.
        if (line.size() < 3 || line[1] != '\t') continue;
        const QString relative = QString::fromUtf8(line.mid(2));
        if (line[0] == 'd') {
          madeFolders << relative;
          continue;
        }
        const QString staged = path + "/n" + QString::number(index);
        const QString old = path + "/b" + QString::number(index);
        // Counted before the test below, so a file that was not renamed in still uses up its
        // number.
        ++index;
        // Renamed in already: the old file goes back, a file that is new
        // to the folder goes.
        if (!renaming || QFileInfo::exists(staged) || QFileInfo(staged).isSymLink()) continue;
        const QByteArray target = encoded(folder.filePath(relative));
        // With b app and n lib/x, killed after the first rename: n0 is gone, so b0 returns to app;
        // n1 is still there, so lib/x is passed over.
        if (line[0] == 'b')
          std::rename(encoded(old).constData(), target.constData());
        else
          ::unlink(target.constData());
      }
      removeMadeFolders(programFolder, madeFolders);
    }
    // Comes last, because the undo above needs the journal and the old files in it.
    QDir(path).removeRecursively();
  }
}

}  // namespace korvup
