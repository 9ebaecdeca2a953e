// A small return for the capital cost allowance pages: the CCA workchart with
// as many copies as a case has classes, the five pages of Schedule 8, the
// rate table of the package data, and stand-ins for the T2 fields they read.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "package/rate_tables.h"
#include "sabrenix.h"
#include "stand_in_pages.h"
#include "test_return.h"

namespace cca_testing {

using morvane::Decimal;
using morvane::Value;

// The catalogue of the test return, answering the CCA rate table as the
// package data does.
class RatedPackage : public morvane::testing::TestPackage {
 public:
  Decimal lookUp(const Decimal& key, double tableId) const override { return forms::package::lookUpRate(key, tableId); }
};

using StandInPage = morvane::testing::StandInPage<4>;

// Test-only stand-ins for the T2 fields the pages read: whether the
// corporation was a CCPC all year (T2 page 4) and its share of the immediate
// expensing limit (T2 page 1), the identification form's final-year box and
// the labour election of the clean economy credits' worksheet; and, loaded
// where a case needs them, the associated corporations and EPOPs that share
// the immediate expensing limit.
// clang-format off
constexpr StandInPage kStandIns[] = {
  { "T2_4", { "CCPCAllYear" } },
  { "T2_1", { "S8LimitPercent", "PrintT200" } },
  { "ID", { "FinalYear" } },
  { "CTITC_WS_1", { "CCUS_LabourYes", "CCUS_LabourNo" } },
  { "AssociateWorkchart", { "ValidAssocInsForS8", "Associate_CorpName", "Associate_FedBN", "S8Line120Associated" } },
  { "EPOP_1", { "ValidEpopInstForS8", "Epop_Name", "EPOP_No", "Epop_Percent" } },
};
// clang-format on

/// One entry of a workchart copy: "yes" and "no" key a flag, a class field
/// takes the text, anything else an amount.
struct ClassEntry {
  const char* field;
  const char* value;
};

/// One workchart copy: its class and entries.
struct ClassCopy {
  const char* classNumber;
  std::vector<ClassEntry> entries;
};

/// A CCPC's return for the calendar year 2025 keeping the whole immediate
/// expensing limit, with one workchart copy per class.
struct CcaReturn {
  morvane::ClassRegistry registry;
  morvane::Document doc;
  RatedPackage rates;
  morvane::Calculator ratedCalc{doc, registry, &rates};

  explicit CcaReturn(const std::vector<ClassCopy>& classes, const char* yearEnd = "2025.365", const char* days = "365") {
    registerSabrenixClasses(registry);
    registerStandIns(std::make_index_sequence<std::size(kStandIns)>());
    rates.addForm("S8Workchart", {"S8Workchart"}, true);
    rates.addForm("S8", {"S8_0", "S8", "S8_2", "S8_3", "S8_4"}, true);
    rates.addForm("S8Sup", {"S8Sup"}, true);
    for (const char* page : {"T2_4", "T2_1", "ID", "CTITC_WS_1"}) ratedCalc.loadForm(page, {page});
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse(yearEnd)));
    doc.setSystemValue("DaysinFY", Value(*Decimal::parse(days)));
    doc.setSystemValue("Province", Value(*Decimal::parse("5")));
    ratedCalc.setValue("T2_4", "CCPCAllYear", 0, Value(true));
    ratedCalc.setValue("T2_1", "S8LimitPercent", 0, Value(*Decimal::parse("1")));
    ratedCalc.loadForm("S8Workchart", {"S8Workchart"}, true);
    if (classes.size() > 1) ratedCalc.setCopyCount("S8Workchart", static_cast<int>(classes.size()));
    ratedCalc.loadForm("S8", {"S8_0", "S8", "S8_2", "S8_3", "S8_4"}, true);
    ratedCalc.loadForm("S8_14_1", {"S8_14_1"});
    for (std::size_t copy = 0; copy < classes.size(); ++copy) keyCopy(static_cast<int>(copy), classes[copy]);
  }

  template <std::size_t... I>
  void registerStandIns(std::index_sequence<I...>) {
    ((registry.add(std::string(kStandIns[I].id) + std::string(morvane::kClassSuffix))
          .addOperation(std::string(kStandIns[I].id) + "_Func:", &morvane::testing::buildStandIn<kStandIns, I>)),
     ...);
  }

  void keyCopy(int copy, const ClassCopy& entry) {
    ratedCalc.setValue("S8Workchart", "SW8_CCAClass", copy, Value(std::string(entry.classNumber)));
    for (const ClassEntry& e : entry.entries) key("S8Workchart", e.field, e.value, copy);
  }
  void key(const char* page, const char* field, const char* value, int copy = 0) {
    const std::string_view text = value;
    const Value keyed = text == "yes" ? Value(true) : text == "no" ? Value(false) : Value(*Decimal::parse(text));
    ratedCalc.setValue(page, field, copy, keyed);
  }
  void keyText(const char* page, const char* field, const char* text, int copy = 0) {
    ratedCalc.setValue(page, field, copy, Value(std::string(text)));
  }
  void system(const char* key, const char* value) { doc.setSystemValue(key, Value(*Decimal::parse(value))); }

  void calculate() {
    ratedCalc.fullCalculation();
    ratedCalc.executePageFunctions();
  }

  Decimal amount(std::string_view pageId, std::string_view element, int copy = 0) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(element, copy) : nullptr;
    return cell ? cell->value.asDecimal() : Decimal();
  }
  std::string text(std::string_view pageId, std::string_view element, int copy = 0) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(element, copy) : nullptr;
    return cell ? cell->value.asText() : std::string();
  }

  int copies(const char* formId) const {
    const morvane::PageInstance* page = doc.findPage(formId);
    return page == nullptr ? 0 : page->copyCount();
  }
};

/// One expected amount of a page at a copy.
struct Expected {
  const char* page;
  const char* field;
  const char* amount;
  int copy = 0;
};

inline void expectAmounts(const CcaReturn& r, const std::vector<Expected>& expected) {
  for (const Expected& row : expected) {
    const Decimal actual = r.amount(row.page, row.field, row.copy);
    EXPECT_TRUE(actual == *Decimal::parse(row.amount))
        << row.page << "." << row.field << " (copy " << row.copy << ") is " << actual.toString() << ", expected " << row.amount;
  }
}

}  // namespace cca_testing
