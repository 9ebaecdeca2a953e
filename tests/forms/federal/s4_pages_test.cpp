// The Schedule 4 entry pages as the engine finds them: page descriptions,
// rules, the diagnostics lists, the fields the user types (and those only),
// and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s4_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

const morvane::UserEntryFieldArgs* fieldArgs(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return element.argsAs<morvane::UserEntryFieldArgs>();
  }
  return nullptr;
}

// The visible fields the user types into, in drawing order.
std::vector<std::string_view> entryFields(const morvane::Page& page) {
  std::vector<std::string_view> names;
  for (const Element& element : page.elements()) {
    const auto* args = element.argsAs<morvane::UserEntryFieldArgs>();
    if (args != nullptr && args->DataEntry) names.push_back(element.name());
  }
  return names;
}

struct PageCase {
  const char* id;
  const char* printSelector;
  int width;
  int height;
  bool diagnostics;
  int rules;
  std::size_t scripts;  // at least
};

TEST(Schedule4Pages, DescribeThemselvesAndBindEveryScript) {
  // clang-format off
  const PageCase cases[] = {
    {"S4",     "PrintS4",   816, 1054, true,  21,  21},
    {"SCH4_2", "SCH4_2_56", 816, 1054, true,  35,  37},
    {"SCH4_3", "PrintS4_3", 816, 1054, false, 38,  38},
    {"S4_4",   "PrintS4_4", 816, 1056, false, 30,  20},
    {"Sch4_5", "PrintS4_5", 814, 1054, false, 19,  21},
    {"S4N",    "S4NPrint",  814, 1054, false, 119, 79},
    {"Sch4_6", "PrintS4_6", 814, 1054, false, 81,  36},
    {"Sch4_7", "PrintS4_7", 814, 1054, false, 47,  43},
    {"S4_1P",  "S4_1Print", 814, 1054, false, 0,   6},
    {"S4_2P",  "S4_2Print", 814, 1054, false, 0,   3},
    {"S4_3P",  "S4_3Print", 814, 1054, false, 0,   4},
    {"S4_4P",  "S4_4Print", 814, 1054, false, 0,   6},
    {"S4_5P",  "S4_5Print", 814, 1054, false, 0,   24},
    {"S4_6P",  "S4_6Print", 814, 1054, false, 0,   32},
    {"S4_7P",  "S4_7Print", 814, 1054, false, 0,   2},
  };
  // clang-format on
  for (const PageCase& row : cases) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector, d.Width, d.Height), std::make_tuple(row.id, row.printSelector, row.width, row.height));
    EXPECT_EQ(built.page->hasDiagnostics(), row.diagnostics);
    EXPECT_EQ(built.count(ElementKind::Line), row.rules);
    EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

TEST(Schedule4Pages, TheUserTypesOnlyWhereTheFormAsks) {
  const sabrenix::testing::BuiltPage page1("S4");
  EXPECT_EQ(entryFields(*page1.page), (std::vector<std::string_view>{"S4Line1F", "S4_12", "S4Line105"}));
  const auto* line1K = fieldArgs(*page1.page, "S4_12");
  EXPECT_TRUE(line1K->HasScript && line1K->IsCalculated);

  const sabrenix::testing::BuiltPage page2("SCH4_2");
  EXPECT_EQ(entryFields(*page2.page),
            (std::vector<std::string_view>{"S4Line150", "S4Line140", "S4Line903_Data", "S4Line913_Data", "S4Line902_Data",
                                           "S4Line912_Data", "S4Line901_Data", "S4Line911_Data", "S4Line205", "S4Line250",
                                           "S4Line240", "SCH4_2_10", "SCH4_2_11"}));
  // A request keeps what was typed; the granted line is the hidden field named after the line.
  EXPECT_EQ(fieldArgs(*page2.page, "S4Line903_Data")->TaxFormat, Formats::CurrencyFormatter4());
  EXPECT_EQ(fieldArgs(*page2.page, "S4Line903"), nullptr);
  EXPECT_EQ(fieldArgs(*page2.page, "S4Line130")->JumpPageName, "S4N.NC_Opening2");

  // The grid: the current-year Part IV cell, three cells in each of rows 2
  // to 21, the last row's opening and expired amounts, and the auto-fill entries.
  const sabrenix::testing::BuiltPage grid("S4N");
  const std::vector<std::string_view> entries = entryFields(*grid.page);
  ASSERT_EQ(entries.size(), 66u);
  EXPECT_EQ(entries.front(), "NC_PartIVtax1");
  EXPECT_EQ(std::vector<std::string_view>(entries.begin() + 1, entries.begin() + 4),
            (std::vector<std::string_view>{"NC_Opening2", "NC_TaxableIncome2", "NC_PartIVtax2"}));
  EXPECT_EQ(std::vector<std::string_view>(entries.end() - 5, entries.end()),
            (std::vector<std::string_view>{"NC_Opening22", "NC_Expired20", "AFR_LossesExp", "AFR_TaxableIncome", "AFR_PartIVtax"}));
  EXPECT_TRUE(fieldArgs(*grid.page, "NC_PartIVtax9")->HasScript);
  EXPECT_FALSE(fieldArgs(*grid.page, "NC_PartIVtax10")->HasScript);
  EXPECT_EQ(fieldArgs(*grid.page, "NC_TaxableIncome21")->TabIndex, 8 * 21 + 12 + 5);
  for (const char* amount : {"NC_Opening2", "NC_TaxableIncome2", "AFR_PartIVtax"}) {
    EXPECT_FALSE(fieldArgs(*grid.page, amount)->TaxFormat->AllowNegative) << amount;
  }
}

TEST(Schedule4Pages, ThePrintedPageOneLiesOverTheAgencysPage) {
  const sabrenix::testing::BuiltPage print("S4_1P");
  const morvane::PageDocumentArgs& d = print.page->description();
  EXPECT_EQ(d.PdfFile, "S4.pdf");
  EXPECT_EQ(d.PdfIndex, 1);
  EXPECT_EQ(print.count(ElementKind::Label), 0);
  // Amount 1G is the one printed value taken as an entry; 1L and 1M print a zero.
  EXPECT_EQ(entryFields(*print.page), (std::vector<std::string_view>{"seeUser246"}));
  EXPECT_FALSE(fieldArgs(*print.page, "sanCalc87")->ZSuppress);
  EXPECT_TRUE(fieldArgs(*print.page, "sanCalc86")->ZSuppress);
}

}  // namespace s4_pages_tests
