// Benchmarks of the decimal values every field script computes with: the
// arithmetic of the decimal128 backend, rounding, parsing and rendering.
#include <benchmark/benchmark.h>

#include "morvane/values/date.h"
#include "morvane/values/decimal.h"
#include "morvane/values/value.h"

namespace {

using morvane::Decimal;

const Decimal kAmount = *Decimal::parse("123456.78");
const Decimal kRate = *Decimal::parse("0.115");
const Decimal kDays = *Decimal::parse("365");

void BM_DecimalAdd(benchmark::State& state) {
  Decimal total = Decimal::zero();
  for (auto _ : state) {
    total = total + kAmount;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalMultiply(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kAmount * kRate);
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalDivide(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kAmount / kDays);
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalCompare(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kAmount < kRate);
}
BENCHMARK(BM_DecimalCompare);

// A typical proration: amount × rate × days ÷ 365, rounded to cents.
void BM_DecimalProrateAndRound(benchmark::State& state) {
  const Decimal days = *Decimal::parse("184");
  for (auto _ : state) benchmark::DoNotOptimize((kAmount * kRate * days / kDays).rounded(2));
}
BENCHMARK(BM_DecimalProrateAndRound);

void BM_DecimalParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::parse("123456.78"));
}
BENCHMARK(BM_DecimalParse);

void BM_DecimalFromDouble(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Decimal(2011.182));
}
BENCHMARK(BM_DecimalFromDouble);

void BM_DecimalFromWholeDouble(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Decimal(12.0));
}
BENCHMARK(BM_DecimalFromWholeDouble);

void BM_DecimalToString(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kAmount.toString());
}
BENCHMARK(BM_DecimalToString);

void BM_ValueSameAs(benchmark::State& state) {
  const morvane::Value a(kAmount);
  const morvane::Value b(kAmount);
  for (auto _ : state) benchmark::DoNotOptimize(a.sameAs(b));
}
BENCHMARK(BM_ValueSameAs);

void BM_DaysInPeriod(benchmark::State& state) {
  const Decimal start = *Decimal::parse("2025.001");
  const Decimal end = *Decimal::parse("2025.365");
  for (auto _ : state) benchmark::DoNotOptimize(morvane::dates::daysInPeriod(start, end));
}
BENCHMARK(BM_DaysInPeriod);

}  // namespace
