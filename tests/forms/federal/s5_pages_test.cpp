// The eight Schedule 5 pages as the engine finds them: page descriptions,
// every script bound under its selector, the elements of Part 1 that carry
// its rules, entries that refuse a negative amount, and the one page that
// registers a diagnostics list.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s5_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

const Element* find(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return &element;
  }
  return nullptr;
}

TEST(ScheduleFivePages, DescribeThemselvesAndBindEveryScript) {
  struct PageCase {
    const char* id;
    const char* printSelector;
    const char* title;
    int width;
    bool split;
    std::size_t scripts;  // at least
  };
  // clang-format off
  const PageCase cases[] = {
    {"S5Front", "S5Print", "S5 Prov Tax",                  814, true,  2},
    {"S5",      "S5_387",  "S5 Prov Tax",                  816, false, 150},
    {"S5_2",    "S5_2_41", "S5 Prov Credits, NL, PE",      816, false, 25},
    {"S5_3",    "S5_3_47", "S5 Prov Credits - NS, NB",     816, false, 25},
    {"S5_4",    "S5_4_48", "S5 Prov Credits - ON",         816, false, 25},
    {"S5_5",    "S5_5_50", "S5 Prov Credits - MB,SK",      816, false, 20},
    {"S5_6",    "S5_6_34", "S5 Prov Credits - BC",         816, false, 15},
    {"S5_7",    "S5_7_42", "S5 Prov Credits - YT, NT, NU", 816, false, 30},
  };
  // clang-format on
  for (const PageCase& row : cases) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector, d.Title, d.Width, d.SplitPage),
              std::make_tuple(row.id, row.printSelector, row.title, row.width, row.split));
    EXPECT_EQ(built.page->hasDiagnostics(), std::string_view(row.id) == "S5_5");
    EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

// The printed form's texts, rules and framed sections, page by page.
TEST(ScheduleFivePages, StaticElementsOfThePrintedForm) {
  struct Row {
    const char* id;
    int labels;
    int lines;
    int boxes;
  };
  for (const Row& row : {Row{"S5", 112, 111, 1}, Row{"S5_2", 71, 28, 2}, Row{"S5_3", 79, 31, 2}, Row{"S5_4", 77, 36, 1},
                          Row{"S5_5", 84, 37, 2}, Row{"S5_6", 61, 26, 1}, Row{"S5_7", 60, 25, 4}}) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    EXPECT_EQ(std::make_tuple(built.count(ElementKind::Label), built.count(ElementKind::Line), built.count(ElementKind::FramedBox)),
              std::make_tuple(row.labels, row.lines, row.boxes));
  }
}

// Part 1: a calculated tick per jurisdiction, salaries and revenue entered
// without negatives, the regulation chosen from its list, twelve schedule
// switches that run with the return's page functions and the allocation
// function that only answers calls.
TEST(ScheduleFivePages, PartOneElements) {
  const sabrenix::testing::BuiltPage built("S5");
  ASSERT_NE(built.page, nullptr);
  EXPECT_EQ(built.count(ElementKind::CheckBox), 16);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 13);
  EXPECT_EQ(built.count(ElementKind::Combobox), 1);
  int entries = 0;
  for (const Element& element : built.page->elements()) {
    if (element.kind() == ElementKind::CheckBox) {
      EXPECT_TRUE(element.isCalculated() && !element.isDataEntry()) << element.name();
    }
    if (element.kind() == ElementKind::UserEntryField && element.isDataEntry()) {
      ++entries;
      ASSERT_NE(element.formatter(), nullptr) << element.name();
      EXPECT_FALSE(element.formatter()->AllowNegative) << element.name();
    }
  }
  EXPECT_EQ(entries, 32);
  const Element* regulation = find(*built.page, "S5Line100");
  ASSERT_NE(regulation, nullptr);
  ASSERT_NE(regulation->argsAs<morvane::ComboboxArgs>(), nullptr);
  EXPECT_EQ(regulation->argsAs<morvane::ComboboxArgs>()->CollectionName, "Regulation");
  const Element* allocation = find(*built.page, "TIAllocation");
  ASSERT_NE(allocation, nullptr);
  EXPECT_FALSE(allocation->argsAs<morvane::PageFunctionArgs>()->Register);
  EXPECT_TRUE(find(*built.page, "S5_399")->argsAs<morvane::PageFunctionArgs>()->Register);
}

// The Yukon and Nunavut net lines take the formatter of amounts that may be negative.
TEST(ScheduleFivePages, TerritorialNetLinesFormatter) {
  const sabrenix::testing::BuiltPage built("S5_7");
  ASSERT_NE(built.page, nullptr);
  for (const char* field : {"S5Line249", "S5Line264"}) {
    SCOPED_TRACE(field);
    const Element* element = find(*built.page, field);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->formatter(), Formats::CurrencyFormatter14());
  }
}

}  // namespace s5_pages_tests
