// The small business deduction of T2 page 4 and the general tax reduction of
// T2 page 5 worked together in small returns: a CCPC under and over the
// business limit, large taxable capital, passive income, a short year, an
// assigned business limit and corporations that are not CCPCs.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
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

// Test-only stand-ins, each a page of keyed-in fields, for the pages the two
// pages read: the identification form and T2 pages 1 to 3 replace their
// real classes so that each case keys exactly the values it needs; the
// schedules are written elsewhere or later.
// clang-format off
constexpr StandInPage kStandIns[] = {
  { "ID",                 { "DateChanged", "T2_1_56", "T2Line290Yes", "Canadian", "T2_4TypeCorp", "ValidExchangeRate", "InvestCorpNo" } },
  { "T2_1",               { "PrintT200" } },
  { "T2_2",               { "IncludeT2S23" } },
  { "T2_3",               { "Line300", "Line360", "TaxableIncome" } },
  { "T2_6",               { "Line440" } },
  { "S7",                 { "IncludeT2S7", "AlbertaABI", "AggInvestmentIncome" } },
  { "S7_4",               { "CanadianABI", "S7Line520" } },
  { "S16_3",              { "UseABIPostPatronage", "ABIPostPatronage" } },
  { "FTC_NB",             { "Line405_Line632" } },
  { "FTC_Bus",            { "Line405_Line636" } },
  { "AssociateWorkchart", { "Assoc_SelfAssociated", "Associate_Associated", "Associate_CumCapital", "Associate_AdjustAIIncime" } },
  { "S23",                { "AssociateLimit1" } },
  { "SCH33_2",            { "S33Line690" } },
  { "AFR_Balances",       { "AFR_CheckL745", "L745_AF", "L745_RF" } },
  { "S27_4",              { "S27LineV", "S27LineY" } },
  { "S27_6",              { "S27_6_27" } },
};
// clang-format on

/// A return of T2 pages 4 and 5 with the stand-ins, for a CCPC (type 1)
/// filing in Canadian dollars for the calendar year 2025, not associated.
struct DeductionReturn : testing::KeyedReturn {
  DeductionReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const char* form : {"SCH33", "S341", "S53"}) package.addForm(form, {form});
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("T2_4");
    calc.loadForm("T2_5");
    key({{"System", "CompanyType", "1"}, {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"},
         {"System", "DaysinFY", "365"}, {"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"},
         {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT200", "1"}});
  }


  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }

};

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<DeductionReturn>;

// Income from an active business on Schedule 7 and taxable income, the
// figures most cases start from, then the case's own entries.
std::vector<Entry> activeBusiness(const char* income, const char* taxable, std::initializer_list<Entry> more = {}) {
  std::vector<Entry> entries = {{"S7", "IncludeT2S7", "yes"}, {"S7_4", "CanadianABI", income},
                                {"T2_3", "Line300", taxable}, {"T2_3", "Line360", taxable},
                                {"T2_3", "TaxableIncome", taxable}};
  entries.insert(entries.end(), more);
  return entries;
}

// A CCPC under and over the 500,000 business limit: the deduction is 19 %
// of the least of A, B, C and K; the general tax reduction is 13 % of the
// taxable income above the deduction's base.
TEST(T2Page4Deduction, CcpcUnderAndOverTheBusinessLimit) {
  runCases({
      {"under the limit: A = 300,000 is the least; I = 13 % of (320,000 - 300,000)",
       activeBusiness("300000", "320000"),
       {{"T2_4", "Line400", "300000"}, {"T2_4", "Line405", "320000"}, {"T2_4", "Line410", "500000"},
        {"T2_4", "Line415", "0"}, {"T2_4", "T2LineE", "0"}, {"T2_4", "T2_417PIReductionG", "0"},
        {"T2_4", "Line426", "500000"}, {"T2_4", "T2Line428", "500000"}, {"T2_4", "SBDBasis", "300000"},
        {"T2_4", "SBDBasisAfter18", "300000"}, {"T2_4", "Line430", "57000"}, {"T2_4", "CCPCAllYear", "1"},
        {"T2_4", "T2_4_1", "1"},
        {"T2_5", "T2_5_1", "1"}, {"T2_5", "T2_5_35", "0"}, {"T2_5", "T2_5_2", "320000"},
        {"T2_5", "T2_5_6", "300000"}, {"T2_5", "T2_5_8", "300000"}, {"T2_5", "T2_5_9", "20000"},
        {"T2_5", "GTRCLineL", "2600"}, {"T2_5", "T2_5_36", "0"}, {"T2_5", "GTRLineV", "0"}}},
      {"over the limit: C = 500,000 is the least; I = 13 % of (700,000 - 500,000)",
       activeBusiness("600000", "700000"),
       {{"T2_4", "Line400", "600000"}, {"T2_4", "Line405", "700000"}, {"T2_4", "Line410", "500000"},
        {"T2_4", "T2Line428", "500000"}, {"T2_4", "SBDBasis", "500000"}, {"T2_4", "Line430", "95000"},
        {"T2_5", "T2_5_2", "700000"}, {"T2_5", "T2_5_6", "500000"}, {"T2_5", "T2_5_9", "200000"},
        {"T2_5", "GTRCLineL", "26000"}}},
      {"taxable income the least: 405 = 360 - 2,800 x 100/28 - 1,000 x 4 = 686,000",
       activeBusiness("800000", "700000", {{"FTC_NB", "Line405_Line632", "2800"},
        {"FTC_Bus", "Line405_Line636", "1000"}}),
       {{"T2_4", "Line405", "686000"}, {"T2_4", "SBDBasis", "500000"}, {"T2_4", "Line430", "95000"}}},
      {"without Schedule 7 line 400 is net income",
       {{"T2_3", "Line300", "250000"}, {"T2_3", "Line360", "240000"}, {"T2_3", "TaxableIncome", "240000"}},
       {{"T2_4", "Line400", "250000"}, {"T2_4", "SBDBasis", "240000"}, {"T2_4", "Line430", "45600"},
        {"T2_5", "T2_5_6", "240000"}, {"T2_5", "GTRCLineL", "0"}}},
      {"a net loss without Schedule 7 gives no deduction",
       {{"T2_3", "Line300", "-50000"}},
       {{"T2_4", "Line400", "0"}, {"T2_4", "Line405", "0"}, {"T2_4", "SBDBasis", "0"}, {"T2_4", "Line430", "0"},
        {"T2_4", "T2_4_1", "1"}}},
      {"income after the patronage dividend deduction replaces Schedule 7's",
       activeBusiness("600000", "700000", {{"S16_3", "UseABIPostPatronage", "yes"},
        {"S16_3", "ABIPostPatronage", "420000.40"}}),
       {{"T2_4", "Line400", "420000"}, {"T2_4", "Line430", "79800"}}},
      {"a return in a functional currency: the limit is 500,000 x 0.8",
       activeBusiness("600000", "700000", {{"ID", "ValidExchangeRate", "0.8"}}),
       {{"T2_4", "Line410", "400000"}, {"T2_4", "Line430", "76000"}}},
      {"an associated corporation takes its limit from Schedule 23",
       activeBusiness("600000", "700000", {{"AssociateWorkchart", "Assoc_SelfAssociated", "yes"},
        {"T2_2", "IncludeT2S23", "yes"}, {"S23", "AssociateLimit1", "200000"}}),
       {{"T2_4", "Line410", "200000"}, {"T2_4", "SBDBasis", "200000"}, {"T2_4", "Line430", "38000"}}},
  });
}

// Line 410 is prorated by the days of a year shorter than 365 days, the
// limit of Schedule 23 as the 500,000 one; a longer year is not.
TEST(T2Page4Deduction, ShortYearProratesTheBusinessLimitByDays) {
  runCases({
      {"182 days: 500,000 x 182 / 365 = 249,315.07; I = 13 % of (700,000 - 249,315)",
       activeBusiness("600000", "700000", {{"System", "DaysinFY", "182"}}),
       {{"T2_4", "Line410", "249315"}, {"T2_4", "SBDBasis", "249315"}, {"T2_4", "Line430", "47370"},
        {"T2_5", "T2_5_6", "249315"}, {"T2_5", "T2_5_9", "450685"}, {"T2_5", "GTRCLineL", "58589"}}},
      {"364 days: 500,000 x 364 / 365 = 498,630.14",
       activeBusiness("600000", "700000", {{"System", "DaysinFY", "364"}}),
       {{"T2_4", "Line410", "498630"}, {"T2_4", "Line430", "94740"}}},
      {"365 days: not prorated",
       activeBusiness("600000", "700000", {{"System", "DaysinFY", "365"}}),
       {{"T2_4", "Line410", "500000"}}},
      {"366 days: not prorated",
       activeBusiness("600000", "700000", {{"System", "DaysinFY", "366"}}),
       {{"T2_4", "Line410", "500000"}}},
      {"Schedule 23's limit of 300,000 over 73 days: 300,000 x 73 / 365 = 60,000",
       activeBusiness("600000", "700000", {{"System", "DaysinFY", "73"},
        {"AssociateWorkchart", "Assoc_SelfAssociated", "yes"}, {"T2_2", "IncludeT2S23", "yes"},
        {"S23", "AssociateLimit1", "300000"}}),
       {{"T2_4", "Line410", "60000"}, {"T2_4", "Line430", "11400"}}},
  });
}

// Taxable capital above 10,000,000 reduces the limit by C x line 415 / 90,000,
// where line 415 is 0.225 % of the excess (11,250 for years starting on or
// before 6 April 2022).
TEST(T2Page4Deduction, TaxableCapitalAboveTenMillionReducesTheLimit) {
  runCases({
      {"prior-year capital 30,000,000: 415 = 45,000, E = 250,000; I = 13 % of (700,000 - 250,000)",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "30000000"}}),
       {{"T2_4", "Line415", "45000"}, {"T2_4", "T2_4_8", "500000"}, {"T2_4", "T2LineE2", "250000"},
        {"T2_4", "T2LineE1", "0"}, {"T2_4", "T2LineE", "250000"}, {"T2_4", "Line422", "250000"},
        {"T2_4", "Line426", "250000"}, {"T2_4", "T2Line428", "250000"}, {"T2_4", "SBDBasis", "250000"},
        {"T2_4", "Line430", "47500"}, {"T2_5", "T2_5_6", "250000"}, {"T2_5", "T2_5_9", "450000"},
        {"T2_5", "GTRCLineL", "58500"}}},
      {"capital 50,000,000: 415 = 90,000, E = C, nothing left",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "50000000"}}),
       {{"T2_4", "Line415", "90000"}, {"T2_4", "T2LineE", "500000"}, {"T2_4", "Line426", "0"},
        {"T2_4", "Line430", "0"}, {"T2_5", "GTRCLineL", "91000"}}},
      {"capital of exactly 10,000,000: no reduction",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "10000000"}}),
       {{"T2_4", "Line415", "0"}, {"T2_4", "T2_4_8", "0"}, {"T2_4", "T2LineE", "0"}, {"T2_4", "Line430", "95000"}}},
      {"the capital entered without its box is not used",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_25", "30000000"}}),
       {{"T2_4", "Line415", "0"}, {"T2_4", "Line430", "95000"}}},
      {"an associated group's capital 14,000,000: 415 = 9,000, E = 50,000",
       activeBusiness("600000", "700000", {{"AssociateWorkchart", "Associate_Associated", "yes"},
        {"AssociateWorkchart", "Associate_CumCapital", "14000000"}}),
       {{"T2_4", "Line415", "9000"}, {"T2_4", "T2LineE", "50000"}, {"T2_4", "Line430", "85500"}}},
      {"Schedule 33's current-year capital 20,000,000: 415 = 22,500, E = 125,000",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_26", "yes"}, {"SCH33_2", "S33Line690", "20000000"}}),
       {{"T2_4", "Line415", "22500"}, {"T2_4", "T2LineE", "125000"}, {"T2_4", "Line430", "71250"}}},
      {"a year starting 6 April 2022 divides by 11,250: E = 2,000,000, I = 0",
       activeBusiness("600000", "700000", {{"System", "FYStart", "2022.096"}, {"System", "FYEnd", "2023.095"},
        {"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "30000000"}}),
       {{"T2_4", "T2LineE1", "2000000"}, {"T2_4", "T2LineE2", "0"}, {"T2_4", "T2LineE", "2000000"},
        {"T2_4", "Line426", "0"}, {"T2_4", "Line430", "0"}}},
      {"a year starting 7 April 2022 divides by 90,000",
       activeBusiness("600000", "700000", {{"System", "FYStart", "2022.097"}, {"System", "FYEnd", "2023.096"},
        {"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "30000000"}}),
       {{"T2_4", "T2LineE1", "0"}, {"T2_4", "T2LineE2", "250000"}, {"T2_4", "T2LineE", "250000"}}},
  });
}

// Adjusted aggregate investment income above 50,000 reduces the limit by
// C / 100,000 x F; H is the greater of the two reductions, not their sum.
TEST(T2Page4Deduction, PassiveIncomeReducesTheLimit) {
  runCases({
      {"417 = 100,000 from last year's return: F = 50,000, G = 250,000",
       activeBusiness("600000", "700000", {{"AFR_Balances", "L745_RF", "100000"}}),
       {{"T2_4", "T2Line417", "100000"}, {"T2_4", "T2_417PIReduction", "50000"}, {"T2_4", "seeCalc181", "50000"},
        {"T2_4", "T2_4_Line410_Copy", "500000"}, {"T2_4", "T2_417PIReductionG", "250000"},
        {"T2_4", "Line422", "250000"}, {"T2_4", "Line426", "250000"}, {"T2_4", "Line430", "47500"}}},
      {"417 = 150,000: G = 500,000, no deduction",
       activeBusiness("600000", "700000", {{"AFR_Balances", "L745_RF", "150000"}}),
       {{"T2_4", "T2_417PIReductionG", "500000"}, {"T2_4", "Line426", "0"}, {"T2_4", "Line430", "0"}}},
      {"417 = 50,000: F = 0",
       activeBusiness("600000", "700000", {{"AFR_Balances", "L745_RF", "50000"}}),
       {{"T2_4", "T2_417PIReduction", "0"}, {"T2_4", "T2_417PIReductionG", "0"}, {"T2_4", "Line430", "95000"}}},
      {"the auto-filled figure when its box is ticked: 80,000 gives G = 150,000",
       activeBusiness("600000", "700000", {{"AFR_Balances", "AFR_CheckL745", "yes"},
        {"AFR_Balances", "L745_AF", "80000"}, {"AFR_Balances", "L745_RF", "150000"}}),
       {{"T2_4", "T2Line417", "80000"}, {"T2_4", "T2_417PIReductionG", "150000"}, {"T2_4", "Line430", "66500"}}},
      {"with Schedule 23 the group's total: 120,000 gives G = 350,000",
       activeBusiness("600000", "700000", {{"T2_2", "IncludeT2S23", "yes"},
        {"AssociateWorkchart", "Associate_AdjustAIIncime", "120000"}, {"AFR_Balances", "L745_RF", "999999"}}),
       {{"T2_4", "T2Line417", "120000"}, {"T2_4", "T2_417PIReductionG", "350000"}}},
      {"E = 250,000 and G = 300,000 give H = 300,000",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "30000000"},
        {"AFR_Balances", "L745_RF", "110000"}}),
       {{"T2_4", "T2LineE", "250000"}, {"T2_4", "T2_417PIReductionG", "300000"}, {"T2_4", "Line422", "300000"},
        {"T2_4", "Line426", "200000"}, {"T2_4", "Line430", "38000"}}},
  });
}

// Business limit assigned on page 5 (line 515) comes off the reduced limit
// as amount J, and line 428 stays at 0 or more.
TEST(T2Page4Deduction, AssignedBusinessLimitComesOffTheReducedLimit) {
  runCases({
      {"100,000 assigned: K = 400,000 limits the deduction",
       activeBusiness("600000", "700000", {{"T2_5", "T2Line5051", "100000"}}),
       {{"T2_5", "T2Line515", "100000"}, {"T2_4", "T2_4_lineG", "100000"}, {"T2_4", "T2Line428", "400000"},
        {"T2_4", "SBDBasis", "400000"}, {"T2_4", "Line430", "76000"}, {"T2_5", "T2_5_6", "400000"},
        {"T2_5", "GTRCLineL", "39000"}}},
      {"five rows of 100,000: K = 0",
       activeBusiness("600000", "700000", {{"T2_5", "T2Line5051", "100000"}, {"T2_5", "T2Line5052", "100000"},
        {"T2_5", "T2Line5053", "100000"}, {"T2_5", "T2Line5054", "100000"}, {"T2_5", "T2Line5055", "100000"}}),
       {{"T2_5", "T2Line515", "500000"}, {"T2_4", "T2Line428", "0"}, {"T2_4", "Line430", "0"}}},
      {"more assigned than the reduced limit: K stays at 0",
       activeBusiness("600000", "700000", {{"T2_4", "T2_4_24", "yes"}, {"T2_4", "T2_4_25", "30000000"},
        {"T2_5", "T2Line5051", "300000"}}),
       {{"T2_4", "Line426", "250000"}, {"T2_4", "T2Line428", "0"}, {"T2_4", "SBDBasis", "0"}}},
  });
}

// Keying an assignment on page 5 recalculates page 4's deduction and page
// 5's reduction through the dependents alone, without a full calculation.
TEST(T2Page4Deduction, AnAssignmentKeyedOnPage5FlowsBackThroughPage4) {
  DeductionReturn r;
  r.key(activeBusiness("600000", "700000"));
  r.calculate();
  r.expect({{"T2_4", "Line430", "95000"}, {"T2_5", "GTRCLineL", "26000"}});
  r.key({{"T2_5", "T2Line5052", "150000"}});
  r.expect({{"T2_4", "T2_4_lineG", "150000"}, {"T2_4", "T2Line428", "350000"}, {"T2_4", "SBDBasis", "350000"},
            {"T2_4", "Line430", "66500"}, {"T2_5", "T2_5_6", "350000"}, {"T2_5", "GTRCLineL", "45500"}});
}

// The status flags: a CCPC throughout the year (types 1 and 6, no change of
// type after the first day), a private corporation throughout the year, and
// a substantive CCPC.
TEST(T2Page4Deduction, StatusFlags) {
  runCases({
      {"type 1", {}, {{"T2_4", "CCPCAllYear", "1"}, {"T2_4", "S7EligibleAllYear", "1"}, {"T2_4", "substantive", "0"}}},
      {"type 6", {{"System", "CompanyType", "6"}}, {{"T2_4", "CCPCAllYear", "1"}, {"T2_4", "S7EligibleAllYear", "1"}}},
      {"type 2", {{"System", "CompanyType", "2"}}, {{"T2_4", "CCPCAllYear", "0"}, {"T2_4", "S7EligibleAllYear", "1"}}},
      {"type 3", {{"System", "CompanyType", "3"}}, {{"T2_4", "CCPCAllYear", "0"}, {"T2_4", "S7EligibleAllYear", "0"}}},
      {"type changed during the year",
       activeBusiness("600000", "700000", {{"ID", "DateChanged", "2025.120"}}),
       {{"T2_4", "CCPCAllYear", "0"}, {"T2_4", "S7EligibleAllYear", "0"}, {"T2_4", "Line400", "0"},
        {"T2_4", "Line410", "0"}, {"T2_4", "Line430", "0"}, {"T2_5", "T2_5_1", "0"}}},
      {"type changed on the first day", {{"ID", "DateChanged", "2025.001"}}, {{"T2_4", "CCPCAllYear", "1"}}},
      {"substantive CCPC: type 2, line 290 yes, Canadian, year ending 8 April 2022",
       activeBusiness("600000", "700000", {{"System", "CompanyType", "2"}, {"System", "FYEnd", "2022.098"}, {"ID", "T2_1_56", "yes"},
        {"ID", "T2Line290Yes", "yes"}, {"AFR_Balances", "L745_RF", "100000"}}),
       {{"T2_4", "substantive", "1"}, {"T2_4", "CCPCAllYear", "0"}, {"T2_4", "Line400", "0"},
        {"T2_4", "Line405", "0"}, {"T2_4", "Line410", "0"}, {"T2_4", "T2Line417", "0"}, {"T2_5", "T2_5_1", "1"}}},
      {"not substantive for a year ending 7 April 2022",
       {{"System", "CompanyType", "2"}, {"System", "FYEnd", "2022.097"}, {"ID", "T2_1_56", "yes"},
        {"ID", "T2Line290Yes", "yes"}},
       {{"T2_4", "substantive", "0"}}},
      {"not substantive when non-resident",
       {{"System", "CompanyType", "2"}, {"ID", "T2_1_56", "yes"}, {"ID", "T2Line290Yes", "yes"}, {"ID", "Canadian", "no"}},
       {{"T2_4", "substantive", "0"}}},
      {"a cooperative corporation gets the deduction, not the Alberta income",
       activeBusiness("600000", "700000", {{"System", "CompanyType", "4"}, {"ID", "T2_4TypeCorp", "yes"}}),
       {{"T2_4", "CCPCAllYear", "0"}, {"T2_4", "Line400", "600000"}, {"T2_4", "Line405", "700000"},
        {"T2_4", "Line410", "500000"}, {"T2_4", "Line430", "95000"}, {"T2_4", "Line400Alberta", "0"},
        {"T2_5", "T2_5_1", "1"}, {"T2_5", "GTRCLineL", "26000"}}},
  });
}

// Alberta's active business income: Schedule 7's Alberta figure, not
// floored, else line 400.
TEST(T2Page4Deduction, AlbertaActiveBusinessIncome) {
  runCases({
      {"Schedule 7's figure, kept with its cents", activeBusiness("600000", "700000", {{"S7", "AlbertaABI", "410000.55"}}),
       {{"T2_4", "Line400Alberta", "410000.55"}}},
      {"a negative figure stays negative", activeBusiness("600000", "700000", {{"S7", "AlbertaABI", "-1000"}}),
       {{"T2_4", "Line400Alberta", "-1000"}}},
      {"no Alberta figure: line 400", activeBusiness("600000", "700000"), {{"T2_4", "Line400Alberta", "600000"}}},
  });
}

// A corporation that is not a CCPC gets no deduction and the general rate
// reduction of amounts J to P only.
TEST(T2Page4Deduction, NonCcpcGetsTheGeneralRateReductionOnly) {
  runCases({
      {"public corporation: J = 1,000,000, L = 200,000, P = 13 % of 800,000",
       activeBusiness("900000", "1000000", {{"System", "CompanyType", "3"}, {"S27_6", "S27_6_27", "200000"},
        {"T2_6", "Line440", "30000"}}),
       {{"T2_4", "Line400", "0"}, {"T2_4", "Line405", "0"}, {"T2_4", "Line410", "0"}, {"T2_4", "SBDBasis", "0"},
        {"T2_4", "Line430", "0"}, {"T2_5", "T2_5_1", "0"}, {"T2_5", "T2_5_35", "1"}, {"T2_5", "T2_5_2", "0"},
        {"T2_5", "T2_5_4", "200000"}, {"T2_5", "T2_5_7", "0"}, {"T2_5", "T2_5_8", "0"}, {"T2_5", "GTRCLineL", "0"},
        {"T2_5", "T2_5_36", "1000000"}, {"T2_5", "T2_5_38", "200000"}, {"T2_5", "T2_5_40", "200000"},
        {"T2_5", "T2_5_41", "800000"}, {"T2_5", "GTRLineV", "104000"}}},
      {"investment corporation: neither reduction",
       activeBusiness("900000", "1000000", {{"System", "CompanyType", "3"}, {"ID", "InvestCorpNo", "no"},
        {"S27_6", "S27_6_27", "200000"}}),
       {{"T2_5", "T2_5_35", "0"}, {"T2_5", "T2_5_36", "0"}, {"T2_5", "T2_5_38", "200000"}, {"T2_5", "T2_5_40", "0"},
        {"T2_5", "GTRLineV", "0"}, {"T2_5", "GTRCLineL", "0"}}},
  });
}

// The page functions add Schedule 33, the Nova Scotia new small business
// schedule and the general rate income pool schedule, or take them out.
TEST(T2Page4Deduction, PageFunctionsIncludeTheirSchedules) {
  struct Row {
    const char* name;
    std::vector<Entry> entries;
    bool schedule33;
    bool novaScotia;
    bool generalRatePool;
  };
  const Row rows[] = {
      {"a deduction in Ontario, income above it",
       activeBusiness("600000", "700000", {{"System", "Province", "5"}}), false, false, true},
      {"a deduction in Nova Scotia", activeBusiness("600000", "700000", {{"System", "Province", "2"}}), false, true, true},
      {"no deduction in Nova Scotia", {{"System", "Province", "2"}, {"System", "CompanyType", "3"}}, false, false, false},
      {"all income within the deduction and investment income",
       activeBusiness("300000", "320000", {{"S7", "AggInvestmentIncome", "20000"}}), false, false, false},
      {"current-year taxable capital on Schedule 33", {{"T2_4", "T2_4_26", "yes"}}, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DeductionReturn r;
    r.key(row.entries);
    r.calculate();
    EXPECT_EQ(r.holds("SCH33"), row.schedule33);
    EXPECT_EQ(r.holds("S341"), row.novaScotia);
    EXPECT_EQ(r.holds("S53"), row.generalRatePool);
    EXPECT_EQ(r.amount("T2_4", "S33PGI") == Decimal(1), row.schedule33);
  }
}

TEST(T2Page4Deduction, UncheckingTheSchedule33BoxTakesTheScheduleOut) {
  DeductionReturn r;
  r.key({{"T2_4", "T2_4_26", "yes"}});
  r.calculate();
  ASSERT_TRUE(r.holds("SCH33"));
  r.key({{"T2_4", "T2_4_26", "no"}});
  r.calculate();
  EXPECT_FALSE(r.holds("SCH33"));
}

TEST(T2Page4Deduction, PrintFlagAndFooter) {
  DeductionReturn r;
  r.doc.setSystemValue("FormsVersion", Value("2025.1"));
  r.doc.setSystemValue("FormsBuild", Value("14"));
  r.doc.setSystemValue("FederalApprovalNo", Value("RC-25-118"));
  r.calculate();
  r.expect({{"T2_4", "T2_4_27", "1"}, {"T2_5", "T2_5_67", "1"}});
  EXPECT_EQ(r.text("T2_4", "T2_4_28"), "Version: 2025.1-14 RC-25-118");
  EXPECT_EQ(r.text("T2_5", "T2_5_68"), "Version: 2025.1-14 RC-25-118");
}

}  // namespace
}  // namespace sabrenix
