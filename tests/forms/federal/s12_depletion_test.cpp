// Schedule 12 page 1 worked by hand: the depletion blocks, the line 170
// limit of a quarter of the income left, the claims reaching Schedule 1 and
// whether the schedule is in the return and prints.
#include <gtest/gtest.h>

#include <vector>

#include "s12_fixture.h"

namespace s12_depletion_tests {

using s12_fixture::DepletionReturn;
using s12_fixture::Schedule12Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

template <typename Return>
void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Return r;
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(Schedule12Depletion, FirstBlockBalancesAndClaimsWithoutPool) {
  runCases<Schedule12Return>({
    {"nothing entered",
     {},
     {{"S12", "S12_1", "1"}, {"S12", "CEDB", "0"}, {"S12", "CMEDB", "0"}, {"S12", "S12_12", "0"}, {"S12", "IncludeT2S12", "0"},
      {"S12", "PrintResources", "0"}, {"S12", "S12_40", "0"}, {"S12", "S12_44", "0"}, {"S12", "S12Line170", "0"}}},
    // 100 + 50 - 20 = 130; a claim of 200 leaves 0, not -70.
    {"claim above the left pool",
     {{"S12", "S12Line101", "100"}, {"S12", "S12Line105", "50"}, {"S12", "S12Line110", "20"}, {"S12", "S12Line115", "200"},
      {"T2_1", "PrintT2", "yes"}},
     {{"S12", "S12_21", "130"}, {"S12", "S12Line120", "0"}, {"S12", "S12_27", "0"}, {"S12", "CEDB", "1"}, {"S12", "S12_12", "1"},
      {"S12", "IncludeT2S12", "1"}, {"S12", "PrintResources", "1"}, {"S12", "S12_40", "1"}, {"S12", "seeCalc460", "200"},
      {"S12", "seeCalc429", "200"}, {"S1_3", "S1Line344", "200"}}},
    {"left claim without opening amount or addition",
     {{"S12", "S12Line115", "100"}},
     {{"S12", "S12_27", "1"}, {"S12", "S12_21", "0"}, {"S12", "S12Line120", "0"}, {"S12", "IncludeT2S12", "0"}}},
    // 50 - 100 leaves 0; line 132 is an addition, so the claim has a pool.
    {"right claim with line 132 only",
     {{"S12", "S12Line132", "50"}, {"S12", "S12Line140", "100"}},
     {{"S12", "S12_28", "0"}, {"S12", "S12_22", "50"}, {"S12", "S12Line145", "0"}, {"S12", "seeCalc458", "100"}}},
    {"right claim without pool",
     {{"S12", "S12Line135", "30"}, {"S12", "S12Line140", "100"}},
     {{"S12", "S12_28", "1"}, {"S12", "S12_22", "-30"}}},
    // A negative sub-total alone does not bring the schedule in; the
    // has-data sum of line 110 and the sub-total is 50 - 50 = 0.
    {"reduction above the left pool",
     {{"S12", "S12Line110", "50"}, {"T2_1", "PrintT2", "yes"}},
     {{"S12", "S12_21", "-50"}, {"S12", "CEDB", "0"}, {"S12", "IncludeT2S12", "0"}, {"S12", "PrintResources", "0"}}},
    {"printing needs the T2 printed",
     {{"S12", "S12Line101", "100"}},
     {{"S12", "IncludeT2S12", "1"}, {"S12", "PrintResources", "0"}}},
  });
}

// Second block 30 + 10 = 40 against a quarter of net income before the
// resource deductions, after the claims of lines 115 and 140.
TEST(Schedule12Depletion, SecondBlockClaimLimitedToAQuarterOfIncome) {
  const std::vector<Entry> block = {{"S12", "S12Line155", "30"}, {"S12", "S12Line160", "10"}};
  auto with = [&block](std::vector<Entry> more) {
    more.insert(more.begin(), block.begin(), block.end());
    return more;
  };
  runCases<DepletionReturn>({
    // Quarter of 100 = 25 < 40: claim 25, 15 left.
    {"quarter of income below the pool",
     with({{"S1_3", "NIPreResource", "100"}}),
     {{"S12", "seeCalc467", "40"}, {"S12", "seeCalc468", "40"}, {"S12", "seeCalc469", "40"}, {"S12", "S12_34", "40"},
      {"S12", "S12Line170", "25"}, {"S12", "S12Line175", "15"}, {"S12", "seeCalc430", "25"}, {"S12", "seeCalc429", "25"},
      {"S12", "CMEDB", "1"}}},
    // Quarter of 1,000 = 250 > 40: the whole pool.
    {"pool below the quarter of income",
     with({{"S1_3", "NIPreResource", "1000"}}),
     {{"S12", "S12Line170", "40"}, {"S12", "S12Line175", "0"}}},
    {"no income",
     with({}),
     {{"S12", "S12Line170", "0"}, {"S12", "S12Line175", "40"}}},
    {"a loss",
     with({{"S1_3", "NIPreResource", "-500"}}),
     {{"S12", "S12Line170", "0"}, {"S12", "S12Line175", "40"}}},
    // Income 100 less claims of 60 + 60: the quarter is negative.
    {"first-block claims above income",
     with({{"S1_3", "NIPreResource", "100"}, {"S12", "S12Line101", "60"}, {"S12", "S12Line115", "60"}, {"S12", "S12Line126", "60"},
           {"S12", "S12Line140", "60"}}),
     {{"S12", "S12Line170", "0"}, {"S12", "seeCalc429", "120"}}},
    // Income 1,000 less 200 = 800; quarter 200 against the pool of 40.
    {"first-block claims reduce the income",
     with({{"S1_3", "NIPreResource", "1000"}, {"S12", "S12Line101", "200"}, {"S12", "S12Line115", "200"}}),
     {{"S12", "S12Line170", "40"}}},
    {"reduction above the second block",
     with({{"S1_3", "NIPreResource", "1000"}, {"S12", "S12Line165", "100"}}),
     {{"S12", "S12_34", "-60"}, {"S12", "S12Line170", "0"}, {"S12", "S12Line175", "0"}}},
  });
}

// The whole cycle with Schedule 1: the limit's base is the income before
// the depletion it limits, so the claim settles on a quarter of that income
// and net income is what is left after it.
TEST(Schedule12Depletion, LimitSettlesOnIncomeBeforeTheDepletion) {
  runCases<Schedule12Return>({
    // Income 100, pool 40: claim 25 (not the 19.92 a base net of the claim
    // itself would settle on); net income 100 - 25 = 75.
    {"quarter of the income before the claim",
     {{"S1", "NetEarnings", "100"}, {"S12", "S12Line155", "40"}},
     {{"S1_3", "NIPreResource", "100"}, {"S12", "S12Line170", "25"}, {"S12", "S12Line175", "15"}, {"S1_3", "S1Line344", "25"},
      {"S1", "NetIncome", "75"}}},
    // Line 115 claims 20: quarter of (100 - 20) = 20; depletion 40, net 60.
    {"first-block claim taken off the base",
     {{"S1", "NetEarnings", "100"}, {"S12", "S12Line155", "40"}, {"S12", "S12Line101", "60"}, {"S12", "S12Line115", "20"}},
     {{"S1_3", "NIPreResource", "100"}, {"S12", "S12Line170", "20"}, {"S1_3", "S1Line344", "40"}, {"S1", "NetIncome", "60"}}},
    // Income 1,000 with another deduction of 200 on line 309: base 800,
    // quarter 200 above the pool of 40; net 1,000 - 200 - 40 = 760.
    {"other deductions of the page counted once",
     {{"S1", "NetEarnings", "1000"}, {"S12", "S12Line155", "40"}, {"S1_3", "S1Line309", "200"}},
     {{"S1_3", "NIPreResource", "800"}, {"S12", "S12Line170", "40"}, {"S1", "NetIncome", "760"}}},
  });
}

}  // namespace s12_depletion_tests
