#pragma once

#include <QString>

namespace korvan {

// What the program asks of its user interface beyond the controls: the GUI
// answers with real dialogs, the tests and the script front end record.
class UiServices {
 public:
  virtual ~UiServices() = default;
  // Modal error box: title "Fehler", error symbol, one button "OK".
  virtual void errorBox(const QString& text) = 0;
  // The application's general error report for a failed handler.
  virtual void errorReport(const QString& text) = 0;
  // Opens the help at a numeric help context.
  virtual void openHelp(int context) = 0;
  // Asks the desktop to open a web address or a mailto text; false when no
  // program took it.
  virtual bool openUrl(const QString& url) = 0;
  // A plain message box with one button "OK".
  virtual void message(const QString& text) = 0;
  // Ends the program at once, without the main window's closing steps.
  virtual void endProgram() = 0;
};

}  // namespace korvan
