// Schedule 8's immediate expensing page: the corporation in row 1, then its
// associated corporations and EPOPs eight rows a copy, the total of line 120
// and line 125.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cca_fixture.h"

namespace s8_0_allocation_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;

// A return sharing the limit with `associated` corporations (copies 1 on of
// the associated-corporations workchart) and `epops` EPOPs (copies 0 on).
struct SharedLimitReturn : CcaReturn {
  SharedLimitReturn(int associated, int epops) : CcaReturn(std::vector<ClassCopy>{{"8", {{"S8W_FedUCCOpen", "1000"}}}}) {
    ratedCalc.loadForm("AssociateWorkchart", {"AssociateWorkchart"}, true);
    ratedCalc.setCopyCount("AssociateWorkchart", associated + 1);
    ratedCalc.loadForm("EPOP_1", {"EPOP_1"}, true);
    ratedCalc.setCopyCount("EPOP_1", epops);
    std::string list;
    for (int copy = 1; copy <= associated; ++copy) {
      list += "00" + std::to_string(copy);
      keyText("AssociateWorkchart", "Associate_CorpName", ("Associate " + std::to_string(copy)).c_str(), copy);
      keyText("AssociateWorkchart", "Associate_FedBN", ("10000000" + std::to_string(copy) + "RC0001").c_str(), copy);
      keyText("AssociateWorkchart", "S8Line120Associated", "0.05", copy);
    }
    keyText("AssociateWorkchart", "ValidAssocInsForS8", list.c_str(), associated);
    list.clear();
    for (int copy = 0; copy < epops; ++copy) {
      list += "00" + std::to_string(copy);
      keyText("EPOP_1", "Epop_Name", ("EPOP " + std::to_string(copy + 1)).c_str(), copy);
      keyText("EPOP_1", "EPOP_No", copy == 0 ? "" : "123456789", copy);
      keyText("EPOP_1", "Epop_Percent", "0.05", copy);
    }
    keyText("EPOP_1", "ValidEpopInstForS8", list.c_str(), epops - 1);
  }
};

TEST(S8ImmediateExpensing, AllocationRowsFollowTheCorporationThenAssociatesThenEpops) {
  SharedLimitReturn r(2, 1);
  r.system("DaysinFY", "365");
  r.doc.setSystemValue("CompanyName", morvane::Value(std::string("Maple Ltd")));
  r.key("T2_1", "S8LimitPercent", "0.85");
  r.calculate();
  EXPECT_EQ(r.text("S8_0", "S8Line110_1"), "Maple Ltd");
  EXPECT_EQ(r.text("S8_0", "S8Line110_2"), "Associate 1");
  EXPECT_EQ(r.text("S8_0", "S8Line115_3"), "100000002RC0001");
  EXPECT_EQ(r.text("S8_0", "S8Line110_4"), "EPOP 1");
  EXPECT_EQ(r.text("S8_0", "S8Line110_5"), "");
  // 85 % + 5 % + 5 % + 5 %; the EPOP has a name but no number.
  cca_testing::expectAmounts(r, {{"S8_0", "S8Line120_1", "0.85"}, {"S8_0", "S8Line120_2", "0.05"}, {"S8_0", "S8Line120_4", "0.05"},
                                 {"S8_0", "S8Line120Tot", "1"}, {"S8_0", "EPOPRowValid2", "1"}, {"S8_0", "EPOPRowValid4", "0"},
                                 {"S8_0", "S8Line105Yes", "1"}, {"S8_0", "S8Line105No", "0"}, {"S8", "S8Line105", "1"},
                                 {"S8_0", "S8Line125", "1275000"}});
}

// Five associated corporations and four EPOPs make nine entries after the
// corporation: two copies; the second shows EPOPs 3 and 4.
TEST(S8ImmediateExpensing, ALongListTakesASecondCopy) {
  SharedLimitReturn r(5, 4);
  r.calculate();
  ASSERT_EQ(r.copies("S8_0"), 2);
  EXPECT_EQ(r.text("S8_0", "S8Line110_8", 0), "EPOP 2");
  EXPECT_EQ(r.text("S8_0", "S8Line110_1", 1), "EPOP 3");
  EXPECT_EQ(r.text("S8_0", "S8Line110_2", 1), "EPOP 4");
  EXPECT_EQ(r.text("S8_0", "S8Line110_3", 1), "");
}

}  // namespace s8_0_allocation_tests
