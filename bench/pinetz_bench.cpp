#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "pinetz_page.h"

namespace {

using namespace korvan;

// One Pi_Netz_Berechnung end to end: the inputs and the drive power read
// from their texts, the operating quality, both solutions designed and
// analysed, eight result texts, the 15-line listing and the pictures.
void BM_PiNetzBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  program.mainWindow().radioGroup("Pi_RG_Einvorgabe").setItemIndex(0);
  setNetworkInputs(program, "Pi", "Form7",
                   {"10,000 MHz", "1,000 kΩ ", " -100,000 Ω", "50,000 Ω ", " 20,000 Ω", "100,000 ", "60,000 dBm",
                    static_cast<int>(state.range(0))});
  PiNetzPage& page = program.page<PiNetzPage>();
  runCalculation(
      state, [&page] { page.Pi_Netz_Berechnung(); }, program.mainWindow().edit("Pi_E_TP_TL"));
}
BENCHMARK(BM_PiNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
