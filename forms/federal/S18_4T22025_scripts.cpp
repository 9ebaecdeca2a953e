// Scripts of Schedule 18, page 4: for each of eleven jurisdictions the
// federal refund prorated by the taxable income allocated to it and scaled
// by its rate against 28 %, the filing row numbers and codes, line 290 and
// the print flags.
#include "federal/S18_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S18_4", field, ctx.CurrentMultiple(), value); }

// Line 190 counts for a jurisdiction only with income allocated to it.
Decimal line190For(ExecutionContext& ctx, const Decimal& allocated) {
  return ctx.multiply(ctx.GetValue("S18", "S18Line190"), ctx.ToDecimalBool(ctx.gt(allocated, 0.0)));
}

// The federal refund prorated by the jurisdiction's share of taxable income
// and scaled by its rate against the federal 28 %.
Decimal prorated(ExecutionContext& ctx, const Decimal& allocated, const Decimal& taxableIncome, const Decimal& line190, const Decimal& rate) {
  const Decimal share = ctx.ToBool(taxableIncome) ? ctx.Divide(allocated, taxableIncome) : ctx.ToDecimal(0.0);
  return ctx.multiply(ctx.multiply(share, line190), ctx.Divide(rate, 0.28));  // federal addition rate
}

// The row number of a jurisdiction with a refund: one past the rows before
// it that have one.
Decimal rowNumber(ExecutionContext& ctx, const Decimal& refund, const Decimal& rowsBefore) {
  return ctx.gt(refund, 0.0) ? ctx.add(rowsBefore, 1.0) : ctx.ToDecimal(0.0);
}

Decimal numbered(ExecutionContext& ctx, const Decimal& rowNumber) { return ctx.ToDecimalBool(ctx.gt(rowNumber, 0.0)); }

}  // namespace

// --- Line 190 as it counts for each jurisdiction.

void S18_4T22025::S18_4_S18_4_4_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_4", line190For(ctx, ctx.GetValue("S18_4", "S18_4_3"))); }
void S18_4T22025::S18_4_S18_4_11_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_11", line190For(ctx, ctx.GetValue("S18_4", "S18_4_10"))); }
void S18_4T22025::S18_4_S18_4_18_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_18", line190For(ctx, ctx.GetValue("S18_4", "S18_4_17"))); }
void S18_4T22025::S18_4_S18_4_25_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_25", line190For(ctx, ctx.GetValue("S18_4", "S18_4_24"))); }
void S18_4T22025::S18_4_S18_4_32_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_32", line190For(ctx, ctx.GetValue("S18_4", "S18_4_31"))); }
void S18_4T22025::S18_4_S18_4_39_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_39", line190For(ctx, ctx.GetValue("S18_4", "S18_4_38"))); }
void S18_4T22025::S18_4_S18_4_47_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_47", line190For(ctx, ctx.GetValue("S18_4", "S18_4_46"))); }
void S18_4T22025::S18_4_S18_4_54_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_54", line190For(ctx, ctx.GetValue("S18_4", "S18_4_53"))); }
void S18_4T22025::S18_4_S18_4_61_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_61", line190For(ctx, ctx.GetValue("S18_4", "S18_4_60"))); }
void S18_4T22025::S18_4_S18_4_68_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_68", line190For(ctx, ctx.GetValue("S18_4", "S18_4_67"))); }
void S18_4T22025::S18_4_S18_4_75_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_75", line190For(ctx, ctx.GetValue("S18_4", "S18_4_74"))); }

// British Columbia's rate, an application constant.
void S18_4T22025::S18_4_S18_4_55_Script(ExecutionContext& ctx) { assign(ctx, "S18_4_55", ctx.GetSystemValue("BCRate")); }

// --- The refunds.

// Newfoundland and Labrador: the prorated refund, at most the province's net
// tax of Schedule 5 line 209 and its rate on the taxable capital gains
// allocated to it.
void S18_4T22025::S18_4_S18Line210NF_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.GetValue("S18_4", "S18_4_10");
  const Decimal rate = ctx.GetValue("S18_4", "S18_4_12");
  const Decimal netTax = ctx.Maximum(0.0, {ctx.GetValue("S5_2", "S5Line209")});
  const Decimal onGains = ctx.multiply(ctx.Minimum({ctx.GetValue("S18", "S18Line120"), allocated}), rate);
  const Decimal full = prorated(ctx, allocated, ctx.GetValue("S18_4", "S18_4_14"), ctx.GetValue("S18_4", "S18_4_11"), rate);
  assign(ctx, "S18Line210NF", ctx.Round(ctx.Minimum({netTax, onGains, full}), 0));
}

// Newfoundland and Labrador offshore: what the province's cap leaves after
// its own refund, never below zero.
void S18_4T22025::S18_4_S18Line210XO_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.GetValue("S18_4", "S18_4_3");
  const Decimal rate = ctx.GetValue("S18_4", "S18_4_5");
  const Decimal onGains = ctx.multiply(ctx.Minimum({ctx.GetValue("S18", "S18Line120"), allocated}), rate);
  const Decimal cap = ctx.subtract(ctx.Minimum({ctx.GetValue("S5_2", "S5Line209"), onGains}), ctx.GetValue("S18_4", "S18Line210NF"));
  const Decimal full = prorated(ctx, allocated, ctx.GetValue("S18_4", "S18_4_7"), ctx.GetValue("S18_4", "S18_4_4"), rate);
  assign(ctx, "S18Line210XO", ctx.Maximum(0.0, {ctx.Round(ctx.Minimum({cap, full}), 0)}));
}

// Prince Edward Island.
void S18_4T22025::S18_4_S18Line210PE_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_17"), ctx.GetValue("S18_4", "S18_4_21"), ctx.GetValue("S18_4", "S18_4_18"),
                                ctx.GetValue("S18_4", "S18_4_19"));
  assign(ctx, "S18Line210PE", ctx.Round(full, 0));
}

// Nova Scotia offshore.
void S18_4T22025::S18_4_S18Line210NO_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_24"), ctx.GetValue("S18_4", "S18_4_28"), ctx.GetValue("S18_4", "S18_4_25"),
                                ctx.GetValue("S18_4", "S18_4_26"));
  assign(ctx, "S18Line210NO", ctx.Round(full, 0));
}

// Nova Scotia.
void S18_4T22025::S18_4_S18Line210NS_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_31"), ctx.GetValue("S18_4", "S18_4_35"), ctx.GetValue("S18_4", "S18_4_32"),
                                ctx.GetValue("S18_4", "S18_4_33"));
  assign(ctx, "S18Line210NS", ctx.Round(full, 0));
}

// New Brunswick.
void S18_4T22025::S18_4_S18Line210NB_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_38"), ctx.GetValue("S18_4", "S18_4_43"), ctx.GetValue("S18_4", "S18_4_39"),
                                ctx.GetValue("S18_4", "S18_4_40"));
  assign(ctx, "S18Line210NB", ctx.Round(full, 0));
}

// Saskatchewan.
void S18_4T22025::S18_4_S18Line210SK_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_46"), ctx.GetValue("S18_4", "S18_4_50"), ctx.GetValue("S18_4", "S18_4_47"),
                                ctx.GetValue("S18_4", "S18_4_48"));
  assign(ctx, "S18Line210SK", ctx.Round(full, 0));
}

// British Columbia.
void S18_4T22025::S18_4_S18Line210BC_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_53"), ctx.GetValue("S18_4", "S18_4_57"), ctx.GetValue("S18_4", "S18_4_54"),
                                ctx.GetValue("S18_4", "S18_4_55"));
  assign(ctx, "S18Line210BC", ctx.Round(full, 0));
}

// The Northwest Territories.
void S18_4T22025::S18_4_S18Line210NT_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_60"), ctx.GetValue("S18_4", "S18_4_64"), ctx.GetValue("S18_4", "S18_4_61"),
                                ctx.GetValue("S18_4", "S18_4_62"));
  assign(ctx, "S18Line210NT", ctx.Round(full, 0));
}

// Yukon.
void S18_4T22025::S18_4_S18Line210YT_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_67"), ctx.GetValue("S18_4", "S18_4_71"), ctx.GetValue("S18_4", "S18_4_68"),
                                ctx.GetValue("S18_4", "S18_4_69"));
  assign(ctx, "S18Line210YT", ctx.Round(full, 0));
}

// Nunavut.
void S18_4T22025::S18_4_S18Line210NU_Script(ExecutionContext& ctx) {
  const Decimal full = prorated(ctx, ctx.GetValue("S18_4", "S18_4_74"), ctx.GetValue("S18_4", "S18_4_78"), ctx.GetValue("S18_4", "S18_4_75"),
                                ctx.GetValue("S18_4", "S18_4_76"));
  assign(ctx, "S18Line210NU", ctx.Round(full, 0));
}

// --- Row numbers: the jurisdictions with a refund, numbered in order.

void S18_4T22025::S18_4_S18XOn_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S18_4", "S18XOn", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S18_4", "S18Line210XO"), 0.0));
}

void S18_4T22025::S18_4_S18NFn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = numbered(ctx, ctx.GetValue("S18_4", "S18XOn"));
  assign(ctx, "S18NFn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NF"), rowsBefore));
}
void S18_4T22025::S18_4_S18PEn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(numbered(ctx, ctx.GetValue("S18_4", "S18XOn")), numbered(ctx, ctx.GetValue("S18_4", "S18NFn")));
  assign(ctx, "S18PEn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210PE"), rowsBefore));
}
void S18_4T22025::S18_4_S18NOn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.add(numbered(ctx, ctx.GetValue("S18_4", "S18XOn")), numbered(ctx, ctx.GetValue("S18_4", "S18NFn"))),
                                     numbered(ctx, ctx.GetValue("S18_4", "S18PEn")));
  assign(ctx, "S18NOn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NO"), rowsBefore));
}
void S18_4T22025::S18_4_S18NSn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.add(ctx.add(numbered(ctx, ctx.GetValue("S18_4", "S18XOn")), numbered(ctx, ctx.GetValue("S18_4", "S18NFn"))),
                                             numbered(ctx, ctx.GetValue("S18_4", "S18PEn"))),
                                     numbered(ctx, ctx.GetValue("S18_4", "S18NOn")));
  assign(ctx, "S18NSn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NS"), rowsBefore));
}
void S18_4T22025::S18_4_S18NBn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore =
      ctx.add(ctx.add(ctx.add(ctx.add(numbered(ctx, ctx.GetValue("S18_4", "S18XOn")), numbered(ctx, ctx.GetValue("S18_4", "S18NFn"))),
                              numbered(ctx, ctx.GetValue("S18_4", "S18PEn"))),
                      numbered(ctx, ctx.GetValue("S18_4", "S18NOn"))),
              numbered(ctx, ctx.GetValue("S18_4", "S18NSn")));
  assign(ctx, "S18NBn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NB"), rowsBefore));
}

// How many of the first six rows are numbered.
void S18_4T22025::S18_4_S18_4_42_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_4_42",
         ctx.Count("S18_4", {ctx.GetValue("S18_4", "S18XOn"), ctx.GetValue("S18_4", "S18NFn"), ctx.GetValue("S18_4", "S18PEn"),
                             ctx.GetValue("S18_4", "S18NOn"), ctx.GetValue("S18_4", "S18NSn"), ctx.GetValue("S18_4", "S18NBn")}));
}

void S18_4T22025::S18_4_S18SKn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.GetValue("S18_4", "S18_4_42");
  assign(ctx, "S18SKn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210SK"), rowsBefore));
}
void S18_4T22025::S18_4_S18BCn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.GetValue("S18_4", "S18_4_42"), numbered(ctx, ctx.GetValue("S18_4", "S18SKn")));
  assign(ctx, "S18BCn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210BC"), rowsBefore));
}
void S18_4T22025::S18_4_S18NTn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.add(ctx.GetValue("S18_4", "S18_4_42"), numbered(ctx, ctx.GetValue("S18_4", "S18SKn"))),
                                     numbered(ctx, ctx.GetValue("S18_4", "S18BCn")));
  assign(ctx, "S18NTn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NT"), rowsBefore));
}
void S18_4T22025::S18_4_S18YTn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.add(ctx.add(ctx.GetValue("S18_4", "S18_4_42"), numbered(ctx, ctx.GetValue("S18_4", "S18SKn"))),
                                             numbered(ctx, ctx.GetValue("S18_4", "S18BCn"))),
                                     numbered(ctx, ctx.GetValue("S18_4", "S18NTn")));
  assign(ctx, "S18YTn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210YT"), rowsBefore));
}
void S18_4T22025::S18_4_S18NUn_Script(ExecutionContext& ctx) {
  const Decimal rowsBefore = ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S18_4", "S18_4_42"), numbered(ctx, ctx.GetValue("S18_4", "S18SKn"))),
                                                     numbered(ctx, ctx.GetValue("S18_4", "S18BCn"))),
                                             numbered(ctx, ctx.GetValue("S18_4", "S18NTn"))),
                                     numbered(ctx, ctx.GetValue("S18_4", "S18YTn")));
  assign(ctx, "S18NUn", rowNumber(ctx, ctx.GetValue("S18_4", "S18Line210NU"), rowsBefore));
}

// --- Codes of the numbered rows, for the filing.

void S18_4T22025::S18_4_S18_4_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_2", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18XOn")) ? "XO" : "");
}
void S18_4T22025::S18_4_S18_4_9_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_9", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NFn")) ? "NF" : "");
}
void S18_4T22025::S18_4_S18_4_16_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_16", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18PEn")) ? "PE" : "");
}
void S18_4T22025::S18_4_S18_4_23_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_23", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NOn")) ? "NO" : "");
}
void S18_4T22025::S18_4_S18_4_30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_30", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NSn")) ? "NS" : "");
}
void S18_4T22025::S18_4_S18_4_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_37", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NBn")) ? "NB" : "");
}
void S18_4T22025::S18_4_S18_4_45_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_45", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18SKn")) ? "SK" : "");
}
void S18_4T22025::S18_4_S18_4_52_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_52", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18BCn")) ? "BC" : "");
}
void S18_4T22025::S18_4_S18_4_59_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_59", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NTn")) ? "NT" : "");
}
void S18_4T22025::S18_4_S18_4_66_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_66", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18YTn")) ? "YT" : "");
}
void S18_4T22025::S18_4_S18_4_73_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_73", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetValue("S18_4", "S18NUn")) ? "NU" : "");
}

// --- Line 290 and the flags.

// Line 290: the eleven refunds and lines 260 and 262 (to T2 line 808).
void S18_4T22025::S18_4_S18Line290_Script(ExecutionContext& ctx) {
  assign(ctx, "S18Line290",
         ctx.Sum("S18_4", {ctx.GetValue("S18_4", "S18Line210XO"), ctx.GetValue("S18_4", "S18Line210NF"), ctx.GetValue("S18_4", "S18Line210PE"),
                           ctx.GetValue("S18_4", "S18Line210NO"), ctx.GetValue("S18_4", "S18Line210NS"), ctx.GetValue("S18_4", "S18Line210NB"),
                           ctx.GetValue("S18_4", "S18Line210SK"), ctx.GetValue("S18_4", "S18Line210BC"), ctx.GetValue("S18_4", "S18Line210NT"),
                           ctx.GetValue("S18_4", "S18Line210YT"), ctx.GetValue("S18_4", "S18Line210NU"), ctx.GetValue("S18_4", "S18Line260"),
                           ctx.GetValue("S18_4", "S18Line262")}));
}

// Refunds on this page make the schedule print. The flag does not follow
// page 1's print flag back: that flag reads this one, and following it would
// keep the schedule printing after every amount that set it has gone.
void S18_4T22025::S18_4_S18_4_84_Script(ExecutionContext& ctx) {
  const bool refunds = ctx.notEquals(ctx.GetValue("S18_4", "S18Line290"), 0.0);
  ctx.AssignBool("S18_4", "S18_4_84", ctx.CurrentMultiple(), refunds && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")));
}

// The four pages print together, as page 1 does.
void S18_4T22025::S18_4_PrintS18_4_Script(ExecutionContext& ctx) {
  const bool filled = ctx.gt(ctx.GetValue("S18", "IncludeT2S18"), 0.0) || ctx.gt(ctx.GetValue("S18_2", "S18_2_28"), 0.0) ||
                      ctx.gt(ctx.GetValue("S18_3", "S18_3_26"), 0.0) || ctx.gt(ctx.GetValue("S18_4", "S18_4_84"), 0.0);
  const bool printsReturn = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S18_4", "PrintS18_4", ctx.CurrentMultiple(), filled && printsReturn);
}

// --- Business number, year end and version stamp.

void S18_4T22025::S18_4_S18_4_88_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }

void S18_4T22025::S18_4_S18_4_90_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")}); }

void S18_4T22025::S18_4_S18_4_82_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_4", "S18_4_82", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
