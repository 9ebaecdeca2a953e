// The pages of Schedules 53, 54 and 55 as the engine finds them: page
// descriptions over the form images, the value elements that carry the
// schedules' rules (kind, tab, jump, formatter), the part 2 table cells of
// Schedule 54, and every script bound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace pools_pages_tests {

using federal_page_rows::expectElements;
using federal_page_rows::find;
using federal_page_rows::Row;
using Formats = sabrenix::TaxFormatsT22025;
using sabrenix::testing::BuiltPage;

// A page drawn over a form image: its description, how many elements it
// has, its rows to check and how many scripted elements at least.
struct PageCase {
  const char* id;
  int width;
  const char* printSelector;
  const char* pdf;
  const char* frPdf;
  int pdfIndex;
  const char* title;
  const char* frTitle;
  std::size_t elements;
  std::vector<Row> rows;
  std::size_t scripted;
};

TEST(PoolPages, DescribeThePagesOverTheFormImages) {
  const std::vector<PageCase> cases = {
    {"S53", 814, "PrintS53", "T2S53E.pdf", "T2S53F.pdf", 1, "S53 GRIP", "A53 CRTG", 39,
     {{"S53_34",     'F', 0,  "",                     Formats::NumericFormatter2()},
      {"IncludeS53", 'H', 0,  "",                     Formats::NumericFormatter2()},
      {"S53_40",     'C', 11, "",                     Formats::TextFormatter1()},
      {"S53Line100", 'C', 14, "AFR_Balances.GRIP_RF", Formats::CurrencyFormatter18()},
      {"S53Line190", 'C', 21, "",                     Formats::CurrencyFormatter3()},
      {"S53Line300", 'C', 32, "AFR_Balances.EDP_RF",  Formats::CurrencyFormatter3()},
      {"S53Line310", 'C', 33, "AFR_Balances.EEDD_RF", Formats::CurrencyFormatter3()},
      {"S53Line590", 'C', 38, "",                     Formats::CurrencyFormatter18()},
      {"S53_33",     'C', 41, "",                     Formats::TextFormatter2()}},
     35},
    {"S53_2", 816, "S53_2_38", "T2S53E.pdf", "T2S53F.pdf", 2, "S53 GRIP 2", "A53 CRTG 2", 46,
     {{"S53_2_1",  'E', 2,  "", Formats::CurrencyFormatter6()},
      {"S53_2_3",  'D', 4,  "", Formats::CurrencyFormatter6()},
      {"S53_2_9",  'C', 13, "SCH4_2.S4Line901_Data,SCH4_3.S4Line951DE,S4_4.S4Line941DE,SCH4_3.S4Line921DE", Formats::CurrencyFormatter3()},
      {"S53_2_27", 'D', 35, "", Formats::CurrencyFormatter6()},
      {"WebTaxableIncome_AfterYR2", 'H', 0, "", Formats::NumericFormatter2()},
      {"S53Line520", 'C', 46, "", Formats::CurrencyFormatter3()}},
     28},
    {"S53_3", 816, "S53_3_31", "T2S53E.pdf", "T2S53F.pdf", 3, "S53 GRIP 3", "A53 CRTG 3", 35,
     {{"S53LineEE", 'H', 0,  "", Formats::DefaultFormatter2()},
      {"S53_3_10",  'D', 16, "", Formats::CurrencyFormatter6()},
      {"S53_3_20",  'C', 28, "", Formats::CurrencyFormatter8()},
      {"S53_3_28",  'C', 34, "", Formats::CurrencyFormatter3()}},
     22},
    {"S53_4", 816, "S53_4_31", "T2S53E.pdf", "T2S53F.pdf", 4, "S53 GRIP 4", "A53 CRTG 4", 32,
     {{"S53LinePP",       'H', 0,  "", Formats::NumericFormatter2()},
      {"S53BecomingCCPC", 'H', 0,  "", Formats::NumericFormatter2()},
      {"S53_4_8",         'D', 11, "", Formats::CurrencyFormatter6()},
      {"S53_4_28",        'C', 31, "", Formats::CurrencyFormatter8()}},
     19},
    {"S54", 816, "PrintS54", "T2S54E.pdf", "T2S54F.pdf", 1, "S54 LRIP", "A54 CRTR", 127,
     {{"S54_23",     'H', 0,   "", Formats::DefaultFormatter2()},
      {"S54Line100", 'E', 29,  "", Formats::CurrencyFormatter1()},
      {"S54Line190", 'C', 39,  "", Formats::CurrencyFormatter2()},
      {"S54_16",     'E', 54,  "", Formats::DateFormatter2()},
      {"S54_29",     'C', 67,  "", Formats::CurrencyFormatter2()},
      {"S54_56",     'C', 91,  "", Formats::CurrencyFormatter2()},
      {"S54_81",     'C', 120, "", Formats::CurrencyFormatter2()},
      {"S54LineA",   'C', 124, "", Formats::CurrencyFormatter2()},
      {"S54_84",     'C', 127, "", Formats::TextFormatter2()}},
     98},
    {"S54_2", 816, "S54_2_13", "T2S54E.pdf", "T2S54F.pdf", 2, "S54 LRIP 2", "A54 CRTR 2", 13,
     {{"S54Line510", 'E', 3,  "", Formats::CurrencyFormatter4()},
      {"S54Line590", 'C', 12, "", Formats::CurrencyFormatter11()}},
     10},
    {"S54_3", 816, "S54_3_36", "T2S54E.pdf", "T2S54F.pdf", 3, "S54 LRIP 3", "A54 CRTR 3", 35,
     {{"S54_3_1",       'E', 2,  "", Formats::CurrencyFormatter4()},
      {"S54_3_3",       'E', 4,  "", Formats::CurrencyFormatter1()},
      {"S54_3_19",      'C', 20, "", Formats::CurrencyFormatter11()},
      {"S54LineTPart4", 'C', 34, "", Formats::CurrencyFormatter11()}},
     16},
    {"S54_4", 816, "S54_4_39", "T2S54E.pdf", "T2S54F.pdf", 4, "S54 LRIP 4", "A54 CRTR 4", 38,
     {{"S54LineTPart5", 'H', 0,  "", Formats::NumericFormatter2()},
      {"S54_4_1",       'E', 3,  "", Formats::CurrencyFormatter1()},
      {"S54_4_34",      'E', 36, "", Formats::CurrencyFormatter1()},
      {"S54_4_35",      'C', 37, "", Formats::CurrencyFormatter2()}},
     18},
    {"S54_5", 816, "S54_5_39", "T2S54E.pdf", "T2S54F.pdf", 5, "S54 LRIP 5", "A54 CRTR 5", 38,
     {{"S54LineTPart6", 'H', 0,  "", Formats::NumericFormatter2()},
      {"S54_5_37",      'C', 38, "", Formats::TextFormatter2()}},
     18},
    {"S55", 816, "S55_16", "T2S55E.pdf", "T2S55F.pdf", 1, "S55 Part III.1 Tax", "A55 Impôt Pt III.1", 20,
     {{"S55Line150", 'C', 6,  "S3B.S3B_36,S3B.S3Line450a", Formats::CurrencyFormatter3()},
      {"S55Line160", 'C', 7,  "S53.S53Line590",            Formats::CurrencyFormatter3()},
      {"S55Line180", 'E', 9,  "",                          Formats::CurrencyFormatter6()},
      {"S55Line190", 'C', 11, "",                          Formats::CurrencyFormatter8()},
      {"S55Line200", 'C', 12, "S3B.S3Line460",             Formats::CurrencyFormatter3()},
      {"Include54",  'F', 0,  "",                          Formats::DefaultFormatter1()},
      {"S55_17",     'C', 20, "",                          Formats::TextFormatter2()}},
     18},
    {"S18", 814, "S18_39", "T2S18E.pdf", "T2S18E.pdf", 1, "S18 Capital Gains Refund", "A18 Remb. gains en capital", 45,
     {{"S18_40",     'F', 0,  "", Formats::NumericFormatter2()},
      {"seeCalc706", 'C', 7,  "", Formats::TextFormatter1()},
      {"NoUCalc1",   'C', 9,  "", Formats::DateFormatter1()},
      {"S18Line101", 'E', 10, "", Formats::CurrencyFormatter1()},
      {"S18Line160", 'C', 20, "", Formats::CurrencyFormatter11()},
      {"S18Line190", 'C', 43, "", Formats::CurrencyFormatter11()},
      {"S18_37",     'C', 44, "", Formats::TextFormatter2()}},
     30},
    {"S18_2", 814, "PrintS18_2", "T2S18E.pdf", "T2S18E.pdf", 2, "S18 CGR page 2", "A18 RGC page 2", 29,
     {{"S18_2_2",   'C', 2,  "", Formats::NumericFormatter16()},
      {"S18_2_7",   'C', 7,  "", Formats::NumericFormatter17()},
      {"S18_2_9",   'E', 9,  "", Formats::CurrencyFormatter1()},
      {"S18LineNN", 'C', 26, "", Formats::CurrencyFormatter2()}},
     20},
    {"S18_3", 814, "PrintS18_3", "T2S18E.pdf", "T2S18E.pdf", 3, "S18 CGR page 3", "A18 RGC page 3", 28,
     {{"S18_3_1",    'C', 1,  "", Formats::NumericFormatter3()},
      {"S18_3_6",    'E', 6,  "", Formats::CurrencyFormatter1()},
      {"S18LineDDD", 'C', 25, "", Formats::CurrencyFormatter2()},
      {"S18_3_27",   'C', 27, "", Formats::TextFormatter2()}},
     22},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.PrnDepth, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title, d.FTitle, d.Tooltip, d.FTooltip),
              std::make_tuple(std::string(c.id), c.width, 1056, std::string(c.printSelector), std::string(c.pdf), c.pdfIndex,
                              std::string(c.title), std::string(c.frTitle), std::string(c.title), std::string(c.frTitle)));
    EXPECT_EQ(d.FrPdfFile, std::optional<std::string>(c.frPdf));
    EXPECT_EQ(d.frPdfIndex, c.pdfIndex);
    EXPECT_FALSE(built.page->hasDiagnostics());
    EXPECT_EQ(built.named().size(), c.elements);
    expectElements(*built.page, c.rows);
    EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), c.scripted);
  }
}

// Schedule 18's page 4 shows its rows over the English form only; in French
// it stands on its own labels.
TEST(PoolPages, ScheduleEighteenPageFour) {
  BuiltPage built("S18_4");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector, d.PdfFile, d.PdfIndex, d.Title, d.FTitle),
            std::make_tuple(std::string("S18_4"), std::string("PrintS18_4"), std::string("T2S18E.pdf"), 4, std::string("S18 CGR page 4"),
                            std::string("A18 RGC page 4")));
  EXPECT_FALSE(d.FrPdfFile.has_value());
  EXPECT_EQ(built.named().size(), 105u);
  EXPECT_EQ(built.count(morvane::ElementKind::Label), 19);
  expectElements(*built.page, {
    {"S18XOn",       'H', 0,   "", Formats::NumericFormatter2()},
    {"S18_4_2",      'H', 0,   "", Formats::TextFormatter1()},
    {"S18_4_3",      'C', 19,  "", Formats::CurrencyFormatter2()},
    {"S18_4_4",      'C', 20,  "", Formats::NumericFormatter2()},
    {"S18_4_5",      'C', 21,  "", Formats::NumericFormatter3()},
    {"S18Line210XO", 'C', 22,  "", Formats::NumericFormatter2()},
    {"S18Line210NU", 'C', 98,  "", Formats::NumericFormatter2()},
    {"S18Line290",   'C', 102, "", Formats::NumericFormatter2()},
    {"S18_4_82",     'C', 105, "", Formats::TextFormatter2()}});
  EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 84u);
}

// The capital dividend account's pages: the workchart and page 3 in
// landscape over the English form's third page, Part 6 over its sixth.
TEST(PoolPages, CapitalDividendAccountPages) {
  struct Case {
    const char* id;
    int width;
    const char* printSelector;
    int pdfIndex;
    std::size_t elements;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
    {"S89Part1Workchart", 1054, "", 3, 3 + 15 * 8,
     {{"seePageFunctionField24", 'F', 0,   "",               Formats::DefaultFormatter1()},
      {"CDAValidRows",           'H', 0,   "",               Formats::TextFormatter1()},
      {"S89Part1Col1_0",         'C', 4,   "",               Formats::DateFormatter1()},
      {"S89Part1Col2_0",         'C', 5,   "S6_3.S6Line890", Formats::CurrencyFormatter18()},
      {"S89Part1Co4_0",          'E', 7,   "",               Formats::CurrencyFormatter21()},
      {"S89Part1Co7_0",          'C', 10,  "S3B.S3Line510",  Formats::CurrencyFormatter3()},
      {"S89Part1Col1_1",         'E', 12,  "",               Formats::DateFormatter7()},
      {"S89Part1Co7_14",         'E', 122, "",               Formats::CurrencyFormatter5()},
      {"IsCDARow14",             'H', 0,   "",               Formats::DefaultFormatter1()}}},
    {"S89_1", 1056, "Print89", 3, 7 + 15 * 9 + 6 + 2,
     {{"CDAPart1_ArgumentNUM", 'F', 0,   "",                                  Formats::DefaultFormatter1()},
      {"S89Part2BCol1P",       'C', 10,  "",                                  Formats::TextFormatter1()},
      {"S89L110_1",            'C', 11,  "S89Part1Workchart.S89Part1Col2_0", Formats::CurrencyFormatter18()},
      {"S89L160_15",           'C', 142, "",                                  Formats::CurrencyFormatter3()},
      {"S89Part1Col2_Total",   'C', 143, "",                                  Formats::CurrencyFormatter10()},
      {"seeCalc466",           'C', 149, "",                                  Formats::TextFormatter2()}}},
    {"S89_4", 814, "Print89_4", 6, 24,
     {{"Part6L350",     'E', 1,  "", Formats::NameFormatter1()},
      {"Part6L365",     'E', 12, "", Formats::DateFormatter7()},
      {"S89Pg3LineJ",   'D', 22, "", Formats::CurrencyFormatter6()},
      {"S89Pg3Line430", 'C', 23, "", Formats::CurrencyFormatter3()}}},
    {"S89_2", 1056, "Print89_2", 2, 1 + 12 * 10 + 6 + 3,
     {{"S89Part2ARow1",    'H', 0,   "", Formats::DefaultFormatter2()},
      {"S89_080a_1",       'E', 1,   "", Formats::SINFormatter3()},
      {"S89_080b_12",      'E', 101, "", Formats::NumericTextFormatter8()},
      {"S89Part2CDPayable12", 'E', 108, "", Formats::CurrencyFormatter4()},
      {"S89Part2NTCGTot",  'C', 109, "", Formats::CurrencyFormatter11()}}},
    {"S89_3a", 814, "Print89_2", 4, 97,
     {{"S89Part3YearEnd1",    'E', 3,  "", Formats::DateFormatter7()},
      {"S89Part2ECPD10",      'E', 41, "", Formats::CurrencyFormatter6()},
      {"S89Part2BYearEnd1",   'E', 45, "", Formats::DateFormatter7()},
      {"S89Part2BLine28010",  'E', 93, "", Formats::CurrencyFormatter6()},
      {"S89Part2BLine280Tot", 'C', 95, "", Formats::CurrencyFormatter3()}}},
    {"S89_3", 814, "Print89_3", 5, 99,
     {{"S89Part4_300_1",  'E', 3,  "", Formats::TextFormatter1()},
      {"S89Part4_320_15", 'E', 76, "", Formats::DateFormatter7()},
      {"S89Part5_330_1",  'E', 79, "", Formats::TextFormatter1()},
      {"S89Part5_340_5",  'E', 97, "", Formats::DateFormatter7()},
      {"seeCalc564",      'C', 99, "", Formats::TextFormatter2()}}},
    {"S89a_1", 814, "Print89a", 1, 18,
     {{"S89_002", 'C', 1,  "", Formats::TextFormatter1()},
      {"S89_019", 'D', 8,  "", Formats::TextFormatter1()},
      {"S89_003", 'E', 12, "", Formats::DateFormatter7()},
      {"seePageFunctionField39", 'F', 0, "", Formats::DefaultFormatter1()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Width, d.PrintSelector.value_or(""), d.PdfFile, d.PdfIndex),
              std::make_tuple(c.width, std::string(c.printSelector), std::optional<std::string>("S89E.pdf"), c.pdfIndex));
    EXPECT_FALSE(d.FrPdfFile.has_value());
    EXPECT_EQ(built.named().size(), c.elements);
    expectElements(*built.page, c.rows);
    morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page);
  }
}

// The two workcharts of dividends received draw their own labels and never
// print; the filing status of Schedule 89 ticks its own boxes.
TEST(PoolPages, WorkchartsAndFilingStatus) {
  struct Case {
    const char* id;
    int width;
    std::size_t elements;
    int labels;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
    {"ConnectedDividends_1", 1054, 183, 20,
     {{"CDValidRowSeq",   'H', 0,   "", Formats::TextFormatter1()},
      {"ConnectedName1",  'E', 19,  "", Formats::TextFormatter1()},
      {"ConnectedBN1",    'E', 22,  "", Formats::FederalBusinessNumberFormatter2()},
      {"ConnectedA1",     'X', 0,   "", Formats::DefaultFormatter1()},
      {"ConnectedTotal10", 'E', 127, "", Formats::CurrencyFormatter1()},
      {"seeCalc1139",     'C', 180, "T3_1.T3_Issuer,T5_1.T5_Issuer,NonConnectedDividends_1.NonConnectedName1,ConnectedDividends_1.ConnectedName1",
       Formats::TextFormatter1()},
      {"PCLineII_10",     'E', 184, "", Formats::CurrencyFormatter1()}}},
    {"NonConnectedDividends_1", 814, 88, 16,
     {{"NCActual_T3",        'C', 18, "T3_1.T3_Box49", Formats::CurrencyFormatter11()},
      {"NonConnectedName1",  'E', 29, "",              Formats::TextFormatter1()},
      {"NonConnectedRcvd10", 'E', 84, "",              Formats::CurrencyFormatter6()}}},
    {"S89Validity", 814, 12, 7,
     {{"S89FileValid",     'X', 0, "", Formats::DefaultFormatter1()},
      {"S89Field005Empty", 'X', 0, "", Formats::DefaultFormatter1()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    EXPECT_EQ(built.page->description().Width, c.width);
    EXPECT_FALSE(built.page->description().PdfFile.has_value());
    EXPECT_EQ(built.named().size(), c.elements);
    EXPECT_EQ(built.count(morvane::ElementKind::Label), c.labels);
    expectElements(*built.page, c.rows);
    morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page);
  }
}

// Schedule 54's part 2 table: each row's date opens its record of the upper
// group, and columns 260 to 280 make the lower group.
TEST(PoolPages, ScheduleFiftyFourTableCells) {
  BuiltPage built("S54");
  ASSERT_NE(built.page, nullptr);
  struct Cell {
    const char* name;
    const char* group;
    int column;
    bool origin;
    int record;
  };
  const Cell cells[] = {{"S54_16", "S54Part2A", 1, true, 0},  {"S54_21", "S54Part2A", 6, false, 0}, {"S54_51", "S54Part2A", 1, true, 4},
                        {"S54_56", "S54Part2A", 6, false, 4}, {"S54_63", "S54Part2B", 1, true, 0},  {"S54_81", "S54Part2B", 3, false, 4}};
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.name);
    const auto* args = find(*built.page, cell.name)->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(args, nullptr);
    ASSERT_TRUE(args->cell.has_value());
    EXPECT_EQ(std::make_tuple(args->cell->DataGroupName, args->cell->FieldIndex, args->cell->GroupOrigin, args->cell->RecordNumber),
              std::make_tuple(std::string(cell.group), cell.column, cell.origin, cell.record));
  }
}

}  // namespace pools_pages_tests
