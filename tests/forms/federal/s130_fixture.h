// A small return of Schedule 130 pages 1 to 5 and its exemption workchart, with
// keyed-in stand-ins for the lines of the schedule's later pages, Schedule
// 33's taxable capital and the associated group's capital.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s130_fixture {

using StandInPage = morvane::testing::StandInPage<2>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "S130_14",            { "S130Part2M_LineC", "S130Part2O_LineA" } },
  { "SCH33_2",            { "S33Line690", "S33Line790" } },
  { "AssociateWorkchart", { "Associate_CumCapital" } },
};
// clang-format on

/// Schedule 130 pages 1 to 5 and the workchart over the stand-ins, for a CCPC
/// (company type 1).
struct InterestLimitationReturn : sabrenix::testing::KeyedReturn {
  InterestLimitationReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S130", {"S130_1", "S130_2", "S130_3", "S130_4", "S130_5"});
    calc.loadForm("S130Workchart", {"S130Workchart_1"});
    key({{"System", "CompanyType", "1"}});
  }

  void keyText(std::string_view page, std::string_view field, const char* value) {
    calc.setValue(page, field, 0, morvane::Value(std::string(value)));
  }
};

}  // namespace s130_fixture
