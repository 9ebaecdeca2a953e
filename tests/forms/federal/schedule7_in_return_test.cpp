// Schedule 7 in a return built from the package data's own catalogue: a CCPC
// with active business income and investment income keeps the schedule from
// one calculation to the next, and its Part I tax counts the refundable
// portion on the investment income.
#include <gtest/gtest.h>

#include <string>

#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace schedule7_in_return_tests {

using morvane::Decimal;
using morvane::Value;

// The registry holds the library's classes before the package data is made from it.
struct RegisteredClasses {
  RegisteredClasses() { registerSabrenixClasses(registry); }
  morvane::ClassRegistry registry;
};

struct OntarioCcpcReturn : RegisteredClasses {
  morvane::CataloguePackageData package{morvane::makePackageDataLoader(registry), "Ontario"};
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};

  OntarioCcpcReturn() {
    for (const char* key : {"CompanyType", "FYStart", "FYEnd", "DaysinFY"}) {
      const char* value = std::string(key) == "CompanyType" ? "1"
                          : std::string(key) == "FYStart"   ? "2025.001"
                          : std::string(key) == "FYEnd"     ? "2025.365"
                                                            : "365";
      doc.setSystemValue(key, Value(*Decimal::parse(value)));
    }
    calc.loadForm("ID");
    calc.loadForm("T2_1");
    calc.loadForm("S1");
  }
  void key(const char* pageId, const char* field, const char* amount) {
    calc.setValue(pageId, field, 0, Value(*Decimal::parse(amount)));
  }
  void calculate() {
    calc.fullCalculation();
    calc.executePageFunctions();
  }
  bool holds(const char* formId) const { return doc.findForm(formId) != nullptr; }
  std::string amount(const char* pageId, const char* field) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
    return cell ? cell->value.asDecimal().toString() : "absent";
  }
};

// Net income of 600,000: 500,000 from the business and 100,000 of interest.
// Part I tax: 38 % of 600,000 less the 10 % abatement (168,000), less the
// small business deduction of 19 % of 500,000 (73,000), plus the refundable
// 10 2/3 % of the 100,000 of investment income (10,667) = 83,667; no general
// reduction is left, the whole income being business or investment income.
TEST(Schedule7InReturn, ACcpcWithInvestmentIncomeKeepsTheScheduleAndItsRefundableTax) {
  OntarioCcpcReturn r;
  ASSERT_TRUE(r.package.hasCatalogue());
  r.key("S1", "NetEarnings", "600000");
  r.calc.loadForm("S7");
  r.key("S7_WorkChart", "S7Line032DE", "100000");
  r.calculate();
  r.calculate();
  ASSERT_TRUE(r.holds("S7"));
  EXPECT_TRUE(r.holds("S7_4"));
  // The partnership pages come with the schedule, one copy without partnerships.
  ASSERT_TRUE(r.holds("S7_2"));
  ASSERT_TRUE(r.holds("S7_3"));
  EXPECT_EQ(r.doc.findForm("S7_2")->copyCount(), 1);
  EXPECT_EQ(r.amount("S7_2", "S7Line400"), "0");
  EXPECT_EQ(r.amount("T2_3", "Line300"), "600000");
  EXPECT_EQ(r.amount("S7", "AggInvestmentIncome"), "100000");
  EXPECT_EQ(r.amount("S7", "IncludeT2S7"), "1");
  EXPECT_EQ(r.amount("S7_4", "CanadianABI"), "500000");
  EXPECT_EQ(r.amount("T2_4", "Line400"), "500000");
  EXPECT_EQ(r.amount("T2_4", "Line430"), "95000");
  EXPECT_EQ(r.amount("T2_7", "Line604"), "10667");
  EXPECT_EQ(r.amount("T2_7", "Pt1TaxPayable"), "83667");
  EXPECT_EQ(r.amount("T2_6", "Line440"), "100000");
}

// An income statement without rental, investment or interest revenue does not
// need Schedule 7, but must not take it out of a return that needs it for
// another reason (here the investment income of the active income workchart).
TEST(Schedule7InReturn, AnIncomeStatementWithoutInvestmentRevenueLeavesTheScheduleIn) {
  OntarioCcpcReturn r;
  r.key("S1", "NetEarnings", "600000");
  r.calc.loadForm("S7");
  r.key("S7_WorkChart", "S7Line032DE", "100000");
  r.calculate();
  ASSERT_TRUE(r.holds("S7"));
  const morvane::FormCatalogueEntry* statement = r.package.catalogueEntry("G125");
  ASSERT_NE(statement, nullptr);
  r.calc.loadForm(statement->name, statement->pages, statement->multipleCopies);
  r.key("G8299", "G8299_8000", "900000");  // trade sales only
  r.calculate();
  r.calculate();
  EXPECT_TRUE(r.holds("S7"));
  EXPECT_EQ(r.amount("G8299", "S7PGI"), "0");
}

}  // namespace schedule7_in_return_tests
