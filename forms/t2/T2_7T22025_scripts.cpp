// Field scripts of the Part I tax page: taxes A to K, the deductions and
// credits, subtotal M, Part I tax payable N, the credit limits and the footer.
#include "t2/T2_7T22025.h"

#include <string>

#include "morvane/script/context.h"
#include "t2/refundable_tax_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Taxes, amounts A to E.

// Line 550, amount A: base amount of Part I tax, 38 % of taxable income
// (line 360) in whole dollars; nothing for a corporation exempt from tax.
void T2_7T22025::T2_7_Line550_Script(ExecutionContext& ctx) {
  const bool exempt = ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation"));
  const Decimal line360 = ctx.GetValue("T2_3", "Line360");
  const Decimal baseAmount = ctx.Round(ctx.multiply(line360, 0.38), 0);  // 38 % base rate of Part I tax
  ctx.Assign("T2_7", "Line550", ctx.CurrentMultiple(), exempt ? ctx.ToDecimal(0) : baseAmount);
}

// Line 560, amount B: additional tax on personal services business income,
// line 555 x 5 %, in whole dollars.
void T2_7T22025::T2_7_T2Line560_Script(ExecutionContext& ctx) {
  const Decimal line555 = ctx.GetValue("T2_7", "T2Line555");
  const Decimal additionalTax = ctx.multiply(line555, 0.05);  // 5 % additional tax of section 123.5
  ctx.Assign("T2_7", "T2Line560", ctx.CurrentMultiple(), ctx.Round(additionalTax, 0));
}

// Line 565, amount C: the additional tax on banks and life insurers is not
// computed by the return; the line stays 0.
void T2_7T22025::T2_7_seeCalc449_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_7", "seeCalc449", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// Line 580, amount D: labour requirements additions to tax of Schedules 75,
// 78 (its first copy) and 74.
void T2_7T22025::T2_7_Line580_Script(ExecutionContext& ctx) {
  const Decimal s75Line430 = ctx.GetValue("S75_3", "S75Line430");
  const Decimal s78Line330 = ctx.GetValue("S78_3", 0, "S78_330");
  const Decimal s74Line340 = ctx.GetValue("S74_3", "S74Line340");
  ctx.Assign("T2_7", "Line580", ctx.CurrentMultiple(), ctx.add(ctx.add(s75Line430, s78Line330), s74Line340));
}

// --- Refundable tax on a CCPC's or substantive CCPC's investment income.

// Amount F: aggregate investment income (the Schedule 7 amount of line 440).
void T2_7T22025::T2_7_T2_7_20_Script(ExecutionContext& ctx) {
  const Decimal aggregateInvestmentIncome = ctx.GetValue("S7", "AggInvestmentIncome");
  ctx.Assign("T2_7", "T2_7_20", ctx.CurrentMultiple(), ctx.multiply(aggregateInvestmentIncome, ccpcFactor(ctx)));
}

// Amount G: taxable income (line 360).
void T2_7T22025::T2_7_T2_7_21_Script(ExecutionContext& ctx) {
  const Decimal line360 = ctx.GetValue("T2_3", "Line360");
  ctx.Assign("T2_7", "T2_7_21", ctx.CurrentMultiple(), ctx.multiply(line360, ccpcFactor(ctx)));
}

// Amount H: the least of lines 400, 405, 410 and 428; not for a substantive CCPC.
void T2_7T22025::T2_7_T2_7_22_Script(ExecutionContext& ctx) {
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  const Decimal sbdBasis = ctx.GetValue("T2_4", "SBDBasis");
  ctx.Assign("T2_7", "T2_7_22", ctx.CurrentMultiple(), substantive ? ctx.ToDecimal(0) : sbdBasis);
}

// Amount I: net amount, amount G minus amount H, if negative 0.
void T2_7T22025::T2_7_T2_7_23_Script(ExecutionContext& ctx) {
  const Decimal amountG = ctx.GetValue("T2_7", "T2_7_21");
  const Decimal amountH = ctx.GetValue("T2_7", "T2_7_22");
  ctx.Assign("T2_7", "T2_7_23", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountG, amountH)}));
}

// Line 604, amount J: refundable tax on investment income, 10 2/3 % of
// amount F or amount I, whichever is less, in whole dollars.
void T2_7T22025::T2_7_Line604_Script(ExecutionContext& ctx) {
  const Decimal amountF = ctx.GetValue("T2_7", "T2_7_20");
  const Decimal amountI = ctx.GetValue("T2_7", "T2_7_23");
  const Decimal refundableTax = ctx.multiply(ctx.Minimum({amountF, amountI}), 0.1066666);  // 10 2/3 % additional refundable tax
  ctx.Assign("T2_7", "Line604", ctx.CurrentMultiple(), ctx.Round(refundableTax, 0));
}

// Amount K: subtotal of amounts A to E and J (line 565 is always 0).
void T2_7T22025::T2_7_Part1D_Script(ExecutionContext& ctx) {
  const Decimal line550 = ctx.GetValue("T2_7", "Line550");
  const Decimal line602 = ctx.GetValue("T2_7", "Line602");
  const Decimal line604 = ctx.GetValue("T2_7", "Line604");
  const Decimal line560 = ctx.GetValue("T2_7", "T2Line560");
  const Decimal line580 = ctx.GetValue("T2_7", "Line580");
  const Decimal subtotal = ctx.add(ctx.add(ctx.add(ctx.add(line550, line602), line604), line560), line580);
  ctx.Assign("T2_7", "Part1D", ctx.CurrentMultiple(), subtotal);
}

// --- Deductions and credits.

// Line 608: federal tax abatement, 10 % of the taxable income earned in
// Canada (Schedule 5) or, without Schedule 5, of taxable income; in whole dollars.
void T2_7T22025::T2_7_Line608_Script(ExecutionContext& ctx) {
  const bool hasSchedule5 = ctx.IfForm("S5");
  const Decimal base = hasSchedule5 ? ctx.GetValue("S5", "CdnTaxableIncome") : ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal abatement = ctx.multiply(base, 0.1);  // 10 % federal tax abatement
  ctx.Assign("T2_7", "Line608", ctx.CurrentMultiple(), ctx.Round(abatement, 0));
}

// Line 620: investment corporation deduction, 20 % of taxable income in
// excess of the taxed capital gains (line 624), in whole dollars; nothing
// while line 624 is 0.
void T2_7T22025::T2_7_Line620_Script(ExecutionContext& ctx) {
  const Decimal line624 = ctx.GetValue("T2_7", "Line624");
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal excess = ctx.Maximum({ctx.subtract(taxableIncome, line624), Decimal::zero()});
  const Decimal gate = ctx.ToDecimalBool(ctx.notEquals(line624, 0));
  const Decimal deduction = ctx.multiply(ctx.multiply(excess, gate), 0.2);  // 20 % investment corporation deduction
  ctx.Assign("T2_7", "Line620", ctx.CurrentMultiple(), ctx.Round(deduction, 0));
}

// Line 624: taxed capital gains (Schedule 18 line 120) of an investment
// corporation; a proposal the user may overwrite.
void T2_7T22025::T2_7_Line624_Script(ExecutionContext& ctx) {
  const bool investmentCorporation = ctx.GetValueBool("ID", "InvestCorpYes") == ctx.ToBool(1.0);
  const Decimal s18Line120 = ctx.GetValue("S18", "S18Line120");
  ctx.Assign("T2_7", "Line624", ctx.CurrentMultiple(), ctx.multiply(s18Line120, ctx.ToDecimalBool(investmentCorporation)));
}

// Line 639: general tax reduction (amount P on page 5). A cooperative's
// reduction already stands on line 638, so it is not taken here again.
void T2_7T22025::T2_7_Line639_Script(ExecutionContext& ctx) {
  const bool cooperative = ctx.ToBool(ctx.GetValue("ID", "T2_4TypeCorp"));
  const Decimal amountP = ctx.GetValue("T2_5", "GTRLineV");
  ctx.Assign("T2_7", "Line639", ctx.CurrentMultiple(), cooperative ? ctx.ToDecimal(0) : amountP);
}

// --- Subtotal M, Part I tax payable N and the credit limits.

// Amount M: the deductions and credits, amount L to line 652 (line 624 is an
// input of line 620, not a deduction). The eligible Canadian bank deduction
// typed on line 641 is one of them.
void T2_7T22025::T2_7_Part1E_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.Sum("T2_7", {ctx.GetValue("T2_7", "T2_7_26"), ctx.GetValue("T2_7", "Line608"),
                                            ctx.GetValue("T2_7", "Line616"), ctx.GetValue("T2_7", "Line620"),
                                            ctx.GetValue("T2_7", "Line632"), ctx.GetValue("T2_7", "Line636"),
                                            ctx.GetValue("T2_7", "Line638"), ctx.GetValue("T2_7", "Line639"),
                                            ctx.GetValue("T2_7", "Line640"), ctx.GetValue("T2_7", "Line641"),
                                            ctx.GetValue("T2_7", "Line648"), ctx.GetValue("T2_7", "Line652")});
  ctx.Assign("T2_7", "Part1E", ctx.CurrentMultiple(), subtotal);
}

// Amount N: Part I tax payable, amount K minus amount M, if negative 0 (to line 700).
void T2_7T22025::T2_7_Pt1TaxPayable_Script(ExecutionContext& ctx) {
  const Decimal amountK = ctx.GetValue("T2_7", "Part1D");
  const Decimal amountM = ctx.GetValue("T2_7", "Part1E");
  ctx.Assign("T2_7", "Pt1TaxPayable", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountK, amountM)}));
}

// The Part I tax against which the foreign non-business income tax credit
// is claimed: amount K less the deductions before the credits, if negative 0.
void T2_7T22025::T2_7_NBFTCRoom_Script(ExecutionContext& ctx) {
  const Decimal amountK = ctx.GetValue("T2_7", "Part1D");
  const Decimal deductions = ctx.Sum("T2_7", {ctx.GetValue("T2_7", "T2_7_26"), ctx.GetValue("T2_7", "Line608"),
                                              ctx.GetValue("T2_7", "Line616"), ctx.GetValue("T2_7", "Line620")});
  ctx.Assign("T2_7", "NBFTCRoom", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountK, deductions)}));
}

// The Part I tax left for the foreign business income tax credit: the
// non-business room less the line 632 credit, if negative 0.
void T2_7T22025::T2_7_BFTCRoom_Script(ExecutionContext& ctx) {
  const Decimal nonBusinessRoom = ctx.GetValue("T2_7", "NBFTCRoom");
  const Decimal line632 = ctx.GetValue("T2_7", "Line632");
  ctx.Assign("T2_7", "BFTCRoom", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(nonBusinessRoom, line632)}));
}

// The Part I tax against which the investment tax credit is claimed: amount
// K less every deduction and credit of amount M but line 652, if negative 0.
void T2_7T22025::T2_7_ITCPart1Tax_Script(ExecutionContext& ctx) {
  const Decimal amountK = ctx.GetValue("T2_7", "Part1D");
  const Decimal deductions = ctx.Sum("T2_7", {ctx.GetValue("T2_7", "T2_7_26"), ctx.GetValue("T2_7", "Line608"),
                                              ctx.GetValue("T2_7", "Line616"), ctx.GetValue("T2_7", "Line620"),
                                              ctx.GetValue("T2_7", "Line632"), ctx.GetValue("T2_7", "Line636"),
                                              ctx.GetValue("T2_7", "Line638"), ctx.GetValue("T2_7", "Line639"),
                                              ctx.GetValue("T2_7", "Line640"), ctx.GetValue("T2_7", "Line641"),
                                              ctx.GetValue("T2_7", "Line648")});
  ctx.Assign("T2_7", "ITCPart1Tax", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountK, deductions)}));
}

// --- Footer.

// Footer: "Version: " version " " approval number; this page's stamp
// carries no build.
void T2_7T22025::T2_7_T2_7_47_Script(ExecutionContext& ctx) {
  const std::string version = ctx.GetSystemText("FormsVersion");
  const std::string approval = ctx.GetSystemText("FederalApprovalNo");
  const std::string versionText = ctx.Concatenate({"Version: ", version});
  ctx.AssignStr("T2_7", "T2_7_47", ctx.CurrentMultiple(), ctx.Concatenate({versionText, " ", approval}));
}

}  // namespace sabrenix
