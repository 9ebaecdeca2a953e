// The capital dividend account, worked by hand: the current year's row of
// the history from the return, earlier years keyed on the workchart, the
// filled rows packed onto Schedule 89's page 3 with running totals, and the
// account's balance on line 430.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s89_account_tests {

using sabrenix::testing::Entry;
using sabrenix::testing::KeyedCase;
using StandInPage = morvane::testing::StandInPage<4>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "S6_3",   { "S6Line890" } },
  { "S3A",    { "Section83Dividends" } },
  { "S3B",    { "S3Line510" } },
  { "S89_2",  { "S89Part2NTCGTot", "S89Part2CDRTot", "S89Part2CDPayableTot", "S89ReportPart2A" } },
};
// clang-format on

/// The workchart, Schedule 89's page 3 and Part 6, with the stand-ins, for a
/// tax year ending on December 31, 2025.
struct AccountReturn : sabrenix::testing::KeyedReturn {
  AccountReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    package.addForm("S89Part1Workchart", {"S89Part1Workchart"}, true, true);
    package.addForm("S89", {"S89_1"}, true, true);
    package.addForm("S89Part6", {"S89_4"}, false, true);
    calc.loadForm("S89Part1Workchart", {"S89Part1Workchart"}, true);
    calc.loadForm("S89", {"S89_1"}, true);
    calc.loadForm("S89Part6", {"S89_4"});
    key({{"System", "FYEnd", "2025.365"}});
  }

  std::string rowList(int copy) const { return text("S89Part1Workchart", "CDAValidRows", copy); }
};
constexpr auto runCases = &sabrenix::testing::runKeyedCases<AccountReturn>;

// A capital gain of 50,001 this year (the non-taxable half 25,000.50, in
// whole dollars), a capital dividend received of 12,000 and one of 5,000
// paid: the account holds 25,001 + 12,000 - 5,000 = 32,001.
TEST(Schedule89Account, FromTheNonTaxableHalfOfAGainAndACapitalDividendReceived) {
  AccountReturn r;
  r.key({{"S6_3", "S6Line890", "50001"}, {"S3A", "Section83Dividends", "12000"}, {"S3B", "S3Line510", "5000"}});
  r.calculate();
  r.expect({{"S89Part1Workchart", "S89Part1Col2_0", "25001"}, {"S89Part1Workchart", "S89Part1Co3_0", "12000"},
            {"S89Part1Workchart", "IsCDARowCur", "1"},        {"S89Part1Workchart", "CurYrDataCDA", "1"},
            {"S89_1", "S89L110_1", "25001"},                   {"S89_1", "S89L120_1", "12000"},
            {"S89_1", "S89L160_1", "5000"},                    {"S89_1", "S89Part2BCol1", "2025.365"},
            {"S89_1", "S89Part2BRow1", "1"},                   {"S89_1", "S89Part1Col2_Total", "25001"},
            {"S89_4", "S89Pg3LineA", "25001"},                 {"S89_4", "S89Pg3LineB", "12000"},
            {"S89_4", "S89Pg3LineI", "37001"},                 {"S89_4", "S89Pg3LineJ", "5000"},
            {"S89_4", "S89Pg3Line430", "32001"},               {"S89_4", "Print89_4", "1"},
            {"S89_1", "Print89", "1"},                         {"S89_1", "IsCurrentYearRow", "1"}});
  EXPECT_EQ(r.rowList(0), "0000");
  EXPECT_EQ(r.text("S89_1", "S89Part2BCol1P"), "20251231");
}

// Column totals of 100 to 600 and Part 2 totals of 10, 20 and 60: lines A
// 110, B 220, D 300, F 400, G 500, I 1,530, J 660 and 430 of 870. Line 140's
// total counts once, on line F.
TEST(Schedule89Account, LinesAToFourThirty) {
  runCases({
    {"every column and Part 2",
     {{"S89Part1Workchart", "S89Part1Col1_1", "2024.365"}, {"S89Part1Workchart", "S89Part1Col2_1", "100"},
      {"S89Part1Workchart", "S89Part1Co3_1", "200"},       {"S89Part1Workchart", "S89Part1Co4_1", "300"},
      {"S89Part1Workchart", "S89Part1Co5_1", "400"},       {"S89Part1Workchart", "S89Part1Co6_1", "500"},
      {"S89Part1Workchart", "S89Part1Co7_1", "600"},       {"S89_2", "S89Part2NTCGTot", "10"},
      {"S89_2", "S89Part2CDRTot", "20"},                   {"S89_2", "S89Part2CDPayableTot", "60"}},
     {{"S89_4", "S89Pg3LineA", "110"}, {"S89_4", "S89Pg3LineB", "220"}, {"S89_4", "S89Pg3LineD", "300"}, {"S89_4", "S89Pg3LineF", "400"},
      {"S89_4", "S89Pg3LineG", "500"}, {"S89_4", "S89Pg3LineI", "1530"}, {"S89_4", "S89Pg3LineJ", "660"}, {"S89_4", "S89Pg3Line430", "870"}}},
    {"lines 400 to 420 add straight in; line J typed over above line I gives a negative balance",
     {{"S89_4", "S89Pg3Line400", "5"}, {"S89_4", "S89Pg3Line410", "7"}, {"S89_4", "S89Pg3Line420", "9"}, {"S89_4", "S89Pg3LineJ", "100"}},
     {{"S89_4", "S89Pg3LineI", "21"}, {"S89_4", "S89Pg3Line430", "-79"}, {"S89_4", "Print89_4", "1"}, {"S89_1", "Print89", "1"}}},
    {"an empty history and no balance prints nothing",
     {},
     {{"S89_4", "S89Pg3Line430", "0"}, {"S89_4", "Print89_4", "0"}, {"S89_1", "Print89", "0"}}},
    {"a capital loss this year lowers the account",
     {{"S6_3", "S6Line890", "-3001"}, {"S89Part1Workchart", "S89Part1Col1_1", "2024.365"}, {"S89Part1Workchart", "S89Part1Co3_1", "4000"}},
     {{"S89Part1Workchart", "IsCDARowCur", "1"}, {"S89_1", "S89L110_1", "-1501"}, {"S89_1", "S89L120_2", "4000"},
      {"S89_4", "S89Pg3Line430", "2499"}}},
  });
}

// Rows are listed only with a date and an amount, copy by copy; page 3
// packs them, fifteen to a copy, and its totals run over its copies.
TEST(Schedule89Account, TheHistoryPacksFilledRowsAcrossCopies) {
  AccountReturn r;
  r.calc.setCopyCount("S89Part1Workchart", 3);
  r.key("S89Part1Workchart", "S89Part1Col1_1", "2024.365", 0);
  r.key("S89Part1Workchart", "S89Part1Co5_1", "700", 0);
  r.key("S89Part1Workchart", "S89Part1Col1_2", "2023.365", 0);  // a date alone is not listed
  r.key("S89Part1Workchart", "S89Part1Co6_4", "50", 1);         // an amount alone is not listed
  r.key("S89Part1Workchart", "S89Part1Co4_0", "9", 1);          // row 0 of a later copy never counts
  r.key("S89Part1Workchart", "S89Part1Col1_3", "2015.365", 2);
  r.key("S89Part1Workchart", "S89Part1Co5_3", "30", 2);
  r.key("S89Part1Workchart", "S89Part1Col1_14", "2010.365", 2);
  r.key("S89Part1Workchart", "S89Part1Co5_14", "1", 2);
  r.key("S3A", "Section83Dividends", "80");
  r.calculate();
  EXPECT_EQ(r.rowList(0), "00000001");
  EXPECT_EQ(r.rowList(1), "00000001");
  EXPECT_EQ(r.rowList(2), "0000000102030214");
  r.expect({{"S89Part1Workchart", "CurYrDataCDA", "1"}, {"S89_1", "seeFunctionField5", "1"}, {"S89_1", "S89L140_2", "700"},
            {"S89_1", "S89L140_3", "30"}, {"S89_1", "S89L140_4", "1"}, {"S89_1", "S89L140_5", "0"}, {"S89_1", "S89Part1Col5_Total", "731"},
            {"S89_4", "S89Pg3LineF", "731"}, {"S89_4", "S89Pg3LineB", "80"}});
  EXPECT_TRUE(r.amount("S89Part1Workchart", "CurYrDataCDA", 1) == morvane::Decimal(1));
  EXPECT_TRUE(r.amount("S89Part1Workchart", "IsCDARowCur", 1) == morvane::Decimal(0));
}

// Sixteen filled rows need two copies of page 3; the second shows the
// sixteenth on its first row, and its totals cover both copies.
TEST(Schedule89Account, SixteenRowsTakeTwoCopiesOfPageThree) {
  AccountReturn r;
  for (int row = 1; row <= 14; ++row) {
    r.key("S89Part1Workchart", ("S89Part1Col1_" + std::to_string(row)).c_str(), "2020.365", 0);
    r.key("S89Part1Workchart", ("S89Part1Co6_" + std::to_string(row)).c_str(), "10", 0);
  }
  r.key("S3A", "Section83Dividends", "5");
  r.calc.setCopyCount("S89Part1Workchart", 2);
  r.key("S89Part1Workchart", "S89Part1Col1_1", "2005.365", 1);
  r.key("S89Part1Workchart", "S89Part1Co6_1", "3", 1);
  r.calculate();
  r.expect({{"S89_1", "seeFunctionField5", "2"}, {"S89_4", "S89Pg3LineG", "143"}});
  ASSERT_EQ(r.doc.findForm("S89")->copyCount(), 2);
  EXPECT_TRUE(r.amount("S89_1", "S89L150_1", 1) == morvane::Decimal(3));
  EXPECT_TRUE(r.amount("S89_1", "S89Part1Col6_Total", 0) == morvane::Decimal(140));
  EXPECT_TRUE(r.amount("S89_1", "S89Part1Col6_Total", 1) == morvane::Decimal(143));
}

/// The schedule's pages without stand-ins: the workchart, pages 2 to 4 and
/// Part 6.
struct ScheduleReturn : sabrenix::testing::KeyedReturn {
  ScheduleReturn() {
    registerSabrenixClasses(registry);
    package.addForm("S89Part1Workchart", {"S89Part1Workchart"}, true, true);
    package.addForm("S89", {"S89_1"}, true, true);
    package.addForm("S89a", {"S89_2"}, false, true);
    package.addForm("S89_2", {"S89_3a", "S89_3", "S89_4"}, false, true);
    calc.loadForm("S89Part1Workchart", {"S89Part1Workchart"}, true);
    calc.loadForm("S89", {"S89_1"}, true);
    calc.loadForm("S89a", {"S89_2"});
    calc.loadForm("S89_2", {"S89_3a", "S89_3", "S89_4"});
  }
};
constexpr auto runScheduleCases = &sabrenix::testing::runKeyedCases<ScheduleReturn>;

// Part 2A keyed on page 2: the non-taxable capital gains, capital dividends
// received and payable join lines A, B and J; the other columns only
// report. Cents add to the cent.
TEST(Schedule89Account, PartTwoAReachesLinesABAndJ) {
  ScheduleReturn r;
  for (int row = 1; row <= 12; ++row) r.key("S89_2", ("S89Part2NTCG" + std::to_string(row)).c_str(), "0.50");
  r.key({{"S89_2", "S89Part2CDR12", "300"}, {"S89_2", "S89Part2CDPayable3", "100"}, {"S89_2", "S89Part2PLID1", "40"},
         {"S89_2", "S89Part2YearEnd3", "2020.365"}});
  r.calculate();
  r.expect({{"S89_2", "S89Part2NTCGTot", "6"},  {"S89_2", "S89Part2CDRTot", "300"}, {"S89_2", "S89Part2PLIDTot", "40"},
            {"S89_2", "S89ReportPart2A", "1"},   {"S89_2", "S89Part2ARow3", "0"},     {"S89_4", "S89Pg3LineA", "6"},
            {"S89_4", "S89Pg3LineB", "300"},     {"S89_4", "S89Pg3LineJ", "100"},     {"S89_4", "S89Pg3Line430", "206"},
            {"S89_1", "Print89", "1"},           {"S89_2", "Print89_2", "1"}});
}

// Page 4: Part 3 takes year ends to the end of 2000, Part 3b from 2001 to
// 2017 (dates as year.day).
TEST(Schedule89Account, PartsThreeAndThreeBAndTheirPeriods) {
  runScheduleCases({
    {"a Part 3 row at the end of 2000 reports and prints the schedule",
     {{"S89_3a", "S89Part3YearEnd1", "2000.366"}, {"S89_3a", "S89Part2ECPA1", "10"}},
     {{"S89_3a", "S89Part3Row1", "1"}, {"S89_3a", "S89ReportPart3", "1"}, {"S89_3a", "S89Part2Error", "0"}, {"S89_1", "Print89", "1"},
      {"S89_3a", "Print89_2", "1"}}},
    {"a Part 3 date in 2001 is out of its period (page 2 looks for dates after 2008); a date without amounts does not report",
     {{"S89_3a", "S89Part3YearEnd4", "2001.001"}},
     {{"S89_3a", "S89Part2Error", "1"}, {"S89_2", "S89Part2Error", "0"}, {"S89_3a", "S89ReportPart3", "0"}}},
    {"Part 3b dates before 2001 and after 2017 are out of its period",
     {{"S89_3a", "S89Part2BYearEnd1", "2000.366"}, {"S89_3a", "S89Part2BYearEnd2", "2017.365"}},
     {{"S89_3a", "S89Part2BError", "1"}}},
    {"Part 3b from 2001 to 2017 is in its period",
     {{"S89_3a", "S89Part2BYearEnd1", "2001.001"}, {"S89_3a", "S89Part2BYearEnd2", "2017.365"}, {"S89_3a", "S89Part2BYearEnd3", "2018.001"}},
     {{"S89_3a", "S89Part2BError", "1"}}},
    {"a line 280 amount without a date counts in the total and prints the page alone",
     {{"S89_3a", "S89Part2BLine2805", "75"}, {"S89_3a", "S89Part2BLine2806", "25"}},
     {{"S89_3a", "S89Part3bRow5", "0"}, {"S89_3a", "S89Part2BLine280Tot", "100"}, {"S89_3a", "Print89_2", "1"}, {"S89_1", "Print89", "0"}}},
  });
}

// Page 5: a Part 4 or 5 row counts with its texts and a date.
TEST(Schedule89Account, PartsFourAndFiveCountCompleteRows) {
  ScheduleReturn r;
  for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
           {"S89Part4_300_15", "Director"}, {"S89Part4_310a_15", "123456789"}, {"S89Part4_310b_15", "RC01"},
           {"S89Part4_300_2", "Officer"}, {"S89Part4_310a_2", "987654321"},
           {"S89Part5_330_3", "Signing officer"}, {"S89Part5_335_3", "A1"}, {"S89Part5_330_4", "No date"}, {"S89Part5_335_4", "B2"}}) {
    r.calc.setValue("S89_3", field, 0, morvane::Value(value));
  }
  r.key({{"S89_3", "S89Part4_320_15", "2025.100"}, {"S89_3", "S89Part4_320_2", "2025.100"}, {"S89_3", "S89Part5_340_3", "2025.200"}});
  r.calculate();
  r.expect({{"S89_3", "S89Part4Row15", "1"}, {"S89_3", "S89Part4Row2", "0"}, {"S89_3", "S89ReportPart4", "1"}, {"S89_3", "S89Part5Row3", "1"},
            {"S89_3", "S89Part5Row4", "0"}, {"S89_3", "S89ReportPart5", "1"}, {"S89_1", "Print89", "1"}, {"S89_3", "Print89_3", "1"}});
}

// Page 1: the identification and contact from the return; it prints with a
// balance or a history adding to more than zero.
TEST(Schedule89Account, PageOneIdentifiesAndPrintsWithABalance) {
  using IdStandIn = morvane::testing::StandInPage<8>;
  static constexpr IdStandIn kId[] = {{"ID", {"IDLine011", "IDLine012", "IDLine015", "IDLine016", "IDLine018", "Line950", "Line951", "Line959"}}};
  struct PageOneReturn : sabrenix::testing::KeyedReturn {
    PageOneReturn() {
      registerSabrenixClasses(registry);
      morvane::testing::registerStandIns<kId>(*this);
      calc.loadForm("ID", {"ID"});
      package.addForm("S89a", {"S89a_1"}, false, true);
      package.addForm("S89Part6", {"S89_4"}, false, true);
      calc.loadForm("S89a", {"S89a_1"});
      calc.loadForm("S89Part6", {"S89_4"});
    }
    void keyText(const char* page, const char* field, const char* value) { calc.setValue(page, field, 0, morvane::Value(std::string(value))); }
  };
  PageOneReturn r;
  r.keyText("ID", "IDLine011", "12 Main Street");
  r.keyText("ID", "Line950", "Tremblay");
  r.doc.setSystemValue("CompanyName", morvane::Value(std::string("Maple Holdings Ltd")));
  r.calculate();
  EXPECT_EQ(r.text("S89a_1", "S89_002"), "Maple Holdings Ltd");
  EXPECT_EQ(r.text("S89a_1", "seeCalc547"), "12 Main Street ");
  EXPECT_EQ(r.text("S89a_1", "S89_019"), " Tremblay");
  r.expect({{"S89a_1", "Print89a", "0"}});
  r.key("S89_4", "S89Pg3LineJ", "50");
  r.calculate();
  r.expect({{"S89_4", "S89Pg3Line430", "-50"}, {"S89a_1", "Print89a", "1"}});
}

// The filing status follows page 1's answers.
struct StatusReturn : sabrenix::testing::KeyedReturn {
  StatusReturn() {
    registerSabrenixClasses(registry);
    package.addForm("S89a", {"S89a_1"}, false, true);
    package.addForm("S89Validity", {"S89Validity"}, false, true);
    calc.loadForm("S89a", {"S89a_1"});
    calc.loadForm("S89Validity", {"S89Validity"});
  }
};

TEST(Schedule89Account, FilingStatus) {
  sabrenix::testing::runKeyedCases<StatusReturn>({
    {"page 1 untouched",
     {},
     {{"S89Validity", "S89Field004Empty", "1"}, {"S89Validity", "S89Field003Empty", "0"}, {"S89Validity", "S89Field005Empty", "0"},
      {"S89Validity", "S89FileInvalid", "1"}, {"S89Validity", "S89FileValid", "0"}}},
    {"not a verification request: valid whatever the rest",
     {{"S89a_1", "S89_004No", "yes"}},
     {{"S89Validity", "S89FileInvalid", "0"}, {"S89Validity", "S89FileValid", "1"}}},
    {"a verification request without a date or the second answer",
     {{"S89a_1", "S89_004Yes", "yes"}},
     {{"S89Validity", "S89Field003Empty", "1"}, {"S89Validity", "S89Field005Empty", "1"}, {"S89Validity", "S89FileInvalid", "1"}}},
    {"a verification request with its date and both answers",
     {{"S89a_1", "S89_004Yes", "yes"}, {"S89a_1", "S89_003", "2025.365"}, {"S89a_1", "S89_005No", "yes"}},
     {{"S89Validity", "S89FileValid", "1"}}},
  });
}

}  // namespace s89_account_tests
