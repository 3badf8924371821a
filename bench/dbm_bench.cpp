#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_program.h"
#include "interpreter.h"

namespace {

using namespace korvan;

// Enter in dBm_E_dB end to end: protocol, parse, range check, calculation
// and the four field writes through the model.
void BM_DbmLevelEnter(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  Edit& level = program.mainWindow().edit("dBm_E_dB");
  for (auto _ : state) {
    level.setUserText(QStringLiteral("10"));
    level.pressEnter();
  }
}
BENCHMARK(BM_DbmLevelEnter);

}  // namespace
