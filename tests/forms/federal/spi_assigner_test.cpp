// The page of business limit the corporation assigns, worked with the real
// specified partnership income workchart: the partnership each copy belongs
// to, the member list, the blocks' flags and proposed dates, and line J.
#include <gtest/gtest.h>

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace spi_assigner_tests {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<1>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "S7_2",               { "S7_2_83" } },
  { "AssociateWorkchart", { "AssociationCode_Valid" } },
};
// clang-format on

constexpr const char* kWorkchart = "SpecifiedPartnerIncome_workchart";

// `partnerships` named partnerships, each assigning business limit.
struct AssignerReturn : sabrenix::testing::KeyedReturn {
  explicit AssignerReturn(int partnerships, bool associated = false) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("SPIAssigner", {"SPIAssigner"}, true);
    calc.loadForm("S7_2", {"S7_2"});
    calc.loadForm("AssociateWorkchart", {"AssociateWorkchart"});
    calc.setValue("AssociateWorkchart", "AssociationCode_Valid", 0, Value(associated));
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    calc.loadForm(kWorkchart, {kWorkchart}, true);
    calc.setCopyCount(kWorkchart, partnerships);
    for (int copy = 0; copy < partnerships; ++copy) {
      calc.setValue(kWorkchart, "Partnership_Name", copy, Value("Partnership " + std::to_string(copy)));
      calc.setValue(kWorkchart, "AssignerYes", copy, Value(true));
    }
    calculate();
  }
  // A complete member block: name, number, both dates and the amount.
  void member(int copy, int block, const char* amount) {
    const std::string digit = std::to_string(block);
    enterText("AssignerMemberName" + digit, copy, "Member " + digit);
    enterText("AssignerMemberBN" + digit, copy, "222222226RC0001");
    number("AssignerMemberSDate" + digit, copy, "2025.001");
    number("AssignerMemberEDate" + digit, copy, "2025.365");
    number("AssignerMemberBLimit" + digit, copy, amount);
  }
  void enterText(const std::string& field, int copy, const std::string& value) { calc.setValue("SPIAssigner", field, copy, Value(value)); }
  void number(const std::string& field, int copy, const char* value) {
    calc.setValue("SPIAssigner", field, copy, Value(*Decimal::parse(value)));
  }
};

Decimal n(const char* text) { return *Decimal::parse(text); }

// Members 1 and 3 complete and member 2's amount alone: a list of 001 and
// 003, member 2 flagged, and all three amounts in the workchart's line J.
TEST(BusinessLimitAssignedByTheCorporation, MemberListFlagsAndLineJ) {
  AssignerReturn r(1);
  ASSERT_NE(r.doc.findPage("SPIAssigner"), nullptr);
  r.member(0, 1, "10000");
  r.member(0, 3, "5000");
  r.number("AssignerMemberBLimit2", 0, "2000");
  r.calculate();
  EXPECT_EQ(r.text("SPIAssigner", "AssignerPartnerName"), "Partnership 0");
  EXPECT_EQ(r.text("SPIAssigner", "AssignerMembersInstances"), "001003");
  EXPECT_EQ(r.amount("SPIAssigner", "ValidAssignerMember2"), n("0"));
  EXPECT_EQ(r.amount("SPIAssigner", "ErrAssignerMember2"), n("1"));
  EXPECT_EQ(r.amount("SPIAssigner", "ErrAssignerMember1"), n("0"));
  EXPECT_EQ(r.amount("SPIAssigner", "ErrAssignerMember4"), n("0")) << "an empty block is no error";
  EXPECT_EQ(r.amount(kWorkchart, "partnership_J"), n("17000"));
}

// Copy 10's member 2 enters the list as 102, after copy 0's members.
TEST(BusinessLimitAssignedByTheCorporation, CopiesFromTenTakeTwoDigits) {
  AssignerReturn r(11);
  ASSERT_EQ(r.doc.findPage("SPIAssigner")->copyCount(), 11);
  r.member(0, 2, "1000");
  r.member(10, 2, "1000");
  r.calculate();
  EXPECT_EQ(r.text("SPIAssigner", "AssignerMembersInstances", 10), "002102");
  EXPECT_EQ(r.text("SPIAssigner", "AssignerPartnerName", 10), "Partnership 10");
}

// For a corporation associated for the business limit the first copy's
// dates start as the return's year; later copies' start blank.
TEST(BusinessLimitAssignedByTheCorporation, DatesProposedOnTheFirstCopy) {
  AssignerReturn r(2, true);
  EXPECT_EQ(r.amount("SPIAssigner", "AssignerMemberSDate3", 0), n("2025.001"));
  EXPECT_EQ(r.amount("SPIAssigner", "AssignerMemberEDate3", 0), n("2025.365"));
  EXPECT_EQ(r.amount("SPIAssigner", "AssignerMemberEDate3", 1), n("0"));
}

}  // namespace spi_assigner_tests
