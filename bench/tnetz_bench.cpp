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
  Form& main = program.mainWindow();
  setTexts(main, {{"T_E_F", "10,000 MHz"},
                  {"T_E_Z1", "1,000 kΩ "},
                  {"T_E_Z1j", " -300,000 Ω "},
                  {"T_E_Z2", "50,000 Ω "},
                  {"T_E_Z2j", " 20,000 Ω "},
                  {"T_E_QL", "100,000 "}});
  program.form("Form8").edit("T_E_P").setText("60,000 dBm");
  main.radioGroup("T_RG_unsym").setItemIndex(static_cast<int>(state.range(0)));
  TNetzPage& page = program.page<TNetzPage>();
  for (auto _ : state) {
    page.T_Netz_Berechnung();
    benchmark::DoNotOptimize(main.edit("T_E_TP_TL").text().size());
  }
}
BENCHMARK(BM_TNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
