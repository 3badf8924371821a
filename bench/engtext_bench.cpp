/*
 * Times number entry and number output with a comma as the decimal sign. The display settings are
 * built before the loops, so the conversions dominate the measured time.
 */
#include <benchmark/benchmark.h>

#include "engtext.h"

namespace {

using namespace korvan;

void BM_Zahleneingabe(benchmark::State& state) {
  const QString texts[] = {"4,7k", "4,70E+03 \u2126", "1,00 MHz", "-12,5 dB", "2,00E-03 A"};
  std::size_t i = 0;
  // The index cycles through the texts so that no single form decides the result; the 5 must match
  // the array's length.
  for (auto _ : state) benchmark::DoNotOptimize(Zahleneingabe(texts[i++ % 5], QLatin1Char(',')));
}
BENCHMARK(BM_Zahleneingabe);

void BM_Zahlenausgabe(benchmark::State& state) {
  const Display display{QLatin1Char(','), 3, View::Prefix};
  const double values[] = {4700.0, 0.125, 2.2360679e-1, 6.3245553e-1, 1.0e-9};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Zahlenausgabe(values[i++ % 5], display));
}
BENCHMARK(BM_Zahlenausgabe);

void BM_technischeNotationSci(benchmark::State& state) {
  const Display display{QLatin1Char(','), 3, View::Sci};
  double v = 1234.5678;
  for (auto _ : state) benchmark::DoNotOptimize(technischeNotation(v, display));
}
BENCHMARK(BM_technischeNotationSci);

}  // namespace
