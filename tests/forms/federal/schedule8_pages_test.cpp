// The CCA workchart and the five pages of Schedule 8 as the engine finds
// them: each page's description, its scripts bound through their selector
// texts, and what other pages rely on of its elements.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace schedule8_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using sabrenix::testing::BuiltPage;

// Page id, size, print selector, background page, title and the number of
// scripted elements each page binds.
struct PageRow {
  const char* id;
  int width;
  int height;
  int printDepth;
  const char* printSelector;
  std::optional<std::string> pdfFile;
  int pdfIndex;
  std::optional<std::string> title;
  std::optional<std::string> frTitle;
  std::size_t scripts;
};

TEST(Schedule8Pages, DescriptionsAndScripts) {
  // clang-format off
  const PageRow rows[] = {
    {"S8Workchart", 814,  4648, 4000, "SW8_Print",    std::nullopt, 0, "S8 Workchart", "DPA Bail", 137},
    {"S8_0",        1054, 814,  816,  "S8_0_Print",   "T2S8.pdf",   1, "S8 CCA",       "A8 DPA",   45},
    {"S8",          1054, 814,  816,  "IncludeT2S8",  "T2S8.pdf",   2, "S8 CCA",       "A8 DPA",   169},
    {"S8_2",        1054, 814,  816,  "S8Print",      "T2S8.pdf",   3, std::nullopt,   std::nullopt, 85},
    {"S8_3",        1054, 814,  816,  "S8Print3",     "T2S8.pdf",   4, std::nullopt,   std::nullopt, 1},
    {"S8_4",        1054, 814,  816,  "S8Print4",     "T2S8.pdf",   5, std::nullopt,   std::nullopt, 1},
    {"S8_14_1",     814,  1054, 1056, "S8_14_1Print", std::nullopt, 0, "ECP , 14.1, CEC", "ECP , 14.1, CEC", 48},
    {"S8Sup",       814,  675,  1056, "ValidS8Sup",   std::nullopt, 0, "Scedule 8 Supplement", "Associ\u00e9s", 35},
  };
  // clang-format on
  for (const PageRow& row : rows) {
    SCOPED_TRACE(row.id);
    BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Visible, d.SplitPage, d.Width, d.Height, d.PrnDepth),
              std::make_tuple(true, true, row.width, row.height, row.printDepth));
    EXPECT_EQ(d.PrintSelector, row.printSelector);
    EXPECT_EQ(d.PdfFile, row.pdfFile);
    EXPECT_EQ(d.PdfIndex, row.pdfIndex);
    EXPECT_EQ(d.FrPdfFile, std::nullopt);
    EXPECT_EQ(d.Title, row.title);
    EXPECT_EQ(d.FTitle, row.frTitle);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

// The workchart's captions exist in English only; its line and column
// numbers read the same in French.
TEST(Schedule8Pages, WorkchartFrenchTextsAreNumbersOnly) {
  BuiltPage built("S8Workchart");
  ASSERT_NE(built.page, nullptr);
  int numbers = 0;
  for (const Element& element : built.page->elements()) {
    const auto* label = element.argsAs<morvane::LabelArgs>();
    if (label == nullptr || label->FrText.empty()) continue;
    SCOPED_TRACE(label->Text);
    EXPECT_EQ(label->FrText, label->Text);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(label->Text.front())) || label->Text == "=");
    ++numbers;
  }
  EXPECT_GT(numbers, 40);
}

// What other pages and the engine rely on: the last-asset pair is one radio
// group, the class is stored and shown as its code, the schedule's class
// cells are keyed for the data group and row 1 jumps into the workchart.
TEST(Schedule8Pages, ElementsOtherPagesRelyOn) {
  BuiltPage workchart("S8Workchart");
  ASSERT_NE(workchart.page, nullptr);
  // The combos' lists and what they store and show: province codes, the
  // manufacturing use's text over its stored code, every other code as is.
  struct ComboRow {
    const char* name;
    const char* collection;
    int valueIndex;
    int displayIndex;
  };
  // clang-format off
  const ComboRow combos[] = {
    {"SW8_CCAClass",    "CCA",              0, 0}, {"S8W_S75Line106", "Sch75Type",     0, 0},
    {"S8W_S75Line110",  "ProvincesOnly",    1, 1}, {"S76_107DE",      "CTMITC_Class",  0, 1},
    {"S8W_S76Line108",  "ProvincesOnly",    1, 1}, {"CCUS_Desc",      "CCUS_expenditure", 0, 0},
    {"CCUS_Prov",       "ProvincesOnly",    1, 1}, {"S8W_CH_PAsset",  "Sch74Type",     0, 0},
    {"S8W_CH_Province", "ProvincesOnly",    1, 1},
  };
  // clang-format on
  std::size_t comboIndex = 0;
  int terminalButtons = 0;
  for (const Element& element : workchart.page->elements()) {
    if (const auto* radio = element.argsAs<morvane::RadioButtonArgs>()) terminalButtons += radio->GroupName == "Terminal" ? 1 : 0;
    if (const auto* combo = element.argsAs<morvane::ComboboxArgs>()) {
      ASSERT_LT(comboIndex, std::size(combos));
      const ComboRow& row = combos[comboIndex++];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(element.name(), row.name);
      EXPECT_EQ(combo->CollectionName, row.collection);
      EXPECT_EQ(std::make_tuple(combo->ValueIndex, combo->DisplayIndex), std::make_tuple(row.valueIndex, row.displayIndex));
    }
  }
  EXPECT_EQ(comboIndex, std::size(combos));
  EXPECT_EQ(terminalButtons, 2);

  BuiltPage schedule("S8");
  ASSERT_NE(schedule.page, nullptr);
  int jumps = 0;
  int cells = 0;
  for (const Element& element : schedule.page->elements()) {
    if (!element.jumpTargets().empty()) {
      ++jumps;
      EXPECT_TRUE(element.name().back() == '1') << element.name() << " jumps, but only row 1 does";
    }
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      if (field->cell && field->cell->DataGroupName == "S8CCA") ++cells;
      EXPECT_FALSE(field->DataEntry) << element.name();
    }
  }
  EXPECT_EQ(jumps, 7);
  EXPECT_EQ(cells, 144);
}

}  // namespace schedule8_pages_tests
