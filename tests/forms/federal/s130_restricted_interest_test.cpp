// Schedule 130 worked through all its pages: net interest and financing
// expenses above the ratio of adjusted taxable income restrict interest,
// which the loss continuity page carries forward; with room under the
// ratio, last year's restricted interest is deducted and excess capacity
// remains.
#include <gtest/gtest.h>

#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s130_restricted_interest_tests {

using StandInPage = morvane::testing::StandInPage<2>;
using sabrenix::testing::Entry;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "SCH33_2",            { "S33Line690", "S33Line790" } },
  { "AssociateWorkchart", { "Associate_CumCapital" } },
};
// clang-format on

/// The fourteen pages of Schedule 130 and the loss continuity page of
/// restricted interest, for a corporation of type 2 (not a CCPC).
struct LimitationReturn : sabrenix::testing::KeyedReturn {
  LimitationReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S130", {"S130_1", "S130_2", "S130_3", "S130_4", "S130_5", "S130_6", "S130_7", "S130_8", "S130_9", "S130_10",
                           "S130_11", "S130_12", "S130_13", "S130_14"});
    calc.loadForm("S4", {"Sch4_7"});
    key({{"System", "CompanyType", "2"}});
  }
};

constexpr auto runCases = &sabrenix::testing::runKeyedCases<LimitationReturn>;

// Net IFE of line 458 from IFE and interest income (section A), line 469 of
// 40,000 (section D), 2,000,000 before the add-backs (amount A of section
// E), the 30 % ratio on both sections F and G and on line L of section J,
// and 50,000 of restricted interest carried from last year.
std::vector<Entry> corporation(const char* expenses) {
  return {{"S130_4", "S130Part2A_Line2", expenses}, {"S130_4", "S130Part2A_Line19", "100000"},
          {"S130_6", "S130Part2D_VarA_Line1", "50000"}, {"S130_6", "S130Part2D_VarB_Line2", "10000"},
          {"S130_8", "S130Part2E_VarA_Line1", "2000000"}, {"S130_10", "S130Part2F_Line2", "0.3"},
          {"S130_10", "S130Part2G_LineJ", "0.3"}, {"S130_12", "S130Part2J_LineL", "0.3"}, {"Sch4_7", "S4Line700", "50000"}};
}

TEST(Schedule130, NetInterestAboveTheRatioIsRestrictedAndCarriedForward) {
  runCases({
      {"458 = 1,400,000, ATI 470 = 3,360,000, capacity 1,008,000 + 40,000; ratio (1,400,000 - 1,048,000) / 1,500,000 = 0.23; "
       "amount A = 0.23 x 1,500,000 = 345,000; no capacity for last year's 50,000",
       corporation("1500000"),
       {{"S130_4", "S130Part2A_VariableA", "1500000"}, {"S130_4", "S130Part2A_Line458", "1400000"},
        {"S130_6", "S130Part2D_VarB_Line469", "40000"}, {"S130_8", "S130Part2F_VarC", "1400000"},
        {"S130_9", "S130Part2E_VarC_LineC", "40000"}, {"S130_9", "S130Part2E_VarC_Line470", "3360000"},
        {"S130_10", "S130Part2F_LineA", "1008000"}, {"S130_10", "S130Part2F_LineE", "1048000"}, {"S130_10", "S130Part2F_LineF", "0"},
        {"S130_10", "S130Part2G_LineB", "352000"}, {"S130_10", "S130Part2G_LineC", "0"}, {"S130_11", "S130Part2I_LineA", "50000"},
        {"S130_11", "S130Part2I_Line496", "0"}, {"S130_11", "S130Part2H_Line492", "0"}, {"S130_12", "S130Part2J_LineB", "1008000"},
        {"S130_12", "S130Part2J_LineE", "352000"}, {"S130_12", "S130Part2J_Line499", "0.23"}, {"S130_12", "S130Part2J_LineK", "345000"},
        {"S130_14", "S130Part2O_LineA", "345000"}, {"S130_14", "S130Part2M_LineC", "0"}, {"S130_1", "IncludeT2S130", "1"},
        {"S130_1", "S130_print1", "1"}, {"Sch4_7", "S4Line710", "345000"}, {"Sch4_7", "S4Line730", "0"}, {"Sch4_7", "S4Line780", "395000"}}},
      {"458 = 500,000 under the capacity: last year's 50,000 is deducted and 228,000 of excess capacity remains",
       corporation("600000"),
       {{"S130_4", "S130Part2A_Line458", "500000"}, {"S130_9", "S130Part2E_VarC_Line470", "2460000"},
        {"S130_10", "S130Part2F_LineF", "278000"}, {"S130_11", "S130Part2I_Line496", "50000"}, {"S130_10", "S130Part2F_LineG", "228000"},
        {"S130_11", "S130Part2H_Line492", "228000"}, {"S130_12", "S130Part2J_LineE", "-278000"}, {"S130_12", "S130Part2J_Line499", "0"},
        {"S130_14", "S130Part2O_LineA", "0"}, {"S130_1", "S130_print1", "0"}, {"Sch4_7", "S4Line730", "50000"},
        {"Sch4_7", "S4Line780", "0"}}},
      {"10,000 of interest allocated from a partnership: ratio 359,000 / 1,510,000 = 0.24, line C = 2,400 added back, "
       "amount A = 0.24 x 1,500,000 + 2,400",
       [] {
         std::vector<Entry> entries = corporation("1500000");
         entries.push_back({"S130_3", "S130Part6_Col3_1", "10000"});
         return entries;
       }(),
       {{"S130_3", "S130Part1_LineI1", "10000"}, {"S130_4", "S130Part2A_Line14", "10000"}, {"S130_9", "S130Part2E_VarC_Line470", "3370000"},
        {"S130_12", "S130Part2J_LineE", "359000"}, {"S130_12", "S130Part2J_Line499", "0.24"}, {"S130_12", "S130Part2J_LineJ", "1500000"},
        {"S130_14", "S130Part2M_LineA", "10000"}, {"S130_14", "S130Part2M_LineC", "2400"}, {"S130_14", "S130Part2O_LineA", "362400"}}},
  });
}

}  // namespace s130_restricted_interest_tests
