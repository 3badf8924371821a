#pragma once

#include <benchmark/benchmark.h>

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

// The inputs of a matching network page, each field named after the page's
// prefix ("Pi_E_F", ...), the drive power of its window and the drawing
// (0 unbalanced, 1 balanced).
struct NetworkInputs {
  const char* F;
  const char* Z1;
  const char* Z1j;
  const char* Z2;
  const char* Z2j;
  const char* QL;
  const char* drivePower;
  int drawing;
};
inline void setNetworkInputs(Program& program, const QString& prefix, const QString& window, const NetworkInputs& in) {
  Form& main = program.mainWindow();
  const QString field = prefix + "_E_";
  for (const auto& [name, text] :
       {std::pair{"F", in.F}, {"Z1", in.Z1}, {"Z1j", in.Z1j}, {"Z2", in.Z2}, {"Z2j", in.Z2j}, {"QL", in.QL}})
    main.edit(field + name).setText(text);
  program.form(window).edit(field + "P").setText(in.drivePower);
  main.radioGroup(prefix + "_RG_unsym").setItemIndex(in.drawing);
}

// Runs a page's calculation once per iteration; its result field's text is
// what the run must not optimise away.
template <typename Calculation>
void runCalculation(benchmark::State& state, Calculation calculation, const Edit& result) {
  for (auto _ : state) {
    calculation();
    benchmark::DoNotOptimize(result.text().size());
  }
}

}  // namespace korvan
