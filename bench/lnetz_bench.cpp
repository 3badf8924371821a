#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "lnetz_page.h"

namespace {

using namespace korvan;

// One L_Netz_Berechnung end to end: the six inputs and the drive power read
// from their texts, both solutions designed and analysed, six result texts,
// the 13-line listing and the pictures written through the model.
void BM_LNetzBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  setNetworkInputs(program, "L", "Form6",
                   {"10,000 MHz", "470,000 Ω ", " -100,000 Ω ", "50,000 Ω ", " 20,000 Ω ", "100,000 ", "60,000 dBm",
                    static_cast<int>(state.range(0))});
  LNetzPage& page = program.page<LNetzPage>();
  runCalculation(
      state, [&page] { page.L_Netz_Berechnung(); }, program.mainWindow().edit("L_E_TP_TL"));
}
BENCHMARK(BM_LNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
