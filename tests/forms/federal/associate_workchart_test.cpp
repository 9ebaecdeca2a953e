// The associated-corporations workchart worked by hand: which business
// numbers it accepts, what copy 0 proposes, the business limit and its
// reduction for large taxable capital, the running values over the copies,
// and the flags that bad entries raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assoc_fixture.h"

namespace associate_workchart_tests {

using assoc_fixture::amountOf;
using assoc_fixture::GroupReturn;
using assoc_fixture::kFilerNumber;
using assoc_fixture::Member;

Member filerAlone() { return {.share = "1"}; }

// Copy 1 is listed for Schedules 23 and 49 only with a 15-character number
// whose root checks and whose program is "RC", or with "NR"; blanks count.
TEST(AssociateWorkchart, AcceptsOnlyCompleteBusinessNumbersOrNR) {
  struct Case {
    const char* number;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"222222226RC0001", true},  {"NR", true},          {"222222226RT0001", false}, {"222222226", false},
      {"", false},                {"222222227RC0001", false}, {" NR", false},        {"nr", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    GroupReturn r(filerAlone(), {{.name = "Other Inc", .number = c.number}});
    r.calculate();
    EXPECT_EQ(r.flag("ValidAssociates", 1), c.accepted);
    EXPECT_EQ(r.flag("InvalidBusinessNumber", 1), !c.accepted);
    EXPECT_EQ(r.text("AssociateWorkchart", "ValidClaimS23", 1), c.accepted ? "000001" : "000");
  }
}

// Copy 0 proposes the return's name and number always, and its year only
// for association code 1 or 4; later copies start empty.
TEST(AssociateWorkchart, FilingCorporationCopyProposesTheReturnsIdentification) {
  GroupReturn associated(filerAlone(), {{.name = "Other Inc", .number = "222222226RC0001", .code = ""}});
  associated.calculate();
  EXPECT_EQ(associated.text("AssociateWorkchart", "Associate_CorpName", 0), "Filer Ltd");
  EXPECT_EQ(associated.text("AssociateWorkchart", "Associate_FedBN", 0), kFilerNumber);
  EXPECT_EQ(associated.workchart("Associate_TaxStart", 0), amountOf("2025.001"));
  EXPECT_EQ(associated.workchart("Associate_TaxEnd", 0), amountOf("2025.365"));
  EXPECT_EQ(associated.workchart("Associate_NoofDays", 0), amountOf("365"));
  EXPECT_TRUE(associated.flag("Assoc_SelfAssociated", 0));
  EXPECT_FALSE(associated.flag("Assoc_SelfAssociated", 1));
  EXPECT_TRUE(associated.flag("Associate_ValidAssociate", 1)) << "copy 1 has no association code";
  EXPECT_FALSE(associated.flag("Associate_ValidAssociate", 0));

  GroupReturn elected({.code = "2", .share = "1"});
  elected.calculate();
  EXPECT_EQ(elected.text("AssociateWorkchart", "Associate_FedBN", 0), kFilerNumber);
  EXPECT_EQ(elected.workchart("Associate_TaxEnd", 0), amountOf("0"));
  EXPECT_EQ(elected.workchart("Associate_NoofDays", 0), amountOf("0"));
  EXPECT_EQ(elected.workchart("BusinessLimit", 0), amountOf("0"));
  EXPECT_EQ(elected.text("AssociateWorkchart", "ValidClaimS23", 0), "") << "no year end: not listed";
}

// BusinessLimit = 500,000 x exchange rate for any year after 2008, also a
// short one; the allocated share loses 0.00225 x (capital - 50,000,000) /
// 11,250 of itself, without a floor.
TEST(AssociateWorkchart, BusinessLimitAndItsReductionForLargeTaxableCapital) {
  struct Case {
    const char* name;
    Member member;
    const char* exchangeRate;
    const char* limit;
    const char* factor;
    const char* reduced;
  };
  const std::vector<Case> cases = {
      {"full year, half the limit: 500,000 x 0.5", {.share = "0.5"}, "1", "500000", "0", "250000"},
      {"a 200-day year is not prorated here", {.share = "0.5", .start = "2025.001", .end = "2025.200"}, "1", "500000", "0", "250000"},
      {"a functional currency: 500,000 x 0.8 x 0.5", {.share = "0.5"}, "0.8", "400000", "0", "200000"},
      {"capital exactly 50,000,000: no reduction", {.share = "0.5", .capital = "50000000"}, "1", "500000", "0", "250000"},
      {"capital 52,000,000: 4,500 / 11,250 = 0.4; 250,000 - 100,000", {.share = "0.5", .capital = "52000000"}, "1", "500000",
       "0.4", "150000"},
      {"capital 56,000,000: factor 1.2 leaves a negative limit", {.share = "0.5", .capital = "56000000"}, "1", "500000", "1.2",
       "-50000"},
      {"a share of a third: floor(166,666.67)", {.share = "0.3333333"}, "1", "500000", "0", "166666"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Member member = c.member;
    member.name = "Other Inc";
    member.number = "222222226RC0001";
    GroupReturn r({.share = "0"}, {member});
    r.key({{"ID", "ValidExchangeRate", c.exchangeRate}});
    r.calculate();
    EXPECT_EQ(r.workchart("BusinessLimit", 1), amountOf(c.limit));
    EXPECT_EQ(r.workchart("Associate_ReductionFactor", 1), amountOf(c.factor));
    EXPECT_EQ(r.workchart("Associate_ReducedBusLimit", 1), amountOf(c.reduced));
  }
}

// A group of three sharing 50/30/20: each copy's reduced limit, the list of
// Schedule 23 in copy order, the group's taxable capital and immediate
// expensing shares copy by copy, and Schedule 23 switched on.
TEST(AssociateWorkchart, GroupOfThreeRunningValues) {
  GroupReturn r({.share = "0.5", .capital = "1000000"},
                {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.3", .capital = "2000000"},
                 {.name = "Third Inc", .number = "333333334RC0001", .share = "0.2", .capital = "3000000"}});
  r.keyAmount("S8Line120Associated", 0, "0.3");
  r.keyAmount("S8Line120Associated", 1, "0.2");
  r.keyAmount("S8Line120Associated", 2, "0.2");
  r.calculate();
  const char* reduced[] = {"250000", "150000", "100000"};
  const char* capital[] = {"1000000", "3000000", "6000000"};
  const char* expensing[] = {"0", "0.2", "0.4"};
  for (int copy = 0; copy < 3; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(r.workchart("Associate_ReducedBusLimit", copy), amountOf(reduced[copy]));
    EXPECT_EQ(r.workchart("Associate_CumCapital", copy), amountOf(capital[copy]));
    EXPECT_EQ(r.workchart("Associate_S8TotPer", copy), amountOf(expensing[copy]));
    EXPECT_FALSE(r.flag("Diag_ValidS23", copy));
  }
  EXPECT_EQ(r.text("AssociateWorkchart", "ValidClaimS23", 2), "000001002");
  EXPECT_EQ(r.text("AssociateWorkchart", "ValidAssocInsForS8", 2), "001002") << "the filing corporation is left out";
  EXPECT_TRUE(r.holds("S23"));
}

// Allocations adding to more than the whole, a member without a business
// number and an untouched copy raise their flags; nothing is rescaled.
TEST(AssociateWorkchart, BadEntriesRaiseTheirFlags) {
  GroupReturn over({.share = "0.6"}, {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.6"}});
  over.calculate();
  ASSERT_TRUE(over.holds("S23"));
  EXPECT_TRUE(over.flag("Diag_ValidS23", 0));
  EXPECT_TRUE(over.flag("Diag_ValidS23", 1));
  EXPECT_EQ(over.workchart("Associate_ReducedBusLimit", 0), amountOf("300000"));
  EXPECT_EQ(over.workchart("Associate_ReducedBusLimit", 1), amountOf("300000"));

  GroupReturn incomplete({.share = "1"}, {{.name = "No Number Inc", .number = "", .share = "0"}, {.name = "", .code = ""}});
  incomplete.keyAmount("Associate_TaxEnd", 2, "0");
  incomplete.keyAmount("Associate_TaxStart", 2, "0");
  incomplete.calculate();
  EXPECT_TRUE(incomplete.flag("Diag_ValidAssociates", 1));
  EXPECT_TRUE(incomplete.flag("Associate_ValidAssociate", 1));
  EXPECT_TRUE(incomplete.flag("InvalidBusinessNumber", 1));
  EXPECT_EQ(incomplete.text("AssociateWorkchart", "ValidClaimS23", 2), "000") << "only the filing corporation is listed";
  EXPECT_FALSE(incomplete.flag("Diag_ValidAssociates", 2)) << "an untouched copy raises no entry check";
  EXPECT_FALSE(incomplete.flag("InvalidBusinessNumber", 2));
  EXPECT_TRUE(incomplete.flag("Associate_ValidAssociate", 2));
}

// The same corporation on two copies (same nine-digit root) flags both; a
// later change of one number clears the other copy's flag too.
TEST(AssociateWorkchart, CorporationListedTwiceIsFlagged) {
  GroupReturn r({.share = "0.5"}, {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.25"},
                                   {.name = "Second Inc again", .number = "222222226RC0002", .share = "0.25"},
                                   {.name = "Unregistered", .number = "NR", .share = "0"},
                                   {.name = "Unregistered too", .number = "NR", .share = "0"}});
  r.calculate();
  EXPECT_FALSE(r.flag("Diag_DuplicateAssociate", 0));
  EXPECT_TRUE(r.flag("Diag_DuplicateAssociate", 1));
  EXPECT_TRUE(r.flag("Diag_DuplicateAssociate", 2));
  EXPECT_FALSE(r.flag("Diag_DuplicateAssociate", 3)) << "\"NR\" names no corporation";
  r.keyText("Associate_FedBN", 2, "333333334RC0001");
  EXPECT_FALSE(r.flag("Diag_DuplicateAssociate", 1));
  r.keyText("Associate_FedBN", 2, kFilerNumber);
  EXPECT_TRUE(r.flag("Diag_DuplicateAssociate", 0)) << "a copy repeating the filing corporation";
}

// The copy with the longest year among complete copies with an Alberta
// account: each eligible copy is compared with the copy just before it.
TEST(AssociateWorkchart, LongestYearComparesEachCopyWithThePreviousOne) {
  GroupReturn r({.share = "0.4"}, {{.name = "Second Inc", .number = "222222226RC0001", .share = "0.3", .end = "2025.200"},
                                   {.name = "Third Inc", .number = "333333334RC0001", .share = "0.3", .end = "2025.300"}});
  for (int copy = 0; copy < 3; ++copy) r.keyAmount("Associate_ONAB", copy, "1234567");
  r.keyAmount("Assoc_IEG_Line240", 1, "1000");
  r.calculate();
  EXPECT_EQ(r.text("AssociateWorkchart", "ValidClaimsAB29", 2), "001") << "only the copy with a grant amount";
  EXPECT_EQ(r.workchart("LongestYear", 0), amountOf("1"));
  EXPECT_EQ(r.workchart("LongestYear", 1), amountOf("1"));
  EXPECT_EQ(r.workchart("LongestYear", 2), amountOf("3")) << "300 days beat copy 1's 200";
}

}  // namespace associate_workchart_tests
