// Schedule 33 worked by hand: capital for the year, taxable capital and
// taxable capital employed in Canada for a resident and a non-resident
// corporation, the filing copies and Part 5, and $12,000,000 of taxable
// capital reducing the business limit on T2 page 4.
#include <gtest/gtest.h>

#include <vector>

#include "s33_fixture.h"

namespace s33_capital_tests {

using sabrenix::testing::Entry;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<s33_fixture::TaxableCapitalReturn>;
constexpr auto runWithPage4 = &sabrenix::testing::runKeyedCases<s33_fixture::BusinessLimitReturn>;

// A CCPC with active business income and taxable income, as T2 page 4 reads them.
std::vector<Entry> activeBusiness(const char* income, const char* taxable, const std::vector<Entry>& more) {
  std::vector<Entry> entries = {{"S7", "IncludeT2S7", "yes"}, {"S7_4", "CanadianABI", income}, {"T2_3", "Line300", taxable},
                                {"T2_3", "Line360", taxable}, {"T2_3", "TaxableIncome", taxable}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(Schedule33, TwelveMillionOfTaxableCapitalReducesTheBusinessLimit) {
  runWithPage4({
      {"capital stock 9,000,000 and retained earnings 3,500,000 less a 500,000 deficit line: 690 = 12,000,000; 415 = 4,500, "
       "E = 25,000, the limit 475,000 and the deduction 19 % of it",
       activeBusiness("600000", "700000",
                      {{"SCH33", "S33Line103", "9000000"}, {"G3620", "G3620_G3600", "3500000"}, {"SCH33", "S33Line121", "500000"},
                       {"T2_4", "T2_4_26", "yes"}, {"T2_2", "T2_2_103", "yes"}}),
       {{"SCH33", "SCH33_4", "1"}, {"SCH33", "S33Line104", "3500000"}, {"SCH33", "S33LineA", "12500000"}, {"SCH33", "seeCalc148", "12500000"},
        {"SCH33", "S33LineB", "500000"}, {"SCH33", "S33Line190", "12000000"}, {"SCH33_2", "S33Line500", "12000000"},
        {"SCH33_2", "S33Line610", "700000"}, {"SCH33_2", "SCH33_2_24", "700000"}, {"SCH33_2", "S33Line690", "12000000"},
        {"T2_4", "Line415", "4500"}, {"T2_4", "T2LineE", "25000"}, {"T2_4", "Line426", "475000"}, {"T2_4", "SBDBasis", "475000"},
        {"T2_4", "Line430", "90250"},
        {"SCH33_3", "IncludeT2S33", "1"}, {"SCH33_3", "PrintT2147", "1"}, {"SCH33", "SCH33_1", "1"}, {"SCH33", "SCH33_8", "9000000"},
        {"SCH33", "SCH33_38", "12000000"}, {"SCH33_2", "SCH33_2_26", "12000000"}, {"SCH33", "SCH33_39", "1"}}},
      {"without T2 page 4's box the schedule leaves the return: no reduction",
       activeBusiness("600000", "700000", {{"SCH33", "S33Line103", "12000000"}}),
       {{"T2_4", "Line415", "0"}, {"T2_4", "Line430", "95000"}}},
  });
}

TEST(Schedule33, TaxableCapitalEmployedInCanada) {
  runCases({
      {"taxable income 250,000 with 50,000 earned abroad prorates 12,000,000 to 9,600,000",
       {{"SCH33", "S33Line103", "12000000"}, {"T2_3", "TaxableIncome", "250000"}, {"S5", "ForeignTaxableIncome", "50000"}},
       {{"SCH33_2", "S33Line610", "200000"}, {"SCH33_2", "SCH33_2_24", "250000"}, {"SCH33_2", "S33Line690", "9600000"}}},
      {"no taxable income: both terms are 1,000 and line 690 is line 500",
       {{"SCH33", "S33Line103", "12000000"}},
       {{"SCH33_2", "S33Line610", "1000"}, {"SCH33_2", "SCH33_2_24", "1000"}, {"SCH33_2", "S33Line690", "12000000"}}},
      {"taxable income 5,000 mostly abroad: line 610 at its 1,000 floor makes the denominator 1,000 too",
       {{"SCH33", "S33Line103", "12000000"}, {"T2_3", "TaxableIncome", "5000"}, {"S5", "ForeignTaxableIncome", "4500"}},
       {{"SCH33_2", "S33Line610", "1000"}, {"SCH33_2", "SCH33_2_24", "1000"}, {"SCH33_2", "S33Line690", "12000000"}}},
      {"negative foreign income counts as 0",
       {{"SCH33", "S33Line103", "12000000"}, {"T2_3", "TaxableIncome", "300000"}, {"S5", "ForeignTaxableIncome", "-20000"}},
       {{"SCH33_2", "S33Line610", "300000"}, {"SCH33_2", "S33Line690", "12000000"}}},
      {"an investment allowance above the capital leaves no taxable capital",
       {{"SCH33", "S33Line103", "1000000"}, {"SCH33_2", "S33Line401", "700000"}, {"SCH33_2", "S33Line407", "400000"}},
       {{"SCH33_2", "S33Line490", "1100000"}, {"SCH33_2", "T2147Line903", "1100000"}, {"SCH33_2", "S33Line500", "0"},
        {"SCH33_2", "S33Line690", "0"}}},
      {"deductions above the additions: line 190 is 0, not negative; a deficit proposes no retained earnings",
       {{"SCH33", "S33Line103", "100000"}, {"SCH33", "S33Line122", "300000"}, {"G3620", "G3620_G3600", "-300000"}},
       {{"SCH33", "S33Line104", "0"}, {"SCH33", "S33LineB", "300000"}, {"SCH33", "S33Line190", "0"}}},
      {"the GIFI balance sheet proposes capital stock, bonds and mortgages, and dividends payable of 50,000",
       {{"G3620", "G3620_G3500", "1000000"}, {"G3139", "G3139_G2701", "300000"}, {"G3139", "G3139_G2600", "20000"},
        {"G3139", "G3139_G2962", "50000"}},
       {{"SCH33", "S33Line103", "1000000"}, {"SCH33", "S33Line109", "320000"}, {"SCH33", "S33Line110", "50000"},
        {"SCH33", "S33LineA", "1370000"}}},
      {"a non-resident gets no GIFI proposal", {{"ID", "Nonresident", "yes"}, {"G3139", "G3139_G2962", "50000"}},
       {{"SCH33", "S33Line110", "0"}}},
      {"a non-resident: line 790 = 3,000,000 less 800,000; line 690 and the GIFI proposals are 0, typed lines still count",
       {{"ID", "Nonresident", "yes"}, {"G3620", "G3620_G3600", "3500000"}, {"SCH33", "S33Line107", "50000"},
        {"SCH33_2", "S33Line701", "3000000"}, {"SCH33_2", "S33Line711", "500000"}, {"SCH33_2", "S33Line712", "200000"},
        {"SCH33_2", "S33Line713", "100000"}, {"T2_3", "TaxableIncome", "250000"}, {"T2_2", "T2_2_103", "yes"}},
       {{"SCH33", "SCH33_4", "0"}, {"SCH33", "S33Line104", "0"}, {"SCH33", "S33LineA", "50000"}, {"SCH33", "SCH33_16", "0"},
        {"SCH33_2", "T2147NR", "1"}, {"SCH33_2", "SCH33_2_36", "800000"}, {"SCH33_2", "S33Line790", "2200000"},
        {"SCH33_2", "S33Line610", "0"}, {"SCH33_2", "S33Line690", "0"}, {"SCH33_2", "SCH33_2_38", "2200000"}}},
      {"a non-resident whose deductions exceed line 701 employs no capital in Canada",
       {{"ID", "Nonresident", "yes"}, {"SCH33_2", "S33Line701", "300000"}, {"SCH33_2", "S33Line711", "500000"}},
       {{"SCH33_2", "S33Line790", "0"}}},
      {"a resident's entries on lines 701 to 713 are totalled but give no line 790",
       {{"SCH33_2", "S33Line701", "3000000"}, {"SCH33_2", "S33Line711", "500000"}},
       {{"SCH33_2", "seeCalc150", "500000"}, {"SCH33_2", "S33Line790", "0"}}},
      {"not required (T2 line 233 NO): the lines stand, the filing copies and flags are 0 and nothing prints",
       {{"SCH33", "S33Line103", "12000000"}, {"SCH33_2", "S33Line401", "100000"}},
       {{"SCH33", "S33Line190", "12000000"}, {"SCH33", "SCH33_1", "0"}, {"SCH33", "SCH33_8", "0"}, {"SCH33", "SCH33_38", "0"},
        {"SCH33_2", "SCH33_2_2", "0"}, {"SCH33_2", "SCH33_2_26", "0"}, {"SCH33_3", "PrintT2147", "0"}, {"SCH33_2", "SCH33_2_41", "0"}}},
      {"required but the return is not printed: nothing prints",
       {{"SCH33", "S33Line103", "12000000"}, {"T2_2", "T2_2_103", "yes"}, {"T2_1", "PrintT2", "0"}},
       {{"SCH33_3", "IncludeT2S33", "1"}, {"SCH33_3", "PrintT2147", "0"}, {"SCH33", "SCH33_8", "12000000"}}},
  });
}

TEST(Schedule33, PartFiveForTheSmallBusinessDeduction) {
  runCases({
      {"box unticked: F, H and I are 0",
       {{"SCH33", "S33Line103", "15000000"}},
       {{"SCH33_3", "SCH33_3_2", "0"}, {"SCH33_3", "SCH33_3_3", "10000000"}, {"SCH33_3", "SCH33_3_4", "0"}, {"SCH33_3", "S33Part10", "0"}}},
      {"box ticked, 15,000,000: H = 5,000,000, I = 11,250",
       {{"SCH33", "S33Line103", "15000000"}, {"SCH33_3", "SCH33_3_1", "yes"}},
       {{"SCH33_3", "SCH33_3_2", "15000000"}, {"SCH33_3", "SCH33_3_4", "5000000"}, {"SCH33_3", "S33Part10", "11250"}}},
      {"box ticked, 9,000,000: nothing",
       {{"SCH33", "S33Line103", "9000000"}, {"SCH33_3", "SCH33_3_1", "yes"}},
       {{"SCH33_3", "SCH33_3_4", "0"}, {"SCH33_3", "S33Part10", "0"}}},
      {"box ticked, 10,000,400: H = 400, I = 0.9 brought to 1",
       {{"SCH33", "S33Line103", "10000400"}, {"SCH33_3", "SCH33_3_1", "yes"}},
       {{"SCH33_3", "SCH33_3_4", "400"}, {"SCH33_3", "S33Part10", "1"}}},
      {"a functional currency at 0.8: G = 8,000,000",
       {{"ID", "ValidExchangeRate", "0.8"}},
       {{"SCH33_3", "SCH33_3_3", "8000000"}}},
  });
}

}  // namespace s33_capital_tests
