// The capital cost allowance forms in a return built from the package data's
// own catalogue: a workchart class brings Schedule 8 in with its five pages,
// copy by copy, and a clean energy class its supplement.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace schedule8_in_return_tests {

using morvane::Decimal;
using morvane::Value;

// The registry holds the library's classes before the package data is made from it.
struct RegisteredClasses {
  RegisteredClasses() { registerSabrenixClasses(registry); }
  morvane::ClassRegistry registry;
};

struct OntarioReturn : RegisteredClasses {
  morvane::CataloguePackageData package{morvane::makePackageDataLoader(registry), "Ontario"};
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};

  void keyClass(int copy, const char* classNumber, const char* opening) {
    calc.setValue("S8Workchart", "SW8_CCAClass", copy, Value(std::string(classNumber)));
    calc.setValue("S8Workchart", "S8W_FedUCCOpen", copy, Value(*Decimal::parse(opening)));
  }
  int copies(const char* pageId) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    return page == nullptr ? 0 : page->copyCount();
  }
  Decimal amount(const char* pageId, const char* field, int copy = 0) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(field, copy) : nullptr;
    return cell ? cell->value.asDecimal() : Decimal();
  }
};

TEST(Schedule8InReturn, WorkchartClassesBringScheduleEightIn) {
  OntarioReturn r;
  ASSERT_TRUE(r.package.hasCatalogue());
  r.doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
  r.doc.setSystemValue("DaysinFY", Value(*Decimal::parse("365")));
  r.calc.loadForm("S8Workchart");
  r.calc.setCopyCount("S8Workchart", 9);
  for (int copy = 0; copy < 9; ++copy) r.keyClass(copy, "10", "10000");
  r.calc.fullCalculation();
  r.calc.executePageFunctions();
  for (const char* page : {"S8_0", "S8", "S8_2", "S8_3", "S8_4"}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(r.copies(page), 2) << "nine classes need two copies of every page of the form";
  }
  // 30 % of 10,000 for each of the nine classes, totalled on the last copy.
  EXPECT_TRUE(r.amount("S8_2", "CCA", 1) == *Decimal::parse("27000"));
  EXPECT_TRUE(r.amount("S8", "CCAUCC1", 1) == *Decimal::parse("10000"));
}

}  // namespace schedule8_in_return_tests
