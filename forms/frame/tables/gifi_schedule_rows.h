// The rows of the GIFI schedule table: list key, workchart page, number of
// items and the GIFI codes of each list, in the order the loader adds them.
#pragma once

#include <span>

namespace sabrenix {

struct ScheduleListRow {
  const char* key;
  const char* page;
  int items;          // how many codes `codes` spells
  const char* codes;  // "1300-1303, 1360", "1620-1632 step 2"
};

/// The 85 lists.
std::span<const ScheduleListRow> scheduleListRows();

}  // namespace sabrenix
