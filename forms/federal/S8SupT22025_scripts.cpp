// Scripts of the Schedule 8 supplement: the class of the linked workchart
// copy, the row numbers and row checks, the check of the shares' total and
// the print flag.
#include "federal/S8SupT22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The workchart copy this copy of the supplement belongs to; -1 past the list.
double linkedCopy(ExecutionContext& ctx) {
  return ctx.InstanceFromString(ctx.GetValueStr("S8Workchart", "validInstForSup"), ctx.ToDecimal(ctx.CurrentMultiple() + 1.0));
}

// The linked class's position among Schedule 8's classes, as a row number.
std::string classPosition(ExecutionContext& ctx) {
  return ctx.GetValueStr("S8Workchart", linkedCopy(ctx), "S8Workchartcnt");
}

// A row is blank (no type, no province, no share) or complete (a type, a
// province and a share above 0).
bool isBlankOrComplete(ExecutionContext& ctx, const std::string& type, const std::string& province, const Decimal& share) {
  if (ctx.IfBlank(type)) return ctx.IfBlank(province) && ctx.equals(share, 0.0);
  return !ctx.IfBlank(province) && ctx.gt(share, 0.0);
}

}  // namespace

void S8SupT22025::S8Sup_seeCalc383_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8Sup", "seeCalc383", ctx.CurrentMultiple(), ctx.GetValueStr("S8Workchart", linkedCopy(ctx), "SW8_CCAClass"));
}

void S8SupT22025::S8Sup_seeCalc384_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8Sup", "seeCalc384", ctx.CurrentMultiple(), ctx.GetValueStr("S8Workchart", linkedCopy(ctx), "sanUser39"));
}

// --- Rows: a row with a share shows its class's position; each row is
// blank or complete.

void S8SupT22025::S8Sup_S8Line3001_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3031"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3001", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow1_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3011"), ctx.GetValueStr("S8Sup", "S8Line3021"), ctx.GetValue("S8Sup", "S8Line3031"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow1", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3002_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3032"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3002", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow2_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3012"), ctx.GetValueStr("S8Sup", "S8Line3022"), ctx.GetValue("S8Sup", "S8Line3032"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow2", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3003_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3033"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3003", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow3_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3013"), ctx.GetValueStr("S8Sup", "S8Line3023"), ctx.GetValue("S8Sup", "S8Line3033"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow3", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3004_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3034"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3004", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow4_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3014"), ctx.GetValueStr("S8Sup", "S8Line3024"), ctx.GetValue("S8Sup", "S8Line3034"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow4", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3005_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3035"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3005", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow5_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3015"), ctx.GetValueStr("S8Sup", "S8Line3025"), ctx.GetValue("S8Sup", "S8Line3035"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow5", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3006_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3036"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3006", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow6_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3016"), ctx.GetValueStr("S8Sup", "S8Line3026"), ctx.GetValue("S8Sup", "S8Line3036"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow6", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3007_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3037"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3007", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow7_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3017"), ctx.GetValueStr("S8Sup", "S8Line3027"), ctx.GetValue("S8Sup", "S8Line3037"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow7", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3008_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3038"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3008", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow8_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3018"), ctx.GetValueStr("S8Sup", "S8Line3028"), ctx.GetValue("S8Sup", "S8Line3038"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow8", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line3009_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line3039"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line3009", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow9_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line3019"), ctx.GetValueStr("S8Sup", "S8Line3029"), ctx.GetValue("S8Sup", "S8Line3039"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow9", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30010_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30310"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30010", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow10_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30110"), ctx.GetValueStr("S8Sup", "S8Line30210"), ctx.GetValue("S8Sup", "S8Line30310"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow10", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30011_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30311"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30011", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow11_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30111"), ctx.GetValueStr("S8Sup", "S8Line30211"), ctx.GetValue("S8Sup", "S8Line30311"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow11", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30012_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30312"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30012", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow12_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30112"), ctx.GetValueStr("S8Sup", "S8Line30212"), ctx.GetValue("S8Sup", "S8Line30312"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow12", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30013_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30313"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30013", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow13_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30113"), ctx.GetValueStr("S8Sup", "S8Line30213"), ctx.GetValue("S8Sup", "S8Line30313"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow13", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30014_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30314"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30014", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow14_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30114"), ctx.GetValueStr("S8Sup", "S8Line30214"), ctx.GetValue("S8Sup", "S8Line30314"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow14", ctx.CurrentMultiple(), valid);
}

void S8SupT22025::S8Sup_S8Line30015_Script(ExecutionContext& ctx) {
  const bool allocated = ctx.gt(ctx.GetValue("S8Sup", "S8Line30315"), 0.0);
  ctx.AssignStr("S8Sup", "S8Line30015", ctx.CurrentMultiple(), allocated ? classPosition(ctx) : "");
}
void S8SupT22025::S8Sup_S8ValidSupRow15_Script(ExecutionContext& ctx) {
  const bool valid = isBlankOrComplete(ctx, ctx.GetValueStr("S8Sup", "S8Line30115"), ctx.GetValueStr("S8Sup", "S8Line30215"), ctx.GetValue("S8Sup", "S8Line30315"));
  ctx.AssignBool("S8Sup", "S8ValidSupRow15", ctx.CurrentMultiple(), valid);
}

// Some row is neither blank nor complete.
void S8SupT22025::S8Sup_S8SupValidTable_Script(ExecutionContext& ctx) {
  bool anyInvalid = false;
  for (const bool valid : {ctx.GetValueBool("S8Sup", "S8ValidSupRow1"), ctx.GetValueBool("S8Sup", "S8ValidSupRow2"), ctx.GetValueBool("S8Sup", "S8ValidSupRow3"), ctx.GetValueBool("S8Sup", "S8ValidSupRow4"), ctx.GetValueBool("S8Sup", "S8ValidSupRow5"), ctx.GetValueBool("S8Sup", "S8ValidSupRow6"), ctx.GetValueBool("S8Sup", "S8ValidSupRow7"), ctx.GetValueBool("S8Sup", "S8ValidSupRow8"), ctx.GetValueBool("S8Sup", "S8ValidSupRow9"), ctx.GetValueBool("S8Sup", "S8ValidSupRow10"), ctx.GetValueBool("S8Sup", "S8ValidSupRow11"), ctx.GetValueBool("S8Sup", "S8ValidSupRow12"), ctx.GetValueBool("S8Sup", "S8ValidSupRow13"), ctx.GetValueBool("S8Sup", "S8ValidSupRow14"), ctx.GetValueBool("S8Sup", "S8ValidSupRow15")}) {
    anyInvalid = anyInvalid || !valid;
  }
  ctx.AssignBool("S8Sup", "S8SupValidTable", ctx.CurrentMultiple(), anyInvalid);
}

// Shares are entered and do not add up to exactly 100 %.
void S8SupT22025::S8Sup_S8SupValidPerc_Script(ExecutionContext& ctx) {
  Decimal total = Decimal::zero();
  bool anyShare = false;
  for (const Decimal& share : {ctx.GetValue("S8Sup", "S8Line3031"), ctx.GetValue("S8Sup", "S8Line3032"), ctx.GetValue("S8Sup", "S8Line3033"), ctx.GetValue("S8Sup", "S8Line3034"), ctx.GetValue("S8Sup", "S8Line3035"), ctx.GetValue("S8Sup", "S8Line3036"), ctx.GetValue("S8Sup", "S8Line3037"), ctx.GetValue("S8Sup", "S8Line3038"), ctx.GetValue("S8Sup", "S8Line3039"), ctx.GetValue("S8Sup", "S8Line30310"), ctx.GetValue("S8Sup", "S8Line30311"), ctx.GetValue("S8Sup", "S8Line30312"), ctx.GetValue("S8Sup", "S8Line30313"), ctx.GetValue("S8Sup", "S8Line30314"), ctx.GetValue("S8Sup", "S8Line30315")}) {
    total = ctx.add(total, share);
    anyShare = anyShare || ctx.notEquals(share, 0.0);
  }
  ctx.AssignBool("S8Sup", "S8SupValidPerc", ctx.CurrentMultiple(), anyShare && ctx.notEquals(total, 1.0));
}

// The copy prints and files while its linked class is 43.1 or 43.2 with additions.
void S8SupT22025::S8Sup_ValidS8Sup_Script(ExecutionContext& ctx) {
  const double copy = linkedCopy(ctx);
  const Decimal number = ctx.Value(ctx.GetValueStr("S8Workchart", copy, "SW8_CCAClass"));
  const bool cleanEnergy = ctx.equals(number, 43.1) || ctx.equals(number, 43.2);
  const bool additions = ctx.gt(ctx.GetValue("S8Workchart", copy, "S8_CostofAdditions"), 0.0);
  ctx.AssignBool("S8Sup", "ValidS8Sup", ctx.CurrentMultiple(), cleanEnergy && additions);
}

}  // namespace sabrenix
