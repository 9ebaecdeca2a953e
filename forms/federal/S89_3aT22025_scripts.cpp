// Scripts of Schedule 89, page 4: which year-end rows of Parts 3 and 3b are
// filled, the dates outside each table's period, the total of line 280 and
// the page's print flag.
#include "federal/S89_3aT22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "S89_3a";

// A row counts with a date and an amount above zero.
bool isFilled(ExecutionContext& ctx, const Decimal& date, std::initializer_list<Decimal> amounts) {
  if (!ctx.gt(date, 0.0)) return false;
  for (const Decimal& amount : amounts) {
    if (ctx.gt(amount, 0.0)) return true;
  }
  return false;
}

bool anyOf(std::initializer_list<bool> flags) {
  for (const bool flag : flags) {
    if (flag) return true;
  }
  return false;
}

// Dates count as year.day: 2000.58 lies after every day of 2000 and before
// 2001.001.
constexpr double kEndOf2000 = 2000.58;
constexpr double kEndOf2017 = 2017.365;

}  // namespace

void S89_3aT22025::S89_3a_S89Part3Row1_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd1"), {ctx.GetValue("S89_3a", "S89Part2ECPA1"), ctx.GetValue("S89_3a", "S89Part2ECPD1")});
  ctx.AssignBool(kPage, "S89Part3Row1", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow1_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd1"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS1"), ctx.GetValue("S89_3a", "S89Part2BDed1"), ctx.GetValue("S89_3a", "S89Part2BLine2801")});
  ctx.AssignBool(kPage, "S89Part3bRow1", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row2_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd2"), {ctx.GetValue("S89_3a", "S89Part2ECPA2"), ctx.GetValue("S89_3a", "S89Part2ECPD2")});
  ctx.AssignBool(kPage, "S89Part3Row2", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow2_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd2"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS2"), ctx.GetValue("S89_3a", "S89Part2BDed2"), ctx.GetValue("S89_3a", "S89Part2BLine2802")});
  ctx.AssignBool(kPage, "S89Part3bRow2", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row3_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd3"), {ctx.GetValue("S89_3a", "S89Part2ECPA3"), ctx.GetValue("S89_3a", "S89Part2ECPD3")});
  ctx.AssignBool(kPage, "S89Part3Row3", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow3_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd3"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS3"), ctx.GetValue("S89_3a", "S89Part2BDed3"), ctx.GetValue("S89_3a", "S89Part2BLine2803")});
  ctx.AssignBool(kPage, "S89Part3bRow3", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row4_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd4"), {ctx.GetValue("S89_3a", "S89Part2ECPA4"), ctx.GetValue("S89_3a", "S89Part2ECPD4")});
  ctx.AssignBool(kPage, "S89Part3Row4", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow4_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd4"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS4"), ctx.GetValue("S89_3a", "S89Part2BDed4"), ctx.GetValue("S89_3a", "S89Part2BLine2804")});
  ctx.AssignBool(kPage, "S89Part3bRow4", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row5_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd5"), {ctx.GetValue("S89_3a", "S89Part2ECPA5"), ctx.GetValue("S89_3a", "S89Part2ECPD5")});
  ctx.AssignBool(kPage, "S89Part3Row5", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow5_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd5"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS5"), ctx.GetValue("S89_3a", "S89Part2BDed5"), ctx.GetValue("S89_3a", "S89Part2BLine2805")});
  ctx.AssignBool(kPage, "S89Part3bRow5", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row6_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd6"), {ctx.GetValue("S89_3a", "S89Part2ECPA6"), ctx.GetValue("S89_3a", "S89Part2ECPD6")});
  ctx.AssignBool(kPage, "S89Part3Row6", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow6_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd6"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS6"), ctx.GetValue("S89_3a", "S89Part2BDed6"), ctx.GetValue("S89_3a", "S89Part2BLine2806")});
  ctx.AssignBool(kPage, "S89Part3bRow6", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row7_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd7"), {ctx.GetValue("S89_3a", "S89Part2ECPA7"), ctx.GetValue("S89_3a", "S89Part2ECPD7")});
  ctx.AssignBool(kPage, "S89Part3Row7", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow7_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd7"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS7"), ctx.GetValue("S89_3a", "S89Part2BDed7"), ctx.GetValue("S89_3a", "S89Part2BLine2807")});
  ctx.AssignBool(kPage, "S89Part3bRow7", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row8_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd8"), {ctx.GetValue("S89_3a", "S89Part2ECPA8"), ctx.GetValue("S89_3a", "S89Part2ECPD8")});
  ctx.AssignBool(kPage, "S89Part3Row8", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow8_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd8"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS8"), ctx.GetValue("S89_3a", "S89Part2BDed8"), ctx.GetValue("S89_3a", "S89Part2BLine2808")});
  ctx.AssignBool(kPage, "S89Part3bRow8", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row9_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd9"), {ctx.GetValue("S89_3a", "S89Part2ECPA9"), ctx.GetValue("S89_3a", "S89Part2ECPD9")});
  ctx.AssignBool(kPage, "S89Part3Row9", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow9_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd9"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS9"), ctx.GetValue("S89_3a", "S89Part2BDed9"), ctx.GetValue("S89_3a", "S89Part2BLine2809")});
  ctx.AssignBool(kPage, "S89Part3bRow9", ctx.CurrentMultiple(), filled);
}

void S89_3aT22025::S89_3a_S89Part3Row10_Script(ExecutionContext& ctx) {
  const bool filled = isFilled(ctx, ctx.GetValue("S89_3a", "S89Part3YearEnd10"),
                               {ctx.GetValue("S89_3a", "S89Part2ECPA10"), ctx.GetValue("S89_3a", "S89Part2ECPD10")});
  ctx.AssignBool(kPage, "S89Part3Row10", ctx.CurrentMultiple(), filled);
}
void S89_3aT22025::S89_3a_S89Part3bRow10_Script(ExecutionContext& ctx) {
  const bool filled =
      isFilled(ctx, ctx.GetValue("S89_3a", "S89Part2BYearEnd10"),
               {ctx.GetValue("S89_3a", "S89Part2BLineS10"), ctx.GetValue("S89_3a", "S89Part2BDed10"), ctx.GetValue("S89_3a", "S89Part2BLine28010")});
  ctx.AssignBool(kPage, "S89Part3bRow10", ctx.CurrentMultiple(), filled);
}

// Part 3 reports when a row is filled.
void S89_3aT22025::S89_3a_S89ReportPart3_Script(ExecutionContext& ctx) {
  ctx.AssignBool(
      kPage, "S89ReportPart3", ctx.CurrentMultiple(),
      anyOf({ctx.GetValueBool("S89_3a", "S89Part3Row1"), ctx.GetValueBool("S89_3a", "S89Part3Row2"), ctx.GetValueBool("S89_3a", "S89Part3Row3"),
             ctx.GetValueBool("S89_3a", "S89Part3Row4"), ctx.GetValueBool("S89_3a", "S89Part3Row5"), ctx.GetValueBool("S89_3a", "S89Part3Row6"),
             ctx.GetValueBool("S89_3a", "S89Part3Row7"), ctx.GetValueBool("S89_3a", "S89Part3Row8"), ctx.GetValueBool("S89_3a", "S89Part3Row9"),
             ctx.GetValueBool("S89_3a", "S89Part3Row10")}));
}

void S89_3aT22025::S89_3a_S89ReportPart3b_Script(ExecutionContext& ctx) {
  ctx.AssignBool(
      kPage, "S89ReportPart3b", ctx.CurrentMultiple(),
      anyOf({ctx.GetValueBool("S89_3a", "S89Part3bRow1"), ctx.GetValueBool("S89_3a", "S89Part3bRow2"), ctx.GetValueBool("S89_3a", "S89Part3bRow3"),
             ctx.GetValueBool("S89_3a", "S89Part3bRow4"), ctx.GetValueBool("S89_3a", "S89Part3bRow5"), ctx.GetValueBool("S89_3a", "S89Part3bRow6"),
             ctx.GetValueBool("S89_3a", "S89Part3bRow7"), ctx.GetValueBool("S89_3a", "S89Part3bRow8"), ctx.GetValueBool("S89_3a", "S89Part3bRow9"),
             ctx.GetValueBool("S89_3a", "S89Part3bRow10")}));
}

// A Part 3 year end after 2000.
void S89_3aT22025::S89_3a_S89Part2Error_Script(ExecutionContext& ctx) {
  const Decimal threshold = ctx.ToDecimal(kEndOf2000);
  Decimal late = ctx.ToDecimal(0.0);
  for (const Decimal& date :
       {ctx.GetValue("S89_3a", "S89Part3YearEnd1"), ctx.GetValue("S89_3a", "S89Part3YearEnd2"), ctx.GetValue("S89_3a", "S89Part3YearEnd3"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd4"), ctx.GetValue("S89_3a", "S89Part3YearEnd5"), ctx.GetValue("S89_3a", "S89Part3YearEnd6"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd7"), ctx.GetValue("S89_3a", "S89Part3YearEnd8"), ctx.GetValue("S89_3a", "S89Part3YearEnd9"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd10")})
    late = ctx.add(late, ctx.ToDecimalBool(ctx.gt(date, threshold)));
  ctx.AssignBool(kPage, "S89Part2Error", ctx.CurrentMultiple(), ctx.gt(late, 0.0));
}

// A Part 3b year end before 2001 or after 2017.
void S89_3aT22025::S89_3a_S89Part2BError_Script(ExecutionContext& ctx) {
  const Decimal from = ctx.ToDecimal(kEndOf2000);
  const Decimal to = ctx.ToDecimal(kEndOf2017);
  Decimal outside = ctx.ToDecimal(0.0);
  for (const Decimal& date :
       {ctx.GetValue("S89_3a", "S89Part2BYearEnd1"), ctx.GetValue("S89_3a", "S89Part2BYearEnd2"), ctx.GetValue("S89_3a", "S89Part2BYearEnd3"),
        ctx.GetValue("S89_3a", "S89Part2BYearEnd4"), ctx.GetValue("S89_3a", "S89Part2BYearEnd5"), ctx.GetValue("S89_3a", "S89Part2BYearEnd6"),
        ctx.GetValue("S89_3a", "S89Part2BYearEnd7"), ctx.GetValue("S89_3a", "S89Part2BYearEnd8"), ctx.GetValue("S89_3a", "S89Part2BYearEnd9"),
        ctx.GetValue("S89_3a", "S89Part2BYearEnd10")}) {
    const bool wrong = ctx.gt(date, 0.0) && (ctx.ltEquals(date, from) || ctx.gt(date, to));
    outside = ctx.add(outside, ctx.ToDecimalBool(wrong));
  }
  ctx.AssignBool(kPage, "S89Part2BError", ctx.CurrentMultiple(), ctx.gt(outside, 0.0));
}

// The total of line 280, every row whatever its date.
void S89_3aT22025::S89_3a_S89Part2BLine280Tot_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_3a", "S89Part2BLine280Tot");
  for (const Decimal& amount :
       {ctx.GetValue("S89_3a", "S89Part2BLine2801"), ctx.GetValue("S89_3a", "S89Part2BLine2802"), ctx.GetValue("S89_3a", "S89Part2BLine2803"),
        ctx.GetValue("S89_3a", "S89Part2BLine2804"), ctx.GetValue("S89_3a", "S89Part2BLine2805"), ctx.GetValue("S89_3a", "S89Part2BLine2806"),
        ctx.GetValue("S89_3a", "S89Part2BLine2807"), ctx.GetValue("S89_3a", "S89Part2BLine2808"), ctx.GetValue("S89_3a", "S89Part2BLine2809"),
        ctx.GetValue("S89_3a", "S89Part2BLine28010")})
    total = ctx.add(total, amount);
  ctx.Assign(kPage, "S89Part2BLine280Tot", ctx.CurrentMultiple(), total);
}

// The page prints with the schedule, or on its own with a line 280 total.
void S89_3aT22025::S89_3a_Print89_2_Script(ExecutionContext& ctx) {
  const bool schedule = ctx.GetValueBool("S89_1", "Print89");
  const bool line280 = ctx.gt(ctx.GetValue("S89_3a", "S89Part2BLine280Tot"), 0.0);
  ctx.AssignBool(kPage, "Print89_2", ctx.CurrentMultiple(), schedule || line280);
}

void S89_3aT22025::S89_3a_seeCalc563_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc563", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
