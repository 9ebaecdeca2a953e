// The specified partnership income workchart worked by hand: line F, the
// prorated business limit H, the lists pairing partnerships with their
// assignment pages, lines I and J taken back from them, and the checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace spi_workchart_tests {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<5>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "S7_2",        { "S7_2_83" } },
  { "SPIAssignee", { "AssignMemberBLimit1", "AssignMemberBLimit2", "AssignMemberBLimit3", "AssignMemberBLimit4" } },
  { "SPIAssigner", { "AssignerMemberBLimit1", "AssignerMemberBLimit2", "AssignerMemberBLimit3", "AssignerMemberBLimit4" } },
};
// clang-format on

constexpr const char* kPage = "SpecifiedPartnerIncome_workchart";

// A return with `partnerships` copies of the workchart and the assignment
// pages as keyed stand-ins in the catalogue, so the workchart sets their copies.
struct PartnershipReturn : sabrenix::testing::KeyedReturn {
  explicit PartnershipReturn(int partnerships) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("SPIAssignee", {"SPIAssignee"}, true);
    package.addForm("SPIAssigner", {"SPIAssigner"}, true);
    calc.loadForm("S7_2", {"S7_2"});
    calc.setValue("S7_2", "S7_2_83", 0, Value(*Decimal::parse("500000")));
    calc.loadForm(kPage, {kPage}, true);
    calc.setCopyCount(kPage, partnerships);
  }
  void amountAt(const char* field, int copy, const char* value) { calc.setValue(kPage, field, copy, Value(*Decimal::parse(value))); }
  void name(int copy, const std::string& text) { calc.setValue(kPage, "Partnership_Name", copy, Value(text)); }
  void tick(const char* field, int copy) { calc.setValue(kPage, field, copy, Value(true)); }
  Decimal value(const char* field, int copy = 0) const { return amount(kPage, field, copy); }
  int copiesOf(const char* page) const {
    const morvane::PageInstance* found = doc.findPage(page);
    return found == nullptr ? 0 : found->copyCount();
  }
};

Decimal n(const char* text) { return *Decimal::parse(text); }

// F = C + D + E1 - E2; H = C / B x 500,000 x G / 365 while B and C are above 0.
TEST(SpecifiedPartnershipIncome, LinesFAndH) {
  struct Case {
    const char* name;
    const char* total;
    const char* share;
    const char* days;
    const char* limit;
    const char* shareAboveTotal;
  };
  const std::vector<Case> cases = {
      {"a quarter for a full year: 125,000", "200000", "50000", "365", "125000", "0"},
      {"182 days: 62,328.77 rounds to 62,329", "200000", "50000", "182", "62329", "0"},
      {"no partnership income: no limit, and the share is above it", "0", "50000", "365", "0", "1"},
      {"a share of a loss: no limit; -50 is above -100", "-100", "-50", "365", "0", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartnershipReturn r(1);
    r.name(0, "Alpha LP");
    r.amountAt("Partnership_TotalIncome", 0, c.total);
    r.amountAt("Partnership_Share", 0, c.share);
    r.amountAt("Partnership_Days", 0, c.days);
    r.calculate();
    EXPECT_EQ(r.value("Partnership_Limit"), n(c.limit));
    EXPECT_EQ(r.value("ErrIncomeShare"), n(c.shareAboveTotal));
  }
  PartnershipReturn f(1);
  f.amountAt("Partnership_Share", 0, "10000");
  f.amountAt("Partnership_Adj", 0, "500");
  f.amountAt("Partnership_Exp", 0, "1000");
  f.calculate();
  EXPECT_EQ(f.value("Partnership_inkm"), n("9500"));
}

// Copies 0 and 2 answer Yes for the assignee page: they pair with its copies
// 0 and 1, which the workchart sets, and take their members' amounts back as
// line I; copy 1 answers neither and is flagged.
TEST(SpecifiedPartnershipIncome, AssigneeCopiesPairByPosition) {
  PartnershipReturn r(3);
  r.name(0, "Alpha LP");
  r.name(1, "Beta LP");
  r.name(2, "Gamma LP");
  r.tick("AssigneeYes", 0);
  r.tick("AssigneeYes", 2);
  r.calculate();
  ASSERT_EQ(r.copiesOf("SPIAssignee"), 2);
  EXPECT_EQ(r.copiesOf("SPIAssigner"), 0);
  r.calc.setValue("SPIAssignee", "AssignMemberBLimit1", 1, Value(*Decimal::parse("30000")));
  r.calc.setValue("SPIAssignee", "AssignMemberBLimit3", 1, Value(*Decimal::parse("20000")));
  r.calculate();
  EXPECT_EQ(r.value("RelatedAssigneeInstNo", 0), n("0"));
  EXPECT_EQ(r.value("RelatedAssigneeInstNo", 1), n("0"));
  EXPECT_EQ(r.value("RelatedAssigneeInstNo", 2), n("1"));
  EXPECT_EQ(r.text(kPage, "AssigneeInstances", 2), "000002");
  EXPECT_EQ(r.value("partnership_L", 1), n("0"));
  EXPECT_EQ(r.value("partnership_L", 2), n("50000"));
  EXPECT_EQ(r.text(kPage, "ValidInstancesFortable2", 2), "002") << "only a partnership with an amount assigned";
  EXPECT_EQ(r.value("ErrNoneSelected", 1), n("1"));
  EXPECT_EQ(r.value("ErrNoneSelected", 0), n("0"));
}

// A Yes without a name counts nowhere and raises nothing; the one named
// assigner copy brings in a single copy of the assigner page.
TEST(SpecifiedPartnershipIncome, UnnamedPartnershipIsNotCounted) {
  PartnershipReturn r(2);
  r.tick("AssigneeYes", 0);
  r.name(1, "Beta LP");
  r.tick("AssignerYes", 1);
  r.calculate();
  EXPECT_EQ(r.copiesOf("SPIAssignee"), 0);
  EXPECT_EQ(r.copiesOf("SPIAssigner"), 1);
  EXPECT_EQ(r.value("RelatedAssigneeInstNo", 0), n("-1"));
  EXPECT_EQ(r.value("ErrNoneSelected", 0), n("0"));
  r.calc.setValue("SPIAssigner", "AssignerMemberBLimit2", 0, Value(*Decimal::parse("40000")));
  r.calculate();
  EXPECT_EQ(r.value("partnership_J", 1), n("40000"));
  EXPECT_EQ(r.text(kPage, "ValidInstancesFortable2", 1), "001");
}

}  // namespace spi_workchart_tests
