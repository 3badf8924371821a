#include <benchmark/benchmark.h>

#include "network_sweep.h"
#include "network_tolerance.h"
#include "standard_values.h"
#include "touchstone.h"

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

// What a change of AN_RG_Reihe or AN_E_Toleranz costs the window: the
// parts snapped to E24, then the eight corners of the snapped network over
// the default sweep.
void BM_PiSnappedCorners(benchmark::State& state) {
  const Design design = piLowpass();
  const std::vector<double> frequencies = sweepFrequencies(5e6, 2e7, 401, SweepScale::Linear);
  for (auto _ : state) {
    const SnappedDesign snapped = snapToSeries(design, StandardSeries::E24);
    const ToleranceAnalysis analysis = analyseTolerance(snapped.design, 5.0, frequencies);
    benchmark::DoNotOptimize(analysis.band.data());
  }
}
BENCHMARK(BM_PiSnappedCorners)->Unit(benchmark::kMicrosecond);

// The export of the window's largest sweep, without the disk.
void BM_PiTouchstoneFile(benchmark::State& state) {
  const Design design = piLowpass();
  const std::vector<double> frequencies = sweepFrequencies(5e6, 2e7, kMaxSweepCount, SweepScale::Linear);
  const ExportNote note{"Pi - Anpassnetzwerk", "Tiefpass", QDateTime::currentDateTimeUtc()};
  for (auto _ : state) {
    const std::optional<QByteArray> file = touchstoneFile(design, frequencies, 50.0, note);
    benchmark::DoNotOptimize(file->data());
  }
}
BENCHMARK(BM_PiTouchstoneFile)->Unit(benchmark::kMillisecond);

}  // namespace
