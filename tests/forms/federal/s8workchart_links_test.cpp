// How the workchart's copies announce themselves to other schedules: the
// lists of qualifying copies built copy by copy, and the Alberta CCA page
// that Schedule 8 switches on for an Alberta return only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cca_fixture.h"

namespace s8workchart_links_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;

TEST(S8WorkchartLinks, ListsGrowCopyByCopy) {
  CcaReturn r({{"8", {{"S8W_FedUCCOpen", "1000"}}},
               {"10", {}},
               {"53", {{"S8W_FedAcqCost", "1000"}, {"S8W_FedAcqDate", "2023.082"}}},
               {"1", {{"S8W_FedAcqCost", "1000"}, {"S8W_FedAcqDate", "2023.083"}}},
               {"41.2", {{"S8W_FedUCCOpen", "500"}}}},
              "2023.365");
  r.calculate();
  // Valid copies 0, 2, 3 and 4; class 53 dated 23 March 2023 is not in the
  // Ontario list, class 1 dated the next day is; 41.2 is in the Yukon list.
  const std::vector<std::size_t> validEntries = {1, 1, 2, 3, 4};
  for (int copy = 0; copy < 5; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(r.text("S8Workchart", "ValidClaimS8", copy).size(), 3 * validEntries[static_cast<std::size_t>(copy)]);
  }
  EXPECT_EQ(r.text("S8Workchart", "S572String", 4).size(), 3u);
  EXPECT_EQ(r.text("S8Workchart", "S444IntString", 4).size(), 3u);
  EXPECT_EQ(r.text("S8Workchart", "S444MiningIntString", 4).size(), 9u) << "classes 10, 53 and 1";
  cca_testing::expectAmounts(r, {{"S8Workchart", "YTFraction", "1", 0}, {"S8Workchart", "S572PreCond", "1", 0}});
}

// Schedule 8 asks for the Alberta CCA page while it holds amounts, on an
// Alberta or multiple-jurisdiction return only.
TEST(S8WorkchartLinks, AlbertaCcaPageOnAnAlbertaReturnOnly) {
  for (const auto& [province, pages] : {std::pair{"8", 1}, std::pair{"12", 1}, std::pair{"5", 0}}) {
    SCOPED_TRACE(province);
    CcaReturn r({{"8", {{"S8W_FedUCCOpen", "1000"}}}});
    r.rates.addForm("AT13", {"AT13", "AT13_1"});
    r.system("Province", province);
    r.calculate();
    EXPECT_EQ(r.copies("AT13"), pages);
  }
}

// A covered class followed by one that is not keeps the Yukon rebate and the
// Ontario credit in the return: the last copy's request stands.
TEST(S8WorkchartLinks, ALaterCopyOfAnotherClassKeepsTheSchedulesIn) {
  CcaReturn r({{"1", {{"S8W_FedAcqCost", "1000"}, {"S8W_FedAcqDate", "2025.100"}}}, {"8", {{"S8W_FedUCCOpen", "1000"}}}});
  r.rates.addForm("S444", {"S444"});
  r.rates.addForm("S570", {"S570"});
  r.calculate();
  EXPECT_EQ(r.copies("S444"), 1);
  EXPECT_EQ(r.copies("S570"), 1);

  CcaReturn none({{"8", {{"S8W_FedUCCOpen", "1000"}}}});
  none.rates.addForm("S444", {"S444"});
  none.calculate();
  EXPECT_EQ(none.copies("S444"), 0);
}

}  // namespace s8workchart_links_tests
