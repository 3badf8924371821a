#include <benchmark/benchmark.h>

#include "pinetz_page.h"
#include "program.h"
#include "silent_ui.h"

namespace {

using namespace korvan;

// One Pi_Netz_Berechnung end to end: the inputs and the drive power read
// from their texts, the operating quality, both solutions designed and
// analysed, eight result texts, the 15-line listing and the pictures.
void BM_PiNetzBerechnung(benchmark::State& state) {
  SilentUi ui;
  ProgramSetup setup;
  setup.settingsFolder = "/tmp";
  Program program(ui, setup);
  program.start();
  Form& main = program.mainWindow();
  main.edit("Pi_E_F").setText("10,000 MHz");
  main.edit("Pi_E_Z1").setText("1,000 kΩ ");
  main.edit("Pi_E_Z1j").setText(" -100,000 Ω");
  main.edit("Pi_E_Z2").setText("50,000 Ω ");
  main.edit("Pi_E_Z2j").setText(" 20,000 Ω");
  main.edit("Pi_E_QL").setText("100,000 ");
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
