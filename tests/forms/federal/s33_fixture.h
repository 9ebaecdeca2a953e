// A small return of the Schedule 33 pages and T2 page 4 (the business
// limit reduction of line 415), with keyed-in stand-ins for what they read
// of the identification form, T2 pages 1 to 3 and 6, Schedule 5, the GIFI
// retained earnings and the schedules built elsewhere.
#pragma once

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s33_fixture {

using StandInPage = morvane::testing::StandInPage<8>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",                 { "DateChanged", "T2_1_56", "T2Line290Yes", "Canadian", "T2_4TypeCorp", "ValidExchangeRate", "InvestCorpNo", "Nonresident" } },
  { "T2_1",               { "PrintT200", "PrintT2" } },
  { "T2_2",               { "IncludeT2S23", "T2_2_103" } },
  { "T2_3",               { "Line300", "Line360", "TaxableIncome" } },
  { "T2_6",               { "Line440" } },
  { "S5",                 { "ForeignTaxableIncome", "S5Line107", "S5Line108", "S5Line147", "S5Line148" } },
  { "G3620",              { "G3620_G3600", "G3620_G3500" } },
  { "G3139",              { "G3139_G2962", "G3139_G2701", "G3139_G2600" } },
  { "S7",                 { "IncludeT2S7", "AlbertaABI", "AggInvestmentIncome" } },
  { "S7_4",               { "CanadianABI", "S7Line520" } },
  { "S16_3",              { "UseABIPostPatronage", "ABIPostPatronage" } },
  { "AssociateWorkchart", { "Assoc_SelfAssociated", "Associate_Associated", "Associate_CumCapital", "Associate_AdjustAIIncime" } },
  { "S23",                { "AssociateLimit1" } },
  { "AFR_Balances",       { "AFR_CheckL745", "L745_AF", "L745_RF" } },
};
// clang-format on

/// Schedule 33 over the stand-ins, for a CCPC (type 1) resident in Canada,
/// filing in Canadian dollars for the calendar year 2025 and printing its
/// return.
struct TaxableCapitalReturn : sabrenix::testing::KeyedReturn {
  TaxableCapitalReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("SCH33", {"SCH33", "SCH33_2", "SCH33_3"});
    key({{"System", "CompanyType", "1"}, {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"},
         {"System", "DaysinFY", "365"}, {"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"},
         {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT200", "1"}, {"T2_1", "PrintT2", "1"}});
  }
};

/// The same with T2 page 4, whose page function keeps Schedule 33 in the
/// return only while its box for the current year's capital is ticked.
struct BusinessLimitReturn : TaxableCapitalReturn {
  BusinessLimitReturn() { calc.loadForm("T2_4"); }
};

}  // namespace s33_fixture
