// Scripts of Schedule 55: the Part III.1 tax of a CCPC on eligible dividends
// paid above its general rate income pool, and of any other corporation on
// its excessive eligible dividend designations.
#include <string>

#include "federal/S55T22025.h"
#include "federal/pool_schedule_header_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S55", field, ctx.CurrentMultiple(), value); }

}  // namespace

// --- Schedule header.

void S55T22025::S55_S55_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S55", "S55_2", ctx.CurrentMultiple(), "055*55*1"); }

void S55T22025::S55_S55_18_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S55", "S55_18", ctx.CurrentMultiple(), pool_schedule_header::corporationName(ctx));
}

void S55T22025::S55_S55_19_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S55", "S55_19", ctx.CurrentMultiple(), pool_schedule_header::businessNumberLine(ctx));
}

void S55T22025::S55_S55_4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S55", "S55_4", ctx.CurrentMultiple(), pool_schedule_header::fiscalYearEnd(ctx));
}

void S55T22025::S55_S55_17_Script(ExecutionContext& ctx) { ctx.AssignStr("S55", "S55_17", ctx.CurrentMultiple(), versionStampWithBuild(ctx)); }

// --- A CCPC throughout the year.

// Line 100: taxable dividends paid that qualify for a dividend refund
// (Schedule 3 line 460), for a CCPC throughout the year only.
void S55T22025::S55_S55Line100_Script(ExecutionContext& ctx) {
  const Decimal status = ctx.ToDecimalBool(ctx.GetValueBool("T2_4", "CCPCAllYear"));
  assign(ctx, "S55Line100", ctx.multiply(ctx.GetValue("S3B", "S3Line460"), status));
}

// Line 150: eligible dividends paid, to connected corporations and to others.
void S55T22025::S55_S55Line150_Script(ExecutionContext& ctx) {
  const Decimal status = ctx.ToDecimalBool(ctx.GetValueBool("T2_4", "CCPCAllYear"));
  const Decimal eligiblePaid = ctx.add(ctx.GetValue("S3B", "S3ColumnD1"), ctx.GetValue("S3B", "S3Line450a"));
  assign(ctx, "S55Line150", ctx.multiply(eligiblePaid, status));
}

// Line 160: the general rate income pool at the end of the year; a negative
// pool counts as none.
void S55T22025::S55_S55Line160_Script(ExecutionContext& ctx) {
  assign(ctx, "S55Line160", ctx.Maximum(0.0, {ctx.GetValue("S53", "S53Line590")}));
}

// The eligible dividends paid above the pool.
void S55T22025::S55_S55_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S55_10", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S55", "S55Line150"), ctx.GetValue("S55", "S55Line160"))}));
}

// Amount E: the excessive eligible dividend designation, less line 180.
void S55T22025::S55_S55LineE_Script(ExecutionContext& ctx) {
  const Decimal excess = ctx.subtract(ctx.GetValue("S55", "S55_10"), ctx.GetValue("S55", "S55Line180"));
  assign(ctx, "S55LineE", ctx.Maximum({excess, ctx.ToDecimal(0.0)}));
}

// Line 190: Part III.1 tax of 20 % on amount E, in whole dollars.
void S55T22025::S55_S55Line190_Script(ExecutionContext& ctx) {
  assign(ctx, "S55Line190", ctx.Round(ctx.multiply(ctx.GetValue("S55", "S55LineE"), 0.2), 0));  // Part III.1 tax rate
}

// --- Other corporations.

// Line 200: Schedule 3 line 460, for a corporation that was not a CCPC
// throughout the year.
void S55T22025::S55_S55Line200_Script(ExecutionContext& ctx) {
  const Decimal status = ctx.ToDecimalBool(!ctx.GetValueBool("T2_4", "CCPCAllYear"));
  assign(ctx, "S55Line200", ctx.multiply(ctx.GetValue("S3B", "S3Line460"), status));
}

// Amount I: the excessive designations of Schedule 54, less line 280.
void S55T22025::S55_S55LineI_Script(ExecutionContext& ctx) {
  const Decimal excess = ctx.subtract(ctx.GetValue("S55", "S55_13"), ctx.GetValue("S55", "S55Line280"));
  assign(ctx, "S55LineI", ctx.Maximum({excess, ctx.ToDecimal(0.0)}));
}

// Line 290: Part III.1 tax of 20 % on amount I, in whole dollars.
void S55T22025::S55_S55Line290_Script(ExecutionContext& ctx) {
  assign(ctx, "S55Line290", ctx.Round(ctx.multiply(ctx.GetValue("S55", "S55LineI"), 0.2), 0));  // Part III.1 tax rate
}

// --- Schedule 54, inclusion and print flags.

// Schedule 54 joins the return when it shows excessive designations.
void S55T22025::S55_Include54_Script(ExecutionContext& ctx) {
  const bool designations = ctx.gt(ctx.GetValue("S55", "S55_13"), 0.0);
  ctx.AssignBool("S55", "Include54", ctx.CurrentMultiple(), ctx.IncludePage(designations, "S54"));
}

// The schedule applies when any of its amounts, keyed or calculated, is
// above zero.
void S55T22025::S55_IncludeS55_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S55", "S55Line100"), ctx.GetValue("S55", "S55Line150"));
  total = ctx.add(total, ctx.GetValue("S55", "S55Line190"));
  total = ctx.add(total, ctx.GetValue("S55", "S55Line200"));
  total = ctx.add(total, ctx.GetValue("S55", "S55Line290"));
  total = ctx.add(total, ctx.GetValue("S55", "S55Line180"));
  total = ctx.add(total, ctx.GetValue("S55", "S55Line280"));
  ctx.AssignBool("S55", "IncludeS55", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// The page prints when the schedule applies and the return prints.
void S55T22025::S55_S55_16_Script(ExecutionContext& ctx) {
  const Decimal applies = ctx.GetValue("S55", "IncludeS55");
  const Decimal printsReturn = ctx.GetValue("T2_1", "PrintT2");
  ctx.AssignBool("S55", "S55_16", ctx.CurrentMultiple(), ctx.ToBool(applies) && ctx.ToBool(printsReturn));
}

}  // namespace sabrenix
