// Small returns of the Schedule 12 pages built so far, with Schedule 1 or a
// keyed-in income, and keyed-in stand-ins for the T2 page-1 flags.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s12_fixture {

using StandInPage = morvane::testing::StandInPage<3>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "T2_1", { "ONHarmonized", "PrintT2" } },
};
inline constexpr StandInPage kIncomeStandIn[] = {
  { "S1_3", { "NIPreResource" } },
};
// clang-format on

/// Schedule 12 (all nine pages), Schedule 1 and the T2 page-1 stand-in.
struct Schedule12Return : sabrenix::testing::KeyedReturn {
  Schedule12Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S12", {"S12", "S12_2", "S12_3", "S12_4", "SCH12_5", "SCH12_6", "SCH12_7", "SCH12_8", "SCH12_9"});
    package.addForm("S1", {"S1", "S1_2", "S1_3"});
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S12");
    calc.loadForm("S1");
  }

  void keyText(std::string_view page, std::string_view field, const char* value) {
    calc.setValue(page, field, 0, morvane::Value(std::string(value)));
  }
};

/// Schedule 12 with the income before the resource deductions keyed in
/// (Schedule 1 reads the depletion back, so its own income would move with it).
struct DepletionReturn : sabrenix::testing::KeyedReturn {
  DepletionReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    morvane::testing::registerStandIns<kIncomeStandIn>(*this);
    package.addForm("S12", {"S12", "S12_2", "S12_3", "S12_4"});
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S1_3", {"S1_3"});
    calc.loadForm("S12");
  }
};

}  // namespace s12_fixture
