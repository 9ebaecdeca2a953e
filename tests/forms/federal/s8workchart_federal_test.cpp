// The CCA workchart's federal column worked by hand, class by class: additions
// and proceeds, a short year, terminal loss, recapture, a class 10.1 car sold,
// the immediate expensing limit shared in copy order, and refused input.
#include <gtest/gtest.h>

#include <vector>

#include "cca_fixture.h"

namespace s8workchart_federal_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;
using cca_testing::Expected;

struct Case {
  const char* name;
  std::vector<ClassCopy> classes;
  std::vector<Expected> expected;
  const char* yearEnd = "2025.365";
  const char* days = "365";
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CcaReturn r(row.classes, row.yearEnd, row.days);
    r.calculate();
    cca_testing::expectAmounts(r, row.expected);
  }
}

// clang-format off
TEST(S8WorkchartFederal, OneClassFromOpeningToClosingUcc) {
  runCases({
    {"class 8: 50,000 + 20,000 added in 2025 - 5,000 proceeds = 65,000 at 20 % = 13,000; "
     "no half-year cut, factor 0 from 2024",
     {{"8", {{"S8W_FedUCCOpen", "50000"}, {"S8W_FedAcqCost", "20000"}, {"S8W_FedAcqDate", "2025.100"}, {"S8W_FedPOD", "5000"}}}},
     {{"S8Workchart", "S8W_FedCCARate", "0.2"}, {"S8Workchart", "S8W_FedDIEPCost", "0"},
      {"S8Workchart", "S8W_Fedfullyear", "20000"}, {"S8Workchart", "S8W_Fedhalfyear", "0"},
      {"S8Workchart", "S8_CostofAdditions", "20000"}, {"S8Workchart", "S8W_FedCol10New", "65000"},
      {"S8Workchart", "S8W_FedCol13New", "20000"}, {"S8Workchart", "S8W_FedCol16", "5000"},
      {"S8Workchart", "S8W_FedCol17", "15000"}, {"S8Workchart", "S8W_FedCol18", "0"}, {"S8Workchart", "S8W_FedCol19", "0"},
      {"S8Workchart", "S8W_FedCCABalance", "65000"}, {"S8Workchart", "S8W_FedMaxCCA", "13000"},
      {"S8Workchart", "S8W_FedCCAClaimed", "13000"}, {"S8Workchart", "S8W_CCAAmount", "13000"},
      {"S8Workchart", "S8W_FedUCCEnd", "52000"}, {"S8Workchart", "S8W_Recapture", "0"}, {"S8Workchart", "S8W_Terminal", "0"},
      {"S8Workchart", "S8W_ValidCCA", "1"}}},
    {"class 8 added in 2023, not DIEP: column 18 = 0.5 x 10,000; balance 60,000 x 20 %",
     {{"8", {{"S8W_FedUCCOpen", "50000"}, {"S8W_FedAcqCost", "10000"}, {"S8W_FedAcqDate", "2023.200"}, {"S8W_FedDIEPNo", "yes"}}}},
     {{"S8Workchart", "S8W_FedDIEPCost", "0"}, {"S8Workchart", "S8W_FedCol13New", "10000"},
      {"S8Workchart", "S8W_FedCol18", "5000"}, {"S8Workchart", "S8W_FedCCABalance", "65000"},
      {"S8Workchart", "S8W_FedCCAAmount", "70000"}, {"S8Workchart", "S8W_FedMaxCCA", "13000"}}},
    {"class 12, a half-year class: 8,000 goes on the half-year line; 50 % rule amount 4,000",
     {{"12", {{"S8W_FedAcqCost", "8000"}, {"S8W_FedAcqDate", "2025.050"}}}},
     {{"S8Workchart", "S8W_Fedhalfyear", "8000"}, {"S8Workchart", "S8W_Fedfullyear", "0"},
      {"S8Workchart", "S8W_Fednetadditions", "4000"}, {"S8Workchart", "S8W_FedMaxCCA", "8000"}}},
    {"class 10 in a year of 182 days: 73,000 x 30 % = 21,900 x 182 / 365 = 10,920",
     {{"10", {{"S8W_FedUCCOpen", "73000"}}}},
     {{"S8Workchart", "seeCalc1072", "10920"}, {"S8Workchart", "S8W_FedMaxCCA", "10920"},
      {"S8Workchart", "S8W_FedUCCEnd", "62080"}},
     "2025.182", "182"},
    {"a year of 371 days is capped at 365: the full 30 %",
     {{"10", {{"S8W_FedUCCOpen", "73000"}}}},
     {{"S8Workchart", "S8W_FedMaxCCA", "21900"}}, "2025.365", "371"},
    {"class 1, last asset gone: 40,000 - 30,000 proceeds leaves 10,000, all terminal loss, no CCA",
     {{"1", {{"S8W_FedUCCOpen", "40000"}, {"S8W_FedPOD", "30000"}, {"SW8_TerminalLossYes", "yes"}}}},
     {{"S8Workchart", "S8W_FedCCABalance", "10000"}, {"S8Workchart", "S8W_FedMaxCCA", "10000"},
      {"S8Workchart", "S8W_Terminal", "10000"}, {"S8Workchart", "S8W_CCAAmount", "0"},
      {"S8Workchart", "S8W_FedUCCEnd", "0"}, {"S8Workchart", "S8W_Recapture", "0"}}},
    {"class 8, proceeds 15,000 above the UCC of 10,000: recapture 5,000, no CCA",
     {{"8", {{"S8W_FedUCCOpen", "10000"}, {"S8W_FedPOD", "15000"}}}},
     {{"S8Workchart", "S8W_FedCol10New", "0"}, {"S8Workchart", "S8W_Recapture", "5000"},
      {"S8Workchart", "S8W_FedMaxCCA", "0"}, {"S8Workchart", "S8W_CCAAmount", "0"}, {"S8Workchart", "S8W_FedUCCEnd", "0"},
      {"S8Workchart", "S8W_Terminal", "0"}}},
    {"class 10.1 car sold for 25,000 above its UCC of 20,000, last asset: no recapture, no terminal loss, no CCA",
     {{"10.1", {{"S8W_FedUCCOpen", "20000"}, {"S8W_FedPOD", "25000"}, {"SW8_TerminalLossYes", "yes"}}}},
     {{"S8Workchart", "S8W_Recapture", "0"}, {"S8Workchart", "S8W_Terminal", "0"}, {"S8Workchart", "S8W_FedUCCEnd", "0"}}},
    {"class 10.1 car sold for 15,000: 5,000 at 30 % = 1,500, half of it in the year of sale",
     {{"10.1", {{"S8W_FedUCCOpen", "20000"}, {"S8W_FedPOD", "15000"}, {"SW8_TerminalLossYes", "yes"}}}},
     {{"S8Workchart", "S8W_FedMaxCCA", "750"}, {"S8Workchart", "S8W_CCAAmount", "750"},
      {"S8Workchart", "S8W_Terminal", "0"}, {"S8Workchart", "S8W_Recapture", "0"}, {"S8Workchart", "S8W_FedUCCEnd", "0"}}},
  });
}

TEST(S8WorkchartFederal, VehicleLimitsCapTheCostAndItsTaxes) {
  runCases({
    {"class 54 car of 70,000 with 9,100 taxes in 2025: 61,000 + 9,100 / 70,000 x 61,000 = 68,930",
     {{"54", {{"S8W_FedAcqCost", "70000"}, {"S8W_FedAcqDate", "2025.100"}, {"S8W_FedHST", "9100"}}}},
     {{"S8Workchart", "Cls54Limit", "61000"}, {"S8Workchart", "S8_CostofAdditions", "68930"}}},
    {"class 10.1 car of 45,000 with 5,850 taxes, 1,000 rebate, in 2025: 38,000 + 4,940 - 1,000",
     {{"10.1", {{"S8W_FedAcqCost", "45000"}, {"S8W_FedAcqDate", "2025.010"}, {"S8W_FedHST", "5850"}, {"S8W_FedHSTRebate", "1000"}}}},
     {{"S8Workchart", "Cls10_1Limit", "38000"}, {"S8Workchart", "S8_CostofAdditions", "41940"}}},
    {"class 10.1 limits by date: 2024 gives 37,000, a blank date 36,000",
     {{"10.1", {{"S8W_FedAcqDate", "2024.365"}}}, {"10.1", {}}},
     {{"S8Workchart", "Cls10_1Limit", "37000", 0}, {"S8Workchart", "Cls10_1Limit", "36000", 1}}},
    {"class 54 below the limit in 2025: factor 1.5, column 18 = 75,000",
     {{"54", {{"S8W_FedAcqCost", "50000"}, {"S8W_FedAcqDate", "2025.100"}}}},
     {{"S8Workchart", "S8W_FedCol17", "50000"}, {"S8Workchart", "S8W_FedCol18", "75000"}}},
    {"class 13 leasehold: a period of 3 years is raised to 5; straight-line 10,000 / 5",
     {{"13", {{"S8W_AmortPeriod", "3"}, {"S8W_OriginalCost", "10000"}, {"S8W_FedUCCOpen", "8000"}}}},
     {{"S8Workchart", "S8W_AmortTerm", "5"}, {"S8Workchart", "MaxSLCCA", "2000"}, {"S8Workchart", "S8W_FedMaxCCA", "2000"},
      {"S8Workchart", "S8W_ValidCCA", "1"}}},
  });
}

// The corporation's limit (line 125 of Schedule 8's first copy, 1,500,000)
// is drawn down copy by copy: 1,000,000, then the 500,000 left, then nothing.
TEST(S8WorkchartFederal, ImmediateExpensingSharesTheLimitInCopyOrder) {
  runCases({
    {"classes 50, 46 and 50 of designated property added in 2025",
     {{"50", {{"S8W_FedAcqCost", "1000000"}, {"S8W_FedAcqDate", "2025.100"}}},
      {"46", {{"S8W_FedAcqCost", "1000000"}, {"S8W_FedAcqDate", "2025.150"}}},
      {"50", {{"S8W_FedAcqCost", "100000"}, {"S8W_FedAcqDate", "2025.200"}}}},
     {{"S8_0", "S8Line125", "1500000"},
      {"S8Workchart", "S8W_FedDIEPCost", "1000000", 0}, {"S8Workchart", "ImmeExp", "1000000", 0},
      {"S8Workchart", "S8W_FedCol13New", "0", 0}, {"S8Workchart", "S8W_FedMaxCCA", "1000000", 0},
      {"S8Workchart", "ImmeExp", "500000", 1}, {"S8Workchart", "PrevIETotal", "1500000", 1},
      {"S8Workchart", "S8W_FedCol13New", "500000", 1}, {"S8Workchart", "S8W_FedCCABalance", "500000", 1},
      {"S8Workchart", "S8W_FedMaxCCA", "650000", 1},
      {"S8Workchart", "ImmeExp", "0", 2}, {"S8Workchart", "S8W_FedCol13New", "100000", 2},
      {"S8Workchart", "S8W_FedMaxCCA", "55000", 2}}},
    {"a short year prorates the rate part but not the immediate expensing: limit 1,500,000 x 146 / 365",
     {{"50", {{"S8W_FedAcqCost", "700000"}, {"S8W_FedAcqDate", "2025.100"}}}},
     {{"S8_0", "S8Line125", "600000"}, {"S8Workchart", "ImmeExp", "600000"},
      {"S8Workchart", "S8W_FedCCABalance", "100000"}, {"S8Workchart", "seeCalc1072", "22000"},
      {"S8Workchart", "S8W_FedMaxCCA", "622000"}},
     "2025.146", "146"},
    {"an excluded class (1) gets no immediate expensing and raises its condition",
     {{"1", {{"S8W_FedAcqCost", "100000"}, {"S8W_FedAcqDate", "2023.100"}}}},
     {{"S8Workchart", "S8W_FedDIEPCost", "0"}, {"S8Workchart", "ImmeExp", "0"}, {"S8Workchart", "S8W_Fedfullyear", "100000"}}},
  });
}
// clang-format on

// A class number the rate table lacks, a negative addition and a claim above
// the maximum: refused or capped, each with its condition.
TEST(S8WorkchartFederal, BadInputIsRefusedOrCapped) {
  runCases({
      {"class 61 is not a class: no rate, incomplete, left out of Schedule 8",
       {{"61", {{"S8W_FedUCCOpen", "5000"}}}},
       {{"S8Workchart", "S8W_FedCCARate", "0"}, {"S8Workchart", "S8W_ValidCCA", "0"},
        {"S8Workchart", "S8W_ValidCCAError", "1"}, {"S8Workchart", "S8W_DiagClassNumber", "1"}, {"S8", "CCAUCC1", "0"}}},
      {"a negative addition counts as none",
       {{"8", {{"S8W_FedUCCOpen", "10000"}, {"S8W_FedAcqCost", "-4000"}, {"S8W_FedAcqDate", "2025.100"}}}},
       {{"S8Workchart", "S8W_Fedfullyear", "0"}, {"S8Workchart", "S8_CostofAdditions", "0"},
        {"S8Workchart", "S8W_FedCol10New", "10000"}, {"S8Workchart", "Diag_NegativeAddition", "1"}}},
      {"a claim of 5,000 against a maximum of 2,000: 2,000 deducted and taken off the UCC",
       {{"8", {{"S8W_FedUCCOpen", "10000"}, {"S8W_FedCCAClaimed", "5000"}}}},
       {{"S8Workchart", "S8W_FedMaxCCA", "2000"}, {"S8Workchart", "S8W_CCAAmount", "2000"},
        {"S8Workchart", "S8W_FedUCCEnd", "8000"}, {"S8Workchart", "Diag_ClaimAboveMax", "1"}}},
      {"a lower claim stands: 1,500 of 2,000",
       {{"8", {{"S8W_FedUCCOpen", "10000"}, {"S8W_FedCCAClaimed", "1500"}}}},
       {{"S8Workchart", "S8W_CCAAmount", "1500"}, {"S8Workchart", "S8W_FedUCCEnd", "8500"},
        {"S8Workchart", "Diag_ClaimAboveMax", "0"}}},
      {"a cost of additions without a date raises the date condition",
       {{"8", {{"S8W_FedAcqCost", "1000"}}}},
       {{"S8Workchart", "Diag_AcqDate", "1"}}},
  });
}

}  // namespace s8workchart_federal_tests
