#pragma once

// A whole program with its main window, built offscreen; message boxes are
// recorded instead of shown.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "main_window.h"
#include "program.h"
#include "recording_ui.h"
#include "ui.h"

namespace korvan::gui::testing {

class GuiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSetup setup;
    setup.separator = QLatin1Char(',');
    setup.settingsFolder = settings.path();
    program = std::make_unique<Program>(ui, setup);
    window = std::make_unique<MainWindow>(*program);
    program->start();
  }
  void TearDown() override {
    window.reset();
    program.reset();
  }

  template <typename W>
  W* find(const QString& name) const {
    return window->findChild<W*>(name);
  }

  // Saves a picture of a window when KORVAN_SCREENSHOTS names a folder.
  static void screenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KORVAN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
  }

  QTemporaryDir settings;
  korvan::testing::RecordingUi ui;
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
};

}  // namespace korvan::gui::testing
