// The thirteen pages of the GIFI income statement and its summary as the
// engine finds them: each page's description and rule count, the pattern every
// amount follows, the income statement's sources and jump targets, and a new
// return holding both forms whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "gifi_elements.h"
#include "page_checks.h"

namespace sabrenix {
namespace income_page_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = TaxFormatsT22025;

struct IncomePageRow {
  const char* id;
  int height;
  bool split;
  const char* printSelector;
  std::optional<const char*> title;
  int rules;
  bool diagnostics;
  const morvane::Formatter* (*entryFormat)();
};

// clang-format off
const IncomePageRow kIncomePages[] = {
  {"G125",    1054, true,  "PrintG125",    "G125",  33,  true,  nullptr},
  {"G8299",   1168, false, "PrintG8299",   "G125",  92,  false, &Formats::CurrencyFormatter21},
  {"G8299_1", 1054, true,  "PrintG8299_1", {},      96,  false, &Formats::CurrencyFormatter21},
  {"G8518",   1098, true,  "PrintG8518",   "G8518", 102, false, &Formats::CurrencyFormatter5},
  {"G9367",   1054, true,  "PrintG9367",   "G9367", 86,  false, &Formats::CurrencyFormatter21},
  {"G9367_1", 1054, true,  "PrintG9367_1", {},      92,  false, &Formats::CurrencyFormatter21},
  {"G9367_2", 1076, false, "PrintG9367_2", {},      108, false, &Formats::CurrencyFormatter21},
  {"G9659",   1054, true,  "Print9659",    "G9659", 74,  false, &Formats::CurrencyFormatter21},
  {"G9659_1", 1054, true,  "Print9659_1",  {},      67,  false, &Formats::CurrencyFormatter21},
  {"G9898",   1054, true,  "PrintG9898",   "G9898", 38,  false, &Formats::CurrencyFormatter21},
  {"G9898_1", 1054, true,  "PrintG9898_1", {},      102, false, &Formats::CurrencyFormatter21},
  {"G9998",   1054, true,  "PrintG9998",   {},      16,  false, &Formats::CurrencyFormatter21},
  {"G140",    1054, false, "PrintG140",    "G140",  18,  false, &Formats::CurrencyFormatter9},
};
// clang-format on

using gifi_elements::fieldArgs;
using gifi_elements::isTextField;

TEST(GifiIncomePages, DescriptionsAndRules) {
  for (const IncomePageRow& row : kIncomePages) {
    SCOPED_TRACE(row.id);
    testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.Visible, d.SplitPage, d.Width, d.Height, d.PrnDepth),
              std::make_tuple(std::string(row.id), true, row.split, 814, row.height, row.height + 2));
    EXPECT_EQ(d.PrintSelector, row.printSelector);
    EXPECT_EQ(d.Title, row.title ? std::optional<std::string>(*row.title) : std::nullopt);
    EXPECT_EQ(d.FTooltip, d.Title);
    EXPECT_EQ(d.HelpID, "99990001");
    EXPECT_EQ(built.page->hasDiagnostics(), row.diagnostics);
    EXPECT_EQ(built.count(ElementKind::Line), row.rules);
    EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 0u);
  }
}

// Entries are keyed with a tab stop in the page's entry format; totals are
// calculated and skipped by the tab key; tab indexes follow the drawing order;
// each amount has its rule 15 below its top; and each current-year amount has
// its prior-year twin further right, of the same kind.
TEST(GifiIncomePages, EveryAmountFollowsThePattern) {
  // Lines whose prior year is a plain entry beside a calculated current year,
  // or that have no prior year.
  const std::set<std::string> slipLines = {"G8299_8090_A", "G8299_8091_A", "G8299_8094_A", "G8299_8096_A",
                                           "G8299_8211_A", "G8299_8237_A", "G9367_8522_A"};
  for (const IncomePageRow& row : kIncomePages) {
    SCOPED_TRACE(row.id);
    testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    std::set<std::tuple<int, int, int>> rules;
    for (const Element& element : built.page->elements()) {
      if (element.kind() != ElementKind::Line) continue;
      const auto& line = *element.argsAs<morvane::LineArgs>();
      rules.emplace(line.X, line.Y, line.X1);
    }
    int lastTab = 0;
    std::map<std::string, const Element*> amounts;
    for (const Element& element : built.page->elements()) {
      if (element.kind() != ElementKind::UserEntryField) continue;
      SCOPED_TRACE(element.name());
      const morvane::UserEntryFieldArgs& args = fieldArgs(element);
      EXPECT_GT(args.TabIndex, lastTab);
      lastTab = args.TabIndex;
      if (isTextField(element)) continue;
      EXPECT_TRUE(rules.contains({args.X, args.Y + 15, args.X + args.Width})) << "no rule under the field";
      if (args.Width != 116) continue;
      amounts[element.name()] = &element;
      EXPECT_EQ(args.TabStop, element.isDataEntry());
      if (element.isDataEntry() && row.entryFormat != nullptr) {
        EXPECT_EQ(element.formatter(), row.entryFormat());
      }
    }
    for (const auto& [name, element] : amounts) {
      if (name.starts_with("Prior_") || name == "sanCalc79" || name == "sanCalc78" || name == "G9659_9571Fuel") continue;
      SCOPED_TRACE(name);
      const auto twin = amounts.find("Prior_" + name);
      ASSERT_NE(twin, amounts.end()) << "no prior-year twin";
      EXPECT_GT(fieldArgs(*twin->second).X, fieldArgs(*element).X);
      if (!slipLines.contains(name)) {
        EXPECT_EQ(twin->second->isDataEntry(), element->isDataEntry());
      }
    }
  }
}

// Every amount of the income statement is calculated from the workcharts of its
// copy and jumps to the first line behind it, in the same year's column.
TEST(GifiIncomePages, IncomeStatementJumpsToItsWorkcharts) {
  testing::BuiltPage built("G125");
  ASSERT_NE(built.page, nullptr);
  std::map<std::string, const Element*> byName;
  for (const Element& element : built.page->elements()) byName[element.name()] = &element;
  // clang-format off
  const std::vector<std::tuple<std::string, std::string>> jumps = {
    {"G125_8089", "G8299.G8299_8000"},   {"G125_8518", "G8518.G8518_8300"},  {"G125_9367", "G9367.G9367_8520"},
    {"G125_8299", "G8299.G8299_8000"},   {"G125_9659", "G9659.G9659_9370"},  {"G125_9898", "G9898.G9898_G9660"},
    {"G125_9998", "G9998.G9998_G7000"},  {"sanCalc79", "G140.G140_G9999"},
  };
  // clang-format on
  for (const auto& [field, jump] : jumps) {
    SCOPED_TRACE(field);
    ASSERT_TRUE(byName.contains(field));
    EXPECT_FALSE(byName[field]->isDataEntry());
    EXPECT_EQ(fieldArgs(*byName[field]).JumpPageName, jump);
  }
  EXPECT_EQ(fieldArgs(*byName["sanCalc78"]).JumpPageName, "G140.Prior_G140_G9999");
  EXPECT_EQ(fieldArgs(*byName["Prior_G125_CostofSales"]).JumpPageName, "G125.Prior_G125_8518");
  EXPECT_EQ(byName["S125Page"]->copySource(), "G125.G125_Sequence");
  for (const char* entry : {"G125_OperatingName", "G125_Description"}) {
    EXPECT_TRUE(byName[entry]->isDataEntry());
    EXPECT_TRUE(fieldArgs(*byName[entry]).TabStop);
  }
}

// A new return takes the income statement (one copy) and the summary whole from
// the catalogue, every page built by the library; the copy prints.
TEST(GifiIncomePages, NewReturnHoldsTheIncomeStatementAndSummary) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  morvane::CataloguePackageData package(morvane::makePackageDataLoader(registry), "Ontario");
  const std::vector<std::string> required = package.requiredFormIds();
  for (const char* form : {"G125", "G140"}) {
    EXPECT_NE(std::find(required.begin(), required.end(), form), required.end()) << form;
  }
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};
  calc.loadForm("G125");
  calc.loadForm("G140");
  calc.fullCalculation();
  std::vector<std::string> pages;
  for (const char* formId : {"G125", "G140"}) {
    const morvane::Form* form = doc.findForm(formId);
    ASSERT_NE(form, nullptr) << formId;
    for (const auto& page : form->pages()) {
      pages.push_back(page->id());
      EXPECT_NE(page->description(), nullptr) << page->id() << " has no builder";
    }
  }
  std::vector<std::string> expected;
  for (const IncomePageRow& row : kIncomePages) expected.emplace_back(row.id);
  EXPECT_EQ(pages, expected);
  EXPECT_TRUE(doc.findPage("G125")->cell("PrintG125", 0)->value.asBool());
  EXPECT_EQ(doc.findPage("G140")->cell("G140_G9999", 0)->value.asDecimal(), morvane::Decimal(0));
}

// The condensed print of the statement keeps one copy per operation: the last
// copy's page function sets the count.
TEST(GifiIncomePages, CondensedPrintFollowsTheOperations) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  morvane::CataloguePackageData package(morvane::makePackageDataLoader(registry), "Ontario");
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};
  calc.loadForm("G125");
  calc.loadForm("G125Condensed");
  calc.setCopyCount("G125", 3);
  calc.fullCalculation();
  calc.executePageFunctions();
  ASSERT_NE(doc.findForm("G125Condensed"), nullptr);
  EXPECT_EQ(doc.findForm("G125Condensed")->copyCount(), 3);
}

}  // namespace income_page_tests
}  // namespace sabrenix
