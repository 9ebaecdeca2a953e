// Scripts of Schedule 11's page-level fields: page numbers, the inclusion and
// incomplete-row flags carried over copies, the first-page markers the e-file
// takes, the print flag, the heading and the version stamp.
#include "federal/S11T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

void S11T22025::S11_T2S11PageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S11", "T2S11PageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S11", "T2S11PageNo"), 1.0));
}

// "Page n of N": the number of copies the schedule has.
void S11T22025::S11_S11_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S11", "S11_4", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.GetFormInstanceCount("S11")));
}

// Schedule 11 belongs in the return once a row of this or an earlier copy has a
// relationship code (T2 line 162).
void S11T22025::S11_IncludeT2S11_Script(ExecutionContext& ctx) {
  const Decimal codes = ctx.Sum("S11", {ctx.GetValue("S11", "S11_7"), ctx.GetValue("S11", "S11_17"), ctx.GetValue("S11", "S11_27"),
      ctx.GetValue("S11", "S11_37"), ctx.GetValue("S11", "S11_47"), ctx.GetValue("S11", "S11_57"),
      ctx.GetValue("S11", "S11_67"), ctx.GetValue("S11", "S11_77"), ctx.GetValue("S11", "S11_87"),
      ctx.GetValue("S11", "S11_97"), ctx.GetValue("S11", "S11_107"), ctx.GetValue("S11", "S11_117"),
      ctx.GetValue("S11", "S11_128"), ctx.GetValue("S11", "S11_138"), ctx.GetValue("S11", "S11_148"),
      ctx.GetValue("S11", "S11_158"), ctx.GetValue("S11", "S11_168"), ctx.GetValue("S11", "S11_178"),
      ctx.GetValue("S11", "S11_188"), ctx.GetValue("S11", "S11_198"), ctx.GetValue("S11", "S11_208"),
      ctx.GetValue("S11", "S11_218")});
  const bool included = ctx.gt(codes, 0.0) || ctx.ToBool(ctx.GetPrevious("S11", "IncludeT2S11"));
  ctx.AssignBool("S11", "IncludeT2S11", ctx.CurrentMultiple(), included);
}

// An incomplete row on this or an earlier copy, for the diagnostics.
void S11T22025::S11_InvalidS11_Script(ExecutionContext& ctx) {
  const Decimal incomplete = ctx.Sum("S11", {ctx.GetValue("S11", "S11_15"), ctx.GetValue("S11", "S11_25"), ctx.GetValue("S11", "S11_35"),
      ctx.GetValue("S11", "S11_45"), ctx.GetValue("S11", "S11_55"), ctx.GetValue("S11", "S11_65"),
      ctx.GetValue("S11", "S11_75"), ctx.GetValue("S11", "S11_85"), ctx.GetValue("S11", "S11_95"),
      ctx.GetValue("S11", "S11_105"), ctx.GetValue("S11", "S11_115"), ctx.GetValue("S11", "S11_125"),
      ctx.GetValue("S11", "S11_136"), ctx.GetValue("S11", "S11_146"), ctx.GetValue("S11", "S11_156"),
      ctx.GetValue("S11", "S11_166"), ctx.GetValue("S11", "S11_176"), ctx.GetValue("S11", "S11_186"),
      ctx.GetValue("S11", "S11_196"), ctx.GetValue("S11", "S11_206"), ctx.GetValue("S11", "S11_216"),
      ctx.GetValue("S11", "S11_226")});
  const bool invalid = ctx.gt(incomplete, 0.0) || ctx.ToBool(ctx.GetPrevious("S11", "InvalidS11"));
  ctx.AssignBool("S11", "InvalidS11", ctx.CurrentMultiple(), invalid);
}

// The first page of a schedule that is filed.
void S11T22025::S11_S11_2_Script(ExecutionContext& ctx) {
  const bool first = ctx.equals(ctx.GetValue("S11", "T2S11PageNo"), 1.0) && ctx.ToBool(ctx.GetValue("S11", "IncludeT2S11"));
  ctx.AssignBool("S11", "S11_2", ctx.CurrentMultiple(), first);
}

void S11T22025::S11_S11_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S11", "S11_1", ctx.CurrentMultiple(), ctx.GetValue("S11", "S11_2"));
}

// The page prints when the schedule is filed and the T2 return is printed.
void S11T22025::S11_S11_230_Script(ExecutionContext& ctx) {
  const bool prints = ctx.ToBool(ctx.GetValue("S11", "IncludeT2S11")) && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S11", "S11_230", ctx.CurrentMultiple(), prints);
}

void S11T22025::S11_S11_229_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S11", "S11_229", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S11T22025::S11_S11_231_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

}  // namespace sabrenix
