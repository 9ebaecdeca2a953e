// A small return of the dividend pools: Schedules 53, 54 and 55 and T2 pages
// 4 and 8, with keyed-in stand-ins for what they read of the identification
// form, T2 pages 1 to 3 and 6, Schedules 3, 4 and 7 and the corporate
// balances page.
#pragma once

#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace pools_fixture {

using StandInPage = morvane::testing::StandInPage<12>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",                 { "DateChanged", "T2_1_56", "T2Line290Yes", "Canadian", "T2_4TypeCorp", "ValidExchangeRate", "InvestCorpNo",
                            "CCPC", "Line071", "Line072" } },
  { "T2_1",               { "PrintT200", "PrintT2" } },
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
  { "S27_4",              { "S27LineV", "S27LineY" } },
  { "S27_6",              { "S27_6_27" } },
  { "AFR_Balances",       { "GRIP_RF", "GRIP_AF", "AFR_CheckGRIP", "EDP_RF", "EDP_AF", "AFR_CheckGRIP_Dividend", "EEDD_RF", "EEDD_AF",
                            "AFR_CheckGRIP_EDividend", "AFR_CheckL745", "L745_AF", "L745_RF" } },
  { "S3A",                { "S3Line1D", "S3Line1E", "S3Section113" } },
  { "S3B",                { "S3Line460", "S3ColumnD1", "S3Line450a" } },
  { "S4",                 { "S4_16" } },
  { "SCH4_2",             { "S4Line901", "S4Line902", "S4Line903", "S4Line200" } },
  { "SCH4_3",             { "S4Line951", "S4Line952", "S4Line953", "S4Line921", "S4Line922", "S4Line923", "SCH4_2_26" } },
  { "S4_4",               { "S4Line941", "S4Line942", "S4Line943", "SCH4_3_1" } },
  { "Sch4_6",             { "S4_4_65", "S4_4_76", "S4_4_87", "S4_4_98", "S4_4_109" } },
};
// clang-format on

/// Schedules 53 (pages 3 and 4 in several copies), 54 and 55 and T2 pages 4
/// and 8 with the stand-ins, for a CCPC (type 1) throughout the calendar year
/// 2025, not associated, printing the return.
struct PoolsReturn : sabrenix::testing::KeyedReturn {
  PoolsReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    // Held as required forms, so that the page functions that take the
    // schedules out of a return without amounts leave them in for the tests.
    package.addForm("S53", {"S53", "S53_2"}, false, true);
    package.addForm("S53_3", {"S53_3", "S53_4"}, true, true);
    package.addForm("S54", {"S54", "S54_2"}, false, true);
    package.addForm("S55", {"S55"}, false, true);
    for (const char* form : {"S54_3", "S54_4", "S54_5"}) package.addForm(form, {form}, true, true);
    package.setPageNumber(124, "S53_4");
    calc.loadForm("S53", {"S53", "S53_2"});
    calc.loadForm("S53_3", {"S53_3", "S53_4"}, true);
    calc.loadForm("S54", {"S54", "S54_2"});
    calc.loadForm("S55", {"S55"});
    for (const char* form : {"S54_3", "S54_4", "S54_5"}) calc.loadForm(form, {form}, true);
    calc.loadForm("T2_4");
    calc.loadForm("T2_8");
    key({{"System", "CompanyType", "1"}, {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"},
         {"System", "DaysinFY", "365"}, {"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"}, {"ID", "CCPC", "yes"},
         {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT200", "1"}, {"T2_1", "PrintT2", "1"}});
  }
};

/// A corporation that is not a CCPC (a public corporation, type 2).
inline const std::vector<sabrenix::testing::Entry> kPublicCorporation = {{"System", "CompanyType", "2"}, {"ID", "CCPC", "no"}};

}  // namespace pools_fixture
