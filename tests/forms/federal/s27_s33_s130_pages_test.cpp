// The Schedule 27, 33 and 130 pages as the engine finds them: page
// descriptions and print selectors, the value elements that carry the
// schedules' rules (kind, tab, formatter), and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s27_s33_s130_pages_tests {

using Formats = sabrenix::TaxFormatsT22025;
using federal_page_rows::expectElements;
using sabrenix::testing::BuiltPage;

// Each page: id, width, height, print selector, image and index, titles,
// and at least this many scripts found under their selectors.
struct PageRow {
  const char* id;
  int width;
  int height;
  const char* printSelector;
  const char* pdfFile;
  int pdfIndex;
  const char* title;
  const char* frTitle;
  std::size_t scripts;
};

TEST(Schedule27_33_130Pages, DescribeThePagesAndBindEveryScript) {
  // clang-format off
  const std::vector<PageRow> pages = {
    { "S27_WS",  814, 1054, "",           "",           0, "S27 MPPD page 1",       "A27 DPFP page 1",         8 },
    { "S27",     814, 1054, "PrintMPPD",  "T2S27E.pdf", 1, "S27 MPPD page 1",       "A27 DPFP page 1",        30 },
    { "S27_2",   816, 1056, "S27_2_25",   "T2S27E.pdf", 2, "S27 MPPD page 2",       "A27 DPFP page 2",        14 },
    { "S27_3",   816, 1056, "S27_3_31",   "T2S27E.pdf", 3, "S27 MPPD page 3",       "A27 DPFP page 3",        14 },
    { "S27_4",   816, 1054, "S27_4_46",   "T2S27E.pdf", 4, "S27 MPPD page 4",       "A27 DPFP page 4",        15 },
    { "S27_5",   816, 1056, "S27_5_24",   "T2S27E.pdf", 5, "S27 MPPD page 5",       "A27 DPFP page 5",        17 },
    { "S27_6",   816, 1056, "S27_6_82",   "T2S27E.pdf", 6, "S27 MPPD page 6",       "A27 DPFP page 6",        10 },
    { "S27_7",   814, 1054, "",           "T2S27E.pdf", 7, "",                      "",                        8 },
    { "S27_8",   814, 1054, "",           "T2S27E.pdf", 8, "",                      "",                        8 },
    { "S27_9",   814, 1054, "",           "T2S27E.pdf", 9, "",                      "",                        0 },
    { "SCH33",   816, 1056, "SCH33_39",   "",           0, "S33 Taxable Capital",   "A33 Capital imposable",  40 },
    { "SCH33_2", 816, 1056, "SCH33_2_41", "",           0, "S33 Taxable Capital 2", "A33 Capital imposable 2", 30 },
    { "SCH33_3", 816, 1056, "PrintT2147", "",           0, "S33 Taxable Capital 3", "A33 Capital imposable 3", 7 },
    { "S130Workchart_1", 814, 581, "S130W_Print1", "", 0, "S130 Workchart",       "S130 Workchart",          3 },
    { "S130_1",  1054, 814, "S130_print1",  "S130E.pdf", 1,  "S130", "S130", 15 },
    { "S130_2",  1054, 814, "S130_print2",  "S130E.pdf", 2,  "",     "",     24 },
    { "S130_3",  1054, 814, "S130_print3",  "S130E.pdf", 3,  "",     "",     26 },
    { "S130_4",  1054, 814, "S130_print4",  "S130E.pdf", 4,  "",     "",     3 },
    { "S130_5",  1054, 814, "S130_print5",  "S130E.pdf", 5,  "",     "",     48 },
    { "S130_6",  1054, 814, "S130_print6",  "S130E.pdf", 6,  "",     "",     3 },
    { "S130_7",  1054, 814, "S130_print7",  "S130E.pdf", 7,  "",     "",     21 },
    { "S130_8",  1054, 814, "S130_print8",  "S130E.pdf", 8,  "",     "",     3 },
    { "S130_9",  1054, 814, "S130_print9",  "S130E.pdf", 9,  "",     "",     2 },
    { "S130_10", 1054, 814, "S130_print10", "S130E.pdf", 10, "",     "",     11 },
    { "S130_11", 1054, 814, "S130_print11", "S130E.pdf", 11, "",     "",     8 },
    { "S130_12", 1054, 814, "S130_print12", "S130E.pdf", 12, "",     "",     11 },
    { "S130_13", 1054, 814, "S130_print13", "S130E.pdf", 13, "",     "",     42 },
    { "S130_14", 1054, 814, "S130_print14", "S130E.pdf", 14, "",     "",     2 },
  };
  // clang-format on
  for (const PageRow& row : pages) {
    SCOPED_TRACE(row.id);
    const BuiltPage built(row.id);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Width, d.Height, d.PrintSelector.value_or(""), d.PdfFile.value_or(""), d.PdfIndex, d.Title.value_or(""),
                              d.FTitle.value_or("")),
              std::make_tuple(row.width, row.height, std::string(row.printSelector), std::string(row.pdfFile), row.pdfIndex,
                              std::string(row.title), std::string(row.frTitle)));
    EXPECT_GE(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

TEST(Schedule27_33_130Pages, EntriesProposalsAndCalculatedLines) {
  const BuiltPage workchart("S27_WS");
  expectElements(*workchart.page, {
    {"S27_6",             'X', 0,  "", Formats::DefaultFormatter1()},
    {"S27ABLosses",       'E', 16, "", Formats::CurrencyFormatter1()},
    {"S27Line105DE",      'D', 20, "", Formats::CurrencyFormatter1()},
    {"S27Tot",            'C', 22, "", Formats::CurrencyFormatter2()},
    {"MPPDLarge",         'X', 0,  "", Formats::DefaultFormatter1()},
  });
  const BuiltPage page2("S27_2");
  expectElements(*page2.page, {
    {"S27Line120", 'D', 3,  "", Formats::CurrencyFormatter6()},
    {"ADJUBI",     'C', 11, "", Formats::CurrencyFormatter3()},
    {"MPPD43",     'E', 24, "", Formats::CurrencyFormatter6()},
    {"S27_2_25",   'H', 0,  "", Formats::NumericFormatter2()},
  });
  const BuiltPage page4("S27_4");
  expectElements(*page4.page, {
    {"MPPD75",   'E', 1,  "", Formats::CurrencyFormatter6()},
    {"S27LineV", 'C', 12, "", Formats::CurrencyFormatter3()},
    {"MPPDDedn", 'C', 26, "", Formats::CurrencyFormatter2()},
  });
  const BuiltPage page7("S27_7");
  expectElements(*page7.page, {{"S27_Line14B", 'C', 4, "", Formats::CurrencyFormatter22()}});
  const BuiltPage capital("SCH33");
  expectElements(*capital.page, {
    {"S33Line101", 'D', 33, "", Formats::CurrencyFormatter1()},
    {"S33Line107", 'E', 53, "", Formats::CurrencyFormatter1()},
    {"S33Line190", 'C', 92, "", Formats::CurrencyFormatter11()},
    {"SCH33_41",   'F', 0,  "", Formats::NumericFormatter2()},
  });
  const BuiltPage capacity("S130_1");
  expectElements(*capacity.page, {
    {"S130Part1_Col4_1",     'E', 11, "", Formats::CurrencyFormatter1()},
    {"S130Part1ARowValid_1", 'H', 0,  "", Formats::NumericFormatter2()},
    {"S130Part1_LineB",      'C', 36, "", Formats::CurrencyFormatter2()},
    {"IncludeT2S130",        'H', 0,  "", Formats::DefaultFormatter2()},
  });
  const BuiltPage ratio("S130_12");
  expectElements(*ratio.page, {
    {"S130Part2J_LineL",   'E', 4,  "", Formats::PercentFormatter4()},
    {"S130Part2J_Line499", 'C', 19, "", Formats::CurrencyFormatter3()},
  });
  const BuiltPage taxable("SCH33_2");
  expectElements(*taxable.page, {
    {"S33Line401", 'E', 11, "", Formats::CurrencyFormatter1()},
    {"S33Line690", 'C', 72, "", Formats::CurrencyFormatter2()},
    {"S33Line790", 'C', 101, "", Formats::CurrencyFormatter11()},
    {"SCH33_2_42", 'F', 0,  "", Formats::NumericFormatter2()},
  });
}

}  // namespace s27_s33_s130_pages_tests
