// Scripts of Schedule 89, page 2: Part 2A's column totals, its row and
// report flags, the Part 3 date flag and the page's print flag.
#include <string>

#include "federal/S89_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "S89_2";

Decimal columnTotal(ExecutionContext& ctx, std::initializer_list<Decimal> rows) {
  Decimal total = ctx.ToDecimal(0.0);
  for (const Decimal& row : rows) total = ctx.add(total, row);
  return total;
}

// A row is complete with both parts of line 080, a year end and an amount.
bool isCompleteRow(ExecutionContext& ctx, const std::string& number, const std::string& suffix, const Decimal& yearEnd,
                   std::initializer_list<Decimal> amounts) {
  if (ctx.IfBlank(number) || ctx.IfBlank(suffix) || !ctx.gt(yearEnd, 0.0)) return false;
  for (const Decimal& amount : amounts) {
    if (ctx.gt(amount, 0.0)) return true;
  }
  return false;
}

}  // namespace

// A Part 3 year end after 2008 (dates count as year.day).
void S89_2T22025::S89_2_S89Part2Error_Script(ExecutionContext& ctx) {
  const Decimal threshold = ctx.ToDecimal(2008.58);
  Decimal after = ctx.ToDecimal(0.0);
  for (const Decimal& date :
       {ctx.GetValue("S89_3a", "S89Part3YearEnd1"), ctx.GetValue("S89_3a", "S89Part3YearEnd2"), ctx.GetValue("S89_3a", "S89Part3YearEnd3"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd4"), ctx.GetValue("S89_3a", "S89Part3YearEnd5"), ctx.GetValue("S89_3a", "S89Part3YearEnd6"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd7"), ctx.GetValue("S89_3a", "S89Part3YearEnd8"), ctx.GetValue("S89_3a", "S89Part3YearEnd9"),
        ctx.GetValue("S89_3a", "S89Part3YearEnd10")})
    after = ctx.add(after, ctx.ToDecimalBool(ctx.gt(date, threshold)));
  ctx.AssignBool(kPage, "S89Part2Error", ctx.CurrentMultiple(), ctx.gt(after, 0.0));
}

void S89_2T22025::S89_2_S89Part2ARow1_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_1"), ctx.GetValueStr("S89_2", "S89_080b_1"), ctx.GetValue("S89_2", "S89Part2YearEnd1"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG1"), ctx.GetValue("S89_2", "S89Part2CDR1"), ctx.GetValue("S89_2", "S89Part2PLID1"),
                     ctx.GetValue("S89_2", "S89Part2CG1"), ctx.GetValue("S89_2", "S89Part2CDTrust1"), ctx.GetValue("S89_2", "S89Part2CDPayable1")});
  ctx.AssignBool(kPage, "S89Part2ARow1", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow2_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_2"), ctx.GetValueStr("S89_2", "S89_080b_2"), ctx.GetValue("S89_2", "S89Part2YearEnd2"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG2"), ctx.GetValue("S89_2", "S89Part2CDR2"), ctx.GetValue("S89_2", "S89Part2PLID2"),
                     ctx.GetValue("S89_2", "S89Part2CG2"), ctx.GetValue("S89_2", "S89Part2CDTrust2"), ctx.GetValue("S89_2", "S89Part2CDPayable2")});
  ctx.AssignBool(kPage, "S89Part2ARow2", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow3_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_3"), ctx.GetValueStr("S89_2", "S89_080b_3"), ctx.GetValue("S89_2", "S89Part2YearEnd3"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG3"), ctx.GetValue("S89_2", "S89Part2CDR3"), ctx.GetValue("S89_2", "S89Part2PLID3"),
                     ctx.GetValue("S89_2", "S89Part2CG3"), ctx.GetValue("S89_2", "S89Part2CDTrust3"), ctx.GetValue("S89_2", "S89Part2CDPayable3")});
  ctx.AssignBool(kPage, "S89Part2ARow3", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow4_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_4"), ctx.GetValueStr("S89_2", "S89_080b_4"), ctx.GetValue("S89_2", "S89Part2YearEnd4"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG4"), ctx.GetValue("S89_2", "S89Part2CDR4"), ctx.GetValue("S89_2", "S89Part2PLID4"),
                     ctx.GetValue("S89_2", "S89Part2CG4"), ctx.GetValue("S89_2", "S89Part2CDTrust4"), ctx.GetValue("S89_2", "S89Part2CDPayable4")});
  ctx.AssignBool(kPage, "S89Part2ARow4", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow5_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_5"), ctx.GetValueStr("S89_2", "S89_080b_5"), ctx.GetValue("S89_2", "S89Part2YearEnd5"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG5"), ctx.GetValue("S89_2", "S89Part2CDR5"), ctx.GetValue("S89_2", "S89Part2PLID5"),
                     ctx.GetValue("S89_2", "S89Part2CG5"), ctx.GetValue("S89_2", "S89Part2CDTrust5"), ctx.GetValue("S89_2", "S89Part2CDPayable5")});
  ctx.AssignBool(kPage, "S89Part2ARow5", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow6_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_6"), ctx.GetValueStr("S89_2", "S89_080b_6"), ctx.GetValue("S89_2", "S89Part2YearEnd6"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG6"), ctx.GetValue("S89_2", "S89Part2CDR6"), ctx.GetValue("S89_2", "S89Part2PLID6"),
                     ctx.GetValue("S89_2", "S89Part2CG6"), ctx.GetValue("S89_2", "S89Part2CDTrust6"), ctx.GetValue("S89_2", "S89Part2CDPayable6")});
  ctx.AssignBool(kPage, "S89Part2ARow6", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow7_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_7"), ctx.GetValueStr("S89_2", "S89_080b_7"), ctx.GetValue("S89_2", "S89Part2YearEnd7"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG7"), ctx.GetValue("S89_2", "S89Part2CDR7"), ctx.GetValue("S89_2", "S89Part2PLID7"),
                     ctx.GetValue("S89_2", "S89Part2CG7"), ctx.GetValue("S89_2", "S89Part2CDTrust7"), ctx.GetValue("S89_2", "S89Part2CDPayable7")});
  ctx.AssignBool(kPage, "S89Part2ARow7", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow8_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_8"), ctx.GetValueStr("S89_2", "S89_080b_8"), ctx.GetValue("S89_2", "S89Part2YearEnd8"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG8"), ctx.GetValue("S89_2", "S89Part2CDR8"), ctx.GetValue("S89_2", "S89Part2PLID8"),
                     ctx.GetValue("S89_2", "S89Part2CG8"), ctx.GetValue("S89_2", "S89Part2CDTrust8"), ctx.GetValue("S89_2", "S89Part2CDPayable8")});
  ctx.AssignBool(kPage, "S89Part2ARow8", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow9_Script(ExecutionContext& ctx) {
  const bool complete =
      isCompleteRow(ctx, ctx.GetValueStr("S89_2", "S89_080a_9"), ctx.GetValueStr("S89_2", "S89_080b_9"), ctx.GetValue("S89_2", "S89Part2YearEnd9"),
                    {ctx.GetValue("S89_2", "S89Part2NTCG9"), ctx.GetValue("S89_2", "S89Part2CDR9"), ctx.GetValue("S89_2", "S89Part2PLID9"),
                     ctx.GetValue("S89_2", "S89Part2CG9"), ctx.GetValue("S89_2", "S89Part2CDTrust9"), ctx.GetValue("S89_2", "S89Part2CDPayable9")});
  ctx.AssignBool(kPage, "S89Part2ARow9", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow10_Script(ExecutionContext& ctx) {
  const bool complete = isCompleteRow(
      ctx, ctx.GetValueStr("S89_2", "S89_080a_10"), ctx.GetValueStr("S89_2", "S89_080b_10"), ctx.GetValue("S89_2", "S89Part2YearEnd10"),
      {ctx.GetValue("S89_2", "S89Part2NTCG10"), ctx.GetValue("S89_2", "S89Part2CDR10"), ctx.GetValue("S89_2", "S89Part2PLID10"),
       ctx.GetValue("S89_2", "S89Part2CG10"), ctx.GetValue("S89_2", "S89Part2CDTrust10"), ctx.GetValue("S89_2", "S89Part2CDPayable10")});
  ctx.AssignBool(kPage, "S89Part2ARow10", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow11_Script(ExecutionContext& ctx) {
  const bool complete = isCompleteRow(
      ctx, ctx.GetValueStr("S89_2", "S89_080a_11"), ctx.GetValueStr("S89_2", "S89_080b_11"), ctx.GetValue("S89_2", "S89Part2YearEnd11"),
      {ctx.GetValue("S89_2", "S89Part2NTCG11"), ctx.GetValue("S89_2", "S89Part2CDR11"), ctx.GetValue("S89_2", "S89Part2PLID11"),
       ctx.GetValue("S89_2", "S89Part2CG11"), ctx.GetValue("S89_2", "S89Part2CDTrust11"), ctx.GetValue("S89_2", "S89Part2CDPayable11")});
  ctx.AssignBool(kPage, "S89Part2ARow11", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2ARow12_Script(ExecutionContext& ctx) {
  const bool complete = isCompleteRow(
      ctx, ctx.GetValueStr("S89_2", "S89_080a_12"), ctx.GetValueStr("S89_2", "S89_080b_12"), ctx.GetValue("S89_2", "S89Part2YearEnd12"),
      {ctx.GetValue("S89_2", "S89Part2NTCG12"), ctx.GetValue("S89_2", "S89Part2CDR12"), ctx.GetValue("S89_2", "S89Part2PLID12"),
       ctx.GetValue("S89_2", "S89Part2CG12"), ctx.GetValue("S89_2", "S89Part2CDTrust12"), ctx.GetValue("S89_2", "S89Part2CDPayable12")});
  ctx.AssignBool(kPage, "S89Part2ARow12", ctx.CurrentMultiple(), complete);
}

void S89_2T22025::S89_2_S89Part2NTCGTot_Script(ExecutionContext& ctx) {
  ctx.Assign(
      kPage, "S89Part2NTCGTot", ctx.CurrentMultiple(),
      columnTotal(ctx, {ctx.GetValue("S89_2", "S89Part2NTCG1"), ctx.GetValue("S89_2", "S89Part2NTCG2"), ctx.GetValue("S89_2", "S89Part2NTCG3"),
                        ctx.GetValue("S89_2", "S89Part2NTCG4"), ctx.GetValue("S89_2", "S89Part2NTCG5"), ctx.GetValue("S89_2", "S89Part2NTCG6"),
                        ctx.GetValue("S89_2", "S89Part2NTCG7"), ctx.GetValue("S89_2", "S89Part2NTCG8"), ctx.GetValue("S89_2", "S89Part2NTCG9"),
                        ctx.GetValue("S89_2", "S89Part2NTCG10"), ctx.GetValue("S89_2", "S89Part2NTCG11"), ctx.GetValue("S89_2", "S89Part2NTCG12")}));
}

void S89_2T22025::S89_2_S89Part2CDRTot_Script(ExecutionContext& ctx) {
  ctx.Assign(
      kPage, "S89Part2CDRTot", ctx.CurrentMultiple(),
      columnTotal(ctx, {ctx.GetValue("S89_2", "S89Part2CDR1"), ctx.GetValue("S89_2", "S89Part2CDR2"), ctx.GetValue("S89_2", "S89Part2CDR3"),
                        ctx.GetValue("S89_2", "S89Part2CDR4"), ctx.GetValue("S89_2", "S89Part2CDR5"), ctx.GetValue("S89_2", "S89Part2CDR6"),
                        ctx.GetValue("S89_2", "S89Part2CDR7"), ctx.GetValue("S89_2", "S89Part2CDR8"), ctx.GetValue("S89_2", "S89Part2CDR9"),
                        ctx.GetValue("S89_2", "S89Part2CDR10"), ctx.GetValue("S89_2", "S89Part2CDR11"), ctx.GetValue("S89_2", "S89Part2CDR12")}));
}

void S89_2T22025::S89_2_S89Part2PLIDTot_Script(ExecutionContext& ctx) {
  ctx.Assign(
      kPage, "S89Part2PLIDTot", ctx.CurrentMultiple(),
      columnTotal(ctx, {ctx.GetValue("S89_2", "S89Part2PLID1"), ctx.GetValue("S89_2", "S89Part2PLID2"), ctx.GetValue("S89_2", "S89Part2PLID3"),
                        ctx.GetValue("S89_2", "S89Part2PLID4"), ctx.GetValue("S89_2", "S89Part2PLID5"), ctx.GetValue("S89_2", "S89Part2PLID6"),
                        ctx.GetValue("S89_2", "S89Part2PLID7"), ctx.GetValue("S89_2", "S89Part2PLID8"), ctx.GetValue("S89_2", "S89Part2PLID9"),
                        ctx.GetValue("S89_2", "S89Part2PLID10"), ctx.GetValue("S89_2", "S89Part2PLID11"), ctx.GetValue("S89_2", "S89Part2PLID12")}));
}

void S89_2T22025::S89_2_S89Part2CGTot_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "S89Part2CGTot", ctx.CurrentMultiple(),
             columnTotal(ctx, {ctx.GetValue("S89_2", "S89Part2CG1"), ctx.GetValue("S89_2", "S89Part2CG2"), ctx.GetValue("S89_2", "S89Part2CG3"),
                               ctx.GetValue("S89_2", "S89Part2CG4"), ctx.GetValue("S89_2", "S89Part2CG5"), ctx.GetValue("S89_2", "S89Part2CG6"),
                               ctx.GetValue("S89_2", "S89Part2CG7"), ctx.GetValue("S89_2", "S89Part2CG8"), ctx.GetValue("S89_2", "S89Part2CG9"),
                               ctx.GetValue("S89_2", "S89Part2CG10"), ctx.GetValue("S89_2", "S89Part2CG11"), ctx.GetValue("S89_2", "S89Part2CG12")}));
}

void S89_2T22025::S89_2_S89Part2CDTrustTot_Script(ExecutionContext& ctx) {
  ctx.Assign(
      kPage, "S89Part2CDTrustTot", ctx.CurrentMultiple(),
      columnTotal(
          ctx, {ctx.GetValue("S89_2", "S89Part2CDTrust1"), ctx.GetValue("S89_2", "S89Part2CDTrust2"), ctx.GetValue("S89_2", "S89Part2CDTrust3"),
                ctx.GetValue("S89_2", "S89Part2CDTrust4"), ctx.GetValue("S89_2", "S89Part2CDTrust5"), ctx.GetValue("S89_2", "S89Part2CDTrust6"),
                ctx.GetValue("S89_2", "S89Part2CDTrust7"), ctx.GetValue("S89_2", "S89Part2CDTrust8"), ctx.GetValue("S89_2", "S89Part2CDTrust9"),
                ctx.GetValue("S89_2", "S89Part2CDTrust10"), ctx.GetValue("S89_2", "S89Part2CDTrust11"), ctx.GetValue("S89_2", "S89Part2CDTrust12")}));
}

void S89_2T22025::S89_2_S89Part2CDPayableTot_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "S89Part2CDPayableTot", ctx.CurrentMultiple(),
             columnTotal(ctx, {ctx.GetValue("S89_2", "S89Part2CDPayable1"), ctx.GetValue("S89_2", "S89Part2CDPayable2"),
                               ctx.GetValue("S89_2", "S89Part2CDPayable3"), ctx.GetValue("S89_2", "S89Part2CDPayable4"),
                               ctx.GetValue("S89_2", "S89Part2CDPayable5"), ctx.GetValue("S89_2", "S89Part2CDPayable6"),
                               ctx.GetValue("S89_2", "S89Part2CDPayable7"), ctx.GetValue("S89_2", "S89Part2CDPayable8"),
                               ctx.GetValue("S89_2", "S89Part2CDPayable9"), ctx.GetValue("S89_2", "S89Part2CDPayable10"),
                               ctx.GetValue("S89_2", "S89Part2CDPayable11"), ctx.GetValue("S89_2", "S89Part2CDPayable12")}));
}

// Part 2A holds amounts.
void S89_2T22025::S89_2_S89ReportPart2A_Script(ExecutionContext& ctx) {
  const Decimal sum = columnTotal(
      ctx, {ctx.GetValue("S89_2", "S89Part2NTCGTot"), ctx.GetValue("S89_2", "S89Part2CDRTot"), ctx.GetValue("S89_2", "S89Part2PLIDTot"),
            ctx.GetValue("S89_2", "S89Part2CGTot"), ctx.GetValue("S89_2", "S89Part2CDTrustTot"), ctx.GetValue("S89_2", "S89Part2CDPayableTot")});
  ctx.AssignBool(kPage, "S89ReportPart2A", ctx.CurrentMultiple(), ctx.gt(sum, 0.0));
}

void S89_2T22025::S89_2_seeCalc563_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc563", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with the schedule.
void S89_2T22025::S89_2_Print89_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "Print89_2", ctx.CurrentMultiple(), ctx.GetValueBool("S89_1", "Print89"));
}

}  // namespace sabrenix
