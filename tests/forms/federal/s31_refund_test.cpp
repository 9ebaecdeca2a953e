// Schedule 31 page 7 worked by hand: the refundable SR&ED credit of a
// qualifying CCPC below and above its expenditure limit, of a corporation
// that is not qualifying, and the refund reaching T2 line 780.
#include <gtest/gtest.h>

#include <vector>

#include "s31_fixture.h"

namespace s31_refund_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;
using sabrenix::testing::KeyedCase;
using sabrenix::testing::runKeyedCases;

// A CCPC all year with qualified SR&ED expenditures of `expenditures` and no
// Part I tax; qualifying when its prior-year income is within its limit.
std::vector<Entry> ccpc(const char* expenditures, bool qualifying, std::vector<Entry> more = {}) {
  std::vector<Entry> entries = {{"ID", "CCPC", "yes"},
                                {"T2_4", "CCPCAllYear", "yes"},
                                {"T2_1", "PrintT2", "yes"},
                                {"T661_5", "S32Line559", expenditures},
                                {"AssociateWorkchart", "Associate_ExLimit", "3000000"},
                                {"AssociateWorkchart", "Associate_TIncomePrior", qualifying ? "400000" : "4000000"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(Schedule31Refund, RefundableSredCredit) {
  runKeyedCases<CreditReturn>({
      // 35 % of 2,000,000 = 700,000, all earned at the enhanced rate: refunded in full.
      {"qualifying CCPC below its limit", ccpc("2000000", true),
       {{"S31_6", "S31_6_1", "1"}, {"S31_5", "ITCLineJ", "700000"}, {"S31_5", "ITCLineQ", "700000"}, {"S31_6", "S31_6_7", "700000"},
        {"S31_6", "S31_6_8", "700000"}, {"S31_6", "S31_6_10", "700000"}, {"S31_6", "S31_6_11", "0"}, {"S31_6", "ITCLineZ", "700000"},
        {"S31_6", "ITCLineHH", "0"}, {"S31_5", "S31Line610", "700000"}, {"S31_5", "S31Line620", "0"},
        {"S31_6", "ITCRefund", "700000"}, {"S31_6", "ITCClaim", "700000"}, {"S31_6", "S31_6_5", "2"},
        {"S31_6", "IncludeT2S31", "1"}, {"S31_6", "PrintITC", "1"}, {"S31_4b", "S31Line410", "3000000"}}},
      // 1,050,000 at 35 % refunded in full; 40 % of the 300,000 at 15 %.
      {"qualifying CCPC above its limit", ccpc("5000000", true),
       {{"S31_6", "S31_6_8", "1350000"}, {"S31_6", "S31_6_10", "1050000"},
        {"S31_6", "S31_6_11", "300000"}, {"S31_6", "S31_6_13", "120000"}, {"S31_6", "S31_6_14", "1050000"},
        {"S31_6", "ITCLineZ", "1170000"}, {"S31_5", "S31Line620", "180000"}, {"S31_6", "ITCRefund", "1170000"}}},
      {"qualifying CCPC above its limit answering Yes at line 650: 40 % of the whole",
       ccpc("5000000", true, {{"S31_3", "S31Line650", "yes"}}),
       {{"S31_6", "S31_6_13", "120000"}, {"S31_6", "ITCLineZ", "540000"}, {"S31_5", "S31Line620", "810000"},
        {"S31_6", "S31_6_5", "1"}}},
      // Not qualifying, No at line 650: the enhanced-rate credit up to what Part I tax leaves.
      {"not qualifying, Part I tax takes 100,000 first",
       ccpc("2000000", false, {{"T2_7", "ITCPart1Tax", "100000"}}),
       {{"S31_6", "S31_6_1", "0"}, {"S31_6", "S31_6_7", "0"}, {"S31_6", "ITCLineZ", "0"}, {"S31_5", "S31Line560", "100000"},
        {"S31_6", "S31_6_16", "600000"}, {"S31_6", "ITCLineHH", "600000"}, {"S31_5", "S31Line620", "0"}}},
      {"not qualifying answering Yes at line 650: no refund",
       ccpc("2000000", false, {{"S31_3", "S31Line650", "yes"}}),
       {{"S31_6", "ITCLineZ", "0"}, {"S31_6", "ITCLineHH", "0"}, {"S31_5", "S31Line620", "700000"}}},
      {"nothing on the schedule: neither included nor printed", {{"T2_1", "PrintT2", "yes"}},
       {{"S31_6", "S31_6_5", "0"}, {"S31_6", "IncludeT2S31", "0"}, {"S31_6", "PrintITC", "0"}, {"S31_4", "S31_4_36", "0"}}},
      {"the T2 not printed: the schedule is not printed", ccpc("2000000", true, {{"T2_1", "PrintT2", "no"}}),
       {{"S31_6", "IncludeT2S31", "1"}, {"S31_6", "PrintITC", "0"}}},
  });
}

// The schedule's refund reaches T2 line 780; without an SR&ED refund the
// qualified property refund does.
TEST(Schedule31Refund, RefundReachesT2Line780) {
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* line780;
  };
  const std::vector<Case> cases = {
      {"SR&ED and qualified property refunds together", ccpc("2000000", true, {{"S31_4", "S31Line250", "10000"}}), "704000"},
      {"qualified property refund alone", ccpc("0", true, {{"S31_4", "S31Line250", "10000"}}), "4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreditReturn r;
    r.package.addForm("T2", {"T2_8"});
    r.calc.loadForm("T2");
    r.key(c.entries);
    r.calculate();
    r.expect({{"T2_8", "Line780", c.line780}});
  }
}

}  // namespace s31_refund_tests
