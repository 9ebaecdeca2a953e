// Schedule 50's page as the engine finds it: its description, the elements by
// kind, the cells of the shareholder table and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s50_page_tests {

using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

TEST(ShareholdersPage, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S50");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth),
            std::make_tuple("S50", "S50_220", 1056, 779, 816));
  EXPECT_TRUE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 71);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 149);
  EXPECT_EQ(built.count(ElementKind::CheckBox), 10);
  EXPECT_EQ(built.count(ElementKind::Label), 21);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 10);
  EXPECT_EQ(built.count(ElementKind::Line), 29);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 160u);
}

TEST(ShareholdersPage, RowsAreTypedInTabOrderAndFiledCellsAreHidden) {
  const sabrenix::testing::BuiltPage built("S50");
  federal_page_rows::expectElements(*built.page, {
    {"S50_5", 'C', 49, "", Formats::NumericFormatter9()},
    {"S50Shareholder1", 'E', 50, "", Formats::TextFormatter1()},
    {"S50BN1", 'E', 51, "", Formats::FederalBusinessNumberFormatter2()},
    {"S50_8", 'X', 0, "", Formats::DefaultFormatter1()},
    {"S50SIN1", 'E', 53, "", Formats::SINFormatter1()},
    {"S50TN1", 'E', 55, "", Formats::TextFormatter2()},
    {"S50Common1", 'E', 56, "", Formats::PercentWithoutSignFormatter1()},
    {"S50Preferred1", 'E', 57, "", Formats::PercentWithoutSignFormatter1()},
    {"S50Shareholder2", 'E', 69, "", Formats::TextFormatter1()},
    {"RowID50", 'C', 202, "", Formats::NumericFormatter9()},
    {"S50Preferred10", 'E', 211, "", Formats::PercentWithoutSignFormatter1()},
    {"S50_219", 'C', 281, "", Formats::TextFormatter2()},
    {"S50_15", 'H', 0, "", Formats::TextFormatter1()},
    {"S50_17", 'H', 0, "", Formats::TextFormatter2()},
    {"S50_23", 'H', 0, "", Formats::NumericFormatter3()},
    {"ValidBNAndSIN1", 'H', 0, "", Formats::DefaultFormatter1()},
    {"IncludeT2S50", 'H', 0, "", Formats::NumericFormatter2()},
  });
  // The shareholder table: record r is row r + 1, the name opens the record.
  struct CellCase {
    const char* name;
    int fieldIndex;
    int record;
    bool origin;
  };
  for (const CellCase& c : {CellCase{"S50Shareholder1", 1, 0, true}, CellCase{"S50_8", 3, 0, false},
                            CellCase{"S50_13", 8, 0, false}, CellCase{"S50_24", 19, 0, false},
                            CellCase{"S50Shareholder10", 1, 9, true}, CellCase{"S50_213", 19, 9, false}}) {
    SCOPED_TRACE(c.name);
    const morvane::Element* element = federal_page_rows::find(*built.page, c.name);
    ASSERT_NE(element, nullptr);
    const morvane::TableCell* cell = element->tableCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::make_tuple(cell->DataGroupName, cell->FieldIndex, cell->RecordNumber, cell->GroupOrigin),
              std::make_tuple(std::string("S50List"), c.fieldIndex, c.record, c.origin));
  }
  for (const char* outside : {"S50_4", "ValidBNAndSIN1", "S50_5"}) {
    EXPECT_EQ(federal_page_rows::find(*built.page, outside)->tableCell(), nullptr) << outside;
  }
}

}  // namespace s50_page_tests
