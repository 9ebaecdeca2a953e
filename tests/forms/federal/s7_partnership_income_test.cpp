// Specified partnership income on Schedule 7 page 2, worked by hand from the
// partnerships keyed on the specified partnership income workchart: each
// row's share of the business limit, the totals over copies, and what page 4
// and T2 line 430 make of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s7_fixture.h"

namespace s7_partnership_income_tests {

using s7_fixture::Partnership;
using s7_fixture::Schedule7Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

// Net income and taxable income of 463,000: 363,000 from two partnerships
// and 100,000 from the corporation's own active business.
const std::vector<Entry> kTwoPartnershipsEarner = {
    {"T2_3", "Line300", "463000"}, {"T2_3", "Line360", "463000"}, {"T2_3", "TaxableIncome", "463000"}};

// A: 25 % of 1,000,000 over a full year, 20,000 of limit assigned to the corporation.
// B: 25 % of 400,000 over 183 days, 10,000 of services income, 5,000 of
// adjustments less 2,000 of expenses, 10,000 of limit assigned by the corporation.
const std::vector<Partnership> kTwoPartnerships = {
    {.name = "Alder Street LP", .totalIncome = "1000000", .share = "250000", .days = "365", .assignedToCorporation = "20000"},
    {.name = "Birch Road Partners", .totalIncome = "400000", .share = "100000", .days = "183", .assignedByCorporation = "10000",
     .direct = "10000", .adjustments = "5000", .expenses = "2000"},
};

TEST(Schedule7PartnershipIncome, TwoPartnershipsAddUpToLine400AndLimitTheSmallBusinessDeduction) {
  Schedule7Return r;
  r.key(kTwoPartnershipsEarner);
  r.keyPartnerships(kTwoPartnerships);
  r.calculate();
  r.expect({
      // A: 330 = 25 % of 500,000; its limit 125,000 + 20,000 holds 145,000 of line 320.
      {"S7_2", "S7_2_83", "500000"}, {"S7_2", "S7_2_39", "250000"}, {"S7_2", "S7_2_41", "125000"},
      {"S7_2", "seeCalc45", "145000"}, {"S7_2", "S7_2_43", "145000"}, {"S7_2", "S7_2_42", "105000"},
      // B: 320 = 100,000 + 10,000 + 3,000; 330 = 125,000 x 183 / 365 = 62,671.23;
      // less the 10,000 it assigned: 52,671.
      {"S7_2", "S7_Line311_2", "10000"}, {"S7_2", "S7_2_44", "3000"}, {"S7_2", "S7_2_45", "113000"},
      {"S7_2", "S7_2_47", "62671"}, {"S7_2", "seeCalc46", "52671"}, {"S7_2", "S7_2_49", "52671"}, {"S7_2", "S7_2_48", "60329"},
      // Totals: no losses, so line 390 is 0 and line 400 is line 360.
      {"S7_2", "S7Line350", "363000"}, {"S7_2", "S7Line360", "197671"}, {"S7_2", "S7Line385", "165329"},
      {"S7_2", "S7Line380", "0"}, {"S7_2", "S7Line390", "0"}, {"S7_2", "S7Line400", "197671"},
      {"S7_2", "PartnersPage", "1"}, {"S7_2", "nS7Partners", "2"}, {"S7_2", "S7_2_149", "1"}, {"S7_2", "S7_2_169", "0"},
      {"S7_2", "S7_2_71", "1"},
      // Page 4: 363,000 - 197,671 of specified partnership income is not eligible.
      {"S7_4", "S7LineM", "363000"}, {"S7_4", "S7Line450", "165329"}, {"S7_4", "S7LineR", "463000"},
      {"S7_4", "CanadianABI", "297671"}, {"S7", "IncludeT2S7", "1"},
      // T2 line 400 is the least of lines 400, 405 and 410: 19 % of 297,671.
      {"T2_4", "Line400", "297671"}, {"T2_4", "Line430", "56557"},
      // Alberta: row 1 takes 25 % of 400,000 + 430,000 + 460,000 over the whole
      // year; row 2's fiscal period lies after every Alberta window.
      {"S7_2", "S7_2_100", "100000"}, {"S7_2", "S7_2_102", "107500"}, {"S7_2", "S7_2_104", "115000"},
      {"S7_2", "S7_2_105", "322500"}, {"S7_2", "S7_2_107", "250000"}, {"S7_2", "S7_2_114", "0"},
      {"S7_2", "ABLine360", "250000"}, {"S7_2", "ABLine385", "113000"}, {"S7_2", "ABLine450", "113000"},
      {"S7_2", "ShareAboveTotal", "0"}, {"S7_2", "AssignedAboveLimit", "0"},
  });
  EXPECT_EQ(r.text("S7_2", "Partnership2"), "Birch Road Partners");
  EXPECT_EQ(r.text("S7_2", "Partnership3"), "");
}

// Line 450 is amount M (line 350 not below 0, plus the losses of line 380)
// less line 400, never below 0, and only with positive partnership income.
TEST(Schedule7PartnershipIncome, SpecifiedPartnershipIncomeAboveAndBelowItsLimit) {
  // Interest of 100,000 in net income of 400,000: amount R is 300,000.
  const std::vector<Entry> interestEarner = {{"T2_3", "Line300", "400000"}, {"T2_3", "Line360", "400000"},
                                             {"T2_3", "TaxableIncome", "400000"}, {"S7_WorkChart", "S7Line032DE", "100000"}};
  struct Case {
    const char* name;
    std::vector<Partnership> partnerships;
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      // Row 1: 320 = 250,000 - 100,000 of expenses; limit 125,000 + 20,000 - 50,000 = 95,000.
      // Row 2: a loss of 30,000. 390 = min(30,000, 55,000); 400 = 95,000 + 30,000;
      // M = 120,000 + 30,000; 450 = 150,000 - 125,000.
      {"income above the limit, with a loss in another partnership",
       {{.name = "Cedar LP", .totalIncome = "1000000", .share = "250000", .assignedToCorporation = "20000",
         .assignedByCorporation = "50000", .expenses = "100000"},
        {.name = "Dogwood LP", .totalIncome = "-200000", .share = "-30000", .assignedToCorporation = "1000"}},
       {{"S7_2", "seeCalc45", "95000"}, {"S7_2", "S7_2_43", "95000"}, {"S7_2", "S7_2_42", "55000"},
        {"S7_2", "S7_2_47", "0"}, {"S7_2", "S7_2_49", "0"}, {"S7_2", "S7_2_48", "0"}, {"S7_2", "S7_2_91", "-30000"},
        {"S7_2", "S7Line350", "120000"}, {"S7_2", "S7Line360", "95000"}, {"S7_2", "S7Line385", "55000"},
        {"S7_2", "S7Line380", "30000"}, {"S7_2", "S7Line390", "30000"}, {"S7_2", "S7Line400", "125000"},
        {"S7_4", "S7LineM", "150000"}, {"S7_4", "S7Line450", "25000"}, {"S7_4", "CanadianABI", "275000"},
        {"T2_4", "Line430", "52250"}}},
      // 330 = 3 % of 500,000 = 15,000; with 35,000 assigned the limit holds all 30,000.
      {"income under the limit",
       {{.name = "Elm LP", .totalIncome = "1000000", .share = "30000", .assignedToCorporation = "35000"}},
       {{"S7_2", "S7_2_43", "30000"}, {"S7_2", "S7Line400", "30000"}, {"S7_4", "S7Line450", "0"},
        {"S7_4", "CanadianABI", "300000"}}},
      {"a partnership loss: no line 450 whatever M is",
       {{.name = "Fir LP", .totalIncome = "-100000", .share = "-10000", .assignedToCorporation = "5000"}},
       {{"S7_2", "S7_2_41", "0"}, {"S7_2", "S7Line350", "-10000"}, {"S7_2", "S7Line380", "10000"},
        {"S7_4", "S7_2_84", "0"}, {"S7_4", "S7LineM", "10000"}, {"S7_4", "S7Line450", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule7Return r;
    r.key(interestEarner);
    r.keyPartnerships(c.partnerships);
    r.calculate();
    r.expect(c.expected);
  }
}

TEST(Schedule7PartnershipIncome, RowsEdges) {
  struct Case {
    const char* name;
    const char* yearStart;
    Partnership partnership;
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      {"a year that starts on 21 March 2016 leaves out the services income", "2016.081",
       {.name = "Gum LP", .totalIncome = "100000", .share = "10000", .assignedToCorporation = "1", .direct = "4000"},
       {{"S7_2", "S7_Line311_1DE", "4000"}, {"S7_2", "S7_Line311_1", "0"}, {"S7_2", "S7_2_39", "10000"}}},
      {"a year that starts on 22 March 2016 takes it in", "2016.082",
       {.name = "Gum LP", .totalIncome = "100000", .share = "10000", .assignedToCorporation = "1", .direct = "4000"},
       {{"S7_2", "S7_Line311_1", "4000"}, {"S7_2", "S7_2_39", "14000"}}},
      {"no share: no limit whatever the days", "2025.001",
       {.name = "Hazel LP", .totalIncome = "100000", .share = "0", .days = "365", .assignedToCorporation = "1"},
       {{"S7_2", "S7_2_41", "0"}, {"S7_2", "S7_2_100", "0"}, {"S7_2", "ShareAboveTotal", "0"}}},
      // 120 % of the income: flagged for the diagnostics, the rest worked as the form says.
      {"a share above 100 %", "2025.001",
       {.name = "Ivy LP", .totalIncome = "100000", .share = "120000", .assignedToCorporation = "1"},
       {{"S7_2", "ShareAboveTotal", "1"}, {"S7_2", "S7_2_41", "600000"}}},
      {"a share of a partnership without income", "2025.001",
       {.name = "Juniper LP", .totalIncome = "0", .share = "5000", .assignedToCorporation = "1"},
       {{"S7_2", "ShareAboveTotal", "1"}, {"S7_2", "S7_2_41", "0"}}},
      // 10,000 of limit, 30,000 assigned away: the row's limit is -20,000 and line 340 nothing.
      {"more limit assigned than the row has", "2025.001",
       {.name = "Kapok LP", .totalIncome = "1000000", .share = "20000", .assignedByCorporation = "30000"},
       {{"S7_2", "seeCalc45", "-20000"}, {"S7_2", "S7_2_43", "0"}, {"S7_2", "S7_2_42", "40000"},
        {"S7_2", "AssignedAboveLimit", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule7Return r;
    r.key({{"System", "FYStart", c.yearStart}});
    r.keyPartnerships({c.partnership});
    r.calculate();
    r.expect(c.expected);
  }
}

// The Alberta limits of rows 2 to 5 count the days of the row's fiscal period
// (from the member's tax year on page 3) within each limit's dates. A period
// from 1 July 2006 to 30 June 2007: 274 days at 400,000, 91 at 430,000,
// none at 460,000. A 25 % share: 100,000 x 274 / 365 = 75,068.49 and
// 107,500 x 91 / 365 = 26,801.37.
TEST(Schedule7PartnershipIncome, AlbertaLimitsCountTheDaysWithinEachLimitsDates) {
  Schedule7Return r;
  r.keyPartnerships({{.name = "First LP", .totalIncome = "1000", .share = "100", .assignedToCorporation = "1"},
                     {.name = "Second LP", .totalIncome = "1000000", .share = "250000", .assignedToCorporation = "1"}});
  r.key({{"SPIAssignee", "AssignMemberSDate2", "2006.182"}, {"SPIAssignee", "AssignMemberEDate2", "2007.181"}});
  r.keyText("SPIAssignee", "AssigneeMembersInstances", "001002");
  r.calculate();
  r.expect({{"S7_2", "PFYStart2", "2006.182"}, {"S7_2", "PFYEnd2", "2007.181"},
            {"S7_2", "S7_2_108", "274"}, {"S7_2", "S7_2_109", "75068"}, {"S7_2", "S7_2_110", "91"},
            {"S7_2", "S7_2_111", "26801"}, {"S7_2", "S7_2_112", "0"}, {"S7_2", "S7_2_113", "0"},
            {"S7_2", "S7_2_114", "101869"}, {"S7_2", "S7_2_116", "101869"}});
}

TEST(Schedule7PartnershipIncome, NamesAreCutForThePageAndKeptWholeForTheFiling) {
  const std::string name(100, 'N');
  Schedule7Return r;
  r.keyPartnerships({{.name = name.c_str(), .totalIncome = "1000", .share = "100", .assignedToCorporation = "1"}});
  r.calculate();
  EXPECT_EQ(r.text("S7_2", "Partnership1"), std::string(80, 'N'));
  EXPECT_EQ(r.text("S7_2", "RepPartnership1"), name);
}

TEST(Schedule7PartnershipIncome, WithoutPartnershipsThePageStaysEmpty) {
  Schedule7Return r;
  r.calculate();
  EXPECT_EQ(r.doc.findForm("S7_2")->copyCount(), 1);
  r.expect({{"S7_2", "PartnersPage", "1"}, {"S7_2", "nS7Partners", "0"}, {"S7_2", "S7Line350", "0"},
            {"S7_2", "S7Line400", "0"}, {"S7_2", "S7_2_71", "0"}, {"S7_4", "S7Line450", "0"}});
  EXPECT_EQ(r.text("S7_2", "Partnership1"), "");
}

// Seven partnerships take two copies: the second shows the sixth and seventh
// in its first two rows, and its totals cover all seven.
TEST(Schedule7PartnershipIncome, SevenPartnershipsRunOnToASecondCopy) {
  std::vector<std::string> names;
  for (int i = 1; i <= 7; ++i) names.push_back("Partnership " + std::to_string(i));
  std::vector<Partnership> partnerships;
  // Each: 1 % of 1,000,000 = 10,000 of income, 5,000 of limit, 5,000 assigned.
  for (const std::string& name : names) {
    partnerships.push_back({.name = name.c_str(), .totalIncome = "1000000", .share = "10000", .assignedToCorporation = "5000"});
  }
  Schedule7Return r;
  r.keyPartnerships(partnerships);
  r.calculate();
  ASSERT_EQ(r.doc.findForm("S7_2")->copyCount(), 2);
  EXPECT_EQ(r.text("S7_2", "Partnership5", 0), "Partnership 5");
  EXPECT_EQ(r.text("S7_2", "Partnership1", 1), "Partnership 6");
  EXPECT_EQ(r.text("S7_2", "Partnership2", 1), "Partnership 7");
  EXPECT_EQ(r.text("S7_2", "Partnership3", 1), "");
  EXPECT_EQ(r.amount("S7_2", "PartnersPage", 1).toString(), "2");
  EXPECT_EQ(r.amount("S7_2", "nS7Partners", 1).toString(), "7");
  EXPECT_EQ(r.amount("S7_2", "S7Line350", 0).toString(), "50000");
  EXPECT_EQ(r.amount("S7_2", "S7Line350", 1).toString(), "70000");
  // Pages 1 and 4 read the last copy: all seven partnerships.
  r.expect({{"S7_4", "S7_2_84", "70000"}, {"S7_4", "S7_2_87", "70000"}, {"S7", "LastPartnersPage", "2"}});
}

}  // namespace s7_partnership_income_tests
