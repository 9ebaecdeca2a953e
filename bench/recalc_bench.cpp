// Full calculation and one-keystroke recalculation of a synthetic return of
// 30,000 scripted fields over 500 pages.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "morvane/recalc/calculator.h"
#include "morvane/script/context.h"
#include "morvane/script/genhelper.h"

namespace {

using namespace morvane;

constexpr int kPages = 500;
constexpr int kEntries = 10;
constexpr int kChained = 59;  // S0..S58; with the page total, 60 scripted fields a page

const Formatter kAmount{.kind = FormatterKind::Currency};

const std::string& entryName(int k) {
  static const auto names = [] {
    std::array<std::string, kEntries> n;
    for (int i = 0; i < kEntries; ++i) n[i] = "E" + std::to_string(i);
    return n;
  }();
  return names[k];
}

const std::string& chainName(int k) {
  static const auto names = [] {
    std::array<std::string, kChained> n;
    for (int i = 0; i < kChained; ++i) n[i] = "S" + std::to_string(i);
    return n;
  }();
  return names[k];
}

std::string pageId(int p) { return "B" + std::to_string(p); }

// S_k = E_(k mod 10) for k < 10, else E_(k mod 10) + S_(k-10): six chains a page.
template <int K>
void chainScript(ExecutionContext& ctx) {
  const std::string_view page = ctx.boundPageId();
  Decimal value = ctx.GetValue(page, entryName(K % kEntries));
  if constexpr (K >= kEntries) value = ctx.add(value, ctx.GetValue(page, chainName(K - kEntries)));
  ctx.Assign(page, chainName(K), ctx.CurrentMultiple(), value);
}

void totalScript(ExecutionContext& ctx) {
  const std::string_view page = ctx.boundPageId();
  Decimal total = Decimal::zero();
  for (int k = kChained - kEntries; k < kChained; ++k) total = ctx.add(total, ctx.GetValue(page, chainName(k)));
  ctx.Assign(page, "Total", 0, ctx.Round(total, 2));
}

void grandScript(ExecutionContext& ctx) {
  Decimal grand = Decimal::zero();
  for (int p = 0; p < kPages; ++p) grand = ctx.add(grand, ctx.GetValue(pageId(p), "Total"));
  ctx.Assign("Grand", "GrandTotal", 0, grand);
}

template <int... K>
constexpr std::array<ScriptFn, sizeof...(K)> chainScripts(std::integer_sequence<int, K...>) {
  return {&chainScript<K>...};
}
constexpr auto kChainScripts = chainScripts(std::make_integer_sequence<int, kChained>{});

Page* buildPage(Document& doc, const std::string& id) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = id});
  for (int k = 0; k < kEntries; ++k) {
    GenHelper::initUserEntryFieldDocument(page, doc, {.DataEntry = true, .Name = entryName(k), .TaxFormat = &kAmount});
  }
  for (int k = 0; k < kChained; ++k) {
    GenHelper::initUserEntryFieldDocument(
        page, doc,
        {.ScriptSel = {id + "_" + chainName(k) + "_Script:", kChainScripts[k]},
         .Name = chainName(k),
         .HasScript = true,
         .IsCalculated = true,
         .TaxFormat = &kAmount});
  }
  GenHelper::initNullDocument(page, doc, {.ScriptSel = {id + "_Total_Script:", &totalScript}, .Name = "Total"});
  return page;
}

DependentsTable tableFor(const std::string& id) {
  DependentsTable table;
  for (int k = 0; k < kEntries; ++k) {
    std::vector<std::string> row{id};
    for (int s = k; s < kChained; s += kEntries) row.push_back(chainName(s));
    table.add(entryName(k), GenHelper::makeList(row));
  }
  for (int k = 0; k < kChained; ++k) {
    std::vector<std::string> row{id};
    if (k + kEntries < kChained) row.push_back(chainName(k + kEntries));
    if (k >= kChained - kEntries) row.push_back("Total");
    table.add(chainName(k), GenHelper::makeList(row));
  }
  table.add("Total", GenHelper::makeList({"Grand", "GrandTotal"}));
  return table;
}

template <int P>
Page* builder(Document& doc) { return buildPage(doc, pageId(P)); }
template <int P>
DependentsTable table() { return tableFor(pageId(P)); }

template <int... P>
void registerPages(ClassRegistry& registry, std::integer_sequence<int, P...>) {
  ((registry.add(pageId(P) + "T22025").addOperation(pageId(P) + "_Func:", &builder<P>),
    registry.add("ReferenceDataT22025").addOperation(pageId(P) + "_References", &table<P>)),
   ...);
}

Page* buildGrand(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Grand"});
  GenHelper::initNullDocument(page, doc, {.ScriptSel = {"Grand_GrandTotal_Script:", &grandScript}, .Name = "GrandTotal"});
  return page;
}

// The synthetic return, built once per benchmark.
struct SyntheticReturn {
  ClassRegistry registry;
  Document doc;
  Calculator calc{doc, registry};

  SyntheticReturn() {
    registerPages(registry, std::make_integer_sequence<int, kPages>{});
    registry.add("GrandT22025").addOperation("Grand_Func:", &buildGrand);
    for (int p = 0; p < kPages; ++p) calc.loadForm(pageId(p));
    calc.loadForm("Grand");
    for (int p = 0; p < kPages; ++p) {
      for (int k = 0; k < kEntries; ++k) calc.setValue(pageId(p), entryName(k), 0, Value(Decimal(p + k)));
    }
    calc.fullCalculation();
  }
};

void BM_FullCalculation(benchmark::State& state) {
  SyntheticReturn r;
  for (auto _ : state) {
    RecalcResult result = r.calc.fullCalculation();
    benchmark::DoNotOptimize(result);
  }
  state.counters["scripts"] = kPages * (kChained + 1) + 1;
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

void BM_RecalculationAfterOneChange(benchmark::State& state) {
  SyntheticReturn r;
  int keystroke = 0;
  for (auto _ : state) {
    RecalcResult result = r.calc.setValue("B250", "E3", 0, Value(Decimal(1000 + (keystroke++ % 2))));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_RecalculationAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
