// Scripts of Schedule 7, page 3: the copies its two member lists need, the
// look-ups of a listed member's fields, the footer and a diagnostics condition.
#include <string>

#include "federal/S7_3T22025.h"
#include "federal/S7_3T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;
using s7_3_members::entryAt;
using s7_3_members::copyOfEntry;
using s7_3_members::memberPosition;
using s7_3_members::copiesForBothLists;

// --- Page functions: the copies the two lists need, and the look-ups of a listed member.

// The text field of the member at the list position argument 0 gives:
// the field argument 1 names, with the member's slot digit, at the
// specified-partnership-income copy the entry names; empty past the end of the list.
// Each slot is read by its own literal name.
void S7_3T22025::S7_3_AssigneeTable_ArgumentSTR_Script(ExecutionContext& ctx) {
  if (ctx.ArgumentStr(1).empty()) {  // a call naming no field (the full calculation's) reads nothing
    assignText(ctx, "");
    return;
  }
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssignee", "AssigneeMembersInstances"), ctx.Argument(0));
  const Decimal copy = copyOfEntry(ctx, entry);
  const std::string slot = ctx.MidString(entry, 3.0, 1.0);  // empty past the end of the list
  std::string value;
  if (slot == "1") value = ctx.GetValueStr("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "1"}));
  else if (slot == "2") value = ctx.GetValueStr("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "2"}));
  else if (slot == "3") value = ctx.GetValueStr("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "3"}));
  else if (slot == "4") value = ctx.GetValueStr("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "4"}));
  assignText(ctx, value);
}

// The amount or date field of the member at the list position argument 0 gives:
// the field argument 1 names, with the member's slot digit, at the
// specified-partnership-income copy the entry names; 0 past the end of the list.
// Each slot is read by its own literal name.
void S7_3T22025::S7_3_AssigneeTable_ArgumentNUM_Script(ExecutionContext& ctx) {
  if (ctx.ArgumentStr(1).empty()) {  // a call naming no field (the full calculation's) reads nothing
    assignAmount(ctx, ctx.ToDecimalStr(""));
    return;
  }
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssignee", "AssigneeMembersInstances"), ctx.Argument(0));
  const Decimal copy = copyOfEntry(ctx, entry);
  const std::string slot = ctx.MidString(entry, 3.0, 1.0);  // empty past the end of the list
  Decimal value = ctx.ToDecimalStr("");
  if (slot == "1") value = ctx.GetValue("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "1"}));
  else if (slot == "2") value = ctx.GetValue("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "2"}));
  else if (slot == "3") value = ctx.GetValue("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "3"}));
  else if (slot == "4") value = ctx.GetValue("SPIAssignee", copy, ctx.Concatenate({ctx.ArgumentStr(1), "4"}));
  assignAmount(ctx, value);
}

// The same over the members the corporation assigned limit to.
void S7_3T22025::S7_3_AssignerTable_ArgumentSTR_Script(ExecutionContext& ctx) {
  if (ctx.ArgumentStr(1).empty()) {  // a call naming no field (the full calculation's) reads nothing
    assignText(ctx, "");
    return;
  }
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMembersInstances"), ctx.Argument(0));
  const Decimal copy = copyOfEntry(ctx, entry);
  const std::string slot = ctx.MidString(entry, 3.0, 1.0);  // empty past the end of the list
  std::string value;
  if (slot == "1") value = ctx.GetValueStr("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "1"}));
  else if (slot == "2") value = ctx.GetValueStr("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "2"}));
  else if (slot == "3") value = ctx.GetValueStr("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "3"}));
  else if (slot == "4") value = ctx.GetValueStr("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "4"}));
  assignText(ctx, value);
}

// The same over the members the corporation assigned limit to.
void S7_3T22025::S7_3_AssignerTable_ArgumentNUM_Script(ExecutionContext& ctx) {
  if (ctx.ArgumentStr(1).empty()) {  // a call naming no field (the full calculation's) reads nothing
    assignAmount(ctx, ctx.ToDecimalStr(""));
    return;
  }
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMembersInstances"), ctx.Argument(0));
  const Decimal copy = copyOfEntry(ctx, entry);
  const std::string slot = ctx.MidString(entry, 3.0, 1.0);  // empty past the end of the list
  Decimal value = ctx.ToDecimalStr("");
  if (slot == "1") value = ctx.GetValue("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "1"}));
  else if (slot == "2") value = ctx.GetValue("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "2"}));
  else if (slot == "3") value = ctx.GetValue("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "3"}));
  else if (slot == "4") value = ctx.GetValue("SPIAssigner", copy, ctx.Concatenate({ctx.ArgumentStr(1), "4"}));
  assignAmount(ctx, value);
}

// The copies the page needs, five members a copy. Both lists share the page's
// copies, so each of the two functions asks for the larger count: the second
// request never cuts the rows of the first list.
void S7_3T22025::S7_3_seePageFunctionField18_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IncludeMultiples("S7_3", copiesForBothLists(ctx, ctx.GetValueStr("SPIAssignee", "AssigneeMembersInstances"),
                                                                 ctx.GetValueStr("SPIAssigner", "AssignerMembersInstances"))));
}

void S7_3T22025::S7_3_seePageFunctionField19_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IncludeMultiples("S7_3", copiesForBothLists(ctx, ctx.GetValueStr("SPIAssignee", "AssigneeMembersInstances"),
                                                                 ctx.GetValueStr("SPIAssigner", "AssignerMembersInstances"))));
}

// --- Footer, and a condition the diagnostics show.

// Footer: forms version, build and approval number.
void S7_3T22025::S7_3_seeCalc178_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// A negative business limit assigned to or by a member, on this copy or one before it.
void S7_3T22025::S7_3_NegativeAssignedLimit_Script(ExecutionContext& ctx) {
  bool negative = ctx.GetPreviousBool("S7_3", "NegativeAssignedLimit");
  negative = negative || ctx.lt(ctx.GetValue("S7_3", "S7Line420_1"), 0.0) || ctx.lt(ctx.GetValue("S7_3", "S7Line440_1"), 0.0);
  negative = negative || ctx.lt(ctx.GetValue("S7_3", "S7Line420_2"), 0.0) || ctx.lt(ctx.GetValue("S7_3", "S7Line440_2"), 0.0);
  negative = negative || ctx.lt(ctx.GetValue("S7_3", "S7Line420_3"), 0.0) || ctx.lt(ctx.GetValue("S7_3", "S7Line440_3"), 0.0);
  negative = negative || ctx.lt(ctx.GetValue("S7_3", "S7Line420_4"), 0.0) || ctx.lt(ctx.GetValue("S7_3", "S7Line440_4"), 0.0);
  negative = negative || ctx.lt(ctx.GetValue("S7_3", "S7Line420_5"), 0.0) || ctx.lt(ctx.GetValue("S7_3", "S7Line440_5"), 0.0);
  assignFlag(ctx, negative);
}

}  // namespace sabrenix
