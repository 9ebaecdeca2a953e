// Scripts of Schedule 14's page-level fields: page numbers, inclusion,
// validity and print flags carried over copies, and the heading texts.
#include "federal/S14T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

void S14T22025::S14_S14PageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S14", "S14PageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S14", "S14PageNo"), 1.0));
}

void S14T22025::S14_S14_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S14", "S14_1", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S14", "S14PageNo"), 1.0));
}

void S14T22025::S14_S14_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S14", "S14_2", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S14", "S14PageNo"), 1.0));
}

// The first row's postal code defaults to the code held for it; the user may override it.
void S14T22025::S14_S14_22_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S14", "S14_22", ctx.CurrentMultiple(), ctx.GetValueStr("S14", "S14ZipCode1"));
}

// The schedule is filed once any copy so far holds an entry of a payment row.
void S14T22025::S14_IncludeT2S14_Script(ExecutionContext& ctx) {
  const Decimal filled = ctx.Count("S14", {
      ctx.GetValueStr("S14", "S14_5"),
      ctx.GetValue("S14", "S14_6"),
      ctx.GetValueStr("S14", "S14_7"),
      ctx.GetValue("S14", "S14_8"),
      ctx.GetValue("S14", "S14_9"),
      ctx.GetValue("S14", "S14_10"),
      ctx.GetValue("S14", "S14_11"),
      ctx.GetValue("S14", "S14_12"),
      ctx.GetValueStr("S14", "S14_14"),
      ctx.GetValueStr("S14", "S14_15"),
      ctx.GetValueStr("S14", "S14_17"),
      ctx.GetValueStr("S14", "S14_18"),
      ctx.GetValueStr("S14", "S14_19"),
      ctx.GetValueStr("S14", "S14_21"),
      ctx.GetValueStr("S14", "S14_22"),
      ctx.GetValueStr("S14", "S14_23"),
      ctx.GetValueStr("S14", "S14_25"),
      ctx.GetValueStr("S14", "S14_26"),
      ctx.GetValue("S14", "S14_27"),
      ctx.GetValue("S14", "S14_28"),
      ctx.GetValue("S14", "S14_29"),
      ctx.GetValue("S14", "S14_30"),
      ctx.GetValue("S14", "S14_31"),
      ctx.GetValueStr("S14", "S14_37"),
      ctx.GetValue("S14", "S14_38"),
      ctx.GetValueStr("S14", "S14_39"),
      ctx.GetValue("S14", "S14_40"),
      ctx.GetValue("S14", "S14_41"),
      ctx.GetValue("S14", "S14_42"),
      ctx.GetValue("S14", "S14_43"),
      ctx.GetValue("S14", "S14_44"),
      ctx.GetValueStr("S14", "S14_46"),
      ctx.GetValueStr("S14", "S14_47"),
      ctx.GetValueStr("S14", "S14_49"),
      ctx.GetValueStr("S14", "S14_50"),
      ctx.GetValueStr("S14", "S14_51"),
      ctx.GetValueStr("S14", "S14_53"),
      ctx.GetValueStr("S14", "S14_54"),
      ctx.GetValueStr("S14", "S14_55"),
      ctx.GetValueStr("S14", "S14_57"),
      ctx.GetValueStr("S14", "S14_58"),
      ctx.GetValue("S14", "S14_59"),
      ctx.GetValue("S14", "S14_60"),
      ctx.GetValue("S14", "S14_61"),
      ctx.GetValue("S14", "S14_62"),
      ctx.GetValue("S14", "S14_63"),
      ctx.GetValueStr("S14", "S14_69"),
      ctx.GetValue("S14", "S14_70"),
      ctx.GetValueStr("S14", "S14_71"),
      ctx.GetValue("S14", "S14_72"),
      ctx.GetValue("S14", "S14_73"),
      ctx.GetValue("S14", "S14_74"),
      ctx.GetValue("S14", "S14_75"),
      ctx.GetValue("S14", "S14_76"),
      ctx.GetValueStr("S14", "S14_78"),
      ctx.GetValueStr("S14", "S14_79"),
      ctx.GetValueStr("S14", "S14_81"),
      ctx.GetValueStr("S14", "S14_82"),
      ctx.GetValueStr("S14", "S14_83"),
      ctx.GetValueStr("S14", "S14_85"),
      ctx.GetValueStr("S14", "S14_86"),
      ctx.GetValueStr("S14", "S14_87"),
      ctx.GetValueStr("S14", "S14_89"),
      ctx.GetValueStr("S14", "S14_90"),
      ctx.GetValue("S14", "S14_91"),
      ctx.GetValue("S14", "S14_92"),
      ctx.GetValue("S14", "S14_93"),
      ctx.GetValue("S14", "S14_94"),
      ctx.GetValue("S14", "S14_95"),
      ctx.GetValueStr("S14", "S14_101"),
      ctx.GetValue("S14", "S14_102"),
      ctx.GetValueStr("S14", "S14_103"),
      ctx.GetValue("S14", "S14_104"),
      ctx.GetValue("S14", "S14_105"),
      ctx.GetValue("S14", "S14_106"),
      ctx.GetValue("S14", "S14_107"),
      ctx.GetValue("S14", "S14_108"),
      ctx.GetValueStr("S14", "S14_110"),
      ctx.GetValueStr("S14", "S14_111"),
      ctx.GetValueStr("S14", "S14_113"),
      ctx.GetValueStr("S14", "S14_114"),
      ctx.GetValueStr("S14", "S14_115"),
      ctx.GetValueStr("S14", "S14_117"),
      ctx.GetValueStr("S14", "S14_118"),
      ctx.GetValueStr("S14", "S14_119"),
      ctx.GetValueStr("S14", "S14_121"),
      ctx.GetValueStr("S14", "S14_122"),
      ctx.GetValue("S14", "S14_123"),
      ctx.GetValue("S14", "S14_124"),
      ctx.GetValue("S14", "S14_125"),
      ctx.GetValue("S14", "S14_126"),
      ctx.GetValue("S14", "S14_127")});
  ctx.AssignBool("S14", "IncludeT2S14", ctx.CurrentMultiple(), ctx.GetPreviousBool("S14", "IncludeT2S14") || ctx.gt(filled, 0.0));
}

void S14T22025::S14_InvalidS14_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.GetPreviousBool("S14", "InvalidS14") || ctx.GetValueBool("S14", "S14_136") ||
                       ctx.GetValueBool("S14", "S14_137") || ctx.GetValueBool("S14", "S14_138") ||
                       ctx.GetValueBool("S14", "S14_139");
  ctx.AssignBool("S14", "InvalidS14", ctx.CurrentMultiple(), invalid);
}

void S14T22025::S14_S14_135_Script(ExecutionContext& ctx) {
  const bool prints = ctx.GetValueBool("S14", "IncludeT2S14") && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S14", "S14_135", ctx.CurrentMultiple(), prints);
}

void S14T22025::S14_S14_132_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S14", "S14_132", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S14T22025::S14_S14_145_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void S14T22025::S14_S14_144_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}

void S14T22025::S14_S14_146_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

}  // namespace sabrenix
