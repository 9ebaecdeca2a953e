// Schedule 31's totals worked by hand: the five credits deducted from Part I
// tax in their order (T2 line 652), the recaptures (T2 line 602), and the
// rates page's line 101 code and the print flags every page copies.
#include <gtest/gtest.h>

#include <vector>

#include "s31_fixture.h"

namespace s31_totals_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::runKeyedCases;

// Part I tax 60,000: qualified property takes 10,000, mining 4,000 and
// apprenticeship 5,000 before SR&ED meets the 41,000 left with its credit of
// 40,000; child care spaces take the last 1,000: line 652 is the whole tax.
TEST(Schedule31Totals, CreditsDeductedInOrderReachLine652) {
  CreditReturn r;
  r.key({{"T2_7", "ITCPart1Tax", "60000"}, {"S31_4", "S31Line230", "10000"}, {"S31_ITC", "PPITCBF", "4000"},
         {"S31_11", "S31Line655", "5000"}, {"S31_ITC", "SITCBF", "40000"}, {"S31_13", "S31Line782", "1000"},
         {"S31_7", "S31line760", "700"}, {"S31_13", "S31Line799", "300"}, {"T2_1", "PrintT2", "yes"}});
  r.calculate();
  r.expect({{"S31_4", "S31Line260", "10000"}, {"S31_5", "S31Line560", "40000"}, {"S31_5", "S31Line620", "0"},
            {"S31_14", "S31_14_16", "10000"}, {"S31_14", "S31_14_17", "40000"}, {"S31_14", "S31_14_18", "4000"},
            {"S31_14", "S31_14_19", "5000"}, {"S31_14", "S31_14_20", "1000"}, {"S31_14", "S31LineB6", "60000"},
            {"S31_14", "S31_14_13", "700"}, {"S31_14", "S31_14_14", "300"}, {"S31_14", "S31_14_15", "1000"},
            {"S31_13", "S31Line790", "0"}, {"S31_14", "S31Line200Pre", "1"}, {"S31_6", "IncludeT2S31", "1"}, {"S31_6", "PrintITC", "1"},
            {"S31", "S31_1", "1"}, {"S31_2", "S31_2_16", "1"}, {"S31_14", "S31_14_23", "1"}, {"S31_4b", "PrintS31_5", "1"}});
}

TEST(Schedule31Totals, RatesPageIndicatorsAndLine101Code) {
  runKeyedCases<CreditReturn>({
      {"qualifying corporation: code 1",
       {{"ID", "CCPC", "yes"}, {"AssociateWorkchart", "Associate_ExLimit", "500000"}},
       {{"S31_2", "S31_2_11", "1"}, {"S31_2", "S31_2_7", "1"}, {"S31_2", "S31_2_8", "1"}, {"S31_2", "S31_2_12", "1"}}},
      {"not a CCPC: code 2, indicators still 1, nothing printed", {},
       {{"S31_2", "S31_2_11", "2"}, {"S31_2", "S31_2_12", "1"}, {"S31_14", "S31LineB6", "0"}, {"S31_14", "S31_14_15", "0"},
        {"S31", "S31_1", "0"}}},
      {"year ending in 2022: line 200 not filed", {{"System", "FYEnd", "2022.365"}}, {{"S31_14", "S31Line200Pre", "0"}}},
  });
}

// Child care spaces: 4,000 brought forward less 1,000 (line 765) and 500
// expired, plus 2,000 of new credit, meets the 1,500 of Part I tax left.
TEST(Schedule31Totals, ChildCareSpacesCreditTakesWhatIsLeftAndItsRecapture) {
  runKeyedCases<CreditReturn>({
      {"credit limited by the tax left",
       {{"S31_ITC", "CCITCBF", "4000"}, {"S31_13", "S31Line765", "1000"}, {"S31_ITC", "CCITCExpired", "500"},
        {"S31_13", "S31Line777", "2000"}, {"T2_7", "ITCPart1Tax", "1500"}},
       {{"S31_13", "S31Line775", "2500"}, {"S31_13", "CCITCNew", "2000"}, {"S31_13", "CCSITC", "4500"}, {"S31_13", "S31Line785", "1500"},
        {"S31_13", "S31Line790", "3000"}, {"S31_13", "S31_13_7", "1"}, {"S31_14", "S31LineB6", "1500"}}},
      {"recapture: line 792, the lesser of 795 and 797, and line 799",
       {{"S31_13", "S31Line792", "100"}, {"S31_13", "S31Line795", "700"}, {"S31_13", "S31Line797", "400"}, {"S31_13", "S31Line799", "50"}},
       {{"S31_13", "S31_14_10", "400"}, {"S31_13", "S31_14_12", "550"}, {"S31_14", "S31_14_15", "550"}, {"S31_13", "S31_13_7", "0"}}},
  });
}

}  // namespace s31_totals_tests
