// Schedule 1 worked by hand on small returns: accounting income reconciled
// to net income for tax purposes (T2 line 300), the lines drawn from the
// GIFI statements of two operations, the schedule's attachment, the forms
// it brings in and its filing and diagnostic flags.
#include <gtest/gtest.h>

#include <vector>

#include "s1_fixture.h"

namespace s1_net_income_tests {

using s1_fixture::Schedule1Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;        // the first operation and single pages
  std::vector<Entry> secondCopy;     // the second operation of the GIFI statement
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Schedule1Return r;
    r.key(row.entries);
    for (const Entry& entry : row.secondCopy) r.key(entry.page, entry.field, entry.value, 1);
    r.calculate();
    r.expect(row.expected);
  }
}

// Book income of 80,000 after 15,000 current and 2,000 deferred tax;
// amortization 12,000 + 3,000 over two operations against CCA of 20,000;
// meals of 4,000 + 1,250 of which half is not deductible; 500 of further
// additions (amount D) and 700 of further deductions (amount E).
// Additions: 15,000 + 2,000 + 15,000 + 2,625 + 500 = 35,125; B = 115,125.
// Deductions: 20,000 + 700 = 20,700; C = 94,425.
TEST(Schedule1Reconciliation, BookIncomeReconcilesToLine300) {
  runCases({
    {"profit with add-backs and CCA",
     {{"G140", "G140_G9999", "80000"}, {"G140", "G140_G9990", "15000"}, {"G140", "G140_G9995", "2000"},
      {"G9367", "G9367_8670", "12000"}, {"G9367", "G9367_8523", "4000"}, {"S8_2", "CCA", "20000"},
      {"S1_2", "S1Line201", "500"}, {"S1_3", "S1Line300", "700"}},
     {{"G9367", "G9367_8670", "3000"}, {"G9367", "G9367_8523", "1250"}},
     {{"S1", "NetEarnings", "80000"}, {"S1", "S1Line101", "15000"}, {"S1", "S1Line104", "15000"},
      {"S1", "S1_26", "5250"}, {"S1", "S1Meals", "2625"}, {"S1", "S1Line199", "500"}, {"S1", "S1Line500", "35125"},
      {"S1", "seeCalc567", "115125"}, {"S1", "S1CCA", "20000"}, {"S1", "S1Line499", "700"},
      {"S1", "S1Line510", "20700"}, {"S1", "NetIncome", "94425"}, {"T2_3", "Line300", "94425"},
      {"S1", "IncludeT2S1", "1"}, {"S1", "PrintS1_1", "1"}, {"S1_2", "S1_2_52", "1"}, {"S1_3", "S1_3_39", "1"},
      {"S1_3", "S1nPages", "3"}, {"S1", "S1_4", "1"}, {"S1", "S1_123", "1"}, {"S1", "S1_1", "1"}}},
    // A = 10,000, line 500 = 3,000, line 510 = 15,000: B = 13,000, C = -2,000, a loss line 300 keeps.
    {"deductions above book income give a loss",
     {{"G140", "G140_G9999", "10000"}, {"S1", "S1Line103", "3000"}, {"S8_2", "CCA", "15000"}},
     {},
     {{"S1", "seeCalc567", "13000"}, {"S1", "NetIncome", "-2000"}, {"T2_3", "Line300", "-2000"}}},
    {"no GIFI statement: amount A typed",
     {{"S1", "NetEarnings", "50000"}, {"S1", "S1Line103", "250"}},
     {},
     {{"S1", "seeCalc567", "50250"}, {"S1", "NetIncome", "50250"}, {"T2_3", "Line300", "50250"}}},
    {"book loss with no adjustments",
     {{"G140", "G140_G9999", "-4500"}},
     {},
     {{"S1", "NetIncome", "-4500"}, {"T2_3", "Line300", "-4500"}, {"S1", "IncludeT2S1", "0"}, {"S1", "PrintS1_1", "1"}}},
    {"nothing entered",
     {},
     {},
     {{"S1", "NetIncome", "0"}, {"S1", "IncludeT2S1", "0"}, {"S1", "PrintS1_1", "0"}, {"S1_2", "S1_2_52", "0"},
      {"S1_3", "S1_3_39", "0"}, {"S1_3", "S1nPages", "1"}, {"S1", "S1_2", "0"}}},
    // Lines 407, 416 and 418 stay in net income before the patronage deduction.
    // Income before the resource deductions adds amount E (line 309) back
    // to 3,400 and takes line 309 off once: 3,400.
    {"net income before patronage and before line 499",
     {{"G140", "G140_G9999", "5000"}, {"FTC_NB", "Used2012", "100"}, {"S16_2", "Patronage", "200"}, {"S1", "S1Line418", "50"},
      {"S1", "S1Line408", "1000"}, {"S1_3", "S1Line309", "400"}},
     {},
     {{"S1", "NetIncome", "3250"}, {"S1", "NIPrePatronage", "3600"}, {"S1", "NIPreLine499", "3400"},
      {"S1_3", "NIPreResource", "3400"}}},
  });
}

// The lines that net the GIFI amounts of both operations before taking a
// side; a plain read of the statement answers its last operation.
TEST(Schedule1Reconciliation, GifiAmountsNetOverOperationsBeforeTakingASide) {
  runCases({
    {"equity loss larger than equity income",
     {{"G8299_1", "G8299_8232", "1000"}}, {{"G8299_1", "G8299_8232", "-1500"}},
     {{"S1", "S1Line110", "500"}, {"S1_3", "S1Line306", "0"}}},
    {"equity income larger than equity loss",
     {{"G8299_1", "G8299_8232", "1000"}}, {{"G8299_1", "G8299_8232", "-400"}},
     {{"S1", "S1Line110", "0"}, {"S1_3", "S1Line306", "600"}}},
    {"net loss on disposal",
     {{"G8299_1", "G8299_Realizedgain", "2000"}}, {{"G8299_1", "G8299_Realizedgain", "-3000"}},
     {{"S1", "S1Line111", "1000"}, {"S1", "S1Line401", "0"}}},
    {"net gain on disposal, farm loss included",
     {{"G8299_1", "G8299_Realizedgain", "3000"}, {"G9659_1", "G9659_9609", "-500"}}, {{"G8299_1", "G8299_Realizedgain", "-1500"}},
     {{"S1", "S1Line111", "0"}, {"S1", "S1Line401", "1000"}}},
    {"gross revenue rounded down",
     {{"G8299_1", "G8299_8299", "10000.75"}}, {},
     {{"S1", "GrossRevenue", "10000"}}},
    {"negative gross revenue rounded down",
     {{"G8299_1", "G8299_8299", "-0.50"}}, {},
     {{"S1", "GrossRevenue", "-1"}}},
    {"book loss of a joint venture added back",
     {}, {{"G8299_1", "G8299_8234", "-12000"}},
     {{"S1_2", "S1Line248", "12000"}, {"S1_3", "S1Line348", "0"}, {"S1_2", "S1Additions", "12000"}, {"S1", "S1Line199", "12000"}}},
    {"book income of a joint venture deducted",
     {}, {{"G8299_1", "G8299_8234", "12000"}},
     {{"S1_2", "S1Line248", "0"}, {"S1_3", "S1Line348", "12000"}, {"S1", "S1Line499", "12000"}}},
  });
}

// Research and development: a positive total is added back on line 118, a
// negative one on line 231; otherwise the figures of Form T661.
TEST(Schedule1Reconciliation, ResearchExpenditureSplitsBySign) {
  runCases({
    {"positive research total",
     {{"G9367_2", "G9367_9282", "5000"}, {"T661_4", "S32Line380", "7000"}}, {},
     {{"S1", "S1Line118", "5000"}, {"S1_2", "S1Line231", "0"}}},
    {"no research total: Form T661",
     {{"T661_4", "S32Line380", "7000"}, {"T661_4", "T661_4_35", "-8000"}}, {},
     {{"S1", "S1Line118", "7000"}, {"S1_2", "S1Line231", "8000"}}},
    {"negative research total",
     {{"G9367_2", "G9367_9282", "-3000"}, {"T661_4", "T661_4_35", "-8000"}}, {},
     {{"S1", "S1Line118", "0"}, {"S1_2", "S1Line231", "-3000"}, {"S1_2", "S1Additions", "-3000"}}},
    {"SR&ED claimed: the lesser of lines 455 and 460",
     {{"T661_4", "S32Line455", "700"}, {"T661_4", "S32Line460", "650"}}, {},
     {{"S1", "S1Line411", "650"}}},
  });
}

TEST(Schedule1Inclusion, AttachmentCountsEachLineAndItsTotal) {
  runCases({
    {"only line 129", {{"S1", "S1_129", "500"}}, {},
     {{"S1", "S1Line500", "500"}, {"S1", "IncludeT2S1", "1"}, {"S1", "S1_4", "1"}, {"S1", "S1_2", "1"}, {"S1", "S1_1", "1"}}},
    {"opposite taxes cancel", {{"G140", "G140_G9990", "100"}, {"G140", "G140_G9995", "-100"}}, {},
     {{"S1", "S1Line500", "0"}, {"S1", "IncludeT2S1", "0"}, {"S1", "S1_2", "0"}}},
  });
}

TEST(Schedule1Inclusion, FormT661AndSchedule7ComeInWhenNeeded) {
  Schedule1Return research;
  research.key({{"G9367_2", "G9367_9282", "5000"}});
  research.calculate();
  EXPECT_TRUE(research.holds("T661"));

  Schedule1Return gains;
  gains.key({{"T2_4", "S7EligibleAllYear", "yes"}, {"S6W1", "TotalShareGains", "1000"}});
  gains.calculate();
  // T2 page 3 also decides on Schedule 7 (from its dividends), so the
  // page function's answer is what this page asks for.
  gains.expect({{"S1", "S1_S7Line002", "500"}, {"S1", "S1_175", "1"}});

  Schedule1Return notEligible;
  notEligible.key({{"T2_4", "S7EligibleAllYear", "no"}, {"S6W1", "TotalShareGains", "1000"}});
  notEligible.calculate();
  notEligible.expect({{"S1", "S1_175", "0"}});
  EXPECT_FALSE(notEligible.holds("T661"));
}

TEST(Schedule1Inclusion, AllowableLossesForSchedule7) {
  runCases({
    {"business investment loss and half the capital losses",
     {{"S6W1", "TotalShareLosses", "-1000"}, {"S6_3", "ABIL", "-300"}}, {},
     {{"S1", "S1_S7Line012", "800"}, {"S1", "S1Line406", "300"}}},
    {"a positive ABIL is no loss", {{"S6_3", "ABIL", "300"}}, {}, {{"S1", "S1_S7Line012", "0"}}},
  });
}

TEST(Schedule1Flags, RestrictedFarmLossAndForeignTaxWithoutSchedule21) {
  runCases({
    {"farm loss marked restricted", {{"S1", "S1_67", "yes"}}, {{"G125", "G125_9899", "-2000"}},
     {{"S1", "FarmIncome", "-2000"}, {"S1", "RFL", "1"}}},
    {"farm loss not marked", {}, {{"G125", "G125_9899", "-2000"}}, {{"S1", "RFL", "0"}}},
    {"no farm loss, marked", {{"S1", "S1_67", "yes"}}, {}, {{"S1", "RFL", "0"}}},
    {"section 20(12) deduction without Schedule 21", {{"FTC_NB", "Used2012", "100"}}, {},
     {{"S1", "Section2012", "100"}, {"S1", "Diag_0210001", "1"}, {"S1", "Diag_Line407", "0"}}},
    {"section 20(12) deduction with Schedule 21", {{"FTC_NB", "Used2012", "100"}, {"S21", "IncludeT2S21", "yes"}}, {},
     {{"S1", "Diag_0210001", "0"}}},
  });
}

// The other additions and deductions are mirrored for the filing only while
// their amounts are above 0; the subsidy rows name a subsidy and add nothing.
TEST(Schedule1OtherItems, MirrorsAndSubsidyRows) {
  Schedule1Return r;
  r.key({{"S1_2", "S1Line290", "250"}, {"S1_2", "S1Line291", "0"}, {"S1_3", "S1Line390", "100"}, {"S1_3", "S1Line391", "-30"},
         {"G8299_1", "G8299_8242_CEWS", "40000"}, {"G8299_1", "G8299_8242_CEBA", "-1000"}});
  r.key("G8299_1", "G8299_8242_CEWS", "5500", 1);
  r.keyText("S1_2", "S1Line600", "Recovered costs");
  r.keyText("S1_2", "S1Line601", "Nothing");
  r.keyText("S1_3", "S1Line700", "First deduction");
  r.keyText("S1_3", "S1Line701", "Second deduction");
  r.calculate();
  EXPECT_EQ(r.text("S1", "S1_113"), "Recovered costs");
  EXPECT_EQ(r.text("S1", "S1_115"), "");
  EXPECT_EQ(r.text("S1", "S1_165"), "First deduction");
  EXPECT_EQ(r.text("S1", "S1_167"), "");
  EXPECT_EQ(r.text("S1_2", "S1L605_CEWS"), "CEWS $45.50K");
  EXPECT_EQ(r.text("S1_2", "S1L605_CEBA"), "");
  r.expect({{"S1", "S1_114", "250"}, {"S1", "S1_112", "1"}, {"S1", "S1_164", "1"}, {"S1_3", "S1Line396", "70"},
            {"S1_3", "S1Deductions", "70"}, {"S1_2", "S1Line296", "250"}, {"S1_2", "S1Additions", "250"},
            {"S1_2", "L605Cond", "1"}, {"S1_2", "seeFlexDoNotPrintLine27", "1"}, {"S1_2", "seeFlexDoNotPrintLine33", "1"},
            {"S1_2", "seeFlexDoNotPrintLine29", "0"}});
}

TEST(Schedule1OtherItems, ResourceRecoveryDefaultsTheFirstRow) {
  Schedule1Return r;
  r.calculate();
  EXPECT_EQ(r.text("S1_2", "S1Line600"), "");
  r.expect({{"S1_2", "S1Line290", "0"}, {"S1_2", "L605Cond", "0"}});
}

}  // namespace s1_net_income_tests
