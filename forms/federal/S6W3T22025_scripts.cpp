// Scripts of the bonds worksheet: row results, totals, running totals for
// Schedules 1, 6 and 7, counter, print flag, inclusion of Schedule 6, checks.
#include <string>

#include "federal/S6W3T22025.h"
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

// 1 on the first copy, whose rows 1 to 5 Schedule 6 lists one by one; 0 after.
Decimal firstCopyFactor(ExecutionContext& ctx) {
  return ctx.ToDecimalBool(ctx.equals(ctx.GetValue("S6W3", "BondsPage"), 1.0));
}

// The previous copy's remainder plus this copy's total, less rows 1 to 5 on
// the first copy.
Decimal remainderAfterListedRows(ExecutionContext& ctx, const Decimal& previous, const Decimal& copyTotal, const Decimal& listedRows) {
  return ctx.subtract(ctx.add(previous, copyTotal), ctx.multiply(firstCopyFactor(ctx), listedRows));
}

}  // namespace

// --- Rows: proceeds less the adjusted cost base and outlays.

void S6W3T22025::S6W3_S6W3_8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_5"), ctx.GetValue("S6W3", "S6W3_6"),
                                             ctx.GetValue("S6W3", "S6W3_7")));
}
void S6W3T22025::S6W3_S6W3_14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_11"), ctx.GetValue("S6W3", "S6W3_12"),
                                             ctx.GetValue("S6W3", "S6W3_13")));
}
void S6W3T22025::S6W3_S6W3_20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_17"), ctx.GetValue("S6W3", "S6W3_18"),
                                             ctx.GetValue("S6W3", "S6W3_19")));
}
void S6W3T22025::S6W3_S6W3_26_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_23"), ctx.GetValue("S6W3", "S6W3_24"),
                                             ctx.GetValue("S6W3", "S6W3_25")));
}
void S6W3T22025::S6W3_S6W3_32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_29"), ctx.GetValue("S6W3", "S6W3_30"),
                                             ctx.GetValue("S6W3", "S6W3_31")));
}
void S6W3T22025::S6W3_S6W3_38_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_35"), ctx.GetValue("S6W3", "S6W3_36"),
                                             ctx.GetValue("S6W3", "S6W3_37")));
}
void S6W3T22025::S6W3_S6W3_44_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_41"), ctx.GetValue("S6W3", "S6W3_42"),
                                             ctx.GetValue("S6W3", "S6W3_43")));
}
void S6W3T22025::S6W3_S6W3_50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_47"), ctx.GetValue("S6W3", "S6W3_48"),
                                             ctx.GetValue("S6W3", "S6W3_49")));
}
void S6W3T22025::S6W3_S6W3_56_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_53"), ctx.GetValue("S6W3", "S6W3_54"),
                                             ctx.GetValue("S6W3", "S6W3_55")));
}
void S6W3T22025::S6W3_S6W3_62_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_59"), ctx.GetValue("S6W3", "S6W3_60"),
                                             ctx.GetValue("S6W3", "S6W3_61")));
}
void S6W3T22025::S6W3_S6W3_68_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_65"), ctx.GetValue("S6W3", "S6W3_66"),
                                             ctx.GetValue("S6W3", "S6W3_67")));
}
void S6W3T22025::S6W3_S6W3_74_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_71"), ctx.GetValue("S6W3", "S6W3_72"),
                                             ctx.GetValue("S6W3", "S6W3_73")));
}
void S6W3T22025::S6W3_S6W3_80_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_77"), ctx.GetValue("S6W3", "S6W3_78"),
                                             ctx.GetValue("S6W3", "S6W3_79")));
}
void S6W3T22025::S6W3_S6W3_86_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_83"), ctx.GetValue("S6W3", "S6W3_84"),
                                             ctx.GetValue("S6W3", "S6W3_85")));
}
void S6W3T22025::S6W3_S6W3_92_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_89"), ctx.GetValue("S6W3", "S6W3_90"),
                                             ctx.GetValue("S6W3", "S6W3_91")));
}
void S6W3T22025::S6W3_S6W3_98_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_95"), ctx.GetValue("S6W3", "S6W3_96"),
                                             ctx.GetValue("S6W3", "S6W3_97")));
}
void S6W3T22025::S6W3_S6W3_104_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_101"), ctx.GetValue("S6W3", "S6W3_102"),
                                             ctx.GetValue("S6W3", "S6W3_103")));
}
void S6W3T22025::S6W3_S6W3_110_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_107"), ctx.GetValue("S6W3", "S6W3_108"),
                                             ctx.GetValue("S6W3", "S6W3_109")));
}
void S6W3T22025::S6W3_S6W3_116_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_113"), ctx.GetValue("S6W3", "S6W3_114"),
                                             ctx.GetValue("S6W3", "S6W3_115")));
}
void S6W3T22025::S6W3_S6W3_122_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_119"), ctx.GetValue("S6W3", "S6W3_120"),
                                             ctx.GetValue("S6W3", "S6W3_121")));
}
void S6W3T22025::S6W3_S6W3_128_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_125"), ctx.GetValue("S6W3", "S6W3_126"),
                                             ctx.GetValue("S6W3", "S6W3_127")));
}
void S6W3T22025::S6W3_S6W3_134_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_131"), ctx.GetValue("S6W3", "S6W3_132"),
                                             ctx.GetValue("S6W3", "S6W3_133")));
}
void S6W3T22025::S6W3_S6W3_140_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_137"), ctx.GetValue("S6W3", "S6W3_138"),
                                             ctx.GetValue("S6W3", "S6W3_139")));
}
void S6W3T22025::S6W3_S6W3_146_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_143"), ctx.GetValue("S6W3", "S6W3_144"),
                                             ctx.GetValue("S6W3", "S6W3_145")));
}
void S6W3T22025::S6W3_S6W3_152_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_149"), ctx.GetValue("S6W3", "S6W3_150"),
                                             ctx.GetValue("S6W3", "S6W3_151")));
}
void S6W3T22025::S6W3_S6W3_158_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_155"), ctx.GetValue("S6W3", "S6W3_156"),
                                             ctx.GetValue("S6W3", "S6W3_157")));
}
void S6W3T22025::S6W3_S6W3_164_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_161"), ctx.GetValue("S6W3", "S6W3_162"),
                                             ctx.GetValue("S6W3", "S6W3_163")));
}
void S6W3T22025::S6W3_S6W3_170_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_167"), ctx.GetValue("S6W3", "S6W3_168"),
                                             ctx.GetValue("S6W3", "S6W3_169")));
}
void S6W3T22025::S6W3_S6W3_176_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_173"), ctx.GetValue("S6W3", "S6W3_174"),
                                             ctx.GetValue("S6W3", "S6W3_175")));
}
void S6W3T22025::S6W3_S6W3_182_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_179"), ctx.GetValue("S6W3", "S6W3_180"),
                                             ctx.GetValue("S6W3", "S6W3_181")));
}

// --- Heading: the corporation's name, business number and year end.
void S6W3T22025::S6W3_S6W3_195_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}
void S6W3T22025::S6W3_S6W3_196_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}
void S6W3T22025::S6W3_S6W3_197_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// --- Page counter: 1 on the first copy, one more on each later copy; the
// number after "of" repeats the copy's own number.
void S6W3T22025::S6W3_BondsPage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondsPage"), 1.0));
}
void S6W3T22025::S6W3_S6W3_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W3", "BondsPage"));
}

// --- This copy's totals of the proceeds, cost and outlays columns.
void S6W3T22025::S6W3_S6W3_183_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_5"),
                            ctx.GetValue("S6W3", "S6W3_11"),
                            ctx.GetValue("S6W3", "S6W3_17"),
                            ctx.GetValue("S6W3", "S6W3_23"),
                            ctx.GetValue("S6W3", "S6W3_29"),
                            ctx.GetValue("S6W3", "S6W3_35"),
                            ctx.GetValue("S6W3", "S6W3_41"),
                            ctx.GetValue("S6W3", "S6W3_47"),
                            ctx.GetValue("S6W3", "S6W3_53"),
                            ctx.GetValue("S6W3", "S6W3_59"),
                            ctx.GetValue("S6W3", "S6W3_65"),
                            ctx.GetValue("S6W3", "S6W3_71"),
                            ctx.GetValue("S6W3", "S6W3_77"),
                            ctx.GetValue("S6W3", "S6W3_83"),
                            ctx.GetValue("S6W3", "S6W3_89"),
                            ctx.GetValue("S6W3", "S6W3_95"),
                            ctx.GetValue("S6W3", "S6W3_101"),
                            ctx.GetValue("S6W3", "S6W3_107"),
                            ctx.GetValue("S6W3", "S6W3_113"),
                            ctx.GetValue("S6W3", "S6W3_119"),
                            ctx.GetValue("S6W3", "S6W3_125"),
                            ctx.GetValue("S6W3", "S6W3_131"),
                            ctx.GetValue("S6W3", "S6W3_137"),
                            ctx.GetValue("S6W3", "S6W3_143"),
                            ctx.GetValue("S6W3", "S6W3_149"),
                            ctx.GetValue("S6W3", "S6W3_155"),
                            ctx.GetValue("S6W3", "S6W3_161"),
                            ctx.GetValue("S6W3", "S6W3_167"),
                            ctx.GetValue("S6W3", "S6W3_173"),
                            ctx.GetValue("S6W3", "S6W3_179")}));
}
void S6W3T22025::S6W3_S6W3_184_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_6"),
                            ctx.GetValue("S6W3", "S6W3_12"),
                            ctx.GetValue("S6W3", "S6W3_18"),
                            ctx.GetValue("S6W3", "S6W3_24"),
                            ctx.GetValue("S6W3", "S6W3_30"),
                            ctx.GetValue("S6W3", "S6W3_36"),
                            ctx.GetValue("S6W3", "S6W3_42"),
                            ctx.GetValue("S6W3", "S6W3_48"),
                            ctx.GetValue("S6W3", "S6W3_54"),
                            ctx.GetValue("S6W3", "S6W3_60"),
                            ctx.GetValue("S6W3", "S6W3_66"),
                            ctx.GetValue("S6W3", "S6W3_72"),
                            ctx.GetValue("S6W3", "S6W3_78"),
                            ctx.GetValue("S6W3", "S6W3_84"),
                            ctx.GetValue("S6W3", "S6W3_90"),
                            ctx.GetValue("S6W3", "S6W3_96"),
                            ctx.GetValue("S6W3", "S6W3_102"),
                            ctx.GetValue("S6W3", "S6W3_108"),
                            ctx.GetValue("S6W3", "S6W3_114"),
                            ctx.GetValue("S6W3", "S6W3_120"),
                            ctx.GetValue("S6W3", "S6W3_126"),
                            ctx.GetValue("S6W3", "S6W3_132"),
                            ctx.GetValue("S6W3", "S6W3_138"),
                            ctx.GetValue("S6W3", "S6W3_144"),
                            ctx.GetValue("S6W3", "S6W3_150"),
                            ctx.GetValue("S6W3", "S6W3_156"),
                            ctx.GetValue("S6W3", "S6W3_162"),
                            ctx.GetValue("S6W3", "S6W3_168"),
                            ctx.GetValue("S6W3", "S6W3_174"),
                            ctx.GetValue("S6W3", "S6W3_180")}));
}
void S6W3T22025::S6W3_S6W3_185_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_7"),
                            ctx.GetValue("S6W3", "S6W3_13"),
                            ctx.GetValue("S6W3", "S6W3_19"),
                            ctx.GetValue("S6W3", "S6W3_25"),
                            ctx.GetValue("S6W3", "S6W3_31"),
                            ctx.GetValue("S6W3", "S6W3_37"),
                            ctx.GetValue("S6W3", "S6W3_43"),
                            ctx.GetValue("S6W3", "S6W3_49"),
                            ctx.GetValue("S6W3", "S6W3_55"),
                            ctx.GetValue("S6W3", "S6W3_61"),
                            ctx.GetValue("S6W3", "S6W3_67"),
                            ctx.GetValue("S6W3", "S6W3_73"),
                            ctx.GetValue("S6W3", "S6W3_79"),
                            ctx.GetValue("S6W3", "S6W3_85"),
                            ctx.GetValue("S6W3", "S6W3_91"),
                            ctx.GetValue("S6W3", "S6W3_97"),
                            ctx.GetValue("S6W3", "S6W3_103"),
                            ctx.GetValue("S6W3", "S6W3_109"),
                            ctx.GetValue("S6W3", "S6W3_115"),
                            ctx.GetValue("S6W3", "S6W3_121"),
                            ctx.GetValue("S6W3", "S6W3_127"),
                            ctx.GetValue("S6W3", "S6W3_133"),
                            ctx.GetValue("S6W3", "S6W3_139"),
                            ctx.GetValue("S6W3", "S6W3_145"),
                            ctx.GetValue("S6W3", "S6W3_151"),
                            ctx.GetValue("S6W3", "S6W3_157"),
                            ctx.GetValue("S6W3", "S6W3_163"),
                            ctx.GetValue("S6W3", "S6W3_169"),
                            ctx.GetValue("S6W3", "S6W3_175"),
                            ctx.GetValue("S6W3", "S6W3_181")}));
}
// The copy's gain or loss, from its totals rather than from the row results.
void S6W3T22025::S6W3_S6W3_186_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W3", "S6W3_183"), ctx.GetValue("S6W3", "S6W3_184"), ctx.GetValue("S6W3", "S6W3_185")));
}

// --- Running totals: the previous copy's value plus this copy's.
void S6W3T22025::S6W3_BondProceeds_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondProceeds"), ctx.GetValue("S6W3", "S6W3_183")));
}
void S6W3T22025::S6W3_BondBase_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondBase"), ctx.GetValue("S6W3", "S6W3_184")));
}
void S6W3T22025::S6W3_BondExpense_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondExpense"), ctx.GetValue("S6W3", "S6W3_185")));
}
void S6W3T22025::S6W3_BondGains_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondGains"), ctx.GetValue("S6W3", "S6W3_186")));
}

// Schedule 6 page 2 row 6: every row but rows 1 to 5 of the first copy.
void S6W3T22025::S6W3_BondProceedsH_Script(ExecutionContext& ctx) {
  const Decimal listed = ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_5"), ctx.GetValue("S6W3", "S6W3_11"), ctx.GetValue("S6W3", "S6W3_17"),
                                          ctx.GetValue("S6W3", "S6W3_23"), ctx.GetValue("S6W3", "S6W3_29")});
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W3", "BondProceedsH"), ctx.GetValue("S6W3", "S6W3_183"), listed));
}

// Schedule 6 page 2 row 6: every row but rows 1 to 5 of the first copy.
void S6W3T22025::S6W3_BondBaseH_Script(ExecutionContext& ctx) {
  const Decimal listed = ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_6"), ctx.GetValue("S6W3", "S6W3_12"), ctx.GetValue("S6W3", "S6W3_18"),
                                          ctx.GetValue("S6W3", "S6W3_24"), ctx.GetValue("S6W3", "S6W3_30")});
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W3", "BondBaseH"), ctx.GetValue("S6W3", "S6W3_184"), listed));
}

// Schedule 6 page 2 row 6: every row but rows 1 to 5 of the first copy.
void S6W3T22025::S6W3_BondExpenseH_Script(ExecutionContext& ctx) {
  const Decimal listed = ctx.Sum("S6W3", {ctx.GetValue("S6W3", "S6W3_7"), ctx.GetValue("S6W3", "S6W3_13"), ctx.GetValue("S6W3", "S6W3_19"),
                                          ctx.GetValue("S6W3", "S6W3_25"), ctx.GetValue("S6W3", "S6W3_31")});
  assignAmount(ctx, remainderAfterListedRows(ctx, ctx.GetPrevious("S6W3", "BondExpenseH"), ctx.GetValue("S6W3", "S6W3_185"), listed));
}

// --- Gains and losses of all copies so far (Schedules 1 and 7, the summary
// of dispositions); a result of exactly 0 adds to none of them.
void S6W3T22025::S6W3_BondsGains_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W3", "S6W3_8"),
                                 ctx.GetValue("S6W3", "S6W3_14"),
                                 ctx.GetValue("S6W3", "S6W3_20"),
                                 ctx.GetValue("S6W3", "S6W3_26"),
                                 ctx.GetValue("S6W3", "S6W3_32"),
                                 ctx.GetValue("S6W3", "S6W3_38"),
                                 ctx.GetValue("S6W3", "S6W3_44"),
                                 ctx.GetValue("S6W3", "S6W3_50"),
                                 ctx.GetValue("S6W3", "S6W3_56"),
                                 ctx.GetValue("S6W3", "S6W3_62"),
                                 ctx.GetValue("S6W3", "S6W3_68"),
                                 ctx.GetValue("S6W3", "S6W3_74"),
                                 ctx.GetValue("S6W3", "S6W3_80"),
                                 ctx.GetValue("S6W3", "S6W3_86"),
                                 ctx.GetValue("S6W3", "S6W3_92"),
                                 ctx.GetValue("S6W3", "S6W3_98"),
                                 ctx.GetValue("S6W3", "S6W3_104"),
                                 ctx.GetValue("S6W3", "S6W3_110"),
                                 ctx.GetValue("S6W3", "S6W3_116"),
                                 ctx.GetValue("S6W3", "S6W3_122"),
                                 ctx.GetValue("S6W3", "S6W3_128"),
                                 ctx.GetValue("S6W3", "S6W3_134"),
                                 ctx.GetValue("S6W3", "S6W3_140"),
                                 ctx.GetValue("S6W3", "S6W3_146"),
                                 ctx.GetValue("S6W3", "S6W3_152"),
                                 ctx.GetValue("S6W3", "S6W3_158"),
                                 ctx.GetValue("S6W3", "S6W3_164"),
                                 ctx.GetValue("S6W3", "S6W3_170"),
                                 ctx.GetValue("S6W3", "S6W3_176"),
                                 ctx.GetValue("S6W3", "S6W3_182")}) {
    gains = ctx.add(gains, ctx.Maximum({result, ctx.ToDecimal(0)}));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondsGains"), gains));
}
void S6W3T22025::S6W3_BondsLosses_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W3", "S6W3_8"),
                                 ctx.GetValue("S6W3", "S6W3_14"),
                                 ctx.GetValue("S6W3", "S6W3_20"),
                                 ctx.GetValue("S6W3", "S6W3_26"),
                                 ctx.GetValue("S6W3", "S6W3_32"),
                                 ctx.GetValue("S6W3", "S6W3_38"),
                                 ctx.GetValue("S6W3", "S6W3_44"),
                                 ctx.GetValue("S6W3", "S6W3_50"),
                                 ctx.GetValue("S6W3", "S6W3_56"),
                                 ctx.GetValue("S6W3", "S6W3_62"),
                                 ctx.GetValue("S6W3", "S6W3_68"),
                                 ctx.GetValue("S6W3", "S6W3_74"),
                                 ctx.GetValue("S6W3", "S6W3_80"),
                                 ctx.GetValue("S6W3", "S6W3_86"),
                                 ctx.GetValue("S6W3", "S6W3_92"),
                                 ctx.GetValue("S6W3", "S6W3_98"),
                                 ctx.GetValue("S6W3", "S6W3_104"),
                                 ctx.GetValue("S6W3", "S6W3_110"),
                                 ctx.GetValue("S6W3", "S6W3_116"),
                                 ctx.GetValue("S6W3", "S6W3_122"),
                                 ctx.GetValue("S6W3", "S6W3_128"),
                                 ctx.GetValue("S6W3", "S6W3_134"),
                                 ctx.GetValue("S6W3", "S6W3_140"),
                                 ctx.GetValue("S6W3", "S6W3_146"),
                                 ctx.GetValue("S6W3", "S6W3_152"),
                                 ctx.GetValue("S6W3", "S6W3_158"),
                                 ctx.GetValue("S6W3", "S6W3_164"),
                                 ctx.GetValue("S6W3", "S6W3_170"),
                                 ctx.GetValue("S6W3", "S6W3_176"),
                                 ctx.GetValue("S6W3", "S6W3_182")}) {
    losses = ctx.add(losses, ctx.Minimum({result, ctx.ToDecimal(0)}));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "BondsLosses"), losses));
}
void S6W3T22025::S6W3_S6W3GainsOnly_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W3", "S6W3_8"),
                                 ctx.GetValue("S6W3", "S6W3_14"),
                                 ctx.GetValue("S6W3", "S6W3_20"),
                                 ctx.GetValue("S6W3", "S6W3_26"),
                                 ctx.GetValue("S6W3", "S6W3_32"),
                                 ctx.GetValue("S6W3", "S6W3_38"),
                                 ctx.GetValue("S6W3", "S6W3_44"),
                                 ctx.GetValue("S6W3", "S6W3_50"),
                                 ctx.GetValue("S6W3", "S6W3_56"),
                                 ctx.GetValue("S6W3", "S6W3_62"),
                                 ctx.GetValue("S6W3", "S6W3_68"),
                                 ctx.GetValue("S6W3", "S6W3_74"),
                                 ctx.GetValue("S6W3", "S6W3_80"),
                                 ctx.GetValue("S6W3", "S6W3_86"),
                                 ctx.GetValue("S6W3", "S6W3_92"),
                                 ctx.GetValue("S6W3", "S6W3_98"),
                                 ctx.GetValue("S6W3", "S6W3_104"),
                                 ctx.GetValue("S6W3", "S6W3_110"),
                                 ctx.GetValue("S6W3", "S6W3_116"),
                                 ctx.GetValue("S6W3", "S6W3_122"),
                                 ctx.GetValue("S6W3", "S6W3_128"),
                                 ctx.GetValue("S6W3", "S6W3_134"),
                                 ctx.GetValue("S6W3", "S6W3_140"),
                                 ctx.GetValue("S6W3", "S6W3_146"),
                                 ctx.GetValue("S6W3", "S6W3_152"),
                                 ctx.GetValue("S6W3", "S6W3_158"),
                                 ctx.GetValue("S6W3", "S6W3_164"),
                                 ctx.GetValue("S6W3", "S6W3_170"),
                                 ctx.GetValue("S6W3", "S6W3_176"),
                                 ctx.GetValue("S6W3", "S6W3_182")}) {
    gains = ctx.add(gains, ctx.gt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "S6W3GainsOnly"), gains));
}
void S6W3T22025::S6W3_S6W3LossOnly_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W3", "S6W3_8"),
                                 ctx.GetValue("S6W3", "S6W3_14"),
                                 ctx.GetValue("S6W3", "S6W3_20"),
                                 ctx.GetValue("S6W3", "S6W3_26"),
                                 ctx.GetValue("S6W3", "S6W3_32"),
                                 ctx.GetValue("S6W3", "S6W3_38"),
                                 ctx.GetValue("S6W3", "S6W3_44"),
                                 ctx.GetValue("S6W3", "S6W3_50"),
                                 ctx.GetValue("S6W3", "S6W3_56"),
                                 ctx.GetValue("S6W3", "S6W3_62"),
                                 ctx.GetValue("S6W3", "S6W3_68"),
                                 ctx.GetValue("S6W3", "S6W3_74"),
                                 ctx.GetValue("S6W3", "S6W3_80"),
                                 ctx.GetValue("S6W3", "S6W3_86"),
                                 ctx.GetValue("S6W3", "S6W3_92"),
                                 ctx.GetValue("S6W3", "S6W3_98"),
                                 ctx.GetValue("S6W3", "S6W3_104"),
                                 ctx.GetValue("S6W3", "S6W3_110"),
                                 ctx.GetValue("S6W3", "S6W3_116"),
                                 ctx.GetValue("S6W3", "S6W3_122"),
                                 ctx.GetValue("S6W3", "S6W3_128"),
                                 ctx.GetValue("S6W3", "S6W3_134"),
                                 ctx.GetValue("S6W3", "S6W3_140"),
                                 ctx.GetValue("S6W3", "S6W3_146"),
                                 ctx.GetValue("S6W3", "S6W3_152"),
                                 ctx.GetValue("S6W3", "S6W3_158"),
                                 ctx.GetValue("S6W3", "S6W3_164"),
                                 ctx.GetValue("S6W3", "S6W3_170"),
                                 ctx.GetValue("S6W3", "S6W3_176"),
                                 ctx.GetValue("S6W3", "S6W3_182")}) {
    losses = ctx.add(losses, ctx.lt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W3", "S6W3LossOnly"), losses));
}

// --- Print flag: a copy prints in automatic mode when its box is ticked, the
// running proceeds are not 0 and the T2 return is chosen.
void S6W3T22025::S6W3_S6W3_192_Script(ExecutionContext& ctx) {
  const bool ticked = ctx.GetValueBool("S6W3", "S6W3_193");
  const bool hasProceeds = ctx.notEquals(ctx.GetValue("S6W3", "BondProceeds"), 0.0);
  const Decimal returnChosen = ctx.GetValue("T2_1", "PrintT2");
  assignFlag(ctx, ticked && hasProceeds && ctx.ToBool(returnChosen));
}

// --- Page function: Schedule 6 joins the return when the copy has a gain or
// a loss. It never takes it out: its own pages may hold entries of their own.
void S6W3T22025::S6W3_S6W3_191_Script(ExecutionContext& ctx) {
  const bool hasGainOrLoss = ctx.notEquals(ctx.GetValue("S6W3", "S6W3_186"), 0.0);
  assignFlag(ctx, hasGainOrLoss && ctx.IncludePage(true, "S6"));
}

// --- Footer: the version stamp.
void S6W3T22025::S6W3_S6W3_194_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// --- Checks of entries the diagnostics report: a bond acquired after the
// year end, negative proceeds, proceeds without an adjusted cost base.
void S6W3T22025::S6W3_DateAfterYearEnd_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyDateAfterYearEnd(ctx, {ctx.GetValue("S6W3", "S6W3_4"),
                                       ctx.GetValue("S6W3", "S6W3_10"),
                                       ctx.GetValue("S6W3", "S6W3_16"),
                                       ctx.GetValue("S6W3", "S6W3_22"),
                                       ctx.GetValue("S6W3", "S6W3_28"),
                                       ctx.GetValue("S6W3", "S6W3_34"),
                                       ctx.GetValue("S6W3", "S6W3_40"),
                                       ctx.GetValue("S6W3", "S6W3_46"),
                                       ctx.GetValue("S6W3", "S6W3_52"),
                                       ctx.GetValue("S6W3", "S6W3_58"),
                                       ctx.GetValue("S6W3", "S6W3_64"),
                                       ctx.GetValue("S6W3", "S6W3_70"),
                                       ctx.GetValue("S6W3", "S6W3_76"),
                                       ctx.GetValue("S6W3", "S6W3_82"),
                                       ctx.GetValue("S6W3", "S6W3_88"),
                                       ctx.GetValue("S6W3", "S6W3_94"),
                                       ctx.GetValue("S6W3", "S6W3_100"),
                                       ctx.GetValue("S6W3", "S6W3_106"),
                                       ctx.GetValue("S6W3", "S6W3_112"),
                                       ctx.GetValue("S6W3", "S6W3_118"),
                                       ctx.GetValue("S6W3", "S6W3_124"),
                                       ctx.GetValue("S6W3", "S6W3_130"),
                                       ctx.GetValue("S6W3", "S6W3_136"),
                                       ctx.GetValue("S6W3", "S6W3_142"),
                                       ctx.GetValue("S6W3", "S6W3_148"),
                                       ctx.GetValue("S6W3", "S6W3_154"),
                                       ctx.GetValue("S6W3", "S6W3_160"),
                                       ctx.GetValue("S6W3", "S6W3_166"),
                                       ctx.GetValue("S6W3", "S6W3_172"),
                                       ctx.GetValue("S6W3", "S6W3_178")}));
}
void S6W3T22025::S6W3_NegativeProceeds_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyNegative(ctx, {ctx.GetValue("S6W3", "S6W3_5"),
                                       ctx.GetValue("S6W3", "S6W3_11"),
                                       ctx.GetValue("S6W3", "S6W3_17"),
                                       ctx.GetValue("S6W3", "S6W3_23"),
                                       ctx.GetValue("S6W3", "S6W3_29"),
                                       ctx.GetValue("S6W3", "S6W3_35"),
                                       ctx.GetValue("S6W3", "S6W3_41"),
                                       ctx.GetValue("S6W3", "S6W3_47"),
                                       ctx.GetValue("S6W3", "S6W3_53"),
                                       ctx.GetValue("S6W3", "S6W3_59"),
                                       ctx.GetValue("S6W3", "S6W3_65"),
                                       ctx.GetValue("S6W3", "S6W3_71"),
                                       ctx.GetValue("S6W3", "S6W3_77"),
                                       ctx.GetValue("S6W3", "S6W3_83"),
                                       ctx.GetValue("S6W3", "S6W3_89"),
                                       ctx.GetValue("S6W3", "S6W3_95"),
                                       ctx.GetValue("S6W3", "S6W3_101"),
                                       ctx.GetValue("S6W3", "S6W3_107"),
                                       ctx.GetValue("S6W3", "S6W3_113"),
                                       ctx.GetValue("S6W3", "S6W3_119"),
                                       ctx.GetValue("S6W3", "S6W3_125"),
                                       ctx.GetValue("S6W3", "S6W3_131"),
                                       ctx.GetValue("S6W3", "S6W3_137"),
                                       ctx.GetValue("S6W3", "S6W3_143"),
                                       ctx.GetValue("S6W3", "S6W3_149"),
                                       ctx.GetValue("S6W3", "S6W3_155"),
                                       ctx.GetValue("S6W3", "S6W3_161"),
                                       ctx.GetValue("S6W3", "S6W3_167"),
                                       ctx.GetValue("S6W3", "S6W3_173"),
                                       ctx.GetValue("S6W3", "S6W3_179")}));
}
void S6W3T22025::S6W3_MissingCostBase_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyProceedsWithoutCostBase(ctx, {ctx.GetValue("S6W3", "S6W3_5"),
                                       ctx.GetValue("S6W3", "S6W3_11"),
                                       ctx.GetValue("S6W3", "S6W3_17"),
                                       ctx.GetValue("S6W3", "S6W3_23"),
                                       ctx.GetValue("S6W3", "S6W3_29"),
                                       ctx.GetValue("S6W3", "S6W3_35"),
                                       ctx.GetValue("S6W3", "S6W3_41"),
                                       ctx.GetValue("S6W3", "S6W3_47"),
                                       ctx.GetValue("S6W3", "S6W3_53"),
                                       ctx.GetValue("S6W3", "S6W3_59"),
                                       ctx.GetValue("S6W3", "S6W3_65"),
                                       ctx.GetValue("S6W3", "S6W3_71"),
                                       ctx.GetValue("S6W3", "S6W3_77"),
                                       ctx.GetValue("S6W3", "S6W3_83"),
                                       ctx.GetValue("S6W3", "S6W3_89"),
                                       ctx.GetValue("S6W3", "S6W3_95"),
                                       ctx.GetValue("S6W3", "S6W3_101"),
                                       ctx.GetValue("S6W3", "S6W3_107"),
                                       ctx.GetValue("S6W3", "S6W3_113"),
                                       ctx.GetValue("S6W3", "S6W3_119"),
                                       ctx.GetValue("S6W3", "S6W3_125"),
                                       ctx.GetValue("S6W3", "S6W3_131"),
                                       ctx.GetValue("S6W3", "S6W3_137"),
                                       ctx.GetValue("S6W3", "S6W3_143"),
                                       ctx.GetValue("S6W3", "S6W3_149"),
                                       ctx.GetValue("S6W3", "S6W3_155"),
                                       ctx.GetValue("S6W3", "S6W3_161"),
                                       ctx.GetValue("S6W3", "S6W3_167"),
                                       ctx.GetValue("S6W3", "S6W3_173"),
                                       ctx.GetValue("S6W3", "S6W3_179")},
                                                            {ctx.GetValue("S6W3", "S6W3_6"),
                                       ctx.GetValue("S6W3", "S6W3_12"),
                                       ctx.GetValue("S6W3", "S6W3_18"),
                                       ctx.GetValue("S6W3", "S6W3_24"),
                                       ctx.GetValue("S6W3", "S6W3_30"),
                                       ctx.GetValue("S6W3", "S6W3_36"),
                                       ctx.GetValue("S6W3", "S6W3_42"),
                                       ctx.GetValue("S6W3", "S6W3_48"),
                                       ctx.GetValue("S6W3", "S6W3_54"),
                                       ctx.GetValue("S6W3", "S6W3_60"),
                                       ctx.GetValue("S6W3", "S6W3_66"),
                                       ctx.GetValue("S6W3", "S6W3_72"),
                                       ctx.GetValue("S6W3", "S6W3_78"),
                                       ctx.GetValue("S6W3", "S6W3_84"),
                                       ctx.GetValue("S6W3", "S6W3_90"),
                                       ctx.GetValue("S6W3", "S6W3_96"),
                                       ctx.GetValue("S6W3", "S6W3_102"),
                                       ctx.GetValue("S6W3", "S6W3_108"),
                                       ctx.GetValue("S6W3", "S6W3_114"),
                                       ctx.GetValue("S6W3", "S6W3_120"),
                                       ctx.GetValue("S6W3", "S6W3_126"),
                                       ctx.GetValue("S6W3", "S6W3_132"),
                                       ctx.GetValue("S6W3", "S6W3_138"),
                                       ctx.GetValue("S6W3", "S6W3_144"),
                                       ctx.GetValue("S6W3", "S6W3_150"),
                                       ctx.GetValue("S6W3", "S6W3_156"),
                                       ctx.GetValue("S6W3", "S6W3_162"),
                                       ctx.GetValue("S6W3", "S6W3_168"),
                                       ctx.GetValue("S6W3", "S6W3_174"),
                                       ctx.GetValue("S6W3", "S6W3_180")}));
}

}  // namespace sabrenix
