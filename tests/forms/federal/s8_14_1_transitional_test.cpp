// The class 14.1 transitional pools worked by hand: the 500 minimum and its
// "NA" rate caption, a short year, the 5 % pool's half of net additions, and
// the pools taking the first rows of Schedule 8 ahead of the workchart's
// classes.
#include <gtest/gtest.h>

#include <vector>

#include "cca_fixture.h"

namespace s8_14_1_transitional_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;
using cca_testing::Expected;

// No workchart class: the pool alone.
const std::vector<ClassCopy> kNoClass = {{"8", {}}};

TEST(Class14_1Transitional, SevenPercentPoolMaximumAndCaption) {
  struct Row {
    const char* name;
    const char* balance;
    const char* maximum;
    const char* caption;
    const char* yearEnd = "2025.365";
    const char* days = "365";
  };
  // clang-format off
  const Row rows[] = {
    {"10,000 at 7 % = 700",                               "10000", "700", "7.00"},
    {"5,000 at 7 % = 350, raised to the 500 minimum",     "5000",  "500", "NA"},
    {"400: the minimum is no more than the balance",      "400",   "400", "NA"},
    {"7,143 at 7 % rounds to 500: the rate sets it",      "7143",  "500", "7.00"},
    {"10,000 in a year of 146 days: 700 x 146 / 365",     "10000", "280", "7.00", "2025.146", "146"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CcaReturn r(kNoClass, row.yearEnd, row.days);
    r.key("S8_14_1", "S8_14_1_FedUCCOpen", row.balance);
    r.calculate();
    cca_testing::expectAmounts(r, {{"S8_14_1", "ValidInst14_1", "1"}, {"S8_14_1", "S8_14_1_FedCCABalance", row.balance},
                                   {"S8_14_1", "S8_14_1_FedMaxCCA", row.maximum}, {"S8_14_1", "S8_14_1_CCAAmount", row.maximum}});
    EXPECT_EQ(r.text("S8_14_1", "S8_14_1_seeFunctionField34"), row.caption);
  }
}

TEST(Class14_1Transitional, PoolsOfBothRatesAndTheirAlbertaColumn) {
  CcaReturn r(kNoClass);
  r.system("Province", "8");
  r.key("S8_14_1", "S8_14_1_Fedfullyear", "10000");
  r.key("S8_14_1", "S8_14_1_FedUCCOpen", "6000");
  r.key("S8_14_1", "S8_14_1_FedPOD", "8000");
  r.calculate();
  // 5 % pool: UCC 10,000, half of the additions 5,000, 5 % of 5,000 = 250,
  // raised to 500; the closing UCC keeps the half: 10,000 - 500.
  // 7 % pool: 6,000 - 8,000 = -2,000: the maximum is that balance, the
  // recapture 2,000, no CCA and a closing UCC of 0.
  cca_testing::expectAmounts(r, {
      {"S8_14_1", "ValidInst14_1_5Per", "1"}, {"S8_14_1", "S8_14_1_FedCCABalance5Per", "10000"},
      {"S8_14_1", "S8_14_1_Fednetadditions5Per", "5000"}, {"S8_14_1", "S8_14_1_FedCol8", "5000"},
      {"S8_14_1", "S8_14_1_FedMaxCCA5Per", "500"}, {"S8_14_1", "S8_14_1_FedUCCEnd5Per", "9500"},
      {"S8_14_1", "S8_14_1_ABfullyear", "10000"}, {"S8_14_1", "S8_14_1_ABMaxCCA5Per", "500"},
      {"S8_14_1", "S8_14_1_FedCCABalance", "-2000"}, {"S8_14_1", "S8_14_1_FedMaxCCA", "-2000"},
      {"S8_14_1", "S8_14_1_Recapture", "2000"}, {"S8_14_1", "S8_14_1_CCAAmount", "0"}, {"S8_14_1", "S8_14_1_FedUCCEnd", "0"},
      {"S8_14_1", "S8_14_1_ABPOD", "8000"}, {"S8_14_1", "S8_14_1_ABRecapture", "2000"}});
  EXPECT_EQ(r.text("S8_14_1", "S8_14_1_CCARate5Per"), "NA");

  CcaReturn ontario(kNoClass);
  ontario.key("S8_14_1", "S8_14_1_Fedfullyear", "10000");
  ontario.calculate();
  cca_testing::expectAmounts(ontario, {{"S8_14_1", "S8_14_1_ABfullyear", "0"}, {"S8_14_1", "S8_14_1_ABMaxCCA5Per", "0"}});
}

// Both pools open the first copy of Schedule 8; the workchart's classes follow.
TEST(Class14_1Transitional, PoolsTakeTheFirstRowsOfScheduleEight) {
  CcaReturn r({{"8", {{"S8W_FedUCCOpen", "10000"}}}});
  r.key("S8_14_1", "S8_14_1_FedUCCOpen", "10000");
  r.key("S8_14_1", "S8_14_1_Fedfullyear", "10000");
  r.calculate();
  cca_testing::expectAmounts(r, {
      {"S8", "BothPer", "1"},
      {"S8", "CCAClass1", "14.1"}, {"S8", "CCAUCC1", "10000"}, {"S8", "S8_18", "10000"},
      {"S8", "CCAClass2", "14.1"}, {"S8", "CCAAddition2", "10000"}, {"S8", "S8_36", "10000"}, {"S8", "CCA_Col10_2", "5000"},
      {"S8", "CCAClass3", "8"}, {"S8", "CCAUCC3", "10000"}, {"S8", "S8_48", "3"},
      {"S8_2", "S8_25", "700"}, {"S8_2", "UCC1", "9300"},
      {"S8_2", "S8_38", "5000"}, {"S8_2", "S8_43", "500"}, {"S8_2", "UCC2", "9500"},
      {"S8_2", "S8_61", "2000"}, {"S8_2", "CCA", "3200"}});
  EXPECT_EQ(r.text("S8_2", "CCARate1"), "7.00");
  EXPECT_EQ(r.text("S8_2", "CCARate2"), "NA");
  EXPECT_EQ(r.text("S8_2", "CCARate3"), "20");
}

// Eight classes after one pool make nine rows: the eighth class opens the
// second copy.
TEST(Class14_1Transitional, OnePoolPushesTheLastClassToTheNextCopy) {
  std::vector<ClassCopy> classes;
  for (const char* opening : {"1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000"}) {
    classes.push_back({"8", {{"S8W_FedUCCOpen", opening}}});
  }
  CcaReturn r(classes);
  r.key("S8_14_1", "S8_14_1_FedUCCOpen", "10000");
  r.calculate();
  ASSERT_EQ(r.copies("S8"), 2);
  cca_testing::expectAmounts(r, {{"S8", "CCAClass1", "14.1", 0}, {"S8", "CCAUCC2", "1000", 0}, {"S8", "CCAUCC8", "7000", 0},
                                 {"S8", "CCAUCC1", "8000", 1}, {"S8", "CCAClass1", "8", 1}, {"S8", "S8_12", "9", 1},
                                 {"S8", "CCAUCC2", "0", 1}});
}

}  // namespace s8_14_1_transitional_tests
