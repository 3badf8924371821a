#pragma once

#include <initializer_list>
#include <utility>

#include "program.h"
#include "silent_ui.h"

namespace korvan {

// A started program as the benchmarks drive it: no dialogs, and settings in
// a folder of their own so that no user's settings are read or written.
class BenchProgram {
 public:
  BenchProgram() : program_(ui_, ProgramSetup{.settingsFolder = "/tmp"}) { program_.start(); }

  Program& program() { return program_; }
  Form& mainWindow() { return program_.mainWindow(); }

 private:
  SilentUi ui_;
  Program program_;
};

// Puts the texts into the form's edits as if they stood there already.
inline void setTexts(Form& form, std::initializer_list<std::pair<const char*, const char*>> texts) {
  for (const auto& [edit, text] : texts) form.edit(edit).setText(text);
}

}  // namespace korvan
