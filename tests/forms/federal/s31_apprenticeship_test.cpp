// Schedule 31's apprenticeship page worked by hand: 10 % of each apprentice's
// salary capped at 2,000, line 611's filing code, and the credit deducted
// third against Part I tax with the rest carried forward.
#include <gtest/gtest.h>

#include <string>

#include "s31_fixture.h"

namespace s31_apprenticeship_tests {

using s31_fixture::CreditReturn;
using sabrenix::testing::runKeyedCases;

void name(CreditReturn& r, const char* field, const char* text) {
  r.calc.setValue("S31_11", field, 0, morvane::Value(std::string(text)));
}

// Salaries 25,000 (capped from 2,500), 20,000 (exactly 2,000), 8,000 (800)
// and a negative one (0): 4,800 of new credit. 3,000 brought forward less
// 1,000 expired: 6,800 available. Part I tax 10,000 less 4,000 of qualified
// property credit and 3,000 of mining leaves 3,000 to deduct.
TEST(Schedule31Apprenticeship, CreditCappedPerApprenticeAndDeductedThird) {
  CreditReturn r;
  name(r, "S31_11_7", "123456789RC0001");
  name(r, "S31_11_8", "First Apprentice");
  name(r, "S31_11_14", "223456789RC0001");
  r.key({{"S31_11", "S31_11_9", "25000"}, {"S31_11", "S31_11_16", "20000"}, {"S31_11", "S31_11_23", "8000"},
         {"S31_11", "S31_11_30", "-5000"}, {"S31_ITC", "AITCBF", "3000"}, {"S31_ITC", "AITCExpired", "1000"},
         {"T2_7", "ITCPart1Tax", "10000"}, {"S31_4", "S31Line230", "4000"}, {"S31_ITC", "PPITCBF", "3000"},
         {"S31_11", "S31Line611", "yes"}});
  r.calculate();
  r.expect({{"S31_11", "S31_11_10", "2500"}, {"S31_11", "S31_11_11", "2000"}, {"S31_11", "S31_11_17", "2000"},
            {"S31_11", "S31_11_18", "2000"}, {"S31_11", "S31_11_25", "800"}, {"S31_11", "S31_11_31", "0"},
            {"S31_11", "S31_11_32", "0"}, {"S31_11", "S31_11_34", "4800"}, {"S31_11", "S31Line640", "4800"},
            {"S31_11", "S31Line625", "2000"}, {"S31_11", "AITCNew", "4800"}, {"S31_11", "AppITC", "6800"},
            {"S31_8", "S31Line885", "3000"}, {"S31_11", "S31Line660", "3000"}, {"S31_11", "S31Line690", "3800"},
            {"S31_5", "S31Line560", "0"}, {"S31_14", "S31LineB6", "10000"},
            {"S31_11", "S31_11_6", "1"}, {"S31_11", "S31_11_13", "1"}, {"S31_11", "S31_11_20", "0"},
            {"S31_11", "S31_11_12", "0"}, {"S31_11", "S31_11_4", "1"}, {"S31_11", "S31_11_1", "1"}, {"S31_11", "S31_11_36", "1"}});
}

TEST(Schedule31Apprenticeship, Line611CodeAndCarryBack) {
  runKeyedCases<CreditReturn>({
      {"no credit: code 0 whatever line 611 holds", {{"S31_11", "S31Line611", "yes"}},
       {{"S31_11", "S31_11_4", "0"}, {"S31_11", "S31_11_1", "0"}, {"S31_11", "AppITC", "0"}}},
      {"credit with line 611 unanswered: code 2", {{"S31_11", "S31Line655", "1000"}},
       {{"S31_11", "S31_11_3", "1"}, {"S31_11", "S31_11_4", "2"}}},
      {"carry-back of 700 and 300 before Part I tax",
       {{"S31_11", "S31Line655", "1500"}, {"S31_11", "S31Line931", "700"}, {"S31_11", "S31Line933", "300"},
        {"T2_7", "ITCPart1Tax", "10000"}},
       {{"S31_11", "S31_11_68", "1000"}, {"S31_11", "S31Line660", "500"}, {"S31_11", "AITCUsed", "1500"},
        {"S31_11", "S31Line690", "0"}, {"S31_11", "S31_11_55", "1"}}},
      {"balance below lines 612 and 615: line 625 is 0",
       {{"S31_ITC", "AITCBF", "500"}, {"S31_11", "S31Line612", "400"}, {"S31_ITC", "AITCExpired", "300"}},
       {{"S31_11", "S31Line625", "0"}}},
  });
}

}  // namespace s31_apprenticeship_tests
