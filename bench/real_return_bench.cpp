// Full calculation and one-keystroke recalculation of a real return (see
// real_return.h).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "real_return.h"

namespace {

using namespace morvane;
using real_return_bench::RealReturn;

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_RealReturnFullCalculation(benchmark::State& state) {
  const double heapBefore = heapInUse();
  RealReturn r;
  const double returnBytes = heapInUse() - heapBefore;
  for (auto _ : state) {
    RecalcResult result = r.calc->fullCalculation();
    benchmark::DoNotOptimize(result);
  }
  state.counters["pages"] = r.pages;
  state.counters["scripts"] = r.scripts;
  state.counters["return_memory"] =
      benchmark::Counter(returnBytes, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}
BENCHMARK(BM_RealReturnFullCalculation)->Unit(benchmark::kMillisecond);

void BM_RealReturnRecalculationAfterOneChange(benchmark::State& state) {
  RealReturn r;
  if (r.keystroke.page.empty()) {
    state.SkipWithError("no entered amount field has dependents");
    return;
  }
  int keystroke = 0;
  for (auto _ : state) {
    RecalcResult result =
        r.calc->setValue(r.keystroke.page, r.keystroke.field, 0, Value(Decimal(5000 + (keystroke++ % 2))));
    benchmark::DoNotOptimize(result);
  }
  state.counters["dependents"] = static_cast<double>(r.keystroke.dependents);
  state.SetLabel(r.keystroke.page + "." + r.keystroke.field);
}
BENCHMARK(BM_RealReturnRecalculationAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
