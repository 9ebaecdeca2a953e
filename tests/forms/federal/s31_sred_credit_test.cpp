// Schedule 31 pages 5 and 6 worked by hand: the SR&ED expenditure limit
// (taxable capital, association, short year), the credit at 35 % up to the
// limit and 15 % above it, repayments, and the credit account against Part I tax.
#include <gtest/gtest.h>

#include <vector>

#include "s31_fixture.h"

namespace s31_sred_credit_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;
using sabrenix::testing::KeyedCase;
using sabrenix::testing::runKeyedCases;

// A CCPC throughout the year with a refundable credit (the capital reduction
// and the allocation count), plus what the case adds.
std::vector<Entry> refundableCcpc(std::vector<Entry> more) {
  std::vector<Entry> entries = {{"T2_4", "CCPCAllYear", "yes"}, {"S31_7", "S31line760", "1"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(Schedule31ExpenditureLimit, LimitByCapitalAssociationAndYearLength) {
  runKeyedCases<CreditReturn>({
      {"stand-alone, capital 10,000,000: the full limit",
       refundableCcpc({{"AssociateWorkchart", "Associate_CumCapital", "10000000"}}),
       {{"S31_4b", "S31_4_14", "0"}, {"S31_4b", "S31Line410", "3000000"}, {"S31_4b", "S31l385", "2"}, {"S31_4b", "S31_4_9", "1"}}},
      {"capital 30,000,000: half the limit",
       refundableCcpc({{"AssociateWorkchart", "Associate_CumCapital", "30000000"}}),
       {{"S31_4b", "S31_4_14", "20000000"}, {"S31_4", "S31Line398", "20000000"}, {"S31_4b", "S31_4_20", "20000000"},
        {"S31_4b", "S31_4_26", "0.5"}, {"S31_4b", "S31Line410", "1500000"}}},
      {"capital 60,000,000: no limit", refundableCcpc({{"AssociateWorkchart", "Associate_CumCapital", "60000000"}}),
       {{"S31_4b", "S31_4_14", "40000000"}, {"S31_4b", "S31Line410", "0"}}},
      {"no refundable credit or recapture: capital left out",
       {{"T2_4", "CCPCAllYear", "yes"}, {"AssociateWorkchart", "Associate_CumCapital", "60000000"}},
       {{"S31_4b", "S31_4_14", "0"}, {"S31_4b", "S31Line410", "3000000"}, {"S31_4b", "S31l385", "0"}}},
      {"associated CCPC: the allocation, at most 3,000,000",
       refundableCcpc({{"AssociateWorkchart", "Associate_Associated", "1"}, {"S49", "AssociateLimit2", "3500000"}}),
       {{"S31_4b", "S31Line400", "3000000"}, {"S31_4b", "S31Line410", "3000000"}, {"S31_4b", "S31l385", "1"},
        {"S31_4b", "S31_4_8", "1"}, {"S31_4", "S31_4_16", "1"}}},
      {"associated CCPC without a refundable credit: no limit",
       {{"T2_4", "CCPCAllYear", "yes"}, {"AssociateWorkchart", "Associate_Associated", "1"}, {"S49", "AssociateLimit2", "2000000"}},
       {{"S31_4b", "S31Line400", "0"}, {"S31_4b", "S31Line410", "0"}}},
      {"357 days: the full limit", refundableCcpc({{"System", "DaysinFY", "357"}}),
       {{"S31_4b", "S31_4_33", "0"}, {"S31_4b", "S31Line410", "3000000"}}},
      {"356 days: 3,000,000 x 356 / 365, whole dollars", refundableCcpc({{"System", "DaysinFY", "356"}}),
       {{"S31_4b", "S31_4_33", "2926027"}, {"S31_4b", "S31Line410", "2926027"}}},
      {"366 days count as 365", refundableCcpc({{"System", "DaysinFY", "366"}}), {{"S31_4b", "S31_4_32", "365"}}},
      {"not a CCPC all year: no limit, the question not asked",
       {{"S31_7", "S31line760", "1"}, {"System", "DaysinFY", "200"}},
       {{"S31_4b", "S31Line410", "0"}, {"S31_4b", "S31l385", "0"}, {"S31_4b", "S31_4_8", "0"}, {"S31_4b", "S31_4_9", "0"}}},
  });
}

TEST(Schedule31SredCredit, EnhancedRateUpToTheLimitBasicRateAbove) {
  runKeyedCases<CreditReturn>({
      {"CCPC below its limit: 35 % of all",
       {{"T2_4", "CCPCAllYear", "yes"}, {"T661_5", "S32Line559", "1990000"}, {"S31_3", "S31Line103", "10000"}},
       {{"S31_4b", "S31Line350", "2000000"}, {"S31_5", "S31Line420", "2000000"}, {"S31_5", "ITCLineJ", "700000"},
        {"S31_5", "S31Line430", "0"}, {"S31_5", "ITCLine473", "700000"}, {"S31_5", "SITCNew", "700000"}}},
      {"CCPC above its limit: 35 % of 3,000,000 and 15 % of the rest",
       {{"T2_4", "CCPCAllYear", "yes"}, {"T661_5", "S32Line559", "5000000"}},
       {{"S31_5", "S31Line420", "3000000"}, {"S31_5", "ITCLineJ", "1050000"}, {"S31_5", "S31Line430", "2000000"},
        {"S31_5", "seeCalc305", "300000"}, {"S31_5", "ITCLine473", "1350000"}}},
      {"corporation type 2: no enhanced credit", {{"T2_4", "CCPCAllYear", "yes"}, {"T661_5", "S32Line559", "2000000"},
                                                  {"System", "CompanyType", "2"}},
       {{"S31_5", "S31Line420", "2000000"}, {"S31_5", "ITCLineJ", "0"}}},
      {"15 % keeps every decimal", {{"T661_5", "S32Line559", "1234.57"}},
       {{"S31_5", "S31Line430", "1234.57"}, {"S31_5", "seeCalc305", "185.1855"}}},
      {"repayments split 30,000 / 20,000 / rest",
       {{"T661_5", "SREDQRepayments", "100000"}, {"S31_5", "S31Line460", "30000"}, {"S31_5", "S31Line480", "20000"}},
       {{"S31_4b", "S31Line380", "100000"}, {"S31_5", "S31Line490", "50000"}, {"S31_5", "seeCalc157", "10500"},
        {"S31_5", "seeCalc158", "4000"}, {"S31_5", "seeCalc625", "7500"}, {"S31_5", "ITCLineO", "22000"}}},
      {"repayments split above line 370: line 490 is 0",
       {{"T661_5", "SREDQRepayments", "10000"}, {"S31_5", "S31Line460", "8000"}, {"S31_5", "S31Line480", "5000"}},
       {{"S31_5", "S31Line490", "0"}}},
  });
}

// A non-CCPC's 15 % credit of 750,000 meets 100,000 of Part I tax: the rest
// is carried forward.
TEST(Schedule31SredCredit, NonCcpcCarriesTheUnusedCreditForward) {
  CreditReturn r;
  r.key({{"System", "CompanyType", "3"}, {"T661_5", "S32Line559", "5000000"}, {"T2_7", "ITCPart1Tax", "100000"}});
  r.calculate();
  r.expect({{"S31_4b", "S31Line410", "0"}, {"S31_5", "ITCLineJ", "0"}, {"S31_5", "ITCLine473", "750000"},
            {"S31_5", "SITCTotal", "750000"}, {"S31_5", "S31Line560", "100000"}, {"S31_5", "ITCLineQ", "650000"},
            {"S31_5", "S31Line610", "0"}, {"S31_5", "S31Line620", "650000"}, {"S31_5", "S31_5_18", "1"}});
}

// Part I tax 50,000 less the qualified property credit (10,000) and the
// apprenticeship credit (5,000) leaves 35,000 for SR&ED.
TEST(Schedule31SredCredit, AccountMeetsThePartITaxTheEarlierCreditsLeave) {
  const std::vector<Entry> common = {{"T2_7", "ITCPart1Tax", "50000"}, {"S31_4", "S31Line230", "10000"},
                                     {"S31_11", "S31Line655", "5000"}, {"S31_6", "S31Line912", "20000"}};
  std::vector<Entry> large = common;
  large.insert(large.end(), {{"S31_ITC", "SITCBF", "110000"}, {"S31_5", "S31Line510", "4000"}, {"S31_ITC", "SITCExpired", "6000"}});
  std::vector<Entry> small = common;
  small.push_back({"S31_ITC", "SITCBF", "30000"});
  runKeyedCases<CreditReturn>({
      {"credit 100,000, 20,000 carried back: line 560 35,000", large,
       {{"S31_4", "S31Line260", "10000"}, {"S31_5", "S31Line520", "100000"}, {"S31_5", "SITCTotal", "100000"},
        {"S31_5", "S31Line560", "35000"}, {"S31_5", "SITCUsed", "55000"}, {"S31_5", "ITCLineQ", "45000"},
        {"S31_5", "S31Line620", "45000"}, {"S31_5", "S31_5_39", "1"}}},
      {"credit 30,000: line 560 takes the 10,000 the carry-back leaves", small,
       {{"S31_5", "S31Line560", "10000"}, {"S31_5", "ITCLineQ", "0"}}},
  });
}

}  // namespace s31_sred_credit_tests
