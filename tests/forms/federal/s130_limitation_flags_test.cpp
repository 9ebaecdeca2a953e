// Schedule 130 page 1 and the exemption workchart: section A's row flags
// and line B, whether the schedule is filed and printed, the capital test
// of a CCPC and the exemption of an excluded entity.
#include <gtest/gtest.h>

#include <vector>

#include "s130_fixture.h"

namespace s130_flags_tests {

using s130_fixture::InterestLimitationReturn;
using sabrenix::testing::Entry;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<InterestLimitationReturn>;

TEST(Schedule130Page1, RowFlagsTellCompleteRowsFromPartOnes) {
  InterestLimitationReturn r;
  // Row 1 complete; row 2 without an amount; row 3 a date alone; row 4 empty; row 5 an amount alone.
  for (int row : {1, 2}) {
    r.keyText("S130_1", row == 1 ? "S130Part1_Col1_1" : "S130Part1_Col1_2", "Lender Holdings Ltd.");
    r.keyText("S130_1", row == 1 ? "S130Part1_Col2_1" : "S130Part1_Col2_2", "123456789RC0001");
  }
  r.key({{"S130_1", "S130Part1_Col3_1", "2025.365"}, {"S130_1", "S130Part1_Col4_1", "1"}, {"S130_1", "S130Part1_Col3_2", "2025.365"},
         {"S130_1", "S130Part1_Col3_3", "2025.365"}, {"S130_1", "S130Part1_Col4_5", "2500"}});
  r.calculate();
  r.expect({{"S130_1", "S130Part1ARowValid_1", "1"}, {"S130_1", "S130Part1ARowValidClaim_1", "1"},
            {"S130_1", "S130Part1ARowValid_2", "0"}, {"S130_1", "S130Part1ARowValidClaim_2", "1"},
            {"S130_1", "S130Part1ARowValid_3", "0"}, {"S130_1", "S130Part1ARowValidClaim_3", "1"},
            {"S130_1", "S130Part1ARowValid_4", "0"}, {"S130_1", "S130Part1ARowValidClaim_4", "0"},
            {"S130_1", "S130Part1ARowValid_5", "0"}, {"S130_1", "S130Part1ARowValidClaim_5", "1"},
            {"S130_1", "S130Part1_LineB", "2501"}, {"S130_1", "IncludeT2S130", "1"}, {"S130_1", "S130_print1", "0"}});
}

TEST(Schedule130Page1, InclusionAndPrintFlags) {
  runCases({
      {"no amount anywhere: not filed, not printed", {}, {{"S130_1", "IncludeT2S130", "0"}, {"S130_1", "S130_print1", "0"}}},
      {"a single key line of -1 files the schedule", {{"S130_14", "S130Part2O_LineA", "-1"}}, {{"S130_1", "IncludeT2S130", "1"}}},
      {"Part 1 amounts alone are filed but print nothing", {{"S130_1", "S130Part1_Col4_1", "1000"}},
       {{"S130_1", "IncludeT2S130", "1"}, {"S130_1", "S130_print1", "0"}}},
      {"line C of 1 prints the schedule", {{"S130_14", "S130Part2M_LineC", "1"}}, {{"S130_1", "S130_print1", "1"}}},
      {"line C and amount A that cancel out print nothing",
       {{"S130_14", "S130Part2M_LineC", "500"}, {"S130_14", "S130Part2O_LineA", "-500"}}, {{"S130_1", "S130_print1", "0"}}},
  });
}

TEST(Schedule130Page2, SectionsBAndCRowsAndTotals) {
  InterestLimitationReturn r;
  for (const char* name : {"S130Part3_Col1_1", "S130Part3_Col1_2", "S130Part3_Col1_3"}) r.keyText("S130_2", name, "City of Regina");
  // Section B: row 1 valid with column 5 alone; row 2 lacks both columns 4 and 5;
  // row 3 a name alone; rows 4 and 5 amounts only. Section C: row 1 valid,
  // row 2 column 5 alone.
  r.key({{"S130_2", "S130Part3_Col2_1", "1000000"}, {"S130_2", "S130Part3_Col3_1", "1"}, {"S130_2", "S130Part3_Col5_1", "40000"},
         {"S130_2", "S130Part3_Col2_2", "500000"}, {"S130_2", "S130Part3_Col3_2", "2"},
         {"S130_2", "S130Part3_Col3_4", "4"}, {"S130_2", "S130Part3_Col4_4", "7000"}, {"S130_2", "S130Part3_Col3_5", "5"},
         {"S130_2", "S130Part4_Col1_1", "800000"}, {"S130_2", "S130Part4_Col2_1", "200000"}, {"S130_2", "S130Part4_Col3_1", "30000"},
         {"S130_2", "S130Part4_Col5_2", "1500"}});
  r.calculate();
  r.expect({{"S130_2", "S130Part1BRowValid_1", "1"}, {"S130_2", "S130Part1BRowValid_2", "0"}, {"S130_2", "S130Part1BRowValidClaim_2", "1"},
            {"S130_2", "S130Part1BRowValid_3", "0"}, {"S130_2", "S130Part1BRowValidClaim_3", "1"}, {"S130_2", "S130Part1BRowValid_4", "0"},
            {"S130_2", "S130Part1BRowValidClaim_4", "1"}, {"S130_2", "S130Part3_Col3Total", "12"}, {"S130_2", "S130Part1_LineC", "7000"},
            {"S130_2", "S130Part1_LineD", "40000"}, {"S130_2", "S130Part1CRowValid_1", "1"}, {"S130_2", "S130Part1CRowValid_2", "0"},
            {"S130_2", "S130Part1CRowValidClaim_2", "1"}, {"S130_2", "S130Part1CRowValidClaim_3", "0"}, {"S130_2", "S130Part1_LineE", "30000"},
            {"S130_2", "S130Part1_LineG", "1500"}, {"S130_1", "IncludeT2S130", "1"}});
}

TEST(Schedule130Page3, SectionsDAndERowsAndTotals) {
  InterestLimitationReturn r;
  r.keyText("S130_3", "S130Part6_Col1_1", "Northern Partners LP");
  r.keyText("S130_3", "S130Part6_Col1_2", "Southern Partners LP");
  r.keyText("S130_3", "S130Part6_Col2_3RZ", "0001");
  // Section D: row 1 valid, row 2 column 1 alone, row 3 column 4 alone. Section E:
  // row 1 column 3 less more than it (0), row 2 named without column 3, row 3 RZ digits alone.
  r.key({{"S130_3", "S130Part5_Col1_1", "900000"}, {"S130_3", "S130Part5_Col2_1", "100000"}, {"S130_3", "S130Part5_Col4_1", "1"},
         {"S130_3", "S130Part5_Col5_1", "10"}, {"S130_3", "S130Part5_Col1_2", "5000"}, {"S130_3", "S130Part5_Col4_3", "3"},
         {"S130_3", "S130Part6_Col3_1", "100"}, {"S130_3", "S130Part6_Col4_1", "30"}, {"S130_3", "S130Part6_Col5_1", "90"},
         {"S130_3", "S130Part6_Col3_4", "100"}});
  r.calculate();
  r.expect({{"S130_3", "S130Part1DRowValid_1", "1"}, {"S130_3", "S130Part1DRowValid_2", "0"}, {"S130_3", "S130Part1DRowValidClaim_2", "1"},
            {"S130_3", "S130Part1DRowValidClaim_3", "1"}, {"S130_3", "S130Part1DRowValidClaim_4", "0"}, {"S130_3", "S130Part1_LineH", "4"},
            {"S130_3", "S130Part1_LineI", "10"}, {"S130_3", "S130Part6_Col6_1", "0"}, {"S130_3", "S130Part1ERowValid_1", "1"},
            {"S130_3", "S130Part1ERowValid_2", "0"}, {"S130_3", "S130Part1ERowValidClaim_2", "1"}, {"S130_3", "S130Part1ERowValidClaim_3", "0"},
            {"S130_3", "S130Part6_Col6_4", "100"}, {"S130_3", "S130Part1_LineI1", "100"}, {"S130_1", "IncludeT2S130", "1"}});
}

TEST(Schedule130Page4, SectionAGathersTheTotalsIntoLine458) {
  InterestLimitationReturn r;
  r.keyText("S130_5", "S130Part2B_Col1_1", "10");
  // Page 5: class 10 with IFE in the UCC; column 6 above column 4 (column 7
  // negative); a section C row. Page 2 lines E and G; page 4 entries.
  r.key({{"S130_5", "S130Part2B_Col2_1", "12000"}, {"S130_5", "S130Part2B_Col4_1", "3000"}, {"S130_5", "S130Part2B_Col5_1", "2000"},
         {"S130_5", "S130Part2B_Col6_1", "5000"}, {"S130_5", "S130Part2C_Col1_2", "8000"}, {"S130_5", "S130Part2C_Col3_2", "6000"},
         {"S130_5", "S130Part2C_Col4_2", "1000"}, {"S130_2", "S130Part4_Col3_1", "600000.50"}, {"S130_2", "S130Part4_Col5_1", "20000"},
         {"S130_4", "S130Part2A_Line2", "40000"}, {"S130_4", "S130Part2A_Line19", "30000"}});
  r.calculate();
  r.expect({{"S130_5", "S130Part2BRowValid_1", "1"}, {"S130_5", "S130Part2B_Col7_1", "-2000"}, {"S130_5", "S130Part2B_LineA", "2000"},
            {"S130_5", "S130Part2B_LineB", "5000"}, {"S130_5", "S130Part2CRowValid_2", "1"}, {"S130_5", "S130Part2C_Col5_2", "5000"},
            {"S130_5", "S130Part2C_LineA", "1000"}, {"S130_4", "S130Part2A_Line1", "600000.50"}, {"S130_4", "S130Part2A_Line5", "5000"},
            {"S130_4", "S130Part2A_Line6", "1000"}, {"S130_4", "S130Part2A_Line7", "2000"}, {"S130_4", "S130Part2A_VariableA", "648000.50"},
            {"S130_4", "S130Part2A_Line18", "20000"}, {"S130_4", "S130Part2A_VariableB", "50000"},
            {"S130_4", "S130Part2A_Line458", "598000.50"}});
  r.key({{"S130_4", "S130Part2A_Line20", "700000"}});
  r.calculate();
  r.expect({{"S130_4", "S130Part2A_Line458", "0"}});
}

TEST(Schedule130Workchart, CapitalTestOfACcpc) {
  runCases({
      {"type 1 with no capital anywhere", {}, {{"S130Workchart_1", "S130_CCPCExempt", "1"}}},
      {"type 6 with line 690 of 60,000,000", {{"System", "CompanyType", "6"}, {"SCH33_2", "S33Line690", "60000000"}},
       {{"S130Workchart_1", "S130_CCPCExempt", "0"}}},
      {"an associated total of exactly 50,000,000 is not below the limit",
       {{"SCH33_2", "S33Line690", "49999999"}, {"AssociateWorkchart", "Associate_CumCapital", "50000000"}},
       {{"S130Workchart_1", "S130_CCPCExempt", "0"}}},
      {"49,999,999 each passes", {{"SCH33_2", "S33Line690", "49999999"}, {"AssociateWorkchart", "Associate_CumCapital", "49999999"}},
       {{"S130Workchart_1", "S130_CCPCExempt", "1"}}},
      {"line 790 is tested on its own", {{"SCH33_2", "S33Line790", "50000000"}}, {{"S130Workchart_1", "S130_CCPCExempt", "0"}}},
      {"a negative line 690 counts as 0", {{"SCH33_2", "S33Line690", "-70000000"}}, {{"S130Workchart_1", "S130_CCPCExempt", "1"}}},
      {"type 2 is no CCPC", {{"System", "CompanyType", "2"}}, {{"S130Workchart_1", "S130_CCPCExempt", "0"}}},
  });
}

TEST(Schedule130Workchart, AnExcludedEntityNeedsAnExemptionAndNoElection) {
  runCases({
      {"exempt under section 149 with no election: excluded",
       {{"System", "CompanyType", "2"}, {"S130Workchart_1", "S130_Section149Exempt", "yes"}, {"S130Workchart_1", "S130_ElectionExempt", "yes"}},
       {{"S130Workchart_1", "S130ValidReporting", "1"}, {"S130Workchart_1", "S130W_Print1", "0"}}},
      {"an exemption without the no-election box", {{"System", "CompanyType", "2"}, {"S130Workchart_1", "S130_Section149Exempt", "yes"}},
       {{"S130Workchart_1", "S130ValidReporting", "0"}}},
      {"the no-election box alone", {{"System", "CompanyType", "2"}, {"S130Workchart_1", "S130_ElectionExempt", "yes"}},
       {{"S130Workchart_1", "S130ValidReporting", "0"}}},
      {"the calculated capital test and the no-election box", {{"S130Workchart_1", "S130_ElectionExempt", "yes"}},
       {{"S130Workchart_1", "S130ValidReporting", "1"}}},
      {"a general partner of a limited partnership with no election",
       {{"System", "CompanyType", "2"}, {"S130Workchart_1", "S130_GeneralPartnerExempt", "yes"}, {"S130Workchart_1", "S130_ElectionExempt", "yes"}},
       {{"S130Workchart_1", "S130ValidReporting", "1"}}},
  });
}

}  // namespace s130_flags_tests
