// The twelve pages of the GIFI balance sheet as the engine finds them: each
// page's description and elements, the pattern every amount follows (entry or
// calculated, its prior-year twin, its rule, the tab order) and the jump
// targets of the balance sheet page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "gifi_elements.h"
#include "page_checks.h"

namespace sabrenix {
namespace gifi_page_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = TaxFormatsT22025;

struct PageRow {
  const char* id;
  int height;
  int printDepth;
  bool split;
  const char* printSelector;
  std::optional<const char*> title;
  int visibleFields;  // amounts and text fields
  int hiddenFields;
  int rules;
  bool diagnostics;
};

// clang-format off
const PageRow kPages[] = {
  {"G100",    1054, 1056, true,  "PrintG100",   "G100",  35,  9,  33, true},
  {"G1599",   1198, 1200, true,  "Print1599",   "G100",  87,  3,  85, false},
  {"G1599_1", 1054, 1056, true,  "Print1599_1", {},      57,  2,  56, false},
  {"G2008",   1054, 1056, true,  "PrintG2008",  "G2008", 41,  8,  40, true},
  {"G2008_1", 1058, 1060, false, "Print2008_1", {},      112, 1,  111, false},
  {"G2008_2", 1054, 1056, true,  "Print2008_2", {},      53,  1,  52, false},
  {"G2178",   1054, 1056, true,  "PrintG2178",  "G2178", 63,  5,  62, false},
  {"G2589",   1053, 1055, true,  "PrintG2589",  "G2589", 99,  2,  98, false},
  {"G3139",   1054, 1056, true,  "PrintG3139",  "G3139", 93,  12, 92, false},
  {"G3450",   918,  1056, true,  "PrintG3450",  "G3450", 81,  2,  80, false},
  {"G3620",   1054, 1056, true,  "PrintG3620",  "G3620", 23,  2,  22, false},
  {"G3849",   1054, 1056, true,  "PrintG3849",  "G3849", 31,  2,  30, false},
};
// clang-format on

using gifi_elements::fieldArgs;
using gifi_elements::isTextField;

TEST(GifiPages, DescriptionsAndElementCounts) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.Visible, d.SplitPage, d.Width, d.Height, d.PrnDepth),
              std::make_tuple(std::string(row.id), true, row.split, 814, row.height, row.printDepth));
    EXPECT_EQ(d.PrintSelector, row.printSelector);
    EXPECT_EQ(d.Title, row.title ? std::optional<std::string>(*row.title) : std::nullopt);
    EXPECT_EQ(d.FTooltip, d.Title);
    EXPECT_EQ(d.HelpID, "99990001");
    EXPECT_EQ(d.PdfFile, std::nullopt);
    EXPECT_EQ(built.page->hasDiagnostics(), row.diagnostics);
    EXPECT_EQ(built.count(ElementKind::UserEntryField), row.visibleFields);
    EXPECT_EQ(built.count(ElementKind::HiddenField), row.hiddenFields);
    EXPECT_EQ(built.count(ElementKind::Line), row.rules);
    EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 0u);
  }
}

// Entries are keyed whole dollars with a tab stop; totals are calculated,
// blank at zero and skipped by the tab key; the tab order follows the drawing
// order; each amount has its rule 15 below its top and as wide as itself.
TEST(GifiPages, EveryAmountFollowsThePattern) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    std::set<std::tuple<int, int, int>> rules;  // x, y, x1 of every line
    for (const Element& element : built.page->elements()) {
      if (element.kind() != ElementKind::Line) continue;
      const auto& line = *element.argsAs<morvane::LineArgs>();
      EXPECT_EQ(line.Y, line.Y1);
      EXPECT_EQ(std::make_tuple(line.fX, line.fY, line.fX1), std::make_tuple(line.X, line.Y, line.X1));
      rules.emplace(line.X, line.Y, line.X1);
    }
    int lastTab = 0;
    for (const Element& element : built.page->elements()) {
      if (element.kind() != ElementKind::UserEntryField) continue;
      SCOPED_TRACE(element.name());
      const morvane::UserEntryFieldArgs& args = fieldArgs(element);
      EXPECT_GT(args.TabIndex, lastTab);
      lastTab = args.TabIndex;
      EXPECT_EQ(std::make_tuple(args.frX, args.frY, args.FrWidth), std::make_tuple(args.X, args.Y, args.Width));
      if (isTextField(element)) continue;
      EXPECT_TRUE(rules.contains({args.X, args.Y + 15, args.X + args.Width})) << "no rule under the field";
      if (args.Width != 116) continue;  // the tax year end of a header
      EXPECT_TRUE(args.HasMesh);
      if (element.isDataEntry()) {
        EXPECT_TRUE(args.TabStop);
        const morvane::Formatter* expected =
            std::string(row.id) == "G100" ? Formats::CurrencyFormatter9() : Formats::CurrencyFormatter21();
        EXPECT_EQ(element.formatter(), expected);
      } else {
        EXPECT_FALSE(args.TabStop);
        EXPECT_TRUE(args.ZSuppress) << "a zero total shows blank";
      }
    }
  }
}

// Every current-year amount has its prior-year twin, of the same kind, in
// the prior-year column; the accumulated depreciation totals and the page
// total of G2008_2 stand alone, and the prior-year bonds keep the name 3201.
TEST(GifiPages, CurrentYearAmountsHavePriorYearTwins) {
  const std::set<std::string> alone = {"G2008_LandDepreciation", "G2008_DepletableDepreciation",
                                       "G2008_MachineryDepreciation", "G2008_TangibleDepreciation",
                                       "G2178_IntangibleDepreciation", "G2178_ResourceDepreciation",
                                       "G2008_Tangible"};
  const std::map<std::string, std::string> renamed = {{"G3450_G3210", "Prior_G3450_G3201"}};
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    std::map<std::string, const Element*> amounts;
    for (const Element& element : built.page->elements()) {
      if (element.kind() == ElementKind::UserEntryField && !isTextField(element) && fieldArgs(element).Width == 116) {
        amounts[element.name()] = &element;
      }
    }
    for (const auto& [name, element] : amounts) {
      if (name.starts_with("Prior_") || alone.contains(name)) continue;
      SCOPED_TRACE(name);
      const auto found = renamed.find(name);
      const auto twin = amounts.find(found == renamed.end() ? "Prior_" + name : found->second);
      ASSERT_NE(twin, amounts.end()) << "no prior-year twin";
      EXPECT_EQ(twin->second->isDataEntry(), element->isDataEntry());
      EXPECT_GT(fieldArgs(*twin->second).X, fieldArgs(*element).X);
    }
  }
}

// The balance sheet page copies each workchart total and jumps to the first
// line behind it, in the same year's column.
TEST(GifiPages, BalanceSheetCopiesAndJumpTargets) {
  testing::BuiltPage built("G100");
  ASSERT_NE(built.page, nullptr);
  // clang-format off
  const std::vector<std::tuple<std::string, std::string, std::string>> copies = {
    {"G100_1599", "G1599_1.G1599_1599", "G1599.G1599_1000"},
    {"G100_2008", "G2008_2.G2008_2008", "G2008.G2008_1600"},
    {"G100_2009", "G2008_2.G2008_2009", "G2008.G2008_1602"},
    {"G100_2178", "G2178.G2178_2178",   "G2178.G2178_2010"},
    {"G100_2179", "G2178.G2178_2179",   "G2178.G2178_2011"},
    {"G100_3139", "G3139.G3139_G3139",  "G3139.G3139_G2600"},
    {"G100_3450", "G3450.G3450_G3450",  "G3450.G3450_G3140"},
    {"G100_3620", "G3620.G3620_G3620",  "G3620.G3620_G3500"},
    {"G100_3849", "G3849.G3849_G3849",  "G3849.G3849_G3660"},
  };
  // clang-format on
  const auto prior = [](const std::string& pageField) {
    const std::size_t dot = pageField.find('.');
    return pageField.substr(0, dot + 1) + "Prior_" + pageField.substr(dot + 1);
  };
  std::map<std::string, const Element*> byName;
  for (const Element& element : built.page->elements()) byName[element.name()] = &element;
  for (const auto& [field, source, jump] : copies) {
    for (const bool priorYear : {false, true}) {
      const std::string name = priorYear ? "Prior_" + field : field;
      SCOPED_TRACE(name);
      ASSERT_TRUE(byName.contains(name));
      const Element& element = *byName[name];
      EXPECT_EQ(element.copySource(), priorYear ? prior(source) : source);
      EXPECT_EQ(fieldArgs(element).JumpPageName, priorYear ? prior(jump) : jump);
    }
  }
  for (const char* entry : {"G100_2590", "Prior_G100_2590", "G100_3460", "Prior_G100_3460", "G100_3470",
                            "Prior_G100_3470"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(byName[entry]->isDataEntry());
    EXPECT_EQ(fieldArgs(*byName[entry]).JumpPageName, std::nullopt);
  }
  // Long-term assets are added here, and jump to the first line of their workchart.
  EXPECT_EQ(fieldArgs(*byName["G100_2589"]).JumpPageName, "G2589.G2589_2180");
  EXPECT_EQ(fieldArgs(*byName["Prior_G100_2589"]).JumpPageName, "G2589.Prior_G2589_2180");
  EXPECT_EQ(fieldArgs(*byName["G100_2590"]).TabIndex, 54);
  EXPECT_EQ(fieldArgs(*byName["Prior_G100_3470"]).TabIndex, 82);
}

// A new return takes the balance sheet form whole from the catalogue, every
// page built by the library, and prints its first page.
TEST(GifiPages, NewReturnHoldsTheWholeBalanceSheet) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  morvane::CataloguePackageData package(morvane::makePackageDataLoader(registry), "Ontario");
  const std::vector<std::string> required = package.requiredFormIds();
  ASSERT_NE(std::find(required.begin(), required.end(), "G100"), required.end());
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};
  calc.loadForm("G100");
  calc.fullCalculation();
  const morvane::Form* form = doc.findForm("G100");
  ASSERT_NE(form, nullptr);
  std::vector<std::string> pages;
  for (const auto& page : form->pages()) {
    pages.push_back(page->id());
    EXPECT_NE(page->description(), nullptr) << page->id() << " has no builder";
  }
  std::vector<std::string> expected;
  for (const PageRow& row : kPages) expected.emplace_back(row.id);
  EXPECT_EQ(pages, expected);
  EXPECT_EQ(doc.findPage("G100")->cell("PrintG100", 0)->value.asDecimal(), morvane::Decimal(1));
}

}  // namespace gifi_page_tests
}  // namespace sabrenix
