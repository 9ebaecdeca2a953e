// Schedule 13 worked by hand: capital gains reserves and other reserves
// continued from opening to closing balance, what reaches Schedules 1 and 6,
// the numbering and completeness of the reserve rows and the description
// pieces the e-file takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s13_fixture.h"

namespace s13_reserves_tests {

using morvane::Decimal;
using s13_fixture::ReservesReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

// A capital gains reserve of 10,000 of which 4,000 comes into income (closing
// 6,000), and 2,500 transferred on the wind-up of a subsidiary, closing
// unchanged. A reserve for doubtful debts of 500 at the start, raised by 300
// to 800: Schedule 1 adds back last year's 500 (line 125) and deducts this
// year's 800 (line 413), so book income of 10,000 becomes 9,700.
TEST(Schedule13Continuity, ReservesReachSchedulesOneAndSix) {
  ReservesReturn r;
  r.keyText("S13", "Property1", "Lot 4, sold 2024");
  r.keyText("S13", "Property2", "Shares of Subco");
  r.key({{"S13", "RBalance1", "10000"}, {"S13", "RChange1", "-4000"}, {"S13", "RTransfer2", "2500"},
         {"S13", "S13Line110", "500"}, {"S13", "RChange8", "300"}, {"G140", "G140_G9999", "10000"}});
  r.calculate();
  r.expect({
      // Part 1: lines 008 + 009 go to Schedule 6 line 880, line 010 to line 885.
      {"S13", "Reserves1", "6000"}, {"S13", "Reserves2", "2500"},
      {"S13", "S13Line008", "10000"}, {"S13", "S13Line009", "2500"}, {"S13", "S13_84", "-4000"}, {"S13", "S13Line010", "8500"},
      {"S13", "BFReserves", "10000"}, {"S13", "Transfers", "2500"}, {"S13", "CFReserves", "8500"},
      {"S13", "S13_87", "10000"}, {"S13", "S13_89", "8500"},
      // Part 2: line 270 + 275 added back, line 280 deducted.
      {"S13", "S13Line120", "800"}, {"S13", "S13_118", "500"}, {"S13", "S13_121", "800"},
      {"S13", "S13_125", "500"}, {"S13", "S13_127", "800"},
      {"S13", "AddOtherReserves", "500"}, {"S13", "LessOtherReserves", "800"},
      {"S1", "S1Line125", "500"}, {"S1", "S1Line413", "800"}, {"S1", "NetIncome", "9700"},
      // Both rows are complete and numbered; the schedule belongs in the return.
      {"S13", "S13_9", "1"}, {"S13", "S13_19", "2"}, {"S13", "nCGR", "2"}, {"S13", "InvalidS13", "0"},
      {"S13", "PrintT2S13", "1"}, {"S13", "IncludeT2S13", "1"}, {"S13", "S13_86", "1"},
      {"S13", "ReservesPage", "1"}, {"S13", "S13_2", "1"}, {"S13", "S13_4", "1"},
  });
  EXPECT_EQ(r.text("S13", "S13_5"), "013*55*1");
  EXPECT_TRUE(r.holds("AT170")) << "a positive closing total brings in the Alberta reserves page";
}

TEST(Schedule13Continuity, EmptyPageAndFullyReleasedReserveStayOut) {
  ReservesReturn empty;
  empty.calculate();
  EXPECT_FALSE(empty.flag("IncludeT2S13"));
  EXPECT_FALSE(empty.flag("InvalidS13"));
  EXPECT_FALSE(empty.holds("AT170"));

  // Opening 1,000 taken fully into income: nothing left at the end of the year.
  ReservesReturn released;
  released.key({{"S13", "S13Line110", "1000"}, {"S13", "RChange8", "-1000"}});
  released.calculate();
  released.expect({{"S13", "S13Line120", "0"}, {"S13", "AddOtherReserves", "1000"}, {"S13", "LessOtherReserves", "0"}});
  EXPECT_TRUE(released.flag("S13_86"));
  EXPECT_FALSE(released.flag("PrintT2S13"));
  EXPECT_FALSE(released.flag("IncludeT2S13"));
}

// Rows 1 and 3 described, row 2 blank; row 4 holds an amount but no
// description; row 5 a description with nothing; row 6 a description and only
// a negative change.
TEST(Schedule13Rows, RowsAreNumberedAndIncompleteRowsFlagged) {
  ReservesReturn r;
  r.keyText("S13", "Property1", "Land");
  r.keyText("S13", "Property3", "Building");
  r.keyText("S13", "Property5", "Equipment");
  r.keyText("S13", "Property6", "Goodwill");
  r.key({{"S13", "RBalance1", "100"}, {"S13", "RBalance3", "200"}, {"S13", "RBalance4", "50"}, {"S13", "RChange6", "-20"}});
  r.calculate();
  r.expect({
      {"S13", "S13_9", "1"}, {"S13", "S13_19", "0"}, {"S13", "S13_29", "2"}, {"S13", "S13_39", "0"},
      {"S13", "S13_12", "1"}, {"S13", "S13_22", "1"}, {"S13", "S13_32", "2"}, {"S13", "nCGR", "4"},
      {"S13", "S13_138", "0"}, {"S13", "S13_139", "0"}, {"S13", "S13_140", "0"},
      {"S13", "S13_141", "1"}, {"S13", "S13_142", "1"}, {"S13", "S13_143", "0"},
      {"S13", "InvalidS13", "1"}, {"S13", "S13Line008", "350"},
  });
}

TEST(Schedule13Rows, LongDescriptionsAreCutForTheEfile) {
  struct Case {
    std::size_t length;
    std::string remainder;
  };
  const std::string text = std::string(60, 'a') + std::string(60, 'b') + std::string(80, 'c');
  const std::vector<Case> cases = {
      {60, ""},
      {61, "b"},
      {120, std::string(60, 'b')},
      {121, std::string(60, 'b') + "*c"},
      {200, std::string(60, 'b') + "*" + std::string(55, 'c')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ReservesReturn r;
    r.keyText("S13", "Property1", text.substr(0, c.length).c_str());
    r.calculate();
    EXPECT_EQ(r.text("S13", "S13_11"), c.remainder);
  }
}

}  // namespace s13_reserves_tests

namespace s13_reserves_tests {

// Deducting more than a reserve holds leaves a negative closing balance as
// computed, and raises the condition the diagnostics report.
TEST(Schedule13Continuity, DeductionAboveBalanceIsFlaggedNotHidden) {
  ReservesReturn r;
  r.keyText("S13", "Property1", "Land");
  r.key({{"S13", "RBalance1", "1000"}, {"S13", "RChange1", "-1500"}});
  r.calculate();
  r.expect({{"S13", "Reserves1", "-500"}, {"S13", "NegativeReserveS13", "1"}});

  ReservesReturn within;
  within.key({{"S13", "S13Line230", "1000"}, {"S13", "RChange14", "-1000"}});
  within.calculate();
  EXPECT_FALSE(within.flag("NegativeReserveS13"));
}

}  // namespace s13_reserves_tests
