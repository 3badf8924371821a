/*
 * Runs a text script against the program's control model, one command per line, and prints what
 * the program shows as lines of text. runScript sets up the program, then hands each line to
 * execute and waits for background work before it reads the next. execute splits the line, has
 * resolve find the control and acts on it. A returned string is a script error and ends the run
 * with status 2; std::nullopt means the line was accepted, even if it had no effect. ScriptUi and
 * the interpreter share one output stream, so boxes and printed values appear in the order they
 * occur.
 */
#include "interpreter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <istream>
#include <ostream>
#include <string>

#include "analysis_window.h"

namespace korvan {

namespace {

void printLine(std::ostream& out, const QString& text) {
  out << text.toStdString() << '\n';
  // Flushed line by line, so that a reader of the stream sees each result as soon as it is
  // printed.
  out.flush();
}

}  // namespace

QString escapeForScript(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      // The backslash is doubled so that the result stays unambiguous: a line feed gives \n, while
      // a typed backslash followed by n gives \\n.
      case u'\\':
        out += QStringLiteral("\\\\");
        break;
      case u'\r':
        out += QStringLiteral("\\r");
        break;
      case u'\n':
        out += QStringLiteral("\\n");
        break;
      case u'\t':
        out += QStringLiteral("\\t");
        break;
      default:
        out += c;
    }
  }
  return out;
}

void ScriptUi::errorBox(const QString& text) { printLine(out_, "box: " + escapeForScript(text)); }

void ScriptUi::errorReport(const QString& text) { printLine(out_, "error: " + escapeForScript(text)); }

void ScriptUi::openHelp(int context) { printLine(out_, "help: " + QString::number(context)); }

// Nothing is opened from a script: the program goes on as without a browser.
bool ScriptUi::openUrl(const QString& url) {
  printLine(out_, "url: " + escapeForScript(url));
  return false;
}

void ScriptUi::message(const QString& text) { printLine(out_, "message: " + escapeForScript(text)); }

ScriptInterpreter::ScriptInterpreter(Program& program, std::ostream& out) : program_(program), out_(out) {}

// Sets reason exactly when it returns null. A name with a dot is split at the first dot into
// window and control; one without a dot is looked up in every window.
Control* ScriptInterpreter::resolve(const QString& name, QString& reason) const {
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) {
    const QString formName = name.left(dot);
    const QString controlName = name.mid(dot + 1);
    for (Form* form : program_.forms()) {
      if (form->name() != formName) continue;
      if (Control* control = form->find(controlName)) return control;
      reason = "unknown control " + name;
      return nullptr;
    }
    reason = "unknown window " + formName;
    return nullptr;
  }
  // The search goes on after the first match, because a bare name must be unique among all windows
  // and their controls. With two matches the name is refused instead of silently taking one of
  // them.
  Control* found = nullptr;
  int count = 0;
  for (Form* form : program_.forms()) {
    if (form->name() == name) {
      found = form;
      ++count;
    }
    if (Control* control = form->find(name)) {
      found = control;
      ++count;
    }
  }
  if (count == 0) reason = "unknown name " + name;
  if (count > 1) reason = "ambiguous name " + name + " (qualify it by its window)";
  return count == 1 ? found : nullptr;
}

std::optional<QString> ScriptInterpreter::print(const QString& name, Control& control) {
  QString value;
  // Each cast relies on kind() naming the control's concrete class. Yes/no values are printed as 1
  // or 0.
  switch (control.kind()) {
    case ControlKind::Edit:
      value = static_cast<Edit&>(control).text();
      break;
    case ControlKind::Label:
      value = static_cast<Label&>(control).caption();
      break;
    case ControlKind::Memo:
      // The joining line feeds are escaped below, so a memo with the lines a and b prints as a\nb
      // on a single output line.
      value = static_cast<Memo&>(control).lines().join(QLatin1Char('\n'));
      break;
    case ControlKind::RadioGroup:
      value = QString::number(static_cast<RadioGroup&>(control).itemIndex());
      break;
    case ControlKind::CheckBox:
      value = static_cast<CheckBox&>(control).checked() ? "1" : "0";
      break;
    case ControlKind::PageControl:
      value = QString::number(static_cast<PageControl&>(control).pageIndex());
      break;
    case ControlKind::Form:
      value = static_cast<Form&>(control).shown() ? "1" : "0";
      break;
    case ControlKind::Button:
      value = static_cast<Button&>(control).caption();
      break;
    case ControlKind::Picture:
      value = control.visible() ? "1" : "0";
      break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<ProgressBar&>(control);
      value = QString::number(bar.position()) + "/" + QString::number(bar.maximum());
      break;
    }
  }
  printLine(out_, name + "=" + escapeForScript(value));
  return std::nullopt;
}

// "export FORMAT FILE": the analysis window's network, written as its
// "Speichern…" button writes it; a failure is the window's error box.
std::optional<QString> ScriptInterpreter::exportFile(const QString& arguments) {
  // Only the first blank separates, so a file name may contain blanks: "X my file.txt" gives the
  // format X and the file "my file.txt".
  const qsizetype blank = arguments.indexOf(QLatin1Char(' '));
  const QString format = blank < 0 ? arguments : arguments.left(blank);
  const QString file = blank < 0 ? QString() : arguments.mid(blank + 1).trimmed();
  const QStringList formats = AnalysisWindow::exportFormats();
  if (format.isEmpty() || file.isEmpty()) return "export needs a format (" + formats.join(", ") + ") and a file";
  if (!formats.contains(format)) return "unknown export format " + format + " (" + formats.join(", ") + ")";
  // A failed export is shown as a box and still counts as an accepted command, so the script goes
  // on.
  if (const std::optional<QString> failure = program_.analysis().exportTo(format, file))
    program_.context().ui().errorBox(*failure);
  return std::nullopt;
}

std::optional<QString> ScriptInterpreter::execute(const QString& line) {
  // Split at single blanks: "type A 1 k" gives the command type, the name A and the argument "1
  // k". A second blank after the command leaves the name empty, which is refused below.
  const qsizetype firstBlank = line.indexOf(QLatin1Char(' '));
  const QString command = firstBlank < 0 ? line : line.left(firstBlank);
  const QString rest = firstBlank < 0 ? QString() : line.mid(firstBlank + 1);

  if (command == QLatin1String("close")) {
    if (!rest.trimmed().isEmpty()) return QStringLiteral("close takes no argument");
    program_.close();
    // Ends the loop in runScript, so lines after "close" are not read.
    finished_ = true;
    return std::nullopt;
  }

  if (command == QLatin1String("export")) return exportFile(rest);

  // Every other command names a control.
  const qsizetype nameEnd = rest.indexOf(QLatin1Char(' '));
  const QString name = nameEnd < 0 ? rest : rest.left(nameEnd);
  const QString argument = nameEnd < 0 ? QString() : rest.mid(nameEnd + 1);
  static const QStringList kCommands = {"type", "enter", "leave", "click", "select", "print", "state"};
  // Tested before the name, so that a misspelt command is reported as such and not as a missing or
  // unknown control.
  if (!kCommands.contains(command)) return "unknown command " + command;
  if (name.isEmpty()) return command + " needs a control name";
  if (command != QLatin1String("type") && command != QLatin1String("select") && !argument.isEmpty())
    return command + " takes only a control name";

  QString reason;
  Control* control = resolve(name, reason);
  if (!control) return reason;

  const auto needEdit = [&]() -> Edit* {
    return control->kind() == ControlKind::Edit ? static_cast<Edit*>(control) : nullptr;
  };
  // The user cannot type into, or leave, a field that is disabled or hidden.
  const auto usable = [](const Control& c) { return c.enabled() && c.visible(); };

  if (command == QLatin1String("type")) {
    Edit* edit = needEdit();
    if (!edit) return name + " is not an edit";
    // Typing into a field that does not accept it is no script error; as for a user, nothing
    // happens.
    if (!usable(*edit) || edit->readOnly()) return std::nullopt;
    // Without an argument the key loop would run zero times and leave the old text, so the empty
    // text is set directly.
    if (argument.isEmpty()) {
      edit->setUserText(QString());
      return std::nullopt;
    }
    // Only the first key carries the flag: for "12" the edit gets '1' with true and '2' with
    // false.
    bool first = true;
    for (QChar key : argument) {
      edit->typeKey(key, first);
      first = false;
    }
    return std::nullopt;
  }
  if (command == QLatin1String("enter")) {
    Edit* edit = needEdit();
    if (!edit) return name + " is not an edit";
    if (usable(*edit)) edit->pressEnter();
    return std::nullopt;
  }
  if (command == QLatin1String("leave")) {
    Edit* edit = needEdit();
    if (!edit) return name + " is not an edit";
    edit->leave();
    return std::nullopt;
  }
  if (command == QLatin1String("click")) {
    switch (control->kind()) {
      case ControlKind::Button:
      case ControlKind::Label:
      case ControlKind::Picture:
      case ControlKind::Edit:
      case ControlKind::CheckBox:
        // A disabled or hidden control swallows the click without an error, whereas a kind not
        // listed here is a script error.
        if (usable(*control)) control->click();
        return std::nullopt;
      default:
        return name + " cannot be clicked";
    }
  }
  if (command == QLatin1String("select")) {
    bool ok = false;
    const int index = argument.trimmed().toInt(&ok);
    if (!ok) return "select needs an item index";
    if (control->kind() == ControlKind::RadioGroup) {
      auto& group = static_cast<RadioGroup&>(*control);
      // The range is tested before usable, so a wrong index is an error even on a disabled group.
      // With three items 0 to 2 are valid; -1 is refused, so a script cannot clear the selection.
      if (index < 0 || index >= group.items().size()) return "no item " + argument.trimmed() + " in " + name;
      if (usable(group)) group.select(index);
      return std::nullopt;
    }
    if (control->kind() == ControlKind::PageControl) {
      auto& pages = static_cast<PageControl&>(*control);
      if (index < 0 || index >= pages.pages().size()) return "no page " + argument.trimmed() + " in " + name;
      pages.select(index);
      return std::nullopt;
    }
    return name + " is neither a radio group nor a page control";
  }
  if (command == QLatin1String("print")) return print(name, *control);

  // state
  printLine(out_, name + ": enabled=" + (control->enabled() ? "1" : "0") +
                      " visible=" + (control->visible() ? "1" : "0") + " colour=" + control->colour());
  return std::nullopt;
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const ScriptOptions& options) {
  // Declared before the program, which uses it, so that it is destroyed after it.
  ScriptUi ui(out);
  ProgramSetup setup;
  setup.separator = options.separator;
  setup.settingsFolder = options.settingsFolder;
  setup.programFolder = options.programFolder;
  setup.startValues = options.startValues;
  setup.update = options.update;
  Program program(ui, setup);
  // What runs in the background (transfers, the updater) ends before the
  // next command, so that a script's output does not depend on timing.
  const auto settle = [&] {
    while (program.busy() && !ui.ended()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  program.start();
  // Work set off by the start ends before the first command too. The wait sleeps until an event
  // arrives instead of polling, and stops early once the program has ended.
  settle();
  ScriptInterpreter interpreter(program, out);

  std::string raw;
  int lineNumber = 0;
  // Starting a new version ends the program at once: later commands do not run.
  while (!interpreter.finished() && !ui.ended() && std::getline(in, raw)) {
    // Blank and comment lines count as well, so that the number in an error message matches the
    // script file.
    ++lineNumber;
    QString line = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);  // files written on Windows
    // A comment needs its # in the first column; after a leading blank the line goes to execute,
    // which finds an empty command and reports it as unknown.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (auto reason = interpreter.execute(line)) {
      // Flushed first, so that on a shared terminal the output so far stands before the error.
      out.flush();
      err << "script error: " << lineNumber << ": " << reason->toStdString() << '\n';
      return 2;
    }
    settle();
  }
  // Reached at the end of the input, after "close" and after the program has ended itself.
  return 0;
}

}  // namespace korvan
