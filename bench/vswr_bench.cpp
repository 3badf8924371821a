#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "vswr_page.h"

namespace {

using namespace korvan;

// One VSWR_Berechnung end to end: ten fields read from their texts, the
// mismatch derived from the entered field, fourteen texts written through
// the model.
void BM_VswrBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  Form& main = program.mainWindow();
  setTexts(
      main,
      {{"VSWR_E_Pv", "10,000 W"}, {"VSWR_E_Z1", "50,000 \u2126"}, {"VSWR_E_SWR", "1,500"}, {"VSWR_E_RL", "6,000 dB"}});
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
