#include <benchmark/benchmark.h>

#include "bench_program.h"

namespace {

using namespace korvan;

// Enter in one input field of a page end to end, from the start values:
// the entry protocol, the parse and range check, the page's calculation
// and every result written through the model. The pages with benchmarks of
// their own calculation (dBm, RLC, R, L, Pi, T, VSWR) are not repeated here.
struct PageEnter {
  const char* name;
  const char* field;
  const char* text;
};

constexpr PageEnter kEnters[] = {
    {"BM_DbVoltageEnter", "dB_U_E_Uin", "1"},    {"BM_DbrelReferenceEnter", "dBrelU_E_0dB", "775m"},
    {"BM_DbuvLevelEnter", "dBuV_E_dB", "120"},   {"BM_XlxcFrequencyEnter", "XL_E_F", "1M"},
    {"BM_LcSeriesLossEnter", "LC_E_R_Rs", "50"}, {"BM_RcResistanceEnter", "RC_E_R1", "1k"},
    {"BM_PiTAttenuationEnter", "PiT_E_dB", "6"}, {"BM_PsParallelResistanceEnter", "PS_E_Rp", "100"},
};

void enterInField(benchmark::State& state, const PageEnter& enter) {
  BenchProgram bench;
  Edit& field = bench.mainWindow().edit(QString::fromLatin1(enter.field));
  const QString text = QString::fromLatin1(enter.text);
  for (auto _ : state) {
    field.setUserText(text);
    field.pressEnter();
    benchmark::DoNotOptimize(field.text().size());
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const PageEnter& enter : kEnters) benchmark::RegisterBenchmark(enter.name, enterInField, enter);
  return true;
}();

}  // namespace
