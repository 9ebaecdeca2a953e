// Scripts of the donations workchart: the first row's GIFI default, the
// total of the year's gifts, the inclusion of Schedule 2, footer and print flag.
#include "federal/S2_ST22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Schedule 2 comes in while a gift of the year or an unused gift of any
// kind exists; the Alberta donations schedule too on an Alberta return.
void S2_ST22025::S2_S_S2_S_141_Script(ExecutionContext& ctx) {
  const bool currentYear = ctx.gt(ctx.GetValue("S2_S", "CYCharities"), 0.0);
  const bool cultural = ctx.gt(ctx.GetValue("DonationsWorkchart", "seeCalc349"), 0.0);
  const bool charitable = ctx.gt(ctx.GetValue("DonationsWorkchart", "seeCalc330"), 0.0);
  const bool medicine = ctx.gt(ctx.GetValue("DonationsWorkchart_2", "seeCalc353"), 0.0);
  const bool ecological = ctx.gt(ctx.GetValue("DonationsWorkchart_2", "seeCalc461"), 0.0);
  const bool anyGift = currentYear || cultural || charitable || medicine || ecological;
  const bool schedule2 = ctx.IncludePage(anyGift, "S2");
  const bool alberta = ctx.equals(ctx.GetSystemValue("Province"), 8.0);  // Alberta
  const bool albertaSchedule = ctx.IncludePage(anyGift && alberta, "AT20");
  ctx.AssignBool("S2_S", "S2_S_141", ctx.CurrentMultiple(), schedule2 && albertaSchedule);
}

// First row (default), summed by the engine over every operation's copy of
// the GIFI expenses: the donations (code 8522) and those of T3 slips.
void S2_ST22025::S2_S_S2Gift1_Script(ExecutionContext& ctx) {
  const Decimal donations = ctx.GetRelatedValue("G9367", "G9367_8522");
  const Decimal fromT3Slips = ctx.GetRelatedValue("G9367", "G9367_8522_A");
  ctx.Assign("S2_S", "S2Gift1", ctx.CurrentMultiple(), ctx.add(donations, fromT3Slips));
}

// The current year's charitable donations (Schedule 2 line 210): every
// amount of the page, the farmers' food donations included.
void S2_ST22025::S2_S_CYCharities_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_S", {
               ctx.GetValue("S2_S", "BCFoodProg"),
               ctx.GetValue("S2_S", "NSFoodProg"),
               ctx.GetValue("S2_S", "ONFoodProg"),
               ctx.GetValue("S2_S", "S2Gift1"),
               ctx.GetValue("S2_S", "S2Gift2"),
               ctx.GetValue("S2_S", "S2Gift3"),
               ctx.GetValue("S2_S", "S2Gift4"),
               ctx.GetValue("S2_S", "S2Gift5"),
               ctx.GetValue("S2_S", "S2Gift6"),
               ctx.GetValue("S2_S", "S2Gift7"),
               ctx.GetValue("S2_S", "S2Gift8"),
               ctx.GetValue("S2_S", "S2Gift9"),
               ctx.GetValue("S2_S", "S2Gift10"),
               ctx.GetValue("S2_S", "S2_S_34"),
               ctx.GetValue("S2_S", "S2_S_37"),
               ctx.GetValue("S2_S", "S2_S_40"),
               ctx.GetValue("S2_S", "S2_S_43"),
               ctx.GetValue("S2_S", "S2_S_46"),
               ctx.GetValue("S2_S", "S2_S_49"),
               ctx.GetValue("S2_S", "S2_S_52"),
               ctx.GetValue("S2_S", "S2_S_55"),
               ctx.GetValue("S2_S", "S2_S_58"),
               ctx.GetValue("S2_S", "S2_S_61"),
               ctx.GetValue("S2_S", "S2_S_64"),
               ctx.GetValue("S2_S", "S2_S_67"),
               ctx.GetValue("S2_S", "S2_S_70"),
               ctx.GetValue("S2_S", "S2_S_73"),
               ctx.GetValue("S2_S", "S2_S_76"),
               ctx.GetValue("S2_S", "S2_S_79"),
               ctx.GetValue("S2_S", "S2_S_82"),
               ctx.GetValue("S2_S", "S2_S_85"),
               ctx.GetValue("S2_S", "S2_S_88"),
               ctx.GetValue("S2_S", "S2_S_91"),
               ctx.GetValue("S2_S", "S2_S_94"),
               ctx.GetValue("S2_S", "S2_S_97"),
               ctx.GetValue("S2_S", "S2_S_100"),
               ctx.GetValue("S2_S", "S2_S_103"),
               ctx.GetValue("S2_S", "S2_S_106"),
               ctx.GetValue("S2_S", "S2_S_109"),
               ctx.GetValue("S2_S", "S2_S_112"),
               ctx.GetValue("S2_S", "S2_S_115"),
               ctx.GetValue("S2_S", "S2_S_118"),
               ctx.GetValue("S2_S", "S2_S_121"),
               ctx.GetValue("S2_S", "S2_S_124"),
               ctx.GetValue("S2_S", "S2_S_127"),
               ctx.GetValue("S2_S", "S2_S_130"),
               ctx.GetValue("S2_S", "S2_S_133"),
               ctx.GetValue("S2_S", "S2_S_136"),
               ctx.GetValue("S2_S", "S2GiftL100")});
  ctx.Assign("S2_S", "CYCharities", ctx.CurrentMultiple(), total);
}

void S2_ST22025::S2_S_seeCalc16_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S2_S", "seeCalc16", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The workchart is a working page and never prints.
void S2_ST22025::S2_S_S2_S_142_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_S", "S2_S_142", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

}  // namespace sabrenix
