// The specified partnership income pages' diagnostics, raised and cleared
// copy by copy in real returns.
#include <gtest/gtest.h>

#include <string>

#include "diagnosed_return.h"

namespace partnership_diagnostics_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Value;

TEST(PartnershipDiagnostics, AShareAboveThePartnershipsIncomeIsFlaggedOnItsOwnCopy) {
  DiagnosedReturn r{"ID", "SpecifiedPartnerIncome_workchart"};
  r.calc->setCopyCount("SpecifiedPartnerIncome_workchart", 3);
  r.amount("SpecifiedPartnerIncome_workchart", "Partnership_TotalIncome", "1000", 0);
  r.amount("SpecifiedPartnerIncome_workchart", "Partnership_Share", "400", 0);
  r.amount("SpecifiedPartnerIncome_workchart", "Partnership_TotalIncome", "1000", 2);
  r.amount("SpecifiedPartnerIncome_workchart", "Partnership_Share", "1500", 2);
  EXPECT_TRUE(r.isRaised("DiagCorpShareInkm@2"));
  EXPECT_FALSE(r.isRaised("DiagCorpShareInkm"));
  EXPECT_FALSE(r.isRaised("DiagCorpShareInkm@1"));
  r.amount("SpecifiedPartnerIncome_workchart", "Partnership_Share", "1000", 2);
  EXPECT_FALSE(r.isRaised("DiagCorpShareInkm@2"));
}

// A member block with a name alone is incomplete; blocks left blank are not.
TEST(PartnershipDiagnostics, IncompleteMemberBlocksAreFlaggedBlockByBlock) {
  struct Case {
    const char* page;
    const char* nameField;
    const char* blockOneId;
    const char* blockTwoId;
    const char* blockThreeId;
  };
  const Case cases[] = {
      {"SPIAssignee", "AssignMemberName", "DiagAssigneeMember1", "DiagAssigneeMember2", "DiagAssigneeMember3"},
      {"SPIAssigner", "AssignerMemberName", "DiagMemberInfoIncomplete", "DiagMemberInfoIncomplete2",
       "DiagMemberInfoIncomplete3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    DiagnosedReturn r{"ID", c.page};
    r.calc->setCopyCount(c.page, 2);
    EXPECT_FALSE(r.isRaised(std::string(c.blockOneId) + "@1"));
    r.key(c.page, (std::string(c.nameField) + "1").c_str(), Value("Partner One"), 1);
    r.key(c.page, (std::string(c.nameField) + "3").c_str(), Value("Partner Three"), 1);
    EXPECT_TRUE(r.isRaised(std::string(c.blockOneId) + "@1"));
    EXPECT_TRUE(r.isRaised(std::string(c.blockThreeId) + "@1"));
    EXPECT_FALSE(r.isRaised(c.blockOneId));  // the first copy stays blank
    EXPECT_FALSE(r.isRaised(std::string(c.blockTwoId) + "@1"));  // blank blocks raise nothing
    r.key(c.page, (std::string(c.nameField) + "1").c_str(), Value(""), 1);
    EXPECT_FALSE(r.isRaised(std::string(c.blockOneId) + "@1"));
    EXPECT_TRUE(r.isRaised(std::string(c.blockThreeId) + "@1"));
  }
}

}  // namespace partnership_diagnostics_tests
