// Schedule 49 worked by hand: the group's expenditure limit from its
// prior-year taxable capital and income, the allocations capped at it, the
// filing corporation's share and the rows seven a copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assoc_fixture.h"

namespace s49_expenditure_limit_tests {

using assoc_fixture::amountOf;
using assoc_fixture::GroupReturn;
using assoc_fixture::Member;

// The filer and one other corporation, with the group's prior-year figures
// on copy 0 and the expenditure limit allocated to each.
struct SharingReturn : GroupReturn {
  SharingReturn(const char* priorCapital, const char* priorIncome, const char* filerLimit, const char* otherLimit,
                const char* fyEnd = "2025.365")
      : GroupReturn({.share = "0.5"}, {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.5"}}, fyEnd) {
    keyAmount("Associate_PriorTCapital", 0, priorCapital);
    keyAmount("Associate_TIncomePrior", 0, priorIncome);
    keyAmount("Associate_ExLimit", 0, filerLimit);
    keyAmount("Associate_ExLimit", 1, otherLimit);
    calculate();
  }
};

// B = capital - 10,000,000 within 0 and 40,000,000; the limit is 3,000,000 x
// (40,000,000 - B) / 40,000,000 for a year ending after 18 April 2019, and
// (8,000,000 - 10A) x the same factor for one ending up to that day.
TEST(Schedule49, ExpenditureLimitOfTheGroup) {
  struct Case {
    const char* name;
    const char* capital;
    const char* income;
    const char* fyEnd;
    const char* amountA;
    const char* amountB;
    const char* limit;
  };
  const std::vector<Case> cases = {
      {"capital 8,000,000: B = 0", "8000000", "0", "2025.365", "0", "0", "3000000"},
      {"capital exactly 10,000,000: B = 0", "10000000", "0", "2025.365", "0", "0", "3000000"},
      {"capital 30,000,000: B = 20,000,000, half the limit", "30000000", "0", "2025.365", "0", "20000000", "1500000"},
      {"capital 50,000,000: B = 40,000,000, no limit", "50000000", "0", "2025.365", "0", "40000000", "0"},
      {"income 800,000: A = the lesser, 500,000", "8000000", "800000", "2025.365", "500000", "0", "3000000"},
      {"year ending 18 April 2019: 8,000,000 - 10 x 300,000", "8000000", "300000", "2019.108", "300000", "0", "5000000"},
      {"year ending 19 April 2019: the later formula", "8000000", "300000", "2019.109", "300000", "0", "3000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharingReturn r(c.capital, c.income, "1000000", "0", c.fyEnd);
    ASSERT_TRUE(r.holds("S49"));
    EXPECT_EQ(r.amount("S49", "S49Line425"), amountOf(c.amountA));
    EXPECT_EQ(r.amount("S49", "S49Line495"), amountOf(c.amountB));
    EXPECT_EQ(r.amount("S49", "TotExpLimit"), amountOf(c.limit));
    EXPECT_EQ(r.amount("S49", "S49_92"), amountOf(c.amountA == std::string("0") ? "0" : "1"));
  }
}

// Allocations of 2,000,000 and 1,500,000 against a limit of 3,000,000: line
// 410 is cut to the limit, the filer keeps its 2,000,000.
TEST(Schedule49, AllocationsAreCappedAndTheFilersShareKept) {
  SharingReturn r("8000000", "0", "2000000", "1500000");
  EXPECT_EQ(r.text("S49", "S49Line100_1"), "Filer Ltd");
  EXPECT_EQ(r.text("S49", "S49_27"), "222222226RC0001");
  EXPECT_EQ(r.amount("S49", "S49_18"), amountOf("2000000"));
  EXPECT_EQ(r.amount("S49", "S49_29"), amountOf("1500000"));
  EXPECT_EQ(r.amount("S49", "S49_88"), amountOf("3000000"));
  EXPECT_EQ(r.amount("S49", "S49Line410"), amountOf("3000000"));
  EXPECT_EQ(r.amount("S49", "TotalExpLimit"), amountOf("3000000"));
  EXPECT_EQ(r.amount("S49", "S49_19"), amountOf("2000000"));
  EXPECT_EQ(r.amount("S49", "S49_30"), amountOf("0"));
  EXPECT_EQ(r.amount("S49", "AssociateLimit2"), amountOf("2000000"));
  EXPECT_EQ(r.amount("S49", "IncludeT2S49"), amountOf("1"));
  EXPECT_EQ(r.amount("S49", "S49_107"), amountOf("1"));
  EXPECT_EQ(r.amount("S49", "S49Line050"), amountOf("2025"));
}

// No allocation at all: the workchart leaves Schedule 49 out.
TEST(Schedule49, NoAllocationLeavesTheScheduleOut) {
  SharingReturn r("8000000", "0", "0", "0");
  EXPECT_FALSE(r.holds("S49"));
}

// Eight listed corporations: the eighth shows in row 1 of a second copy the
// user adds; the filer's share there reaches the running total.
TEST(Schedule49, EighthCorporationOnTheSecondCopy) {
  std::vector<Member> members;
  const char* numbers[] = {"222222226RC0001", "333333334RC0001", "444444442RC0001", "555555556RC0001",
                           "666666664RC0001", "876543216RC0001"};
  for (const char* number : numbers) members.push_back({.name = std::string("Member ") + number, .number = number, .share = "0"});
  members.push_back({.name = "Filer again", .number = assoc_fixture::kFilerNumber, .share = "0"});
  GroupReturn r({.share = "1"}, members);
  r.keyAmount("Associate_ExLimit", 7, "250000");
  r.keyAmount("Associate_PriorTCapital", 1, "8000000");
  r.calculate();
  ASSERT_TRUE(r.holds("S49"));
  r.calc.setCopyCount("S49", 2);
  r.calculate();
  EXPECT_EQ(r.text("S49", "S49Line100_7", 0), "Member 876543216RC0001");
  EXPECT_EQ(r.text("S49", "S49Line100_1", 1), "Filer again");
  EXPECT_EQ(r.text("S49", "S49Line100_2", 1), "");
  EXPECT_EQ(r.amount("S49", "T2S49Page", 1), amountOf("2"));
  EXPECT_EQ(r.amount("S49", "S49Line050", 1), amountOf("0"));
  EXPECT_EQ(r.amount("S49", "AssociateLimit2", 0), amountOf("0"));
  EXPECT_EQ(r.amount("S49", "AssociateLimit2", 1), amountOf("250000"));
}

}  // namespace s49_expenditure_limit_tests
