// Korvup1 [--documents DIR] [--program-dir DIR]
//
// Copies the newest downloaded version (see update_folder.h) into the folder
// of its own program file and ends. The options exist for tests; without
// them the documents folder is the user's and the program folder is the
// updater's own.
//
// Standard output shows what the updater did, one line each: "Pfad: " and
// the program folder, "DownloadOrdner: " and the update folder, then "OK"
// or "Geht nicht". A failure also puts a German message on standard error
// for the calculator to show, and the exit status says which failure it was
// (see ExitStatus).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "file_replace.h"
#include "update_folder.h"

namespace {

enum ExitStatus {
  kDone = 0,
  kNoUpdate = 1,     // no update folder, or one without its program file
  kUsage = 2,        // unknown option
  kNotWritable = 3,  // the program folder takes no files; nothing was copied
  kCopyFailed = 4,   // the old files are in place again (the message says so)
};

void printLine(FILE* stream, const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

int fail(int status, const QString& message) {
  printLine(stdout, QStringLiteral("Geht nicht"));
  printLine(stderr, message);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString programFolder = QCoreApplication::applicationDirPath();
  const QStringList args = QCoreApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == QLatin1String("--documents") && hasValue) {
      documents = args[++i];
    } else if (args[i] == QLatin1String("--program-dir") && hasValue) {
      programFolder = args[++i];
    } else {
      printLine(stderr, QStringLiteral("Aufruf: Korvup1 [--documents ORDNER] [--program-dir ORDNER]"));
      return kUsage;
    }
  }
  programFolder = QDir(programFolder).absolutePath();
  printLine(stdout, QStringLiteral("Pfad: ") + QDir::toNativeSeparators(programFolder + QLatin1Char('/')));

  const std::optional<korvup::UpdateFolder> update = korvup::newestUpdateFolder(documents);
  if (!update)
    return fail(kNoUpdate, QStringLiteral("Kein Update gefunden: im Ordner ") + korvup::downloadFolder(documents) +
                               QStringLiteral(" liegt kein Ordner KorvanV<Version>."));
  printLine(stdout, QStringLiteral("DownloadOrdner: ") + QDir::toNativeSeparators(update->path + QLatin1Char('/')));
  // A folder without its program is an unfinished download: copying the rest
  // would mix two versions.
  if (!QFileInfo(QDir(update->path).filePath(update->programFile)).isFile())
    return fail(kNoUpdate, QStringLiteral("Das Update in ") + update->path + QStringLiteral(" ist unvollständig: ") +
                               update->programFile + QStringLiteral(" fehlt. Es wurde nichts kopiert."));

  const korvup::ReplaceResult result = korvup::replaceFiles(update->path, programFolder, update->programFile);
  switch (result.status) {
    case korvup::ReplaceResult::Status::Done:
      printLine(stdout, QStringLiteral("OK"));
      return kDone;
    case korvup::ReplaceResult::Status::FolderNotWritable:
      return fail(kNotWritable, result.message);
    case korvup::ReplaceResult::Status::Failed:
      break;
  }
  return fail(kCopyFailed, result.message);
}
