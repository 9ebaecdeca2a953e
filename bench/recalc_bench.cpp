// Full calculation and one-keystroke recalculation of a synthetic return of
// 30,000 scripted fields over 500 pages, built at run time: every page has
// the same shape, so one script per kind of field and one dependents-table
// function serve all of them, learning their page and field as they run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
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

// The chain position of a field named "S<k>".
int chainIndex(std::string_view name) {
  int k = 0;
  std::from_chars(name.data() + 1, name.data() + name.size(), k);
  return k;
}

// S_k = E_(k mod 10) for k < 10, else E_(k mod 10) + S_(k-10): six chains a page.
void chainScript(ExecutionContext& ctx) {
  const std::string_view page = ctx.boundPageId();
  const int k = chainIndex(ctx.boundElementName());
  Decimal value = ctx.GetValue(page, entryName(k % kEntries));
  if (k >= kEntries) value = ctx.add(value, ctx.GetValue(page, chainName(k - kEntries)));
  ctx.Assign(page, chainName(k), ctx.CurrentMultiple(), value);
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

Page* buildPage(Document& doc, const std::string& id) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = id});
  for (int k = 0; k < kEntries; ++k) {
    GenHelper::initUserEntryFieldDocument(page, doc, {.DataEntry = true, .Name = entryName(k), .TaxFormat = &kAmount});
  }
  for (int k = 0; k < kChained; ++k) {
    GenHelper::initUserEntryFieldDocument(
        page, doc,
        {.ScriptSel = {id + "_" + chainName(k) + "_Script:", &chainScript},
         .Name = chainName(k),
         .HasScript = true,
         .IsCalculated = true,
         .TaxFormat = &kAmount});
  }
  GenHelper::initNullDocument(page, doc, {.ScriptSel = {id + "_Total_Script:", &totalScript}, .Name = "Total"});
  return page;
}

Page* buildGrand(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Grand"});
  GenHelper::initNullDocument(page, doc, {.ScriptSel = {"Grand_GrandTotal_Script:", &grandScript}, .Name = "GrandTotal"});
  return page;
}

// The dependents table of any page "B<p>", made from the page id it is asked for.
DependentsTable pageTable(std::string_view pageId) {
  DependentsTable table;
  for (int k = 0; k < kEntries; ++k) {
    std::vector<std::string> row{std::string(pageId)};
    for (int s = k; s < kChained; s += kEntries) row.push_back(chainName(s));
    table.add(entryName(k), GenHelper::makeList(row));
  }
  for (int k = 0; k < kChained; ++k) {
    std::vector<std::string> row{std::string(pageId)};
    if (k + kEntries < kChained) row.push_back(chainName(k + kEntries));
    if (k >= kChained - kEntries) row.push_back("Total");
    table.add(chainName(k), GenHelper::makeList(row));
  }
  table.add("Total", GenHelper::makeList({"Grand", "GrandTotal"}));
  return table;
}

// Adds a one-page form to the return, its page built by `description`.
void addPageForm(Document& doc, const std::string& id, Page* description) {
  Form& form = doc.addForm(id, false);
  form.addPage(id, description);
  doc.indexPages(form);
}

// The synthetic return, built once per benchmark.
struct SyntheticReturn {
  ClassRegistry registry;
  Document doc;
  Calculator calc{doc, registry};

  SyntheticReturn() {
    ClassEntry& tables = registry.add(kDependentsClass);
    for (int p = 0; p < kPages; ++p) {
      const std::string id = pageId(p);
      tables.addOperation(id + "_References", &pageTable);
      addPageForm(doc, id, buildPage(doc, id));
    }
    addPageForm(doc, "Grand", buildGrand(doc));
    for (int p = 0; p < kPages; ++p) {
      for (int k = 0; k < kEntries; ++k) calc.setValue(pageId(p), entryName(k), 0, Value(Decimal(p + k)));
    }
    calc.fullCalculation();
  }
};

// Bytes of the heap in use now.
double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_FullCalculation(benchmark::State& state) {
  const double heapBefore = heapInUse();
  SyntheticReturn r;
  // What the loaded return holds: pages, values, dependents, kept reads.
  const double returnBytes = heapInUse() - heapBefore;
  for (auto _ : state) {
    RecalcResult result = r.calc.fullCalculation();
    benchmark::DoNotOptimize(result);
  }
  state.counters["scripts"] = kPages * (kChained + 1) + 1;
  state.counters["return_memory"] =
      benchmark::Counter(returnBytes, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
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
