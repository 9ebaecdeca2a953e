// A small return for the loss pages: Schedule 1 and T2 page 3 (net income
// and the lines the losses reach), the Schedule 4 pages, and keyed-in
// stand-ins for the auto-fill balances, the dividends and capital gains
// schedules, the farm loss workcharts, Schedule 130, the GIFI farming
// income and the dividend refund.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s4_fixture {

using StandInPage = morvane::testing::StandInPage<6>;

// clang-format off
inline constexpr StandInPage kNeighbourPages[] = {
  { "AFR_Balances", { "AFR_CheckNCLoss", "NCL_AF", "AFR_CheckCLoss", "CL_AF", "CL_RF" } },
  { "S3_2",         { "PtIVIncome", "PtIVTaxPayable" } },
  { "S3A",          { "S3Line1C" } },
  { "S6_3",         { "S6Line890", "LPPLoss", "LPP630", "LPP640" } },
  { "S6_4",         { "CapitalLosses", "NetCapitalGains" } },
  { "FarmLosses",   { "Farm_OpeningTotal", "Farm_ExpiredTotal", "Farm_TaxableIncomeTotal" } },
  { "RestrictedFarmLosses", { "RestrictedFarm_OpeningTotal", "RestrictedFarm_ExpiredTotal", "RestrictedFarm_TaxableIncomeTotal" } },
  { "T2_8",         { "Line724", "Line784" } },
  { "S130_11",      { "S130Part2I_Line496" } },
  { "S130_14",      { "S130Part2O_LineA" } },
};
inline constexpr StandInPage kFarmingIncome[] = {
  { "G125", { "G125_9899" } },
};
// clang-format on

/// Schedule 1, T2 page 3, the Schedule 4 pages built so far and the stand-ins,
/// for a tax year ending on 31 December 2025.
struct LossReturn : sabrenix::testing::KeyedReturn {
  LossReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kNeighbourPages>(*this);
    morvane::testing::registerStandIns<kFarmingIncome>(*this);
    package.addForm("S1", {"S1", "S1_2", "S1_3"});
    package.addForm("S4", {"S4", "SCH4_2", "SCH4_3", "S4_4", "Sch4_5", "S4N", "Sch4_6", "Sch4_7"});
    package.addForm("S4Print", {"S4_1P", "S4_2P", "S4_3P", "S4_4P", "S4_5P", "S4_6P", "S4_7P"});
    for (const StandInPage& standIn : kNeighbourPages) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("G125", {"G125"}, true);
    calc.loadForm("S1");
    calc.loadForm("T2_3");
    calc.loadForm("S4");
    doc.setSystemValue("FYEnd", morvane::Value(*morvane::Decimal::parse("2025.365")));  // 31 December 2025
  }

  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
  void keyText(std::string_view page, std::string_view field, const char* value) {
    calc.setValue(page, field, 0, morvane::Value(std::string(value)));
  }
};

}  // namespace s4_fixture
