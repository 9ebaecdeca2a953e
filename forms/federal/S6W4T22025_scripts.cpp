// Scripts of the other-property worksheet outside its rows: page functions,
// totals, running totals, print flag, inclusion of Schedule 6 and checks.
#include <string>

#include "federal/S6W4T22025.h"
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

// Whether the call names the field, the row and the row's gain or loss.
bool namesAField(ExecutionContext& ctx) {
  return !ctx.IfBlank(ctx.ArgumentStr(0)) && !ctx.IfBlank(ctx.ArgumentStr(1)) && !ctx.IfBlank(ctx.ArgumentStr(2));
}

// Whether the row (argument 1) is a loss (its gain field, argument 2) on
// depreciable property.
bool isDepreciableLossRow(ExecutionContext& ctx) {
  const Decimal gain = ctx.GetValue("S6W4", ctx.ArgumentStr(2));
  const Decimal depreciable = ctx.GetValue("S6W4", ctx.Concatenate({"DepreciableOP", ctx.ArgumentStr(1)}));
  return ctx.lt(gain, 0.0) && ctx.notEquals(depreciable, 0.0);
}

// 1 on the first copy, whose first lines Schedule 6 page 2 lists one by one; 0 after.
Decimal firstCopyFactor(ExecutionContext& ctx) {
  return ctx.ToDecimalBool(ctx.equals(ctx.GetValue("S6W4", "CGOtherPage"), 1.0));
}

// The previous copy's remainder plus this copy's total, less the listed lines
// on the first copy; never below 0.
Decimal remainderAfterListedLines(ExecutionContext& ctx, const Decimal& previous, const Decimal& copyTotal, const Decimal& listedLines) {
  const Decimal remainder = ctx.subtract(ctx.add(previous, copyTotal), ctx.multiply(firstCopyFactor(ctx), listedLines));
  return ctx.Maximum({remainder, ctx.ToDecimal(0)});
}

// With a Schedule 10 amount, page 2 shows it on its first line and rows 1 to 4 after.
bool showsScheduleTen(ExecutionContext& ctx) { return ctx.gt(ctx.GetValue("S6W4", "S10POD"), 0.0); }

}  // namespace

// --- Page functions: a field (argument 0) of a row, or 0 and the empty text
// when the row is a loss on depreciable property. A call that names no field
// answers 0 and the empty text.
void S6W4T22025::S6W4_FuncOPDep_Script(ExecutionContext& ctx) {
  if (!namesAField(ctx) || isDepreciableLossRow(ctx)) {
    assignAmount(ctx, ctx.ToDecimal(0));
    return;
  }
  assignAmount(ctx, ctx.GetValue("S6W4", ctx.ArgumentStr(0)));
}
void S6W4T22025::S6W4_FuncOPDepStr_Script(ExecutionContext& ctx) {
  if (!namesAField(ctx) || isDepreciableLossRow(ctx)) {
    assignText(ctx, "");
    return;
  }
  assignText(ctx, ctx.GetValueStr("S6W4", ctx.ArgumentStr(0)));
}

// --- Heading: the corporation's name, business number and year end.
void S6W4T22025::S6W4_S6W4_219_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}
void S6W4T22025::S6W4_S6W4_220_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}
void S6W4T22025::S6W4_S6W4_221_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// --- Page counter: 1 on the first copy, one more on each later copy; the
// number after "of" repeats the copy's own number.
void S6W4T22025::S6W4_CGOtherPage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "CGOtherPage"), 1.0));
}
void S6W4T22025::S6W4_S6W4_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W4", "CGOtherPage"));
}

// --- The Schedule 10 line: line 480 of Schedule 10, in the proceeds and the
// gain or loss columns.
void S6W4T22025::S6W4_S10POD_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S10_4", "S10Line480"));
}
void S6W4T22025::S6W4_seeCalc201_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S10_4", "S10Line480"));
}

// --- This copy's totals: the Schedule 10 amount and every row but a loss on
// depreciable property.
void S6W4T22025::S6W4_S6W4_207_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W4", {ctx.GetValue("S6W4", "S10POD"),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_5", "1", "S6W4_8"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_11", "2", "S6W4_14"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_17", "3", "S6W4_20"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_23", "4", "S6W4_26"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_29", "5", "S6W4_32"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_35", "6", "S6W4_38"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_41", "7", "S6W4_44"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_47", "8", "S6W4_50"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_53", "9", "S6W4_56"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_59", "10", "S6W4_62"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_65", "11", "S6W4_68"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_71", "12", "S6W4_74"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_77", "13", "S6W4_80"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_83", "14", "S6W4_86"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_89", "15", "S6W4_92"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_95", "16", "S6W4_98"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_101", "17", "S6W4_104"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_107", "18", "S6W4_110"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_113", "19", "S6W4_116"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_119", "20", "S6W4_122"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_125", "21", "S6W4_128"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_131", "22", "S6W4_134"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_137", "23", "S6W4_140"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_143", "24", "S6W4_146"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_149", "25", "S6W4_152"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_155", "26", "S6W4_158"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_161", "27", "S6W4_164"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_167", "28", "S6W4_170"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_173", "29", "S6W4_176"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_179", "30", "S6W4_182"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_185", "31", "S6W4_188"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_191", "32", "S6W4_194"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_197", "33", "S6W4_200"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_203", "34", "S6W4_206"})}));
}
void S6W4T22025::S6W4_S6W4_208_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W4", {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_6", "1", "S6W4_8"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_12", "2", "S6W4_14"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_18", "3", "S6W4_20"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_24", "4", "S6W4_26"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_30", "5", "S6W4_32"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_36", "6", "S6W4_38"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_42", "7", "S6W4_44"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_48", "8", "S6W4_50"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_54", "9", "S6W4_56"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_60", "10", "S6W4_62"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_66", "11", "S6W4_68"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_72", "12", "S6W4_74"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_78", "13", "S6W4_80"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_84", "14", "S6W4_86"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_90", "15", "S6W4_92"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_96", "16", "S6W4_98"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_102", "17", "S6W4_104"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_108", "18", "S6W4_110"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_114", "19", "S6W4_116"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_120", "20", "S6W4_122"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_126", "21", "S6W4_128"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_132", "22", "S6W4_134"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_138", "23", "S6W4_140"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_144", "24", "S6W4_146"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_150", "25", "S6W4_152"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_156", "26", "S6W4_158"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_162", "27", "S6W4_164"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_168", "28", "S6W4_170"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_174", "29", "S6W4_176"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_180", "30", "S6W4_182"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_186", "31", "S6W4_188"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_192", "32", "S6W4_194"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_198", "33", "S6W4_200"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_204", "34", "S6W4_206"})}));
}
void S6W4T22025::S6W4_S6W4_209_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S6W4", {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_7", "1", "S6W4_8"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_13", "2", "S6W4_14"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_19", "3", "S6W4_20"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_25", "4", "S6W4_26"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_31", "5", "S6W4_32"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_37", "6", "S6W4_38"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_43", "7", "S6W4_44"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_49", "8", "S6W4_50"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_55", "9", "S6W4_56"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_61", "10", "S6W4_62"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_67", "11", "S6W4_68"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_73", "12", "S6W4_74"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_79", "13", "S6W4_80"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_85", "14", "S6W4_86"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_91", "15", "S6W4_92"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_97", "16", "S6W4_98"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_103", "17", "S6W4_104"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_109", "18", "S6W4_110"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_115", "19", "S6W4_116"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_121", "20", "S6W4_122"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_127", "21", "S6W4_128"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_133", "22", "S6W4_134"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_139", "23", "S6W4_140"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_145", "24", "S6W4_146"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_151", "25", "S6W4_152"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_157", "26", "S6W4_158"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_163", "27", "S6W4_164"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_169", "28", "S6W4_170"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_175", "29", "S6W4_176"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_181", "30", "S6W4_182"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_187", "31", "S6W4_188"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_193", "32", "S6W4_194"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_199", "33", "S6W4_200"}),
                            ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_205", "34", "S6W4_206"})}));
}
// The copy's gain or loss, from its totals.
void S6W4T22025::S6W4_S6W4_210_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_207"), ctx.GetValue("S6W4", "S6W4_208"), ctx.GetValue("S6W4", "S6W4_209")));
}

// --- Running totals: the previous copy's value plus this copy's.
void S6W4T22025::S6W4_OtherProceeds_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "OtherProceeds"), ctx.GetValue("S6W4", "S6W4_207")));
}
void S6W4T22025::S6W4_OtherBase_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "OtherBase"), ctx.GetValue("S6W4", "S6W4_208")));
}
void S6W4T22025::S6W4_OtherExpense_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "OtherExpense"), ctx.GetValue("S6W4", "S6W4_209")));
}
void S6W4T22025::S6W4_OtherGains_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "OtherGains"), ctx.GetValue("S6W4", "S6W4_210")));
}

// --- Schedule 6 page 2 row 6: every line but the five the page lists, which
// are the Schedule 10 line and rows 1 to 4 when there is a Schedule 10
// amount, rows 1 to 5 otherwise.
void S6W4T22025::S6W4_OtherProceedsH_Script(ExecutionContext& ctx) {
  const Decimal fifthLine = showsScheduleTen(ctx) ? ctx.GetValue("S6W4", "S10POD") : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_29", "5", "S6W4_32"});
  const Decimal listed = ctx.Sum("S6W4", {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_5", "1", "S6W4_8"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_11", "2", "S6W4_14"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_17", "3", "S6W4_20"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_23", "4", "S6W4_26"}),
                                  fifthLine});
  assignAmount(ctx, remainderAfterListedLines(ctx, ctx.GetPrevious("S6W4", "OtherProceedsH"), ctx.GetValue("S6W4", "S6W4_207"), listed));
}
// The Schedule 10 line has no cost base and no outlays.
void S6W4T22025::S6W4_OtherBaseH_Script(ExecutionContext& ctx) {
  const Decimal fifthLine = showsScheduleTen(ctx) ? ctx.ToDecimal(0) : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_30", "5", "S6W4_32"});
  const Decimal listed = ctx.Sum("S6W4", {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_6", "1", "S6W4_8"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_12", "2", "S6W4_14"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_18", "3", "S6W4_20"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_24", "4", "S6W4_26"}),
                                  fifthLine});
  assignAmount(ctx, remainderAfterListedLines(ctx, ctx.GetPrevious("S6W4", "OtherBaseH"), ctx.GetValue("S6W4", "S6W4_208"), listed));
}
void S6W4T22025::S6W4_OtherExpenseH_Script(ExecutionContext& ctx) {
  const Decimal fifthLine = showsScheduleTen(ctx) ? ctx.ToDecimal(0) : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_31", "5", "S6W4_32"});
  const Decimal listed = ctx.Sum("S6W4", {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_7", "1", "S6W4_8"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_13", "2", "S6W4_14"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_19", "3", "S6W4_20"}),
                                  ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_25", "4", "S6W4_26"}),
                                  fifthLine});
  assignAmount(ctx, remainderAfterListedLines(ctx, ctx.GetPrevious("S6W4", "OtherExpenseH"), ctx.GetValue("S6W4", "S6W4_209"), listed));
}

// --- Gains alone and losses alone, losses on depreciable property included,
// for the summary of dispositions; the Schedule 10 amount counts in neither.
void S6W4T22025::S6W4_S6W4GainsOnly_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W4", "S6W4_8"),
                                 ctx.GetValue("S6W4", "S6W4_14"),
                                 ctx.GetValue("S6W4", "S6W4_20"),
                                 ctx.GetValue("S6W4", "S6W4_26"),
                                 ctx.GetValue("S6W4", "S6W4_32"),
                                 ctx.GetValue("S6W4", "S6W4_38"),
                                 ctx.GetValue("S6W4", "S6W4_44"),
                                 ctx.GetValue("S6W4", "S6W4_50"),
                                 ctx.GetValue("S6W4", "S6W4_56"),
                                 ctx.GetValue("S6W4", "S6W4_62"),
                                 ctx.GetValue("S6W4", "S6W4_68"),
                                 ctx.GetValue("S6W4", "S6W4_74"),
                                 ctx.GetValue("S6W4", "S6W4_80"),
                                 ctx.GetValue("S6W4", "S6W4_86"),
                                 ctx.GetValue("S6W4", "S6W4_92"),
                                 ctx.GetValue("S6W4", "S6W4_98"),
                                 ctx.GetValue("S6W4", "S6W4_104"),
                                 ctx.GetValue("S6W4", "S6W4_110"),
                                 ctx.GetValue("S6W4", "S6W4_116"),
                                 ctx.GetValue("S6W4", "S6W4_122"),
                                 ctx.GetValue("S6W4", "S6W4_128"),
                                 ctx.GetValue("S6W4", "S6W4_134"),
                                 ctx.GetValue("S6W4", "S6W4_140"),
                                 ctx.GetValue("S6W4", "S6W4_146"),
                                 ctx.GetValue("S6W4", "S6W4_152"),
                                 ctx.GetValue("S6W4", "S6W4_158"),
                                 ctx.GetValue("S6W4", "S6W4_164"),
                                 ctx.GetValue("S6W4", "S6W4_170"),
                                 ctx.GetValue("S6W4", "S6W4_176"),
                                 ctx.GetValue("S6W4", "S6W4_182"),
                                 ctx.GetValue("S6W4", "S6W4_188"),
                                 ctx.GetValue("S6W4", "S6W4_194"),
                                 ctx.GetValue("S6W4", "S6W4_200"),
                                 ctx.GetValue("S6W4", "S6W4_206")}) {
    gains = ctx.add(gains, ctx.gt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "S6W4GainsOnly"), gains));
}
void S6W4T22025::S6W4_S6W4LossOnly_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W4", "S6W4_8"),
                                 ctx.GetValue("S6W4", "S6W4_14"),
                                 ctx.GetValue("S6W4", "S6W4_20"),
                                 ctx.GetValue("S6W4", "S6W4_26"),
                                 ctx.GetValue("S6W4", "S6W4_32"),
                                 ctx.GetValue("S6W4", "S6W4_38"),
                                 ctx.GetValue("S6W4", "S6W4_44"),
                                 ctx.GetValue("S6W4", "S6W4_50"),
                                 ctx.GetValue("S6W4", "S6W4_56"),
                                 ctx.GetValue("S6W4", "S6W4_62"),
                                 ctx.GetValue("S6W4", "S6W4_68"),
                                 ctx.GetValue("S6W4", "S6W4_74"),
                                 ctx.GetValue("S6W4", "S6W4_80"),
                                 ctx.GetValue("S6W4", "S6W4_86"),
                                 ctx.GetValue("S6W4", "S6W4_92"),
                                 ctx.GetValue("S6W4", "S6W4_98"),
                                 ctx.GetValue("S6W4", "S6W4_104"),
                                 ctx.GetValue("S6W4", "S6W4_110"),
                                 ctx.GetValue("S6W4", "S6W4_116"),
                                 ctx.GetValue("S6W4", "S6W4_122"),
                                 ctx.GetValue("S6W4", "S6W4_128"),
                                 ctx.GetValue("S6W4", "S6W4_134"),
                                 ctx.GetValue("S6W4", "S6W4_140"),
                                 ctx.GetValue("S6W4", "S6W4_146"),
                                 ctx.GetValue("S6W4", "S6W4_152"),
                                 ctx.GetValue("S6W4", "S6W4_158"),
                                 ctx.GetValue("S6W4", "S6W4_164"),
                                 ctx.GetValue("S6W4", "S6W4_170"),
                                 ctx.GetValue("S6W4", "S6W4_176"),
                                 ctx.GetValue("S6W4", "S6W4_182"),
                                 ctx.GetValue("S6W4", "S6W4_188"),
                                 ctx.GetValue("S6W4", "S6W4_194"),
                                 ctx.GetValue("S6W4", "S6W4_200"),
                                 ctx.GetValue("S6W4", "S6W4_206")}) {
    losses = ctx.add(losses, ctx.lt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "S6W4LossOnly"), losses));
}

// --- Gains, and losses other than on depreciable property, over all copies
// so far (Schedules 1 and 7, lines 002 and 012).
void S6W4T22025::S6W4_TotalOtherGains_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6W4", {ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_8")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_14")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_20")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_26")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_32")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_38")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_44")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_50")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_56")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_62")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_68")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_74")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_80")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_86")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_92")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_98")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_104")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_110")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_116")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_122")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_128")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_134")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_140")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_146")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_152")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_158")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_164")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_170")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_176")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_182")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_188")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_194")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_200")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W4", "S6W4_206")})});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "TotalOtherGains"), gains));
}
void S6W4T22025::S6W4_TotalOtherLosses_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.Sum("S6W4", {ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_8", "1", "S6W4_8"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_14", "2", "S6W4_14"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_20", "3", "S6W4_20"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_26", "4", "S6W4_26"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_32", "5", "S6W4_32"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_38", "6", "S6W4_38"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_44", "7", "S6W4_44"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_50", "8", "S6W4_50"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_56", "9", "S6W4_56"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_62", "10", "S6W4_62"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_68", "11", "S6W4_68"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_74", "12", "S6W4_74"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_80", "13", "S6W4_80"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_86", "14", "S6W4_86"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_92", "15", "S6W4_92"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_98", "16", "S6W4_98"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_104", "17", "S6W4_104"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_110", "18", "S6W4_110"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_116", "19", "S6W4_116"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_122", "20", "S6W4_122"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_128", "21", "S6W4_128"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_134", "22", "S6W4_134"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_140", "23", "S6W4_140"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_146", "24", "S6W4_146"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_152", "25", "S6W4_152"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_158", "26", "S6W4_158"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_164", "27", "S6W4_164"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_170", "28", "S6W4_170"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_176", "29", "S6W4_176"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_182", "30", "S6W4_182"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_188", "31", "S6W4_188"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_194", "32", "S6W4_194"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_200", "33", "S6W4_200"})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_206", "34", "S6W4_206"})})});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W4", "TotalOtherLosses"), losses));
}

// --- Active-asset gains and losses over all copies so far (Schedule 7 workchart).
void S6W4T22025::S6W4_ActiveAssetGTotal_Script(ExecutionContext& ctx) {
  const Decimal parts = ctx.Sum("S6W4", {ctx.GetValue("S6W4", "ActiveAssetG1"),
                            ctx.GetValue("S6W4", "ActiveAssetG2"),
                            ctx.GetValue("S6W4", "ActiveAssetG3"),
                            ctx.GetValue("S6W4", "ActiveAssetG4"),
                            ctx.GetValue("S6W4", "ActiveAssetG5"),
                            ctx.GetValue("S6W4", "ActiveAssetG6"),
                            ctx.GetValue("S6W4", "ActiveAssetG7"),
                            ctx.GetValue("S6W4", "ActiveAssetG8"),
                            ctx.GetValue("S6W4", "ActiveAssetG9"),
                            ctx.GetValue("S6W4", "ActiveAssetG10"),
                            ctx.GetValue("S6W4", "ActiveAssetG11"),
                            ctx.GetValue("S6W4", "ActiveAssetG12"),
                            ctx.GetValue("S6W4", "ActiveAssetG13"),
                            ctx.GetValue("S6W4", "ActiveAssetG14"),
                            ctx.GetValue("S6W4", "ActiveAssetG15"),
                            ctx.GetValue("S6W4", "ActiveAssetG16"),
                            ctx.GetValue("S6W4", "ActiveAssetG17"),
                            ctx.GetValue("S6W4", "ActiveAssetG18"),
                            ctx.GetValue("S6W4", "ActiveAssetG19"),
                            ctx.GetValue("S6W4", "ActiveAssetG20"),
                            ctx.GetValue("S6W4", "ActiveAssetG21"),
                            ctx.GetValue("S6W4", "ActiveAssetG22"),
                            ctx.GetValue("S6W4", "ActiveAssetG23"),
                            ctx.GetValue("S6W4", "ActiveAssetG24"),
                            ctx.GetValue("S6W4", "ActiveAssetG25"),
                            ctx.GetValue("S6W4", "ActiveAssetG26"),
                            ctx.GetValue("S6W4", "ActiveAssetG27"),
                            ctx.GetValue("S6W4", "ActiveAssetG28"),
                            ctx.GetValue("S6W4", "ActiveAssetG29"),
                            ctx.GetValue("S6W4", "ActiveAssetG30"),
                            ctx.GetValue("S6W4", "ActiveAssetG31"),
                            ctx.GetValue("S6W4", "ActiveAssetG32"),
                            ctx.GetValue("S6W4", "ActiveAssetG33"),
                            ctx.GetValue("S6W4", "ActiveAssetG34")});
  assignAmount(ctx, ctx.add(parts, ctx.GetPrevious("S6W4", "ActiveAssetGTotal")));
}
void S6W4T22025::S6W4_ActiveAssetLTotal_Script(ExecutionContext& ctx) {
  const Decimal parts = ctx.Sum("S6W4", {ctx.GetValue("S6W4", "ActiveAssetL1"),
                            ctx.GetValue("S6W4", "ActiveAssetL2"),
                            ctx.GetValue("S6W4", "ActiveAssetL3"),
                            ctx.GetValue("S6W4", "ActiveAssetL4"),
                            ctx.GetValue("S6W4", "ActiveAssetL5"),
                            ctx.GetValue("S6W4", "ActiveAssetL6"),
                            ctx.GetValue("S6W4", "ActiveAssetL7"),
                            ctx.GetValue("S6W4", "ActiveAssetL8"),
                            ctx.GetValue("S6W4", "ActiveAssetL9"),
                            ctx.GetValue("S6W4", "ActiveAssetL10"),
                            ctx.GetValue("S6W4", "ActiveAssetL11"),
                            ctx.GetValue("S6W4", "ActiveAssetL12"),
                            ctx.GetValue("S6W4", "ActiveAssetL13"),
                            ctx.GetValue("S6W4", "ActiveAssetL14"),
                            ctx.GetValue("S6W4", "ActiveAssetL15"),
                            ctx.GetValue("S6W4", "ActiveAssetL16"),
                            ctx.GetValue("S6W4", "ActiveAssetL17"),
                            ctx.GetValue("S6W4", "ActiveAssetL18"),
                            ctx.GetValue("S6W4", "ActiveAssetL19"),
                            ctx.GetValue("S6W4", "ActiveAssetL20"),
                            ctx.GetValue("S6W4", "ActiveAssetL21"),
                            ctx.GetValue("S6W4", "ActiveAssetL22"),
                            ctx.GetValue("S6W4", "ActiveAssetL23"),
                            ctx.GetValue("S6W4", "ActiveAssetL24"),
                            ctx.GetValue("S6W4", "ActiveAssetL25"),
                            ctx.GetValue("S6W4", "ActiveAssetL26"),
                            ctx.GetValue("S6W4", "ActiveAssetL27"),
                            ctx.GetValue("S6W4", "ActiveAssetL28"),
                            ctx.GetValue("S6W4", "ActiveAssetL29"),
                            ctx.GetValue("S6W4", "ActiveAssetL30"),
                            ctx.GetValue("S6W4", "ActiveAssetL31"),
                            ctx.GetValue("S6W4", "ActiveAssetL32"),
                            ctx.GetValue("S6W4", "ActiveAssetL33"),
                            ctx.GetValue("S6W4", "ActiveAssetL34")});
  assignAmount(ctx, ctx.add(parts, ctx.GetPrevious("S6W4", "ActiveAssetLTotal")));
}

// Every row of this copy and of every earlier one is a loss on depreciable property.
void S6W4T22025::S6W4_OtherPropDepreciable_Script(ExecutionContext& ctx) {
  bool allDepreciableLosses = true;
  for (bool depreciableLoss : {ctx.GetValueBool("S6W4", "DepLossRow1"),
                                    ctx.GetValueBool("S6W4", "DepLossRow2"),
                                    ctx.GetValueBool("S6W4", "DepLossRow3"),
                                    ctx.GetValueBool("S6W4", "DepLossRow4"),
                                    ctx.GetValueBool("S6W4", "DepLossRow5"),
                                    ctx.GetValueBool("S6W4", "DepLossRow6"),
                                    ctx.GetValueBool("S6W4", "DepLossRow7"),
                                    ctx.GetValueBool("S6W4", "DepLossRow8"),
                                    ctx.GetValueBool("S6W4", "DepLossRow9"),
                                    ctx.GetValueBool("S6W4", "DepLossRow10"),
                                    ctx.GetValueBool("S6W4", "DepLossRow11"),
                                    ctx.GetValueBool("S6W4", "DepLossRow12"),
                                    ctx.GetValueBool("S6W4", "DepLossRow13"),
                                    ctx.GetValueBool("S6W4", "DepLossRow14"),
                                    ctx.GetValueBool("S6W4", "DepLossRow15"),
                                    ctx.GetValueBool("S6W4", "DepLossRow16"),
                                    ctx.GetValueBool("S6W4", "DepLossRow17"),
                                    ctx.GetValueBool("S6W4", "DepLossRow18"),
                                    ctx.GetValueBool("S6W4", "DepLossRow19"),
                                    ctx.GetValueBool("S6W4", "DepLossRow20"),
                                    ctx.GetValueBool("S6W4", "DepLossRow21"),
                                    ctx.GetValueBool("S6W4", "DepLossRow22"),
                                    ctx.GetValueBool("S6W4", "DepLossRow23"),
                                    ctx.GetValueBool("S6W4", "DepLossRow24"),
                                    ctx.GetValueBool("S6W4", "DepLossRow25"),
                                    ctx.GetValueBool("S6W4", "DepLossRow26"),
                                    ctx.GetValueBool("S6W4", "DepLossRow27"),
                                    ctx.GetValueBool("S6W4", "DepLossRow28"),
                                    ctx.GetValueBool("S6W4", "DepLossRow29"),
                                    ctx.GetValueBool("S6W4", "DepLossRow30"),
                                    ctx.GetValueBool("S6W4", "DepLossRow31"),
                                    ctx.GetValueBool("S6W4", "DepLossRow32"),
                                    ctx.GetValueBool("S6W4", "DepLossRow33"),
                                    ctx.GetValueBool("S6W4", "DepLossRow34")}) {
    allDepreciableLosses = allDepreciableLosses && depreciableLoss;
  }
  assignFlag(ctx, allDepreciableLosses && ctx.GetPreviousBool("S6W4", "OtherPropDepreciable"));
}

// --- Footer: the version stamp.
void S6W4T22025::S6W4_S6W4_218_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// --- Print flag: the copy prints once the running proceeds are not 0 and
// the T2 return is chosen.
void S6W4T22025::S6W4_S6W4_216_Script(ExecutionContext& ctx) {
  const bool hasProceeds = ctx.notEquals(ctx.GetValue("S6W4", "OtherProceeds"), 0.0);
  const Decimal returnChosen = ctx.GetValue("T2_1", "PrintT2");
  assignFlag(ctx, hasProceeds && ctx.ToBool(returnChosen));
}

// --- Page function: Schedule 6 joins the return when the copy has a gain or
// a loss. It never takes it out: its own pages may hold entries of their own.
void S6W4T22025::S6W4_S6W4_215_Script(ExecutionContext& ctx) {
  const bool hasGainOrLoss = ctx.notEquals(ctx.GetValue("S6W4", "S6W4_210"), 0.0);
  assignFlag(ctx, hasGainOrLoss && ctx.IncludePage(true, "S6"));
}

// --- Checks of entries the diagnostics report: a year after the year end,
// negative proceeds, proceeds without an adjusted cost base.
void S6W4T22025::S6W4_DateAfterYearEnd_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyDateAfterYearEnd(ctx, {ctx.GetValue("S6W4", "S6W4_4"),
                                       ctx.GetValue("S6W4", "S6W4_10"),
                                       ctx.GetValue("S6W4", "S6W4_16"),
                                       ctx.GetValue("S6W4", "S6W4_22"),
                                       ctx.GetValue("S6W4", "S6W4_28"),
                                       ctx.GetValue("S6W4", "S6W4_34"),
                                       ctx.GetValue("S6W4", "S6W4_40"),
                                       ctx.GetValue("S6W4", "S6W4_46"),
                                       ctx.GetValue("S6W4", "S6W4_52"),
                                       ctx.GetValue("S6W4", "S6W4_58"),
                                       ctx.GetValue("S6W4", "S6W4_64"),
                                       ctx.GetValue("S6W4", "S6W4_70"),
                                       ctx.GetValue("S6W4", "S6W4_76"),
                                       ctx.GetValue("S6W4", "S6W4_82"),
                                       ctx.GetValue("S6W4", "S6W4_88"),
                                       ctx.GetValue("S6W4", "S6W4_94"),
                                       ctx.GetValue("S6W4", "S6W4_100"),
                                       ctx.GetValue("S6W4", "S6W4_106"),
                                       ctx.GetValue("S6W4", "S6W4_112"),
                                       ctx.GetValue("S6W4", "S6W4_118"),
                                       ctx.GetValue("S6W4", "S6W4_124"),
                                       ctx.GetValue("S6W4", "S6W4_130"),
                                       ctx.GetValue("S6W4", "S6W4_136"),
                                       ctx.GetValue("S6W4", "S6W4_142"),
                                       ctx.GetValue("S6W4", "S6W4_148"),
                                       ctx.GetValue("S6W4", "S6W4_154"),
                                       ctx.GetValue("S6W4", "S6W4_160"),
                                       ctx.GetValue("S6W4", "S6W4_166"),
                                       ctx.GetValue("S6W4", "S6W4_172"),
                                       ctx.GetValue("S6W4", "S6W4_178"),
                                       ctx.GetValue("S6W4", "S6W4_184"),
                                       ctx.GetValue("S6W4", "S6W4_190"),
                                       ctx.GetValue("S6W4", "S6W4_196"),
                                       ctx.GetValue("S6W4", "S6W4_202")}));
}
void S6W4T22025::S6W4_NegativeProceeds_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyNegative(ctx, {ctx.GetValue("S6W4", "S6W4_5"),
                                       ctx.GetValue("S6W4", "S6W4_11"),
                                       ctx.GetValue("S6W4", "S6W4_17"),
                                       ctx.GetValue("S6W4", "S6W4_23"),
                                       ctx.GetValue("S6W4", "S6W4_29"),
                                       ctx.GetValue("S6W4", "S6W4_35"),
                                       ctx.GetValue("S6W4", "S6W4_41"),
                                       ctx.GetValue("S6W4", "S6W4_47"),
                                       ctx.GetValue("S6W4", "S6W4_53"),
                                       ctx.GetValue("S6W4", "S6W4_59"),
                                       ctx.GetValue("S6W4", "S6W4_65"),
                                       ctx.GetValue("S6W4", "S6W4_71"),
                                       ctx.GetValue("S6W4", "S6W4_77"),
                                       ctx.GetValue("S6W4", "S6W4_83"),
                                       ctx.GetValue("S6W4", "S6W4_89"),
                                       ctx.GetValue("S6W4", "S6W4_95"),
                                       ctx.GetValue("S6W4", "S6W4_101"),
                                       ctx.GetValue("S6W4", "S6W4_107"),
                                       ctx.GetValue("S6W4", "S6W4_113"),
                                       ctx.GetValue("S6W4", "S6W4_119"),
                                       ctx.GetValue("S6W4", "S6W4_125"),
                                       ctx.GetValue("S6W4", "S6W4_131"),
                                       ctx.GetValue("S6W4", "S6W4_137"),
                                       ctx.GetValue("S6W4", "S6W4_143"),
                                       ctx.GetValue("S6W4", "S6W4_149"),
                                       ctx.GetValue("S6W4", "S6W4_155"),
                                       ctx.GetValue("S6W4", "S6W4_161"),
                                       ctx.GetValue("S6W4", "S6W4_167"),
                                       ctx.GetValue("S6W4", "S6W4_173"),
                                       ctx.GetValue("S6W4", "S6W4_179"),
                                       ctx.GetValue("S6W4", "S6W4_185"),
                                       ctx.GetValue("S6W4", "S6W4_191"),
                                       ctx.GetValue("S6W4", "S6W4_197"),
                                       ctx.GetValue("S6W4", "S6W4_203")}));
}
void S6W4T22025::S6W4_MissingCostBase_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyProceedsWithoutCostBase(ctx, {ctx.GetValue("S6W4", "S6W4_5"),
                                       ctx.GetValue("S6W4", "S6W4_11"),
                                       ctx.GetValue("S6W4", "S6W4_17"),
                                       ctx.GetValue("S6W4", "S6W4_23"),
                                       ctx.GetValue("S6W4", "S6W4_29"),
                                       ctx.GetValue("S6W4", "S6W4_35"),
                                       ctx.GetValue("S6W4", "S6W4_41"),
                                       ctx.GetValue("S6W4", "S6W4_47"),
                                       ctx.GetValue("S6W4", "S6W4_53"),
                                       ctx.GetValue("S6W4", "S6W4_59"),
                                       ctx.GetValue("S6W4", "S6W4_65"),
                                       ctx.GetValue("S6W4", "S6W4_71"),
                                       ctx.GetValue("S6W4", "S6W4_77"),
                                       ctx.GetValue("S6W4", "S6W4_83"),
                                       ctx.GetValue("S6W4", "S6W4_89"),
                                       ctx.GetValue("S6W4", "S6W4_95"),
                                       ctx.GetValue("S6W4", "S6W4_101"),
                                       ctx.GetValue("S6W4", "S6W4_107"),
                                       ctx.GetValue("S6W4", "S6W4_113"),
                                       ctx.GetValue("S6W4", "S6W4_119"),
                                       ctx.GetValue("S6W4", "S6W4_125"),
                                       ctx.GetValue("S6W4", "S6W4_131"),
                                       ctx.GetValue("S6W4", "S6W4_137"),
                                       ctx.GetValue("S6W4", "S6W4_143"),
                                       ctx.GetValue("S6W4", "S6W4_149"),
                                       ctx.GetValue("S6W4", "S6W4_155"),
                                       ctx.GetValue("S6W4", "S6W4_161"),
                                       ctx.GetValue("S6W4", "S6W4_167"),
                                       ctx.GetValue("S6W4", "S6W4_173"),
                                       ctx.GetValue("S6W4", "S6W4_179"),
                                       ctx.GetValue("S6W4", "S6W4_185"),
                                       ctx.GetValue("S6W4", "S6W4_191"),
                                       ctx.GetValue("S6W4", "S6W4_197"),
                                       ctx.GetValue("S6W4", "S6W4_203")},
                                                            {ctx.GetValue("S6W4", "S6W4_6"),
                                       ctx.GetValue("S6W4", "S6W4_12"),
                                       ctx.GetValue("S6W4", "S6W4_18"),
                                       ctx.GetValue("S6W4", "S6W4_24"),
                                       ctx.GetValue("S6W4", "S6W4_30"),
                                       ctx.GetValue("S6W4", "S6W4_36"),
                                       ctx.GetValue("S6W4", "S6W4_42"),
                                       ctx.GetValue("S6W4", "S6W4_48"),
                                       ctx.GetValue("S6W4", "S6W4_54"),
                                       ctx.GetValue("S6W4", "S6W4_60"),
                                       ctx.GetValue("S6W4", "S6W4_66"),
                                       ctx.GetValue("S6W4", "S6W4_72"),
                                       ctx.GetValue("S6W4", "S6W4_78"),
                                       ctx.GetValue("S6W4", "S6W4_84"),
                                       ctx.GetValue("S6W4", "S6W4_90"),
                                       ctx.GetValue("S6W4", "S6W4_96"),
                                       ctx.GetValue("S6W4", "S6W4_102"),
                                       ctx.GetValue("S6W4", "S6W4_108"),
                                       ctx.GetValue("S6W4", "S6W4_114"),
                                       ctx.GetValue("S6W4", "S6W4_120"),
                                       ctx.GetValue("S6W4", "S6W4_126"),
                                       ctx.GetValue("S6W4", "S6W4_132"),
                                       ctx.GetValue("S6W4", "S6W4_138"),
                                       ctx.GetValue("S6W4", "S6W4_144"),
                                       ctx.GetValue("S6W4", "S6W4_150"),
                                       ctx.GetValue("S6W4", "S6W4_156"),
                                       ctx.GetValue("S6W4", "S6W4_162"),
                                       ctx.GetValue("S6W4", "S6W4_168"),
                                       ctx.GetValue("S6W4", "S6W4_174"),
                                       ctx.GetValue("S6W4", "S6W4_180"),
                                       ctx.GetValue("S6W4", "S6W4_186"),
                                       ctx.GetValue("S6W4", "S6W4_192"),
                                       ctx.GetValue("S6W4", "S6W4_198"),
                                       ctx.GetValue("S6W4", "S6W4_204")}));
}

}  // namespace sabrenix
