// Schedule 31 pages 3 and 4 worked by hand: the qualifying-corporation
// answer, the investments table's row flags, and the qualified property
// credit from its opening balance through line 260, the carry-back and the refund.
#include <gtest/gtest.h>

#include <vector>

#include "s31_fixture.h"

namespace s31_qualified_property_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;
using sabrenix::testing::KeyedCase;
using sabrenix::testing::runKeyedCases;

// Opening 10,000 less 1,000 (line 210) and 2,000 expired: line 220 7,000.
// Credit of the year 12,345 (10 % of 123,450) + 37,655 = 50,000, available
// 57,000. Part I tax left 20,000, 5,000 carried back: line 260 20,000, used
// 25,000, balance 32,000.
std::vector<Entry> accountEntries() {
  return {{"S31_ITC", "QPITCBF", "10000"}, {"S31_4", "S31Line210", "1000"}, {"S31_ITC", "QPITCExpired", "2000"},
          {"S31_4", "seeUser5", "123450"}, {"S31_4", "S31Line250", "37655"}, {"T2_7", "ITCPart1Tax", "20000"},
          {"S31_4", "S31Line901", "5000"}};
}

TEST(Schedule31QualifiedProperty, CreditFromOpeningBalanceToClosingBalance) {
  std::vector<Entry> qualifying = accountEntries();
  qualifying.insert(qualifying.end(), {{"ID", "CCPC", "yes"}, {"AssociateWorkchart", "Associate_TIncomePrior", "500000"},
                                       {"AssociateWorkchart", "Associate_ExLimit", "500000"}});
  const std::vector<Expected> account = {
      {"S31_4", "S31_3_56", "10000"},  {"S31_4", "S31Line215", "2000"},   {"S31_4", "S31_3_60", "3000"},
      {"S31_4", "S31Line220", "7000"}, {"S31_4", "S31Line240", "12345"},  {"S31_4", "QPITCNew", "50000"},
      {"S31_4", "QPITCTotal", "57000"}, {"S31_4", "S31_3_70", "5000"},    {"S31_4", "S31Line260", "20000"},
      {"S31_4", "QPITCUsed", "25000"}, {"S31_4", "ITCLineB", "32000"},    {"S31_3", "S31_3_77", "1"},
      {"S31_3", "S31_3_55", "1"}};
  std::vector<Expected> refunded = account;
  // Refund: 40 % of the lesser of lines 240 + 250 (50,000) and the balance (32,000).
  refunded.insert(refunded.end(), {{"S31_3", "ITCQualified", "1"}, {"S31_3", "S31_2_10", "0"}, {"S31_4", "S31_3_85", "50000"},
                                   {"S31_4", "ITCLineE", "12800"}, {"S31_4", "S31Line310", "12800"}, {"S31_4", "S31Line320", "19200"}});
  std::vector<Expected> kept = account;
  kept.insert(kept.end(), {{"S31_3", "ITCQualified", "0"}, {"S31_3", "S31_2_10", "1"}, {"S31_4", "S31_3_85", "0"},
                           {"S31_4", "ITCLineE", "0"}, {"S31_4", "S31Line320", "32000"}});
  runKeyedCases<CreditReturn>({
      {"qualifying CCPC: prior income equal to its limit", qualifying, refunded},
      {"not a CCPC: no refund, the whole balance carried", accountEntries(), kept},
  });
}

TEST(Schedule31QualifiedProperty, LimitsOfTheDeduction) {
  runKeyedCases<CreditReturn>({
      {"reductions above the opening balance: line 220 is 0, not negative",
       {{"S31_ITC", "QPITCBF", "2000"}, {"S31_4", "S31Line210", "1500"}, {"S31_ITC", "QPITCExpired", "1000"}},
       {{"S31_4", "S31Line220", "0"}, {"S31_4", "QPITCTotal", "0"}}},
      {"no Part I tax left: nothing deducted, the credit less line 280 stays",
       {{"S31_4", "S31Line230", "9000"}, {"S31_4", "S31Line280", "1000"}},
       {{"S31_4", "S31Line260", "0"}, {"S31_4", "ITCLineB", "8000"}}},
      {"carry-back above the credit available: line 260 and the balance are 0",
       {{"S31_4", "S31Line230", "3000"}, {"T2_7", "ITCPart1Tax", "50000"}, {"S31_4", "S31Line902", "4000"}},
       {{"S31_4", "S31Line260", "0"}, {"S31_4", "ITCLineB", "0"}, {"S31_4", "S31Line320", "0"}}},
  });
}

// Line 390 only for a CCPC all year that is not associated; line 102 only
// when qualified property is refunded.
TEST(Schedule31Questions, AnswersKeptOnlyWhereTheyApply) {
  runKeyedCases<CreditReturn>({
      {"stand-alone CCPC keeps line 390", {{"T2_4", "CCPCAllYear", "yes"}, {"S31_3", "S31_4_11", "7000"}},
       {{"S31_4", "S31_4_7", "1"}, {"S31_3", "S31Line390", "7000"}}},
      {"associated CCPC: line 390 is 0",
       {{"T2_4", "CCPCAllYear", "yes"}, {"AssociateWorkchart", "Associate_Associated", "1"}, {"S31_3", "S31_4_11", "7000"}},
       {{"S31_4", "S31_4_30", "1"}, {"S31_3", "S31Line390", "0"}}},
      {"not a CCPC all year: line 390 is 0", {{"S31_3", "S31_4_11", "7000"}}, {{"S31_3", "S31Line390", "0"}}},
      {"farming yes without a refund: line 102 no", {{"S31_3", "ITCFarming", "yes"}},
       {{"S31_3", "S31Line102", "0"}, {"S31_3", "S31_2_14", "0"}}},
  });
}

// A row is filled when any cell holds something, incomplete when filled but
// short of a class, description, location, date or amount.
TEST(Schedule31Investments, RowFlagsAndTotal) {
  CreditReturn r;
  r.key({{"S31_3", "S31_3_13", "4000"},                                        // row 1: amount only
         {"S31_3", "S31_3_20", "2025.100"}, {"S31_3", "S31_3_22", "6000"}});   // row 2: class and texts follow
  r.calc.setValue("S31_3", "S31_3_17", 0, morvane::Value(std::string("43.1")));
  r.calc.setValue("S31_3", "S31_3_19", 0, morvane::Value(std::string("Equipment")));
  r.calc.setValue("S31_3", "S31_3_21", 0, morvane::Value(std::string("NS")));
  r.calc.setValue("S31_3", "S31_3_26", 0, morvane::Value(std::string("8")));  // row 3: class with nothing else
  r.calculate();
  r.expect({{"S31_3", "S31_3_7", "1"},  {"S31_3", "S31_3_14", "1"}, {"S31_3", "S31_3_16", "1"}, {"S31_3", "S31_3_23", "0"},
            {"S31_3", "S31_3_25", "1"}, {"S31_3", "S31_3_32", "1"}, {"S31_3", "S31_3_34", "0"}, {"S31_3", "S31_3_41", "0"},
            {"S31_3", "S31_3_18", "2025.1"}, {"S31_3", "ITCCode14", "10000"}, {"S31_4", "S31Line240", "0"}});
  EXPECT_EQ(r.text("S31_3", "S31_3_24"), "43.1");
}

}  // namespace s31_qualified_property_tests
