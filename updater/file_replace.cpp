#include "file_replace.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace korvup {

namespace {

struct PlannedFile {
  QString name;
  QString source;
  QString staged;
  QString target;
  bool executable = false;
};

// Permission bits say nothing for root or under access lists: only a file
// actually created there proves that the folder takes new files.
bool folderTakesFiles(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".Korvup1-probe-XXXXXX")));
  return probe.open();
}

QFileDevice::Permissions withExecute(QFileDevice::Permissions permissions) {
  permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
  if (permissions & QFileDevice::ReadGroup) permissions |= QFileDevice::ExeGroup;
  if (permissions & QFileDevice::ReadOther) permissions |= QFileDevice::ExeOther;
  return permissions;
}

// Writes the new file under its temporary name, flushed to the disk.
QString stage(const PlannedFile& file) {
  QFile in(file.source);
  if (!in.open(QIODevice::ReadOnly)) return in.errorString();
  QFile out(file.staged);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return out.errorString();
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 16);
    if (in.error() != QFileDevice::NoError) return in.errorString();
    if (out.write(chunk) != chunk.size()) return out.errorString();
  }
  if (!out.flush() || ::fsync(out.handle()) != 0) return out.errorString();
  QFileDevice::Permissions permissions = in.permissions();
  if (file.executable) permissions = withExecute(permissions);
  if (!out.setPermissions(permissions)) return out.errorString();
  return {};
}

ReplaceResult failure(ReplaceResult::Status status, const QString& message) {
  ReplaceResult result;
  result.status = status;
  result.message = message;
  return result;
}

}  // namespace

QString stagedName(const QString& fileName) { return QStringLiteral(".") + fileName + QStringLiteral(".Korvup1-neu"); }

ReplaceResult replaceFiles(const QString& sourceFolder, const QString& targetFolder, const QString& executableName) {
  const QDir source(sourceFolder);
  const QDir target(targetFolder);
  if (!source.exists()) return failure(ReplaceResult::Status::Failed, "Der Update-Ordner " + sourceFolder + " fehlt.");
  if (!target.exists()) return failure(ReplaceResult::Status::Failed, "Der Programmordner " + targetFolder + " fehlt.");
  if (!folderTakesFiles(targetFolder))
    return failure(ReplaceResult::Status::FolderNotWritable,
                   "Der Programmordner " + targetFolder + " ist nicht beschreibbar. Es wurde nichts kopiert.");

  std::vector<PlannedFile> plan;
  const QFileInfoList entries = source.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || !entry.isFile()) continue;
    PlannedFile file;
    file.name = entry.fileName();
    file.source = entry.absoluteFilePath();
    file.staged = target.filePath(stagedName(file.name));
    file.target = target.filePath(file.name);
    const QFileInfo old(file.target);
    if (old.isDir() && !old.isSymLink())
      return failure(ReplaceResult::Status::Failed,
                     "Im Programmordner ist " + file.name + " ein Ordner. Es wurde nichts kopiert.");
    file.executable = file.name == executableName || (old.exists() && old.isExecutable());
    plan.push_back(file);
  }

  const auto removeStaged = [&plan](size_t from) {
    for (size_t i = from; i < plan.size(); ++i) QFile::remove(plan[i].staged);
  };
  for (size_t i = 0; i < plan.size(); ++i) {
    const QString error = stage(plan[i]);
    if (error.isEmpty()) continue;
    removeStaged(0);
    return failure(ReplaceResult::Status::Failed, "Kopieren von " + plan[i].name + " fehlgeschlagen (" + error +
                                                      "). Die alten Dateien sind unverändert.");
  }

  ReplaceResult result;
  for (size_t i = 0; i < plan.size(); ++i) {
    // rename() replaces the old directory entry at once; whoever runs the
    // old file keeps it until they end.
    if (std::rename(QFile::encodeName(plan[i].staged).constData(), QFile::encodeName(plan[i].target).constData()) !=
        0) {
      const QString error = qt_error_string(errno);
      removeStaged(i);
      result.status = ReplaceResult::Status::Failed;
      result.message = "Ersetzen von " + plan[i].name + " fehlgeschlagen (" + error +
                       "). Bereits ersetzt: " + (result.written.isEmpty() ? "keine" : result.written.join(", ")) + ".";
      return result;
    }
    result.written << plan[i].name;
  }
  return result;
}

}  // namespace korvup
