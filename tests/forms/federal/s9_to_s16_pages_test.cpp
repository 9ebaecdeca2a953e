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

// Where a field or drop-down stands: left edge, right edge and top.
struct Place {
  int left;
  int right;
  int top;
};

Place placeOf(const morvane::Page& page, const std::string& name) {
  const morvane::Element* element = page.find(name);
  if (element == nullptr) return {-1, -1, -1};
  if (const auto* field = element->argsAs<morvane::UserEntryFieldArgs>()) return {field->X, field->X + field->Width, field->Y};
  if (const auto* combo = element->argsAs<morvane::ComboboxArgs>()) return {combo->X, combo->X + combo->Width, combo->Y};
  return {-1, -1, -1};
}

// An amount's letter stands on its field's row just right of it, and the
// French page may letter the amount differently.
TEST(SchedulesNineToSixteenPages, ScheduleSixteenAmountLetters) {
  struct LetterCase {
    const char* page;
    const char* label;
    const char* field;
    const char* english;
    const char* french;
  };
  // clang-format off
  const LetterCase cases[] = {
    {"S16",   "S16_90",      "S16Line109",  "C", "C"},
    {"S16",   "S16_102",     "S16Line209",  "E", "E"},
    {"S16",   "S16_129",     "PatronageJ",  "I", "I"},
    {"S16",   "seeLabel890", "PatronageC",  "a", "D"},
    {"S16",   "seeLabel892", "PatronageE",  "c", "D"},
    {"S16_2", "S16_2_37",    "PatronageK",  "J", "K"},
    {"S16_2", "S16_2_41",    "S16_2_2",     "d", "L"},
    {"S16_2", "S16_2_64",    "S16_2_13",    "O", "Q"},
    {"S16_2", "seeLabel906", "CFPatronage", "V", "T"},
  };
  // clang-format on
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.label);
    BuiltPage built(c.page);
    ASSERT_NE(built.page, nullptr);
    const morvane::Element* element = built.page->find(c.label);
    ASSERT_NE(element, nullptr);
    const auto* label = element->argsAs<morvane::LabelArgs>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, c.english);
    EXPECT_EQ(label->FrText, c.french);
    const Place field = placeOf(*built.page, c.field);
    EXPECT_GE(label->X, field.right);
    EXPECT_LE(label->X, field.right + 8);
    EXPECT_EQ(label->Y, field.top);
  }
}

// Each row's city, province, country and postal-code cells carry their
// caption right under them, in both languages.
TEST(SchedulesNineToSixteenPages, ScheduleFifteenAddressCaptions) {
  BuiltPage built("S15");
  ASSERT_NE(built.page, nullptr);
  struct Caption {
    char suffix;
    const char* english;
    const char* french;
  };
  const Caption captions[] = {{'b', "City", "Ville"}, {'c', "Province", "Province"}, {'e', "Country", "Pays"}, {'d', "Postal Code", "Code postal"}};
  for (int row = 1; row <= 4; ++row) {
    int found = 0;
    for (const Caption& caption : captions) {
      const std::string cell = "S15Line500" + std::to_string(row) + caption.suffix;
      SCOPED_TRACE(cell);
      const Place place = placeOf(*built.page, cell);
      ASSERT_GE(place.left, 0);
      for (const morvane::Element& element : built.page->elements()) {
        const auto* label = element.argsAs<morvane::LabelArgs>();
        if (label == nullptr || label->X != place.left || label->Y <= place.top || label->Y > place.top + 28) continue;
        EXPECT_EQ(label->Text, caption.english);
        EXPECT_EQ(label->FrText, caption.french);
        ++found;
      }
    }
    EXPECT_EQ(found, 4) << "row " << row;
  }
}

}  // namespace s9_to_s16_pages_tests
