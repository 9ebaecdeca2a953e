// Schedule 31's recapture page worked by hand: the lesser of lines 700 and
// 710 per property, the lesser of rate x line 730 less line 740 and line 750
// per row, and the flags the filing reads.
#include <gtest/gtest.h>

#include "s31_fixture.h"

namespace s31_recapture_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::runKeyedCases;

TEST(Schedule31Recapture, BothCalculationsRowByRow) {
  runKeyedCases<CreditReturn>({
      {"calculation 1: 5,000 and 3,200 give 3,200; 0 and 1,000 give 0 with the flag set",
       {{"S31_7", "S31_7_3", "5000"}, {"S31_7", "S31_7_4", "3200"}, {"S31_7", "S31_7_8", "1000"}},
       {{"S31_7", "S31_7_2", "1"}, {"S31_7", "S31_7_5", "3200"}, {"S31_7", "S31_7_6", "1"}, {"S31_7", "S31_7_9", "0"},
        {"S31_7", "S31_7_10", "0"}, {"S31_7", "S31LineII", "3200"}}},
      {"calculation 2: 35 % of 10,000 less 1,000 = 2,500, capped by line 750",
       {{"S31_7", "S31_7_25", "0.35"}, {"S31_7", "S31_7_26", "10000"}, {"S31_7", "S31_7_27", "1000"},
        {"S31_7", "S31Line7501", "2000"},
        {"S31_7", "S31_7_43", "0.35"}, {"S31_7", "S31_7_44", "10000"}, {"S31_7", "S31_7_45", "1000"},
        {"S31_7", "S31Line7504", "3000"}},
       {{"S31_7", "S31_8_3", "2500"}, {"S31_7", "S31_8_5", "2000"}, {"S31_7", "S31_7_29", "2000"}, {"S31_7", "S31_8_15", "2500"},
        {"S31_7", "S31_8_17", "2500"}, {"S31_7", "S31_8_22", "4500"}, {"S31_7", "S31_7_24", "1"}}},
      {"line 740 above the product: nothing recaptured",
       {{"S31_7", "S31_7_31", "0.15"}, {"S31_7", "S31_7_32", "1000"}, {"S31_7", "S31_7_33", "500"}, {"S31_7", "S31Line7502", "900"}},
       {{"S31_7", "S31_8_7", "0"}, {"S31_7", "S31_8_9", "0"}}},
      {"only line 750: the row stays unflagged",
       {{"S31_7", "S31Line7503", "900"}, {"S31_7", "S31line760", "400"}},
       {{"S31_7", "S31_7_36", "0"}, {"S31_7", "S31_8_13", "0"}, {"S31_7", "S31_7_41", "900"}, {"S31_7", "S31_8_22", "0"},
        {"S31_7", "S31LineII", "0"}}},
  });
}

// The three calculations add to the total recapture (toward T2 line 602).
// Mining: 10,000 brought forward less 1,000 (line 841) and 500 expired is
// 8,500, plus 2,000 (line 860); Part I tax 30,000 less 25,000 of qualified
// property credit leaves 5,000 to deduct.
TEST(Schedule31Recapture, TotalRecaptureAndMiningCredit) {
  runKeyedCases<CreditReturn>({
      {"recapture 2,000 + 500 + 1,000",
       {{"S31_7", "S31_7_3", "2000"}, {"S31_7", "S31_7_4", "2000"}, {"S31_7", "S31_7_25", "0.5"}, {"S31_7", "S31_7_26", "1000"},
        {"S31_7", "S31Line7501", "900"}, {"S31_7", "S31line760", "1000"}},
       {{"S31_8", "S31_8_25", "2000"}, {"S31_8", "S31_8_26", "500"}, {"S31_8", "S31LineOO", "3500"}, {"S31_8", "S31_8_23", "1"},
        {"S31_14", "S31_14_13", "3500"}, {"S31_14", "S31_14_15", "3500"}}},
      {"mining credit limited by the tax the qualified property credit leaves",
       {{"S31_ITC", "PPITCBF", "10000"}, {"S31_8", "S31Line841", "1000"}, {"S31_ITC", "PPMITCExpired", "500"},
        {"S31_8", "S31Line860", "2000"}, {"T2_7", "ITCPart1Tax", "30000"}, {"S31_4", "S31Line230", "25000"}},
       {{"S31_8", "S31Line850", "8500"}, {"S31_8", "MITCNew", "10500"}, {"S31_8", "S31Line885", "5000"},
        {"S31_8", "S31Line890", "5500"}, {"S31_8", "S31_10_7", "1"}, {"S31_8", "S31_8_23", "0"}}},
      {"reductions above the opening balance, no Part I tax: nothing deducted",
       {{"S31_ITC", "PPITCBF", "10000"}, {"S31_8", "S31Line841", "12000"}},
       {{"S31_8", "S31Line850", "0"}, {"S31_8", "S31Line885", "0"}, {"S31_8", "S31Line890", "0"}}},
  });
}

}  // namespace s31_recapture_tests
