/*
 * Answers the model's requests for dialogs, help and links.
 */
#pragma once

#include <memory>

#include "ui.h"

namespace korvan::gui {

class HelpWindow;

// Message boxes and help with real dialogs.
class GuiUi : public UiServices {
 public:
  GuiUi();
  // Defined in the .cpp, where HelpWindow is complete: the unique_ptr needs that to delete it.
  ~GuiUi() override;
  void errorBox(const QString& text) override;
  void errorReport(const QString& text) override;
  void openHelp(int context) override;
  bool openUrl(const QString& url) override;
  void message(const QString& text) override;
  void endProgram() override;

 private:
  std::unique_ptr<HelpWindow> help_;
};

}  // namespace korvan::gui
