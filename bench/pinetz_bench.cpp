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
  Form& main = program.mainWindow();
  setTexts(main, {{"Pi_E_F", "10,000 MHz"},
                  {"Pi_E_Z1", "1,000 kΩ "},
                  {"Pi_E_Z1j", " -100,000 Ω"},
                  {"Pi_E_Z2", "50,000 Ω "},
                  {"Pi_E_Z2j", " 20,000 Ω"},
                  {"Pi_E_QL", "100,000 "}});
  program.form("Form7").edit("Pi_E_P").setText("60,000 dBm");
  main.radioGroup("Pi_RG_Einvorgabe").setItemIndex(0);
  main.radioGroup("Pi_RG_unsym").setItemIndex(static_cast<int>(state.range(0)));
  PiNetzPage& page = program.page<PiNetzPage>();
  for (auto _ : state) {
    page.Pi_Netz_Berechnung();
    benchmark::DoNotOptimize(main.edit("Pi_E_TP_TL").text().size());
  }
}
BENCHMARK(BM_PiNetzBerechnung)->Arg(0)->Arg(1)->ArgName("sym");

}  // namespace
