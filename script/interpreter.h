#pragma once

// The headless scripting front end: drives the program's control model
// with the commands a user could give, prints what the program shows.

#include <QString>
#include <iosfwd>
#include <memory>
#include <optional>

#include "program.h"
#include "ui.h"

namespace korvan {

// Writes "\", CR, LF and TAB as "\\", "\r", "\n", "\t".
QString escapeForScript(const QString& text);

// Prints every message box, general error report, help request and opened
// address.
class ScriptUi : public UiServices {
 public:
  explicit ScriptUi(std::ostream& out) : out_(out) {}
  void errorBox(const QString& text) override;
  void errorReport(const QString& text) override;
  void openHelp(int context) override;
  bool openUrl(const QString& url) override;
  void message(const QString& text) override;
  void endProgram() override { ended_ = true; }
  bool ended() const { return ended_; }

 private:
  std::ostream& out_;
  bool ended_ = false;
};

class ScriptInterpreter {
 public:
  ScriptInterpreter(Program& program, std::ostream& out);

  // Runs one line; returns the reason when the line is not a valid command.
  std::optional<QString> execute(const QString& line);
  bool finished() const { return finished_; }

 private:
  Control* resolve(const QString& name, QString& reason) const;
  std::optional<QString> print(const QString& name, Control& control);
  std::optional<QString> exportFile(const QString& arguments);

  Program& program_;
  std::ostream& out_;
  bool finished_ = false;
};

struct ScriptOptions {
  QChar separator;
  QString settingsFolder;
  QString programFolder;
  // false: the fields keep the forms' texts instead of the start values.
  bool startValues = true;
  UpdateSetup update;
};

// Runs a whole script; returns the exit status (0, or 2 on a script error).
int runScript(std::istream& in, std::ostream& out, std::ostream& err, const ScriptOptions& options);

}  // namespace korvan
