// The Schedule 21 worksheet worked by hand: adjusted net income (line 600),
// the authorized foreign bank's variant, and the Part I tax otherwise payable
// for the non-business (line 610) and business (line 620) credits.
#include <gtest/gtest.h>

#include "s21_fixture.h"

namespace s21_worksheet_tests {

using s21_fixture::ForeignCreditReturn;
using sabrenix::testing::KeyedCase;

TEST(Schedule21Worksheet, AdjustedNetIncome) {
  // clang-format off
  const std::vector<KeyedCase> cases = {
    {"12,345.67 cut to 12,345; less losses 1,000 and dividends 2,000; plus 6G 1,000 = 10,345",
     {{"T2_3", "Line300", "12345.67"}, {"T2_3", "Line332", "1000"}, {"T2_3", "Line320", "2000"}, {"S21_3", "Addition1105", "1000"}},
     {{"S21_3", "S21_3_2", "12345"}, {"S21_3", "S21_3_6", "3000"}, {"S21_3", "seeCalc1146", "3000"}, {"S21_3", "S21_3_7", "9345"},
      {"S21_3", "S21_3_9", "10345"}, {"S21_3", "S21_3_14", "0"}, {"S21_3", "FFTCNI", "10345"}}},
    {"a loss gives 6A 0; deductions above 6A give 6F 0, so 6H is 6G alone",
     {{"T2_3", "Line300", "-5000"}, {"T2_3", "Line350", "700"}, {"S21_3", "Addition1105", "400"}},
     {{"S21_3", "S21_3_2", "0"}, {"S21_3", "S21_3_7", "0"}, {"S21_3", "S21_3_9", "400"}, {"S21_3", "FFTCNI", "400"}}},
    {"bank: 6I 500,000, 6J 400,000 + 6K 50,000 = 450,000 is less, whatever 6H holds",
     {{"T2_3", "Line300", "900000"}, {"S21_3", "S21_3_10", "500000"}, {"S21_3", "S21_3_11", "400000"}, {"S21_3", "S21_3_12", "50000"}},
     {{"S21_3", "S21_3_13", "450000"}, {"S21_3", "seeCalc1147", "450000"}, {"S21_3", "S21_3_14", "450000"}, {"S21_3", "FFTCNI", "450000"}}},
    {"bank with 6I 0: 6M is 0, not above 0, so line 600 falls back to 6H",
     {{"T2_3", "Line300", "80000"}, {"S21_3", "S21_3_11", "400000"}},
     {{"S21_3", "S21_3_14", "0"}, {"S21_3", "FFTCNI", "80000"}}},
  };
  // clang-format on
  sabrenix::testing::runKeyedCases<ForeignCreditReturn>(cases);
}

TEST(Schedule21Worksheet, PartITaxOtherwisePayable) {
  // clang-format off
  const std::vector<KeyedCase> cases = {
    {"610: 38,000 - (10,000 + 0 + 13,000) = 15,000, + 7F 300 + 7H 500 + 7I 2,000 = 17,800; "
     "620: 38,000 - (0 + 1,000 + 13,000) = 24,000, + 8F 300 + 8H 500 = 24,800; line 565 stays out",
     {{"T2_7", "Line550", "38000"}, {"T2_7", "Line608", "10000"}, {"T2_7", "Line639", "13000"}, {"T2_7", "Line638", "1000"},
      {"T2_7", "T2Line560", "300"}, {"T2_7", "Line602", "500"}, {"T2_7", "Line604", "2000"}, {"T2_7", "Line565", "9999"}},
     {{"S21_3", "S21_3_22", "23000"}, {"S21_3", "S21_3_23", "15000"}, {"S21_3", "seeCalc1110", "0"}, {"S21_3", "S21_3_122", "2800"},
      {"S21_3", "Part1TaxFNBITC", "17800"}, {"S21_3", "S21_3_29", "38000"}, {"S21_3", "S21_3_34", "14000"}, {"S21_3", "S21_3_35", "24000"},
      {"S21_3", "seeCalc1111", "0"}, {"S21_3", "S21_3_95", "800"}, {"S21_3", "Part1TaxFBITC", "24800"}, {"S21_3", "AdjPart1TaxFBITC", "500"}}},
    {"deductions above the base amount: 610 is 7J and 620 is 8I",
     {{"T2_7", "Line550", "1000"}, {"T2_7", "Line608", "800"}, {"T2_7", "Line639", "500"}, {"T2_7", "Line602", "40"},
      {"T2_7", "Line604", "60"}},
     {{"S21_3", "S21_3_23", "0"}, {"S21_3", "Part1TaxFNBITC", "100"}, {"S21_3", "S21_3_35", "500"}, {"S21_3", "Part1TaxFBITC", "540"}}},
  };
  // clang-format on
  sabrenix::testing::runKeyedCases<ForeignCreditReturn>(cases);
}

TEST(Schedule21Worksheet, IndicatorsAndPrintFlagFollowTheSchedule) {
  ForeignCreditReturn r;
  r.country(0, "US", "10000", "1000");
  r.calculate();
  r.expect({{"S21_3", "S21_3_15", "1"}, {"S21_3", "S21_3_27", "1"}, {"S21_3", "S21_3_38", "1"}});
  EXPECT_TRUE(r.flag("S21", "PrintForeign"));
  EXPECT_TRUE(r.flag("S21_3", "S21_3_41")) << "the worksheet prints with page 1";
}

}  // namespace s21_worksheet_tests
