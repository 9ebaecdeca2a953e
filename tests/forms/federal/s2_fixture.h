// A small return for the donation pages: Schedule 1 and T2 page 3 (net
// income and the lines claimed), the donations workchart, Schedule 2, and
// keyed-in stand-ins for the continuity workcharts of unused gifts and the
// GIFI operating expenses of two operations.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s2_fixture {

using StandInPage = morvane::testing::StandInPage<40>;

// clang-format off
inline constexpr StandInPage kContinuityPages[] = {
  { "DonationsWorkchart",
    { "CDUnusedYr1", "CDUnusedYr2", "CDUnusedYr3", "CDUnusedYr4", "CDUnusedYr5", "CDUnusedYr6", "CDExpired",
      "CDLine250", "CDLine255", "seeCalc330", "seeCalc349",
      "CCPUnusedYr1", "CCPUnusedYr2", "CCPUnusedYr3", "CCPUnusedYr4", "CCPUnusedYr5", "CCPUnusedYr6",
      "CCPLine450", "CCPLine410", "CCPLine455",
      "CDCfdYr1", "CDCfdYr5", "CDCfdCurrent", "CCPCfdYr1", "CCPCfdCurrent" } },
  { "DonationsWorkchart_2",
    { "seeCalc353", "seeCalc461",
      "CECLaterUnusedYr1", "CECLaterUnusedYr2", "CECLaterUnusedYr10", "CECExpired", "CECLine550", "CECLine520", "CECLine555",
      "GMUnusedYr1", "GMUnusedYr2", "GMUnusedYr3", "GMUnusedYr4", "GMUnusedYr5", "GMUnusedYr6", "GMExpired",
      "GMLine650", "GMLine602", "GMLine601", "GMLine600", "GMLine655",
      "CECLaterCfdYr8", "CECLaterCfdYr9", "CECLaterCfdCurrent", "GMCfdYr1", "GMCfdCurrent" } },
  { "T2_1", { "PrintT2" } },
  { "G9367", { "G9367_8522", "G9367_8522_A" } },
};
// clang-format on

/// Schedule 1, T2 page 3, the donations workchart and Schedule 2 with the
/// stand-ins; the GIFI expenses have two operations.
struct DonationsReturn : sabrenix::testing::KeyedReturn {
  DonationsReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kContinuityPages>(*this);
    package.addForm("S1", {"S1", "S1_2", "S1_3"});
    package.addForm("S2", {"S2", "S2_2", "S2_3", "S2_4"});
    package.addForm("AT20", {"AT20"});
    calc.loadForm("DonationsWorkchart", {"S2_S", "DonationsWorkchart", "DonationsWorkchart_2"});
    calc.loadForm("T2_1", {"T2_1"});
    calc.loadForm("G125", {"G9367"}, true);
    calc.setCopyCount("G125", 2);
    calc.loadForm("S1");
    calc.loadForm("T2_3");
    calc.loadForm("S2");
  }

  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
};

}  // namespace s2_fixture
