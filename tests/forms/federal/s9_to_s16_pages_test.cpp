// Schedules 9, 11, 13, 14, 15 and 16 as the engine finds them: each page's
// description and print flag, every script bound under its selector text,
// and the rows of the multi-copy tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../t2/built_page.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s9_to_s16_pages_tests {

using sabrenix::testing::BuiltPage;

struct PageCase {
  const char* id;
  const char* printSelector;
  int width;
  int height;
  std::size_t scripts;  // elements bound to a script
};

TEST(SchedulesNineToSixteenPages, DescriptionsAndScriptBindings) {
  // clang-format off
  const std::vector<PageCase> cases = {
    {"S9",    "PrintS9",  1054, 814,  350},
    {"S11",   "S11_230",  814,  1054, 97},
    {"S13",   "S13_136",  814,  1054, 96},
    {"S14",   "S14_135",  1054, 814,  87},
    {"S15",   "S15_153",  1054, 918,  112},
    {"S16",   "PrintS16", 814,  1054, 29},
    {"S16_2", "S16_2_24", 814,  1054, 25},
    {"S16_3", "S16_3_21", 814,  1054, 21},
  };
  // clang-format on
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(d.Name, c.id);
    EXPECT_EQ(d.PrintSelector, c.printSelector);
    EXPECT_EQ(d.Width, c.width);
    EXPECT_EQ(d.Height, c.height);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), c.scripts);
  }
}

// Every copy of Schedule 9 has fifteen rows: row 15's number is RowID9, and
// only row 1 jumps to the workchart.
TEST(SchedulesNineToSixteenPages, ScheduleNineRowsAndJumps) {
  BuiltPage built("S9");
  ASSERT_NE(built.page, nullptr);
  int jumps = 0;
  bool rowFifteenNumber = false;
  for (const morvane::Element& element : built.page->elements()) {
    if (!element.jumpTargets().empty()) ++jumps;
    if (element.name() == "RowID9") rowFifteenNumber = true;
    EXPECT_NE(element.name(), "S9_243") << "row 15 has no numbered row cell of its own";
  }
  EXPECT_EQ(jumps, 2);
  EXPECT_TRUE(rowFifteenNumber);
}

// Schedule 14's table holds 21 columns by 4 rows, the name cell the origin of
// its row; the first row's postal code alone is scripted, and stays keyable.
TEST(SchedulesNineToSixteenPages, ScheduleFourteenTable) {
  BuiltPage built("S14");
  ASSERT_NE(built.page, nullptr);
  std::map<std::pair<int, int>, std::string> cells;
  for (const morvane::Element& element : built.page->elements()) {
    const morvane::TableCell* cell = element.tableCell();
    if (cell == nullptr) continue;
    EXPECT_EQ(cell->DataGroupName, "S14Payments");
    EXPECT_EQ(cell->GroupOrigin, cell->FieldIndex == 1) << element.name();
    EXPECT_TRUE(cells.emplace(std::make_pair(cell->RecordNumber, cell->FieldIndex), element.name()).second) << element.name();
    if (element.name() == "S14_22") {
      EXPECT_TRUE(element.hasScript());
      EXPECT_TRUE(element.isDataEntry());
      EXPECT_FALSE(element.isCalculated());
    }
  }
  EXPECT_EQ(cells.size(), 84u);
  EXPECT_EQ(cells[std::make_pair(0, 1)], "S14_5");
  EXPECT_EQ(cells[std::make_pair(3, 21)], "S14_121");
  EXPECT_EQ(cells[std::make_pair(1, 2)], "S14_38");
}

}  // namespace s9_to_s16_pages_tests
