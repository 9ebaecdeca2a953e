// Scripts of the shares worksheet outside its rows: counter, totals, running
// totals for Schedules 1, 6 and 7, print flag and the inclusion of Schedule 6.
#include <string>

#include "federal/S6W1T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

// 1 on the first copy, whose rows 1a to 5a Schedule 6 lists one by one; 0 after.
Decimal firstCopyFactor(ExecutionContext& ctx) {
  return ctx.ToDecimalBool(ctx.equals(ctx.GetValue("S6W1", "SharesPage"), 1.0));
}

// This copy's sum of a column, less rows 1a to 5a on the first copy, added
// to the previous copy's remainder: what Schedule 6 takes for its row 6.
Decimal remainderAfterListedRows(ExecutionContext& ctx, const Decimal& previous, const Decimal& copyTotal, const Decimal& listedRows) {
  return ctx.subtract(ctx.add(previous, copyTotal), ctx.multiply(firstCopyFactor(ctx), listedRows));
}

}  // namespace

// --- Heading: the corporation's name, business number and year end.
void S6W1T22025::S6W1_S6W1_253_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}
void S6W1T22025::S6W1_S6W1_254_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}
void S6W1T22025::S6W1_S6W1_255_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// --- Page counter: 1 on the first copy, one more on each later copy; the
// number after "of" repeats the copy's own number.
void S6W1T22025::S6W1_SharesPage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "SharesPage"), 1.0));
}
void S6W1T22025::S6W1_S6W1_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "SharesPage"));
}

// Schedule 6 row 6: every row but rows 1a to 5a of the first copy, over all copies.
void S6W1T22025::S6W1_ShareProceeds_Script(ExecutionContext& ctx) {
  const Decimal rows1aTo2a = ctx.add(ctx.GetValue("S6W1", "ShProceeds1a"), ctx.GetValue("S6W1", "ShProceeds2a"));
  const Decimal rows1aTo3a = ctx.add(rows1aTo2a, ctx.GetValue("S6W1", "ShProceeds3a"));
  const Decimal rows1aTo4a = ctx.add(rows1aTo3a, ctx.GetValue("S6W1", "ShProceeds4a"));
  const Decimal listed = ctx.add(rows1aTo4a, ctx.GetValue("S6W1", "ShProceeds5a"));
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W1", "ShareProceeds"), ctx.GetValue("S6W1", "S6W1_233"), listed));
}

// Schedule 6 row 6: every row but rows 1a to 5a of the first copy, over all copies.
void S6W1T22025::S6W1_ShareBase_Script(ExecutionContext& ctx) {
  const Decimal rows1aTo2a = ctx.add(ctx.GetValue("S6W1", "ShBase1a"), ctx.GetValue("S6W1", "ShBase2a"));
  const Decimal rows1aTo3a = ctx.add(rows1aTo2a, ctx.GetValue("S6W1", "ShBase3a"));
  const Decimal rows1aTo4a = ctx.add(rows1aTo3a, ctx.GetValue("S6W1", "ShBase4a"));
  const Decimal listed = ctx.add(rows1aTo4a, ctx.GetValue("S6W1", "ShBase5a"));
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W1", "ShareBase"), ctx.GetValue("S6W1", "S6W1_234"), listed));
}

// Schedule 6 row 6: every row but rows 1a to 5a of the first copy, over all copies.
void S6W1T22025::S6W1_ShareExpense_Script(ExecutionContext& ctx) {
  const Decimal rows1aTo2a = ctx.add(ctx.GetValue("S6W1", "ShExpenses1a"), ctx.GetValue("S6W1", "ShExpenses2a"));
  const Decimal rows1aTo3a = ctx.add(rows1aTo2a, ctx.GetValue("S6W1", "ShExpenses3a"));
  const Decimal rows1aTo4a = ctx.add(rows1aTo3a, ctx.GetValue("S6W1", "ShExpenses4a"));
  const Decimal listed = ctx.add(rows1aTo4a, ctx.GetValue("S6W1", "ShExpenses5a"));
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W1", "ShareExpense"), ctx.GetValue("S6W1", "S6W1_235"), listed));
}

// The active-asset gain parts of the rows, running over the copies (Schedule 7 workchart).
void S6W1T22025::S6W1_ActiveAssetSharesGTotal_Script(ExecutionContext& ctx) {
  const Decimal rows1to10 = ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ActiveAssetSharesG1"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG2"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG3"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG4"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG5"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG6"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG7"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG8"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG9"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG10")});
  const Decimal rows11to20 = ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ActiveAssetSharesG11"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG12"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG13"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG14"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG15"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG16"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG17"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG18"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG19"),
      ctx.GetValue("S6W1", "ActiveAssetSharesG20")});
  assignAmount(ctx, ctx.add(ctx.add(rows1to10, rows11to20), ctx.GetPrevious("S6W1", "ActiveAssetSharesGTotal")));
}

// The active-asset loss parts of the rows, running over the copies (Schedule 7 workchart).
void S6W1T22025::S6W1_ActiveAssetSharesLTotal_Script(ExecutionContext& ctx) {
  const Decimal rows1to10 = ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ActiveAssetSharesL1"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL2"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL3"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL4"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL5"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL6"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL7"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL8"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL9"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL10")});
  const Decimal rows11to20 = ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ActiveAssetSharesL11"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL12"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL13"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL14"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL15"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL16"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL17"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL18"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL19"),
      ctx.GetValue("S6W1", "ActiveAssetSharesL20")});
  assignAmount(ctx, ctx.add(ctx.add(rows1to10, rows11to20), ctx.GetPrevious("S6W1", "ActiveAssetSharesLTotal")));
}

// --- This copy's totals of the proceeds, cost base and outlays columns.
void S6W1T22025::S6W1_S6W1_233_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ShProceeds1a"),
      ctx.GetValue("S6W1", "ShProceeds2a"),
      ctx.GetValue("S6W1", "ShProceeds3a"),
      ctx.GetValue("S6W1", "ShProceeds4a"),
      ctx.GetValue("S6W1", "ShProceeds5a"),
      ctx.GetValue("S6W1", "S6W1_75"),
      ctx.GetValue("S6W1", "S6W1_86"),
      ctx.GetValue("S6W1", "S6W1_97"),
      ctx.GetValue("S6W1", "S6W1_108"),
      ctx.GetValue("S6W1", "S6W1_119"),
      ctx.GetValue("S6W1", "S6W1_130"),
      ctx.GetValue("S6W1", "S6W1_141"),
      ctx.GetValue("S6W1", "S6W1_152"),
      ctx.GetValue("S6W1", "S6W1_163"),
      ctx.GetValue("S6W1", "S6W1_174"),
      ctx.GetValue("S6W1", "S6W1_185"),
      ctx.GetValue("S6W1", "S6W1_196"),
      ctx.GetValue("S6W1", "S6W1_207"),
      ctx.GetValue("S6W1", "S6W1_218"),
      ctx.GetValue("S6W1", "S6W1_229")}));
}
void S6W1T22025::S6W1_S6W1_234_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ShBase1a"),
      ctx.GetValue("S6W1", "ShBase2a"),
      ctx.GetValue("S6W1", "ShBase3a"),
      ctx.GetValue("S6W1", "ShBase4a"),
      ctx.GetValue("S6W1", "ShBase5a"),
      ctx.GetValue("S6W1", "S6W1_76"),
      ctx.GetValue("S6W1", "S6W1_87"),
      ctx.GetValue("S6W1", "S6W1_98"),
      ctx.GetValue("S6W1", "S6W1_109"),
      ctx.GetValue("S6W1", "S6W1_120"),
      ctx.GetValue("S6W1", "S6W1_131"),
      ctx.GetValue("S6W1", "S6W1_142"),
      ctx.GetValue("S6W1", "S6W1_153"),
      ctx.GetValue("S6W1", "S6W1_164"),
      ctx.GetValue("S6W1", "S6W1_175"),
      ctx.GetValue("S6W1", "S6W1_186"),
      ctx.GetValue("S6W1", "S6W1_197"),
      ctx.GetValue("S6W1", "S6W1_208"),
      ctx.GetValue("S6W1", "S6W1_219"),
      ctx.GetValue("S6W1", "S6W1_230")}));
}
void S6W1T22025::S6W1_S6W1_235_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W1", {ctx.GetValue("S6W1", "ShExpenses1a"),
      ctx.GetValue("S6W1", "ShExpenses2a"),
      ctx.GetValue("S6W1", "ShExpenses3a"),
      ctx.GetValue("S6W1", "ShExpenses4a"),
      ctx.GetValue("S6W1", "ShExpenses5a"),
      ctx.GetValue("S6W1", "S6W1_77"),
      ctx.GetValue("S6W1", "S6W1_88"),
      ctx.GetValue("S6W1", "S6W1_99"),
      ctx.GetValue("S6W1", "S6W1_110"),
      ctx.GetValue("S6W1", "S6W1_121"),
      ctx.GetValue("S6W1", "S6W1_132"),
      ctx.GetValue("S6W1", "S6W1_143"),
      ctx.GetValue("S6W1", "S6W1_154"),
      ctx.GetValue("S6W1", "S6W1_165"),
      ctx.GetValue("S6W1", "S6W1_176"),
      ctx.GetValue("S6W1", "S6W1_187"),
      ctx.GetValue("S6W1", "S6W1_198"),
      ctx.GetValue("S6W1", "S6W1_209"),
      ctx.GetValue("S6W1", "S6W1_220"),
      ctx.GetValue("S6W1", "S6W1_231")}));
}
// The copy's gain or loss, from its totals rather than from the row results.
void S6W1T22025::S6W1_S6W1_236_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_233"), ctx.GetValue("S6W1", "S6W1_234"), ctx.GetValue("S6W1", "S6W1_235")));
}

// --- This copy's losses and gains, the rows read from row 20 back to row 1a.
void S6W1T22025::S6W1_CurrentShareLosses_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W1", "S6W1_232"),
                                 ctx.GetValue("S6W1", "S6W1_221"),
                                 ctx.GetValue("S6W1", "S6W1_210"),
                                 ctx.GetValue("S6W1", "S6W1_199"),
                                 ctx.GetValue("S6W1", "S6W1_188"),
                                 ctx.GetValue("S6W1", "S6W1_177"),
                                 ctx.GetValue("S6W1", "S6W1_166"),
                                 ctx.GetValue("S6W1", "S6W1_155"),
                                 ctx.GetValue("S6W1", "S6W1_144"),
                                 ctx.GetValue("S6W1", "S6W1_133"),
                                 ctx.GetValue("S6W1", "S6W1_122"),
                                 ctx.GetValue("S6W1", "S6W1_111"),
                                 ctx.GetValue("S6W1", "S6W1_100"),
                                 ctx.GetValue("S6W1", "S6W1_89"),
                                 ctx.GetValue("S6W1", "S6W1_78"),
                                 ctx.GetValue("S6W1", "S6W1_67"),
                                 ctx.GetValue("S6W1", "S6W1_56"),
                                 ctx.GetValue("S6W1", "S6W1_45"),
                                 ctx.GetValue("S6W1", "S6W1_34"),
                                 ctx.GetValue("S6W1", "S6W1_23")}) {
    losses = ctx.add(losses, ctx.Minimum(0.0, {result}));
  }
  assignAmount(ctx, losses);
}
void S6W1T22025::S6W1_CurrentShareGains_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W1", "S6W1_232"),
                                 ctx.GetValue("S6W1", "S6W1_221"),
                                 ctx.GetValue("S6W1", "S6W1_210"),
                                 ctx.GetValue("S6W1", "S6W1_199"),
                                 ctx.GetValue("S6W1", "S6W1_188"),
                                 ctx.GetValue("S6W1", "S6W1_177"),
                                 ctx.GetValue("S6W1", "S6W1_166"),
                                 ctx.GetValue("S6W1", "S6W1_155"),
                                 ctx.GetValue("S6W1", "S6W1_144"),
                                 ctx.GetValue("S6W1", "S6W1_133"),
                                 ctx.GetValue("S6W1", "S6W1_122"),
                                 ctx.GetValue("S6W1", "S6W1_111"),
                                 ctx.GetValue("S6W1", "S6W1_100"),
                                 ctx.GetValue("S6W1", "S6W1_89"),
                                 ctx.GetValue("S6W1", "S6W1_78"),
                                 ctx.GetValue("S6W1", "S6W1_67"),
                                 ctx.GetValue("S6W1", "S6W1_56"),
                                 ctx.GetValue("S6W1", "S6W1_45"),
                                 ctx.GetValue("S6W1", "S6W1_34"),
                                 ctx.GetValue("S6W1", "S6W1_23")}) {
    gains = ctx.add(gains, ctx.Maximum(0.0, {result}));
  }
  assignAmount(ctx, gains);
}

// --- Running totals: the previous copy's value plus this copy's.
void S6W1T22025::S6W1_ShProceeds_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "ShProceeds"), ctx.GetValue("S6W1", "S6W1_233")));
}
void S6W1T22025::S6W1_ShBase_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "ShBase"), ctx.GetValue("S6W1", "S6W1_234")));
}
void S6W1T22025::S6W1_ShExpense_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "ShExpense"), ctx.GetValue("S6W1", "S6W1_235")));
}
void S6W1T22025::S6W1_ShareGains_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "ShareGains"), ctx.GetValue("S6W1", "S6W1_236")));
}

// Gains and losses of all copies so far (Schedules 1 and 7, lines 002 and 012).
void S6W1T22025::S6W1_TotalShareLosses_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "TotalShareLosses"), ctx.GetValue("S6W1", "CurrentShareLosses")));
}
void S6W1T22025::S6W1_TotalShareGains_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "TotalShareGains"), ctx.GetValue("S6W1", "CurrentShareGains")));
}

// Gains alone and losses alone, for the summary of dispositions; a result of
// exactly 0 adds to neither.
void S6W1T22025::S6W1_S6W1GainsOnly_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W1", "S6W1_23"),
                                 ctx.GetValue("S6W1", "S6W1_34"),
                                 ctx.GetValue("S6W1", "S6W1_45"),
                                 ctx.GetValue("S6W1", "S6W1_56"),
                                 ctx.GetValue("S6W1", "S6W1_67"),
                                 ctx.GetValue("S6W1", "S6W1_78"),
                                 ctx.GetValue("S6W1", "S6W1_89"),
                                 ctx.GetValue("S6W1", "S6W1_100"),
                                 ctx.GetValue("S6W1", "S6W1_111"),
                                 ctx.GetValue("S6W1", "S6W1_122"),
                                 ctx.GetValue("S6W1", "S6W1_133"),
                                 ctx.GetValue("S6W1", "S6W1_144"),
                                 ctx.GetValue("S6W1", "S6W1_155"),
                                 ctx.GetValue("S6W1", "S6W1_166"),
                                 ctx.GetValue("S6W1", "S6W1_177"),
                                 ctx.GetValue("S6W1", "S6W1_188"),
                                 ctx.GetValue("S6W1", "S6W1_199"),
                                 ctx.GetValue("S6W1", "S6W1_210"),
                                 ctx.GetValue("S6W1", "S6W1_221"),
                                 ctx.GetValue("S6W1", "S6W1_232")}) {
    gains = ctx.add(gains, ctx.gt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(gains, ctx.GetPrevious("S6W1", "S6W1GainsOnly")));
}
void S6W1T22025::S6W1_S6W1LossOnly_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W1", "S6W1_23"),
                                 ctx.GetValue("S6W1", "S6W1_34"),
                                 ctx.GetValue("S6W1", "S6W1_45"),
                                 ctx.GetValue("S6W1", "S6W1_56"),
                                 ctx.GetValue("S6W1", "S6W1_67"),
                                 ctx.GetValue("S6W1", "S6W1_78"),
                                 ctx.GetValue("S6W1", "S6W1_89"),
                                 ctx.GetValue("S6W1", "S6W1_100"),
                                 ctx.GetValue("S6W1", "S6W1_111"),
                                 ctx.GetValue("S6W1", "S6W1_122"),
                                 ctx.GetValue("S6W1", "S6W1_133"),
                                 ctx.GetValue("S6W1", "S6W1_144"),
                                 ctx.GetValue("S6W1", "S6W1_155"),
                                 ctx.GetValue("S6W1", "S6W1_166"),
                                 ctx.GetValue("S6W1", "S6W1_177"),
                                 ctx.GetValue("S6W1", "S6W1_188"),
                                 ctx.GetValue("S6W1", "S6W1_199"),
                                 ctx.GetValue("S6W1", "S6W1_210"),
                                 ctx.GetValue("S6W1", "S6W1_221"),
                                 ctx.GetValue("S6W1", "S6W1_232")}) {
    losses = ctx.add(losses, ctx.lt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(losses, ctx.GetPrevious("S6W1", "S6W1LossOnly")));
}

// --- Filled rows: this copy's, and all copies' so far.
void S6W1T22025::S6W1_S6W1_237_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W1", {ctx.GetValue("S6W1", "S6W1_13"),
      ctx.GetValue("S6W1", "S6W1_24"),
      ctx.GetValue("S6W1", "S6W1_35"),
      ctx.GetValue("S6W1", "S6W1_46"),
      ctx.GetValue("S6W1", "S6W1_57"),
      ctx.GetValue("S6W1", "S6W1_68"),
      ctx.GetValue("S6W1", "S6W1_79"),
      ctx.GetValue("S6W1", "S6W1_90"),
      ctx.GetValue("S6W1", "S6W1_101"),
      ctx.GetValue("S6W1", "S6W1_112"),
      ctx.GetValue("S6W1", "S6W1_123"),
      ctx.GetValue("S6W1", "S6W1_134"),
      ctx.GetValue("S6W1", "S6W1_145"),
      ctx.GetValue("S6W1", "S6W1_156"),
      ctx.GetValue("S6W1", "S6W1_167"),
      ctx.GetValue("S6W1", "S6W1_178"),
      ctx.GetValue("S6W1", "S6W1_189"),
      ctx.GetValue("S6W1", "S6W1_200"),
      ctx.GetValue("S6W1", "S6W1_211"),
      ctx.GetValue("S6W1", "S6W1_222")}));
}
void S6W1T22025::S6W1_S6Part1Count_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W1", "S6Part1Count"), ctx.GetValue("S6W1", "S6W1_237")));
}

// --- Print flag: a copy prints in automatic mode when its box is ticked, it
// has a filled row and the T2 return is chosen.
void S6W1T22025::S6W1_S6W1_245_Script(ExecutionContext& ctx) {
  const bool ticked = ctx.GetValueBool("S6W1", "S6W1_243");
  const bool hasFilledRow = ctx.notEquals(ctx.GetValue("S6W1", "S6W1_237"), 0.0);
  const Decimal returnChosen = ctx.GetValue("T2_1", "PrintT2");
  assignFlag(ctx, ticked && hasFilledRow && ctx.ToBool(returnChosen));
}

// --- Page functions: Schedule 6 joins the return when a copy has a filled
// row (by page number) or a cumulative gain or loss (by page id). They never
// take it out: its own pages may hold entries of their own (business
// investment losses, personal property), which would go with it.
void S6W1T22025::S6W1_S6W1_246_Script(ExecutionContext& ctx) {
  const bool hasFilledRow = ctx.notEquals(ctx.GetValue("S6W1", "S6W1_237"), 0.0);
  assignFlag(ctx, hasFilledRow && ctx.IncludePage(true, Decimal(30)));  // Schedule 6 in the package's page table
}
void S6W1T22025::S6W1_S6SharesPageInclude_Script(ExecutionContext& ctx) {
  const bool hasGainOrLoss = ctx.notEquals(ctx.GetValue("S6W1", "ShareGains"), 0.0);
  assignFlag(ctx, hasGainOrLoss && ctx.IncludePage(true, "S6"));
}

// --- Footer: the version stamp.
void S6W1T22025::S6W1_S6W1_244_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

}  // namespace sabrenix
