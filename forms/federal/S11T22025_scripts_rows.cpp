// Scripts of Schedule 11's transaction rows: whether a row has a relationship
// code, its section 85 No box and code, and whether it is incomplete.
#include "federal/S11T22025.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignFlag;
using bound_element::assignAmount;

// Line 550 as filed: 1 section 85 applies, 2 it does not, 0 not answered or no
// relationship code on the row.
Decimal sectionEightyFiveCode(ExecutionContext& ctx, const Decimal& code, bool yes, bool no) {
  if (!ctx.ToBool(code)) return ctx.ToDecimal(0.0);
  if (yes) return ctx.ToDecimal(1.0);
  return ctx.multiply(ctx.ToDecimalBool(no), 2.0);
}

// A relationship code without any amount, or an amount without a code.
bool isIncompleteRow(ExecutionContext& ctx, const Decimal& code, const Decimal& payments, const Decimal& reimbursement,
                     const Decimal& loans, const Decimal& assets) {
  const bool anyAmount = ctx.ToBool(payments) || ctx.ToBool(reimbursement) || ctx.ToBool(loans) || ctx.ToBool(assets);
  return anyAmount != ctx.ToBool(code);
}

}  // namespace


// --- Row 1.
void S11T22025::S11_S11_6_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_7"), 0.0));
}
void S11T22025::S11_S11_13_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_12") && ctx.gt(ctx.GetValue("S11", "S11_11"), 0.0));
}
void S11T22025::S11_S11_14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_7"), ctx.GetValueBool("S11", "S11_12"), ctx.GetValueBool("S11", "S11_13")));
}
void S11T22025::S11_S11_15_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_7"), ctx.GetValue("S11", "S11_8"), ctx.GetValue("S11", "S11_9"), ctx.GetValue("S11", "S11_10"), ctx.GetValue("S11", "S11_11")));
}

// --- Row 2.
void S11T22025::S11_S11_16_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_17"), 0.0));
}
void S11T22025::S11_S11_23_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_22") && ctx.gt(ctx.GetValue("S11", "S11_21"), 0.0));
}
void S11T22025::S11_S11_24_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_17"), ctx.GetValueBool("S11", "S11_22"), ctx.GetValueBool("S11", "S11_23")));
}
void S11T22025::S11_S11_25_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_17"), ctx.GetValue("S11", "S11_18"), ctx.GetValue("S11", "S11_19"), ctx.GetValue("S11", "S11_20"), ctx.GetValue("S11", "S11_21")));
}

// --- Row 3.
void S11T22025::S11_S11_26_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_27"), 0.0));
}
void S11T22025::S11_S11_33_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_32") && ctx.gt(ctx.GetValue("S11", "S11_31"), 0.0));
}
void S11T22025::S11_S11_34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_27"), ctx.GetValueBool("S11", "S11_32"), ctx.GetValueBool("S11", "S11_33")));
}
void S11T22025::S11_S11_35_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_27"), ctx.GetValue("S11", "S11_28"), ctx.GetValue("S11", "S11_29"), ctx.GetValue("S11", "S11_30"), ctx.GetValue("S11", "S11_31")));
}

// --- Row 4.
void S11T22025::S11_S11_36_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_37"), 0.0));
}
void S11T22025::S11_S11_43_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_42") && ctx.gt(ctx.GetValue("S11", "S11_41"), 0.0));
}
void S11T22025::S11_S11_44_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_37"), ctx.GetValueBool("S11", "S11_42"), ctx.GetValueBool("S11", "S11_43")));
}
void S11T22025::S11_S11_45_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_37"), ctx.GetValue("S11", "S11_38"), ctx.GetValue("S11", "S11_39"), ctx.GetValue("S11", "S11_40"), ctx.GetValue("S11", "S11_41")));
}

// --- Row 5.
void S11T22025::S11_S11_46_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_47"), 0.0));
}
void S11T22025::S11_S11_53_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_52") && ctx.gt(ctx.GetValue("S11", "S11_51"), 0.0));
}
void S11T22025::S11_S11_54_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_47"), ctx.GetValueBool("S11", "S11_52"), ctx.GetValueBool("S11", "S11_53")));
}
void S11T22025::S11_S11_55_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_47"), ctx.GetValue("S11", "S11_48"), ctx.GetValue("S11", "S11_49"), ctx.GetValue("S11", "S11_50"), ctx.GetValue("S11", "S11_51")));
}

// --- Row 6.
void S11T22025::S11_S11_56_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_57"), 0.0));
}
void S11T22025::S11_S11_63_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_62") && ctx.gt(ctx.GetValue("S11", "S11_61"), 0.0));
}
void S11T22025::S11_S11_64_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_57"), ctx.GetValueBool("S11", "S11_62"), ctx.GetValueBool("S11", "S11_63")));
}
void S11T22025::S11_S11_65_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_57"), ctx.GetValue("S11", "S11_58"), ctx.GetValue("S11", "S11_59"), ctx.GetValue("S11", "S11_60"), ctx.GetValue("S11", "S11_61")));
}

// --- Row 7.
void S11T22025::S11_S11_66_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_67"), 0.0));
}
void S11T22025::S11_S11_73_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_72") && ctx.gt(ctx.GetValue("S11", "S11_71"), 0.0));
}
void S11T22025::S11_S11_74_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_67"), ctx.GetValueBool("S11", "S11_72"), ctx.GetValueBool("S11", "S11_73")));
}
void S11T22025::S11_S11_75_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_67"), ctx.GetValue("S11", "S11_68"), ctx.GetValue("S11", "S11_69"), ctx.GetValue("S11", "S11_70"), ctx.GetValue("S11", "S11_71")));
}

// --- Row 8.
void S11T22025::S11_S11_76_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_77"), 0.0));
}
void S11T22025::S11_S11_83_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_82") && ctx.gt(ctx.GetValue("S11", "S11_81"), 0.0));
}
void S11T22025::S11_S11_84_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_77"), ctx.GetValueBool("S11", "S11_82"), ctx.GetValueBool("S11", "S11_83")));
}
void S11T22025::S11_S11_85_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_77"), ctx.GetValue("S11", "S11_78"), ctx.GetValue("S11", "S11_79"), ctx.GetValue("S11", "S11_80"), ctx.GetValue("S11", "S11_81")));
}

// --- Row 9.
void S11T22025::S11_S11_86_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_87"), 0.0));
}
void S11T22025::S11_S11_93_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_92") && ctx.gt(ctx.GetValue("S11", "S11_91"), 0.0));
}
void S11T22025::S11_S11_94_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_87"), ctx.GetValueBool("S11", "S11_92"), ctx.GetValueBool("S11", "S11_93")));
}
void S11T22025::S11_S11_95_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_87"), ctx.GetValue("S11", "S11_88"), ctx.GetValue("S11", "S11_89"), ctx.GetValue("S11", "S11_90"), ctx.GetValue("S11", "S11_91")));
}

// --- Row 10.
void S11T22025::S11_S11_96_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_97"), 0.0));
}
void S11T22025::S11_S11_103_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_102") && ctx.gt(ctx.GetValue("S11", "S11_101"), 0.0));
}
void S11T22025::S11_S11_104_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_97"), ctx.GetValueBool("S11", "S11_102"), ctx.GetValueBool("S11", "S11_103")));
}
void S11T22025::S11_S11_105_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_97"), ctx.GetValue("S11", "S11_98"), ctx.GetValue("S11", "S11_99"), ctx.GetValue("S11", "S11_100"), ctx.GetValue("S11", "S11_101")));
}

// --- Row 11.
void S11T22025::S11_S11_106_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_107"), 0.0));
}
void S11T22025::S11_S11_113_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_112") && ctx.gt(ctx.GetValue("S11", "S11_111"), 0.0));
}
void S11T22025::S11_S11_114_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_107"), ctx.GetValueBool("S11", "S11_112"), ctx.GetValueBool("S11", "S11_113")));
}
void S11T22025::S11_S11_115_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_107"), ctx.GetValue("S11", "S11_108"), ctx.GetValue("S11", "S11_109"), ctx.GetValue("S11", "S11_110"), ctx.GetValue("S11", "S11_111")));
}

// --- Row 12.
void S11T22025::S11_S11_116_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_117"), 0.0));
}
void S11T22025::S11_S11_123_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_122") && ctx.gt(ctx.GetValue("S11", "S11_121"), 0.0));
}
void S11T22025::S11_S11_124_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_117"), ctx.GetValueBool("S11", "S11_122"), ctx.GetValueBool("S11", "S11_123")));
}
void S11T22025::S11_S11_125_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_117"), ctx.GetValue("S11", "S11_118"), ctx.GetValue("S11", "S11_119"), ctx.GetValue("S11", "S11_120"), ctx.GetValue("S11", "S11_121")));
}

// --- Row 13.
void S11T22025::S11_S11_127_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_128"), 0.0));
}
void S11T22025::S11_S11_134_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_133") && ctx.gt(ctx.GetValue("S11", "S11_132"), 0.0));
}
void S11T22025::S11_S11_135_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_128"), ctx.GetValueBool("S11", "S11_133"), ctx.GetValueBool("S11", "S11_134")));
}
void S11T22025::S11_S11_136_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_128"), ctx.GetValue("S11", "S11_129"), ctx.GetValue("S11", "S11_130"), ctx.GetValue("S11", "S11_131"), ctx.GetValue("S11", "S11_132")));
}

// --- Row 14.
void S11T22025::S11_S11_137_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_138"), 0.0));
}
void S11T22025::S11_S11_144_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_143") && ctx.gt(ctx.GetValue("S11", "S11_142"), 0.0));
}
void S11T22025::S11_S11_145_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_138"), ctx.GetValueBool("S11", "S11_143"), ctx.GetValueBool("S11", "S11_144")));
}
void S11T22025::S11_S11_146_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_138"), ctx.GetValue("S11", "S11_139"), ctx.GetValue("S11", "S11_140"), ctx.GetValue("S11", "S11_141"), ctx.GetValue("S11", "S11_142")));
}

// --- Row 15.
void S11T22025::S11_S11_147_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_148"), 0.0));
}
void S11T22025::S11_S11_154_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_153") && ctx.gt(ctx.GetValue("S11", "S11_152"), 0.0));
}
void S11T22025::S11_S11_155_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_148"), ctx.GetValueBool("S11", "S11_153"), ctx.GetValueBool("S11", "S11_154")));
}
void S11T22025::S11_S11_156_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_148"), ctx.GetValue("S11", "S11_149"), ctx.GetValue("S11", "S11_150"), ctx.GetValue("S11", "S11_151"), ctx.GetValue("S11", "S11_152")));
}

// --- Row 16.
void S11T22025::S11_S11_157_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_158"), 0.0));
}
void S11T22025::S11_S11_164_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_163") && ctx.gt(ctx.GetValue("S11", "S11_162"), 0.0));
}
void S11T22025::S11_S11_165_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_158"), ctx.GetValueBool("S11", "S11_163"), ctx.GetValueBool("S11", "S11_164")));
}
void S11T22025::S11_S11_166_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_158"), ctx.GetValue("S11", "S11_159"), ctx.GetValue("S11", "S11_160"), ctx.GetValue("S11", "S11_161"), ctx.GetValue("S11", "S11_162")));
}

// --- Row 17.
void S11T22025::S11_S11_167_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_168"), 0.0));
}
void S11T22025::S11_S11_174_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_173") && ctx.gt(ctx.GetValue("S11", "S11_172"), 0.0));
}
void S11T22025::S11_S11_175_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_168"), ctx.GetValueBool("S11", "S11_173"), ctx.GetValueBool("S11", "S11_174")));
}
void S11T22025::S11_S11_176_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_168"), ctx.GetValue("S11", "S11_169"), ctx.GetValue("S11", "S11_170"), ctx.GetValue("S11", "S11_171"), ctx.GetValue("S11", "S11_172")));
}

// --- Row 18.
void S11T22025::S11_S11_177_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_178"), 0.0));
}
void S11T22025::S11_S11_184_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_183") && ctx.gt(ctx.GetValue("S11", "S11_182"), 0.0));
}
void S11T22025::S11_S11_185_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_178"), ctx.GetValueBool("S11", "S11_183"), ctx.GetValueBool("S11", "S11_184")));
}
void S11T22025::S11_S11_186_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_178"), ctx.GetValue("S11", "S11_179"), ctx.GetValue("S11", "S11_180"), ctx.GetValue("S11", "S11_181"), ctx.GetValue("S11", "S11_182")));
}

// --- Row 19.
void S11T22025::S11_S11_187_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_188"), 0.0));
}
void S11T22025::S11_S11_194_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_193") && ctx.gt(ctx.GetValue("S11", "S11_192"), 0.0));
}
void S11T22025::S11_S11_195_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_188"), ctx.GetValueBool("S11", "S11_193"), ctx.GetValueBool("S11", "S11_194")));
}
void S11T22025::S11_S11_196_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_188"), ctx.GetValue("S11", "S11_189"), ctx.GetValue("S11", "S11_190"), ctx.GetValue("S11", "S11_191"), ctx.GetValue("S11", "S11_192")));
}

// --- Row 20.
void S11T22025::S11_S11_197_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_198"), 0.0));
}
void S11T22025::S11_S11_204_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_203") && ctx.gt(ctx.GetValue("S11", "S11_202"), 0.0));
}
void S11T22025::S11_S11_205_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_198"), ctx.GetValueBool("S11", "S11_203"), ctx.GetValueBool("S11", "S11_204")));
}
void S11T22025::S11_S11_206_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_198"), ctx.GetValue("S11", "S11_199"), ctx.GetValue("S11", "S11_200"), ctx.GetValue("S11", "S11_201"), ctx.GetValue("S11", "S11_202")));
}

// --- Row 21.
void S11T22025::S11_S11_207_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_208"), 0.0));
}
void S11T22025::S11_S11_214_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_213") && ctx.gt(ctx.GetValue("S11", "S11_212"), 0.0));
}
void S11T22025::S11_S11_215_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_208"), ctx.GetValueBool("S11", "S11_213"), ctx.GetValueBool("S11", "S11_214")));
}
void S11T22025::S11_S11_216_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_208"), ctx.GetValue("S11", "S11_209"), ctx.GetValue("S11", "S11_210"), ctx.GetValue("S11", "S11_211"), ctx.GetValue("S11", "S11_212")));
}

// --- Row 22.
void S11T22025::S11_S11_217_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S11", "S11_218"), 0.0));
}
void S11T22025::S11_S11_224_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S11", "S11_223") && ctx.gt(ctx.GetValue("S11", "S11_222"), 0.0));
}
void S11T22025::S11_S11_225_Script(ExecutionContext& ctx) {
  assignAmount(ctx, sectionEightyFiveCode(ctx, ctx.GetValue("S11", "S11_218"), ctx.GetValueBool("S11", "S11_223"), ctx.GetValueBool("S11", "S11_224")));
}
void S11T22025::S11_S11_226_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValue("S11", "S11_218"), ctx.GetValue("S11", "S11_219"), ctx.GetValue("S11", "S11_220"), ctx.GetValue("S11", "S11_221"), ctx.GetValue("S11", "S11_222")));
}

}  // namespace sabrenix
