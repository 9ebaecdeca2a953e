// The field scripts of the review page "Diags": its heading and the condition
// of each box, over the T2 jacket, the identification form and the federal
// schedules.
#include "diagnostics/DiagsT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Heading and hidden fields.

void DiagsT22025::Diags_Diags_1_Script(ExecutionContext& ctx) { ctx.AssignNum("Diags", "Diags_1", ctx.CurrentMultiple(), 1); }
void DiagsT22025::Diags_Diags_67_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 55)});
}
void DiagsT22025::Diags_Diags_68_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("AccountNo"), ctx.GetSystemText("BN")});
}
void DiagsT22025::Diags_Diags_69_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("TheYear")}); }
void DiagsT22025::Diags_Diags_71_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
// An Ontario-harmonized return with an Ontario row in the allocation table.
void DiagsT22025::Diags_Diags_64_Script(ExecutionContext& ctx) {
  const Decimal ontarioRow = ctx.add(ctx.add(ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5Line153")),
                                     ctx.GetValue("S5", "S5_195"));
  ctx.AssignBool("Diags", "Diags_64", ctx.CurrentMultiple(),
                 ctx.GetValueBool("T2_1", "ONHarmonized") && ctx.notEquals(ontarioRow, 0));
}

// --- T2 jacket and identification.

// A mailing address change (line 020) with the new address incomplete.
void DiagsT22025::Diags_Diags_2_Script(ExecutionContext& ctx) {
  const bool noStreet = ctx.IfBlank(ctx.GetValueStr("ID", "Mail1")) && ctx.IfBlank(ctx.GetValueStr("ID", "Mail2"));
  const bool incomplete =
      noStreet || ctx.IfBlank(ctx.GetValueStr("ID", "Mail3")) || ctx.IfBlank(ctx.GetValueStr("ID", "Line028"));
  ctx.AssignBool("Diags", "Diags_2", ctx.CurrentMultiple(), ctx.GetValueBool("ID", "Line020") && incomplete);
}
// The location of books and records incomplete (lines 031 to 038).
void DiagsT22025::Diags_Diags_3_Script(ExecutionContext& ctx) {
  const bool incomplete =
      ctx.IfBlank(ctx.GetValueStr("T2_1", "T2Line031")) || ctx.IfBlank(ctx.GetValueStr("T2_1", "T2Line035")) ||
      ctx.IfBlank(ctx.GetValueStr("T2_1", "T2Line036")) || ctx.IfBlank(ctx.GetValueStr("T2_1", "T2Line038"));
  ctx.AssignBool("Diags", "Diags_3", ctx.CurrentMultiple(), incomplete);
}
void DiagsT22025::Diags_Diags_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_5", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("T2_8", "Line800"), 0) && ctx.equals(ctx.GetValue("T2_8", "Line801"), 0));
}
// Tax withheld on a non-resident return (jurisdiction 15).
void DiagsT22025::Diags_Diags_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_6", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("T2_8", "Line800"), 0) && ctx.equals(ctx.GetSystemValue("Province"), 15));
}
// Line 957 and the telephone number of line 959 disagree.
void DiagsT22025::Diags_Diags_7_Script(ExecutionContext& ctx) {
  const bool sameContact = ctx.GetValueBool("ID", "Line957");
  const bool noTelephone = ctx.IfBlank(ctx.GetValueStr("ID", "Line959"));
  ctx.AssignBool("Diags", "Diags_7", ctx.CurrentMultiple(), sameContact != noTelephone);
}
// A substantive CCPC (line 290) in a year ending before 8 April 2022.
void DiagsT22025::Diags_Diags_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_8", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "T2Line290Yes") && ctx.lt(ctx.GetSystemValue("FYEnd"), 2022.098));
}
void DiagsT22025::Diags_SCCPCNotprivate_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "SCCPCNotprivate", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "T2Line290Yes") && !ctx.GetValueBool("ID", "T2_1_56"));
}
void DiagsT22025::Diags_SCCPCNotCdn_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "SCCPCNotCdn", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "T2Line290Yes") && !ctx.GetValueBool("ID", "Canadian"));
}

// --- Schedule 1.

// Political contributions added back below the provincial ones claimed.
void DiagsT22025::Diags_Diags_9_Script(ExecutionContext& ctx) {
  const Decimal provincial = ctx.Sum(
      "Diags", {ctx.GetValue("S5_5", "S5Line890"), ctx.GetValue("S5_2", "S5Line891"), ctx.GetValue("S5_3", "S5Line893"),
                ctx.GetValue("S525", "S525Line120"), ctx.GetValue("S5_7", "S5Line897"), ctx.GetValue("S5_7", "S5Line898"),
                ctx.GetValue("S5_7", "S5Line899")});
  ctx.AssignBool("Diags", "Diags_9", ctx.CurrentMultiple(), ctx.lt(ctx.GetValue("S1", "S1Line114"), provincial));
}
void DiagsT22025::Diags_Diags_10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_10", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S1", "S1Line112"), ctx.GetValue("G9367", "G9367_8522total")));
}

// --- Schedule 3.

void DiagsT22025::Diags_Diags_12_Script(ExecutionContext& ctx) {
  if (ctx.GetValueBool("S3A", "InvalidS3230") || ctx.GetValueBool("S3A", "InvalidS3240Y") ||
      ctx.GetValueBool("S3A", "InvalidS3240N")) {
    ctx.AssignBool("Diags", "Diags_12", ctx.CurrentMultiple(), true);
    return;
  }
  const Decimal rows =
      ctx.Sum("S3B", {ctx.GetValue("S3B", "S3B_145"), ctx.GetValue("S3B", "S3B_146"), ctx.GetValue("S3B", "S3B_147"),
                      ctx.GetValue("S3B", "S3B_148"), ctx.GetValue("S3B", "S3B_149"), ctx.GetValue("S3B", "S3B_150"),
                      ctx.GetValue("S3B", "S3B_151"), ctx.GetValue("S3B", "S3B_152"), ctx.GetValue("S3B", "S3B_153")});
  ctx.AssignBool("Diags", "Diags_12", ctx.CurrentMultiple(), ctx.notEquals(rows, 0));
}
// Taxable dividends paid by a CCPC all year, none of them eligible.
void DiagsT22025::Diags_Diags_13_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.add(ctx.GetValue("S3B", "S3ColumnD"), ctx.GetValue("S3B", "S3Line450"));
  const Decimal eligible = ctx.add(ctx.GetValue("S3B", "S3ColumnD1"), ctx.GetValue("S3B", "S3Line450a"));
  ctx.AssignBool("Diags", "Diags_13", ctx.CurrentMultiple(),
                 ctx.gt(paid, 0) && ctx.equals(eligible, 0) && ctx.GetValueBool("T2_4", "CCPCAllYear"));
}
// Eligible dividends paid by a corporation that was not a CCPC all year.
void DiagsT22025::Diags_Diags_14_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.add(ctx.GetValue("S3B", "S3ColumnD1"), ctx.GetValue("S3B", "S3Line450a"));
  ctx.AssignBool("Diags", "Diags_14", ctx.CurrentMultiple(),
                 ctx.gt(eligible, 0) && !ctx.GetValueBool("T2_4", "CCPCAllYear"));
}

// --- Schedule 4.

// Non-capital losses applied and carried back beyond subtotal 1P, by more than 1.
void DiagsT22025::Diags_Diags_15_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.add(ctx.GetValue("SCH4_2", "S4_26"), ctx.GetValue("SCH4_2", "S4_34"));
  ctx.AssignBool("Diags", "Diags_15", ctx.CurrentMultiple(),
                 ctx.gt(ctx.subtract(claimed, ctx.GetValue("S4", "S4_21")), 1));
}
void DiagsT22025::Diags_Diags_16_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_16", ctx.CurrentMultiple(), ctx.GetValue("SCH4_2", "CLError"));
}
void DiagsT22025::Diags_Diags_17_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.add(ctx.GetValue("SCH4_3", "SCH4_2_36"), ctx.GetValue("SCH4_3", "SCH4_2_44"));
  ctx.AssignBool("Diags", "Diags_17", ctx.CurrentMultiple(), ctx.gt(claimed, ctx.GetValue("SCH4_3", "sanCalc61")));
}
void DiagsT22025::Diags_Diags_18_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_18", ctx.CurrentMultiple(), ctx.GetValue("Sch4_5", "RFLError"));
}
void DiagsT22025::Diags_Diags_19_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.add(ctx.GetValue("Sch4_5", "SCH4_3_28"), ctx.GetValue("Sch4_5", "SCH4_3_33"));
  ctx.AssignBool("Diags", "Diags_19", ctx.CurrentMultiple(), ctx.gt(claimed, ctx.GetValue("Sch4_5", "SCH4_3_25")));
}
// Losses carried back against Part IV tax beyond the Part IV tax.
void DiagsT22025::Diags_Diags_20_Script(ExecutionContext& ctx) {
  const Decimal carriedBack = ctx.add(ctx.add(ctx.GetValue("SCH4_2", "S4Line911"), ctx.GetValue("SCH4_2", "S4Line912")),
                                      ctx.GetValue("SCH4_2", "S4Line913"));
  ctx.AssignBool("Diags", "Diags_20", ctx.CurrentMultiple(), ctx.gt(carriedBack, ctx.GetValue("S3_2", "PtIVTaxPayable")));
}
void DiagsT22025::Diags_Diags_21_Script(ExecutionContext& ctx) {
  const Decimal applied = ctx.add(ctx.GetValue("SCH4_2", "S4Line135"), ctx.GetValue("SCH4_3", "S4Line335"));
  ctx.AssignBool("Diags", "Diags_21", ctx.CurrentMultiple(), ctx.gt(applied, 0));
}
void DiagsT22025::Diags_Diags_22_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_22", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S4", "S4Line100"), 0));
}
void DiagsT22025::Diags_Diags_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_23", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("Sch4_6", "LPLosses"), 0) && ctx.equals(ctx.GetValue("Sch4_7", "S4LPLosses"), 0));
}
void DiagsT22025::Diags_Diags_24_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.GetValueBool("Sch4_6", "InvalidS4604") || ctx.GetValueBool("Sch4_6", "InvalidS4675") ||
                       ctx.GetValueBool("Sch4_6", "InvalidS4630") || ctx.GetValueBool("Sch4_6", "InvalidS4660");
  ctx.AssignBool("Diags", "Diags_24", ctx.CurrentMultiple(), invalid);
}
void DiagsT22025::Diags_Diags_25_Script(ExecutionContext& ctx) { ctx.AssignNum("Diags", "Diags_25", ctx.CurrentMultiple(), 0); }

// --- Schedule 5.

void DiagsT22025::Diags_BadAllocReg_Script(ExecutionContext& ctx) {
  const std::string regulation = ctx.GetValueStr("S5", "S5Line100");
  ctx.AssignBool("Diags", "BadAllocReg", ctx.CurrentMultiple(),
                 regulation == "403" || regulation == "404" || regulation == "405");
}
// A multiple-jurisdiction return (12) without salaries or gross revenue.
void DiagsT22025::Diags_Diags_27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_27", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetSystemValue("Province"), 12) && ctx.equals(ctx.GetValue("S5", "S5Line129"), 0) &&
                     ctx.equals(ctx.GetValue("S5", "S5Line169"), 0));
}
void DiagsT22025::Diags_Diags_28_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_28", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S5_2", "S5Line521") && ctx.IfBlank(ctx.GetValueStr("S5_2", "S5Line821")));
}
// The Newfoundland and Labrador resort property credit is limited to $50,000.
void DiagsT22025::Diags_Diags_281_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_281", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S5_2", "S5Line507"), 50000));
}
void DiagsT22025::Diags_Diags_282_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_282", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S5_3", "S5Line556") && ctx.IfBlank(ctx.GetValueStr("S5_3", "S5Line834")));
}
void DiagsT22025::Diags_Diags_283_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_283", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S5_3", "S5Line567") && ctx.IfBlank(ctx.GetValueStr("S5_3", "S5Line838")));
}
void DiagsT22025::Diags_Diags_284_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_284", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S5_3", "S5Line569") && ctx.IfBlank(ctx.GetValueStr("S5_3", "S5Line839")));
}
void DiagsT22025::Diags_Diags_285_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_285", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S5_6", "S5Line656") && ctx.IfBlank(ctx.GetValueStr("S5_6", "S5Line882")));
}
// The Ontario co-operative education credit differs from amount M of Schedule 550.
void DiagsT22025::Diags_Diags_29_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_29", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S5_4", "S5Line452"), ctx.GetValue("S550_3", "S550LineM")));
}
// Ontario credits this program cannot claim.
void DiagsT22025::Diags_Diags_30_Script(ExecutionContext& ctx) {
  const Decimal credits = ctx.Sum(
      "Diags", {ctx.GetValue("S5_4", "S5Line410"), ctx.GetValue("S5_4", "S5Line280"), ctx.GetValue("S5_4", "S5Line456"),
                ctx.GetValue("S5_4", "S5Line458"), ctx.GetValue("S5_4", "S5Line460"), ctx.GetValue("S5_4", "S5Line462")});
  ctx.AssignBool("Diags", "Diags_30", ctx.CurrentMultiple(), ctx.notEquals(credits, 0));
}

// --- Schedule 6.

// Realized gains on the income statement while Schedule 6 is not included.
void DiagsT22025::Diags_EmptyS6_Script(ExecutionContext& ctx) {
  const bool gains = ctx.notEquals(ctx.GetValue("G8299_1", "G8299_8210"), 0) ||
                     ctx.notEquals(ctx.GetValue("G8299_1", "G8299_8211total"), 0) ||
                     ctx.notEquals(ctx.GetValue("G8299_1", "G8299_8212"), 0);
  ctx.AssignBool("Diags", "EmptyS6", ctx.CurrentMultiple(), gains && ctx.equals(ctx.GetValue("S6", "IncludeT2S6"), 0));
}
// A listed-personal-property gain or loss without proceeds (column 620).
void DiagsT22025::Diags_Diags_31_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_31", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetValue("S6_3", "PreciousProceeds1"), 0) && ctx.notEquals(ctx.GetValue("S6_3", "S6_2_64"), 0));
}

// --- Schedule 8: these checks are no longer made.

void DiagsT22025::Diags_Diags_32_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_32", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void DiagsT22025::Diags_Diags_33_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_33", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void DiagsT22025::Diags_Diags_34_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_34", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void DiagsT22025::Diags_Diags_35_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_35", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void DiagsT22025::Diags_Diags_36_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_36", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }
void DiagsT22025::Diags_Diags_37_Script(ExecutionContext& ctx) { ctx.Assign("Diags", "Diags_37", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

// --- Schedules 9, 10 and 11.

void DiagsT22025::Diags_Diags_38_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_38", ctx.CurrentMultiple(), ctx.GetValue("S9", "InvalidS9500"));
}
void DiagsT22025::Diags_Diags_39_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_39", ctx.CurrentMultiple(), ctx.GetValue("S9", "InvalidS9300"));
}
void DiagsT22025::Diags_Diags_40_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_40", ctx.CurrentMultiple(), ctx.GetValue("S9", "InvalidS9400"));
}
// Related corporations while Schedule 33 line 690 exceeds $100,000,000.
void DiagsT22025::Diags_Diags_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_41", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S9", "nRelateds"), 0) && ctx.gt(ctx.GetValue("SCH33_2", "S33Line690"), 100000000));
}
void DiagsT22025::Diags_EmptyS10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "EmptyS10", ctx.CurrentMultiple(),
                 ctx.IfForm("S10") && ctx.equals(ctx.GetValue("S10", "IncludeT2S10"), 0));
}
void DiagsT22025::Diags_Diags_42_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_42", ctx.CurrentMultiple(), ctx.GetValue("S11", "InvalidS11"));
}

// --- Schedules 12 to 15.

// An invalid entry on any page of Schedule 12, or line 170 without lines 150 to 160.
void DiagsT22025::Diags_Diags_43_Script(ExecutionContext& ctx) {
  const bool line170Alone = ctx.notEquals(ctx.GetValue("S12", "S12Line170"), 0) &&
                            ctx.equals(ctx.GetValue("S12", "S12Line150"), 0) &&
                            ctx.equals(ctx.GetValue("S12", "S12Line155"), 0) &&
                            ctx.equals(ctx.GetValue("S12", "S12Line160"), 0);
  const bool invalid =
      ctx.GetValueBool("S12", "S12_27") || ctx.GetValueBool("S12", "S12_28") || line170Alone ||
      ctx.GetValueBool("S12_2", "S12_2_34") || ctx.GetValueBool("S12_2", "S12_2_35") ||
      ctx.GetValueBool("S12_3", "S12_3_36") || ctx.GetValueBool("S12_3", "S12_3_37") ||
      ctx.GetValueBool("S12_4", "S12_4_29") || ctx.GetValueBool("S12_4", "S12_4_30") ||
      ctx.GetValueBool("SCH12_5", "SCH12_5_16") || ctx.GetValueBool("SCH12_5", "SCH12_5_17") ||
      ctx.notEquals(ctx.add(ctx.GetValue("SCH12_6", "SCH12_6_67"), ctx.GetValue("SCH12_6", "SCH12_6_133")), 0);
  ctx.AssignBool("Diags", "Diags_43", ctx.CurrentMultiple(), invalid);
}
void DiagsT22025::Diags_Diags_44_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_44", ctx.CurrentMultiple(), ctx.GetValue("S13", "InvalidS13"));
}
void DiagsT22025::Diags_Diags_45_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_45", ctx.CurrentMultiple(), ctx.GetValue("S14", "InvalidS14"));
}
void DiagsT22025::Diags_Diags_46_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_46", ctx.CurrentMultiple(), ctx.GetValue("S15", "InvalidS15"));
}

// --- Schedule 16.

// A current-year deduction (line 113) at different rates ("No" at line 200)
// without the business with members or non-members (lines 110, 111).
void DiagsT22025::Diags_Diags_47_Script(ExecutionContext& ctx) {
  const bool missingBusiness =
      ctx.equals(ctx.GetValue("S16", "S16Line110"), 0) || ctx.equals(ctx.GetValue("S16", "S16Line111"), 0);
  ctx.AssignBool("Diags", "Diags_47", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S16_2", "S16Line113"), 0) && ctx.GetValueBool("S16", "S16_24") && missingBusiness);
}
void DiagsT22025::Diags_Diags_48_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.equals(ctx.GetValue("S16_3", "S16Line118"), 0) ||
                          ctx.equals(ctx.GetValue("S16_3", "S16Line119"), 0) || ctx.GetValueBool("S16_3", "S16Line120");
  ctx.AssignBool("Diags", "Diags_48", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetValue("S16", "S16Line200"), 0) && ctx.GetValueBool("S16_3", "S16Line121") &&
                     incomplete);
}
// Tax-deferred co-operative shares (line 209) without "Yes" at line 150.
void DiagsT22025::Diags_Diags_49_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_49", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S16", "S16Line209"), 0) && ctx.GetValueBool("S16", "S16_11"));
}
// Alberta and Canadian active business incomes differ while patronage
// dividends leave a positive income.
void DiagsT22025::Diags_Diags_50_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_50", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S7", "AlbertaABI"), ctx.GetValue("S7_4", "CanadianABI")) &&
                     ctx.gt(ctx.GetValue("S16_3", "ABIPostPatronage"), 0));
}
// Line 119 without the percentage of Part 1.
void DiagsT22025::Diags_Diags_51_Script(ExecutionContext& ctx) {
  const bool missing = ctx.IfForm("S16") && ctx.GetValueBool("S16_3", "S16Line119") &&
                       ctx.equals(ctx.GetValue("S16_3", "S16_3_5"), 0);
  ctx.Assign("Diags", "Diags_51", ctx.CurrentMultiple(), ctx.ToDecimal(missing ? 1 : 0));
}

// --- Schedules 19, 21, 23 and 49.

void DiagsT22025::Diags_Diags_52_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_52", ctx.CurrentMultiple(), ctx.GetValue("S19", "S19Invalid"));
}
void DiagsT22025::Diags_Diags_53_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_53", ctx.CurrentMultiple(), ctx.GetValue("S19", "S19BadPercentage"));
}
void DiagsT22025::Diags_Diags_54_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_54", ctx.CurrentMultiple(), ctx.GetValue("S21", "FNBTCInvalid"));
}
void DiagsT22025::Diags_Diags_55_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_55", ctx.CurrentMultiple(), ctx.GetValue("S21", "FBTCInvalid"));
}
void DiagsT22025::Diags_Diags_56_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_56", ctx.CurrentMultiple(),
                 ctx.GetValueBool("S21_2", "InvalidS21P3") || ctx.GetValueBool("S21_2", "InvalidS21P4b"));
}
void DiagsT22025::Diags_Diags_57_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags", "Diags_57", ctx.CurrentMultiple(), ctx.GetValue("S21_2", "InvalidS21P4b"));
}
// The expenditure limits allocated over the copies of Schedule 49 above $3,000,000.
void DiagsT22025::Diags_Diags_59_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_59", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S49", "TotalExpLimit"), 3000000));
}
// The whole part of the limit allocated (line 410) above the limit available.
void DiagsT22025::Diags_Diags_60_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags", "Diags_60", ctx.CurrentMultiple(),
                 ctx.gt(ctx.Floor(ctx.GetValue("S49", "S49_88")), ctx.GetValue("S49", "TotExpLimit")));
}

}  // namespace sabrenix
