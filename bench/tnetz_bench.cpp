#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "tnetz_page.h"

namespace {

using namespace korvan;

// One T_Netz_Berechnung end to end: the six inputs and the drive power read
// from their texts, the minimum quality, both solutions designed and
// analysed, the quality, bandwidth, caption and eight result texts, the
// 15-line listing and the pictures written through the model.
void BM_TNetzBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  setNetworkInputs(program, "T", "Form8",
                   {"10,000 MHz", "1,000 kΩ ", " -300,000 Ω ", "50,000 Ω ", " 20,000 Ω ", "100,000 ", "60,000 dBm",
                    static_cast<int>(state.range(0))});
  TNetzPage& page = program.page<TNetzPage>();
  runCalculation(
      state, [&page] { page.T_Netz_Berechnung(); }, program.mainWindow().edit("T_E_TP_TL"));
}
BENCHMARK(BM_TNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
