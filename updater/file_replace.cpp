/*
 * Brings the files of an unpacked update into the program folder as one transaction. replaceFiles
 * undoes what a killed run left, has makePlan compare both folders without changing either, lets
 * Staging prepare copies and hard links, makes missing folders, writes the journal and then
 * renames file by file. Before the first rename a failure needs just the made folders and the
 * staging folder removed; after it, rollBack has to restore files as well. One index runs through
 * all steps: it picks a file in Plan and its numbered names in Staging.
 */
#include "file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "atomic_file.h"
#include "staging.h"
#include "system_error.h"

namespace korvup {

namespace {

// files, sources and modes run in parallel: index i means the same file in each, and the same
// number in the staging folder. Sorting or extending one of them alone would put wrong contents
// under a name.
struct Plan {
  std::vector<StagedEntry> files;
  std::vector<QString> sources;
  std::vector<mode_t> modes;
  QStringList folders;  // folders of the update missing in the program folder, parents first
};

ReplaceResult failure(ReplaceResult::Status status, const QString& message) {
  ReplaceResult result;
  result.status = status;
  result.message = message;
  return result;
}

ReplaceResult refused(const QString& message) {
  return failure(ReplaceResult::Status::Failed, message + QStringLiteral(" Es wurde nichts kopiert."));
}

// Group and others get execute where they may read, the owner in any case: 0644 becomes 0755, 0640
// becomes 0750 and 0600 becomes 0700.
mode_t withExecute(mode_t mode) {
  mode |= S_IXUSR;
  if (mode & S_IRGRP) mode |= S_IXGRP;
  if (mode & S_IROTH) mode |= S_IXOTH;
  return mode;
}

// Looks at each part of the path, so a reserved name deep in a sub-folder is found too. Control
// characters are refused because the journal written by Staging ends its lines with newline; a
// name holding one would be read back wrongly by recoverLeftovers.
bool nameAllowed(const QString& relative) {
  for (const QString& part : relative.split(QLatin1Char('/'))) {
    if (part.startsWith(QLatin1String(kReservedPrefix))) return false;
    for (QChar c : part)
      if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  }
  return true;
}

// The update's entries, checked against the program folder; a message when
// the update cannot be taken.
std::optional<QString> makePlan(const QString& sourceFolder, const QString& targetFolder, const QString& executableName,
                                Plan& plan) {
  const QDir source(sourceFolder);
  const QDir target(targetFolder);
  QStringList entries;
  QDirIterator walk(sourceFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
  while (walk.hasNext()) entries << source.relativeFilePath(walk.next());
  // A folder's path is a prefix of the paths inside it, so sorting puts "a" before "a/b".
  // replaceFiles makes the folders in this order, and mkdir fails where the parent is missing.
  std::sort(entries.begin(), entries.end());

  for (const QString& relative : entries) {
    const QFileInfo entry(source.filePath(relative));
    // isFile and isDir look through a link at its target, hence the separate test for links.
    if (entry.isSymLink() || !(entry.isFile() || entry.isDir())) continue;
    if (!nameAllowed(relative))
      return "Das Update enthält den Namen " + relative + ", den der Updater nicht übernimmt.";
    const QString targetPath = target.filePath(relative);
    struct stat old {};
    // lstat describes a link itself. A link to a folder is therefore not taken for a folder below,
    // and an update folder of that name is refused instead of being filled through the link.
    const bool exists = ::lstat(QFile::encodeName(targetPath).constData(), &old) == 0;
    if (entry.isDir()) {
      if (!exists)
        plan.folders << relative;
      else if (!S_ISDIR(old.st_mode))
        return "Im Programmordner ist " + relative + " kein Ordner, das Update bringt dort einen.";
      continue;
    }
    if (exists && S_ISDIR(old.st_mode)) return "Im Programmordner ist " + relative + " ein Ordner.";
    struct stat mode {};
    if (::stat(QFile::encodeName(entry.absoluteFilePath()).constData(), &mode) != 0)
      return "Die Datei " + relative + " des Updates ist nicht lesbar: " + korvan::systemErrorText(errno) + ".";
    // old holds something useful only where lstat succeeded, so exists is tested first. relative
    // is the whole path: an executableName of "app" does not match "bin/app".
    const bool executable = relative == executableName || (exists && S_ISREG(old.st_mode) && (old.st_mode & S_IXUSR));
    plan.files.push_back({relative, exists});
    plan.sources.push_back(entry.absoluteFilePath());
    // The mask keeps the nine permission bits and drops set-user-ID, set-group-ID and sticky.
    plan.modes.push_back(executable ? withExecute(mode.st_mode & 0777) : (mode.st_mode & 0777));
  }
  return std::nullopt;
}

// Puts the old files back (and takes new ones away) for the first `count`
// files renamed in. Returns the files that could not be put back.
QStringList rollBack(const Staging& staging, const Plan& plan, size_t count, const QDir& target) {
  QStringList notRestored;
  // Counts down without taking the unsigned index below 0: count 2 gives 1, then 0. The file at
  // index count is the one whose rename failed, so it is left alone.
  for (size_t i = count; i-- > 0;) {
    const QByteArray path = QFile::encodeName(target.filePath(plan.files[i].relativePath));
    const bool restored = plan.files[i].hadOld
                              ? std::rename(QFile::encodeName(staging.oldFile(i)).constData(), path.constData()) == 0
                              : ::unlink(path.constData()) == 0;
    if (!restored) notRestored << plan.files[i].relativePath;
  }
  // Comes after the files, because rmdir removes empty folders only.
  removeMadeFolders(target.path(), plan.folders);
  return notRestored;
}

}  // namespace

ReplaceResult replaceFiles(const QString& sourceFolder, const QString& targetFolder, const QString& executableName) {
  const QDir target(targetFolder);
  if (!QFileInfo(sourceFolder).isDir())
    return failure(ReplaceResult::Status::Failed, "Der Update-Ordner " + sourceFolder + " fehlt.");
  if (!QFileInfo(targetFolder).isDir())
    return failure(ReplaceResult::Status::Failed, "Der Programmordner " + targetFolder + " fehlt.");
  // Must run before makePlan, since it may put back or delete files and the plan records which
  // ones exist.
  recoverLeftovers(targetFolder);

  Plan plan;
  if (const auto message = makePlan(sourceFolder, targetFolder, executableName, plan)) return refused(*message);

  const std::optional<Staging> staging = Staging::create(targetFolder);
  if (!staging) {
    // Saved at once, because building the messages may change errno.
    const int error = errno;
    if (error == EACCES || error == EROFS || error == EPERM)
      return failure(ReplaceResult::Status::FolderNotWritable,
                     "Der Programmordner " + targetFolder + " ist nicht beschreibbar. Es wurde nichts kopiert.");
    return refused("Im Programmordner " + targetFolder + " kann der Updater nicht arbeiten (" +
                   korvan::systemErrorText(error) + ").");
  }

  // Phase 1: every new file written and synced, every old one kept; the
  // program folder is not touched yet.
  for (size_t i = 0; i < plan.files.size(); ++i) {
    const QString& name = plan.files[i].relativePath;
    auto problem = staging->stage(i, plan.sources[i], plan.modes[i]);
    // Runs only when the copy succeeded. A file without a predecessor gets no old file, and
    // rollBack deletes it instead.
    if (!problem && plan.files[i].hadOld) problem = staging->keepOld(i, target.filePath(name));
    if (!problem) continue;
    staging->remove();
    return failure(ReplaceResult::Status::Failed,
                   "Kopieren von " + name + " fehlgeschlagen (" + *problem + "). Die alten Dateien sind unverändert.");
  }
  // Made after all copies succeeded, so a failure in the loop above leaves no new folders behind.
  for (const QString& folder : plan.folders) {
    if (::mkdir(QFile::encodeName(target.filePath(folder)).constData(), 0755) == 0) continue;
    const QString why = korvan::systemErrorText(errno);
    // Gets the whole list although the later folders were not made; rmdir fails on those without
    // effect.
    removeMadeFolders(targetFolder, plan.folders);
    staging->remove();
    return failure(ReplaceResult::Status::Failed, "Anlegen des Ordners " + folder + " fehlgeschlagen (" + why +
                                                      "). Die alten Dateien sind unverändert.");
  }
  // The last step before the first rename: with journal and mark on disk, the next run can undo
  // this one if it is killed in the loop below.
  if (const auto problem = staging->beginRenaming(plan.files, plan.folders)) {
    removeMadeFolders(targetFolder, plan.folders);
    staging->remove();
    return failure(ReplaceResult::Status::Failed,
                   "Vorbereiten des Updates fehlgeschlagen (" + *problem + "). Die alten Dateien sind unverändert.");
  }

  // Phase 2: the new files renamed in; on a failure the old ones go back.
  ReplaceResult result;
  for (size_t i = 0; i < plan.files.size(); ++i) {
    const QString& name = plan.files[i].relativePath;
    if (korvan::fileWriteCalls().rename(QFile::encodeName(staging->newFile(i)).constData(),
                                        QFile::encodeName(target.filePath(name)).constData()) == 0) {
      // failure() builds a fresh result, so these names reach the caller only when every rename
      // succeeded.
      result.written << name;
      continue;
    }
    const QString why = korvan::systemErrorText(errno);
    const QStringList notRestored = rollBack(*staging, plan, i, target);
    staging->finishRenaming();
    QString message = "Ersetzen von " + name + " fehlgeschlagen (" + why + "). ";
    if (notRestored.isEmpty()) {
      staging->remove();
      message += "Die alten Dateien sind wiederhergestellt.";
    } else {
      message += "Nicht wiederhergestellt: " + notRestored.join(", ") + "; die alten Dateien liegen in " +
                 staging->path() + ".";
    }
    return failure(ReplaceResult::Status::Failed, message);
  }
  // The mark must go before the folder. If a run were killed inside remove with the mark still
  // there, the next one would take deleted or renamed new files alike for finished renames and put
  // old files back.
  staging->finishRenaming();
  staging->remove();
  return result;
}

}  // namespace korvup
