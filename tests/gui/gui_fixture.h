#pragma once

// A whole program with its main window, built offscreen; message boxes are
// recorded instead of shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "main_window.h"
#include "program_fixture.h"

namespace korvan::gui::testing {

class GuiFixture : public korvan::testing::ProgramFixture {
 protected:
  // The main window's view exists before the program starts, as in the program.
  GuiFixture() : ProgramFixture(korvan::testing::StartProgram::Later) {}

  void SetUp() override {
    window = std::make_unique<MainWindow>(program());
    program().start();
  }
  void TearDown() override { window.reset(); }

  template <typename W>
  W* find(const QString& name) const {
    return window->findChild<W*>(name);
  }

  // The field's text replaced by typing, then Enter, as a user does it.
  static void enterText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  static void clickRadioItem(QGroupBox* group, int index) { group->findChildren<QRadioButton*>().at(index)->click(); }

  // A top-level window of the program by its form's name; null when it was
  // never built.
  static QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name) return w;
    return nullptr;
  }

  // Saves a picture of a window when KORVAN_SCREENSHOTS names a folder.
  static void screenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KORVAN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
  }

  std::unique_ptr<MainWindow> window;
};

}  // namespace korvan::gui::testing
