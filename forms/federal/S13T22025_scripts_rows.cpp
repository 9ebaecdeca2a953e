// Scripts of Schedule 13's capital gains reserve rows: each row's filled flag,
// running number and count, description remainder and copy for the e-file,
// closing balance and incomplete-row flag.
#include <string>

#include "federal/S13T22025.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignFlag;
using bound_element::assignAmount;
using bound_element::assignText;

// The e-file takes a description in pieces: this is characters 61 to 120,
// then "*" and characters 121 to 175 when the text runs on; empty up to 60.
std::string descriptionRemainder(ExecutionContext& ctx, const std::string& description) {
  const int length = ctx.Length(description);
  if (length <= 60) return std::string();
  return ctx.Concatenate({ctx.MidString(description, 61.0, 60.0), length > 120 ? "*" : "", ctx.MidString(description, 121.0, 55.0)});
}

// A description without any amount, or an amount without a description.
bool isIncompleteRow(ExecutionContext& ctx, const std::string& description, const Decimal& opening, const Decimal& transfer,
                     const Decimal& change) {
  const bool noAmount = !ctx.ToBool(opening) && !ctx.ToBool(transfer) && !ctx.ToBool(change);
  return ctx.IfBlank(description) != noAmount;
}

}  // namespace

// --- Row 1.
void S13T22025::S13_S13_8_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property1")));
}
void S13T22025::S13_S13_9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_8"), ctx.add(ctx.GetValue("S13", "S13_7"), 1.0)));
}
void S13T22025::S13_S13_11_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property1")));
}
void S13T22025::S13_S13_12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_7"), ctx.GetValue("S13", "S13_9")}));
}
void S13T22025::S13_S13_17_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property1"));
}
void S13T22025::S13_Reserves1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance1"), ctx.GetValue("S13", "RTransfer1")), ctx.GetValue("S13", "RChange1")));
}
void S13T22025::S13_S13_138_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property1"), ctx.GetValue("S13", "RBalance1"), ctx.GetValue("S13", "RTransfer1"), ctx.GetValue("S13", "RChange1")));
}

// --- Row 2.
void S13T22025::S13_S13_18_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property2")));
}
void S13T22025::S13_S13_19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_18"), ctx.add(ctx.GetValue("S13", "S13_12"), 1.0)));
}
void S13T22025::S13_S13_21_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property2")));
}
void S13T22025::S13_S13_22_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_12"), ctx.GetValue("S13", "S13_19")}));
}
void S13T22025::S13_S13_27_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property2"));
}
void S13T22025::S13_Reserves2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance2"), ctx.GetValue("S13", "RTransfer2")), ctx.GetValue("S13", "RChange2")));
}
void S13T22025::S13_S13_139_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property2"), ctx.GetValue("S13", "RBalance2"), ctx.GetValue("S13", "RTransfer2"), ctx.GetValue("S13", "RChange2")));
}

// --- Row 3.
void S13T22025::S13_S13_28_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property3")));
}
void S13T22025::S13_S13_29_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_28"), ctx.add(ctx.GetValue("S13", "S13_22"), 1.0)));
}
void S13T22025::S13_S13_31_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property3")));
}
void S13T22025::S13_S13_32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_22"), ctx.GetValue("S13", "S13_29")}));
}
void S13T22025::S13_S13_37_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property3"));
}
void S13T22025::S13_Reserves3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance3"), ctx.GetValue("S13", "RTransfer3")), ctx.GetValue("S13", "RChange3")));
}
void S13T22025::S13_S13_140_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property3"), ctx.GetValue("S13", "RBalance3"), ctx.GetValue("S13", "RTransfer3"), ctx.GetValue("S13", "RChange3")));
}

// --- Row 4.
void S13T22025::S13_S13_38_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property4")));
}
void S13T22025::S13_S13_39_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_38"), ctx.add(ctx.GetValue("S13", "S13_32"), 1.0)));
}
void S13T22025::S13_S13_41_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property4")));
}
void S13T22025::S13_S13_42_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_32"), ctx.GetValue("S13", "S13_39")}));
}
void S13T22025::S13_S13_47_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property4"));
}
void S13T22025::S13_Reserves4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance4"), ctx.GetValue("S13", "RTransfer4")), ctx.GetValue("S13", "RChange4")));
}
void S13T22025::S13_S13_141_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property4"), ctx.GetValue("S13", "RBalance4"), ctx.GetValue("S13", "RTransfer4"), ctx.GetValue("S13", "RChange4")));
}

// --- Row 5.
void S13T22025::S13_S13_48_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property5")));
}
void S13T22025::S13_S13_49_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_48"), ctx.add(ctx.GetValue("S13", "S13_42"), 1.0)));
}
void S13T22025::S13_S13_51_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property5")));
}
void S13T22025::S13_S13_52_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_42"), ctx.GetValue("S13", "S13_49")}));
}
void S13T22025::S13_S13_57_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property5"));
}
void S13T22025::S13_Reserves5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance5"), ctx.GetValue("S13", "RTransfer5")), ctx.GetValue("S13", "RChange5")));
}
void S13T22025::S13_S13_142_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property5"), ctx.GetValue("S13", "RBalance5"), ctx.GetValue("S13", "RTransfer5"), ctx.GetValue("S13", "RChange5")));
}

// --- Row 6.
void S13T22025::S13_S13_58_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property6")));
}
void S13T22025::S13_S13_59_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_58"), ctx.add(ctx.GetValue("S13", "S13_52"), 1.0)));
}
void S13T22025::S13_S13_61_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property6")));
}
void S13T22025::S13_S13_62_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_52"), ctx.GetValue("S13", "S13_59")}));
}
void S13T22025::S13_S13_67_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property6"));
}
void S13T22025::S13_Reserves6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance6"), ctx.GetValue("S13", "RTransfer6")), ctx.GetValue("S13", "RChange6")));
}
void S13T22025::S13_S13_143_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property6"), ctx.GetValue("S13", "RBalance6"), ctx.GetValue("S13", "RTransfer6"), ctx.GetValue("S13", "RChange6")));
}

// --- Row 7.
void S13T22025::S13_S13_68_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S13", "Property7")));
}
void S13T22025::S13_S13_69_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S13", "S13_68"), ctx.add(ctx.GetValue("S13", "S13_62"), 1.0)));
}
void S13T22025::S13_S13_71_Script(ExecutionContext& ctx) {
  assignText(ctx, descriptionRemainder(ctx, ctx.GetValueStr("S13", "Property7")));
}
void S13T22025::S13_nCGR_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum({ctx.GetValue("S13", "S13_62"), ctx.GetValue("S13", "S13_69")}));
}
void S13T22025::S13_S13_77_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S13", "Property7"));
}
void S13T22025::S13_Reserves7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S13", "RBalance7"), ctx.GetValue("S13", "RTransfer7")), ctx.GetValue("S13", "RChange7")));
}
void S13T22025::S13_S13_144_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueStr("S13", "Property7"), ctx.GetValue("S13", "RBalance7"), ctx.GetValue("S13", "RTransfer7"), ctx.GetValue("S13", "RChange7")));
}

}  // namespace sabrenix
