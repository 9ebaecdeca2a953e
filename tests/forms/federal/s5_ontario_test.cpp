// The Ontario block of Schedule 5 Part 2 worked by hand: basic tax less the
// small business deduction, the non-refundable credits in the form's order
// with their floors, the minimum tax and the refundable credits, the gate of
// Ontario's harmonized tax, and line 290 on its way to T2 line 760 or 812.
#include <gtest/gtest.h>

#include <vector>

#include "s5_provincial_tax_fixture.h"

namespace s5_ontario_tests {

using s5_provincial_tax_fixture::ProvincialReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kOntario = 5;
constexpr int kManitoba = 6;

struct Case {
  const char* name;
  int province;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ProvincialReturn r(row.province);
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

// Ontario taxable income 100,000 (which keeps Schedule 500 in the return):
// basic tax 11.5 % is 11,500; the small business deduction 8.3 % of 100,000
// is 8,300.
std::vector<Entry> ontarioCcpc(std::vector<Entry> more) {
  std::vector<Entry> entries = {{"T2_3", "TaxableIncome", "100000"}, {"T2_1", "ONHarmonized", "yes"},
                                {"S500", "S500LineC", "11500"}, {"S500", "S500p2l2n", "8300"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(ScheduleFiveOntario, NetTaxThroughTheCredits) {
  runCases({
    // 11,500 - 8,300 = 3,200 down to line 290, and on to T2 line 760.
    {"basic tax less the small business deduction", kOntario,
     ontarioCcpc({}),
     {{"S5_4", "S5Line270", "11500"}, {"S5_4", "S5Line402", "8300"}, {"S5_4", "S5_4_5", "3200"},
      {"S5_4", "S5LineC6", "3200"}, {"S5_4", "S5LineE6", "3200"}, {"S5_4", "S5LineG6", "3200"},
      {"S5_4", "S5LineI6", "3200"}, {"S5_4", "S5Line290", "3200"}, {"S5_4", "ProvTaxc", "3200"},
      {"S5_4", "IncludeS5ON", "1"}, {"S5", "S5Line255", "3200"}, {"S5", "IncludeT2S5", "1"},
      {"T2_8", "Line760", "3200"}, {"T2_8", "Line812", "0"}}},
    // Credits of 2,000 + 1,500 exceed 3,200: 5E, 5F and 5G are nil, and so
    // are the food donation credit and the tax left for political credits.
    {"non-refundable credits above the tax", kOntario,
     ontarioCcpc({{"S502_2", "S502LineH", "2000"}, {"FTC_NB", "ONTClaim", "1500"}, {"S508_3", "S508LineU", "100"},
                  {"S2_2", "S2ONCredit", "50"}}),
     {{"S5_4", "S5Line406", "2000"}, {"S5_4", "S5Line408", "1500"}, {"S5_4", "S5_4_20", "3500"},
      {"S5_4", "S5LineE6", "0"}, {"S5_4", "S5Line416", "100"}, {"S5_4", "S5LineF6", "0"},
      {"S5_4", "S5Line420", "0"}, {"S5_4", "S5LineG6", "0"}, {"S5_4", "S5ONTaxPrePTC", "0"},
      {"S5_4", "ONFTCLimit", "1200"}, {"S5_4", "S5Line290", "0"}}},
    // 5F 3,200 less the minimum tax credit 3,000 leaves 200 of the 500 food
    // donation credit; the minimum tax 700 and the entered 100 make 5I 800.
    {"minimum tax credit, food donation credit and minimum tax", kOntario,
     ontarioCcpc({{"S510_4", "S510LineP", "3000"}, {"S2_2", "S2ONCredit", "500"}, {"S510_3", "S510LineE", "700"},
                  {"S5_4", "S5Line280", "100"}}),
     {{"S5_4", "S5Line418", "3000"}, {"S5_4", "S5Line420", "200"}, {"S5_4", "S5LineG6", "0"},
      {"S5_4", "S5Line278", "700"}, {"S5_4", "S5_4_29", "800"}, {"S5_4", "S5LineI6", "800"},
      {"S5_4", "S5Line290", "800"}}},
    // Refundable credits of 5,000 + 250 exceed 3,200: a refund of 2,050
    // reaches T2 line 812, not line 760.
    {"refundable credits above the tax", kOntario,
     ontarioCcpc({{"S5_4", "S5Line458", "5000"}, {"S568_2", "S568LineG", "250"}}),
     {{"S5_4", "S5Line470", "250"}, {"S5_4", "S5LineJ6", "5250"}, {"S5_4", "S5Line290", "-2050"},
      {"S5_4", "ProvTaxc", "-2050"}, {"S5_4", "S5_4_45", "0"}, {"S5", "S5Line255", "-2050"},
      {"T2_8", "Line760", "0"}, {"T2_8", "Line812", "2050"}}},
    // A transitional credit of 5,000: 5B is -5,000 and 5C -1,800; 5E is nil.
    {"transitional credit larger than the tax", kOntario,
     ontarioCcpc({{"S506_6", "S506LineM", "-5000"}}),
     {{"S5_4", "S5Line276", "-5000"}, {"S5_4", "S5_4_10", "-5000"}, {"S5_4", "S5LineC6", "-1800"},
      {"S5_4", "S5LineE6", "0"}, {"S5_4", "S5Line290", "0"}}},
    {"exempt corporation", kOntario,
     ontarioCcpc({{"ID", "ExemptCorporation", "1"}}),
     {{"S5_4", "S5Line270", "0"}, {"S5_4", "S5_4_5", "0"}, {"S5_4", "S5Line290", "0"}}},
  });
}

// Outside Ontario's harmonized tax the gated schedules count for nothing,
// while lines 270, 402, 277, 415, 472 and 474 show what their schedules hold.
TEST(ScheduleFiveOntario, AmountsOutsideTheOntarioGate) {
  runCases({
    {"a Manitoba return with Ontario schedules", kManitoba,
     {{"T2_3", "TaxableIncome", "100000"}, {"S500", "S500LineC", "11500"}, {"S500", "S500p2l2n", "8300"}, {"S502_2", "S502LineH", "10"},
      {"S506_6", "S506LineM", "20"}, {"S508_3", "S508LineU", "30"}, {"S508_5", "S508LineOO", "40"},
      {"S510_4", "S510LineP", "50"}, {"S510_3", "S510LineE", "60"}, {"FTC_NB", "ONTClaim", "70"},
      {"S525", "S525LineL", "80"}, {"S550_3", "S550LineM", "90"}, {"S564_2", "S564LineJK", "100"},
      {"S566_5", "OntSRED", "110"}, {"S568_2", "S568LineG", "120"}, {"S570_2", "ROITC_Line340", "130"},
      {"S572_2", "S572Line106", "140"}},
     {{"S5_4", "S5Line406", "0"}, {"S5_4", "S5Line276", "0"}, {"S5_4", "S5Line416", "0"},
      {"S5_4", "S5Line418", "0"}, {"S5_4", "S5Line278", "0"}, {"S5_4", "S5Line408", "0"},
      {"S5_4", "S5Line452", "0"}, {"S5_4", "S5Line466", "0"}, {"S5_4", "S5Line468", "0"},
      {"S5_4", "S5Line470", "0"}, {"S5_4", "S5Line270", "11500"}, {"S5_4", "S5Line402", "8300"},
      {"S5_4", "S5Line277", "40"}, {"S5_4", "S5Line415", "80"}, {"S5_4", "S5Line472", "130"},
      {"S5_4", "S5Line474", "140"}}},
  });
}

// Alberta's and Quebec's shares of taxable income are taxed on those
// provinces' own returns: only Ontario's tax reaches line 255. Ontario's 600
// of the 1,000 allocated at 11.5 % is 69 on Schedule 500.
TEST(ScheduleFiveOntario, AlbertaAndQuebecSharesLeaveLineTwoFiftyFive) {
  runCases({
    {"Ontario, Alberta and Quebec", 12,
     {{"T2_3", "TaxableIncome", "1000"}, {"T2_1", "ONHarmonized", "yes"}, {"S5", "S5Line113", "600"},
      {"S5", "S5Line119", "300"}, {"S5", "S5Line111", "100"}, {"S500", "S500LineC", "69"}},
     {{"S5", "ONTaxableIncome", "600"}, {"S5", "AlbTaxableIncome", "300"}, {"S5", "QUETaxableIncome", "100"},
      {"S5", "CdnTaxableIncome", "1000"}, {"S5_4", "S5Line290", "69"}, {"S5", "S5Line255", "69"},
      {"T2_8", "Line760", "69"}}},
  });
}

TEST(ScheduleFiveOntario, PrintFlag) {
  runCases({
    {"an entry on line 281 alone prints the page", kOntario,
     {{"T2_1", "PrintT2", "1"}, {"S5_4", "S5Line281", "10"}},
     {{"S5_4", "S5_4_10", "10"}, {"S5_4", "S5_4_48", "1"}, {"S5", "S5_387", "1"}}},
    {"nothing to print", kOntario,
     {{"T2_1", "PrintT2", "1"}},
     {{"S5_4", "S5_4_48", "0"}, {"S5", "S5_387", "0"}}},
    {"the T2 is not printed", kOntario,
     {{"S5_4", "S5Line281", "10"}},
     {{"S5_4", "S5_4_48", "0"}}},
  });
}

}  // namespace s5_ontario_tests
