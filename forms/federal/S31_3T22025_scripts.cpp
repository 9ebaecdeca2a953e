// Scripts of Schedule 31, page 3: the answers to the schedule's questions,
// the investments table's row flags and total, and the filing indicators.
#include <string>

#include "federal/S31_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assignFlag(ExecutionContext& ctx, std::string_view field, bool flag) {
  ctx.AssignBool("S31_3", field, ctx.CurrentMultiple(), flag);
}

// The cells of one investments row, read by the row's scripts.
struct Investment {
  std::string classNumber;
  std::string description;
  Decimal dateAvailable;
  std::string location;
  Decimal amount;
};

bool rowFilled(ExecutionContext& ctx, const Investment& row) {
  return !ctx.IfBlank(row.classNumber) || !ctx.IfBlank(row.description) || !ctx.equals(row.dateAvailable, 0.0) ||
         !ctx.IfBlank(row.location) || !ctx.equals(row.amount, 0.0);
}

// Without a class, anything else typed makes the row incomplete; with one,
// every other cell must be filled.
bool rowIncomplete(ExecutionContext& ctx, const Investment& row) {
  if (ctx.IfBlank(row.classNumber)) {
    return !ctx.IfBlank(row.description) || !ctx.IfBlank(row.location) || !ctx.equals(ctx.add(row.dateAvailable, row.amount), 0.0);
  }
  return ctx.IfBlank(row.description) || ctx.IfBlank(row.location) || ctx.equals(row.dateAvailable, 0.0) || ctx.equals(row.amount, 0.0);
}

Investment row1(ExecutionContext& ctx) {
  return {ctx.GetValueStr("S31_3", "S31_3_8"), ctx.GetValueStr("S31_3", "S31_3_10"), ctx.GetValue("S31_3", "S31_3_11"),
          ctx.GetValueStr("S31_3", "S31_3_12"), ctx.GetValue("S31_3", "S31_3_13")};
}
Investment row2(ExecutionContext& ctx) {
  return {ctx.GetValueStr("S31_3", "S31_3_17"), ctx.GetValueStr("S31_3", "S31_3_19"), ctx.GetValue("S31_3", "S31_3_20"),
          ctx.GetValueStr("S31_3", "S31_3_21"), ctx.GetValue("S31_3", "S31_3_22")};
}
Investment row3(ExecutionContext& ctx) {
  return {ctx.GetValueStr("S31_3", "S31_3_26"), ctx.GetValueStr("S31_3", "S31_3_28"), ctx.GetValue("S31_3", "S31_3_29"),
          ctx.GetValueStr("S31_3", "S31_3_30"), ctx.GetValue("S31_3", "S31_3_31")};
}
Investment row4(ExecutionContext& ctx) {
  return {ctx.GetValueStr("S31_3", "S31_3_35"), ctx.GetValueStr("S31_3", "S31_3_37"), ctx.GetValue("S31_3", "S31_3_38"),
          ctx.GetValueStr("S31_3", "S31_3_39"), ctx.GetValue("S31_3", "S31_3_40")};
}

}  // namespace

// --- Heading.

void S31_3T22025::S31_3_seeCalc11_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "seeCalc11", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

// Business number, "RC" and the account number.
void S31_3T22025::S31_3_seeCalc12_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S31_3", "seeCalc12", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S31_3T22025::S31_3_seeCalc13_Script(ExecutionContext& ctx) {
  ctx.Assign("S31_3", "seeCalc13", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Questions.

// Line 101: a qualifying corporation is a CCPC whose prior-year taxable
// income is within its expenditure limit (the associated group's, as the
// workchart gives it).
void S31_3T22025::S31_3_ITCQualified_Script(ExecutionContext& ctx) {
  const bool ccpc = ctx.GetValueBool("ID", "CCPC");
  const bool withinLimit =
      ctx.ltEquals(ctx.GetValue("AssociateWorkchart", "Associate_TIncomePrior"), ctx.GetValue("AssociateWorkchart", "Associate_ExLimit"));
  assignFlag(ctx, "ITCQualified", ccpc && withinLimit);
}

void S31_3T22025::S31_3_S31_2_10_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_2_10", !ctx.GetValueBool("S31_3", "ITCQualified")); }

// Line 390: kept only for a CCPC throughout the year that is not associated.
void S31_3T22025::S31_3_S31Line390_Script(ExecutionContext& ctx) {
  const bool associated = ctx.ToBool(ctx.GetValue("S31_4", "S31_4_17"));
  const Decimal base = associated ? ctx.ToDecimal(0.0) : ctx.GetValue("S31_3", "S31_4_11");
  ctx.Assign("S31_3", "S31Line390", ctx.CurrentMultiple(), ctx.multiply(base, ctx.GetValue("S31_4", "S31_4_7")));
}

void S31_3T22025::S31_3_S31_6_4_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_6_4", !ctx.GetValueBool("S31_3", "S31Line650")); }

// Line 102 as filed: the farming answer, asked only when qualified property is refunded.
void S31_3T22025::S31_3_S31Line102_Script(ExecutionContext& ctx) {
  const bool refunded = ctx.gt(ctx.GetValue("S31_4", "ITCLineE"), 0.0);
  assignFlag(ctx, "S31Line102", refunded && ctx.GetValueBool("S31_3", "ITCFarming"));
}

void S31_3T22025::S31_3_S31_2_14_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_2_14", !ctx.GetValueBool("S31_3", "ITCFarming")); }

// --- Filing indicators.

// The qualified property section holds an amount.
void S31_3T22025::S31_3_S31_3_55_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S31_3", {ctx.GetValue("S31_4", "S31_3_56"),   ctx.GetValue("S31_4", "S31Line210"), ctx.GetValue("S31_4", "S31Line215"),
                ctx.GetValue("S31_4", "S31_3_59"),   ctx.GetValue("S31_4", "S31_3_60"),   ctx.GetValue("S31_4", "S31Line220"),
                ctx.GetValue("S31_4", "S31Line230"), ctx.GetValue("S31_4", "S31Line235"), ctx.GetValue("S31_4", "S31Line240"),
                ctx.GetValue("S31_4", "S31Line250"), ctx.GetValue("S31_4", "S31_3_66"),   ctx.GetValue("S31_4", "QPITCNew"),
                ctx.GetValue("S31_4", "QPITCTotal"), ctx.GetValue("S31_4", "S31Line260"), ctx.GetValue("S31_4", "S31_3_70"),
                ctx.GetValue("S31_4", "S31Line280"), ctx.GetValue("S31_4", "S31_3_72"),   ctx.GetValue("S31_4", "QPITCUsed"),
                ctx.GetValue("S31_4", "ITCLineB"),   ctx.GetValue("S31_4", "S31Line310"), ctx.GetValue("S31_4", "S31Line320")});
  assignFlag(ctx, "S31_3_55", ctx.gt(total, 0.0));
}

// A carry-back of qualified property credit is requested.
void S31_3T22025::S31_3_S31_3_77_Script(ExecutionContext& ctx) {
  assignFlag(ctx, "S31_3_77", ctx.gt(ctx.GetValue("S31_4", "S31_3_84"), 0.0));
}

// --- Investments table.

void S31_3T22025::S31_3_S31_3_7_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_7", rowFilled(ctx, row1(ctx))); }
void S31_3T22025::S31_3_S31_3_14_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_14", rowIncomplete(ctx, row1(ctx))); }
void S31_3T22025::S31_3_S31_3_16_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_16", rowFilled(ctx, row2(ctx))); }
void S31_3T22025::S31_3_S31_3_23_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_23", rowIncomplete(ctx, row2(ctx))); }
void S31_3T22025::S31_3_S31_3_25_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_25", rowFilled(ctx, row3(ctx))); }
void S31_3T22025::S31_3_S31_3_32_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_32", rowIncomplete(ctx, row3(ctx))); }
void S31_3T22025::S31_3_S31_3_34_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_34", rowFilled(ctx, row4(ctx))); }
void S31_3T22025::S31_3_S31_3_41_Script(ExecutionContext& ctx) { assignFlag(ctx, "S31_3_41", rowIncomplete(ctx, row4(ctx))); }

// Date and class copies of each row, as the filing reads them.
void S31_3T22025::S31_3_S31_3_9_Script(ExecutionContext& ctx) {
  ctx.Assign("S31_3", "S31_3_9", ctx.CurrentMultiple(), ctx.GetValue("S31_3", "S31_3_11"));
}
void S31_3T22025::S31_3_S31_3_15_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "S31_3_15", ctx.CurrentMultiple(), ctx.GetValueStr("S31_3", "S31_3_8"));
}
void S31_3T22025::S31_3_S31_3_18_Script(ExecutionContext& ctx) {
  ctx.Assign("S31_3", "S31_3_18", ctx.CurrentMultiple(), ctx.GetValue("S31_3", "S31_3_20"));
}
void S31_3T22025::S31_3_S31_3_24_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "S31_3_24", ctx.CurrentMultiple(), ctx.GetValueStr("S31_3", "S31_3_17"));
}
void S31_3T22025::S31_3_S31_3_27_Script(ExecutionContext& ctx) {
  ctx.Assign("S31_3", "S31_3_27", ctx.CurrentMultiple(), ctx.GetValue("S31_3", "S31_3_29"));
}
void S31_3T22025::S31_3_S31_3_33_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "S31_3_33", ctx.CurrentMultiple(), ctx.GetValueStr("S31_3", "S31_3_26"));
}
void S31_3T22025::S31_3_S31_3_36_Script(ExecutionContext& ctx) {
  ctx.Assign("S31_3", "S31_3_36", ctx.CurrentMultiple(), ctx.GetValue("S31_3", "S31_3_38"));
}
void S31_3T22025::S31_3_S31_3_42_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "S31_3_42", ctx.CurrentMultiple(), ctx.GetValueStr("S31_3", "S31_3_35"));
}

// Total of column 125; shown only, it feeds no credit.
void S31_3T22025::S31_3_ITCCode14_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S31_3", {ctx.GetValue("S31_3", "S31_3_13"), ctx.GetValue("S31_3", "S31_3_22"),
                                          ctx.GetValue("S31_3", "S31_3_31"), ctx.GetValue("S31_3", "S31_3_40")});
  ctx.Assign("S31_3", "ITCCode14", ctx.CurrentMultiple(), total);
}

// --- Footer.
void S31_3T22025::S31_3_S31_3_88_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_3", "S31_3_88", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
