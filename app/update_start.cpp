/*
 * Launches programs through QProcess and words failures in German. The failures meet as errno
 * numbers: startObstacle picks one from file checks, while both ways of starting recover it from
 * QProcess's error text. UpdaterRun owns one QProcess at a time and cuts its two signal
 * connections before that process is replaced or destroyed.
 */
#include "update_start.h"

#include <QFileInfo>
#include <QProcess>
#include <cerrno>

namespace korvan {

namespace {

// QProcess names the system's error only in its text.
int errnoOfStartFailure(const QString& errorText) {
  // The lowest number whose text ends the message wins: on Linux, "Permission denied" at the end
  // gives 13, EACCES. Without a match, the 0 shows up as "(0)" in the default text.
  for (int error = 1; error < 200; ++error)
    if (errorText.endsWith(qt_error_string(error))) return error;
  return 0;
}

}  // namespace

QString ShellExecuteErrorMessage(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("Datei wurde nicht gefunden.");
    case ENOTDIR:
      return QStringLiteral("Verzeichnis wurde nicht gefunden.");
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return QStringLiteral(
          "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei "
          "im Netz.");
    case ENOMEM:
      return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
    case ENOEXEC:
      return QStringLiteral(
          "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");
    default:
      return QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (") + QString::number(error) + QLatin1Char(')');
  }
}

std::optional<QString> startObstacle(const QString& program) {
  const QFileInfo file(program);
  // The folder comes first, since a missing one would otherwise be reported as a missing file.
  if (!QFileInfo(file.absolutePath()).isDir()) return ShellExecuteErrorMessage(ENOTDIR);
  if (!file.exists() || file.isDir()) return ShellExecuteErrorMessage(ENOENT);
  if (!file.isExecutable()) return ShellExecuteErrorMessage(EACCES);
  return std::nullopt;
}

std::optional<QString> startDetached(const QString& program, const QString& folder) {
  QProcess starter;
  starter.setProgram(program);
  starter.setWorkingDirectory(folder);
  if (starter.startDetached()) return std::nullopt;
  return ShellExecuteErrorMessage(errnoOfStartFailure(starter.errorString()));
}

UpdaterRun::UpdaterRun() = default;

UpdaterRun::~UpdaterRun() {
  // Waiting delivers QProcess's signals, so without this the handlers could run while this object
  // is being destroyed.
  forgetHandlers();
  if (process_) process_->waitForFinished(-1);
}

void UpdaterRun::forgetHandlers() {
  QObject::disconnect(failed_);
  QObject::disconnect(ended_);
}

void UpdaterRun::start(const QString& program, const QStringList& arguments, const QString& folder, Handlers handlers) {
  forgetHandlers();
  process_ = std::make_unique<QProcess>();
  process_->setProgram(program);
  process_->setArguments(arguments);
  process_->setWorkingDirectory(folder);
  QProcess* process = process_.get();
  failed_ = QObject::connect(process, &QProcess::errorOccurred, process,
                             [process, failed = std::move(handlers.failedToStart)](QProcess::ProcessError error) {
                               // QProcess emits no finished after a failed start, so only that
                               // error is passed on here. A crash does emit finished and reaches
                               // the other handler with crashed set.
                               if (error == QProcess::FailedToStart)
                                 failed(ShellExecuteErrorMessage(errnoOfStartFailure(process->errorString())));
                             });
  ended_ = QObject::connect(process, &QProcess::finished, process,
                            [ended = std::move(handlers.ended)](int exitCode, QProcess::ExitStatus status) {
                              ended(exitCode, status == QProcess::CrashExit);
                            });
  process->start();
}

void UpdaterRun::waitForEnd() {
  if (process_ && process_->state() != QProcess::NotRunning) process_->waitForFinished(-1);
}

QString UpdaterRun::report() {
  if (!process_) return {};
  // Reading empties the buffer, so a second call returns only what has arrived since. Blank lines
  // do not count towards the eight.
  const QStringList lines =
      QString::fromLocal8Bit(process_->readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return lines.mid(0, 8).join(QStringLiteral("\r\n"));
}

}  // namespace korvan
