// The general tax reductions of T2 page 5 and its business limit assignment
// table, with T2 page 4's lines and flags keyed on a stand-in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sabrenix.h"
#include "stand_in_pages.h"
#include "keyed_return.h"
#include "test_return.h"

namespace sabrenix {
namespace {

using testing::Entry;
using testing::Expected;

using morvane::Decimal;
using morvane::Document;
using morvane::Page;
using morvane::Value;

using StandInPage = morvane::testing::StandInPage<8>;

// Test-only stand-ins, each a page of keyed-in fields: T2 page 4 stands in
// for its real class so that each case keys the lines it gives this page;
// the other pages are written elsewhere or later.
// clang-format off
constexpr StandInPage kStandIns[] = {
  { "T2_4",  { "CCPCAllYear", "substantive", "Line400", "Line405", "Line410", "T2Line428" } },
  { "ID",    { "T2_4TypeCorp", "InvestCorpNo" } },
  { "T2_1",  { "PrintT200" } },
  { "T2_3",  { "TaxableIncome" } },
  { "T2_6",  { "Line440" } },
  { "S7_4",  { "S7Line520" } },
  { "S27_4", { "S27LineV", "S27LineY" } },
  { "S27_6", { "S27_6_27" } },
};
// clang-format on

/// T2 page 5 with the stand-ins, for a year starting 1 January 2025.
struct ReductionReturn : testing::KeyedReturn {
  ReductionReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("T2_5");
    key({{"System", "FYStart", "2025.001"}});
  }


};

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ReductionReturn r;
    r.key(row.entries);
    r.calc.fullCalculation();
    r.expect(row.expected);
  }
}

// A CCPC throughout the year whose page 4 lines are all `limit`, with
// taxable income `taxable`, then the case's own entries.
std::vector<Entry> ccpc(const char* taxable, const char* limit, std::initializer_list<Entry> more = {}) {
  std::vector<Entry> entries = {{"T2_4", "CCPCAllYear", "yes"}, {"T2_3", "TaxableIncome", taxable},
                                {"T2_4", "Line400", limit},      {"T2_4", "Line405", limit},
                                {"T2_4", "Line410", limit},      {"T2_4", "T2Line428", limit}};
  entries.insert(entries.end(), more);
  return entries;
}

// The general tax reduction for CCPCs: 13 % of taxable income less the
// income taxed at other rates (amounts B to F), rounded to whole dollars.
TEST(T2Page5GeneralTaxReduction, CcpcSection) {
  runCases({
      {"600,000 of taxable income, a 500,000 base: I = 13 % of 100,000",
       ccpc("600000", "500000"),
       {{"T2_5", "T2_5_1", "1"}, {"T2_5", "T2_5_35", "0"}, {"T2_5", "T2_5_2", "600000"}, {"T2_5", "T2_5_6", "500000"},
        {"T2_5", "T2_5_8", "500000"}, {"T2_5", "T2_5_9", "100000"}, {"T2_5", "GTRCLineL", "13000"},
        {"T2_5", "T2_5_36", "0"}, {"T2_5", "GTRLineV", "0"}}},
      {"aggregate investment income of 150,000: G = 650,000, H = I = 0",
       ccpc("600000", "500000", {{"T2_6", "Line440", "150000"}}),
       {{"T2_5", "T2_5_7", "150000"}, {"T2_5", "T2_5_8", "650000"}, {"T2_5", "T2_5_9", "0"},
        {"T2_5", "GTRCLineL", "0"}}},
      {"Schedule 27: B = lesser of 30,000 and 20,000, C = 10,000; H = 600,000 - 430,000",
       ccpc("600000", "400000", {{"S27_4", "S27LineV", "30000"}, {"S27_4", "S27LineY", "20000"},
                                 {"S27_6", "S27_6_27", "10000"}}),
       {{"T2_5", "T2_5_3", "20000"}, {"T2_5", "T2_5_4", "10000"}, {"T2_5", "T2_5_8", "430000"},
        {"T2_5", "T2_5_9", "170000"}, {"T2_5", "GTRCLineL", "22100"}}},
      {"E is the least of the four lines of page 4",
       {{"T2_4", "CCPCAllYear", "yes"}, {"T2_3", "TaxableIncome", "600000"}, {"T2_4", "Line400", "450000"},
        {"T2_4", "Line405", "600000"}, {"T2_4", "Line410", "500000"}, {"T2_4", "T2Line428", "480000"}},
       {{"T2_5", "T2_5_6", "450000"}, {"T2_5", "GTRCLineL", "19500"}}},
      {"13 % of 100,003 = 13,000.39 rounds down", ccpc("600003", "500000"), {{"T2_5", "GTRCLineL", "13000"}}},
      {"13 % of 100,004 = 13,000.52 rounds up", ccpc("600004", "500000"), {{"T2_5", "GTRCLineL", "13001"}}},
      {"a substantive CCPC: E is 0, F is its investment income",
       {{"T2_4", "substantive", "yes"}, {"T2_3", "TaxableIncome", "300000"}, {"T2_6", "Line440", "40000"}},
       {{"T2_5", "T2_5_1", "1"}, {"T2_5", "T2_5_6", "0"}, {"T2_5", "T2_5_7", "40000"}, {"T2_5", "T2_5_8", "40000"},
        {"T2_5", "T2_5_9", "260000"}, {"T2_5", "GTRCLineL", "33800"}}},
      {"a cooperative corporation", {{"ID", "T2_4TypeCorp", "yes"}, {"T2_3", "TaxableIncome", "100000"}},
       {{"T2_5", "T2_5_1", "1"}, {"T2_5", "GTRCLineL", "13000"}}},
  });
}

// Personal services business income enters the subtotals only for tax years
// that start after 31 October 2011; the lines show it either way.
TEST(T2Page5GeneralTaxReduction, PersonalServicesBusinessIncomeFromNovember2011) {
  runCases({
      {"CCPC, year starting 31 October 2011: D shown, not subtracted",
       ccpc("600000", "500000", {{"System", "FYStart", "2011.304"}, {"S7_4", "S7Line520", "50000"}}),
       {{"T2_5", "T2Line432", "50000"}, {"T2_5", "vT2Line432", "0"}, {"T2_5", "T2_5_8", "500000"},
        {"T2_5", "GTRCLineL", "13000"}}},
      {"CCPC, year starting 1 November 2011: G = 550,000",
       ccpc("600000", "500000", {{"System", "FYStart", "2011.305"}, {"S7_4", "S7Line520", "50000"}}),
       {{"T2_5", "vT2Line432", "50000"}, {"T2_5", "T2_5_8", "550000"}, {"T2_5", "T2_5_9", "50000"},
        {"T2_5", "GTRCLineL", "6500"}}},
      {"other corporation, 2025: N = 100,000, P = 13 % of 900,000",
       {{"ID", "InvestCorpNo", "yes"}, {"T2_3", "TaxableIncome", "1000000"}, {"S7_4", "S7Line520", "100000"}},
       {{"T2_5", "T2Line432", "0"}, {"T2_5", "T2Line434", "100000"}, {"T2_5", "vT2Line434", "100000"},
        {"T2_5", "T2_5_40", "100000"}, {"T2_5", "T2_5_41", "900000"}, {"T2_5", "GTRLineV", "117000"}}},
      {"other corporation, year starting 31 October 2011: M shown, not subtracted",
       {{"System", "FYStart", "2011.304"}, {"ID", "InvestCorpNo", "yes"}, {"T2_3", "TaxableIncome", "1000000"},
        {"S7_4", "S7Line520", "100000"}},
       {{"T2_5", "T2Line434", "100000"}, {"T2_5", "vT2Line434", "0"}, {"T2_5", "T2_5_40", "0"},
        {"T2_5", "GTRLineV", "130000"}}},
  });
}

// Corporations other than CCPCs: amounts J to P, not for an investment or
// mutual fund corporation; amount 13K shows in both sections.
TEST(T2Page5GeneralTaxReduction, OtherCorporationsSection) {
  runCases({
      {"public corporation: O = 1,000,000 - 200,000, P = 104,000",
       {{"ID", "InvestCorpNo", "yes"}, {"T2_3", "TaxableIncome", "1000000"}, {"S27_6", "S27_6_27", "200000"},
        {"S27_4", "S27LineV", "50000"}, {"S27_4", "S27LineY", "70000"}},
       {{"T2_5", "T2_5_1", "0"}, {"T2_5", "T2_5_35", "1"}, {"T2_5", "T2_5_2", "0"}, {"T2_5", "T2_5_3", "0"},
        {"T2_5", "T2_5_4", "200000"}, {"T2_5", "T2_5_8", "0"}, {"T2_5", "GTRCLineL", "0"},
        {"T2_5", "T2_5_36", "1000000"}, {"T2_5", "T2_5_37", "50000"}, {"T2_5", "T2_5_38", "200000"},
        {"T2_5", "T2_5_40", "250000"}, {"T2_5", "T2_5_41", "750000"}, {"T2_5", "GTRLineV", "97500"}}},
      {"investment corporation: only C and L show",
       {{"ID", "InvestCorpNo", "no"}, {"T2_3", "TaxableIncome", "1000000"}, {"S27_6", "S27_6_27", "200000"}},
       {{"T2_5", "T2_5_1", "0"}, {"T2_5", "T2_5_35", "0"}, {"T2_5", "T2_5_4", "200000"},
        {"T2_5", "T2_5_38", "200000"}, {"T2_5", "T2_5_36", "0"}, {"T2_5", "T2_5_40", "0"},
        {"T2_5", "T2_5_41", "0"}, {"T2_5", "GTRLineV", "0"}, {"T2_5", "GTRCLineL", "0"}}},
      {"a CCPC never gets the other section",
       ccpc("600000", "500000", {{"ID", "InvestCorpNo", "yes"}}),
       {{"T2_5", "T2_5_35", "0"}, {"T2_5", "GTRLineV", "0"}}},
  });
}

// The assignment table: totals of columns M and N, unlimited, and the
// business numbers without their blanks.
TEST(T2Page5GeneralTaxReduction, AssignmentTableTotalsAndBusinessNumbers) {
  ReductionReturn r;
  r.key({{"T2_5", "T2Line5001", "10000"}, {"T2_5", "T2Line5002", "20000.50"}, {"T2_5", "T2Line5005", "30000"},
         {"T2_5", "T2Line5051", "400000"}, {"T2_5", "T2Line5053", "250000"}});
  r.calc.setValue("T2_5", "T2Line4951", 0, Value("12345 6789 RC 0001"));
  r.calc.setValue("T2_5", "T2Line4953", 0, Value("987654321RC0002"));
  r.calc.fullCalculation();
  r.expect({{"T2_5", "T2Line510", "60000.50"}, {"T2_5", "T2Line515", "650000"}});
  EXPECT_EQ(r.text("T2_5", "T2Line4951"), "12345 6789 RC 0001");
  EXPECT_EQ(r.text("T2_5", "T2Line495rep_1"), "123456789RC0001");
  EXPECT_EQ(r.text("T2_5", "T2Line495rep_2"), "");
  EXPECT_EQ(r.text("T2_5", "T2Line495rep_3"), "987654321RC0002");
}

}  // namespace
}  // namespace sabrenix
