#include <benchmark/benchmark.h>

#include "network_sweep.h"

namespace {

using namespace korvan::network;

// The Pi network of the page's worked example (1000 Ω to 50 Ω at 10 MHz,
// quality 5), with the inductor's loss at quality 100.
Design piLowpass() {
  return {{{"C1", Placement::Shunt, PartKind::Capacitor, 79.577e-12},
           {"L1", Placement::Series, PartKind::Inductor, 3.396e-6, LossForm::Series, 2.1338},
           {"C2", Placement::Shunt, PartKind::Capacitor, 174.35e-12}},
          {1000, 0},
          {50, 0},
          1e7};
}

// The analysis window's largest sweep, its frequencies included.
void BM_PiSweep(benchmark::State& state) {
  const Design design = piLowpass();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const std::vector<SweepPoint> points = sweep(design, sweepFrequencies(5e6, 2e7, count, SweepScale::Linear));
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_PiSweep)->Arg(401)->Arg(kMaxSweepCount)->Unit(benchmark::kMicrosecond);

}  // namespace
