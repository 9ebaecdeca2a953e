// Scripts of T2 page 5: the totals of the business limit assignment table,
// the general tax reductions and the footer.
#include "t2/T2_5T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Personal services business income enters the subtotal only for tax years
// that start after 31 October 2011.
Decimal fromNovember2011(ExecutionContext& ctx, const Decimal& income) {
  const Decimal yearStart = ctx.GetSystemValue("FYStart");
  return ctx.gt(yearStart, 2011.304) ? income : Decimal::zero();  // personal services business rule: 1 November 2011
}

}  // namespace

// --- Specified corporate income and assignment under subsection 125(3.2).

// Column L, rows 1 to 5: the business number with its blanks removed.
void T2_5T22025::T2_5_T2Line495rep_1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2Line495rep_1", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetValueStr("T2_5", "T2Line4951")));
}

void T2_5T22025::T2_5_T2Line495rep_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2Line495rep_2", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetValueStr("T2_5", "T2Line4952")));
}

void T2_5T22025::T2_5_T2Line495rep_3_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2Line495rep_3", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetValueStr("T2_5", "T2Line4953")));
}

void T2_5T22025::T2_5_T2Line495rep_4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2Line495rep_4", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetValueStr("T2_5", "T2Line4954")));
}

void T2_5T22025::T2_5_T2Line495rep_5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2Line495rep_5", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetValueStr("T2_5", "T2Line4955")));
}

// Line 510: income paid under clause 125(1)(a)(i)(B), total of column M.
void T2_5T22025::T2_5_T2Line510_Script(ExecutionContext& ctx) {
  const Decimal row1 = ctx.GetValue("T2_5", "T2Line5001");
  const Decimal row2 = ctx.GetValue("T2_5", "T2Line5002");
  const Decimal row3 = ctx.GetValue("T2_5", "T2Line5003");
  const Decimal row4 = ctx.GetValue("T2_5", "T2Line5004");
  const Decimal row5 = ctx.GetValue("T2_5", "T2Line5005");
  ctx.Assign("T2_5", "T2Line510", ctx.CurrentMultiple(), ctx.Sum("T2_5", {row1, row2, row3, row4, row5}));
}

// Line 515: business limit assigned, total of column N (to amount J on page 4).
void T2_5T22025::T2_5_T2Line515_Script(ExecutionContext& ctx) {
  const Decimal row1 = ctx.GetValue("T2_5", "T2Line5051");
  const Decimal row2 = ctx.GetValue("T2_5", "T2Line5052");
  const Decimal row3 = ctx.GetValue("T2_5", "T2Line5053");
  const Decimal row4 = ctx.GetValue("T2_5", "T2Line5054");
  const Decimal row5 = ctx.GetValue("T2_5", "T2Line5055");
  ctx.Assign("T2_5", "T2Line515", ctx.CurrentMultiple(), ctx.Sum("T2_5", {row1, row2, row3, row4, row5}));
}

// --- Which section applies.

// The CCPC section: a CCPC throughout the year, a cooperative corporation or
// a substantive CCPC.
void T2_5T22025::T2_5_T2_5_1_Script(ExecutionContext& ctx) {
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const bool cooperative = ctx.GetValueBool("ID", "T2_4TypeCorp");
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  ctx.AssignBool("T2_5", "T2_5_1", ctx.CurrentMultiple(), ccpcAllYear || cooperative || substantive);
}

// The section for other corporations: not the CCPC section, and not an
// investment or mutual fund corporation.
void T2_5T22025::T2_5_T2_5_35_Script(ExecutionContext& ctx) {
  const Decimal ccpcSection = ctx.GetValue("T2_5", "T2_5_1");
  const bool notInvestmentCorporation = ctx.GetValueBool("ID", "InvestCorpNo");
  ctx.AssignBool("T2_5", "T2_5_35", ctx.CurrentMultiple(), ctx.bang(ccpcSection) && notInvestmentCorporation);
}

// --- General tax reduction for CCPCs.

// A: taxable income.
void T2_5T22025::T2_5_T2_5_2_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_1");
  ctx.Assign("T2_5", "T2_5_2", ctx.CurrentMultiple(), ctx.multiply(taxableIncome, applies));
}

// B: the lesser of amounts 9B and 9H of Schedule 27, Part 9.
void T2_5T22025::T2_5_T2_5_3_Script(ExecutionContext& ctx) {
  const Decimal amount9B = ctx.GetValue("S27_4", "S27LineV");
  const Decimal amount9H = ctx.GetValue("S27_4", "S27LineY");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_1");
  ctx.Assign("T2_5", "T2_5_3", ctx.CurrentMultiple(), ctx.multiply(ctx.Minimum({amount9B, amount9H}), applies));
}

// Line 432 (D): personal services business income.
void T2_5T22025::T2_5_T2Line432_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("S7_4", "S7Line520");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_1");
  ctx.Assign("T2_5", "T2Line432", ctx.CurrentMultiple(), ctx.multiply(income, applies));
}

// D as it enters subtotal G.
void T2_5T22025::T2_5_vT2Line432_Script(ExecutionContext& ctx) {
  const Decimal line432 = ctx.GetValue("T2_5", "T2Line432");
  ctx.Assign("T2_5", "vT2Line432", ctx.CurrentMultiple(), fromNovember2011(ctx, line432));
}

// E: the least of lines 400, 405, 410 and 428 of page 4.
void T2_5T22025::T2_5_T2_5_6_Script(ExecutionContext& ctx) {
  const Decimal line400 = ctx.GetValue("T2_4", "Line400");
  const Decimal line405 = ctx.GetValue("T2_4", "Line405");
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal line428 = ctx.GetValue("T2_4", "T2Line428");
  ctx.Assign("T2_5", "T2_5_6", ctx.CurrentMultiple(), ctx.Minimum({line400, line405, line410, line428}));
}

// F: aggregate investment income, line 440 of page 6.
void T2_5T22025::T2_5_T2_5_7_Script(ExecutionContext& ctx) {
  const Decimal line440 = ctx.GetValue("T2_6", "Line440");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_1");
  ctx.Assign("T2_5", "T2_5_7", ctx.CurrentMultiple(), ctx.multiply(line440, applies));
}

// G: subtotal of amounts B to F.
void T2_5T22025::T2_5_T2_5_8_Script(ExecutionContext& ctx) {
  const Decimal amountB = ctx.GetValue("T2_5", "T2_5_3");
  const Decimal amountC = ctx.GetValue("T2_5", "T2_5_4");
  const Decimal amountE = ctx.GetValue("T2_5", "T2_5_6");
  const Decimal amountF = ctx.GetValue("T2_5", "T2_5_7");
  const Decimal amountD = ctx.GetValue("T2_5", "vT2Line432");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_1");
  const Decimal subtotal = ctx.add(ctx.add(ctx.add(ctx.add(amountB, amountC), amountE), amountF), amountD);
  ctx.Assign("T2_5", "T2_5_8", ctx.CurrentMultiple(), ctx.multiply(subtotal, applies));
}

// H: amount A minus amount G, not below 0.
void T2_5T22025::T2_5_T2_5_9_Script(ExecutionContext& ctx) {
  const Decimal amountA = ctx.GetValue("T2_5", "T2_5_2");
  const Decimal amountG = ctx.GetValue("T2_5", "T2_5_8");
  ctx.Assign("T2_5", "T2_5_9", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(amountA, amountG)}));
}

// I: the general tax reduction for CCPCs, 13 % of H (to line 638 on page 8).
void T2_5T22025::T2_5_GTRCLineL_Script(ExecutionContext& ctx) {
  const Decimal amountH = ctx.GetValue("T2_5", "T2_5_9");
  ctx.Assign("T2_5", "GTRCLineL", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(amountH, 0.13), 0));  // general tax reduction rate
}

// --- General tax reduction for other corporations.

// J: taxable income.
void T2_5T22025::T2_5_T2_5_36_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_35");
  ctx.Assign("T2_5", "T2_5_36", ctx.CurrentMultiple(), ctx.multiply(taxableIncome, applies));
}

// K: the lesser of amounts 9B and 9H of Schedule 27, Part 9.
void T2_5T22025::T2_5_T2_5_37_Script(ExecutionContext& ctx) {
  const Decimal amount9B = ctx.GetValue("S27_4", "S27LineV");
  const Decimal amount9H = ctx.GetValue("S27_4", "S27LineY");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_35");
  ctx.Assign("T2_5", "T2_5_37", ctx.CurrentMultiple(), ctx.multiply(ctx.Minimum({amount9B, amount9H}), applies));
}

// M as it enters subtotal N.
void T2_5T22025::T2_5_vT2Line434_Script(ExecutionContext& ctx) {
  const Decimal line434 = ctx.GetValue("T2_5", "T2Line434");
  ctx.Assign("T2_5", "vT2Line434", ctx.CurrentMultiple(), fromNovember2011(ctx, line434));
}

// Line 434 (M): personal services business income.
void T2_5T22025::T2_5_T2Line434_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("S7_4", "S7Line520");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_35");
  ctx.Assign("T2_5", "T2Line434", ctx.CurrentMultiple(), ctx.multiply(income, applies));
}

// N: subtotal of amounts K to M.
void T2_5T22025::T2_5_T2_5_40_Script(ExecutionContext& ctx) {
  const Decimal amountK = ctx.GetValue("T2_5", "T2_5_37");
  const Decimal amountL = ctx.GetValue("T2_5", "T2_5_38");
  const Decimal amountM = ctx.GetValue("T2_5", "vT2Line434");
  const Decimal applies = ctx.GetValue("T2_5", "T2_5_35");
  ctx.Assign("T2_5", "T2_5_40", ctx.CurrentMultiple(), ctx.multiply(ctx.add(ctx.add(amountK, amountL), amountM), applies));
}

// O: amount J minus amount N, not below 0.
void T2_5T22025::T2_5_T2_5_41_Script(ExecutionContext& ctx) {
  const Decimal amountJ = ctx.GetValue("T2_5", "T2_5_36");
  const Decimal amountN = ctx.GetValue("T2_5", "T2_5_40");
  ctx.Assign("T2_5", "T2_5_41", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(amountJ, amountN)}));
}

// P: the general tax reduction, 13 % of O (to line 639 on page 8).
void T2_5T22025::T2_5_GTRLineV_Script(ExecutionContext& ctx) {
  const Decimal amountO = ctx.GetValue("T2_5", "T2_5_41");
  ctx.Assign("T2_5", "GTRLineV", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(amountO, 0.13), 0));  // general tax reduction rate
}

// --- Footer.

// Footer: "Version: " version "-" build, a blank, the approval number.
void T2_5T22025::T2_5_T2_5_68_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_5", "T2_5_68", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
