// Schedule 8 built from the CCA workchart: the valid classes eight to a copy,
// the continuation page's columns and totals over the copies, the print
// flags, page numbers and the immediate expensing page's allocation rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cca_fixture.h"

namespace schedule8_rows_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;
using cca_testing::Expected;

// Ten class 8 copies with opening UCCs of 1,000 to 10,000: CCA of 20 %.
std::vector<ClassCopy> tenClasses() {
  static const char* const kOpenings[] = {"1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000"};
  std::vector<ClassCopy> classes;
  for (const char* opening : kOpenings) classes.push_back({"8", {{"S8W_FedUCCOpen", opening}}});
  return classes;
}

TEST(Schedule8Rows, TenClassesSpreadOverTwoCopies) {
  CcaReturn r(tenClasses());
  r.calculate();
  ASSERT_EQ(r.copies("S8"), 2) << "ten rows need two copies of eight";
  cca_testing::expectAmounts(r, {
      {"S8", "S8_12", "1", 0}, {"S8", "CCAClass1", "8", 0}, {"S8", "CCAUCC1", "1000", 0},
      {"S8", "CCAUCC8", "8000", 0}, {"S8", "S8_138", "8", 0},
      {"S8", "S8_12", "9", 1}, {"S8", "seeCalc66", "9", 1}, {"S8", "CCAUCC1", "9000", 1},
      {"S8", "S8_30", "10", 1}, {"S8", "CCAUCC2", "10000", 1},
      {"S8", "CCAUCC3", "0", 1}, {"S8", "CCAClass3", "0", 1}, {"S8", "S8_48", "11", 1},
      {"S8_2", "S8_25", "200", 0}, {"S8_2", "S8_151", "1600", 0}, {"S8_2", "UCC1", "800", 0},
      {"S8_2", "S8_25", "1800", 1}, {"S8_2", "S8_43", "2000", 1},
      // CCA: 20 % of 1,000 + ... + 8,000 = 7,200 on the first copy, 55,000 x 20 % = 11,000 in all.
      {"S8_2", "CCA", "7200", 0}, {"S8_2", "CCA", "11000", 1},
      {"S8_2", "S8_310", "36000", 0}, {"S8_2", "S8_310", "55000", 1},
      {"S8_2", "UCCForward", "44000", 1},
      {"S8", "T2S8PageNo", "1", 0}, {"S8", "T2S8PageNo", "2", 1},
      {"S8", "S8_1", "1", 0}, {"S8", "S8_1", "0", 1},
      {"S8", "IncludeT2S8", "1", 0}, {"S8", "IncludeT2S8", "1", 1},
      {"S8_0", "S8_0_Print", "1", 1}, {"S8_2", "S8Print", "1", 1}, {"S8_3", "S8Print3", "1", 1}, {"S8_4", "S8Print4", "1", 1},
      {"S8", "S8_10", "1", 0}, {"S8", "S8_28", "1", 1}, {"S8", "S8_46", "0", 1}});
  EXPECT_EQ(r.text("S8_2", "CCARate1"), "20");
  EXPECT_EQ(r.text("S8_2", "CCARate8", 0), "20");
  EXPECT_EQ(r.text("S8_2", "CCARate3", 1), "");
  EXPECT_EQ(r.text("S8", "S8_2", 0), "008*55*1");
}

TEST(Schedule8Rows, RowsCarryTheClassesTotalsRecaptureAndLosses) {
  CcaReturn r({
      {"8", {{"S8W_FedUCCOpen", "10000"}, {"S8W_FedPOD", "15000"}}},                                       // recapture 5,000
      {"", {}},                                                                                              // not a claim
      {"1", {{"S8W_FedUCCOpen", "40000"}, {"S8W_FedPOD", "30000"}, {"SW8_TerminalLossYes", "yes"}}},       // terminal loss 10,000
      {"41.3", {{"S8W_FedUCCOpen", "4000"}}},                                                               // shown as class 41
      {"1.1", {{"S8W_FedUCCOpen", "1000"}, {"S8W_FedAdjust", "-500"}}},                                    // shown as class 1
      {"13", {{"S8W_OriginalCost", "10000"}}},                                                              // straight line: rate "NA"
  });
  r.key("S8Workchart", "S8W_AmortPeriod", "10", 5);
  r.key("S8Workchart", "S8W_FedUCCOpen", "6000", 5);
  r.calculate();
  ASSERT_EQ(r.copies("S8"), 1);
  cca_testing::expectAmounts(r, {
      {"S8", "CCAClass1", "8"}, {"S8", "CCAProceeds1", "15000"}, {"S8_2", "S8_23", "5000"},
      {"S8", "CCAClass2", "1"}, {"S8_2", "S8_42", "10000"}, {"S8_2", "S8_43", "0"},
      {"S8", "CCAClass3", "41"}, {"S8_2", "S8_61", "1000"},
      {"S8", "CCAClass4", "1"}, {"S8", "CCAAdjustment4", "-500"}, {"S8_2", "S8_79", "50"},
      {"S8", "CCAClass5", "13"}, {"S8_2", "S8_97", "1000"},
      {"S8", "CCAClass6", "0"}, {"S8", "S8_100", "0"},
      {"S8_2", "CCARecapture", "5000"}, {"S8_2", "CCALosses", "10000"}, {"S8_2", "CCA", "2050"},
      {"S8_2", "S8_312", "-500"}});
  EXPECT_EQ(r.text("S8_2", "CCARate3"), "25");
  EXPECT_EQ(r.text("S8_2", "CCARate5"), "NA");
}

// Schedule 8 is in the return while a workchart copy is a valid class; a
// blank copy after a valid one does not take it out.
TEST(Schedule8Rows, ScheduleEightFollowsTheValidClasses) {
  CcaReturn none(std::vector<ClassCopy>{{"8", {}}});
  none.calculate();
  EXPECT_EQ(none.copies("S8"), 0);

  CcaReturn validThenBlank({{"8", {{"S8W_FedUCCOpen", "1000"}}}, {"10", {}}});
  validThenBlank.calculate();
  EXPECT_EQ(validThenBlank.copies("S8"), 1);
  cca_testing::expectAmounts(validThenBlank, {{"S8", "IncludeT2S8", "1"}, {"S8", "CCAUCC1", "1000"}, {"S8", "CCAUCC2", "0"}});
}

// A straight-line class with only its original cost is valid, but no total
// of the schedule holds an amount: none of its pages prints.
TEST(Schedule8Rows, AScheduleWithoutAmountsDoesNotPrint) {
  CcaReturn r(std::vector<ClassCopy>{{"13", {{"S8W_OriginalCost", "1000"}, {"S8W_AmortPeriod", "5"}}}});
  r.calculate();
  ASSERT_EQ(r.copies("S8"), 1);
  cca_testing::expectAmounts(r, {{"S8", "IncludeT2S8", "0"}, {"S8_0", "S8_0_Print", "0"}, {"S8_2", "S8Print", "0"},
                                 {"S8_3", "S8Print3", "0"}, {"S8_4", "S8Print4", "0"}, {"S8", "S8_12", "1"},
                                 {"S8", "S8_358", "1"}});
}

// Line 125 is the corporation's share of 1,500,000 prorated to a short year.
TEST(Schedule8Rows, ImmediateExpensingLimitFollowsTheShareAndTheYear) {
  struct Row {
    const char* name;
    const char* share;
    const char* yearEnd;
    const char* days;
    const char* limit;
  };
  // clang-format off
  const Row rows[] = {
    {"the whole limit for a full year",        "1",   "2025.365", "365", "1500000"},
    {"a 60 % share: 900,000",                  "0.6", "2025.365", "365", "900000"},
    {"a 60 % share in 73 days: 900,000 / 5",   "0.6", "2025.073", "73",  "180000"},
    {"nothing left to the corporation",        "0",   "2025.365", "365", "0"},
    {"a year over 365 days is not raised",     "1",   "2025.365", "371", "1500000"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CcaReturn r({{"8", {{"S8W_FedUCCOpen", "1000"}}}}, row.yearEnd, row.days);
    r.key("T2_1", "S8LimitPercent", row.share);
    r.calculate();
    cca_testing::expectAmounts(r, {{"S8_0", "S8Line125", row.limit}, {"S8_0", "S8Line120_1", row.share},
                                   {"S8_0", "S8Line120Tot", row.share}});
  }
}

}  // namespace schedule8_rows_tests

namespace schedule8_rows_tests {

// A change in the workchart reaches Schedule 8 and its totals through the
// dependents tables alone, without a full calculation.
TEST(Schedule8Rows, AWorkchartChangeReachesTheScheduleAndItsTotals) {
  CcaReturn r(tenClasses());
  r.calculate();
  r.key("S8Workchart", "S8W_FedUCCOpen", "6000", 0);  // was 1,000
  r.key("S8Workchart", "S8W_FedUCCOpen", "0", 9);     // class 10 leaves the list
  cca_testing::expectAmounts(r, {{"S8", "CCAUCC1", "6000", 0}, {"S8_2", "S8_25", "1200", 0},
                                 {"S8_2", "CCA", "8200", 0}, {"S8", "CCAUCC2", "0", 1}, {"S8_2", "CCA", "10000", 1}});
}

}  // namespace schedule8_rows_tests
