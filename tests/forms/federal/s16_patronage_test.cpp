// Schedule 16 worked by hand: amount c from the member share of the business,
// the deduction for the year's payments with and without its limit, the
// carry-forward deduction and the balance carried to next year, and amount I
// of an agricultural co-operative.
#include <gtest/gtest.h>

#include <vector>

#include "s16_fixture.h"

namespace s16_patronage_tests {

using s16_fixture::PatronageReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

// Business of 300,000 with members and 100,000 with non-members: a = 0.75.
// Payments of 50,000 to members and 10,000 to non-members (C = 60,000), and
// 5,000 carried forward from last year.
std::vector<Entry> commonEntries(const char* netIncome) {
  return {{"S16", "S16Line110", "300000"}, {"S16", "S16Line111", "100000"}, {"S1", "NIPrePatronage", netIncome},
          {"S16", "S16Line101", "50000"},  {"S16", "S16Line104", "10000"},  {"S16_2", "S16Line114", "5000"}};
}

// Line 200 Yes (the default): K is J = 60,000 whatever the income. Of c =
// 60,000, K less line 104 (50,000) is used, so 10,000 is left and the whole
// 5,000 carried forward is deducted: Q = 65,000, nothing carried on.
TEST(Schedule16Deduction, SameRateDeductsAllPaymentsAndTheCarryForwardWithinTheIncomeLeft) {
  PatronageReturn r;
  r.key(commonEntries("80000"));
  r.calculate();
  r.expect({{"S16", "S16Line109", "60000"}, {"S16", "S16_18", "400000"}, {"S16", "PatronageC", "0.75"}, {"S16", "S16_17", "0.25"},
            {"S16", "S16Line112", "80000"}, {"S16", "PatronageE", "60000"}, {"S16", "S16Line200", "1"}, {"S16", "S16Line150", "2"},
            {"S16_2", "PatronageK", "60000"}, {"S16_2", "S16Line113", "60000"}, {"S16_2", "S16_2_9", "5000"},
            {"S16_2", "S16_2_11", "50000"}, {"S16_2", "S16_2_13", "10000"}, {"S16_2", "S16Line115", "5000"},
            {"S16_2", "S16Line116", "65000"}, {"S16_2", "Patronage", "65000"}, {"S16_2", "S16_2_20", "0"},
            {"S16_2", "S16_2_21", "0"}, {"S16_2", "CFPatronage", "0"},
            {"S16", "IncludeT2S16", "1"}, {"S16", "PrintS16", "1"}, {"S16_2", "S16_2_24", "1"}, {"S16", "S16_3", "1"}});
}

// Line 200 No with c = 30,000 (net income 40,000): K is limited to c plus
// line 104, 40,000; nothing of c is left for the carry-forward. The 20,000 of
// the year not deducted joins the 5,000 carried on: V = 25,000.
TEST(Schedule16Deduction, DeductionAboveTheLimitIsCutAndCarriedForward) {
  PatronageReturn r;
  r.key(commonEntries("40000"));
  r.calc.setValue("S16", "S16_24", 0, morvane::Value(true));  // line 200: No
  r.calculate();
  r.expect({{"S16", "S16Line200", "2"}, {"S16", "PatronageE", "30000"}, {"S16_2", "S16_2_4", "40000"},
            {"S16_2", "PatronageO", "40000"}, {"S16_2", "S16Line113", "40000"}, {"S16_2", "S16_2_11", "30000"},
            {"S16_2", "S16_2_13", "0"}, {"S16_2", "S16Line115", "0"}, {"S16_2", "S16Line116", "40000"},
            {"S16_2", "Patronage", "40000"}, {"S16_2", "S16_2_20", "5000"}, {"S16_2", "S16_2_21", "20000"},
            {"S16_2", "CFPatronage", "25000"}});
}

// Line 200 No with c = 60,000: the limit (70,000) is above J, so the whole
// 60,000 is deducted and nothing of the year is carried forward.
TEST(Schedule16Deduction, DeductionBelowTheLimitIsWhole) {
  PatronageReturn r;
  r.key(commonEntries("80000"));
  r.calc.setValue("S16", "S16_24", 0, morvane::Value(true));
  r.calculate();
  r.expect({{"S16_2", "S16_2_4", "70000"}, {"S16_2", "S16Line113", "60000"}, {"S16_2", "S16_2_21", "0"},
            {"S16_2", "S16Line115", "5000"}, {"S16_2", "CFPatronage", "0"}, {"S16_2", "Patronage", "65000"}});
}

// An agricultural co-operative paying 40,000 in tax-deferred shares: F is 85 %
// of c (51,000), G the lesser with line 209 (40,000), H the 20,000 paid
// otherwise, and J takes amount I = 60,000.
TEST(Schedule16Deduction, AgriculturalCooperativeUsesAmountI) {
  PatronageReturn r;
  r.key(commonEntries("80000"));
  r.key({{"S16", "S16Line209", "40000"}});
  r.calc.setValue("S16", "S16Line150Yes", 0, morvane::Value(true));
  r.calculate();
  r.expect({{"S16", "S16Line150", "1"}, {"S16", "S16_27", "60000"}, {"S16", "S16_28", "51000"}, {"S16", "S16_29", "40000"},
            {"S16", "S16_30", "20000"}, {"S16", "PatronageJ", "60000"}, {"S16_2", "PatronageK", "60000"}});
}

TEST(Schedule16Deduction, NoPaymentsLeaveTheScheduleOut) {
  PatronageReturn r;
  r.calculate();
  r.expect({{"S16_2", "Patronage", "0"}, {"S16", "IncludeT2S16", "0"}, {"S16", "PrintS16", "0"}, {"S16", "PatronageC", "0"}});
}

}  // namespace s16_patronage_tests

namespace s16_patronage_tests {

// Net income of 80,000 of which 60,000 is active business income (W): the
// incomes differ, so the deduction is worked on W. Z = 0.75 x 60,000 = 45,000;
// with 10,000 to non-members (AA), CC = lesser of Y (60,000) and 55,000; EE =
// 45,000 leaves FF = 0 of the 5,000 carried forward; JJ = 55,000 and line 124
// is 60,000 - 55,000 = 5,000.
TEST(Schedule16ActiveBusinessIncome, DeductionWorkedOnActiveBusinessIncome) {
  PatronageReturn r;
  r.key(commonEntries("80000"));
  r.key({{"S7_4", "S7_40", "20000"}, {"S7_4", "CanadianABI", "60000"}, {"S16_3", "S16Line120", "10000"},
         {"S16_3", "S16Line122", "5000"}});
  r.calculate();
  r.expect({{"S16_3", "UseABIPostPatronage", "1"}, {"S16_3", "S16Line118", "60000"}, {"S16_3", "S16_3_3", "0"},
            {"S16_3", "S16Line119", "60000"}, {"S16_3", "S16_3_6", "45000"}, {"S16_3", "S16_3_8", "55000"},
            {"S16_3", "S16Line121", "55000"}, {"S16_3", "S16_3_11", "45000"}, {"S16_3", "S16_3_12", "0"},
            {"S16_3", "S16Line123", "0"}, {"S16_3", "ABIPatronage", "55000"}, {"S16_3", "ABIPostPatronage", "5000"}});
}

// All net income is active business income: X takes line Q and, the incomes
// agreeing once the deduction is taken, line 124 is not used.
TEST(Schedule16ActiveBusinessIncome, SameIncomeTakesTheDeductionOfPartThree) {
  PatronageReturn r;
  r.key(commonEntries("80000"));
  r.key({{"S7_4", "CanadianABI", "145000"}});
  r.calculate();
  r.expect({{"S16_3", "S16Line118", "80000"}, {"S16_3", "S16_3_3", "65000"}, {"S16_3", "ABIPatronage", "65000"},
            {"S16_3", "UseABIPostPatronage", "0"}, {"S16_3", "ABIPostPatronage", "0"}});
}

}  // namespace s16_patronage_tests
