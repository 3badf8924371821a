#include <benchmark/benchmark.h>

#include "program.h"
#include "silent_ui.h"
#include "vswr_page.h"

namespace {

using namespace korvan;

// One VSWR_Berechnung end to end: ten fields read from their texts, the
// mismatch derived from the entered field, fourteen texts written through
// the model.
void BM_VswrBerechnung(benchmark::State& state) {
  SilentUi ui;
  ProgramSetup setup;
  setup.settingsFolder = "/tmp";
  Program program(ui, setup);
  program.start();
  Form& main = program.mainWindow();
  main.edit("VSWR_E_Pv").setText("10,000 W");
  main.edit("VSWR_E_Z1").setText("50,000 \u2126");
  main.edit("VSWR_E_SWR").setText("1,500");
  main.edit("VSWR_E_RL").setText("6,000 dB");
  const auto entered = static_cast<VswrEingabe>(state.range(0));
  VswrPage& page = program.page<VswrPage>();
  for (auto _ : state) {
    page.VSWR_Berechnung(entered, VswrMode::Normal);
    benchmark::DoNotOptimize(main.edit("VSWR_E_UZ2b").text().size());
  }
}
BENCHMARK(BM_VswrBerechnung)
    ->Arg(static_cast<int>(VswrEingabe::Swr))
    ->Arg(static_cast<int>(VswrEingabe::ReturnLoss))
    ->ArgName("Eingabe");

}  // namespace
