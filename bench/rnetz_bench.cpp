#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "rnetz_page.h"

namespace {

using namespace korvan;

// One R_Netz_Berechnung end to end: the inputs and the source power read
// from their texts, the minimum, the L, Pi and T pads designed and driven,
// eight result texts, the 19-line listing and the pictures written through
// the model.
void BM_RNetzBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  Form& main = program.mainWindow();
  setTexts(main, {{"R_E_Z1", "100,000 Ω"}, {"R_E_Z2", "50,000 Ω"}, {"R_E_D", "12,000 dB"}});
  program.form("Form5").edit("R_E_P").setText("30,000 dBm");
  program.form("Form5").radioGroup("R_RG_UsUeff").setItemIndex(0);
  main.radioGroup("R_RG_LNetz").setItemIndex(1);
  main.radioGroup("R_RG_unsym").setItemIndex(static_cast<int>(state.range(0)));
  RNetzPage& page = program.page<RNetzPage>();
  for (auto _ : state) {
    page.R_Netz_Berechnung();
    benchmark::DoNotOptimize(main.edit("R_E_T_R3").text().size());
  }
}
BENCHMARK(BM_RNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
