// The GIFI income statement worked by hand across its workcharts: two
// operations to net income before and after taxes and extraordinary items, the
// summary over every copy, the return's slip income entered once, a farming
// operation, and the numbering of the copies.
#include <gtest/gtest.h>

#include <vector>

#include "income_statement_fixture.h"

namespace sabrenix {
namespace income_statement_tests {

using testing::CopyEntry;
using testing::CopyExpected;
using testing::IncomeStatementReturn;

// Operation 0 (copy 0), a retailer: sales 500,000 and investment revenue 2,000;
// opening inventory 40,000, purchases 200,000, direct wages 50,000, closing
// inventory 30,000; advertising 10,000, interest 5,000, office 8,000,
// accounting 4,000, salaries 100,000; other comprehensive income 1,000.
// Prior year: sales 450,000, purchases 180,000, salaries 90,000.
// Operation 1 (copy 1), consulting: fees 80,000 and rent 20,000; utilities
// 3,000 and amortization 7,000.
// The summary: an extraordinary item of 5,000, current income taxes 30,000 and
// deferred taxes 2,000; prior-year current income taxes 25,000.
std::vector<CopyEntry> twoOperations() {
  return {
      {"G8299", "G8299_8000", "500000"},    {"G8299", "Prior_G8299_8000", "450000"},
      {"G8299", "G8299_8090", "2000"},      {"G8518", "G8518_8300", "40000"},
      {"G8518", "G8518_8320", "200000"},    {"G8518", "Prior_G8518_8320", "180000"},
      {"G8518", "G8518_8340", "50000"},     {"G8518", "G8518_8500", "30000"},
      {"G9367", "G9367_8521", "10000"},     {"G9367", "G9367_8710", "5000"},
      {"G9367_1", "G9367_8810", "8000"},    {"G9367_1", "G9367_8862", "4000"},
      {"G9367_2", "G9367_9060", "100000"},  {"G9367_2", "Prior_G9367_9060", "90000"},
      {"G9998", "G9998_G7000", "1000"},
      {"G8299_1", "G8299_8241", "80000", 1}, {"G8299", "G8299_8141", "20000", 1},
      {"G9367_2", "G9367_9220", "3000", 1},  {"G9367", "G9367_8670", "7000", 1},
      {"G140", "G140_G9975", "5000"},       {"G140", "G140_G9990", "30000"},
      {"G140", "G140_G9995", "2000"},       {"G140", "Prior_G140_G9990", "25000"},
  };
}

TEST(GifiIncomeStatement, TwoOperationsToNetIncome) {
  IncomeStatementReturn r(2);
  r.run(twoOperations(),
        {// Cost of sales: 40,000 + 200,000 + 50,000 - 30,000.
         {"G8518", "G8518_OpeningInventory", "40000"}, {"G8518", "G8518_ClosingInventory", "30000"},
         {"G8518", "G8518_8518", "260000"}, {"G8518", "Prior_G8518_8518", "180000"},
         // Operating expenses: 10,000 + 5,000 + 8,000 + 4,000 + 100,000 over the three pages.
         {"G9367", "G9367_Advertising", "10000"}, {"G9367_1", "G9367_Office", "8000"},
         {"G9367_1", "G9367_Professional", "4000"}, {"G9367_2", "G9367_9367", "127000"},
         {"G9367_2", "Prior_G9367_9367", "90000"},
         // Revenue 500,000 + 2,000.
         {"G8299", "G8299_8089", "500000"}, {"G8299", "G125_Investment", "2000"}, {"G8299_1", "G8299_8299", "502000"},
         // The statement of operation 0.
         {"G125", "G125_8089", "500000"}, {"G125", "G125_8518", "260000"}, {"G125", "G125_8519", "240000"},
         {"G125", "G125_9367", "127000"}, {"G125", "G125_9368", "387000"}, {"G125", "G125_8299", "502000"},
         {"G125", "G125_Operating", "387000"}, {"G125", "G125_9369", "115000"}, {"G125", "G125_9970", "115000"},
         {"G125", "Prior_G125_8519", "270000"}, {"G125", "Prior_G125_9369", "180000"},
         {"G125", "Prior_G125_9970", "180000"},
         // Operation 1: 100,000 of revenue less 10,000 of expenses.
         {"G8299_1", "G8299_Otherrevenue", "80000", 1}, {"G8299", "G8299_Rental", "20000", 1},
         {"G125", "G125_8299", "100000", 1}, {"G125", "G125_9367", "10000", 1}, {"G125", "G125_9970", "90000", 1},
         // Both operations reach the summary: 205,000 - 5,000 - 30,000 - 2,000 + 1,000.
         {"G140", "G140_G9970", "205000"}, {"G140", "G140_G9998", "1000"}, {"G140", "G140_G9999", "169000"},
         {"G140", "Prior_G140_G9970", "180000"}, {"G140", "Prior_G140_G9999", "155000"}, {"G140", "PrintG140", "1"},
         // The first copy reads the summary back; the second, numbered 2, holds 0.
         {"G125", "G125_9998", "1000"}, {"G125", "sanCalc79", "169000"},
         {"G125", "G125_9998", "0", 1}, {"G125", "sanCalc79", "0", 1},
         {"G125", "G125_Sequence", "0"}, {"G125", "G125_Sequence", "2", 1}, {"G8299", "seeCalc902", "2", 1}});
}

// Schedule 1 starts from the summary's net income and adds back its income
// taxes, and reads each operation's net farm income: the fields stand under
// the names it reads.
TEST(GifiIncomeStatement, WhatScheduleOneReads) {
  IncomeStatementReturn r(2);
  r.run(twoOperations(), {{"G140", "G140_G9999", "169000"},
                          {"G140", "G140_G9990", "30000"},
                          {"G140", "G140_G9995", "2000"},
                          {"G125", "G125_9899", "0"},
                          {"G8299_1", "G8299_8232", "0"}});
}

// Net income before taxes is rounded to whole dollars in the current year
// only; a sole copy fills its prior-year lines 9998 and 9999 from the summary.
TEST(GifiIncomeStatement, RoundingAndPriorYearOfASoleCopy) {
  IncomeStatementReturn r;
  r.run({{"G8299", "G8299_8000", "100.40"}, {"G9659", "G9659_9371", "0.30"},
         {"G8299", "Prior_G8299_8000", "100.40"}, {"G9659", "Prior_G9659_9371", "0.30"},
         {"G9998", "Prior_G9998_G7000", "50"}, {"G140", "Prior_G140_G9990", "10"}},
        {{"G125", "G125_9970", "101"}, {"G125", "Prior_G125_9970", "100.70"},
         {"G125", "Prior_G125_9998", "50"}, {"G125", "sanCalc78", "140.70"},
         {"G140", "G125_SequenceNo", "0"}, {"G140", "PrintG140", "1"}});
}

// The T5, T3 and T5008 summary amounts enter the first valid copy only; the
// second copy's slip lines hold 0 and its code totals are its own entries.
TEST(GifiIncomeStatement, SlipIncomeEntersOnce) {
  IncomeStatementReturn r(2, true);
  r.run({{"T5Summary_1", "T5Sum_B14", "300"}, {"T5Summary_1", "T5_8091", "50"},
         {"T3Summary_1", "T3_8091", "25"},    {"T5Summary_1", "T5_8094", "1000"},
         {"T3Summary_1", "T3_8094", "200"},   {"T5Summary_1", "T5_8096", "500"},
         {"T3Summary_1", "T3_8096", "100"},   {"T5Summary_1", "T5_8211", "1000"},
         {"T3Summary_1", "T3_8211", "200"},   {"T5008Summary_1", "T5008_8211", "-300"},
         {"T5Summary_1", "T5Sum_B17", "400"}, {"T3Summary_1", "T3Sum_B48", "150"},
         {"G8299", "G8299_8094", "100", 1},   {"G8299", "G8299_8094", "10"}},
        {{"G8299", "G125ValidIndexCond", "1"}, {"G8299", "G125ValidIndexCond", "0", 1},
         {"G8299", "G8299_8090_A", "300"}, {"G8299", "G8299_8091_A", "75"}, {"G8299", "G8299_8094_A", "1200"},
         {"G8299", "G8299_8096_A", "600"}, {"G8299", "G8299_8094total", "1210"}, {"G8299", "G125_Investment", "2185"},
         {"G8299_1", "G8299_8211_A", "900"}, {"G8299_1", "G8299_8237_A", "400"}, {"G8299_1", "G8299_8299", "3485"},
         {"G9367", "G9367_8522_A", "150"}, {"G9367", "G9367_8522total", "150"}, {"G9367_2", "G9367_9367", "150"},
         // The second copy: no slip amount, its own interest only.
         {"G8299", "G8299_8090_A", "0", 1}, {"G8299", "G8299_8094_A", "0", 1}, {"G8299", "G8299_8096_A", "0", 1},
         {"G8299", "G8299_8094total", "100", 1}, {"G8299_1", "G8299_8211_A", "0", 1},
         {"G8299_1", "G8299_8237_A", "0", 1}, {"G9367", "G9367_8522_A", "0", 1}, {"G8299_1", "G8299_8299", "100", 1},
         // Counted once in the summary: 3,485 - 150 + 100.
         {"G140", "G140_G9970", "3435"}});
}

// A farming operation: crop and program revenue against crop, general and
// inventory expenses reach net farm income and net income.
TEST(GifiIncomeStatement, FarmingOperation) {
  IncomeStatementReturn r;
  r.run({{"G9659", "G9659_9371", "60000"}, {"G9659_1", "G9659_9542", "5000"}, {"G9659", "Prior_G9659_9371", "40000"},
         {"G9898", "G9898_G9662", "12000"}, {"G9898_1", "G9898_G9814", "8000"}, {"G9898_1", "G9898_G9870", "-2000"}},
        {{"G9659", "G9659_Grains", "60000"}, {"G9659_1", "G9659_ProgramPayment", "5000"},
         {"G9659_1", "G9659_9659", "65000"}, {"G9659_1", "Prior_G9659_9659", "40000"},
         {"G9898", "G9898_Crop", "12000"}, {"G9898_1", "G9898_GeneralFarm", "8000"}, {"G9898_1", "G9898_G9898", "18000"},
         {"G125", "G125_9659", "65000"}, {"G125", "G125_9898", "18000"}, {"G125", "G125_9899", "47000"},
         {"G125", "Prior_G125_9899", "40000"}, {"G125", "G125_9970", "47000"}, {"G125", "reportFarming", "1"},
         {"G125", "G125_9369", "0"}, {"G140", "G140_G9999", "47000"}});
}

// Copies are numbered by the printing copies up to each one: 0 on the first,
// then the count of printing copies.
TEST(GifiIncomeStatement, CopiesAreNumberedAndNamed) {
  IncomeStatementReturn r(3);
  r.calculate();
  r.expectCopies({{"G125", "G125_Sequence", "0"}, {"G125", "G125_Sequence", "2", 1}, {"G125", "G125_Sequence", "3", 2},
                  {"G125", "S125Page", "3", 2}, {"G9998", "G125_G125SequenceNo", "3", 2},
                  {"G125", "OperatingName", "1"}, {"G125", "OperatingName", "1", 2}, {"G125", "PrintG125", "1", 1},
                  {"G125", "G125Reporting", "1", 2}, {"G125", "reportFarming", "0"}});
  EXPECT_EQ(r.text("G125", "ValidG125Seq", 2).size(), 9u);
  EXPECT_EQ(r.text("G125", "G125ValidInstStr", 1).size(), 6u);
  r.calc.setValue("G125", "G125_OperatingName", 0, morvane::Value(std::string("Retail")));
  r.expectCopies({{"G125", "OperatingName", "0"}, {"G125", "OperatingName", "1", 1}});

  IncomeStatementReturn single;
  single.calculate();
  single.expectCopies({{"G125", "OperatingName", "0"}, {"G125", "G125_Sequence", "0"}});
}

}  // namespace income_statement_tests
}  // namespace sabrenix

namespace sabrenix::income_statement_tests {

// The summary's net income is where Schedule 1 starts; its income taxes and
// the second operation's amortization are added back: 169,000 + 30,000 +
// 2,000 + 7,000 reaches T2 line 300.
TEST(GifiIncomeStatement, NetIncomeReachesScheduleOneAndLine300) {
  IncomeStatementReturn r(2);
  r.package.addForm("S1", {"S1", "S1_2", "S1_3"});
  r.calc.loadForm("S1");
  r.calc.loadForm("T2_3");
  r.run(twoOperations(), {{"S1", "NetEarnings", "169000"},
                          {"S1", "S1Line101", "30000"},
                          {"S1", "S1Line102", "2000"},
                          {"S1", "S1Line104", "7000"},
                          {"S1", "S1Line500", "39000"},
                          {"S1", "NetIncome", "208000"},
                          {"T2_3", "Line300", "208000"}});
}

}  // namespace sabrenix::income_statement_tests
