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
  Form& main = program.mainWindow();
  setTexts(main, {{"L_E_F", "10,000 MHz"},
                  {"L_E_Z1", "470,000 Ω "},
                  {"L_E_Z1j", " -100,000 Ω "},
                  {"L_E_Z2", "50,000 Ω "},
                  {"L_E_Z2j", " 20,000 Ω "},
                  {"L_E_QL", "100,000 "}});
  program.form("Form6").edit("L_E_P").setText("60,000 dBm");
  main.radioGroup("L_RG_unsym").setItemIndex(static_cast<int>(state.range(0)));
  LNetzPage& page = program.page<LNetzPage>();
  for (auto _ : state) {
    page.L_Netz_Berechnung();
    benchmark::DoNotOptimize(main.edit("L_E_TP_TL").text().size());
  }
}
BENCHMARK(BM_LNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
