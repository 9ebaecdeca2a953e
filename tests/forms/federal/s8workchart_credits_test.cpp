// The CCA workchart's clean-economy credit sections worked by hand: which
// copies each credit lists, the CCUS formula, rate and credit, and the
// conditions of the sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cca_fixture.h"

namespace s8workchart_credits_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;

// A clean technology claim of class 43.1 added on the given date.
ClassCopy cleanTechnology(const char* date) {
  return {"43.1", {{"S8W_FedAcqCost", "10000"}, {"S8W_FedAcqDate", date}, {"S8W_CTITCYes", "yes"}}};
}

TEST(S8WorkchartCredits, CleanTechnologyListsPropertyAddedAfter27March2023) {
  CcaReturn r({cleanTechnology("2023.086"), cleanTechnology("2023.087"), {"8", {{"S8W_CTITCYes", "yes"}}}}, "2023.365");
  r.calculate();
  EXPECT_EQ(r.text("S8Workchart", "S75String", 0), "");
  EXPECT_EQ(r.text("S8Workchart", "S75String", 2).size(), 3u) << "only the copy added on 28 March 2023";
  cca_testing::expectAmounts(r, {{"S8Workchart", "S8W_CTITCNo", "0", 0}, {"S8Workchart", "CITCcost", "10000", 1}});
}

TEST(S8WorkchartCredits, CcusRateFormulaAndCredit) {
  struct Case {
    const char* name;
    const char* description;
    const char* date;
    bool labour;
    std::vector<cca_testing::ClassEntry> more;
    const char* rate;
    const char* formula;
    const char* credit;
  };
  // Full eligible use in the four periods: the formula (1 + 1 + 1 + 1) x 0.25 = 1.
  const std::vector<cca_testing::ClassEntry> fullUse = {
      {"FirstPeriodPro", "1"}, {"SecondPeriodPro", "1"}, {"ThirdPeriodPro", "1"}, {"FourthPeriodPro", "1"}};
  // clang-format off
  const Case cases[] = {
    {"capture without eligible use percentages: formula 0, no credit", "02", "2025.100", true, {}, "0.5", "0", "0"},
    {"capture (other) in 2030 with the labour election: 50 %",     "02", "2030.200", true,  fullUse, "0.5",   "1",     "5000"},
    {"the same without the election: 40 %",                        "02", "2030.200", false, fullUse, "0.4",   "1",     "4000"},
    {"without the election in 2031: 25 % - 10 = 15 %",             "02", "2031.001", false, fullUse, "0.15",  "1",     "1500"},
    {"storage: formula 1 whatever the periods, 37.5 %",            "04", "2025.100", true,  {{"FirstPeriodPro", "0.5"}}, "0.375", "1", "3750"},
    {"capture from air: (0.8 + 0.9 + 0.7) x 0.33 = 0.792, 60 %",   "01", "2025.100", true,
     {{"SecondPeriodPro", "0.8"}, {"ThirdPeriodPro", "0.9"}, {"FourthPeriodPro", "0.7"}}, "0.6", "0.792", "4752"},
    {"outside both windows: no credit, never a negative rate",     "02", "2041.100", false, fullUse, "0",     "1",     "0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassCopy copy{"57", {{"S8W_FedAcqCost", "10000"}, {"S8W_FedAcqDate", c.date}, {"S8W_CCUS_Yes", "yes"}}};
    for (const auto& entry : c.more) copy.entries.push_back(entry);
    CcaReturn r({copy});
    r.keyText("S8Workchart", "CCUS_Desc", c.description);
    r.key("CTITC_WS_1", "CCUS_LabourYes", c.labour ? "yes" : "no");
    r.calculate();
    cca_testing::expectAmounts(r, {{"S8Workchart", "S8W_CCUS_ClsYes", "1"}, {"S8Workchart", "CCUS_Expenditure", "10000"},
                                   {"S8Workchart", "CCUS_SpecPercent", c.rate}, {"S8Workchart", "CCUS_Formula", c.formula},
                                   {"S8Workchart", "S8_CCUS_ITC", c.credit}});
  }
}

TEST(S8WorkchartCredits, DualUseEquipmentAndTheSectionsConditions) {
  CcaReturn r({{"10", {{"S8W_FedAcqCost", "10000"}, {"S8W_FedAcqDate", "2025.100"}, {"S8W_CCUS_Yes", "yes"},
                       {"S8W_CCUS_DualYes", "yes"}, {"CCUS_Proportion", "0.4"}, {"S8W_CTITCYes", "yes"}}},
               {"58", {{"S8W_FedAcqCost", "5000"}, {"S8W_FedAcqDate", "2025.100"}, {"S8W_CH_Yes", "yes"}}}});
  r.calculate();
  // Dual-use class 10 equipment counts its 40 % share; two credits claimed on
  // one property; a class 58 clean hydrogen claim is refused but still listed.
  cca_testing::expectAmounts(r, {{"S8Workchart", "CCUS_Expenditure", "4000", 0}, {"S8Workchart", "S8W_CCUS_DualNo", "0", 0},
                                 {"S8Workchart", "Only1ITCClaim", "1", 0}, {"S8Workchart", "Only1ITCClaim", "0", 1},
                                 {"S8Workchart", "S8_InvalidCHITC", "1", 1}, {"S8Workchart", "S8_InvalidCHITC", "0", 0}});
  EXPECT_EQ(r.text("S8Workchart", "S78String", 1).size(), 3u);
  EXPECT_EQ(r.text("S8Workchart", "S74String", 1).size(), 3u);
}

}  // namespace s8workchart_credits_tests
