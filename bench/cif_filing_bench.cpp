// Building the CIF filing text of a small business return: the description
// declared anew, walked against the return, its scripts run and the text
// written, as filing it does each time.
#include <benchmark/benchmark.h>

#include <memory>

#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"
#include "zorlith/t2_cif_data.h"

namespace {

using namespace morvane;

struct SmallBusinessReturn {
  ClassRegistry registry;
  std::shared_ptr<const PackageDataLoader> loader;
  std::unique_ptr<CataloguePackageData> package;
  Document doc{"cif bench"};
  std::unique_ptr<Calculator> calc;

  SmallBusinessReturn() {
    registerSabrenixClasses(registry);
    loader = makePackageDataLoader(registry);
    package = std::make_unique<CataloguePackageData>(loader, "Ontario");
    calc = std::make_unique<Calculator>(doc, registry, package.get());
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    doc.setSystemValue("DaysinFY", Value(Decimal(365)));
    doc.setSystemValue("CompanyType", Value(Decimal(1)));
    doc.setSystemValue("BN", Value("123456782"));
    doc.setSystemValue("CompanyName", Value("Maple Leaf Widgets Inc."));
    calc->loadForm("ID");
    calc->loadForm("T2_1");
    calc->loadForm("S1");
    calc->setValue("ID", "AddressChanged", 0, Value(true));
    calc->setValue("ID", "IDLine011", 0, Value("100 King Street West"));
    calc->setValue("ID", "Line950", 0, Value("Tremblay"));
    calc->setValue("S1", "NetEarnings", 0, Value(Decimal(145000)));
    calc->setValue("S1", "S1Line104", 0, Value(Decimal(5000)));
    calc->fullCalculation();
  }
};

void BM_CifFilingText(benchmark::State& state) {
  SmallBusinessReturn r;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const zorlith::CifFiling filing = zorlith::T2CIFData(r.calc->services(), r.registry).dotCorString();
    if (!filing.text) state.SkipWithError("no filing text");
    bytes = filing.text ? filing.text->size() : 0;
    benchmark::DoNotOptimize(filing);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CifFilingText)->Unit(benchmark::kMillisecond);

}  // namespace
