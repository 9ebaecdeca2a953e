// The built Schedule 12 pages as the engine finds them: each page's
// description, its scripts bound through their selector texts, the claims a
// preparer may type over and the country cells of the data groups.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "../t2/built_page.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s12_pages_tests {

using sabrenix::testing::BuiltPage;

struct PageRow {
  const char* id;
  int width;
  int height;
  int printDepth;
  const char* printSelector;
  int pdfIndex;
  std::optional<std::string> frPdfFile;
  std::optional<std::string> title;
  std::size_t scripts;
};

TEST(Schedule12Pages, DescriptionsAndScripts) {
  // clang-format off
  const PageRow rows[] = {
    {"S12",     814,  1054, 1056, "PrintResources", 1, "T2S12F.pdf", "S12 Resources 1", 28},
    {"S12_2",   814,  1054, 1056, "S12_2_38",       2, "T2S12F.pdf", "S12 Resources 2", 15},
    {"S12_3",   814,  1054, 1056, "S12_3_40",       3, "T2S12F.pdf", "S12 Resources 3", 26},
    {"S12_4",   814,  1054, 1056, "S12_4_33",       4, "T2S12F.pdf", "S12 Resources 4", 26},
    {"SCH12_5", 814,  1054, 1056, "SCH12_5_26",     5, "T2S12F.pdf", "S12 Resources 5", 19},
    {"SCH12_6", 1054, 814,  816,  "SCH12_6_139",    6, "T2S12F.pdf", "S12 Resources 6", 129},
    {"SCH12_7", 1054, 814,  816,  "SCH12_7_129",    7, "T2S12F.pdf", "S12 Resources 7", 119},
    {"SCH12_8", 1054, 814,  816,  "S12_8Print",     8, std::nullopt, std::nullopt,      13},
    {"SCH12_9", 1054, 814,  816,  "S12_9Print",     9, std::nullopt, std::nullopt,      13},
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
    EXPECT_EQ(d.PdfFile, std::optional<std::string>("T2S12E.pdf"));
    EXPECT_EQ(d.PdfIndex, row.pdfIndex);
    EXPECT_EQ(d.FrPdfFile, row.frPdfFile);
    EXPECT_EQ(d.Title, row.title);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

// A proposed claim is keyed in over its script; the pools are calculated.
TEST(Schedule12Pages, ClaimsAreProposalsThePreparerMayTypeOver) {
  const std::tuple<const char*, const char*, bool> fields[] = {
      {"S12", "S12Line170", true},      {"S12_2", "S12Line245", true}, {"S12_2", "S12Line295", true},
      {"S12_3", "S12Line335", true},    {"S12_3", "S12Line345", true}, {"S12_3", "S12Line395", true},
      {"S12_4", "S12Line445", true},    {"S12_4", "S12Line495", true}, {"SCH12_5", "S12Line520", true},
      {"SCH12_5", "S12Line570", true},  {"S12_2", "S12_2_28", false},  {"S12_4", "COGPool", false},
      {"SCH12_5", "S12Linekk", false},
  };
  for (const auto& [page, name, keyed] : fields) {
    SCOPED_TRACE(name);
    BuiltPage built(page);
    ASSERT_NE(built.page, nullptr);
    const morvane::Element* element = built.page->find(name);
    ASSERT_NE(element, nullptr);
    const auto* args = element->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(std::make_tuple(args->DataEntry, args->IsCalculated), std::make_tuple(keyed, !keyed));
    EXPECT_FALSE(element->script().name.empty());
  }
}

// The country rows are cells of their data groups: the country code leads
// each row of sections A and C, and the row balances of section C stand
// outside the groups.
TEST(Schedule12Pages, CountryRowsAreDataGroupCells) {
  struct CellRow {
    const char* page;
    const char* name;
    std::optional<std::tuple<std::string, int, bool, int>> cell;
  };
  const CellRow cells[] = {
      {"SCH12_8", "S12Line7011", std::tuple{"S12Part8A", 1, true, 0}},
      {"SCH12_8", "S12Line7115", std::tuple{"S12Part8A", 5, false, 4}},
      {"SCH12_8", "SCH12_7_40", std::tuple{"S12Part8B", 2, false, 1}},
      {"SCH12_8", "S12Line7303", std::tuple{"S12Part8B", 6, false, 2}},
      {"SCH12_9", "S12Line7512", std::tuple{"S12Part8C", 1, true, 1}},
      {"SCH12_9", "S12Line7705", std::tuple{"S12Part8D", 1, true, 4}},
      {"SCH12_9", "SCH12_7_98", std::nullopt},
  };
  for (const CellRow& row : cells) {
    SCOPED_TRACE(row.name);
    BuiltPage built(row.page);
    ASSERT_NE(built.page, nullptr);
    const morvane::Element* element = built.page->find(row.name);
    ASSERT_NE(element, nullptr);
    const auto* args = element->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->cell.has_value(), row.cell.has_value());
    if (!row.cell) continue;
    EXPECT_EQ(std::make_tuple(args->cell->DataGroupName, args->cell->FieldIndex, args->cell->GroupOrigin, args->cell->RecordNumber),
              *row.cell);
  }
}

}  // namespace s12_pages_tests
