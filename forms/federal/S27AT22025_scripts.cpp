// Scripts of the financial summary of associated corporations: row numbers,
// totals of the copy, brought forward and carried forward, the first name's
// proposal and the print flag.
#include "federal/S27AT22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

constexpr double kRowsPerCopy = 23;  // corporations listed on one copy

// The first row follows the last row number of the copy before (0 on the first copy).
void S27AT22025::S27A_S27A_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_1", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S27A", "FedMembers"), 1.0));
}

void S27AT22025::S27A_S27A_11_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_11", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_1"), 1.0));
}

void S27AT22025::S27A_S27A_21_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_21", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_11"), 1.0));
}

void S27AT22025::S27A_S27A_31_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_31", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_21"), 1.0));
}

void S27AT22025::S27A_S27A_41_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_41", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_31"), 1.0));
}

void S27AT22025::S27A_S27A_51_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_51", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_41"), 1.0));
}

void S27AT22025::S27A_S27A_61_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_61", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_51"), 1.0));
}

void S27AT22025::S27A_S27A_71_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_71", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_61"), 1.0));
}

void S27AT22025::S27A_S27A_81_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_81", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_71"), 1.0));
}

void S27AT22025::S27A_S27A_91_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_91", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_81"), 1.0));
}

void S27AT22025::S27A_S27A_101_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_101", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_91"), 1.0));
}

void S27AT22025::S27A_S27A_111_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_111", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_101"), 1.0));
}

void S27AT22025::S27A_S27A_121_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_121", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_111"), 1.0));
}

void S27AT22025::S27A_S27A_131_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_131", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_121"), 1.0));
}

void S27AT22025::S27A_S27A_141_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_141", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_131"), 1.0));
}

void S27AT22025::S27A_S27A_151_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_151", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_141"), 1.0));
}

void S27AT22025::S27A_S27A_161_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_161", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_151"), 1.0));
}

void S27AT22025::S27A_S27A_171_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_171", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_161"), 1.0));
}

void S27AT22025::S27A_S27A_181_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_181", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_171"), 1.0));
}

void S27AT22025::S27A_S27A_191_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_191", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_181"), 1.0));
}

void S27AT22025::S27A_S27A_201_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_201", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_191"), 1.0));
}

void S27AT22025::S27A_S27A_211_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_211", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_201"), 1.0));
}

void S27AT22025::S27A_FedMembers_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "FedMembers", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_211"), 1.0));
}

// The first name (proposed): the associated corporation at this copy's first
// place in the associates workchart's list, to 55 characters.
void S27AT22025::S27A_ACo1_Script(ExecutionContext& ctx) {
  const Decimal place = ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), kRowsPerCopy), 1.0);
  const double copy = ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"), place);
  const std::string name = copy == -1 ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "AssociateName_175");
  ctx.AssignStr("S27A", "ACo1", ctx.CurrentMultiple(), ctx.LeftString(name, 55));
}

// The copy's total revenue, every row named or not.
void S27AT22025::S27A_S27A_231_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_231", ctx.CurrentMultiple(), ctx.Sum("S27A", {ctx.GetValue("S27A", "S27A_7"), ctx.GetValue("S27A", "S27A_17"), ctx.GetValue("S27A", "S27A_27"), ctx.GetValue("S27A", "S27A_37"), ctx.GetValue("S27A", "S27A_47"), ctx.GetValue("S27A", "S27A_57"), ctx.GetValue("S27A", "S27A_67"), ctx.GetValue("S27A", "S27A_77"), ctx.GetValue("S27A", "S27A_87"), ctx.GetValue("S27A", "S27A_97"), ctx.GetValue("S27A", "S27A_107"), ctx.GetValue("S27A", "S27A_117"), ctx.GetValue("S27A", "S27A_127"), ctx.GetValue("S27A", "S27A_137"), ctx.GetValue("S27A", "S27A_147"), ctx.GetValue("S27A", "S27A_157"), ctx.GetValue("S27A", "S27A_167"), ctx.GetValue("S27A", "S27A_177"), ctx.GetValue("S27A", "S27A_187"), ctx.GetValue("S27A", "S27A_197"), ctx.GetValue("S27A", "S27A_207"), ctx.GetValue("S27A", "S27A_217"), ctx.GetValue("S27A", "S27A_227")}));
}

// The copy's taxable income, every row named or not.
void S27AT22025::S27A_S27A_232_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_232", ctx.CurrentMultiple(), ctx.Sum("S27A", {ctx.GetValue("S27A", "S27A_8"), ctx.GetValue("S27A", "S27A_18"), ctx.GetValue("S27A", "S27A_28"), ctx.GetValue("S27A", "S27A_38"), ctx.GetValue("S27A", "S27A_48"), ctx.GetValue("S27A", "S27A_58"), ctx.GetValue("S27A", "S27A_68"), ctx.GetValue("S27A", "S27A_78"), ctx.GetValue("S27A", "S27A_88"), ctx.GetValue("S27A", "S27A_98"), ctx.GetValue("S27A", "S27A_108"), ctx.GetValue("S27A", "S27A_118"), ctx.GetValue("S27A", "S27A_128"), ctx.GetValue("S27A", "S27A_138"), ctx.GetValue("S27A", "S27A_148"), ctx.GetValue("S27A", "S27A_158"), ctx.GetValue("S27A", "S27A_168"), ctx.GetValue("S27A", "S27A_178"), ctx.GetValue("S27A", "S27A_188"), ctx.GetValue("S27A", "S27A_198"), ctx.GetValue("S27A", "S27A_208"), ctx.GetValue("S27A", "S27A_218"), ctx.GetValue("S27A", "S27A_228")}));
}

// The copy's total assets, every row named or not.
void S27AT22025::S27A_S27A_233_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_233", ctx.CurrentMultiple(), ctx.Sum("S27A", {ctx.GetValue("S27A", "S27A_9"), ctx.GetValue("S27A", "S27A_19"), ctx.GetValue("S27A", "S27A_29"), ctx.GetValue("S27A", "S27A_39"), ctx.GetValue("S27A", "S27A_49"), ctx.GetValue("S27A", "S27A_59"), ctx.GetValue("S27A", "S27A_69"), ctx.GetValue("S27A", "S27A_79"), ctx.GetValue("S27A", "S27A_89"), ctx.GetValue("S27A", "S27A_99"), ctx.GetValue("S27A", "S27A_109"), ctx.GetValue("S27A", "S27A_119"), ctx.GetValue("S27A", "S27A_129"), ctx.GetValue("S27A", "S27A_139"), ctx.GetValue("S27A", "S27A_149"), ctx.GetValue("S27A", "S27A_159"), ctx.GetValue("S27A", "S27A_169"), ctx.GetValue("S27A", "S27A_179"), ctx.GetValue("S27A", "S27A_189"), ctx.GetValue("S27A", "S27A_199"), ctx.GetValue("S27A", "S27A_209"), ctx.GetValue("S27A", "S27A_219"), ctx.GetValue("S27A", "S27A_229")}));
}

// The copy's taxable capital, every row named or not.
void S27AT22025::S27A_S27A_234_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_234", ctx.CurrentMultiple(), ctx.Sum("S27A", {ctx.GetValue("S27A", "S27A_10"), ctx.GetValue("S27A", "S27A_20"), ctx.GetValue("S27A", "S27A_30"), ctx.GetValue("S27A", "S27A_40"), ctx.GetValue("S27A", "S27A_50"), ctx.GetValue("S27A", "S27A_60"), ctx.GetValue("S27A", "S27A_70"), ctx.GetValue("S27A", "S27A_80"), ctx.GetValue("S27A", "S27A_90"), ctx.GetValue("S27A", "S27A_100"), ctx.GetValue("S27A", "S27A_110"), ctx.GetValue("S27A", "S27A_120"), ctx.GetValue("S27A", "S27A_130"), ctx.GetValue("S27A", "S27A_140"), ctx.GetValue("S27A", "S27A_150"), ctx.GetValue("S27A", "S27A_160"), ctx.GetValue("S27A", "S27A_170"), ctx.GetValue("S27A", "S27A_180"), ctx.GetValue("S27A", "S27A_190"), ctx.GetValue("S27A", "S27A_200"), ctx.GetValue("S27A", "S27A_210"), ctx.GetValue("S27A", "S27A_220"), ctx.GetValue("S27A", "S27A_230")}));
}

// Brought forward: the copy before's carried-forward total (0 on the first copy).
void S27AT22025::S27A_S27A_235_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_235", ctx.CurrentMultiple(), ctx.GetPrevious("S27A", "FedMemRevenue"));
}

// Brought forward: the copy before's carried-forward total (0 on the first copy).
void S27AT22025::S27A_S27A_236_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_236", ctx.CurrentMultiple(), ctx.GetPrevious("S27A", "FedMemIncome"));
}

// Brought forward: the copy before's carried-forward total (0 on the first copy).
void S27AT22025::S27A_S27A_237_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_237", ctx.CurrentMultiple(), ctx.GetPrevious("S27A", "FedMemAssets"));
}

// Brought forward: the copy before's carried-forward total (0 on the first copy).
void S27AT22025::S27A_S27A_238_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "S27A_238", ctx.CurrentMultiple(), ctx.GetPrevious("S27A", "FedMemCapital"));
}

// Carried forward: the copy's total and the total brought forward.
void S27AT22025::S27A_FedMemRevenue_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "FedMemRevenue", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_231"), ctx.GetValue("S27A", "S27A_235")));
}

// Carried forward: the copy's total and the total brought forward.
void S27AT22025::S27A_FedMemIncome_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "FedMemIncome", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_232"), ctx.GetValue("S27A", "S27A_236")));
}

// Carried forward: the copy's total and the total brought forward.
void S27AT22025::S27A_FedMemAssets_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "FedMemAssets", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_233"), ctx.GetValue("S27A", "S27A_237")));
}

// Carried forward: the copy's total and the total brought forward.
void S27AT22025::S27A_FedMemCapital_Script(ExecutionContext& ctx) {
  ctx.Assign("S27A", "FedMemCapital", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27A", "S27A_234"), ctx.GetValue("S27A", "S27A_238")));
}

// A copy prints with a printed return when it names at least one corporation.
void S27AT22025::S27A_S27A_244_Script(ExecutionContext& ctx) {
  const Decimal named = ctx.Count("S27A", {ctx.GetValueStr("S27A", "ACo1"), ctx.GetValueStr("S27A", "ACo2"), ctx.GetValueStr("S27A", "ACo3"), ctx.GetValueStr("S27A", "ACo4"), ctx.GetValueStr("S27A", "ACo5"), ctx.GetValueStr("S27A", "ACo6"), ctx.GetValueStr("S27A", "ACo7"), ctx.GetValueStr("S27A", "ACo8"), ctx.GetValueStr("S27A", "ACo9"), ctx.GetValueStr("S27A", "ACo10"), ctx.GetValueStr("S27A", "ACo11"), ctx.GetValueStr("S27A", "ACo12"), ctx.GetValueStr("S27A", "ACo13"), ctx.GetValueStr("S27A", "ACo14"), ctx.GetValueStr("S27A", "ACo15"), ctx.GetValueStr("S27A", "ACo16"), ctx.GetValueStr("S27A", "ACo17"), ctx.GetValueStr("S27A", "ACo18"), ctx.GetValueStr("S27A", "ACo19"), ctx.GetValueStr("S27A", "ACo20"), ctx.GetValueStr("S27A", "ACo21"), ctx.GetValueStr("S27A", "ACo22"), ctx.GetValueStr("S27A", "ACo23")});
  const Decimal printReturn = ctx.GetValue("T2_1", "PrintT2");
  ctx.AssignBool("S27A", "S27A_244", ctx.CurrentMultiple(), ctx.gt(named, 0.0) && ctx.ToBool(printReturn));
}

void S27AT22025::S27A_S27A_243_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27A", "S27A_243", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
