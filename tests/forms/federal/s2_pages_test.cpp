// The donations workchart and the four Schedule 2 pages as the engine finds
// them: page descriptions, rules, the elements that carry the schedule's
// rules (entry or calculated, reference sum, formatter) and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s2_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

const morvane::UserEntryFieldArgs* fieldArgs(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return element.argsAs<morvane::UserEntryFieldArgs>();
  }
  return nullptr;
}

struct PageCase {
  const char* id;
  const char* printSelector;
  int width;
  int height;
  int rules;
  std::size_t scripts;  // at least
};

TEST(Schedule2Pages, DescribeThemselvesAndBindEveryScript) {
  // clang-format off
  const PageCase cases[] = {
    {"S2_S", "S2_S_142",  814, 1054, 50, 5},
    {"S2",   "PrintT2S2", 816, 1056, 11, 20},
    {"S2_2", "S2_2_33",   816, 1056, 18, 15},
    {"S2_3", "S2_3_164",  816, 1056, 26, 20},
    {"S2_4", "PrintS2_4", 814, 1054, 86, 50},
  };
  // clang-format on
  for (const PageCase& row : cases) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector, d.Width, d.Height), std::make_tuple(row.id, row.printSelector, row.width, row.height));
    EXPECT_FALSE(built.page->hasDiagnostics());
    EXPECT_EQ(built.count(ElementKind::Line), row.rules);
    EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

TEST(Schedule2Pages, EntriesAndDefaultsAreWhereTheUserTypes) {
  const sabrenix::testing::BuiltPage workchart("S2_S");
  const auto* firstRow = fieldArgs(*workchart.page, "S2Gift1");
  ASSERT_NE(firstRow, nullptr);
  EXPECT_TRUE(firstRow->DataEntry && firstRow->HasScript && !firstRow->IsCalculated);
  ASSERT_TRUE(firstRow->ref.has_value());
  EXPECT_EQ(firstRow->ref->RefPageName, "G9367");
  for (const char* name : {"S2Name2", "S2RN10", "S2_S_134", "S2_S_135", "S2_S_136", "S2GiftL100", "BCFoodProg"}) {
    const auto* entry = fieldArgs(*workchart.page, name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_TRUE(entry->DataEntry && !entry->HasScript) << name;
  }
  EXPECT_EQ(fieldArgs(*workchart.page, "S2_S_136")->TabIndex, 144);
  // A negative gift is refused where it is typed.
  for (const char* amount : {"S2Gift1", "S2Gift10", "S2_S_136", "S2GiftL100", "ONFoodProg"}) {
    const morvane::Formatter* format = fieldArgs(*workchart.page, amount)->TaxFormat;
    ASSERT_NE(format, nullptr) << amount;
    EXPECT_FALSE(format->AllowNegative) << amount;
  }

  const sabrenix::testing::BuiltPage page2("S2_2");
  const auto* amount2H = fieldArgs(*page2.page, "S2_25");
  EXPECT_TRUE(amount2H->DataEntry && amount2H->HasScript);
  EXPECT_EQ(amount2H->TaxFormat, Formats::CurrencyFormatter1());
  EXPECT_EQ(fieldArgs(*page2.page, "S2CGains")->TabIndex, 33);

  const sabrenix::testing::BuiltPage page1("S2");
  const auto* charities = fieldArgs(*page1.page, "Charities");
  EXPECT_TRUE(charities->IsCalculated && !charities->DataEntry);
}

}  // namespace s2_pages_tests
