#pragma once

// A whole program with recorded message boxes, error reports and help
// requests, driven the way a user drives the L network page and the
// voltage-and-current windows.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "fpflags.h"
#include "program.h"
#include "recording_ui.h"
#include "ui.h"
#include "vi_windows.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvan::test {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() : program_(ui_, ProgramSetup{.separator = QLatin1Char(','), .settingsFolder = settingsFolder_.path()}) {
    program_.start();
  }

  Program& program() { return program_; }
  Form& main() const { return program_.mainWindow(); }
  Form& window(const QString& name) const { return program_.form(name); }
  Form& lWindow() const { return window("Form6"); }

  // Typed key by key into a field whose text is all selected, then Enter.
  static void enter(Edit& field, const QString& typed) {
    if (typed.isEmpty()) field.setUserText({});
    for (qsizetype i = 0; i < typed.size(); ++i) field.typeKey(typed[i], i == 0);
    field.pressEnter();
  }
  void enter(const QString& name, const QString& typed) { enter(main().edit(name), typed); }
  QString text(const QString& name) const { return main().edit(name).text(); }

  void setDecimals(int decimals) { options().radioGroup("RG_Nachkomma").select(decimals - 1); }
  void setView(int view) { options().radioGroup("RG_Ansicht").select(view); }

  // Page inputs as if stored: no Enter protocol, no calculation.
  void setInputs(const QString& F, const QString& Z1, const QString& Z1j, const QString& Z2, const QString& Z2j,
                 const QString& QL = "100") {
    main().edit("L_E_F").setText(F);
    main().edit("L_E_Z1").setText(Z1);
    main().edit("L_E_Z1j").setText(Z1j);
    main().edit("L_E_Z2").setText(Z2);
    main().edit("L_E_Z2j").setText(Z2j);
    main().edit("L_E_QL").setText(QL);
  }
  // A user's click on "U / I": the calculation runs, the window shows.
  void calculate() { main().button("L_B_UI").click(); }
  QStringList listing() const { return lWindow().memo("L_M_UI").lines(); }

  const QStringList& boxes() const { return ui_.boxes; }
  const QStringList& reports() const { return ui_.reports; }
  const QList<int>& helpContexts() const { return ui_.help; }

 private:
  Form& options() const { return program_.form("Form3"); }

  // Flags a previous test left raised must not end this one's first write.
  struct ClearFlags {
    ClearFlags() { clearFloatFlags(); }
  } clearFlags_;
  QTemporaryDir settingsFolder_;
  korvan::testing::RecordingUi ui_;
  Program program_;
};

}  // namespace korvan::test
