// The page of business limit assigned to the corporation, worked with the
// real specified partnership income workchart: the numbers as reported, the
// members' flags, the member list and line I.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace spi_assignee_tests {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<1>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "S7_2", { "S7_2_83" } },
};
// clang-format on

constexpr const char* kWorkchart = "SpecifiedPartnerIncome_workchart";

// `partnerships` named partnerships, each with a member assigning to the corporation.
struct AssigneeReturn : sabrenix::testing::KeyedReturn {
  explicit AssigneeReturn(int partnerships) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("SPIAssignee", {"SPIAssignee"}, true);
    calc.loadForm("S7_2", {"S7_2"});
    calc.loadForm(kWorkchart, {kWorkchart}, true);
    calc.setCopyCount(kWorkchart, partnerships);
    for (int copy = 0; copy < partnerships; ++copy) {
      calc.setValue(kWorkchart, "Partnership_Name", copy, Value("Partnership " + std::to_string(copy)));
      calc.setValue(kWorkchart, "AssigneeYes", copy, Value(true));
    }
    calculate();
  }
  void enter(const std::string& field, int copy, const std::string& value) { calc.setValue("SPIAssignee", field, copy, Value(value)); }
  void number(const std::string& field, int copy, const char* value) {
    calc.setValue("SPIAssignee", field, copy, Value(*Decimal::parse(value)));
  }
  // Name, both dates and the amount of a member; its identification apart.
  void member(int copy, int block, const char* amount) {
    const std::string digit = std::to_string(block);
    enter("AssignMemberName" + digit, copy, "Member " + digit);
    number("AssignMemberSDate" + digit, copy, "2025.001");
    number("AssignMemberEDate" + digit, copy, "2025.365");
    number("AssignMemberBLimit" + digit, copy, amount);
  }
};

Decimal n(const char* text) { return *Decimal::parse(text); }

// The trust number as reported: "NA" in any case, "T" and exactly 8 digits.
TEST(BusinessLimitAssignedToTheCorporation, TrustNumberAsReported) {
  struct Case {
    const char* entered;
    const char* reported;
  };
  const std::vector<Case> cases = {{"na", "NA"}, {"1234 5678", "T12345678"}, {"T12345678", "T12345678"},
                                   {"1234567", ""}, {"123456789", ""}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    AssigneeReturn r(1);
    r.enter("AssignMemberTN2", 0, c.entered);
    r.calculate();
    EXPECT_EQ(r.text("SPIAssignee", "RepAssignMemberTN2"), c.reported);
  }
}

// Member 1 identified by the ticked box alone reports "NA" and is valid;
// member 3 by a business number; member 2 without identification is flagged;
// member 4's lone amount is flagged too and still reaches line I.
TEST(BusinessLimitAssignedToTheCorporation, MembersFlagsListAndLineI) {
  AssigneeReturn r(2);
  ASSERT_EQ(r.doc.findPage("SPIAssignee")->copyCount(), 2);
  r.member(0, 1, "10000");
  r.calc.setValue("SPIAssignee", "S7Line411Chk_1", 0, Value(true));
  r.member(0, 2, "3000");
  r.member(0, 3, "5000");
  r.enter("AssignMemberBN3", 0, "222222226RC0001");
  r.calc.setValue("SPIAssignee", "S7Line411Chk_3", 0, Value(true));
  r.number("AssignMemberBLimit4", 0, "2000");
  r.member(1, 4, "7000");
  r.enter("AssignMemberSIN4", 1, "046454286");
  r.calculate();
  EXPECT_EQ(r.text("SPIAssignee", "AssigneePartnerName", 1), "Partnership 1");
  EXPECT_EQ(r.text("SPIAssignee", "RepAssignMemberSIN1"), "NA");
  EXPECT_EQ(r.text("SPIAssignee", "RepAssignMemberSIN3"), "") << "a business number stands in; the box reports nothing";
  EXPECT_EQ(r.amount("SPIAssignee", "ValidAssigneeMember1"), n("1"));
  EXPECT_EQ(r.amount("SPIAssignee", "ErrAssigneeMember2"), n("1"));
  EXPECT_EQ(r.amount("SPIAssignee", "ErrAssigneeMember4"), n("1"));
  EXPECT_EQ(r.amount("SPIAssignee", "ErrAssigneeMember3"), n("0"));
  EXPECT_EQ(r.text("SPIAssignee", "AssigneeMembersInstances", 1), "001003014");
  EXPECT_EQ(r.amount(kWorkchart, "partnership_L", 0), n("20000"));
  EXPECT_EQ(r.amount(kWorkchart, "partnership_L", 1), n("7000"));
}

}  // namespace spi_assignee_tests
