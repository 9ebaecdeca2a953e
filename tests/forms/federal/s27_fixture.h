// A small return of the Schedule 27 pages and T2 page 7 (line 616), with
// keyed-in stand-ins for what they read of the identification form, T2
// pages 1 to 6 and the schedules built elsewhere.
#pragma once

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s27_fixture {

using StandInPage = morvane::testing::StandInPage<5>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",                 { "ExemptCorporation", "InvestCorpYes", "T2_4TypeCorp" } },
  { "T2_1",               { "PrintT2", "PrintT200", "ONHarmonized" } },
  { "T2_2",               { "IncludeT2S23" } },
  { "T2_3",               { "Line300", "Line360", "TaxableIncome" } },
  { "T2_4",               { "CCPCAllYear", "Line400", "SBDBasis", "substantive", "Line430" } },
  { "T2_5",               { "GTRLineV", "GTRCLineL" } },
  { "T2_6",               { "Line440" } },
  { "S5",                 { "CdnTaxableIncome", "YUKTaxableIncome" } },
  { "S7",                 { "AggInvestmentIncome" } },
  { "S7_4",               { "S7Line520" } },
  { "S9",                 { "AssociatedS9" } },
  { "S18",                { "S18Line120" } },
  { "S21",                { "FFBITC", "FFNBITC" } },
  { "S21_2",              { "LoggingTC" } },
  { "S31_14",             { "S31LineB6", "S31_14_15" } },
  { "S74_3",              { "S74Line340" } },
  { "S75_3",              { "S75Line430" } },
  { "AssociateWorkchart", { "Associate_Associated" } },
};
// clang-format on

/// The ten pages of Schedule 27, its summary of associated corporations and
/// T2 page 7 over the stand-ins, for a
/// corporation of type 1 printing its return.
struct ManufacturingReturn : sabrenix::testing::KeyedReturn {
  ManufacturingReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S27", {"S27_WS", "S27", "S27_2", "S27_3", "S27_4", "S27_5", "S27_6", "S27_7", "S27_8", "S27_9"});
    calc.loadForm("S27A", {"S27A"});
    calc.loadForm("T2_7");
    key({{"System", "CompanyType", "1"}, {"T2_1", "PrintT2", "1"}});
  }
};

}  // namespace s27_fixture
