#include <benchmark/benchmark.h>

#include "program.h"
#include "rlc_page.h"
#include "silent_ui.h"

namespace {

using namespace korvan;

// One RLC_R_Berechnung end to end: the five base values read from their
// texts, the network solved, 23 result texts, the sign caption and the
// phase texts written through the model. Arg: the display (0 Widst., 1 Leitw.).
void BM_RlcRBerechnung(benchmark::State& state) {
  SilentUi ui;
  ProgramSetup setup;
  setup.settingsFolder = "/tmp";
  Program program(ui, setup);
  program.start();
  Form& main = program.mainWindow();
  main.radioGroup("RLC_RG_R_Schaltung").setItemIndex(0);
  main.radioGroup("RLC_RG_R_Auswahl").setItemIndex(0);
  main.radioGroup("RLC_RG_R_Display").setItemIndex(static_cast<int>(state.range(0)));
  main.edit("RLC_E_R_F").setText("1,000 kHz");
  main.edit("RLC_E_R_R").setText("100,000 Ω");
  main.edit("RLC_E_R_L").setText("10,000 mH");
  main.edit("RLC_E_R_C").setText("1,000 µF");
  main.edit("RLC_E_R_I").setText("10,000 mA");
  RlcPage& page = program.page<RlcPage>();
  for (auto _ : state) {
    page.RLC_R_Berechnung();
    benchmark::DoNotOptimize(main.edit("RLC_E_R_rad").text().size());
  }
}
BENCHMARK(BM_RlcRBerechnung)->Arg(0)->Arg(1)->ArgName("Leitw");

}  // namespace
