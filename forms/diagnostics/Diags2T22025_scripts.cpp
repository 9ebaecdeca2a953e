// The field scripts of the review page "Diags2": its heading and the
// condition of each box over the federal schedules 24 to 125.
#include "diagnostics/Diags2T22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The review rows of an unbuilt list are flags or counts: the box holds the total.
Decimal flag(ExecutionContext& ctx, bool set) { return ctx.ToDecimalBool(set); }

}  // namespace

// --- Heading.

void Diags2T22025::Diags2_Diags2_62_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 55)});
}
void Diags2T22025::Diags2_Diags2_63_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("AccountNo"), ctx.GetSystemText("BN")});
}
void Diags2T22025::Diags2_Diags2_64_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("TheYear")}); }
void Diags2T22025::Diags2_Diags2_65_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
void Diags2T22025::Diags2_Diags2_1_Script(ExecutionContext& ctx) { ctx.AssignNum("Diags2", "Diags2_1", ctx.CurrentMultiple(), 0); }

// --- Schedules 24 and 25.

// A first return whose Schedule 24 names not exactly one type of corporation,
// or flags a predecessor row.
void Diags2T22025::Diags2_Diags2_2_Script(ExecutionContext& ctx) {
  const Decimal types = ctx.add(ctx.add(ctx.GetValue("S24", "S24_38"), ctx.GetValue("S24", "S24_40")),
                                flag(ctx, ctx.GetValueBool("S24", "S2499")));
  const Decimal predecessors =
      ctx.Sum("S24", {ctx.GetValue("S24", "S24_49"), ctx.GetValue("S24", "S24_57"), ctx.GetValue("S24", "S24_65"),
                      ctx.GetValue("S24", "S24_73"), ctx.GetValue("S24", "S24_81"), ctx.GetValue("S24", "S24_89")});
  ctx.AssignBool("Diags2", "Diags2_2", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "Line070") && (!ctx.equals(types, 1) || ctx.notEquals(predecessors, 0)));
}
void Diags2T22025::Diags2_Diags2_3_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_3", ctx.CurrentMultiple(), ctx.GetValue("S25", "BadS25Line300"));
}
void Diags2T22025::Diags2_Diags2_4_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_4", ctx.CurrentMultiple(), ctx.GetValue("S25", "BadS25"));
}

// --- Schedules 27, 28 and 29.

namespace {
// Lines 2741 and 2743, or 2742 and 2744, of Schedule 27 both nil.
bool s27PairMissing(ExecutionContext& ctx) {
  const bool first = ctx.equals(ctx.GetValue("S27", "S27Line2741"), 0) && ctx.equals(ctx.GetValue("S27", "S27Line2743"), 0);
  const bool second = ctx.equals(ctx.GetValue("S27", "S27Line2742"), 0) && ctx.equals(ctx.GetValue("S27", "S27Line2744"), 0);
  return first || second;
}
}  // namespace

// A deduction of a corporation that is not a small manufacturer, above $200,000.
void Diags2T22025::Diags2_Diags2_5_Script(ExecutionContext& ctx) {
  const bool over = ctx.gt(ctx.GetValue("S27", "S27_11"), 200000) || ctx.gt(ctx.GetValue("S27", "S27_13"), 200000) ||
                    ctx.gt(ctx.GetValue("S27", "S27_15"), 200000);
  ctx.AssignBool("Diags2", "Diags2_5", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S27", "MPPD"), 0) && ctx.GetValueBool("S27_WS", "MPPDLarge") && over &&
                     s27PairMissing(ctx));
}
void Diags2T22025::Diags2_Diags2_6_Script(ExecutionContext& ctx) {
  const bool none = ctx.equals(ctx.GetValue("S27", "S27_11"), 0) && ctx.equals(ctx.GetValue("S27", "S27_13"), 0);
  ctx.AssignBool("Diags2", "Diags2_6", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S27_WS", "MPPDLarge") && ctx.notEquals(ctx.GetValue("S27", "MPPD"), 0) && none &&
                     s27PairMissing(ctx));
}
void Diags2T22025::Diags2_Diags2_7_Script(ExecutionContext& ctx) {
  const bool all = ctx.notEquals(ctx.GetValue("S27", "S27_42"), 0) && ctx.notEquals(ctx.GetValue("S27", "S27_43"), 0) &&
                   ctx.notEquals(ctx.GetValue("S27", "S27_44"), 0) && ctx.notEquals(ctx.GetValue("S27", "S27_45"), 0);
  ctx.AssignBool("Diags2", "Diags2_7", ctx.CurrentMultiple(), all);
}
void Diags2T22025::Diags2_Diags2_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_8", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S27_WS", "MPPDLarge") && ctx.GetValueBool("S27_WS", "MPPDSmallEligible"));
}
// Rows of Schedule 28 without a name or a complete business number.
void Diags2T22025::Diags2_Diags2_9_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum(
      "S28", {ctx.GetValue("S28", "S28_19"),  ctx.GetValue("S28", "S28_29"),  ctx.GetValue("S28", "S28_39"),
              ctx.GetValue("S28", "S28_49"),  ctx.GetValue("S28", "S28_59"),  ctx.GetValue("S28", "S28_69"),
              ctx.GetValue("S28", "S28_79"),  ctx.GetValue("S28", "S28_89"),  ctx.GetValue("S28", "S28_99"),
              ctx.GetValue("S28", "S28_109"), ctx.GetValue("S28", "S28_119"), ctx.GetValue("S28", "S28_129"),
              ctx.GetValue("S28", "S28_139"), ctx.GetValue("S28", "S28_149"), ctx.GetValue("S28", "S28_159"),
              ctx.GetValue("S28", "S28_169"), ctx.GetValue("S28", "S28_179"), ctx.GetValue("S28", "S28_189"),
              ctx.GetValue("S28", "S28_199"), ctx.GetValue("S28", "S28_209")});
  ctx.Assign("Diags2", "Diags2_9", ctx.CurrentMultiple(), rows);
}
void Diags2T22025::Diags2_Diags2_10_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_10", ctx.CurrentMultiple(), ctx.GetValue("S28", "S28Error"));
}
void Diags2T22025::Diags2_Diags2_11_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_11", ctx.CurrentMultiple(), ctx.GetValue("S29", "InvalidS29"));
}
void Diags2T22025::Diags2_Diags2_12_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_12", ctx.CurrentMultiple(), ctx.GetValue("S29", "S29BadPaymentCode"));
}

// --- Schedule 31.

void Diags2T22025::Diags2_Diags2_13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_13", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S31_6", "ITCClaim"), 0));
}
void Diags2T22025::Diags2_Diags2_14_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S31_3", {ctx.GetValue("S31_3", "S31_3_14"), ctx.GetValue("S31_3", "S31_3_23"),
                                         ctx.GetValue("S31_3", "S31_3_32"), ctx.GetValue("S31_3", "S31_3_41")});
  ctx.Assign("Diags2", "Diags2_14", ctx.CurrentMultiple(), rows);
}
// A carry-back of the credit on qualified property with lines 235 to 250 nil.
void Diags2T22025::Diags2_Diags2_15_Script(ExecutionContext& ctx) {
  const Decimal lines = ctx.add(ctx.add(ctx.GetValue("S31_4", "S31Line235"), ctx.GetValue("S31_4", "S31Line240")),
                                ctx.GetValue("S31_4", "S31Line250"));
  ctx.AssignBool("Diags2", "Diags2_15", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S31_4", "S31_3_84"), 0) && ctx.equals(lines, 0));
}
// A carry-back of the credit on SR&ED expenditures with lines 540 and 550 nil.
void Diags2T22025::Diags2_Diags2_16_Script(ExecutionContext& ctx) {
  const Decimal lines = ctx.add(ctx.GetValue("S31_5", "S31Line540"), ctx.GetValue("S31_5", "S31Line550"));
  ctx.AssignBool("Diags2", "Diags2_16", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S31_6", "S31_5_46"), 0) && ctx.equals(lines, 0));
}
void Diags2T22025::Diags2_Diags2_17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_17", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S31_11", "S31Line611") && ctx.equals(ctx.GetValue("S9", "IncludeT2S9"), 0));
}
void Diags2T22025::Diags2_Diags2_18_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_18", ctx.CurrentMultiple(),
                 !ctx.GetValueBool("S31_11", "S31Line611") && ctx.notEquals(ctx.GetValue("S31_11", "S31Line640"), 0) &&
                     ctx.notEquals(ctx.GetValue("S9", "IncludeT2S9"), 0));
}
void Diags2T22025::Diags2_Diags2_19_Script(ExecutionContext& ctx) { ctx.Assign("Diags2", "Diags2_19", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void Diags2T22025::Diags2_Diags2_20_Script(ExecutionContext& ctx) { ctx.Assign("Diags2", "Diags2_20", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void Diags2T22025::Diags2_Diags2_21_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_21", ctx.CurrentMultiple(), ctx.GetValue("S31_11", "S31_11_12"));
}
void Diags2T22025::Diags2_Diags2_22_Script(ExecutionContext& ctx) { ctx.Assign("Diags2", "Diags2_22", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
// Credits carried forward from a year before they could arise.
void Diags2T22025::Diags2_Diags2_23_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum(
      "S31_ITC",
      {ctx.GetValue("S31_ITC", "S31_ITC_40"),  ctx.GetValue("S31_ITC", "S31_ITC_54"),  ctx.GetValue("S31_ITC", "S31_ITC_68"),
       ctx.GetValue("S31_ITC", "S31_ITC_82"),  ctx.GetValue("S31_ITC", "S31_ITC_96"),  ctx.GetValue("S31_ITC", "S31_ITC_111"),
       ctx.GetValue("S31_ITC", "S31_ITC_126"), ctx.GetValue("S31_ITC", "S31_ITC_141"), ctx.GetValue("S31_ITC", "S31_ITC_156"),
       ctx.GetValue("S31_ITC", "S31_ITC_173"), ctx.GetValue("S31_ITC", "S31_ITC_190"), ctx.GetValue("S31_ITC", "S31_ITC_207"),
       ctx.GetValue("S31_ITC", "S31_ITC_224"), ctx.GetValue("S31_ITC", "S31_ITC_241"), ctx.GetValue("S31_ITC", "S31_ITC_258"),
       ctx.GetValue("S31_ITC", "S31_ITC_275"), ctx.GetValue("S31_ITC", "S31_ITC_292"), ctx.GetValue("S31_ITC", "S31_ITC_309"),
       ctx.GetValue("S31_ITC", "S31_ITC_326")});
  ctx.Assign("Diags2", "Diags2_23", ctx.CurrentMultiple(), rows);
}

// --- Schedule 32 (form T661) and form T1263.

// The funding percentages (1 is 100 %) entered but not adding up to 100 %.
void Diags2T22025::Diags2_Diags2_24_Script(ExecutionContext& ctx) {
  const Decimal funding = ctx.GetValue("T661_7", "SRED370");
  ctx.AssignBool("Diags2", "Diags2_24", ctx.CurrentMultiple(), ctx.gt(funding, 0) && !ctx.equals(funding, 1));
}
void Diags2T22025::Diags2_Diags2_25_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_25", ctx.CurrentMultiple(),
                 !ctx.GetValueBool("ID", "Line070") && ctx.IfForm("T661") &&
                     ctx.equals(ctx.GetValue("T661_4", "S32Line435"), 0));
}
void Diags2T22025::Diags2_Diags2_26_Script(ExecutionContext& ctx) {
  const Decimal funding = ctx.Sum(
      "T661_7", {ctx.Absolute(ctx.GetValue("T661_7", "S32Line600")), ctx.Absolute(ctx.GetValue("T661_7", "S32Line602")),
                 ctx.Absolute(ctx.GetValue("T661_7", "S32Line604")), ctx.Absolute(ctx.GetValue("T661_7", "S32Line606")),
                 ctx.Absolute(ctx.GetValue("T661_7", "S32Line608")), ctx.Absolute(ctx.GetValue("T661_7", "S32Line610")),
                 ctx.Absolute(ctx.GetValue("T661_7", "S32Line612")), ctx.Absolute(ctx.GetValue("T661_7", "S32Line614")),
                 ctx.Absolute(ctx.GetValue("T661_7", "S32Line616")), ctx.Absolute(ctx.GetValue("T661_7", "S32Line618"))});
  ctx.AssignBool("Diags2", "Diags2_26", ctx.CurrentMultiple(), ctx.IfForm("T661") && ctx.equals(funding, 0));
}
void Diags2T22025::Diags2_Diags2_27_Script(ExecutionContext& ctx) {
  const bool missing =
      ctx.equals(ctx.GetValue("T661_7", "S32Line632"), 0) || ctx.equals(ctx.GetValue("T661_7", "S32Line634"), 0) ||
      ctx.equals(ctx.GetValue("T661_7", "S32Line636"), 0) || ctx.equals(ctx.GetValue("T661_7", "S32Line638"), 0);
  ctx.AssignBool("Diags2", "Diags2_27", ctx.CurrentMultiple(), ctx.IfForm("T661") && missing);
}
void Diags2T22025::Diags2_Diags2_28_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_28", ctx.CurrentMultiple(),
                 ctx.IfForm("T661") && ctx.equals(ctx.GetValue("T661_2", "IncludeT2S60"), 0));
}
void Diags2T22025::Diags2_Diags2_29_Script(ExecutionContext& ctx) {
  const Decimal entries = ctx.Sum("T661_6", {ctx.GetValue("T661_6", "T661_6_25"), ctx.GetValue("T661_6", "T661_6_36"),
                                             ctx.GetValue("T661_6", "T661_6_47"), ctx.GetValue("T661_6", "T661_6_58"),
                                             ctx.GetValue("T661_6", "T661_6_69")});
  ctx.Assign("Diags2", "Diags2_29", ctx.CurrentMultiple(), entries);
}
void Diags2T22025::Diags2_Diags2_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_30", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetValue("T661_4", "S32Line370"), 0) && ctx.IfForm("T1263"));
}
void Diags2T22025::Diags2_Diags2_31_Script(ExecutionContext& ctx) {
  const bool missing = ctx.IfBlank(ctx.GetValueStr("T661", "S32Line100")) ||
                       ctx.IfBlank(ctx.GetValueStr("T661_9", "S32Line165")) ||
                       ctx.equals(ctx.GetValue("T661_9", "S32Line170"), 0);
  ctx.AssignBool("Diags2", "Diags2_31", ctx.CurrentMultiple(), ctx.IfForm("T661") && missing);
}
// A partnership claim (line 151) whose five partnership rows are all empty.
void Diags2T22025::Diags2_Diags2_32_Script(ExecutionContext& ctx) {
  const bool allEmpty = ctx.notEquals(ctx.GetValue("T661", "T661_44"), 0) && ctx.notEquals(ctx.GetValue("T661", "T661_56"), 0) &&
                        ctx.notEquals(ctx.GetValue("T661", "T661_68"), 0) && ctx.notEquals(ctx.GetValue("T661", "T661_80"), 0) &&
                        ctx.notEquals(ctx.GetValue("T661", "T661_92"), 0);
  ctx.AssignBool("Diags2", "Diags2_32", ctx.CurrentMultiple(), ctx.GetValueBool("T661", "S32Line151") && allEmpty);
}
void Diags2T22025::Diags2_Diags2_33_Script(ExecutionContext& ctx) {
  const bool partial = ctx.notEquals(ctx.GetValue("T661", "T661_46"), 0) || ctx.notEquals(ctx.GetValue("T661", "T661_58"), 0) ||
                       ctx.notEquals(ctx.GetValue("T661", "T661_70"), 0) || ctx.notEquals(ctx.GetValue("T661", "T661_82"), 0) ||
                       ctx.notEquals(ctx.GetValue("T661", "T661_94"), 0);
  ctx.AssignBool("Diags2", "Diags2_33", ctx.CurrentMultiple(), partial);
}
void Diags2T22025::Diags2_Diags2_34_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.notEquals(ctx.GetValue("T661", "T661_48"), 0) || ctx.notEquals(ctx.GetValue("T661", "T661_60"), 0) ||
                       ctx.notEquals(ctx.GetValue("T661", "T661_72"), 0) || ctx.notEquals(ctx.GetValue("T661", "T661_84"), 0) ||
                       ctx.notEquals(ctx.GetValue("T661", "T661_96"), 0);
  ctx.AssignBool("Diags2", "Diags2_34", ctx.CurrentMultiple(), invalid);
}
void Diags2T22025::Diags2_Diags2_35_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_35", ctx.CurrentMultiple(),
                 !ctx.GetValueBool("T661", "S32Line151") && ctx.notEquals(ctx.GetValue("T661", "goodDataAtLine153"), 0));
}

// --- Schedules 44 to 62.

void Diags2T22025::Diags2_Diags2_38_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_38", ctx.CurrentMultiple(), ctx.GetValue("S44", "InvalidS44"));
}
void Diags2T22025::Diags2_Diags2_40_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_40", ctx.CurrentMultiple(), ctx.GetValue("S50", "InvalidS50"));
}
void Diags2T22025::Diags2_Diags2_41_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags2", "Diags2_41", ctx.CurrentMultiple(), ctx.GetValue("S50", "BadS50Trust"));
}
// Share percentages (1 is 100 %) above the whole.
void Diags2T22025::Diags2_Diags2_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_42", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S50", "PerComShares"), 1) || ctx.gt(ctx.GetValue("S50", "PerPrefShares"), 1));
}
// Parts 3 and 4 of Schedule 53 not carried to part 1.
void Diags2T22025::Diags2_Diags2_43_Script(ExecutionContext& ctx) {
  const Decimal parts = ctx.add(ctx.GetValue("S53_3", "S53LineEE"), ctx.GetValue("S53_4", "S53LinePP"));
  const Decimal part1 = ctx.add(ctx.add(ctx.GetValue("S53", "S53Line220"), ctx.GetValue("S53", "S53Line230")),
                                ctx.GetValue("S53", "S53Line240"));
  ctx.AssignBool("Diags2", "Diags2_43", ctx.CurrentMultiple(), ctx.notEquals(parts, part1));
}
void Diags2T22025::Diags2_Diags2_44_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S54", {ctx.GetValue("S54", "S54_23"), ctx.GetValue("S54", "S54_32"),
                                       ctx.GetValue("S54", "S54_41"), ctx.GetValue("S54", "S54_50"),
                                       ctx.GetValue("S54", "S54_59")});
  ctx.AssignBool("Diags2", "Diags2_44", ctx.CurrentMultiple(), ctx.gt(rows, 0));
}
// Column 220 of part 2 against the totals of parts 4, 5 and 6.
void Diags2T22025::Diags2_Diags2_45_Script(ExecutionContext& ctx) {
  const Decimal column220 = ctx.Sum("S54", {ctx.GetValue("S54", "S54_18"), ctx.GetValue("S54", "S54_26"),
                                            ctx.GetValue("S54", "S54_35"), ctx.GetValue("S54", "S54_44"),
                                            ctx.GetValue("S54", "S54_53")});
  const Decimal parts = ctx.add(ctx.add(ctx.GetValue("S54_3", "S54LineTPart4"), ctx.GetValue("S54_4", "S54LineTPart5")),
                                ctx.GetValue("S54_5", "S54LineTPart6"));
  ctx.AssignBool("Diags2", "Diags2_45", ctx.CurrentMultiple(), ctx.notEquals(column220, parts));
}
// Schedule 61 names the corporation neither as transferee nor, by the digits
// of its business number, as transferor.
void Diags2T22025::Diags2_Diags2_46_Script(ExecutionContext& ctx) {
  const std::string own = ctx.LeftString(ctx.Numeric(ctx.GetSystemText("BN")), 9);
  const std::string transferor = ctx.LeftString(ctx.Numeric(ctx.GetValueStr("S61", "S61_13")), 9);
  ctx.AssignBool("Diags2", "Diags2_46", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S61", "IncludeS61"), 0) &&
                     ctx.equals(ctx.GetValue("S61", "S61Transferee"), 0) && own != transferor);
}
void Diags2T22025::Diags2_Diags2_47_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_47", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S62", "IncludeS62"), 0) &&
                     ctx.equals(ctx.GetValue("S62", "S62Transferee"), 0) &&
                     ctx.equals(ctx.GetValue("S62", "S62Transferor"), 0));
}
void Diags2T22025::Diags2_Diags2_48_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_48", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S62_2", "S62Line104"), 0) && ctx.equals(ctx.GetValue("S62_2", "S62Line106Xfer"), 0));
}
void Diags2T22025::Diags2_Diags2_49_Script(ExecutionContext& ctx) { ctx.Assign("Diags2", "Diags2_49", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void Diags2T22025::Diags2_Diags2_50_Script(ExecutionContext& ctx) { ctx.Assign("Diags2", "Diags2_50", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

// --- Schedule 91, the GIFI statements and the notes.

// A treaty exemption claimed (line 082) while Schedule 91 is in the return but not included.
void Diags2T22025::Diags2_Diags2_51_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_51", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "Line82") && ctx.IfForm("S91") && ctx.equals(ctx.GetValue("S91", "IncludeS91"), 0));
}
void Diags2T22025::Diags2_Diags2_52_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S91", {ctx.GetValue("S91", "S91_55"), ctx.GetValue("S91", "S91_60"),
                                       ctx.GetValue("S91", "S91_65"), ctx.GetValue("S91", "S91_70"),
                                       ctx.GetValue("S91", "S91_75")});
  ctx.Assign("Diags2", "Diags2_52", ctx.CurrentMultiple(), rows);
}
void Diags2T22025::Diags2_Diags2_53_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S91_2", {ctx.GetValue("S91_2", "S91_2_56"), ctx.GetValue("S91_2", "S91_2_62"),
                                         ctx.GetValue("S91_2", "S91_2_68"), ctx.GetValue("S91_2", "S91_2_74"),
                                         ctx.GetValue("S91_2", "S91_2_80")});
  ctx.Assign("Diags2", "Diags2_53", ctx.CurrentMultiple(), rows);
}
void Diags2T22025::Diags2_Diags2_54_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_54", ctx.CurrentMultiple(), !ctx.IfBlank(ctx.GetValueStr("S91_2", "S91Line211")));
}
// The allowance for doubtful accounts (1061) above the receivables (1060).
void Diags2T22025::Diags2_Diags2_55_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_55", ctx.CurrentMultiple(),
                 ctx.lt(ctx.GetValue("G1599", "G1599_1060"), ctx.GetValue("G1599", "G1599_1061")));
}
// More notes pages than the 125 the agency accepts.
void Diags2T22025::Diags2_Diags2_56_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags2", "Diags2_56", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("Notes", "NotesPage"), 125));
}

// The checks of the operation names of Schedule 125 count the copies through
// pages of another year's library; here they read 0 and stay clear.
void Diags2T22025::Diags2_Diags2_57_Script(ExecutionContext& ctx) {
  const Decimal copies = ctx.add(ctx.add(ctx.GetValue("G125", "S125Page"), ctx.GetValue("S125", "S225Line0003")),
                                 ctx.GetValue("S125S_F", "S126Page"));
  const Decimal names = ctx.add(ctx.add(ctx.GetValue("S125S", "BadS125Line001"), ctx.GetValue("S125S_F", "BadS126Line001")),
                                ctx.GetValue("S125", "BadS225Line001"));
  ctx.Assign("Diags2", "Diags2_57", ctx.CurrentMultiple(), ctx.equals(copies, 1) ? names : ctx.ToDecimal(0));
}
void Diags2T22025::Diags2_Diags2_58_Script(ExecutionContext& ctx) {
  const Decimal copies = ctx.add(ctx.add(ctx.GetValue("G125", "S125Page"), ctx.GetValue("S125", "S225Line0003")),
                                 ctx.GetValue("S125S_F", "S126Page"));
  const Decimal names = ctx.add(ctx.add(ctx.GetValue("S125S", "BadS125Line001"), ctx.GetValue("S125S_F", "BadS126Line001")),
                                ctx.GetValue("S125", "BadS225Line001"));
  ctx.Assign("Diags2", "Diags2_58", ctx.CurrentMultiple(), ctx.gt(copies, 1) ? names : ctx.ToDecimal(0));
}
void Diags2T22025::Diags2_Diags2_59_Script(ExecutionContext& ctx) {
  const Decimal copies = ctx.add(ctx.add(ctx.GetValue("G125", "S125Page"), ctx.GetValue("S125", "S225Line0003")),
                                 ctx.GetValue("S125S_F", "S126Page"));
  const Decimal natures = ctx.add(ctx.add(ctx.GetValue("S125S", "BadS125Line002"), ctx.GetValue("S125S_F", "BadS126Line002")),
                                  ctx.GetValue("S125", "BadS225Line002"));
  ctx.Assign("Diags2", "Diags2_59", ctx.CurrentMultiple(), ctx.equals(copies, 1) ? natures : ctx.ToDecimal(0));
}

}  // namespace sabrenix
