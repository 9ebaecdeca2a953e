// Field-dependents tables of the pages "Demo" and "DemoCopy", read off their
// scripts.
#include "ReferenceDataT22025.h"

#include "morvane/script/genhelper.h"

namespace demo {

using morvane::GenHelper;

morvane::DependentsTable ReferenceDataT22025::Demo_References() {
  morvane::DependentsTable table;
  // clang-format off
  table.add("Line100",    GenHelper::makeList({"Demo", "Line120"}));
  table.add("Line110",    GenHelper::makeList({"Demo", "Line120"}));
  table.add("Line120",    GenHelper::makeList({"Demo", "Line130", "Summary", "PrintDemo"}));
  table.add("Line130",    GenHelper::makeList({"Demo", "Line140"}));
  table.add("IsSmall",    GenHelper::makeList({"Demo", "Line140"}));
  table.add("Line140",    GenHelper::makeList({"Demo", "Line160", "seeFlexDoNotPrintLine1"}));
  table.add("FuncDouble", GenHelper::makeList({"Demo", "Line160"}));
  // clang-format on
  return table;
}

// A row never names its own key on its own page: the running total and the
// instance string read their own previous copy without a row of their own.
morvane::DependentsTable ReferenceDataT22025::DemoCopy_References() {
  morvane::DependentsTable table;
  // clang-format off
  table.add("Amount",       GenHelper::makeList({"DemoCopy", "RunningTotal", "Instances"}));
  table.add("RunningTotal", GenHelper::makeList({"Demo", "Line150"}));
  table.add("Instances",    GenHelper::makeList({"DemoCopy", "CountPositive"}));
  // clang-format on
  return table;
}

}  // namespace demo
