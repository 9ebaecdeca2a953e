// Scripts of the allocation table of the non-business workchart: each
// jurisdiction's rate, shares, tax otherwise payable, foreign tax available,
// credit and running claim over the country copies.
#include "federal/FTC_NBT22025.h"

#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// (F) and (L): the jurisdiction's taxable income over a total, to 5 decimals;
// 0 when the total is 0.
void assignShare(ExecutionContext& ctx, const Decimal& jurisdictionIncome, const Decimal& total) {
  if (!ctx.ToBool(total)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  bound_element::assignAmount(ctx, ctx.Round(ctx.Divide(jurisdictionIncome, total), 5));
}

// (G): foreign income (D) x rate (E) x allocation (F), to the cent.
void assignTaxOtherwisePayable(ExecutionContext& ctx, const Decimal& income, const Decimal& rate, const Decimal& allocation) {
  bound_element::assignAmount(ctx, ctx.Round(ctx.multiply(ctx.multiply(income, rate), allocation), 2));
}

// (M): foreign tax left for the provinces (K) x the provincial share (L), to the cent.
void assignAvailableTax(ExecutionContext& ctx, const Decimal& taxLeft, const Decimal& share) {
  bound_element::assignAmount(ctx, ctx.Round(ctx.multiply(taxLeft, share), 2));
}

// (N): the lesser of (G) and (M).
void assignLesser(ExecutionContext& ctx, const Decimal& otherwisePayable, const Decimal& available) {
  bound_element::assignAmount(ctx, ctx.Minimum({otherwisePayable, available}));
}

}  // namespace

// --- Newfoundland.
void FTC_NBT22025::FTC_NB_FTC_NB_27_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_25"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_28_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_26"), ctx.GetValue("FTC_NB", "FTC_NB_27"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_29_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_25"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_30_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_29")); }
void FTC_NBT22025::FTC_NB_FTC_NB_31_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_28"), ctx.GetValue("FTC_NB", "FTC_NB_30")); }
void FTC_NBT22025::FTC_NB_FTC_NB_32_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "NFLDClaim")); }
void FTC_NBT22025::FTC_NB_NFLDClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_32"), ctx.GetValue("FTC_NB", "FTC_NB_31")));
}

// --- Nova Scotia.
void FTC_NBT22025::FTC_NB_FTC_NB_36_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_34"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_37_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_35"), ctx.GetValue("FTC_NB", "FTC_NB_36"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_38_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_34"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_39_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_38")); }
void FTC_NBT22025::FTC_NB_FTC_NB_40_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_37"), ctx.GetValue("FTC_NB", "FTC_NB_39")); }
void FTC_NBT22025::FTC_NB_FTC_NB_41_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "NSClaim")); }
void FTC_NBT22025::FTC_NB_NSClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_41"), ctx.GetValue("FTC_NB", "FTC_NB_40")));
}

// --- New Brunswick.
void FTC_NBT22025::FTC_NB_FTC_NB_45_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_43"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_46_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_44"), ctx.GetValue("FTC_NB", "FTC_NB_45"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_47_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_43"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_48_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_47")); }
void FTC_NBT22025::FTC_NB_FTC_NB_49_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_46"), ctx.GetValue("FTC_NB", "FTC_NB_48")); }
void FTC_NBT22025::FTC_NB_FTC_NB_50_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "NBClaim")); }
void FTC_NBT22025::FTC_NB_NBClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_50"), ctx.GetValue("FTC_NB", "FTC_NB_49")));
}

// --- PEI.
void FTC_NBT22025::FTC_NB_FTC_NB_54_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_52"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_55_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_53"), ctx.GetValue("FTC_NB", "FTC_NB_54"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_56_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_52"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_57_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_56")); }
void FTC_NBT22025::FTC_NB_FTC_NB_58_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_55"), ctx.GetValue("FTC_NB", "FTC_NB_57")); }
void FTC_NBT22025::FTC_NB_FTC_NB_59_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "PEIClaim")); }
void FTC_NBT22025::FTC_NB_PEIClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_59"), ctx.GetValue("FTC_NB", "FTC_NB_58")));
}

// --- Quebec.
void FTC_NBT22025::FTC_NB_FTC_NB_62_Script(ExecutionContext& ctx) {
  ctx.AssignNum("FTC_NB", "FTC_NB_62", ctx.CurrentMultiple(), 0.1625);  // Quebec rate
}
void FTC_NBT22025::FTC_NB_FTC_NB_63_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_61"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_64_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_62"), ctx.GetValue("FTC_NB", "FTC_NB_63"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_65_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_61"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_66_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_65")); }
void FTC_NBT22025::FTC_NB_FTC_NB_67_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_64"), ctx.GetValue("FTC_NB", "FTC_NB_66")); }
void FTC_NBT22025::FTC_NB_FTC_NB_68_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "QCClaim")); }
void FTC_NBT22025::FTC_NB_QCClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_68"), ctx.GetValue("FTC_NB", "FTC_NB_67")));
}

// --- Ontario.
void FTC_NBT22025::FTC_NB_FTC_NB_71_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.divide(ctx.GetValue("S500", "ONBasicRate"), 100));  // Schedule 500 holds a percentage
}
void FTC_NBT22025::FTC_NB_FTC_NB_72_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_70"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_73_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_71"), ctx.GetValue("FTC_NB", "FTC_NB_72"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_74_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_70"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_75_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_74")); }
void FTC_NBT22025::FTC_NB_FTC_NB_76_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_73"), ctx.GetValue("FTC_NB", "FTC_NB_75")); }
void FTC_NBT22025::FTC_NB_FTC_NB_77_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "ONTClaim")); }
void FTC_NBT22025::FTC_NB_ONTClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_77"), ctx.GetValue("FTC_NB", "FTC_NB_76")));
}

// --- Manitoba.
void FTC_NBT22025::FTC_NB_FTC_NB_81_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_79"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_82_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_80"), ctx.GetValue("FTC_NB", "FTC_NB_81"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_83_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_79"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_84_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_83")); }
void FTC_NBT22025::FTC_NB_FTC_NB_85_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_82"), ctx.GetValue("FTC_NB", "FTC_NB_84")); }
void FTC_NBT22025::FTC_NB_FTC_NB_86_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "ManClaim")); }
void FTC_NBT22025::FTC_NB_ManClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_86"), ctx.GetValue("FTC_NB", "FTC_NB_85")));
}

// --- Saskatchewan.
void FTC_NBT22025::FTC_NB_FTC_NB_90_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_88"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_91_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_89"), ctx.GetValue("FTC_NB", "FTC_NB_90"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_92_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_88"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_93_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_92")); }
void FTC_NBT22025::FTC_NB_FTC_NB_94_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_91"), ctx.GetValue("FTC_NB", "FTC_NB_93")); }
void FTC_NBT22025::FTC_NB_FTC_NB_95_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "SaskClaim")); }
void FTC_NBT22025::FTC_NB_SaskClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_95"), ctx.GetValue("FTC_NB", "FTC_NB_94")));
}

// --- Alberta.
void FTC_NBT22025::FTC_NB_FTC_NB_98_Script(ExecutionContext& ctx) {
  ctx.AssignNum("FTC_NB", "FTC_NB_98", ctx.CurrentMultiple(), 0.1);  // Alberta rate
}
void FTC_NBT22025::FTC_NB_FTC_NB_99_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_97"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_100_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_98"), ctx.GetValue("FTC_NB", "FTC_NB_99"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_101_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_97"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_102_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_101")); }
void FTC_NBT22025::FTC_NB_FTC_NB_103_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_100"), ctx.GetValue("FTC_NB", "FTC_NB_102")); }
void FTC_NBT22025::FTC_NB_FTC_NB_104_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "ABClaim")); }
void FTC_NBT22025::FTC_NB_ABClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_104"), ctx.GetValue("FTC_NB", "FTC_NB_103")));
}

// --- BC.
void FTC_NBT22025::FTC_NB_FTC_NB_107_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetSystemValue("BCRate"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_108_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_106"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_109_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_107"), ctx.GetValue("FTC_NB", "FTC_NB_108"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_110_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_106"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_111_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_110")); }
void FTC_NBT22025::FTC_NB_FTC_NB_112_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_109"), ctx.GetValue("FTC_NB", "FTC_NB_111")); }
void FTC_NBT22025::FTC_NB_FTC_NB_113_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "BCClaim")); }
void FTC_NBT22025::FTC_NB_BCClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_113"), ctx.GetValue("FTC_NB", "FTC_NB_112")));
}

// --- Yukon.
void FTC_NBT22025::FTC_NB_FTC_NB_117_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_115"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_118_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_116"), ctx.GetValue("FTC_NB", "FTC_NB_117"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_119_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_115"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_120_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_119")); }
void FTC_NBT22025::FTC_NB_FTC_NB_121_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_118"), ctx.GetValue("FTC_NB", "FTC_NB_120")); }
void FTC_NBT22025::FTC_NB_FTC_NB_122_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "YUKClaim")); }
void FTC_NBT22025::FTC_NB_YUKClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_122"), ctx.GetValue("FTC_NB", "FTC_NB_121")));
}

// --- Nunavut.
void FTC_NBT22025::FTC_NB_FTC_NB_126_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_124"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_127_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_125"), ctx.GetValue("FTC_NB", "FTC_NB_126"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_128_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_124"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_129_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_128")); }
void FTC_NBT22025::FTC_NB_FTC_NB_130_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_127"), ctx.GetValue("FTC_NB", "FTC_NB_129")); }
void FTC_NBT22025::FTC_NB_FTC_NB_131_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "NvtClaim")); }
void FTC_NBT22025::FTC_NB_NvtClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_131"), ctx.GetValue("FTC_NB", "FTC_NB_130")));
}

// --- NWT.
void FTC_NBT22025::FTC_NB_FTC_NB_135_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_133"), ctx.GetValue("FTC_NB", "FTC_NB_14")); }
void FTC_NBT22025::FTC_NB_FTC_NB_136_Script(ExecutionContext& ctx) {
  assignTaxOtherwisePayable(ctx, ctx.GetValue("FTC_NB", "FTC_NB_16"), ctx.GetValue("FTC_NB", "FTC_NB_134"), ctx.GetValue("FTC_NB", "FTC_NB_135"));
}
void FTC_NBT22025::FTC_NB_FTC_NB_137_Script(ExecutionContext& ctx) { assignShare(ctx, ctx.GetValue("FTC_NB", "FTC_NB_133"), ctx.GetValue("FTC_NB", "FTC_NB_15")); }
void FTC_NBT22025::FTC_NB_FTC_NB_138_Script(ExecutionContext& ctx) { assignAvailableTax(ctx, ctx.GetValue("FTC_NB", "FTC_NB_21"), ctx.GetValue("FTC_NB", "FTC_NB_137")); }
void FTC_NBT22025::FTC_NB_FTC_NB_139_Script(ExecutionContext& ctx) { assignLesser(ctx, ctx.GetValue("FTC_NB", "FTC_NB_136"), ctx.GetValue("FTC_NB", "FTC_NB_138")); }
void FTC_NBT22025::FTC_NB_FTC_NB_140_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "NWTClaim")); }
void FTC_NBT22025::FTC_NB_NWTClaim_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTC_NB_140"), ctx.GetValue("FTC_NB", "FTC_NB_139")));
}

// A second running total of the Saskatchewan credit.
void FTC_NBT22025::FTC_NB_SaskPFTC_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_NB", "SaskPFTC"), ctx.GetValue("FTC_NB", "FTC_NB_94")));
}

}  // namespace sabrenix
