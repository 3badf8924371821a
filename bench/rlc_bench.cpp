#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "rlc_page.h"

namespace {

using namespace korvan;

// One RLC_R_Berechnung end to end: the five base values read from their
// texts, the network solved, 23 result texts, the sign caption and the
// phase texts written through the model. Arg: the display (0 Widst., 1 Leitw.).
void BM_RlcRBerechnung(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  Form& main = program.mainWindow();
  main.radioGroup("RLC_RG_R_Schaltung").setItemIndex(0);
  main.radioGroup("RLC_RG_R_Auswahl").setItemIndex(0);
  main.radioGroup("RLC_RG_R_Display").setItemIndex(static_cast<int>(state.range(0)));
  setTexts(main, {{"RLC_E_R_F", "1,000 kHz"},
                  {"RLC_E_R_R", "100,000 Ω"},
                  {"RLC_E_R_L", "10,000 mH"},
                  {"RLC_E_R_C", "1,000 µF"},
                  {"RLC_E_R_I", "10,000 mA"}});
  RlcPage& page = program.page<RlcPage>();
  for (auto _ : state) {
    page.RLC_R_Berechnung();
    benchmark::DoNotOptimize(main.edit("RLC_E_R_rad").text().size());
  }
}
BENCHMARK(BM_RlcRBerechnung)->Arg(0)->Arg(1)->ArgName("Leitw");

}  // namespace
