// Schedule 23 and T2 page 4 worked by hand on an associated group: the rows
// taken from the workchart five a copy, the filing corporation's allocated
// business limit, and the small business deduction it leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assoc_fixture.h"

namespace s23_allocation_tests {

using assoc_fixture::amountOf;
using assoc_fixture::GroupReturn;
using assoc_fixture::kFilerNumber;
using assoc_fixture::Member;
using sabrenix::testing::Entry;

// `count` other corporations with complete copies and no share of the limit.
std::vector<Member> others(int count) {
  const char* numbers[] = {"222222226RC0001", "333333334RC0001", "444444442RC0001", "555555556RC0001", "666666664RC0001"};
  std::vector<Member> members;
  for (int i = 0; i < count; ++i) {
    members.push_back({.name = "Member " + std::to_string(i + 1), .number = numbers[i % 5], .share = "0"});
  }
  return members;
}

// The filer and two others sharing 50/30/20: five rows on one copy, the
// filer's row carrying its allocated limit into AssociateLimit1.
TEST(Schedule23, GroupOfThreeSharesTheLimitFiftyThirtyTwenty) {
  GroupReturn r({.share = "0.5"}, {{.name = "Second Inc", .number = "222222226RC0001", .code = "1", .share = "0.3"},
                                   {.name = "Third Inc", .number = "333333334RC0001", .code = "4", .share = "0.2"}});
  r.calculate();
  ASSERT_TRUE(r.holds("S23"));
  EXPECT_EQ(r.copiesOf("S23"), 1);
  EXPECT_EQ(r.text("S23", "S23_15"), "Filer Ltd");
  EXPECT_EQ(r.text("S23", "S23_20"), kFilerNumber);
  EXPECT_EQ(r.text("S23", "S23_35"), "Second Inc");
  EXPECT_EQ(r.text("S23", "S23_62"), "4");
  EXPECT_EQ(r.text("S23", "S23_75"), "") << "row 4 is empty";
  EXPECT_EQ(r.amount("S23", "S23_24"), amountOf("500000"));
  EXPECT_EQ(r.amount("S23", "S23_46"), amountOf("0.3"));
  EXPECT_EQ(r.amount("S23", "BusLimit1"), amountOf("250000"));
  EXPECT_EQ(r.amount("S23", "BusLimit2"), amountOf("150000"));
  EXPECT_EQ(r.amount("S23", "BusLimit3"), amountOf("100000"));
  EXPECT_EQ(r.amount("S23", "S23_30"), amountOf("250000"));
  EXPECT_EQ(r.amount("S23", "S23_50"), amountOf("0")) << "another corporation's row is not the filer's";
  EXPECT_EQ(r.amount("S23", "AssociateLimit1"), amountOf("250000"));
  EXPECT_EQ(r.amount("S23", "S23_115"), amountOf("500000"));
  EXPECT_EQ(r.amount("S23", "S23Report"), amountOf("1"));
  EXPECT_EQ(r.amount("S23", "S23Line050"), amountOf("2025"));
  EXPECT_EQ(r.amount("S23", "S23_12"), amountOf("2")) << "line 075 not amended";
  EXPECT_EQ(r.amount("S23", "S23_128"), amountOf("0"));
}

// Up to five corporations a copy; six to ten take two copies, eleven three.
TEST(Schedule23, CopiesFollowTheListedCorporations) {
  struct Case {
    int others;
    int copies;
  };
  for (const Case c : std::vector<Case>{{0, 1}, {4, 1}, {5, 2}, {10, 3}}) {
    SCOPED_TRACE(c.others);
    GroupReturn r({.share = "1"}, others(c.others));
    r.calculate();
    ASSERT_TRUE(r.holds("S23"));
    EXPECT_EQ(r.copiesOf("S23"), c.copies);
    EXPECT_EQ(r.amount("S23", "S23Report", 0), amountOf(c.others > 0 ? "1" : "0"));
  }
}

// The sixth corporation opens copy 1: a continuation page whose header
// fields are empty; when it carries the filer's number the allocated limit
// reaches AssociateLimit1 on that copy only.
TEST(Schedule23, FilersRowOnTheContinuationCopy) {
  std::vector<Member> members = others(5);
  members.push_back({.name = "Filer Ltd", .number = kFilerNumber, .share = "0.4"});
  GroupReturn r({.code = "", .share = "0"}, members);
  r.keyAmount("BusLimitPercent", 1, "0.6");
  r.calculate();
  ASSERT_EQ(r.copiesOf("S23"), 2);
  EXPECT_EQ(r.amount("S23", "S23Page", 1), amountOf("2"));
  EXPECT_EQ(r.amount("S23", "S23Line050", 1), amountOf("0"));
  EXPECT_EQ(r.amount("S23", "S23_12", 1), amountOf("0"));
  EXPECT_EQ(r.text("S23", "S23_15", 1), "Filer Ltd");
  EXPECT_EQ(r.text("S23", "S23_35", 1), "");
  EXPECT_EQ(r.amount("S23", "AssociateLimit1", 0), amountOf("0"));
  EXPECT_EQ(r.amount("S23", "AssociateLimit1", 1), amountOf("200000"));
  EXPECT_EQ(r.amount("S23", "S23_115", 0), amountOf("300000"));
  EXPECT_EQ(r.amount("S23", "S23_115", 1), amountOf("500000"));
}

// Line 075 answered Yes: 1 for the e-file and the No button off.
TEST(Schedule23, AmendedAgreementAnswer) {
  GroupReturn r({.share = "0.5"}, {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.5"}});
  r.calculate();
  r.calc.setValue("S23", "S23Line075", 0, morvane::Value(true));
  r.calculate();
  EXPECT_EQ(r.amount("S23", "S23_12"), amountOf("1"));
  EXPECT_EQ(r.amount("S23", "S23_11"), amountOf("0"));
}

// T2 page 4 takes the filer's allocated share as line 410, prorates it for a
// short year, and reduces it by the group's taxable capital over 10,000,000.
TEST(Schedule23, SmallBusinessDeductionOnTheAllocatedShare) {
  struct Case {
    const char* name;
    Member filer;
    std::vector<Member> members;
    const char* fyEnd;
    const char* days;
    const char* line410;
    const char* line415;
    const char* line430;
  };
  const std::vector<Case> cases = {
      {"50 % of 500,000; 19 % of 250,000", {.share = "0.5"},
       {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.3"},
        {.name = "Third Inc", .number = "333333334RC0001", .share = "0.2"}},
       "2025.365", "365", "250000", "0", "47500"},
      {"a 183-day year: 250,000 x 183 / 365 = 125,342; 19 % = 23,814.98", {.share = "0.5"},
       {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.5"}},
       "2025.183", "183", "125342", "0", "23815"},
      {"group capital 12,000,000: 415 = 4,500; 250,000 x 4,500 / 90,000 = 12,500; 19 % of 237,500",
       {.share = "0.5", .capital = "4000000"},
       {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.3", .capital = "4000000"},
        {.name = "Third Inc", .number = "333333334RC0001", .share = "0.2", .capital = "4000000"}},
       "2025.365", "365", "250000", "4500", "45125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupReturn r(c.filer, c.members, c.fyEnd, c.days);
    r.calc.loadForm("T2_4");
    r.key({{"T2_2", "IncludeT2S23", "yes"}, {"S7", "IncludeT2S7", "yes"}, {"S7_4", "CanadianABI", "600000"},
           {"T2_3", "Line300", "700000"}, {"T2_3", "Line360", "700000"}, {"T2_3", "TaxableIncome", "700000"}});
    r.calculate();
    EXPECT_EQ(r.amount("S23", "AssociateLimit1"), amountOf("250000"));
    EXPECT_EQ(r.amount("T2_4", "Line410"), amountOf(c.line410));
    EXPECT_EQ(r.amount("T2_4", "Line415"), amountOf(c.line415));
    EXPECT_EQ(r.amount("T2_4", "Line430"), amountOf(c.line430));
  }
}

}  // namespace s23_allocation_tests
