// Edge coverage of GCC-instrumented code for libFuzzer: GCC's
// -fsanitize-coverage=trace-pc calls __sanitizer_cov_trace_pc at every edge,
// which libFuzzer no longer takes (its own definition is renamed away in the
// build); each call here bumps one of libFuzzer's extra counters instead.
// Built without instrumentation.
#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kCounters = 1 << 16;
}

// libFuzzer reads every counter of this section after each input. The
// counters are the fuzzer's shared state by design.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t morvaneEdgeCounters[kCounters];

extern "C" {

void __sanitizer_cov_trace_pc() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  ++morvaneEdgeCounters[(pc ^ (pc >> 15)) & (kCounters - 1)];
}

// Floating-point comparisons GCC reports under trace-cmp; libFuzzer has no use for them.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}
