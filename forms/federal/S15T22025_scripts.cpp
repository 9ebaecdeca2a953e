// Scripts of Schedule 15's page-level fields: page numbers, inclusion,
// validity and print flags over copies, and lines A to C that reach
// Schedule 1 line 417.
#include "federal/S15T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

void S15T22025::S15_S15PageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S15", "S15PageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S15", "S15PageNo"), 1.0));
}

// The schedule is filed once any copy so far holds an entry of a plan row.
void S15T22025::S15_IncludeT2S15_Script(ExecutionContext& ctx) {
  const Decimal filled = ctx.Count("S15", {
      ctx.GetValue("S15", "S15Line1001"),
      ctx.GetValue("S15", "S15Line2001"),
      ctx.GetValue("S15", "S15_7"),
      ctx.GetValueStr("S15", "S15Line3001"),
      ctx.GetValueStr("S15", "S15Line4001"),
      ctx.GetValueStr("S15", "S15_10"),
      ctx.GetValueStr("S15", "S15Line5001"),
      ctx.GetValue("S15", "S15Line6001"),
      ctx.GetValue("S15", "S15_14"),
      ctx.GetValue("S15", "S15_15"),
      ctx.GetValue("S15", "S15_16"),
      ctx.GetValueStr("S15", "S15Line5001a"),
      ctx.GetValueStr("S15", "S15_18"),
      ctx.GetValueStr("S15", "S15Line5001b"),
      ctx.GetValueStr("S15", "S15_21"),
      ctx.GetValueStr("S15", "S15_24"),
      ctx.GetValueStr("S15", "S15Line5001c"),
      ctx.GetValueStr("S15", "S15Line5001d"),
      ctx.GetValueStr("S15", "S15_29"),
      ctx.GetValueStr("S15", "S15Line5001e"),
      ctx.GetValueStr("S15", "S15_31"),
      ctx.GetValue("S15", "S15_32"),
      ctx.GetValue("S15", "S15_33"),
      ctx.GetValue("S15", "S15_34"),
      ctx.GetValue("S15", "S15Line1002"),
      ctx.GetValue("S15", "S15Line2002"),
      ctx.GetValue("S15", "S15_42"),
      ctx.GetValueStr("S15", "S15Line3002"),
      ctx.GetValueStr("S15", "S15Line4002"),
      ctx.GetValueStr("S15", "S15_45"),
      ctx.GetValueStr("S15", "S15Line5002"),
      ctx.GetValue("S15", "S15Line6002"),
      ctx.GetValue("S15", "S15_49"),
      ctx.GetValue("S15", "S15_50"),
      ctx.GetValue("S15", "S15_51"),
      ctx.GetValueStr("S15", "S15Line5002a"),
      ctx.GetValueStr("S15", "S15_53"),
      ctx.GetValueStr("S15", "S15Line5002b"),
      ctx.GetValueStr("S15", "S15_56"),
      ctx.GetValueStr("S15", "S15_59"),
      ctx.GetValueStr("S15", "S15Line5002c"),
      ctx.GetValueStr("S15", "S15Line5002d"),
      ctx.GetValueStr("S15", "S15_64"),
      ctx.GetValueStr("S15", "S15Line5002e"),
      ctx.GetValueStr("S15", "S15_66"),
      ctx.GetValue("S15", "S15_67"),
      ctx.GetValue("S15", "S15_68"),
      ctx.GetValue("S15", "S15_69"),
      ctx.GetValue("S15", "S15Line1003"),
      ctx.GetValue("S15", "S15Line2003"),
      ctx.GetValue("S15", "S15_77"),
      ctx.GetValueStr("S15", "S15Line3003"),
      ctx.GetValueStr("S15", "S15Line4003"),
      ctx.GetValueStr("S15", "S15_80"),
      ctx.GetValueStr("S15", "S15Line5003"),
      ctx.GetValue("S15", "S15Line6003"),
      ctx.GetValue("S15", "S15_84"),
      ctx.GetValue("S15", "S15_85"),
      ctx.GetValue("S15", "S15_86"),
      ctx.GetValueStr("S15", "S15Line5003a"),
      ctx.GetValueStr("S15", "S15_88"),
      ctx.GetValueStr("S15", "S15Line5003b"),
      ctx.GetValueStr("S15", "S15_91"),
      ctx.GetValueStr("S15", "S15_94"),
      ctx.GetValueStr("S15", "S15Line5003c"),
      ctx.GetValueStr("S15", "S15Line5003d"),
      ctx.GetValueStr("S15", "S15_99"),
      ctx.GetValueStr("S15", "S15Line5003e"),
      ctx.GetValueStr("S15", "S15_101"),
      ctx.GetValue("S15", "S15_102"),
      ctx.GetValue("S15", "S15_103"),
      ctx.GetValue("S15", "S15_104"),
      ctx.GetValue("S15", "S15Line1004"),
      ctx.GetValue("S15", "S15Line2004"),
      ctx.GetValue("S15", "S15_112"),
      ctx.GetValueStr("S15", "S15Line3004"),
      ctx.GetValueStr("S15", "S15Line4004"),
      ctx.GetValueStr("S15", "S15_115"),
      ctx.GetValueStr("S15", "S15Line5004"),
      ctx.GetValue("S15", "S15Line6004"),
      ctx.GetValue("S15", "S15_119"),
      ctx.GetValue("S15", "S15_120"),
      ctx.GetValue("S15", "S15_121"),
      ctx.GetValueStr("S15", "S15Line5004a"),
      ctx.GetValueStr("S15", "S15_123"),
      ctx.GetValueStr("S15", "S15Line5004b"),
      ctx.GetValueStr("S15", "S15_126"),
      ctx.GetValueStr("S15", "S15_129"),
      ctx.GetValueStr("S15", "S15Line5004c"),
      ctx.GetValueStr("S15", "S15Line5004d"),
      ctx.GetValueStr("S15", "S15_134"),
      ctx.GetValueStr("S15", "S15Line5004e"),
      ctx.GetValueStr("S15", "S15_136"),
      ctx.GetValue("S15", "S15_137"),
      ctx.GetValue("S15", "S15_138"),
      ctx.GetValue("S15", "S15_139")});
  ctx.AssignBool("S15", "IncludeT2S15", ctx.CurrentMultiple(), ctx.GetPreviousBool("S15", "IncludeT2S15") || ctx.gt(filled, 0.0));
}

void S15T22025::S15_S15_2_Script(ExecutionContext& ctx) {
  const bool first = ctx.equals(ctx.GetValue("S15", "S15PageNo"), 1.0) && ctx.GetValueBool("S15", "IncludeT2S15");
  ctx.AssignBool("S15", "S15_2", ctx.CurrentMultiple(), first);
}

void S15T22025::S15_S15_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S15", "S15_1", ctx.CurrentMultiple(), ctx.GetValue("S15", "S15_2"));
}

// A type code without an amount or an amount without a type code.
void S15T22025::S15_S15_149_Script(ExecutionContext& ctx) {
  const bool any = ctx.GetValueBool("S15", "S15_14") || ctx.GetValueBool("S15", "S15_49") || ctx.GetValueBool("S15", "S15_84") ||
                   ctx.GetValueBool("S15", "S15_119");
  ctx.AssignBool("S15", "S15_149", ctx.CurrentMultiple(), any);
}

// A registered plan without its registration number.
void S15T22025::S15_S15_150_Script(ExecutionContext& ctx) {
  const bool any = ctx.GetValueBool("S15", "S15_15") || ctx.GetValueBool("S15", "S15_50") || ctx.GetValueBool("S15", "S15_85") ||
                   ctx.GetValueBool("S15", "S15_120");
  ctx.AssignBool("S15", "S15_150", ctx.CurrentMultiple(), any);
}

// An employee profit-sharing plan without its trust details.
void S15T22025::S15_S15_151_Script(ExecutionContext& ctx) {
  const bool any = ctx.GetValueBool("S15", "S15_16") || ctx.GetValueBool("S15", "S15_51") || ctx.GetValueBool("S15", "S15_86") ||
                   ctx.GetValueBool("S15", "S15_121");
  ctx.AssignBool("S15", "S15_151", ctx.CurrentMultiple(), any);
}

void S15T22025::S15_InvalidS15_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.GetPreviousBool("S15", "InvalidS15") || ctx.GetValueBool("S15", "S15_149") ||
                       ctx.GetValueBool("S15", "S15_150") || ctx.GetValueBool("S15", "S15_151");
  ctx.AssignBool("S15", "InvalidS15", ctx.CurrentMultiple(), invalid);
}

void S15T22025::S15_S15_153_Script(ExecutionContext& ctx) {
  const bool prints = ctx.GetValueBool("S15", "IncludeT2S15") && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S15", "S15_153", ctx.CurrentMultiple(), prints);
}

// Line A: contributions of every copy so far.
void S15T22025::S15_DIP15_Script(ExecutionContext& ctx) {
  const Decimal copy = ctx.Sum("S15", {ctx.GetValue("S15", "S15_7"), ctx.GetValue("S15", "S15_42"), ctx.GetValue("S15", "S15_77"),
                                        ctx.GetValue("S15", "S15_112")});
  ctx.Assign("S15", "DIP15", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S15", "DIP15"), copy));
}

// Line B: contributions deducted in the financial statements (GIFI 8623).
void S15T22025::S15_S15LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S15", "S15LineB", ctx.CurrentMultiple(), ctx.GetValue("G9367", "G9367_8623"));
}

// Line C: A less B, not below 0 (Schedule 1 line 417).
void S15T22025::S15_DPSP15_Script(ExecutionContext& ctx) {
  const Decimal excess = ctx.subtract(ctx.GetValue("S15", "DIP15"), ctx.GetValue("S15", "S15LineB"));
  ctx.Assign("S15", "DPSP15", ctx.CurrentMultiple(), ctx.Maximum(0.0, {excess}));
}

void S15T22025::S15_S15_147_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S15", "S15_147", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S15T22025::S15_S15_158_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 55.0)}); }

void S15T22025::S15_S15_157_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}

void S15T22025::S15_S15_159_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

}  // namespace sabrenix
