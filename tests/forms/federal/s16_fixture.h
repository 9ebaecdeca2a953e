// A small return for Schedule 16, with keyed-in stand-ins of Schedule 1's
// net income before the deduction, Schedule 7's active business income
// subtotals and the T2 print flag.
#pragma once

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s16_fixture {

using StandInPage = morvane::testing::StandInPage<3>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "S1",   { "NIPrePatronage" } },
  { "T2_1", { "PrintT2" } },
  { "S7_4", { "S7_40", "S7_44", "CanadianABI" } },
};
// clang-format on

/// The three pages of Schedule 16 over the stand-ins; the T2 return is printed.
struct PatronageReturn : sabrenix::testing::KeyedReturn {
  PatronageReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S16", {"S16", "S16_2", "S16_3"});
    calc.loadForm("S1", {"S1"});
    calc.loadForm("T2_1", {"T2_1"});
    calc.loadForm("S7", {"S7_4"});
    calc.setValue("T2_1", "PrintT2", 0, morvane::Value(*morvane::Decimal::parse("1")));
    calc.loadForm("S16");
  }
};

}  // namespace s16_fixture
