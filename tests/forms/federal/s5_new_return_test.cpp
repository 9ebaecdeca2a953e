// Schedule 5 in a new return as a preparer starts one: the form the
// catalogue requires arrives with its page, allocates taxable income to the
// return's jurisdiction, and T2 page 7 takes the federal abatement on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace s5_new_return_tests {

using morvane::Decimal;
using morvane::Value;

/// A new return of the professional edition in `jurisdiction`: the required
/// forms, a CCPC's calendar year 2025 and net income keyed on Schedule 1.
struct NewReturn {
  NewReturn(const char* jurisdiction, int province)
      : package(morvane::makePackageDataLoader(registerAll(registry)), jurisdiction) {
    doc.setSystemValue("Province", Value(Decimal(province)));
    doc.setSystemValue("CompanyType", Value(Decimal(1)));
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    doc.setSystemValue("DaysinFY", Value(Decimal(365)));
    for (const std::string& formId : package.requiredFormIds()) calc.loadForm(formId);
  }

  static morvane::ClassRegistry& registerAll(morvane::ClassRegistry& r) {
    registerSabrenixClasses(r);
    return r;
  }

  Decimal amount(std::string_view pageId, std::string_view field) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
    return cell ? cell->value.asDecimal() : Decimal();
  }

  morvane::ClassRegistry registry;
  morvane::CataloguePackageData package;
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};
};

// Net income 600,000 of a CCPC: Part I tax is 38 % of 600,000 (228,000) less
// the 10 % abatement on taxable income earned in Canada (60,000), the small
// business deduction of 19 % of 500,000 (95,000) and the general reduction
// of 13 % of the other 100,000 (13,000): 60,000. Without the abatement it
// would be 120,000.
TEST(ScheduleFiveInANewReturn, SingleJurisdictionTakesTheFederalAbatement) {
  struct Row {
    const char* jurisdiction;
    int province;
    const char* published;
  };
  // Manitoba has a tax schedule that reads Schedule 5; Quebec has none.
  const Row rows[] = {{"Manitoba", 6, "ManTaxableIncome"}, {"Quebec", 13, "QUETaxableIncome"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.jurisdiction);
    NewReturn r(row.jurisdiction, row.province);
    ASSERT_NE(r.doc.findPage("S5"), nullptr);
    ASSERT_NE(r.doc.findPage("S5")->description(), nullptr) << "Schedule 5 has no page class";
    r.calc.setValue("S1", "NetEarnings", 0, Value(Decimal(600000)));
    r.calc.fullCalculation();
    r.calc.executePageFunctions();
    EXPECT_EQ(r.amount("T2_3", "TaxableIncome"), Decimal(600000));
    EXPECT_EQ(r.amount("S5", row.published), Decimal(600000));
    EXPECT_EQ(r.amount("S5", "CdnTaxableIncome"), Decimal(600000));
    EXPECT_EQ(r.amount("T2_7", "Line608"), Decimal(60000));
    EXPECT_EQ(r.amount("T2_4", "Line430"), Decimal(95000));
    EXPECT_EQ(r.amount("T2_7", "Pt1TaxPayable"), Decimal(60000));
  }
}

// A multiple-jurisdiction return that earns a fifth of its income outside
// Canada: the abatement is 10 % of the 480,000 earned in Canada.
TEST(ScheduleFiveInANewReturn, IncomeEarnedOutsideCanadaHasNoAbatement) {
  NewReturn r("Multiple Jurisdiction", 12);
  r.calc.setValue("S1", "NetEarnings", 0, Value(Decimal(600000)));
  r.calc.setValue("S5", "S5Line113", 0, Value(Decimal(800)));
  r.calc.setValue("S5", "S5Line127", 0, Value(Decimal(200)));
  r.calc.fullCalculation();
  r.calc.executePageFunctions();
  EXPECT_EQ(r.amount("S5", "ONTaxableIncome"), Decimal(480000));
  EXPECT_EQ(r.amount("S5", "ForeignTaxableIncome"), Decimal(120000));
  EXPECT_EQ(r.amount("S5", "CdnTaxableIncome"), Decimal(480000));
  EXPECT_EQ(r.amount("T2_7", "Line608"), Decimal(48000));
}

// Schedule 5 arrives whole in a new return of every jurisdiction, each of
// its eight pages built by the library.
TEST(ScheduleFiveInANewReturn, EveryPageIsBuilt) {
  NewReturn r("Ontario", 5);
  const morvane::Form* form = r.doc.findForm("S5");
  ASSERT_NE(form, nullptr);
  std::vector<std::string> pages;
  for (const auto& page : form->pages()) {
    pages.push_back(page->id());
    EXPECT_NE(page->description(), nullptr) << page->id() << " has no builder";
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"S5Front", "S5", "S5_2", "S5_3", "S5_4", "S5_5", "S5_6", "S5_7"}));
}

}  // namespace s5_new_return_tests
