#pragma once

// Starting the updater and the new version, and the German texts for a start
// that the system refuses.

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace korvan {

// The German text for a start that failed, by the system's error number.
QString ShellExecuteErrorMessage(int error);

// Why the program file cannot be started, found before trying; nothing when
// nothing stands in the way.
std::optional<QString> startObstacle(const QString& program);

// Starts a program that runs on its own, in the given working folder; the
// reason when it does not start.
std::optional<QString> startDetached(const QString& program, const QString& folder);

// The updater as a child process of this program.
class UpdaterRun {
 public:
  struct Handlers {
    std::function<void(const QString& reason)> failedToStart;
    std::function<void(int exitCode, bool crashed)> ended;
  };
  UpdaterRun();
  // Waits for a running updater, without its handlers.
  ~UpdaterRun();
  UpdaterRun(const UpdaterRun&) = delete;
  UpdaterRun& operator=(const UpdaterRun&) = delete;

  void start(const QString& program, const QStringList& arguments, const QString& folder, Handlers handlers);
  // Ending the program never cuts the updater short: a copy broken off
  // half-way would mix two versions. Its end is handled as any other.
  void waitForEnd();
  // The first lines the updater wrote to its error output.
  QString report();

 private:
  void forgetHandlers();

  std::unique_ptr<QProcess> process_;
  QMetaObject::Connection failed_;
  QMetaObject::Connection ended_;
};

}  // namespace korvan
