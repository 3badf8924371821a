#include <benchmark/benchmark.h>

#include <sstream>

#include "interpreter.h"
#include "program.h"
#include "silent_ui.h"

namespace {

using namespace korvan;

// Enter in dBm_E_dB end to end: protocol, parse, range check, calculation
// and the four field writes through the model.
void BM_DbmLevelEnter(benchmark::State& state) {
  SilentUi ui;
  ProgramSetup setup;
  setup.settingsFolder = "/tmp";
  Program program(ui, setup);
  program.start();
  Edit& level = program.mainWindow().edit("dBm_E_dB");
  for (auto _ : state) {
    level.setUserText(QStringLiteral("10"));
    level.pressEnter();
  }
}
BENCHMARK(BM_DbmLevelEnter);

}  // namespace
