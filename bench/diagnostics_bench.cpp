// Evaluating every diagnostic of a real return (see real_return.h): each
// registered condition run at every copy of its page.
#include <benchmark/benchmark.h>

#include "morvane/recalc/diagnostics.h"
#include "real_return.h"

namespace {

using namespace morvane;
using real_return_bench::RealReturn;

void BM_RealReturnEvaluateEveryDiagnostic(benchmark::State& state) {
  RealReturn r;
  DiagnosticsEvaluator& diagnostics = r.calc->diagnostics();
  std::uint64_t runs = 0;
  for (auto _ : state) {
    const std::uint64_t before = diagnostics.conditionRuns();
    diagnostics.evaluateAll();
    runs = diagnostics.conditionRuns() - before;
    benchmark::DoNotOptimize(diagnostics.count("Error", FilingKind::FederalT2));
  }
  state.counters["conditions"] = static_cast<double>(runs);
  state.counters["raised"] = static_cast<double>(diagnostics.raised().size());
}
BENCHMARK(BM_RealReturnEvaluateEveryDiagnostic)->Unit(benchmark::kMicrosecond);

}  // namespace
