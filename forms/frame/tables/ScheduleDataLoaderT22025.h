// The GIFI schedule table the engine loads: 85 named lists of GIFI codes, each
// code with the workchart page and field that hold its amount.
#pragma once

#include "morvane/document/tables.h"

namespace sabrenix {

struct ScheduleDataLoaderT22025 {
  /// The 85 lists (696 items), each in ascending order of GIFI code, item i
  /// numbered "i". Reads nothing of a return and builds the same lists on
  /// every call; the engine answers GetSchValue and GetSchText from them.
  static morvane::ScheduleLists loadScheduleData();
};

}  // namespace sabrenix
