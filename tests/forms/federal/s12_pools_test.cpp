// The CCEE, CCDE and CCOGPE pools of Schedule 12 worked by hand: opening
// balances, additions and reductions, the proposed and typed claims, the
// closing balances, negative pools and what reaches Schedule 1.
#include <gtest/gtest.h>

#include <vector>

#include "s12_fixture.h"

namespace s12_pools_tests {

using s12_fixture::Schedule12Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<Schedule12Return>;

TEST(Schedule12Pools, ExplorationExpense) {
  runCases({
    {"nothing entered",
     {},
     {{"S12_2", "S12_2_28", "0"}, {"S12_2", "S12Line245", "0"}, {"S12_2", "CCEE", "0"}, {"S12_2", "S12Part3Used", "0"},
      {"S12_2", "S12_2_34", "0"}, {"S12_2", "S12_2_35", "0"}}},
    // 1,000 - 300 = 700, all of it claimed.
    {"whole pool claimed",
     {{"S12_2", "S12Line200", "1000"}, {"S12_2", "S12line225", "300"}, {"S12_2", "S12Line250", "80"}, {"S12_2", "S12Line265", "20"}},
     {{"S12_2", "S12_2_28", "700"}, {"S12_2", "S12Line245", "700"}, {"S12_2", "S12Line249", "0"}, {"S12_2", "seeCalc472", "700"},
      {"S12_2", "S12_2_29", "100"}, {"S12_2", "S12Line295", "100"}, {"S12_2", "seeCalc471", "100"}, {"S12_2", "seeCalc470", "800"},
      {"S12_2", "CCEE", "1"}, {"S12_2", "S12Part3Used", "800"}, {"S12", "S12_12", "1"}, {"S12", "IncludeT2S12", "1"},
      {"S1_3", "S1Line341", "800"}}},
    // 100 entered and 100 subtracted by the pool: the flag's sum is 0.
    {"reduction alone",
     {{"S12_2", "S12Line244", "100"}},
     {{"S12_2", "S12_2_28", "-100"}, {"S12_2", "S12Line245", "0"}, {"S12_2", "S12Line249", "0"}, {"S12_2", "S12Part3Used", "-100"},
      {"S12_2", "CCEE", "0"}}},
    {"negative column-2 pool is income",
     {{"S12_2", "S12Line280", "500"}},
     {{"S12_2", "S12_2_29", "-500"}, {"S12_2", "S12Line295", "0"}, {"S12_2", "S12Line299", "0"}, {"S1_2", "S1Line290", "500"}}},
    // Line 206 does not count as a pool for the check; line 200 does.
    {"claim with line 206 only",
     {{"S12_2", "S12Line206", "100"}},
     {{"S12_2", "S12Line245", "100"}, {"S12_2", "S12_2_34", "1"}}},
    {"claim with line 200",
     {{"S12_2", "S12Line200", "100"}},
     {{"S12_2", "S12_2_34", "0"}}},
    {"column-2 claim with the unnumbered addition only",
     {{"S12_2", "S12_2_7", "100"}},
     {{"S12_2", "S12Line295", "100"}, {"S12_2", "S12_2_35", "1"}}},
  });
}

TEST(Schedule12Pools, ExplorationClaimTypedOverTheProposal) {
  for (const auto& [claim, closing] : {std::pair{"400", "300"}, std::pair{"900", "0"}}) {
    SCOPED_TRACE(claim);
    Schedule12Return r;
    r.key({{"S12_2", "S12Line200", "1000"}, {"S12_2", "S12line225", "300"}});
    r.calculate();
    r.key("S12_2", "S12Line245", claim);
    r.calculate();
    r.expect({{"S12_2", "S12Line245", claim}, {"S12_2", "S12Line249", closing}, {"S12_2", "seeCalc470", claim}, {"S1_3", "S1Line341", claim}});
  }
}

TEST(Schedule12Pools, DevelopmentExpense) {
  runCases({
    // Empty adjustment block: its divisions by a blank line 346 give 0.
    {"nothing entered",
     {},
     {{"S12_3", "S12_3_30", "0"}, {"S12_3", "S12LineCC", "0"}, {"S12_3", "S12LineEE", "0"}, {"S12_3", "S12Line345", "0"},
      {"S12_3", "CCDE", "0"}, {"S12_3", "S12Part4Used", "0"}}},
    // Pool 10,000 + 5,000 = 15,000. Block: 347 = 5,000, G = 0, 370 = 0,
    // H = 0, I = 5,000, CC = 5,000 x 0.15 / 5,000 = 0.15, EE = 750.
    // Claim 30 % x (15,000 + 750) = 4,725; 10,275 left.
    {"additions and the maximum deduction",
     {{"S12_3", "S12Line300", "10000"}, {"S12_3", "S12Line303", "5000"}, {"S12_3", "S12Line346", "5000"}, {"S12_3", "S12LineAA", "5000"}},
     {{"S12_3", "S12_3_30", "15000"}, {"S12_3", "S12Line347", "5000"}, {"S12_3", "S12LineG", "0"}, {"S12_3", "S12LineH", "0"},
      {"S12_3", "S12LineI", "5000"}, {"S12_3", "S12LineCC", "0.15"}, {"S12_3", "S12LineDD", "0"}, {"S12_3", "S12LineEE", "750"},
      {"S12_3", "S12Line345", "4725"}, {"S12_3", "S12Line349", "10275"}, {"S12_3", "seeCalc475", "4725"}, {"S12_3", "seeCalc473", "4725"},
      {"S12_3", "CCDE", "1"}, {"S12", "IncludeT2S12", "1"}, {"S1_3", "S1Line340", "4725"}}},
    {"opening balance only",
     {{"S12_3", "S12Line300", "10000"}},
     {{"S12_3", "S12Line345", "3000"}, {"S12_3", "S12Line349", "7000"}}},
    // Column 2: 2,000 - 1,000 = 1,000 claimed at 30 %.
    {"column-2 pool claimed at 30 %",
     {{"S12_3", "S12Line350", "2000"}, {"S12_3", "S12Line385", "1000"}},
     {{"S12_3", "S12_3_31", "1000"}, {"S12_3", "S12Line395", "300"}, {"S12_3", "S12Line399", "700"}, {"S12_3", "S12Line345", "0"},
      {"S12_3", "S12_3_37", "0"}, {"S1_3", "S1Line340", "300"}}},
    // Column 2 -1,000 moves to column 1 (line 335): 9,000; claim 30 % of it,
    // 2,700 (the -1,000 lowers the claim once, through the pool).
    {"negative column-2 pool",
     {{"S12_3", "S12Line300", "10000"}, {"S12_3", "S12Line365", "1000"}},
     {{"S12_3", "S12_3_31", "-1000"}, {"S12_3", "S12Line335", "1000"}, {"S12_3", "S12_3_30", "9000"}, {"S12_3", "S12Line345", "2700"},
      {"S12_3", "S12Line349", "6300"}, {"S12_3", "S12Line395", "0"}, {"S12_3", "S12Line399", "0"}}},
    // A deduction above the pool: no claim (not a negative one), nothing is
    // carried forward and Schedule 1 adds the negative pool back.
    {"deduction above the pool",
     {{"S12_3", "S12Line315", "400"}},
     {{"S12_3", "S12_3_30", "-400"}, {"S12_3", "S12Line345", "0"}, {"S12_3", "S12Line349", "0"}, {"S12_3", "S12_3_36", "0"},
      {"S1_3", "S1Line340", "0"}, {"S1_2", "S1Line290", "400"}}},
  });
}

TEST(Schedule12Pools, OilAndGasPropertyExpense) {
  runCases({
    {"nothing entered",
     {},
     {{"S12_4", "COGPool", "0"}, {"S12_4", "S12LineJJ", "0"}, {"S12_4", "S12Line445", "0"}, {"S12_4", "CCOGPE", "0"},
      {"S12_4", "S12_4_29", "0"}, {"S12_4", "S12_4_30", "0"}}},
    // 447 = 1,000, L = 500, N = 500, HH = II = 0.05, JJ = 500;
    // claim 30 % x (1,000 + 500) = 450; 550 left.
    {"adjustment block",
     {{"S12_4", "S12Line405", "1000"}, {"S12_4", "S12Line446", "500"}, {"S12_4", "S12LineFF", "500"}},
     {{"S12_4", "COGPool", "1000"}, {"S12_4", "S12Line447", "1000"}, {"S12_4", "S12LineL", "500"}, {"S12_4", "S12LineN", "500"},
      {"S12_4", "S12LineHH", "0.05"}, {"S12_4", "S12LineII", "0.05"}, {"S12_4", "S12LineJJ", "500"}, {"S12_4", "S12Line445", "450"},
      {"S12_4", "S12Line449", "550"}, {"S12_4", "seeCalc476", "450"}, {"S1_3", "S1Line342", "450"}}},
    // Column 2 -200 reduces column 1 to 800 (line 440): claim 30 % = 240.
    {"negative column-2 pool",
     {{"S12_4", "S12Line400", "1000"}, {"S12_4", "S12Line470", "200"}},
     {{"S12_4", "S12_4_21", "-200"}, {"S12_4", "S12Line440", "200"}, {"S12_4", "COGPool", "800"}, {"S12_4", "S12LineM", "200"},
      {"S12_4", "S12LineN", "0"}, {"S12_4", "S12Line445", "240"}, {"S12_4", "S12Line449", "560"}, {"S12_4", "S12Line499", "0"}}},
    // Column 2: 10 % of 5,000 for a full year.
    {"column-2 claim at 10 %",
     {{"S12_4", "S12Line450", "5000"}},
     {{"S12_4", "S12Line495", "500"}, {"S12_4", "S12Line499", "4500"}, {"S12_4", "CCOGPE", "1"}, {"S1_3", "S1Line342", "500"}}},
    // 10 % of 5,000 x 146 / 365 = 200 in a short year.
    {"column-2 claim prorated for a short year",
     {{"S12_4", "S12Line450", "5000"}, {"System", "DaysinFY", "146"}},
     {{"S12_4", "S12Line495", "200"}}},
    // A disposition of 1,500 from a pool of 1,000: COGPool -500, no claim
    // here and nothing carried forward. Column 1 of the CCDE page has no room,
    // so line 380 takes the 500: column 2 is -500, moved into column 1 (line
    // 335), which is -500; Schedule 1 adds 500 back, once. Neither page
    // proposes a negative claim.
    {"disposition makes the pool negative",
     {{"S12_4", "S12Line400", "1000"}, {"S12_4", "S12Line420", "1500"}},
     {{"S12_4", "COGPool", "-500"}, {"S12_4", "S12Line445", "0"}, {"S12_4", "S12Line449", "0"}, {"S12_4", "S12Part5Used", "-500"},
      {"S12_3", "S12Line330", "0"}, {"S12_3", "S12Line380", "500"}, {"S12_3", "S12_3_31", "-500"}, {"S12_3", "S12Line335", "500"},
      {"S12_3", "S12_3_30", "-500"}, {"S12_3", "S12Line345", "0"}, {"S12_3", "S12Line349", "0"}, {"S1_2", "S1Line290", "500"},
      {"S1_3", "S1Line342", "0"}, {"S1_3", "S1Line340", "0"}, {"S12", "IncludeT2S12", "0"}}},
    // The same -500 against a CCDE column 1 of 2,000: all of it there
    // (1,500 left, claim 450), none in column 2, nothing added back.
    {"negative pool absorbed by CCDE column 1",
     {{"S12_4", "S12Line400", "1000"}, {"S12_4", "S12Line420", "1500"}, {"S12_3", "S12Line300", "2000"}},
     {{"S12_3", "S12Line330", "500"}, {"S12_3", "S12Line380", "0"}, {"S12_3", "S12_3_30", "1500"}, {"S12_3", "S12Line345", "450"},
      {"S12_3", "S12_3_31", "0"}, {"S1_2", "S1Line290", "0"}}},
    // Column 1 of 200 takes 200, column 2 of 1,000 the other 300: 700 left
    // there, claimed at 30 % = 210.
    {"negative pool split over both CCDE columns",
     {{"S12_4", "S12Line400", "1000"}, {"S12_4", "S12Line420", "1500"}, {"S12_3", "S12Line300", "200"}, {"S12_3", "S12Line350", "1000"}},
     {{"S12_3", "S12Line330", "200"}, {"S12_3", "S12Line380", "300"}, {"S12_3", "S12_3_30", "0"}, {"S12_3", "S12_3_31", "700"},
      {"S12_3", "S12Line345", "0"}, {"S12_3", "S12Line395", "210"}, {"S1_2", "S1Line290", "0"}}},
    // Line 495 typed with no column-2 pool is flagged; column 1 is -100, so
    // line 445 proposes nothing and is not flagged.
    {"claim without pool",
     {{"S12_4", "S12Line435", "100"}, {"S12_4", "S12Line495", "50"}, {"S12_4", "S12Line485", "10"}},
     {{"S12_4", "S12_4_30", "1"}, {"S12_4", "S12Line445", "0"}, {"S12_4", "S12_4_29", "0"}}},
  });
}

}  // namespace s12_pools_tests
