#pragma once

#include "ui.h"

namespace korvan {

// Shows nothing: benchmarks measure the calculation, not dialogs.
class SilentUi : public UiServices {
 public:
  void errorBox(const QString&) override {}
  void errorReport(const QString&) override {}
  void openHelp(int) override {}
  bool openUrl(const QString&) override { return true; }
  void message(const QString&) override {}
  void endProgram() override {}
};

}  // namespace korvan
