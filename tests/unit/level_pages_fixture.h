#pragma once

// A whole program with recorded message boxes and error reports, driven
// the way a user drives the level pages.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "program.h"
#include "recording_ui.h"
#include "ui.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvan::level_pages {

class LevelPagesTest : public ::testing::Test {
 protected:
  LevelPagesTest()
      : program_(ui_, ProgramSetup{.separator = QLatin1Char(','), .settingsFolder = settingsFolder_.path()}) {
    program_.start();
    setDecimals(2);
  }

  Edit& edit(const QString& name) const { return program_.mainWindow().edit(name); }
  QString text(const QString& name) const { return edit(name).text(); }
  QString caption(const QString& name) const { return program_.mainWindow().label(name).caption(); }

  // Typed key by key into a field whose text is all selected.
  void type(const QString& name, const QString& typed) {
    Edit& field = edit(name);
    if (typed.isEmpty()) field.setUserText({});
    for (qsizetype i = 0; i < typed.size(); ++i) field.typeKey(typed[i], i == 0);
  }
  void enter(const QString& name, const QString& typed) {
    type(name, typed);
    edit(name).pressEnter();
  }
  void leave(const QString& name, const QString& typed) {
    type(name, typed);
    edit(name).leave();
  }

  void setDecimals(int decimals) { options().radioGroup("RG_Nachkomma").select(decimals - 1); }
  void setView(int view) { options().radioGroup("RG_Ansicht").select(view); }

  const QStringList& boxes() const { return ui_.boxes; }
  const QStringList& reports() const { return ui_.reports; }

 private:
  Form& options() const { return program_.form("Form3"); }

  QTemporaryDir settingsFolder_;
  korvan::testing::RecordingUi ui_;
  Program program_;
};

}  // namespace korvan::level_pages
