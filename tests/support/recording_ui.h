#pragma once

// User interface services for tests: record what the program shows, or
// fail the test when it shows anything.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "ui.h"

namespace korvan::testing {

class RecordingUi : public UiServices {
 public:
  void errorBox(const QString& text) override { boxes << text; }
  void errorReport(const QString& text) override { reports << text; }
  void openHelp(int context) override { help << context; }
  bool openUrl(const QString& url) override {
    urls << url;
    return urlsOpen;
  }
  void message(const QString& text) override { messages << text; }
  void endProgram() override { ended = true; }
  // Boxes and reports in the order they appeared.
  QStringList shown() const { return boxes + reports; }
  QStringList boxes;
  QStringList reports;
  QList<int> help;
  QStringList urls;
  // Whether the desktop has a program for the links.
  bool urlsOpen = true;
  QStringList messages;
  bool ended = false;
};

class FailingUi : public UiServices {
 public:
  void errorBox(const QString& text) override { ADD_FAILURE() << "box: " << text.toStdString(); }
  void errorReport(const QString& text) override { ADD_FAILURE() << "error: " << text.toStdString(); }
  void openHelp(int) override {}
  bool openUrl(const QString&) override { return true; }
  void message(const QString& text) override { ADD_FAILURE() << "message: " << text.toStdString(); }
  void endProgram() override { ADD_FAILURE() << "program ended"; }
};

}  // namespace korvan::testing
