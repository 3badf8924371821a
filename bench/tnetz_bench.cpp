#include <benchmark/benchmark.h>

#include "program.h"
#include "silent_ui.h"
#include "tnetz_page.h"

namespace {

using namespace korvan;

// One T_Netz_Berechnung end to end: the six inputs and the drive power read
// from their texts, the minimum quality, both solutions designed and
// analysed, the quality, bandwidth, caption and eight result texts, the
// 15-line listing and the pictures written through the model.
void BM_TNetzBerechnung(benchmark::State& state) {
  SilentUi ui;
  ProgramSetup setup;
  setup.settingsFolder = "/tmp";
  Program program(ui, setup);
  program.start();
  Form& main = program.mainWindow();
  main.edit("T_E_F").setText("10,000 MHz");
  main.edit("T_E_Z1").setText("1,000 kΩ ");
  main.edit("T_E_Z1j").setText(" -300,000 Ω ");
  main.edit("T_E_Z2").setText("50,000 Ω ");
  main.edit("T_E_Z2j").setText(" 20,000 Ω ");
  main.edit("T_E_QL").setText("100,000 ");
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
