#include <benchmark/benchmark.h>

#include "analysis_window.h"
#include "bench_program.h"

namespace {

using namespace korvan;

// The analysis window analysing a Pi network again, as a new entry of its
// range does: the sweep of every point, f0, both bands and the readouts.
void BM_AnalysisOfPiNetwork(benchmark::State& state) {
  BenchProgram bench;
  Program& program = bench.program();
  program.mainWindow().button("Pi_B_Analyse").click();
  Form& window = program.form("Analyse");
  window.edit("AN_E_Punkte").setText(QString::number(state.range(0)));
  Edit& start = window.edit("AN_E_Start");
  const QString text = start.text();
  for (auto _ : state) {
    start.setUserText(text);
    start.pressEnter();
    benchmark::DoNotOptimize(program.analysis().points().size());
  }
}
BENCHMARK(BM_AnalysisOfPiNetwork)->Arg(401)->Arg(10001)->ArgName("points")->Unit(benchmark::kMicrosecond);

}  // namespace
