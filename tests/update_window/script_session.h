#pragma once

// korvan-script as a child process, fed its commands a few at a time, so
// that a test can change the server between two steps of one program run.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace korvan::update_window {

class ScriptSession {
 public:
  // runAsNobody: started through setpriv as the unprivileged user nobody.
  explicit ScriptSession(const QStringList& arguments, bool runAsNobody = false);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  // Runs the commands; returns the lines they printed once all of them (and
  // everything they started in the background) have ended, or once the
  // program has ended.
  QStringList send(const QStringList& commands);
  // Closes the input and waits for the end; returns the lines still to come.
  QStringList finish();

  bool ended() const { return process_.state() == QProcess::NotRunning; }
  // Valid once ended normally; -1 after a crash.
  int exitCode() const;
  QString standardError();

 private:
  bool readLine(QString& line);

  QProcess process_;
  QByteArray pending_;
  QString errors_;
};

}  // namespace korvan::update_window
