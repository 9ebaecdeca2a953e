// The associated-corporations workchart and Schedule 23 as the engine finds
// them: each page's description, every script bound under its selector, the
// value elements with their kind, tab, jump and format, and Schedule 23's rows.
#include <gtest/gtest.h>

#include <vector>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace assoc_pages_tests {

using federal_page_rows::expectElements;
using sabrenix::testing::BuiltPage;
using Formats = sabrenix::TaxFormatsT22025;

struct PageCase {
  const char* id;
  const char* printSelector;
  int width;
  int height;
  std::size_t scripts;
};

TEST(AssociatedCorporationPages, DescriptionsAndScriptBindings) {
  const std::vector<PageCase> cases = {
      {"AssociateWorkchart", "AssociatePrint", 814, 1798, 60},
      {"S23", "S23_124", 816, 1056, 51},
      {"S49", "S49_107", 816, 1056, 66},
      {"S28", "S28_217", 816, 1056, 199},
      {"SpecifiedPartnerIncome_workchart", "", 814, 1054, 26},
      {"SPIAssigner", "", 814, 1054, 32},
      {"SPIAssignee", "", 814, 1054, 40},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.id);
    BuiltPage built(c.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(d.Name, c.id);
    EXPECT_EQ(d.PrintSelector.value_or(""), c.printSelector);
    EXPECT_EQ(d.Width, c.width);
    EXPECT_EQ(d.Height, c.height);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), c.scripts);
  }
}

// Entries with a proposal stay open to entry; the amounts the user types have
// no script; the hidden flags and switches are where the readers look.
TEST(AssociatedCorporationPages, WorkchartElements) {
  BuiltPage built("AssociateWorkchart");
  ASSERT_NE(built.page, nullptr);
  // clang-format off
  expectElements(*built.page, {
    {"Associate_CorpName",        'D', 11,  "", Formats::TextFormatter1()},
    {"Associate_FedBN",           'D', 15,  "", Formats::FederalBusinessNumberFormatter1()},
    {"Associate_TaxStart",        'D', 26,  "", Formats::DateFormatter2()},
    {"Associate_TaxEnd",          'D', 28,  "", Formats::DateFormatter2()},
    {"Associate_NoofDays",        'C', 29,  "", Formats::NumericFormatter2()},
    {"CapStock",                  'E', 49,  "", Formats::CurrencyFormatter1()},
    {"Associate_TaxableIncome",   'D', 56,  "", Formats::CurrencyFormatter6()},
    {"BusLimitPercent",           'E', 60,  "", Formats::PercentFormatter1()},
    {"Associate_TaxableCapital",  'E', 63,  "", Formats::CurrencyFormatter6()},
    {"BusLimit_3",                'C', 101, "", Formats::CurrencyFormatter3()},
    {"BusinessLimit",             'C', 104, "", Formats::CurrencyFormatter3()},
    {"Associate_ReductionFactor", 'C', 106, "", Formats::NumericFormatter4()},
    {"Associate_ReducedBusLimit", 'C', 108, "", Formats::CurrencyFormatter3()},
    {"Associate_AdjustAIIncime",  'D', 111, "", Formats::CurrencyFormatter6()},
    {"Associate_ExLimit",         'E', 125, "", Formats::CurrencyFormatter6()},
    {"S8Line120Associated",       'E', 129, "", Formats::PercentFormatter2()},
    {"Associate_InovationExLimit",'D', 142, "", Formats::CurrencyFormatter6()},
    {"Assoc_IEG_TaxCap",          'E', 178, "", Formats::CurrencyFormatter6()},
    {"ValidBNFuncAssoc",          'F', 0,   "", Formats::NumericFormatter2()},
    {"S23Include",                'F', 0,   "", Formats::DefaultFormatter1()},
    {"ValidClaimS23",             'H', 0,   "", Formats::TextFormatter1()},
    {"Associate_CumCapital",      'H', 0,   "", Formats::DefaultFormatter1()},
    {"LongestYear",               'H', 0,   "", Formats::NumericFormatter2()},
  });
  // clang-format on
  const morvane::Element* start = federal_page_rows::find(*built.page, "Associate_TaxStart");
  const auto* args = start->argsAs<morvane::UserEntryFieldArgs>();
  EXPECT_EQ(args->MinDate, "2012/01/01");
  EXPECT_EQ(args->MaxDate, "2050/12/31");
}

// Five rows of seven cells; only row 1 jumps to the workchart; every visible
// row cell belongs to the table "S23List" at its column.
TEST(AssociatedCorporationPages, ScheduleTwentyThreeRows) {
  BuiltPage built("S23");
  ASSERT_NE(built.page, nullptr);
  // clang-format off
  expectElements(*built.page, {
    {"S23_15",    'C', 6,  "AssociateWorkchart.Associate_CorpName",        Formats::TextFormatter1()},
    {"S23_20",    'C', 7,  "AssociateWorkchart.Associate_FedBN",           Formats::FederalBusinessNumberFormatter2()},
    {"S23_26",    'C', 11, "AssociateWorkchart.BusLimitPercent",           Formats::PercentWithoutSignFormatter2()},
    {"BusLimit1", 'C', 12, "AssociateWorkchart.Associate_ReducedBusLimit", Formats::CurrencyFormatter2()},
    {"S23_30",    'H', 0,  "",                                             Formats::NumericFormatter2()},
    {"BusLimit5", 'C', 40, "",                                             Formats::CurrencyFormatter2()},
    {"S23_115",   'C', 41, "",                                             Formats::CurrencyFormatter2()},
    {"AssociateLimit1", 'H', 0, "",                                        Formats::NumericFormatter2()},
    {"S23MultiplePageInclude", 'F', 0, "",                                 Formats::DefaultFormatter1()},
  });
  // clang-format on
  int cells = 0;
  int jumps = 0;
  for (const morvane::Element& element : built.page->elements()) {
    if (!element.jumpTargets().empty()) ++jumps;
    if (const morvane::TableCell* cell = element.tableCell()) {
      ++cells;
      EXPECT_EQ(cell->DataGroupName, "S23List");
    }
  }
  EXPECT_EQ(cells, 30);
  EXPECT_EQ(jumps, 5);
}

}  // namespace assoc_pages_tests
