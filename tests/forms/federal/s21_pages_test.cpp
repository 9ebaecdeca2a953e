// Schedule 21's pages, its worksheet and the two workcharts as the engine
// finds them: descriptions and script bindings, the only fields the
// preparer tabs to, the screen-only total bands and the table rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../t2/built_page.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s21_pages_tests {

using morvane::ElementKind;
using sabrenix::testing::BuiltPage;

// The tab stops of a page, in drawing order: name and tab index.
std::vector<std::pair<std::string, int>> tabStops(const morvane::Page& page) {
  std::vector<std::pair<std::string, int>> stops;
  for (const morvane::Element& element : page.elements()) {
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>(); field && field->TabStop) {
      stops.emplace_back(element.name(), field->TabIndex);
    } else if (const auto* box = element.argsAs<morvane::CheckBoxArgs>(); box && box->TabStop) {
      stops.emplace_back(element.name(), box->TabIndex);
    } else if (const auto* combo = element.argsAs<morvane::ComboboxArgs>()) {
      stops.emplace_back(element.name(), combo->TabIndex);
    }
  }
  return stops;
}

TEST(Schedule21Pages, DescriptionsScriptBindingsAndTabStops) {
  struct Case {
    const char* id;
    const char* printSelector;
    int height;
    int printDepth;
    std::size_t scripts;  // elements bound to a script or a declared copy
    std::vector<std::pair<std::string, int>> tabStops;
  };
  // clang-format off
  const std::vector<Case> cases = {
    {"S21_3",  "S21_3_41",     1056, 1056, 49,  {{"Addition1105", 34}, {"S21_3_10", 41}, {"S21_3_11", 45}, {"S21_3_12", 50}}},
    {"FTC_NB", "FTC_NB_154",   1331, 1232, 156, {{"NBFTCCode", 14}, {"NBFTIncome", 23}, {"NBFTaxPaid", 34}, {"FTC_NB_7", 43},
                                                 {"FTC_NB_6", 46}, {"FTC_NB_8", 50}}},
    {"S21",    "PrintForeign", 1242, 1056, 156, {}},
    {"S21_4_1", "S21_4Print",  1054, 1056, 19,  {}},
    {"S21_2",  "S21_2_136",    1056, 1056, 130, {{"S21Line500", 10}, {"S21Line510", 11}, {"S21Line520", 12}, {"S21Line530", 13}}},
    {"FTC_Bus", "FTC_Bus_80",  1224, 1056, 69,  {{"BFTCCountry", 12}, {"BFTCCode", 14}, {"BFTCIncome", 22}, {"BFTaxPaid", 29},
                                                 {"FTC_Bus_8", 37}, {"BFTTransfer", 45}, {"BFTCBFirst", 54}, {"BFTCBSecond", 56},
                                                 {"BFTCBThird", 58}, {"FTC_Bus_28", 81}, {"FTC_Bus_32", 85}, {"FTC_Bus_36", 89},
                                                 {"FTC_Bus_40", 93}, {"FTC_Bus_44", 97}, {"FTC_Bus_48", 101}, {"FTC_Bus_52", 105},
                                                 {"FTC_Bus_56", 109}, {"FTC_Bus_61", 115}, {"FTC_Bus_65", 119}, {"FTC_Bus_69", 124}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(d.PrintSelector, c.printSelector);
    EXPECT_EQ(d.Width, std::string(c.id) == "S21_4_1" ? 814 : 816);
    EXPECT_EQ(d.Height, c.height);
    EXPECT_EQ(d.PrnDepth, c.printDepth);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), c.scripts);
    EXPECT_EQ(tabStops(*built.page), c.tabStops);
  }
}

// Page 1 holds two bands of totals shown on screen only, and its two tables of
// five rows each open with the country cell.
TEST(Schedule21Pages, PageOneBandsAndTables) {
  BuiltPage built("S21");
  ASSERT_NE(built.page, nullptr);
  EXPECT_EQ(built.count(ElementKind::DoNotPrintLine), 4);
  int origins = 0;
  int cells = 0;
  for (const morvane::Element& element : built.page->elements()) {
    const auto* field = element.argsAs<morvane::UserEntryFieldArgs>();
    if (field == nullptr || !field->cell) continue;
    ++cells;
    if (field->cell->GroupOrigin) {
      ++origins;
      EXPECT_EQ(element.name().rfind("Country", 0), 0u) << element.name();
    }
  }
  EXPECT_EQ(cells, 70);
  EXPECT_EQ(origins, 10);
}

// The worksheet's amount letters drop their part number in French, and no two
// amounts of one part share a letter.
TEST(Schedule21Pages, WorksheetLettersInBothLanguages) {
  BuiltPage built("S21_3");
  ASSERT_NE(built.page, nullptr);
  std::vector<std::string> seen;
  for (const morvane::Element& element : built.page->elements()) {
    const auto* label = element.argsAs<morvane::LabelArgs>();
    if (label == nullptr || label->Text.size() != 2 || label->Text[0] < '6' || label->Text[0] > '8') continue;
    EXPECT_EQ(label->FrText, label->Text.substr(1)) << label->Text;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), label->Text), 0) << label->Text;
    seen.push_back(label->Text);
  }
  EXPECT_EQ(seen.size(), 32u) << "6A to 6M, 7A to 7J, 8A to 8I";
}

}  // namespace s21_pages_tests
