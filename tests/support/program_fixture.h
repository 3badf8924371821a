#pragma once

// A whole program for one test, driven the way a user drives it, with
// recorded message boxes, error reports and help requests. Its settings
// live in a temporary folder of its own, so that no test reads or writes
// a real settings file.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <ostream>
#include <stdexcept>

#include "engtext.h"
#include "fpflags.h"
#include "offline_update.h"
#include "program.h"
#include "recording_ui.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvan::testing {

enum class StartProgram { Now, Later };
// What the fields hold at start without a settings file: the forms' own
// texts (what the page tests start from) or the worked examples.
enum class FirstStart { FormTexts, StartValues };

class ProgramFixture : public ::testing::Test {
 protected:
  explicit ProgramFixture(StartProgram when = StartProgram::Now, FirstStart first = FirstStart::FormTexts,
                          QChar separator = QLatin1Char(','))
      : program_(ui_, ProgramSetup{.separator = separator,
                                   .settingsFolder = settingsPath_,
                                   .startValues = first == FirstStart::StartValues,
                                   .update = {.loadServices = offlineUpdateServices}}) {
    if (when == StartProgram::Now) program_.start();
  }

  Program& program() { return program_; }
  const Program& program() const { return program_; }
  Form& main() const { return program_.mainWindow(); }
  Form& form(const QString& name) const { return program_.form(name); }
  Edit& edit(const QString& name) const { return main().edit(name); }
  QString text(const QString& name) const { return edit(name).text(); }
  QString caption(const QString& name) const { return main().label(name).caption(); }
  // The value a main-window field shows, read back as the user reads it.
  double value(const QString& name) const { return Zahleneingabe(text(name), QLatin1Char(',')); }
  const QString& settingsFolder() const { return settingsPath_; }
  // Every field of every window, by "Window.Field".
  std::map<QString, QString> fieldTexts() const {
    std::map<QString, QString> texts;
    for (const Form* window : program_.forms())
      for (const auto& control : window->controls())
        if (const auto* field = dynamic_cast<const Edit*>(control.get()))
          texts[window->name() + "." + field->name()] = field->text();
    return texts;
  }

  // Typed key by key into a field whose text is all selected.
  static void type(Edit& field, const QString& typed) {
    if (typed.isEmpty()) field.setUserText({});
    for (qsizetype i = 0; i < typed.size(); ++i) field.typeKey(typed[i], i == 0);
  }
  static void enter(Edit& field, const QString& typed) {
    type(field, typed);
    field.pressEnter();
  }
  static void leave(Edit& field, const QString& typed) {
    type(field, typed);
    field.leave();
  }
  // The whole text at once, as pasted, then Enter: no key handler sees it.
  static void enterPasted(Edit& field, const QString& text) {
    field.setUserText(text);
    field.pressEnter();
  }
  void type(const QString& name, const QString& typed) { type(edit(name), typed); }
  void enter(const QString& name, const QString& typed) { enter(edit(name), typed); }
  void leave(const QString& name, const QString& typed) { leave(edit(name), typed); }
  void enterPasted(const QString& name, const QString& text) { enterPasted(edit(name), text); }

  // The options dialog's choices, as the user clicks them.
  void setDecimals(int decimals) { form("Form3").radioGroup("RG_Nachkomma").select(decimals - 1); }
  void setView(int view) { form("Form3").radioGroup("RG_Ansicht").select(view); }

  RecordingUi& ui() { return ui_; }
  const QStringList& boxes() const { return ui_.boxes; }
  const QStringList& reports() const { return ui_.reports; }
  QStringList shown() const { return ui_.shown(); }
  const QList<int>& helpContexts() const { return ui_.help; }

 private:
  static QString temporaryFolder(const QTemporaryDir& folder) {
    // An empty folder would mean the usual rule: a real settings file.
    if (!folder.isValid()) throw std::runtime_error("no temporary settings folder");
    return folder.path();
  }

  // Flags a previous test left raised must not end this one's first write.
  struct ClearFlags {
    ClearFlags() { clearFloatFlags(); }
  } clearFlags_;
  QTemporaryDir settingsFolder_;
  QString settingsPath_ = temporaryFolder(settingsFolder_);
  RecordingUi ui_;
  Program program_;
};

}  // namespace korvan::testing
