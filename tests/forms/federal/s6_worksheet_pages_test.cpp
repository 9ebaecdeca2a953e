// The capital gains worksheets as the engine finds them: descriptions, the
// elements by kind, the typed and calculated cells, the jumps and every
// script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s6_worksheet_page_tests {

using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

TEST(SharesWorksheetPage, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S6W1");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth),
            std::make_tuple("S6W1", "S6W1_245", 898, 1156, 1056));
  EXPECT_FALSE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 173);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 115);  // with the three checks of entries
  EXPECT_EQ(built.count(ElementKind::CheckBox), 21);
  EXPECT_EQ(built.count(ElementKind::Label), 28);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 3);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 2);
  EXPECT_EQ(built.count(ElementKind::Line), 137);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 157u);
}

TEST(SharesWorksheetPage, RowOneTakesTheT5008TotalsAndLaterRowsAreTyped) {
  const sabrenix::testing::BuiltPage built("S6W1");
  federal_page_rows::expectElements(*built.page, {
    {"Shares1a", 'C', 52, "T5008Summary_1.T5008Sum_B23", Formats::NumericFormatter2()},
    {"ShName1a", 'E', 53, "", Formats::TextFormatter1()},
    {"ShProceeds1a", 'C', 56, "T5008Summary_1.T5008Sum_B21", Formats::CurrencyFormatter2()},
    {"ShBase1a", 'C', 57, "T5008Summary_1.T5008Sum_B20", Formats::CurrencyFormatter14()},
    {"ShExpenses1a", 'C', 58, "T5008Summary_1.T5008Sum_Expenses", Formats::CurrencyFormatter2()},
    {"S6W1_23", 'C', 59, "", Formats::CurrencyFormatter14()},
    {"ActiveAssetShares1", 'X', 0, "", Formats::DefaultFormatter1()},
    {"ShProceeds2a", 'E', 69, "", Formats::CurrencyFormatter1()},
    {"ShBase2a", 'E', 70, "", Formats::CurrencyFormatter20()},
    {"S6W1_226", 'E', 298, "", Formats::TextFormatter1()},
    {"S6W1_232", 'C', 304, "", Formats::CurrencyFormatter14()},
    {"S6W1_222", 'H', 0, "", Formats::NumericFormatter2()},
    {"S6W1_246", 'F', 0, "", Formats::NumericFormatter2()},
  });
}

TEST(RealEstateWorksheetPage, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S6W2");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth, d.SplitPage),
            std::make_tuple("S6W2", "PrintS6W2", 814, 1898, 1700, true));
  EXPECT_FALSE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 58);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 40);  // with the three checks of entries
  EXPECT_EQ(built.count(ElementKind::CheckBox), 10);
  EXPECT_EQ(built.count(ElementKind::Combobox), 10);
  EXPECT_EQ(built.count(ElementKind::Label), 106);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 3);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 3);
  EXPECT_EQ(built.count(ElementKind::FramedBox), 6);
  EXPECT_EQ(built.count(ElementKind::Line), 37);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 64u);
}

TEST(RealEstateWorksheetPage, PropertiesAreTypedAndTheirGainsCalculated) {
  const sabrenix::testing::BuiltPage built("S6W2");
  federal_page_rows::expectElements(*built.page, {
    {"S6A1Line1", 'E', 17, "", Formats::TextFormatter1()},
    {"RealDate1a", 'E', 20, "", Formats::DateFormatter2()},
    {"RealBase1a", 'E', 32, "", Formats::CurrencyFormatter9()},
    {"S6W2_9", 'C', 43, "", Formats::CurrencyFormatter14()},
    {"S6A5PCode", 'E', 201, "", Formats::CanadianPostalCodeFormatter1()},
    {"RealExpenses5a", 'E', 192, "", Formats::CurrencyFormatter1()},
    {"DepreciableRE5", 'X', 0, "", Formats::DefaultFormatter1()},
    {"RealProceedsTotal", 'C', 219, "", Formats::CurrencyFormatter14()},
    {"S6W2LossOnly", 'C', 236, "", Formats::CurrencyFormatter11()},
    {"FuncREDep", 'F', 0, "", Formats::NumericFormatter2()},
    {"SCH6A_16", 'H', 0, "", Formats::TextFormatter1()},
  });
}

TEST(BondsWorksheetPage, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S6W3");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth),
            std::make_tuple("S6W3", "S6W3_192", 898, 1278, 1180));
  EXPECT_FALSE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 253);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 9);  // with the three checks of entries
  EXPECT_EQ(built.count(ElementKind::CheckBox), 1);
  EXPECT_EQ(built.count(ElementKind::Label), 22);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 3);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 1);
  EXPECT_EQ(built.count(ElementKind::Line), 223);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 56u);
}

TEST(BondsWorksheetPage, RowsAreTypedRowByRow) {
  const sabrenix::testing::BuiltPage built("S6W3");
  federal_page_rows::expectElements(*built.page, {
    {"S6BondsFace_1", 'E', 19, "", Formats::NumericFormatter4()},
    {"S6BondsMaturity_1", 'E', 20, "", Formats::DateFormatter2()},
    {"S6W3_6", 'E', 24, "", Formats::CurrencyFormatter20()},
    {"S6W3_8", 'C', 26, "", Formats::CurrencyFormatter14()},
    {"S6W3_181", 'E', 257, "", Formats::CurrencyFormatter1()},
    {"S6W3_182", 'C', 258, "", Formats::CurrencyFormatter14()},
    {"BondProceeds", 'C', 277, "", Formats::CurrencyFormatter2()},
    {"S6W3_193", 'X', 0, "", Formats::DefaultFormatter1()},
    {"S6W3_191", 'F', 0, "", Formats::NumericFormatter2()},
  });
}

TEST(OtherPropertyWorksheetPage, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S6W4");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth),
            std::make_tuple("S6W4", "S6W4_216", 998, 1348, 1056));
  EXPECT_FALSE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 219);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 114);  // with the depreciable-loss flag and the three checks of entries
  EXPECT_EQ(built.count(ElementKind::CheckBox), 68);
  EXPECT_EQ(built.count(ElementKind::Label), 22);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 3);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 3);
  EXPECT_EQ(built.count(ElementKind::Line), 186);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 169u);
}

TEST(OtherPropertyWorksheetPage, RowsAreTypedRowByRow) {
  const sabrenix::testing::BuiltPage built("S6W4");
  federal_page_rows::expectElements(*built.page, {
    {"S10POD", 'C', 21, "", Formats::CurrencyFormatter18()},
    {"S6W4_3", 'E', 23, "", Formats::TextFormatter1()},
    {"S6W4_7", 'E', 27, "", Formats::CurrencyFormatter6()},
    {"S6W4_8", 'C', 28, "", Formats::CurrencyFormatter18()},
    {"DepreciableOP1", 'X', 0, "", Formats::DefaultFormatter1()},
    {"S6W4_9", 'E', 31, "", Formats::TextFormatter1()},
    {"S6W4_204", 'E', 290, "", Formats::CurrencyFormatter9()},
    {"S6W4_208", 'C', 400, "", Formats::CurrencyFormatter8()},
    {"FuncOPDepStr", 'F', 0, "", Formats::TextFormatter1()},
    {"DepLossRow34", 'H', 0, "", Formats::DefaultFormatter2()},
  });
}

}  // namespace s6_worksheet_page_tests
