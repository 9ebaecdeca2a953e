// The Schedule 7 pages as the engine finds them: page descriptions, the value
// elements that carry the schedule's rules (kind, tab, jump, formatter), the
// workchart's tab order, and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "element_rows.h"
#include "page_checks.h"

namespace s7_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

using federal_page_rows::expectElements;
using federal_page_rows::find;

class Schedule7Page1 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7Page1() : BuiltPageTest("S7") {}
};

TEST_F(Schedule7Page1, DescribesThePageOverTheFormImage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrnDepth, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title, d.FTitle, d.HelpID),
            std::make_tuple("S7", 816, 1056, 1056, "PrintS7", "T2S7E.pdf", 1, "S7 Active Income", "A7 Revenus actifs", "87000006"));
  EXPECT_TRUE(page->hasDiagnostics());
  EXPECT_EQ(named().size(), 47u);
  EXPECT_EQ(count(ElementKind::PageFunction), 3);
  expectElements(*page, {
    {"seePageFunctionField17", 'F', 0,  "",                         Formats::DefaultFormatter1()},
    {"IncludeT2S7",            'H', 0,  "",                         Formats::NumericFormatter2()},
    {"S7Line002",              'C', 21, "S6_3.S6Line885",           Formats::CurrencyFormatter2()},
    {"S7Line022",              'C', 23, "T2_3.Line332",             Formats::CurrencyFormatter2()},
    {"S7Line032",              'C', 27, "S7_WorkChart.S7Line032DE", Formats::CurrencyFormatter2()},
    {"S7Line062",              'C', 36, "S7_WorkChart.S7Line062DE", Formats::CurrencyFormatter18()},
    {"AggInvestmentIncome",    'C', 46, "",                         Formats::CurrencyFormatter3()},
    {"S7_2",                   'H', 0,  "",                         Formats::TextFormatter5()},
  });
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 40u);
}

class Schedule7Workchart : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7Workchart() : BuiltPageTest("S7_WorkChart") {}
};

TEST_F(Schedule7Workchart, DescribesTheSectionsAndTheirTabOrder) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrnDepth, d.PrintSelector, d.Title),
            std::make_tuple("S7_WorkChart", 814, 2798, 3100, "PrintS7Workchart", "S7 Active Income"));
  EXPECT_TRUE(page->hasDiagnostics());
  EXPECT_EQ(static_cast<int>(page->elements().size()), 149 + 37);
  EXPECT_EQ(count(ElementKind::Line), 37);
  expectElements(*page, {
    {"S7Line032DE",     'D', 7,   "G8299.G125_Investment",                             Formats::CurrencyFormatter4()},
    {"S7Line042DE",     'E', 9,   "",                                                  Formats::CurrencyFormatter4()},
    {"S7Line062DE",     'D', 13,  "S3A.S3Line1C",                                      Formats::CurrencyFormatter19()},
    {"S7_741DE",        'E', 36,  "",                                                  Formats::CurrencyFormatter4()},
    {"S7Line069DE",     'D', 52,  "",                                                  Formats::CurrencyFormatter4()},
    {"S7Line540DE",     'D', 61,  "",                                                  Formats::CurrencyFormatter4()},
    {"ValidS7CCPC1",    'H', 0,   "",                                                  Formats::DefaultFormatter1()},
    {"S7CCPCBN1",       'E', 75,  "",                                                  Formats::FederalBusinessNumberFormatter2()},
    {"S7CCPCName2",     'E', 89,  "",                                                  Formats::TextFormatter1()},
    {"S7CCPCName5",     'E', 136, "",                                                  Formats::TextFormatter1()},
    {"S7CCPCLimit5",    'E', 143, "",                                                  Formats::CurrencyFormatter6()},
    {"seeCalc229",      'C', 147, "SpecifiedPartnerIncome_workchart.Partnership_Name", Formats::TextFormatter2()},
    {"S7Line370DE",     'E', 149, "",                                                  Formats::CurrencyFormatter4()},
  });
  // Block 1 proposes Yes; block 5's Yes is the preparer's alone.
  const auto* yes1 = find(*page, "S7CCPCChk1Yes")->argsAs<morvane::RadioButtonArgs>();
  const auto* yes5 = find(*page, "S7CCPCChk5Yes")->argsAs<morvane::RadioButtonArgs>();
  ASSERT_NE(yes1, nullptr);
  ASSERT_NE(yes5, nullptr);
  EXPECT_EQ(yes1->TabIndex, 66);
  EXPECT_TRUE(yes1->IsCalculated);
  EXPECT_FALSE(yes5->IsCalculated);
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 45u);
}

class Schedule7Page4 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7Page4() : BuiltPageTest("S7_4") {}
};

TEST_F(Schedule7Page4, DescribesThePageOverTheFormImage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title),
            std::make_tuple("S7_4", 814, 1054, "s7_4Print", "T2S7E.pdf", 5, "S7 page 4"));
  EXPECT_FALSE(page->hasDiagnostics());
  EXPECT_EQ(named().size(), 48u);
  expectElements(*page, {
    {"S7Line450",      'C', 5,  "",                            Formats::CurrencyFormatter2()},
    {"S7Linek",        'C', 7,  "S6_3.ABIL",                   Formats::CurrencyFormatter2()},
    {"ForeignIncome",  'C', 10, "S7_WorkChart.ForeignIncomeDE", Formats::CurrencyFormatter14()},
    {"CanadianABI",    'C', 24, "",                            Formats::CurrencyFormatter2()},
    {"S7Line600_1",    'C', 25, "S7_WorkChart.S7CCPCBN1",      Formats::FederalBusinessNumberFormatter1()},
    {"S7Line600rep_1", 'H', 0,  "",                            Formats::TextFormatter1()},
    {"S7Line620_5",    'C', 44, "",                            Formats::CurrencyFormatter2()},
    {"S7Line625",      'C', 46, "",                            Formats::CurrencyFormatter2()},
    {"s7_4Print",      'H', 0,  "",                            Formats::NumericFormatter2()},
  });
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 30u);
}

class Schedule7PrintPage : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7PrintPage() : BuiltPageTest("S7_1a") {}
};

TEST_F(Schedule7PrintPage, DescribesThePageOverTheFormImage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrintSelector, d.PdfFile, d.PdfIndex),
            std::make_tuple("S7_1a", 814, 1054, "PrintS7_1", "T2S7E.pdf", 2));
  EXPECT_EQ(named().size(), 33u);
  expectElements(*page, {
    {"S7Line705",           'C', 1,  "S7_WorkChart.S7_705DE", Formats::CurrencyFormatter2()},
    {"S7Line730",           'C', 7,  "S7_WorkChart.S7_730DE", Formats::CurrencyFormatter14()},
    {"S7Line745",           'C', 16, "",                      Formats::CurrencyFormatter2()},
    {"ForInvestmentIncome", 'C', 30, "",                      Formats::CurrencyFormatter2()},
    {"Line417",             'H', 0,  "",                      Formats::NumericFormatter2()},
    {"seeCalc100",          'C', 32, "",                      Formats::TextFormatter2()},
  });
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 15u);
}

// Every visible field of a page is calculated, never a tab stop, and takes as
// tab index its place in the drawing order, hidden elements counted.
void expectTabIndexIsDrawingPlace(const morvane::Page& page) {
  int place = 0;
  for (const Element& element : page.elements()) {
    ++place;
    const auto* field = element.argsAs<morvane::UserEntryFieldArgs>();
    if (field == nullptr) continue;
    SCOPED_TRACE(element.name());
    EXPECT_EQ(field->TabIndex, place);
    EXPECT_FALSE(field->DataEntry);
    EXPECT_FALSE(field->TabStop);
  }
}

// Table keys as passed: group, column, origin, record.
void expectCell(const morvane::Page& page, std::string_view name, const morvane::TableCell& expected) {
  SCOPED_TRACE(name);
  const Element* element = find(page, name);
  ASSERT_NE(element, nullptr);
  const morvane::TableCell* cell = element->tableCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(std::make_tuple(cell->DataGroupName, cell->FieldIndex, cell->GroupOrigin, cell->RecordNumber),
            std::make_tuple(expected.DataGroupName, expected.FieldIndex, expected.GroupOrigin, expected.RecordNumber));
}

class Schedule7Page2 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7Page2() : BuiltPageTest("S7_2") {}
};

TEST_F(Schedule7Page2, DescribesThePartnershipRowsInDrawingOrder) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrnDepth, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title, d.HelpID),
            std::make_tuple("S7_2", 816, 1054, 1056, "S7_2_96", "T2S7E.pdf", 3, "S7 page 2", "87000006"));
  EXPECT_FALSE(page->hasDiagnostics());
  // The form's 158 elements and the two conditions the diagnostics show.
  EXPECT_EQ(static_cast<int>(page->elements().size()), 158 + 2);
  EXPECT_EQ(count(ElementKind::PageFunction), 3);
  expectTabIndexIsDrawingPlace(*page);
  expectElements(*page, {
    {"seePageFunctionField13", 'F', 0,   "",                                                  Formats::DefaultFormatter1()},
    {"Partnership1",           'C', 16,  "SpecifiedPartnerIncome_workchart.Partnership_Name", Formats::TextFormatter1()},
    {"Partnership2",           'C', 23,  "",                                                  Formats::TextFormatter1()},
    {"S7_2_10",                'C', 19,  "",                                                  Formats::CurrencyFormatter14()},
    {"S7_Line311_1",           'H', 0,   "",                                                  Formats::DefaultFormatter1()},
    {"S7_2_40",                'C', 53,  "",                                                  Formats::NumericFormatter1()},
    {"S7Line350",              'C', 73,  "",                                                  Formats::CurrencyFormatter10()},
    {"seeCalc50",              'C', 107, "",                                                  Formats::CurrencyFormatter2()},
    {"S7Line370",              'C', 116, "S7_WorkChart.S7Line370DE",                          Formats::CurrencyFormatter2()},
    {"S7Line400",              'C', 126, "",                                                  Formats::CurrencyFormatter2()},
    {"PFYStart5",              'H', 0,   "",                                                  Formats::DateFormatter2()},
    {"S7_2_97",                'C', 156, "",                                                  Formats::TextFormatter2()},
  });
  // The names' records count down from 5, line 315's count up from 1.
  expectCell(*page, "Partnership1", {"S7Part2A", 1, true, 5});
  expectCell(*page, "Partnership5", {"S7Part2A", 1, true, 1});
  expectCell(*page, "S7_2_38", {"S7Part2B", 1, true, 1});
  expectCell(*page, "S7_2_62", {"S7Part2B", 1, true, 5});
  expectCell(*page, "PFYEnd3", {"S7Part2A", 3, false, 0});
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 150u);
}

class Schedule7Page3 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule7Page3() : BuiltPageTest("S7_3") {}
};

TEST_F(Schedule7Page3, DescribesTheTwoTablesOfMembersInDrawingOrder) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrnDepth, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title, d.HelpID),
            std::make_tuple("S7_3", 1054, 814, 816, "s7_3Print", "T2S7E.pdf", 4, "S7 page 3", "87000006"));
  EXPECT_FALSE(page->hasDiagnostics());
  // The form's 108 elements and the condition the diagnostics show.
  EXPECT_EQ(static_cast<int>(page->elements().size()), 108 + 1);
  EXPECT_EQ(count(ElementKind::PageFunction), 6);
  expectTabIndexIsDrawingPlace(*page);
  expectElements(*page, {
    {"seePageFunctionField19", 'F', 0,   "",                                Formats::DefaultFormatter1()},
    {"S7_Line405_1",           'C', 15,  "SPIAssignee.AssigneePartnerName", Formats::TextFormatter1()},
    {"S7_Line405_2",           'C', 23,  "",                                Formats::TextFormatter1()},
    {"S7_Line410_1",           'C', 17,  "",                                Formats::FederalBusinessNumberFormatter1()},
    {"S7_Line416_5",           'C', 53,  "",                                Formats::DateFormatter3()},
    {"S7Line420_5",            'C', 54,  "",                                Formats::CurrencyFormatter2()},
    {"S7_Line410rep_1",        'H', 0,   "",                                Formats::TextFormatter1()},
    {"S7_Line425_1",           'C', 72,  "SPIAssigner.AssignerPartnerName", Formats::TextFormatter1()},
    {"S7Line440_5",            'C', 101, "",                                Formats::CurrencyFormatter2()},
    {"s7_3Print",              'H', 0,   "",                                Formats::NumericFormatter2()},
    {"seeCalc178",             'C', 108, "",                                Formats::TextFormatter2()},
  });
  // Member names, numbers and insurance numbers count their records down.
  expectCell(*page, "S7_Line406_1", {"S7Part2A", 1, true, 24});
  expectCell(*page, "S7_Line426_5", {"S7Part2A", 1, true, 15});
  expectCell(*page, "S7_Line411_5", {"S7Part2A", 1, true, 0});
  expectCell(*page, "S7Line440_1", {"S7Part2A", 5, false, 24});
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 100u);
}

TEST(Schedule7FormPages, TheLastPagesCarryOnlyTheirStampAndPrintFlag) {
  for (const char* id : {"S7_1b", "S7_5", "S7_6"}) {
    SCOPED_TRACE(id);
    const sabrenix::testing::BuiltPage built(id);
    ASSERT_NE(built.page, nullptr);
    EXPECT_EQ(built.page->description().PdfFile, "T2S7E.pdf");
    EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 1u);
  }
}

}  // namespace s7_pages_tests
