// Scripts of Schedule 50's page-level fields: the filing items, the error
// flags, share totals and inclusion flag carried over copies, the check of
// every number on the copy, the print flag and the version stamp.
#include "federal/S50T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// The schedule's two leading items in the e-file.
void S50T22025::S50_S50_1_Script(ExecutionContext& ctx) { ctx.Assign("S50", "S50_1", ctx.CurrentMultiple(), ctx.ToDecimal(1.0)); }
void S50T22025::S50_S50_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S50", "S50_2", ctx.CurrentMultiple(), "050*55*1"); }

// Some row of this or an earlier copy does not fit together.
void S50T22025::S50_InvalidS50_Script(ExecutionContext& ctx) {
  if (ctx.ToBool(ctx.GetPrevious("S50", "InvalidS50"))) {
    ctx.AssignBool("S50", "InvalidS50", ctx.CurrentMultiple(), true);
    return;
  }
  const Decimal invalidRows = ctx.Sum("S50", {ctx.GetValue("S50", "S50_13"), ctx.GetValue("S50", "S50_34"), ctx.GetValue("S50", "S50_55"),
      ctx.GetValue("S50", "S50_76"), ctx.GetValue("S50", "S50_97"), ctx.GetValue("S50", "S50_118"),
      ctx.GetValue("S50", "S50_139"), ctx.GetValue("S50", "S50_160"), ctx.GetValue("S50", "S50_181"),
      ctx.GetValue("S50", "S50_202")});
  ctx.AssignBool("S50", "InvalidS50", ctx.CurrentMultiple(), ctx.notEquals(invalidRows, 0.0));
}

// Some trust number of this or an earlier copy is invalid.
void S50T22025::S50_BadS50Trust_Script(ExecutionContext& ctx) {
  if (ctx.ToBool(ctx.GetPrevious("S50", "BadS50Trust"))) {
    ctx.AssignBool("S50", "BadS50Trust", ctx.CurrentMultiple(), true);
    return;
  }
  const Decimal invalidTrusts = ctx.Sum("S50", {ctx.GetValue("S50", "S50_14"), ctx.GetValue("S50", "S50_35"), ctx.GetValue("S50", "S50_56"),
      ctx.GetValue("S50", "S50_77"), ctx.GetValue("S50", "S50_98"), ctx.GetValue("S50", "S50_119"),
      ctx.GetValue("S50", "S50_140"), ctx.GetValue("S50", "S50_161"), ctx.GetValue("S50", "S50_182"),
      ctx.GetValue("S50", "S50_203")});
  ctx.AssignBool("S50", "BadS50Trust", ctx.CurrentMultiple(), ctx.notEquals(invalidTrusts, 0.0));
}

// The common shares declared on this and the earlier copies, as keyed in (a
// total above 1, 100 %, is for the diagnostics).
void S50T22025::S50_PerComShares_Script(ExecutionContext& ctx) {
  const Decimal copy = ctx.Sum("S50", {ctx.GetValue("S50", "S50Common1"), ctx.GetValue("S50", "S50Common2"), ctx.GetValue("S50", "S50Common3"),
      ctx.GetValue("S50", "S50Common4"), ctx.GetValue("S50", "S50Common5"), ctx.GetValue("S50", "S50Common6"),
      ctx.GetValue("S50", "S50Common7"), ctx.GetValue("S50", "S50Common8"), ctx.GetValue("S50", "S50Common9"),
      ctx.GetValue("S50", "S50Common10")});
  ctx.Assign("S50", "PerComShares", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S50", "PerComShares"), copy));
}

void S50T22025::S50_PerPrefShares_Script(ExecutionContext& ctx) {
  const Decimal copy = ctx.Sum("S50", {ctx.GetValue("S50", "S50Preferred1"), ctx.GetValue("S50", "S50Preferred2"), ctx.GetValue("S50", "S50Preferred3"),
      ctx.GetValue("S50", "S50Preferred4"), ctx.GetValue("S50", "S50Preferred5"), ctx.GetValue("S50", "S50Preferred6"),
      ctx.GetValue("S50", "S50Preferred7"), ctx.GetValue("S50", "S50Preferred8"), ctx.GetValue("S50", "S50Preferred9"),
      ctx.GetValue("S50", "S50Preferred10")});
  ctx.Assign("S50", "PerPrefShares", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S50", "PerPrefShares"), copy));
}

// 0 when every business number and SIN of this copy passes its check, else 1.
void S50T22025::S50_ValidateAllBNAndSINs_Script(ExecutionContext& ctx) {
  const Decimal valid = ctx.Sum("S50", {ctx.GetValue("S50", "ValidBNAndSIN1"), ctx.GetValue("S50", "ValidBNAndSIN2"), ctx.GetValue("S50", "ValidBNAndSIN3"),
      ctx.GetValue("S50", "ValidBNAndSIN4"), ctx.GetValue("S50", "ValidBNAndSIN5"), ctx.GetValue("S50", "ValidBNAndSIN6"),
      ctx.GetValue("S50", "ValidBNAndSIN7"), ctx.GetValue("S50", "ValidBNAndSIN8"), ctx.GetValue("S50", "ValidBNAndSIN9"),
      ctx.GetValue("S50", "ValidBNAndSIN10")});
  ctx.Assign("S50", "ValidateAllBNAndSINs", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.equals(valid, 10.0) ? 0.0 : 1.0));
}

// The schedule belongs in the return once this or an earlier copy holds any
// entry (T2 line 173). A business number counts through its filed items, so
// row 10's alone does not.
void S50T22025::S50_IncludeT2S50_Script(ExecutionContext& ctx) {
  const Decimal entries = ctx.Count("S50", {
      ctx.GetValueStr("S50", "S50Shareholder1"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_8")),
      ctx.GetValueStr("S50", "S50SIN1"),
      ctx.GetValueStr("S50", "S50TN1"),
      ctx.GetValue("S50", "S50Common1"),
      ctx.GetValue("S50", "S50Preferred1"),
      ctx.GetValueStr("S50", "S50_17"),
      ctx.GetValueStr("S50", "S50_18"),
      ctx.GetValueStr("S50", "S50_19"),
      ctx.GetValueStr("S50", "S50_20"),
      ctx.GetValueStr("S50", "S50_21"),
      ctx.GetValueStr("S50", "S50_22"),
      ctx.GetValue("S50", "S50_23"),
      ctx.GetValue("S50", "S50_24"),
      ctx.GetValueStr("S50", "S50Shareholder2"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_29")),
      ctx.GetValueStr("S50", "S50SIN2"),
      ctx.GetValueStr("S50", "S50TN2"),
      ctx.GetValue("S50", "S50Common2"),
      ctx.GetValue("S50", "S50Preferred2"),
      ctx.GetValueStr("S50", "S50_38"),
      ctx.GetValueStr("S50", "S50_39"),
      ctx.GetValueStr("S50", "S50_40"),
      ctx.GetValueStr("S50", "S50_41"),
      ctx.GetValueStr("S50", "S50_42"),
      ctx.GetValueStr("S50", "S50_43"),
      ctx.GetValue("S50", "S50_44"),
      ctx.GetValue("S50", "S50_45"),
      ctx.GetValueStr("S50", "S50Shareholder3"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_50")),
      ctx.GetValueStr("S50", "S50SIN3"),
      ctx.GetValueStr("S50", "S50TN3"),
      ctx.GetValue("S50", "S50Common3"),
      ctx.GetValue("S50", "S50Preferred3"),
      ctx.GetValueStr("S50", "S50_59"),
      ctx.GetValueStr("S50", "S50_60"),
      ctx.GetValueStr("S50", "S50_61"),
      ctx.GetValueStr("S50", "S50_62"),
      ctx.GetValueStr("S50", "S50_63"),
      ctx.GetValueStr("S50", "S50_64"),
      ctx.GetValue("S50", "S50_65"),
      ctx.GetValue("S50", "S50_66"),
      ctx.GetValueStr("S50", "S50Shareholder4"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_71")),
      ctx.GetValueStr("S50", "S50SIN4"),
      ctx.GetValueStr("S50", "S50TN4"),
      ctx.GetValue("S50", "S50Common4"),
      ctx.GetValue("S50", "S50Preferred4"),
      ctx.GetValueStr("S50", "S50_80"),
      ctx.GetValueStr("S50", "S50_81"),
      ctx.GetValueStr("S50", "S50_82"),
      ctx.GetValueStr("S50", "S50_83"),
      ctx.GetValueStr("S50", "S50_84"),
      ctx.GetValueStr("S50", "S50_85"),
      ctx.GetValue("S50", "S50_86"),
      ctx.GetValue("S50", "S50_87"),
      ctx.GetValueStr("S50", "S50Shareholder5"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_92")),
      ctx.GetValueStr("S50", "S50SIN5"),
      ctx.GetValueStr("S50", "S50TN5"),
      ctx.GetValue("S50", "S50Common5"),
      ctx.GetValue("S50", "S50Preferred5"),
      ctx.GetValueStr("S50", "S50_101"),
      ctx.GetValueStr("S50", "S50_102"),
      ctx.GetValueStr("S50", "S50_103"),
      ctx.GetValueStr("S50", "S50_104"),
      ctx.GetValueStr("S50", "S50_105"),
      ctx.GetValueStr("S50", "S50_106"),
      ctx.GetValue("S50", "S50_107"),
      ctx.GetValue("S50", "S50_108"),
      ctx.GetValueStr("S50", "S50Shareholder6"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_113")),
      ctx.GetValueStr("S50", "S50SIN6"),
      ctx.GetValueStr("S50", "S50TN6"),
      ctx.GetValue("S50", "S50Common6"),
      ctx.GetValue("S50", "S50Preferred6"),
      ctx.GetValueStr("S50", "S50_122"),
      ctx.GetValueStr("S50", "S50_123"),
      ctx.GetValueStr("S50", "S50_124"),
      ctx.GetValueStr("S50", "S50_125"),
      ctx.GetValueStr("S50", "S50_126"),
      ctx.GetValueStr("S50", "S50_127"),
      ctx.GetValue("S50", "S50_128"),
      ctx.GetValue("S50", "S50_129"),
      ctx.GetValueStr("S50", "S50Shareholder7"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_134")),
      ctx.GetValueStr("S50", "S50SIN7"),
      ctx.GetValueStr("S50", "S50TN7"),
      ctx.GetValue("S50", "S50Common7"),
      ctx.GetValue("S50", "S50Preferred7"),
      ctx.GetValueStr("S50", "S50_143"),
      ctx.GetValueStr("S50", "S50_144"),
      ctx.GetValueStr("S50", "S50_145"),
      ctx.GetValueStr("S50", "S50_146"),
      ctx.GetValueStr("S50", "S50_147"),
      ctx.GetValueStr("S50", "S50_148"),
      ctx.GetValue("S50", "S50_149"),
      ctx.GetValue("S50", "S50_150"),
      ctx.GetValueStr("S50", "S50Shareholder8"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_155")),
      ctx.GetValueStr("S50", "S50SIN8"),
      ctx.GetValueStr("S50", "S50TN8"),
      ctx.GetValue("S50", "S50Common8"),
      ctx.GetValue("S50", "S50Preferred8"),
      ctx.GetValueStr("S50", "S50_164"),
      ctx.GetValueStr("S50", "S50_165"),
      ctx.GetValueStr("S50", "S50_166"),
      ctx.GetValueStr("S50", "S50_167"),
      ctx.GetValueStr("S50", "S50_168"),
      ctx.GetValueStr("S50", "S50_169"),
      ctx.GetValue("S50", "S50_170"),
      ctx.GetValue("S50", "S50_171"),
      ctx.GetValueStr("S50", "S50Shareholder9"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_176")),
      ctx.GetValueStr("S50", "S50SIN9"),
      ctx.GetValueStr("S50", "S50TN9"),
      ctx.GetValue("S50", "S50Common9"),
      ctx.GetValue("S50", "S50Preferred9"),
      ctx.GetValueStr("S50", "S50_185"),
      ctx.GetValueStr("S50", "S50_186"),
      ctx.GetValueStr("S50", "S50_187"),
      ctx.GetValueStr("S50", "S50_188"),
      ctx.GetValueStr("S50", "S50_189"),
      ctx.GetValueStr("S50", "S50_190"),
      ctx.GetValue("S50", "S50_191"),
      ctx.GetValue("S50", "S50_192"),
      ctx.GetValueStr("S50", "S50Shareholder10"),
      ctx.ToDecimalBool(ctx.GetValueBool("S50", "S50_197")),
      ctx.GetValueStr("S50", "S50SIN10"),
      ctx.GetValueStr("S50", "S50TN10"),
      ctx.GetValue("S50", "S50Common10"),
      ctx.GetValue("S50", "S50Preferred10")});
  const bool included = ctx.gt(entries, 0.0) || ctx.ToBool(ctx.GetPrevious("S50", "IncludeT2S50"));
  ctx.AssignBool("S50", "IncludeT2S50", ctx.CurrentMultiple(), included);
}

// The page prints while the schedule is in the return.
void S50T22025::S50_S50_220_Script(ExecutionContext& ctx) {
  ctx.Assign("S50", "S50_220", ctx.CurrentMultiple(), ctx.GetValue("S50", "IncludeT2S50"));
}

void S50T22025::S50_S50_219_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S50", "S50_219", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
