// Schedule 27 worked by hand: the small manufacturer's test and profits,
// a large manufacturer's profits by the capital and labour formula, the
// 13 % deduction reaching T2 line 616, electrical energy and steam, and
// the zero-emission technology manufacturing deduction.
#include <gtest/gtest.h>

#include <vector>

#include "s27_fixture.h"

namespace s27_deduction_tests {

using sabrenix::testing::Entry;
using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<s27_fixture::ManufacturingReturn>;

// The three declarations of a small manufacturer ticked.
std::vector<Entry> smallDeclarations(const std::vector<Entry>& more) {
  std::vector<Entry> entries = {{"S27_WS", "S27_6", "yes"}, {"S27_WS", "S27_17", "yes"}, {"S27_WS", "S27_18", "yes"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// A corporation that is not a CCPC all year with active business income
// (T2 line 300), taxable income and no small business deduction basis.
std::vector<Entry> incomeOf(const char* income, const char* taxable, const std::vector<Entry>& more) {
  std::vector<Entry> entries = {{"T2_3", "Line300", income}, {"T2_3", "TaxableIncome", taxable}, {"T2_3", "Line360", taxable}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// Large manufacturer: capital 300,000 of which 150,000 M&P (127,500 / 0.85),
// labour 200,000 of which 100,000 M&P (75,000 / 0.75).
std::vector<Entry> largeCosts(const std::vector<Entry>& more) {
  std::vector<Entry> entries = {{"S27_2", "MPPD37", "3000000"}, {"S27_2", "MPPD43", "127500"},
                                {"S27_3", "MPPD45", "200000"}, {"S27_3", "MPPD70", "75000"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

template <class... Lists>
std::vector<Entry> join(Lists... lists) {
  std::vector<Entry> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

TEST(Schedule27, SmallManufacturerTakesLine100AsItsProfits) {
  runCases({
      {"not a CCPC: income 150,000 less losses 10,000; V = 140,000, Y = 150,000, 13 % = 18,200 on line 616",
       join(smallDeclarations({{"S27_WS", "S27ABLosses", "10000"}}), incomeOf("150000", "150000", {})),
       {{"S27_WS", "S27ABIncome", "150000"}, {"S27_WS", "seeCalc348", "140000"}, {"S27_WS", "S27Tot", "140000"},
        {"S27_WS", "S27_7", "1"}, {"S27_WS", "MPPDSmallEligible", "1"}, {"S27_WS", "MPPDLarge", "0"}, {"S27_WS", "S27_5", "140000"},
        {"S27", "S27_11", "140000"}, {"S27", "S27Line100", "140000"}, {"S27", "S27_12", "140000"}, {"S27", "MPPD", "140000"},
        {"S27", "S27_26", "0"}, {"S27", "S27_32", "0"}, {"S27", "S27_34", "0"}, {"S27", "IncludeT2S27", "1"}, {"S27", "PrintMPPD", "1"},
        {"S27_2", "ADJUBI", "0"}, {"S27_2", "S27Line120", "140000"}, {"S27_4", "S27Line200", "140000"}, {"S27_4", "S27LineV", "140000"},
        {"S27_4", "S27LineY", "150000"}, {"S27_4", "MPPDZ", "18200"}, {"S27_4", "MPPDDedn", "18200"}, {"T2_7", "Line616", "18200"}}},
      {"a CCPC all year takes T2 line 400; its basis of 100,000 leaves V = 40,000",
       smallDeclarations({{"T2_4", "CCPCAllYear", "yes"}, {"T2_4", "Line400", "140000"}, {"T2_4", "SBDBasis", "100000"},
                          {"T2_3", "Line300", "900000"}, {"T2_3", "TaxableIncome", "140000"},
                          {"T2_3", "Line360", "140000"}}),
       {{"S27_WS", "S27ABIncome", "140000"}, {"S27", "MPPD", "140000"}, {"S27_4", "S27LineV", "40000"}, {"S27_4", "S27LineY", "40000"},
        {"S27_4", "MPPDZ", "5200"}, {"S27_8", "S27_17J", "0"}, {"S27_8", "S27_350", "0"}, {"T2_7", "Line616", "5200"}}},
      {"180,000 plus 20,000 of associated corporations is exactly the limit and qualifies",
       join(smallDeclarations({{"S27_WS", "S27Line105DE", "20000"}}), incomeOf("180000", "180000", {})),
       {{"S27_WS", "S27Tot", "200000"}, {"S27_WS", "S27_7", "1"}, {"S27_WS", "MPPDSmallEligible", "1"}, {"S27", "S27_13", "20000"},
        {"S27", "S27_15", "200000"}, {"S27", "S27Line105", "20000"}, {"S27", "MPPD", "180000"}}},
      {"20,001 of associated income passes the limit: a large manufacturer with no costs has no profits",
       join(smallDeclarations({{"S27_WS", "S27Line105DE", "20001"}}), incomeOf("180000", "180000", {})),
       {{"S27_WS", "S27_7", "0"}, {"S27_WS", "MPPDSmallEligible", "0"}, {"S27_WS", "MPPDLarge", "1"}, {"S27_WS", "S27_5", "0"},
        {"S27", "S27Line100", "0"}, {"S27", "MPPD", "0"}, {"S27", "IncludeT2S27", "0"}, {"S27", "PrintMPPD", "0"},
        {"T2_7", "Line616", "0"}}},
      {"the associated corporations listed with 12,000 and 8,001 of revenue pass the limit together",
       join(smallDeclarations({{"S27A", "S27A_7", "12000"}, {"S27A", "S27A_17", "8001"}, {"S27A", "S27A_18", "5000"}}),
            incomeOf("180000", "180000", {})),
       {{"S27A", "S27A_1", "1"}, {"S27A", "FedMembers", "23"}, {"S27A", "S27A_231", "20001"}, {"S27A", "S27A_232", "5000"},
        {"S27A", "S27A_235", "0"}, {"S27A", "FedMemRevenue", "20001"}, {"S27A", "S27A_244", "0"}, {"S27_WS", "S27Line105DE", "20001"},
        {"S27_WS", "S27Tot", "200001"}, {"S27_WS", "MPPDSmallEligible", "0"}}},
      {"losses above income: line 100 and the profits are negative, the schedule is not attached and nothing is deducted",
       join(smallDeclarations({{"S27_WS", "S27ABLosses", "60000"}}), incomeOf("50000", "50000", {})),
       {{"S27", "S27_11", "-10000"}, {"S27", "MPPD", "-10000"}, {"S27", "IncludeT2S27", "0"}, {"S27_2", "S27Line120", "0"},
        {"S27_4", "S27LineV", "0"}, {"S27_4", "MPPDDedn", "0"}}},
      {"one declaration missing makes the corporation large",
       incomeOf("150000", "150000", {{"S27_WS", "S27_6", "yes"}, {"S27_WS", "S27_17", "yes"}}),
       {{"S27_WS", "MPPDSmallEligible", "0"}, {"S27_WS", "MPPDLarge", "1"}, {"S27", "MPPDEligible", "1"}}},
  });
}

TEST(Schedule27, LargeManufacturerProfitsByTheCapitalAndLabourFormula) {
  runCases({
      {"ABI 1,000,000 x (150,000 + 100,000) / (300,000 + 200,000) = 500,000; 13 % of the lesser of V and Y",
       incomeOf("1000000", "800000", largeCosts({})),
       {{"S27_2", "S27Line120", "1000000"}, {"S27_2", "ADJUBI", "1000000"}, {"S27_2", "MPPD4", "3000000"}, {"S27_2", "MPPD38", "300000"},
        {"S27_2", "Capital", "300000"}, {"S27_2", "MPCapital", "150000"}, {"S27_3", "SalariesWages", "200000"}, {"S27_3", "Labour", "200000"},
        {"S27_3", "MPLabour", "100000"}, {"S27", "S27Line2740", "1000000"}, {"S27", "S27Line2745", "500000"}, {"S27", "MPPD", "500000"},
        {"S27", "S27_26", "1000000"}, {"S27", "S27_28", "150000"}, {"S27", "S27_30", "100000"}, {"S27", "S27_32", "300000"},
        {"S27", "S27_34", "200000"}, {"S27", "S27_12", "0"}, {"S27_2", "S27_2_3", "1000000"}, {"S27_4", "S27LineV", "500000"},
        {"S27_4", "S27LineY", "800000"}, {"S27_4", "S27_4_38", "500000"}, {"S27_4", "MPPDZ", "65000"}, {"T2_7", "Line616", "65000"}}},
      {"the M&P amounts grossed up above the costs are capped at them",
       incomeOf("1000000", "800000", largeCosts({{"S27_2", "MPPD43", "400000"}, {"S27_3", "MPPD70", "160000"}})),
       {{"S27_2", "MPCapital", "300000"}, {"S27_3", "MPLabour", "200000"}, {"S27", "S27Line2745", "1000000"}}},
      {"M&P labour keeps cents: 10,001 / 0.75 = 13,334.67; profits to cents",
       incomeOf("1000", "1000", largeCosts({{"S27_2", "MPPD43", "0"}, {"S27_3", "MPPD70", "10001"}})),
       {{"S27_3", "MPLabour", "13334.67"}, {"S27", "S27Line2745", "26.67"}}},
      {"page 4's net income (RIncome) becomes line 125 and reduces the adjusted business income",
       incomeOf("1000000", "800000", largeCosts({{"S27_4", "MPPD75", "300000"}, {"S27_4", "MPPD81", "100000"}, {"S27_2", "S27_2_5", "50000"}})),
       {{"S27_4", "RIncome", "200000"}, {"S27_2", "S27Line2761", "200000"}, {"S27_2", "S27Line125", "250000"},
        {"S27_2", "ADJUBI", "750000"}, {"S27", "S27Line2745", "375000"}}},
      {"capital and labour that cancel out give no profits and no division",
       incomeOf("1000000", "800000", {{"S27_2", "MPPD39", "-100000"}, {"S27_3", "MPPD53", "100000"}, {"S27_2", "MPPD43", "85000"}}),
       {{"S27_2", "Capital", "-100000"}, {"S27_3", "Labour", "100000"}, {"S27", "S27Line2745", "0"}, {"S27", "MPPD", "0"}}},
      {"investment income counts for company type 1 and four times the foreign credit is taken off taxable income",
       incomeOf("1000000", "800000", largeCosts({{"T2_6", "Line440", "100000"}, {"S21", "FFBITC", "1234.56"}})),
       {{"S27_4", "S27Line2734", "100000"}, {"S27_4", "S27Line2736", "4938"}, {"S27_4", "S27LineY", "695062"},
        {"S27_4", "MPPDZ", "65000"}}},
      {"company type 6 leaves investment income out",
       incomeOf("1000000", "600000", largeCosts({{"System", "CompanyType", "6"}, {"T2_6", "Line440", "100000"}})),
       {{"S27_4", "S27Line2734", "0"}, {"S27_4", "S27LineY", "600000"}, {"S27_4", "MPPDZ", "65000"}}},
  });
}

TEST(Schedule27, ElectricalEnergyAndSteamProfitsAddTheirOwnDeduction) {
  // ABI 100,000; capital 20,000 of which 10,000 counted; labour 80,000
  // (salaries 60,000 of which 40,000 counted, other payments 20,000); page 4
  // deducts on 50,000 (M&P capital 20,000 and labour 30,000).
  const std::vector<Entry> steam = incomeOf(
      "100000", "500000",
      {{"S27_WS", "S27_Steam", "yes"}, {"S27_2", "MPPD37", "200000"}, {"S27_2", "MPPD43", "42500"}, {"S27_3", "MPPD45", "60000"},
       {"S27_3", "MPPD55", "20000"}, {"S27_3", "MPPD70", "22500"}, {"S27_5", "S27_5_10", "10000"}, {"S27_5", "S27_5_13", "40000"},
       {"S21", "FFBITC", "1000"}});
  runCases({
      {"line 205 = 11,765, line 206 = 80,000, profits 91,765; 13K = 91,765 - 50,000; 5,429 added to page 4's 6,500",
       steam,
       {{"S27", "MPPD", "50000"}, {"S27_5", "S27_5_9", "20000"}, {"S27_5", "MPElectrical", "1"}, {"S27_5", "S27Line205", "11765"},
        {"S27_5", "S27_5_18", "60000"}, {"S27_5", "S27Line206", "80000"}, {"S27_5", "MPAProfits", "91765"}, {"S27_6", "S27Line210", "91765"},
        {"S27_6", "S27_6_15", "4000"}, {"S27_6", "S27_6_20", "496000"}, {"S27_6", "S27_6_23", "91765"}, {"S27_6", "S27_6_25", "50000"},
        {"S27_6", "S27_6_27", "41765"}, {"S27_6", "S27_6_79", "5429"}, {"S27_4", "MPPDZ", "6500"}, {"S27_4", "S27_4_43", "5429"},
        {"T2_7", "Line616", "11929"}}},
      {"without the steam choice page 5 holds nothing and page 6 deducts nothing",
       incomeOf("100000", "500000", {{"S27_2", "MPPD37", "200000"}, {"S27_5", "S27_5_10", "10000"}, {"S27_3", "MPPD45", "60000"}}),
       {{"S27_5", "S27_5_1", "0"}, {"S27_5", "S27Line205", "0"}, {"S27_5", "MPAProfits", "0"}, {"S27_6", "S27_6_79", "0"}}},
  });
}

TEST(Schedule27, ZeroEmissionTechnologyManufacturing) {
  const auto zetm = [](const char* line306, const std::vector<Entry>& more) {
    std::vector<Entry> entries = incomeOf("1000000", "800000", largeCosts({{"S27_WS", "S27_ZETM", "yes"}, {"S27_7", "S27_Line305", "200000"},
                                                                          {"S27_7", "S27_16A", line306}}));
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  runCases({
      {"a share of 0.90000 counts the whole of line 14A; 7.5 % of the least of 310, 17C and 17I",
       zetm("250000", {}),
       {{"S27_7", "S27_Line14A", "1000000"}, {"S27_7", "S27_Line306", "250000"}, {"S27_7", "S27_Line14B", "0.9"},
        {"S27_7", "S27_Line14C", "1000000"}, {"S27_8", "S27_Line310", "1000000"}, {"S27_8", "S27_17C", "1000000"},
        {"S27_8", "S27_17I", "800000"}, {"S27_8", "S27_17J", "800000"}, {"S27_8", "S27_17L", "60000"}, {"S27_8", "S27_17K", "0"},
        {"S27_8", "S27_350", "60000"}, {"S27_4", "S27ZEV", "60000"}, {"T2_7", "Line616", "125000"}}},
      {"0.89999 falls short: line 14C = 899,990",
       zetm("249995", {}),
       {{"S27_7", "S27_Line14B", "0.89999"}, {"S27_7", "S27_Line14C", "899990"}}},
      {"0.899996 rounds to 0.90000 and counts the whole",
       zetm("249998", {}),
       {{"S27_7", "S27_Line14B", "0.9"}, {"S27_7", "S27_Line14C", "1000000"}}},
      {"a CCPC all year adds 4.5 % of the part of line 310 its basis covers",
       {{"T2_4", "CCPCAllYear", "yes"}, {"T2_4", "Line400", "600000"}, {"T2_4", "SBDBasis", "500000"}, {"T2_3", "Line360", "700000"},
        {"T2_3", "TaxableIncome", "700000"}, {"S27_2", "MPPD37", "3000000"}, {"S27_3", "MPPD45", "200000"}, {"S27_WS", "S27_ZETM", "yes"},
        {"S27_7", "S27_16A", "250000"}},
       {{"S27_7", "S27_Line14A", "600000"}, {"S27_7", "S27_Line14B", "0.5"}, {"S27_8", "S27_Line310", "300000"},
        {"S27_8", "S27_17C", "100000"}, {"S27_8", "S27_17I", "200000"}, {"S27_8", "S27_17J", "100000"}, {"S27_8", "S27_17L", "7500"},
        {"S27_8", "S27_17K", "200000"}, {"S27_8", "S27_17M", "9000"}, {"S27_8", "S27_350", "16500"}}},
      {"the foreign credit reduces 17I once, not four times",
       zetm("250000", {{"S21", "FFBITC", "1000"}}),
       {{"S27_8", "S27_17G", "1000"}, {"S27_8", "S27_17I", "799000"}}},
      {"no zero-emission profits and taxable income below the basis and investment income: 17J is negative, line 350 stays 0",
       {{"T2_4", "CCPCAllYear", "yes"}, {"T2_4", "Line400", "140000"}, {"T2_4", "SBDBasis", "100000"}, {"T2_6", "Line440", "50000"},
        {"T2_3", "TaxableIncome", "140000"}, {"T2_3", "Line360", "140000"}},
       {{"S27_8", "S27_17I", "-10000"}, {"S27_8", "S27_17J", "-10000"}, {"S27_8", "S27_17L", "-750"}, {"S27_8", "S27_17M", "450"},
        {"S27_8", "S27_350", "0"}, {"S27_4", "S27ZEV", "0"}}},
      {"without the choice lines 14A to 14C are 0 whatever is entered",
       incomeOf("1000000", "800000", largeCosts({{"S27_7", "S27_Line305", "200000"}, {"S27_7", "S27_16A", "250000"}})),
       {{"S27_7", "S27_Line306", "250000"}, {"S27_7", "S27_Line14A", "0"}, {"S27_7", "S27_Line14B", "0"}, {"S27_7", "S27_Line14C", "0"},
        {"S27_8", "S27_350", "0"}}},
  });
}

}  // namespace s27_deduction_tests
