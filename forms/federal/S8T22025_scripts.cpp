// Scripts of Schedule 8's main page beyond its class rows: the page functions
// that find a row's class, the copy count, the print flag, the filing codes,
// the inclusion of the Alberta CCA page, the running totals and page numbers.
#include "federal/S8T22025.h"
#include "federal/cca_class_scripts.h"
#include "federal/schedule8_scripts.h"
#include "frame/version_stamp.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool isFirstPage(ExecutionContext& ctx) { return ctx.equals(ctx.GetValue("S8", "T2S8PageNo"), 1.0); }

// The workchart copy at a claim position (from 1), -1 when there is none.
double workchartCopyAt(ExecutionContext& ctx, const Decimal& claim) {
  return ctx.InstanceFromString(ctx.GetValueStr("S8Workchart", "ValidClaimS8"), claim);
}

}  // namespace

// --- Page functions, flags and filing codes.

// The schedule's copies, as many as its classes and its allocation list need.
void S8T22025::S8_S8MultiplePageInclude_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8", "S8MultiplePageInclude", ctx.CurrentMultiple(), ctx.IncludeMultiples("S8", schedule8::copiesNeeded(ctx)));
}

// Argument 0 a claim position, argument 1 a text field of the workchart: its
// text at that class, a rate written as a whole number ("NA" unchanged).
void S8T22025::S8_S8_ArgumentSTR_Script(ExecutionContext& ctx) {
  const double copy = workchartCopyAt(ctx, ctx.Argument(0));
  std::string text;
  if (copy != -1) {
    const std::string value = ctx.GetValueStr("S8Workchart", copy, ctx.ArgumentStr(1));
    text = value == "NA" ? value : ctx.String(ctx.Value(value), 0.0);
  }
  ctx.AssignStr("S8", "S8_ArgumentSTR", ctx.CurrentMultiple(), text);
}

// Both class 14.1 pools are in use: they take rows 1 and 2 of the first copy.
void S8T22025::S8_BothPer_Script(ExecutionContext& ctx) {
  const bool both = ctx.GetValueBool("S8_14_1", "ValidInst14_1") && ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per");
  ctx.AssignBool("S8", "BothPer", ctx.CurrentMultiple(), both);
}

// Argument 0 a row position: the claim position of the class the row shows,
// after the class 14.1 rows.
void S8T22025::S8_GetS8Instance_Script(ExecutionContext& ctx) {
  const Decimal position = ctx.Argument(0);
  const bool both = ctx.GetValueBool("S8", "BothPer");
  const bool one = ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per") || ctx.GetValueBool("S8_14_1", "ValidInst14_1");
  const double transitionalRows = both ? 2.0 : one ? 1.0 : 0.0;
  ctx.Assign("S8", "GetS8Instance", ctx.CurrentMultiple(), ctx.subtract(position, transitionalRows));
}

// Form marker of the schedule: its first copy.
void S8T22025::S8_S8_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8", "S8_1", ctx.CurrentMultiple(), isFirstPage(ctx));
}

// Form identification text, filed with the first copy.
void S8T22025::S8_S8_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8", "S8_2", ctx.CurrentMultiple(), isFirstPage(ctx) ? "008*55*1" : "");
}

// The copy prints when the schedule's running totals hold an amount, and so
// does every copy after a printing one.
void S8T22025::S8_IncludeT2S8_Script(ExecutionContext& ctx) {
  const Decimal totals = ctx.Sum("S8", {ctx.GetValue("S8_2", "S8_311"), ctx.GetValue("S8_2", "S8_310"), ctx.GetValue("S8_2", "S8_313"),
                                        ctx.GetValue("S8_2", "S8_314"), ctx.GetValue("S8_2", "S8_315"), ctx.GetValue("S8_2", "S8_316"),
                                        ctx.GetValue("S8_2", "CCARecapture"), ctx.GetValue("S8_2", "CCALosses"), ctx.GetValue("S8_2", "CCA"),
                                        ctx.GetValue("S8_2", "UCCForward")});
  const bool previousPrints = ctx.notEquals(ctx.GetPrevious("S8", "IncludeT2S8"), 0.0);
  ctx.AssignBool("S8", "IncludeT2S8", ctx.CurrentMultiple(), ctx.notEquals(totals, 0.0) || previousPrints);
}

// Line 101 answer code: 1 yes, 2 no (first copy), 0 otherwise.
void S8T22025::S8_S8_5_Script(ExecutionContext& ctx) {
  const double code = ctx.GetValueBool("S8_0", "S8Line101") ? 1.0 : isFirstPage(ctx) ? 2.0 : 0.0;
  ctx.Assign("S8", "S8_5", ctx.CurrentMultiple(), ctx.ToDecimal(code));
}

// Line 105 answer code: 1 yes, 2 no (first copy), 0 otherwise.
void S8T22025::S8_S8Line105_Script(ExecutionContext& ctx) {
  const double code = ctx.GetValueBool("S8_0", "S8Line105Yes") ? 1.0 : isFirstPage(ctx) ? 2.0 : 0.0;
  ctx.Assign("S8", "S8Line105", ctx.CurrentMultiple(), ctx.ToDecimal(code));
}

// Argument 0 a claim position, argument 1 a workchart field: its value at
// that class, 0 past the list; a value between 1 and 2 (the class 1
// sub-classes) comes back as 1.
void S8T22025::S8_sanFlexArgumentedFunction1_Script(ExecutionContext& ctx) {
  const double copy = workchartCopyAt(ctx, ctx.Argument(0));
  Decimal value;
  if (copy != -1) {
    value = ctx.GetValue("S8Workchart", copy, ctx.ArgumentStr(1));
    if (ctx.gt(value, 1.0) && ctx.lt(value, 2.0)) value = ctx.ToDecimal(1.0);
  }
  ctx.Assign("S8", "sanFlexArgumentedFunction1", ctx.CurrentMultiple(), value);
}

// Years ending by 20 November 2018 file the 50 % rule on line 211, later
// years the half-year adjustment on line 224.
void S8T22025::S8_Rep211or224_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8", "Rep211or224", ctx.CurrentMultiple(), ctx.ltEquals(ctx.GetSystemValue("FYEnd"), ctx.ToDecimal(2018.324)));
}

// The Alberta CCA page, while the schedule holds amounts, on a return filed
// in Alberta (alone or with other jurisdictions): another jurisdiction's
// return has no Alberta schedule to fill.
void S8T22025::S8_PGIAT13_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S8_2", "UCCForward"), ctx.GetValue("S8_2", "S8_311")),
                                                  ctx.GetValue("S8_2", "S8_312")),
                                          ctx.GetValue("S8_2", "S8_313")),
                                  ctx.GetValue("S8_2", "S8_314"));
  const bool include = ctx.notEquals(amounts, 0.0) && cca::isAlbertaReturn(ctx);
  ctx.AssignBool("S8", "PGIAT13", ctx.CurrentMultiple(), ctx.IncludePage(include, "AT13"));
}

// --- Running totals, footer and page numbers.

// Line 236 of the copy's rows plus the earlier copies'.
void S8T22025::S8_S8_l236Tot_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCA_L2361"), ctx.GetValue("S8", "CCA_L2362"), ctx.GetValue("S8", "CCA_L2363"),
                                      ctx.GetValue("S8", "CCA_L2364"), ctx.GetValue("S8", "CCA_L2365"), ctx.GetValue("S8", "CCA_L2366"),
                                      ctx.GetValue("S8", "CCA_L2367"), ctx.GetValue("S8", "CCA_L2368")});
  ctx.Assign("S8", "S8_l236Tot", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8", "S8_l236Tot")));
}

// Line 238 of the copy's rows plus the earlier copies'.
void S8T22025::S8_S8_l238Tot_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCA_L2381"), ctx.GetValue("S8", "CCA_L2382"), ctx.GetValue("S8", "CCA_L2383"),
                                      ctx.GetValue("S8", "CCA_L2384"), ctx.GetValue("S8", "CCA_L2385"), ctx.GetValue("S8", "CCA_L2386"),
                                      ctx.GetValue("S8", "CCA_L2387"), ctx.GetValue("S8", "CCA_L2388")});
  ctx.Assign("S8", "S8_l238Tot", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8", "S8_l238Tot")));
}

void S8T22025::S8_S8_356_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8", "S8_356", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// This copy's page number: the previous copy's plus one.
void S8T22025::S8_T2S8PageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S8", "T2S8PageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S8", "T2S8PageNo"), 1.0));
}

// The number of pages, as Schedule 1 holds it from the last copy; at least 1.
void S8T22025::S8_S8_358_Script(ExecutionContext& ctx) {
  const Decimal pages = ctx.GetValue("S1", "LastT2S8PageNo");
  ctx.Assign("S8", "S8_358", ctx.CurrentMultiple(), ctx.equals(pages, 0.0) ? ctx.ToDecimal(1.0) : pages);
}

}  // namespace sabrenix
