/*
 * Runs korvan-script as a child process and cuts its standard output into lines. send() writes a
 * batch of commands plus one extra print command, and reads until the answer to that command
 * arrives or the process ends. Bytes of an unfinished line stay in pending_ from one call to the
 * next, which lets send() and finish() share readLine(). finish() closes the input and waits for
 * the end, so it belongs before exitCode().
 */
#include "script_session.h"

#include <QDeadlineTimer>

namespace korvan::update_window {

namespace {

// Printed after every batch of commands; no test prints this name itself.
const QString kMarkerCommand = QStringLiteral("print Form1.PageControl1");
const QString kMarkerLine = QStringLiteral("Form1.PageControl1=");
// Only a hung program takes this long; the wait is a bound, not a measure.
constexpr int kHangLimitMs = 60000;

}  // namespace

ScriptSession::ScriptSession(const QStringList& arguments, bool runAsNobody) {
  if (runAsNobody) {
    // setpriv replaces itself with the program it is given, so process_ then stands for
    // korvan-script itself.
    process_.start(QStringLiteral("setpriv"),
                   QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), QStringLiteral(KORVAN_SCRIPT_PATH)} +
                       arguments);
  } else {
    process_.start(QStringLiteral(KORVAN_SCRIPT_PATH), arguments);
  }
  process_.waitForStarted(kHangLimitMs);
}

ScriptSession::~ScriptSession() {
  if (ended()) return;
  process_.kill();
  process_.waitForFinished(kHangLimitMs);
}

bool ScriptSession::readLine(QString& line) {
  pending_ += process_.readAllStandardOutput();
  // The search runs on raw bytes; a UTF-8 character split between two reads is decoded once its
  // line is complete.
  const qsizetype end = pending_.indexOf('\n');
  if (end < 0) return false;
  line = QString::fromUtf8(pending_.left(end));
  pending_.remove(0, end + 1);
  return true;
}

QStringList ScriptSession::send(const QStringList& commands) {
  QStringList lines;
  if (ended()) return lines;
  process_.write((commands + QStringList{kMarkerCommand}).join(QLatin1Char('\n')).toUtf8() + '\n');
  const QDeadlineTimer limit(kHangLimitMs);
  while (!limit.hasExpired()) {
    QString line;
    while (readLine(line)) {
      if (line.startsWith(kMarkerLine)) return lines;
      lines << line;
    }
    if (ended()) break;
    // A negative time would mean waiting without limit.
    process_.waitForReadyRead(int(qMax<qint64>(1, limit.remainingTime())));
  }
  QString line;
  while (readLine(line)) lines << line;
  return lines;
}

QStringList ScriptSession::finish() {
  process_.closeWriteChannel();
  process_.waitForFinished(kHangLimitMs);
  QStringList lines;
  QString line;
  while (readLine(line)) lines << line;
  // Output that ends without a newline still counts as a line.
  if (!pending_.isEmpty()) lines << QString::fromUtf8(pending_);
  pending_.clear();
  return lines;
}

int ScriptSession::exitCode() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }

QString ScriptSession::standardError() {
  errors_ += QString::fromUtf8(process_.readAllStandardError());
  return errors_;
}

}  // namespace korvan::update_window
