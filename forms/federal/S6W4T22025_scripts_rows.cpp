// Scripts of the other-property worksheet's thirty-four rows: the gain or
// loss, the depreciable-property loss flag and the active-asset parts.
#include "federal/S6W4T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;

// A loss on depreciable property is no capital loss.
bool isDepreciableLoss(ExecutionContext& ctx, bool depreciable, const Decimal& result) {
  return depreciable && ctx.lt(ctx.Minimum(0.0, {result}), 0.0);
}

// An active asset's loss counts unless the property is depreciable.
Decimal activeAssetLoss(ExecutionContext& ctx, bool activeAsset, bool depreciable, const Decimal& result) {
  return activeAsset && !depreciable ? ctx.Minimum(0.0, {result}) : ctx.ToDecimal(0);
}

}  // namespace

// --- Row 1.
void S6W4T22025::S6W4_S6W4_8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_5"), ctx.GetValue("S6W4", "S6W4_6"),
                                             ctx.GetValue("S6W4", "S6W4_7")));
}
void S6W4T22025::S6W4_DepLossRow1_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP1"), ctx.GetValue("S6W4", "S6W4_8")));
}
void S6W4T22025::S6W4_ActiveAssetG1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP1"), ctx.GetValue("S6W4", "S6W4_8")));
}
void S6W4T22025::S6W4_ActiveAssetL1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP1"), ctx.GetValueBool("S6W4", "DepreciableOP1"),
                                    ctx.GetValue("S6W4", "S6W4_8")));
}

// --- Row 2.
void S6W4T22025::S6W4_S6W4_14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_11"), ctx.GetValue("S6W4", "S6W4_12"),
                                             ctx.GetValue("S6W4", "S6W4_13")));
}
void S6W4T22025::S6W4_DepLossRow2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP2"), ctx.GetValue("S6W4", "S6W4_14")));
}
void S6W4T22025::S6W4_ActiveAssetG2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP2"), ctx.GetValue("S6W4", "S6W4_14")));
}
void S6W4T22025::S6W4_ActiveAssetL2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP2"), ctx.GetValueBool("S6W4", "DepreciableOP2"),
                                    ctx.GetValue("S6W4", "S6W4_14")));
}

// --- Row 3.
void S6W4T22025::S6W4_S6W4_20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_17"), ctx.GetValue("S6W4", "S6W4_18"),
                                             ctx.GetValue("S6W4", "S6W4_19")));
}
void S6W4T22025::S6W4_DepLossRow3_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP3"), ctx.GetValue("S6W4", "S6W4_20")));
}
void S6W4T22025::S6W4_ActiveAssetG3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP3"), ctx.GetValue("S6W4", "S6W4_20")));
}
void S6W4T22025::S6W4_ActiveAssetL3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP3"), ctx.GetValueBool("S6W4", "DepreciableOP3"),
                                    ctx.GetValue("S6W4", "S6W4_20")));
}

// --- Row 4.
void S6W4T22025::S6W4_S6W4_26_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_23"), ctx.GetValue("S6W4", "S6W4_24"),
                                             ctx.GetValue("S6W4", "S6W4_25")));
}
void S6W4T22025::S6W4_DepLossRow4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP4"), ctx.GetValue("S6W4", "S6W4_26")));
}
void S6W4T22025::S6W4_ActiveAssetG4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP4"), ctx.GetValue("S6W4", "S6W4_26")));
}
void S6W4T22025::S6W4_ActiveAssetL4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP4"), ctx.GetValueBool("S6W4", "DepreciableOP4"),
                                    ctx.GetValue("S6W4", "S6W4_26")));
}

// --- Row 5.
void S6W4T22025::S6W4_S6W4_32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_29"), ctx.GetValue("S6W4", "S6W4_30"),
                                             ctx.GetValue("S6W4", "S6W4_31")));
}
void S6W4T22025::S6W4_DepLossRow5_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP5"), ctx.GetValue("S6W4", "S6W4_32")));
}
void S6W4T22025::S6W4_ActiveAssetG5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP5"), ctx.GetValue("S6W4", "S6W4_32")));
}
void S6W4T22025::S6W4_ActiveAssetL5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP5"), ctx.GetValueBool("S6W4", "DepreciableOP5"),
                                    ctx.GetValue("S6W4", "S6W4_32")));
}

// --- Row 6.
void S6W4T22025::S6W4_S6W4_38_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_35"), ctx.GetValue("S6W4", "S6W4_36"),
                                             ctx.GetValue("S6W4", "S6W4_37")));
}
void S6W4T22025::S6W4_DepLossRow6_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP6"), ctx.GetValue("S6W4", "S6W4_38")));
}
void S6W4T22025::S6W4_ActiveAssetG6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP6"), ctx.GetValue("S6W4", "S6W4_38")));
}
void S6W4T22025::S6W4_ActiveAssetL6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP6"), ctx.GetValueBool("S6W4", "DepreciableOP6"),
                                    ctx.GetValue("S6W4", "S6W4_38")));
}

// --- Row 7.
void S6W4T22025::S6W4_S6W4_44_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_41"), ctx.GetValue("S6W4", "S6W4_42"),
                                             ctx.GetValue("S6W4", "S6W4_43")));
}
void S6W4T22025::S6W4_DepLossRow7_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP7"), ctx.GetValue("S6W4", "S6W4_44")));
}
void S6W4T22025::S6W4_ActiveAssetG7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP7"), ctx.GetValue("S6W4", "S6W4_44")));
}
void S6W4T22025::S6W4_ActiveAssetL7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP7"), ctx.GetValueBool("S6W4", "DepreciableOP7"),
                                    ctx.GetValue("S6W4", "S6W4_44")));
}

// --- Row 8.
void S6W4T22025::S6W4_S6W4_50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_47"), ctx.GetValue("S6W4", "S6W4_48"),
                                             ctx.GetValue("S6W4", "S6W4_49")));
}
void S6W4T22025::S6W4_DepLossRow8_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP8"), ctx.GetValue("S6W4", "S6W4_50")));
}
void S6W4T22025::S6W4_ActiveAssetG8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP8"), ctx.GetValue("S6W4", "S6W4_50")));
}
void S6W4T22025::S6W4_ActiveAssetL8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP8"), ctx.GetValueBool("S6W4", "DepreciableOP8"),
                                    ctx.GetValue("S6W4", "S6W4_50")));
}

// --- Row 9.
void S6W4T22025::S6W4_S6W4_56_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_53"), ctx.GetValue("S6W4", "S6W4_54"),
                                             ctx.GetValue("S6W4", "S6W4_55")));
}
void S6W4T22025::S6W4_DepLossRow9_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP9"), ctx.GetValue("S6W4", "S6W4_56")));
}
void S6W4T22025::S6W4_ActiveAssetG9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP9"), ctx.GetValue("S6W4", "S6W4_56")));
}
void S6W4T22025::S6W4_ActiveAssetL9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP9"), ctx.GetValueBool("S6W4", "DepreciableOP9"),
                                    ctx.GetValue("S6W4", "S6W4_56")));
}

// --- Row 10.
void S6W4T22025::S6W4_S6W4_62_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_59"), ctx.GetValue("S6W4", "S6W4_60"),
                                             ctx.GetValue("S6W4", "S6W4_61")));
}
void S6W4T22025::S6W4_DepLossRow10_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP10"), ctx.GetValue("S6W4", "S6W4_62")));
}
void S6W4T22025::S6W4_ActiveAssetG10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP10"), ctx.GetValue("S6W4", "S6W4_62")));
}
void S6W4T22025::S6W4_ActiveAssetL10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP10"), ctx.GetValueBool("S6W4", "DepreciableOP10"),
                                    ctx.GetValue("S6W4", "S6W4_62")));
}

// --- Row 11.
void S6W4T22025::S6W4_S6W4_68_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_65"), ctx.GetValue("S6W4", "S6W4_66"),
                                             ctx.GetValue("S6W4", "S6W4_67")));
}
void S6W4T22025::S6W4_DepLossRow11_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP11"), ctx.GetValue("S6W4", "S6W4_68")));
}
void S6W4T22025::S6W4_ActiveAssetG11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP11"), ctx.GetValue("S6W4", "S6W4_68")));
}
void S6W4T22025::S6W4_ActiveAssetL11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP11"), ctx.GetValueBool("S6W4", "DepreciableOP11"),
                                    ctx.GetValue("S6W4", "S6W4_68")));
}

// --- Row 12.
void S6W4T22025::S6W4_S6W4_74_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_71"), ctx.GetValue("S6W4", "S6W4_72"),
                                             ctx.GetValue("S6W4", "S6W4_73")));
}
void S6W4T22025::S6W4_DepLossRow12_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP12"), ctx.GetValue("S6W4", "S6W4_74")));
}
void S6W4T22025::S6W4_ActiveAssetG12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP12"), ctx.GetValue("S6W4", "S6W4_74")));
}
void S6W4T22025::S6W4_ActiveAssetL12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP12"), ctx.GetValueBool("S6W4", "DepreciableOP12"),
                                    ctx.GetValue("S6W4", "S6W4_74")));
}

// --- Row 13.
void S6W4T22025::S6W4_S6W4_80_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_77"), ctx.GetValue("S6W4", "S6W4_78"),
                                             ctx.GetValue("S6W4", "S6W4_79")));
}
void S6W4T22025::S6W4_DepLossRow13_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP13"), ctx.GetValue("S6W4", "S6W4_80")));
}
void S6W4T22025::S6W4_ActiveAssetG13_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP13"), ctx.GetValue("S6W4", "S6W4_80")));
}
void S6W4T22025::S6W4_ActiveAssetL13_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP13"), ctx.GetValueBool("S6W4", "DepreciableOP13"),
                                    ctx.GetValue("S6W4", "S6W4_80")));
}

// --- Row 14.
void S6W4T22025::S6W4_S6W4_86_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_83"), ctx.GetValue("S6W4", "S6W4_84"),
                                             ctx.GetValue("S6W4", "S6W4_85")));
}
void S6W4T22025::S6W4_DepLossRow14_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP14"), ctx.GetValue("S6W4", "S6W4_86")));
}
void S6W4T22025::S6W4_ActiveAssetG14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP14"), ctx.GetValue("S6W4", "S6W4_86")));
}
void S6W4T22025::S6W4_ActiveAssetL14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP14"), ctx.GetValueBool("S6W4", "DepreciableOP14"),
                                    ctx.GetValue("S6W4", "S6W4_86")));
}

// --- Row 15.
void S6W4T22025::S6W4_S6W4_92_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_89"), ctx.GetValue("S6W4", "S6W4_90"),
                                             ctx.GetValue("S6W4", "S6W4_91")));
}
void S6W4T22025::S6W4_DepLossRow15_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP15"), ctx.GetValue("S6W4", "S6W4_92")));
}
void S6W4T22025::S6W4_ActiveAssetG15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP15"), ctx.GetValue("S6W4", "S6W4_92")));
}
void S6W4T22025::S6W4_ActiveAssetL15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP15"), ctx.GetValueBool("S6W4", "DepreciableOP15"),
                                    ctx.GetValue("S6W4", "S6W4_92")));
}

// --- Row 16.
void S6W4T22025::S6W4_S6W4_98_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_95"), ctx.GetValue("S6W4", "S6W4_96"),
                                             ctx.GetValue("S6W4", "S6W4_97")));
}
void S6W4T22025::S6W4_DepLossRow16_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP16"), ctx.GetValue("S6W4", "S6W4_98")));
}
void S6W4T22025::S6W4_ActiveAssetG16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP16"), ctx.GetValue("S6W4", "S6W4_98")));
}
void S6W4T22025::S6W4_ActiveAssetL16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP16"), ctx.GetValueBool("S6W4", "DepreciableOP16"),
                                    ctx.GetValue("S6W4", "S6W4_98")));
}

// --- Row 17.
void S6W4T22025::S6W4_S6W4_104_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_101"), ctx.GetValue("S6W4", "S6W4_102"),
                                             ctx.GetValue("S6W4", "S6W4_103")));
}
void S6W4T22025::S6W4_DepLossRow17_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP17"), ctx.GetValue("S6W4", "S6W4_104")));
}
void S6W4T22025::S6W4_ActiveAssetG17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP17"), ctx.GetValue("S6W4", "S6W4_104")));
}
void S6W4T22025::S6W4_ActiveAssetL17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP17"), ctx.GetValueBool("S6W4", "DepreciableOP17"),
                                    ctx.GetValue("S6W4", "S6W4_104")));
}

// --- Row 18.
void S6W4T22025::S6W4_S6W4_110_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_107"), ctx.GetValue("S6W4", "S6W4_108"),
                                             ctx.GetValue("S6W4", "S6W4_109")));
}
void S6W4T22025::S6W4_DepLossRow18_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP18"), ctx.GetValue("S6W4", "S6W4_110")));
}
void S6W4T22025::S6W4_ActiveAssetG18_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP18"), ctx.GetValue("S6W4", "S6W4_110")));
}
void S6W4T22025::S6W4_ActiveAssetL18_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP18"), ctx.GetValueBool("S6W4", "DepreciableOP18"),
                                    ctx.GetValue("S6W4", "S6W4_110")));
}

// --- Row 19.
void S6W4T22025::S6W4_S6W4_116_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_113"), ctx.GetValue("S6W4", "S6W4_114"),
                                             ctx.GetValue("S6W4", "S6W4_115")));
}
void S6W4T22025::S6W4_DepLossRow19_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP19"), ctx.GetValue("S6W4", "S6W4_116")));
}
void S6W4T22025::S6W4_ActiveAssetG19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP19"), ctx.GetValue("S6W4", "S6W4_116")));
}
void S6W4T22025::S6W4_ActiveAssetL19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP19"), ctx.GetValueBool("S6W4", "DepreciableOP19"),
                                    ctx.GetValue("S6W4", "S6W4_116")));
}

// --- Row 20.
void S6W4T22025::S6W4_S6W4_122_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_119"), ctx.GetValue("S6W4", "S6W4_120"),
                                             ctx.GetValue("S6W4", "S6W4_121")));
}
void S6W4T22025::S6W4_DepLossRow20_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP20"), ctx.GetValue("S6W4", "S6W4_122")));
}
void S6W4T22025::S6W4_ActiveAssetG20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP20"), ctx.GetValue("S6W4", "S6W4_122")));
}
void S6W4T22025::S6W4_ActiveAssetL20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP20"), ctx.GetValueBool("S6W4", "DepreciableOP20"),
                                    ctx.GetValue("S6W4", "S6W4_122")));
}

// --- Row 21.
void S6W4T22025::S6W4_S6W4_128_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_125"), ctx.GetValue("S6W4", "S6W4_126"),
                                             ctx.GetValue("S6W4", "S6W4_127")));
}
void S6W4T22025::S6W4_DepLossRow21_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP21"), ctx.GetValue("S6W4", "S6W4_128")));
}
void S6W4T22025::S6W4_ActiveAssetG21_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP21"), ctx.GetValue("S6W4", "S6W4_128")));
}
void S6W4T22025::S6W4_ActiveAssetL21_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP21"), ctx.GetValueBool("S6W4", "DepreciableOP21"),
                                    ctx.GetValue("S6W4", "S6W4_128")));
}

// --- Row 22.
void S6W4T22025::S6W4_S6W4_134_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_131"), ctx.GetValue("S6W4", "S6W4_132"),
                                             ctx.GetValue("S6W4", "S6W4_133")));
}
void S6W4T22025::S6W4_DepLossRow22_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP22"), ctx.GetValue("S6W4", "S6W4_134")));
}
void S6W4T22025::S6W4_ActiveAssetG22_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP22"), ctx.GetValue("S6W4", "S6W4_134")));
}
void S6W4T22025::S6W4_ActiveAssetL22_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP22"), ctx.GetValueBool("S6W4", "DepreciableOP22"),
                                    ctx.GetValue("S6W4", "S6W4_134")));
}

// --- Row 23.
void S6W4T22025::S6W4_S6W4_140_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_137"), ctx.GetValue("S6W4", "S6W4_138"),
                                             ctx.GetValue("S6W4", "S6W4_139")));
}
void S6W4T22025::S6W4_DepLossRow23_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP23"), ctx.GetValue("S6W4", "S6W4_140")));
}
void S6W4T22025::S6W4_ActiveAssetG23_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP23"), ctx.GetValue("S6W4", "S6W4_140")));
}
void S6W4T22025::S6W4_ActiveAssetL23_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP23"), ctx.GetValueBool("S6W4", "DepreciableOP23"),
                                    ctx.GetValue("S6W4", "S6W4_140")));
}

// --- Row 24.
void S6W4T22025::S6W4_S6W4_146_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_143"), ctx.GetValue("S6W4", "S6W4_144"),
                                             ctx.GetValue("S6W4", "S6W4_145")));
}
void S6W4T22025::S6W4_DepLossRow24_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP24"), ctx.GetValue("S6W4", "S6W4_146")));
}
void S6W4T22025::S6W4_ActiveAssetG24_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP24"), ctx.GetValue("S6W4", "S6W4_146")));
}
void S6W4T22025::S6W4_ActiveAssetL24_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP24"), ctx.GetValueBool("S6W4", "DepreciableOP24"),
                                    ctx.GetValue("S6W4", "S6W4_146")));
}

// --- Row 25.
void S6W4T22025::S6W4_S6W4_152_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_149"), ctx.GetValue("S6W4", "S6W4_150"),
                                             ctx.GetValue("S6W4", "S6W4_151")));
}
void S6W4T22025::S6W4_DepLossRow25_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP25"), ctx.GetValue("S6W4", "S6W4_152")));
}
void S6W4T22025::S6W4_ActiveAssetG25_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP25"), ctx.GetValue("S6W4", "S6W4_152")));
}
void S6W4T22025::S6W4_ActiveAssetL25_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP25"), ctx.GetValueBool("S6W4", "DepreciableOP25"),
                                    ctx.GetValue("S6W4", "S6W4_152")));
}

// --- Row 26.
void S6W4T22025::S6W4_S6W4_158_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_155"), ctx.GetValue("S6W4", "S6W4_156"),
                                             ctx.GetValue("S6W4", "S6W4_157")));
}
void S6W4T22025::S6W4_DepLossRow26_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP26"), ctx.GetValue("S6W4", "S6W4_158")));
}
void S6W4T22025::S6W4_ActiveAssetG26_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP26"), ctx.GetValue("S6W4", "S6W4_158")));
}
void S6W4T22025::S6W4_ActiveAssetL26_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP26"), ctx.GetValueBool("S6W4", "DepreciableOP26"),
                                    ctx.GetValue("S6W4", "S6W4_158")));
}

// --- Row 27.
void S6W4T22025::S6W4_S6W4_164_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_161"), ctx.GetValue("S6W4", "S6W4_162"),
                                             ctx.GetValue("S6W4", "S6W4_163")));
}
void S6W4T22025::S6W4_DepLossRow27_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP27"), ctx.GetValue("S6W4", "S6W4_164")));
}
void S6W4T22025::S6W4_ActiveAssetG27_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP27"), ctx.GetValue("S6W4", "S6W4_164")));
}
void S6W4T22025::S6W4_ActiveAssetL27_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP27"), ctx.GetValueBool("S6W4", "DepreciableOP27"),
                                    ctx.GetValue("S6W4", "S6W4_164")));
}

// --- Row 28.
void S6W4T22025::S6W4_S6W4_170_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_167"), ctx.GetValue("S6W4", "S6W4_168"),
                                             ctx.GetValue("S6W4", "S6W4_169")));
}
void S6W4T22025::S6W4_DepLossRow28_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP28"), ctx.GetValue("S6W4", "S6W4_170")));
}
void S6W4T22025::S6W4_ActiveAssetG28_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP28"), ctx.GetValue("S6W4", "S6W4_170")));
}
void S6W4T22025::S6W4_ActiveAssetL28_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP28"), ctx.GetValueBool("S6W4", "DepreciableOP28"),
                                    ctx.GetValue("S6W4", "S6W4_170")));
}

// --- Row 29.
void S6W4T22025::S6W4_S6W4_176_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_173"), ctx.GetValue("S6W4", "S6W4_174"),
                                             ctx.GetValue("S6W4", "S6W4_175")));
}
void S6W4T22025::S6W4_DepLossRow29_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP29"), ctx.GetValue("S6W4", "S6W4_176")));
}
void S6W4T22025::S6W4_ActiveAssetG29_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP29"), ctx.GetValue("S6W4", "S6W4_176")));
}
void S6W4T22025::S6W4_ActiveAssetL29_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP29"), ctx.GetValueBool("S6W4", "DepreciableOP29"),
                                    ctx.GetValue("S6W4", "S6W4_176")));
}

// --- Row 30.
void S6W4T22025::S6W4_S6W4_182_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_179"), ctx.GetValue("S6W4", "S6W4_180"),
                                             ctx.GetValue("S6W4", "S6W4_181")));
}
void S6W4T22025::S6W4_DepLossRow30_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP30"), ctx.GetValue("S6W4", "S6W4_182")));
}
void S6W4T22025::S6W4_ActiveAssetG30_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP30"), ctx.GetValue("S6W4", "S6W4_182")));
}
void S6W4T22025::S6W4_ActiveAssetL30_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP30"), ctx.GetValueBool("S6W4", "DepreciableOP30"),
                                    ctx.GetValue("S6W4", "S6W4_182")));
}

// --- Row 31.
void S6W4T22025::S6W4_S6W4_188_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_185"), ctx.GetValue("S6W4", "S6W4_186"),
                                             ctx.GetValue("S6W4", "S6W4_187")));
}
void S6W4T22025::S6W4_DepLossRow31_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP31"), ctx.GetValue("S6W4", "S6W4_188")));
}
void S6W4T22025::S6W4_ActiveAssetG31_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP31"), ctx.GetValue("S6W4", "S6W4_188")));
}
void S6W4T22025::S6W4_ActiveAssetL31_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP31"), ctx.GetValueBool("S6W4", "DepreciableOP31"),
                                    ctx.GetValue("S6W4", "S6W4_188")));
}

// --- Row 32.
void S6W4T22025::S6W4_S6W4_194_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_191"), ctx.GetValue("S6W4", "S6W4_192"),
                                             ctx.GetValue("S6W4", "S6W4_193")));
}
void S6W4T22025::S6W4_DepLossRow32_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP32"), ctx.GetValue("S6W4", "S6W4_194")));
}
void S6W4T22025::S6W4_ActiveAssetG32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP32"), ctx.GetValue("S6W4", "S6W4_194")));
}
void S6W4T22025::S6W4_ActiveAssetL32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP32"), ctx.GetValueBool("S6W4", "DepreciableOP32"),
                                    ctx.GetValue("S6W4", "S6W4_194")));
}

// --- Row 33.
void S6W4T22025::S6W4_S6W4_200_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_197"), ctx.GetValue("S6W4", "S6W4_198"),
                                             ctx.GetValue("S6W4", "S6W4_199")));
}
void S6W4T22025::S6W4_DepLossRow33_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP33"), ctx.GetValue("S6W4", "S6W4_200")));
}
void S6W4T22025::S6W4_ActiveAssetG33_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP33"), ctx.GetValue("S6W4", "S6W4_200")));
}
void S6W4T22025::S6W4_ActiveAssetL33_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP33"), ctx.GetValueBool("S6W4", "DepreciableOP33"),
                                    ctx.GetValue("S6W4", "S6W4_200")));
}

// --- Row 34.
void S6W4T22025::S6W4_S6W4_206_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W4", "S6W4_203"), ctx.GetValue("S6W4", "S6W4_204"),
                                             ctx.GetValue("S6W4", "S6W4_205")));
}
void S6W4T22025::S6W4_DepLossRow34_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W4", "DepreciableOP34"), ctx.GetValue("S6W4", "S6W4_206")));
}
void S6W4T22025::S6W4_ActiveAssetG34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP34"), ctx.GetValue("S6W4", "S6W4_206")));
}
void S6W4T22025::S6W4_ActiveAssetL34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W4", "ActiveAssetOP34"), ctx.GetValueBool("S6W4", "DepreciableOP34"),
                                    ctx.GetValue("S6W4", "S6W4_206")));
}

}  // namespace sabrenix
