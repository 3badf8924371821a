#pragma once

// The Options dialog (Form3): decimals, result view, position of the
// attenuator's voltage-and-current window, hints, update check, on top.

#include "context.h"
#include "model.h"
#include "settings_rows.h"

namespace korvan {

class Options {
 public:
  Options(Context& context, Form& dialog, Form& mainWindow, Form& attenuatorWindow);

  void RG_NachkommaClick();
  void RG_AnsichtClick();
  void UI_PositionClick();

  // Section "Optionen" without the result view, which is read last.
  SettingSection settingsSection();
  SettingSection resultViewSetting();

 private:
  Context& context_;
  Form& dialog_;
  Form& main_;
  Form& attenuatorWindow_;
};

}  // namespace korvan
