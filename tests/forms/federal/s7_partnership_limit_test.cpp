// The specified partnership business limit on Schedule 7 page 3: the
// designated members listed on the specified partnership income pages, five
// rows a copy in each table, and the fiscal periods page 2 takes from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s7_fixture.h"

namespace s7_partnership_limit_tests {

using s7_fixture::Partnership;
using s7_fixture::Schedule7Return;

// One designated member in a slot of an assignee copy.
void keyAssignee(Schedule7Return& r, int copy, int slot, const char* name, const char* limit, const char* start = "2025.001",
                 const char* end = "2025.365") {
  const std::string digit = std::to_string(slot);
  r.keyText("SPIAssignee", "AssignMemberName" + digit, name, copy);
  r.keyText("SPIAssignee", "AssignMemberBN" + digit, "123456789 RC 0001", copy);
  r.keyText("SPIAssignee", "RepAssignMemberSIN" + digit, "NA", copy);
  r.keyText("SPIAssignee", "RepAssignMemberTN" + digit, "T12345678", copy);
  r.key("SPIAssignee", "AssignMemberSDate" + digit, start, copy);
  r.key("SPIAssignee", "AssignMemberEDate" + digit, end, copy);
  r.key("SPIAssignee", "AssignMemberBLimit" + digit, limit, copy);
}

TEST(Schedule7PartnershipLimit, AssigneeRowsShowTheListedMembersInOrder) {
  const std::string longName = "Member With A Name Of 35 Characters";  // 35
  Schedule7Return r;
  r.keyText("SPIAssignee", "AssigneePartnerName", "Alder Street LP");
  keyAssignee(r, 0, 1, longName.c_str(), "20000");
  keyAssignee(r, 0, 2, "Second Member", "15000", "2024.183", "2025.181");
  keyAssignee(r, 0, 4, "Fourth Member", "-5000");
  // Slot 3 holds no valid member: the list passes it over.
  r.keyText("SPIAssignee", "AssigneeMembersInstances", "001002004");
  r.calculate();
  EXPECT_EQ(r.text("S7_3", "S7_Line405_1"), "Alder Street LP");
  EXPECT_EQ(r.text("S7_3", "RepS7_Line405_3"), "Alder Street LP");
  EXPECT_EQ(r.text("S7_3", "S7_Line406_1"), longName.substr(0, 30));
  EXPECT_EQ(r.text("S7_3", "RepS7_Line406_1"), longName);
  EXPECT_EQ(r.text("S7_3", "S7_Line406_3"), "Fourth Member");
  EXPECT_EQ(r.text("S7_3", "S7_Line410_1"), "123456789 RC 0001");
  EXPECT_EQ(r.text("S7_3", "S7_Line410rep_1"), "123456789RC0001");
  EXPECT_EQ(r.text("S7_3", "S7_Line411_2"), "NA");
  EXPECT_EQ(r.text("S7_3", "S7_Line412_2"), "T12345678");
  r.expect({{"S7_3", "S7Line420_1", "20000"}, {"S7_3", "S7Line420_2", "15000"}, {"S7_3", "S7_Line415_2", "2024.183"},
            {"S7_3", "S7_Line416_2", "2025.181"}, {"S7_3", "S7Line420_3", "-5000"}, {"S7_3", "S7Line420_4", "0"},
            {"S7_3", "NegativeAssignedLimit", "1"}});
  EXPECT_EQ(r.text("S7_3", "S7_Line405_4"), "");
  EXPECT_EQ(r.text("S7_3", "RepS7_Line406_5"), "");
  EXPECT_EQ(r.doc.findForm("S7_3")->copyCount(), 1);
}

// Entries name the page's copy in two digits: "122" is slot 2 of copy 12,
// "011" slot 1 of copy 1.
TEST(Schedule7PartnershipLimit, EntriesNameCopiesOfTwoDigits) {
  Schedule7Return r;
  r.calc.setCopyCount("SPIAssignee", 13);
  r.keyText("SPIAssignee", "AssigneePartnerName", "Twelfth LP", 12);
  keyAssignee(r, 12, 2, "Member Of Copy Twelve", "7000");
  r.keyText("SPIAssignee", "AssigneeMembersInstances", "122", 12);
  const std::string longName = "An Assigner Member Whose Name Runs To 45 Chrs";  // 45
  r.calc.setCopyCount("SPIAssigner", 2);
  r.keyText("SPIAssigner", "AssignerPartnerName", "Second LP", 1);
  r.keyText("SPIAssigner", "AssignerMemberName1", longName.c_str(), 1);
  r.keyText("SPIAssigner", "AssignerMemberBN1", "987654321 RC 0002", 1);
  r.key("SPIAssigner", "AssignerMemberBLimit1", "12000", 1);
  r.keyText("SPIAssigner", "AssignerMembersInstances", "011", 1);
  r.calculate();
  EXPECT_EQ(r.text("S7_3", "S7_Line405_1"), "Twelfth LP");
  EXPECT_EQ(r.text("S7_3", "S7_Line406_1"), "Member Of Copy Twelve");
  EXPECT_EQ(r.text("S7_3", "S7_Line425_1"), "Second LP");
  EXPECT_EQ(r.text("S7_3", "RepS7_Line425_1"), "Second LP");
  EXPECT_EQ(r.text("S7_3", "S7_Line426_1"), longName.substr(0, 40));
  EXPECT_EQ(r.text("S7_3", "RepS7_Line426_1"), longName);
  EXPECT_EQ(r.text("S7_3", "S7_Line430rep_1"), "987654321RC0002");
  r.expect({{"S7_3", "S7Line420_1", "7000"}, {"S7_3", "S7Line440_1", "12000"}, {"S7_3", "NegativeAssignedLimit", "0"}});
}

// A list entry naming a copy the page does not have, or cut short, shows
// nothing and stops nothing.
TEST(Schedule7PartnershipLimit, EntriesThatNameNoMemberLeaveTheRowBlank) {
  Schedule7Return r;
  r.keyText("SPIAssignee", "AssigneeMembersInstances", "571ab");
  r.keyText("SPIAssigner", "AssignerMembersInstances", "0");
  r.calculate();
  EXPECT_EQ(r.doc.findForm("S7_3")->copyCount(), 1);
  EXPECT_EQ(r.text("S7_3", "S7_Line405_1"), "");
  EXPECT_EQ(r.text("S7_3", "S7_Line406_2"), "");
  EXPECT_EQ(r.text("S7_3", "S7_Line425_1"), "");
  r.expect({{"S7_3", "S7Line420_1", "0"}, {"S7_3", "S7Line420_2", "0"}, {"S7_3", "S7Line440_1", "0"}});
}

// The two lists share the page's copies: the longer one decides, whichever of
// the two requests the engine takes last.
TEST(Schedule7PartnershipLimit, TheLongerListDecidesTheCopies) {
  struct Case {
    const char* name;
    const char* assignees;
    const char* assigners;
    int copies;
  };
  const std::vector<Case> cases = {
      {"no members", "", "", 1},
      {"seven assignees, one assigner", "001002003004011012013", "001", 2},
      {"one assignee, seven assigners", "001", "001002003004011012013", 2},
      {"eleven assigners", "", "001002003004011012013014021022023", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule7Return r;
    r.keyText("SPIAssignee", "AssigneeMembersInstances", c.assignees);
    r.keyText("SPIAssigner", "AssignerMembersInstances", c.assigners);
    r.calculate();
    EXPECT_EQ(r.doc.findForm("S7_3")->copyCount(), c.copies);
  }
}

// Seven members, the sixth and seventh in slots 2 and 4 of the second
// specified partnership income copy.
TEST(Schedule7PartnershipLimit, TheSecondCopyShowsTheSixthAndSeventhMembers) {
  Schedule7Return r;
  r.calc.setCopyCount("SPIAssignee", 2);
  r.keyText("SPIAssignee", "AssigneePartnerName", "Second LP", 1);
  keyAssignee(r, 1, 2, "Sixth Member", "6000");
  keyAssignee(r, 1, 4, "Seventh Member", "7000");
  r.keyText("SPIAssignee", "AssigneeMembersInstances", "001002003004011012014", 1);
  r.calculate();
  ASSERT_EQ(r.doc.findForm("S7_3")->copyCount(), 2);
  EXPECT_EQ(r.text("S7_3", "S7_Line406_1", 1), "Sixth Member");
  EXPECT_EQ(r.text("S7_3", "S7_Line406_2", 1), "Seventh Member");
  EXPECT_EQ(r.text("S7_3", "RepS7_Line405_2", 1), "Second LP");
  EXPECT_EQ(r.text("S7_3", "S7_Line406_3", 1), "");
  EXPECT_EQ(r.amount("S7_3", "S7Line420_2", 1).toString(), "7000");
}

// Page 2 takes a partnership's fiscal period from the member's tax year on
// page 3: the assignee's when limit was assigned to the corporation, else the
// assigner's when the corporation assigned limit, else none.
TEST(Schedule7PartnershipLimit, PartnershipRowsTakeTheirFiscalPeriodFromTheMembers) {
  struct Case {
    const char* name;
    const char* assignedTo;
    const char* assignedBy;
    const char* start;
    const char* end;
  };
  const std::vector<Case> cases = {
      {"limit assigned to the corporation", "10000", "0", "2025.032", "2026.031"},
      {"limit assigned by the corporation", "0", "5000", "2025.060", "2026.059"},
      {"neither", "0", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule7Return r;
    r.keyPartnerships({{.name = "Alder Street LP", .totalIncome = "1000000", .share = "10000",
                        .assignedToCorporation = c.assignedTo, .assignedByCorporation = c.assignedBy}});
    keyAssignee(r, 0, 1, "Assigning Member", "10000", "2025.032", "2026.031");
    r.keyText("SPIAssignee", "AssigneeMembersInstances", "001");
    r.keyText("SPIAssigner", "AssignerMemberName1", "Receiving Member");
    r.key("SPIAssigner", "AssignerMemberSDate1", "2025.060");
    r.key("SPIAssigner", "AssignerMemberEDate1", "2026.059");
    r.keyText("SPIAssigner", "AssignerMembersInstances", "001");
    r.calculate();
    r.expect({{"S7_2", "PFYStart1", c.start}, {"S7_2", "PFYEnd1", c.end}});
  }
}

}  // namespace s7_partnership_limit_tests
