// Field scripts of T2 page 8: the tax of each Part, the credits, the refund
// or balance owing, refund code, line 896, preparer and footer.
#include "t2/T2_8T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using std::string;

namespace {

// Corporation types 1 and 6 are the two Canadian-controlled private
// corporation codes of the system value "CompanyType".
bool isCanadianControlledPrivateCorporation(ExecutionContext& ctx) {
  const Decimal companyType = ctx.GetSystemValue("CompanyType");
  return ctx.equals(companyType, 1) || ctx.equals(companyType, 6);
}

}  // namespace

// --- Federal tax.

// The jurisdiction code the e-file carries: non-resident "OC", several
// jurisdictions "MJ" for a resident of Canada, else the return's province.
void T2_8T22025::T2_8_T2_8_62_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  const bool resident = ctx.GetValueBool("ID", "Canadian");
  const string provinceCode = ctx.GetSystemText("POProvince");
  string code = provinceCode;
  if (ctx.equals(province, 15)) {  // jurisdiction 15: non-resident
    code = "OC";
  } else if (ctx.equals(province, 12)) {  // jurisdiction 12: multiple jurisdictions
    code = resident ? "MJ" : "OC";
  }
  ctx.AssignStr("T2_8", "T2_8_62", ctx.CurrentMultiple(), code);
}

// Line 710: Part III.1 tax payable from Schedule 55, both of its parts.
void T2_8T22025::T2_8_Line710_Script(ExecutionContext& ctx) {
  const Decimal s55Line190 = ctx.GetValue("S55", "S55Line190");
  const Decimal s55Line290 = ctx.GetValue("S55", "S55Line290");
  ctx.Assign("T2_8", "Line710", ctx.CurrentMultiple(), ctx.add(s55Line190, s55Line290));
}

// "Total Federal Tax": the ten lines 700 to 728 but line 725, whose amount
// goes to the five-year summary only.
void T2_8T22025::T2_8_FederalTax_Script(ExecutionContext& ctx) {
  const Decimal line700 = ctx.GetValue("T2_8", "Line700");
  const Decimal line705 = ctx.GetValue("T2_8", "Line705");
  const Decimal line710 = ctx.GetValue("T2_8", "Line710");
  const Decimal line712 = ctx.GetValue("T2_8", "Line712");
  const Decimal line716 = ctx.GetValue("T2_8", "Line716");
  const Decimal line720 = ctx.GetValue("T2_8", "Line720");
  const Decimal line724 = ctx.GetValue("T2_8", "Line724");
  const Decimal line726 = ctx.GetValue("T2_8", "Line726");
  const Decimal line727 = ctx.GetValue("T2_8", "Line727");
  const Decimal line728 = ctx.GetValue("T2_8", "Line728");
  const Decimal total =
      ctx.Sum("T2_8", {line700, line705, line710, line712, line716, line720, line724, line726, line727, line728});
  ctx.Assign("T2_8", "FederalTax", ctx.CurrentMultiple(), total);
}

// --- Provincial and territorial tax.

// Line 750: "Provincial or territorial jurisdiction": "MJ" for several
// jurisdictions, "OC" for a non-resident, "XO" for the Newfoundland and
// Labrador offshore area, else the return's province.
void T2_8T22025::T2_8_Line750_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  const bool offshore = ctx.GetValueBool("S5", "S5Line004");
  string code;
  if (ctx.equals(province, 12)) {  // jurisdiction 12: multiple jurisdictions
    code = "MJ";
  } else if (ctx.equals(province, 15)) {  // jurisdiction 15: non-resident
    code = "OC";
  } else if (ctx.equals(province, 1) && offshore) {  // jurisdiction 1: Newfoundland and Labrador
    code = "XO";
  } else {
    code = ctx.GetSystemText("POProvince");
  }
  ctx.AssignStr("T2_8", "Line750", ctx.CurrentMultiple(), code);
}

// Line 760: the Schedule 5 net provincial and territorial tax when positive;
// a negative total is a refundable credit on line 812 instead.
void T2_8T22025::T2_8_Line760_Script(ExecutionContext& ctx) {
  const Decimal s5Line255 = ctx.GetValue("S5", "S5Line255");
  ctx.Assign("T2_8", "Line760", ctx.CurrentMultiple(), ctx.Maximum(0, {s5Line255}));
}

// Line 770, amount A: "Total Tax Payable".
void T2_8T22025::T2_8_Line770_Script(ExecutionContext& ctx) {
  const Decimal federalTax = ctx.GetValue("T2_8", "FederalTax");
  const Decimal line760 = ctx.GetValue("T2_8", "Line760");
  ctx.Assign("T2_8", "Line770", ctx.CurrentMultiple(), ctx.add(federalTax, line760));
}

// --- Other credits.

// Line 780: the investment tax credit refund of Schedule 31, else its amount E.
void T2_8T22025::T2_8_Line780_Script(ExecutionContext& ctx) {
  const Decimal itcRefund = ctx.GetValue("S31_6", "ITCRefund");
  const Decimal line780 = ctx.gt(itcRefund, 0) ? itcRefund : ctx.GetValue("S31_4", "ITCLineE");
  ctx.Assign("T2_8", "Line780", ctx.CurrentMultiple(), line780);
}

// Line 812: a negative Schedule 5 total, shown as provincial and territorial
// refundable tax credits.
void T2_8T22025::T2_8_Line812_Script(ExecutionContext& ctx) {
  const Decimal s5Line255 = ctx.GetValue("S5", "S5Line255");
  ctx.Assign("T2_8", "Line812", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.negate(s5Line255)}));
}

// Line 890, amount B: "Total credits". Line 801 is information beside line
// 800 and no credit.
void T2_8T22025::T2_8_TotalCredits_Script(ExecutionContext& ctx) {
  const Decimal line798 = ctx.GetValue("T2_8", "Line798");
  const Decimal line799 = ctx.GetValue("T2_8", "Line799");
  const Decimal line780 = ctx.GetValue("T2_8", "Line780");
  const Decimal line784 = ctx.GetValue("T2_8", "Line784");
  const Decimal line788 = ctx.GetValue("T2_8", "Line788");
  const Decimal line792 = ctx.GetValue("T2_8", "Line792");
  const Decimal line795 = ctx.GetValue("T2_8", "Line795");
  const Decimal line796 = ctx.GetValue("T2_8", "Line796");
  const Decimal line797 = ctx.GetValue("T2_8", "Line797");
  const Decimal line800 = ctx.GetValue("T2_8", "Line800");
  const Decimal line808 = ctx.GetValue("T2_8", "Line808");
  const Decimal line812 = ctx.GetValue("T2_8", "Line812");
  const Decimal line840 = ctx.GetValue("T2_8", "Line840");
  const Decimal total = ctx.Sum("T2_8", {line798, line799, line780, line784, line788, line792, line795, line796,
                                         line797, line800, line808, line812, line840});
  ctx.Assign("T2_8", "TotalCredits", ctx.CurrentMultiple(), total);
}

// --- Refund or balance owing.

// "Balance (amount A minus amount B)": negative when the credits exceed the tax.
void T2_8T22025::T2_8_T2_8_31_Script(ExecutionContext& ctx) {
  const Decimal amountA = ctx.GetValue("T2_8", "Line770");
  const Decimal amountB = ctx.GetValue("T2_8", "TotalCredits");
  ctx.Assign("T2_8", "T2_8_31", ctx.CurrentMultiple(), ctx.subtract(amountA, amountB));
}

// Line 894: the refund code proposes "1" (Refund) while there is a refund;
// codes "2" and "3" are the user's choice only.
void T2_8T22025::T2_8_Line894_Script(ExecutionContext& ctx) {
  const Decimal refund = ctx.GetValue("T2_8", "T2Refund");
  ctx.AssignStr("T2_8", "Line894", ctx.CurrentMultiple(), ctx.gt(refund, 0) ? "1" : "");
}

// "Refund": a negative balance, in full (no small-amount threshold).
void T2_8T22025::T2_8_T2Refund_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.GetValue("T2_8", "T2_8_31");
  ctx.Assign("T2_8", "T2Refund", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.negate(balance)}));
}

// "Balance owing": a positive balance, in full (no small-amount threshold).
void T2_8T22025::T2_8_T2Balance_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.GetValue("T2_8", "T2_8_31");
  ctx.Assign("T2_8", "T2Balance", ctx.CurrentMultiple(), ctx.Maximum(0, {balance}));
}

// --- Line 896: one-month extension of the balance-due date.

// Line 896 as a number for the e-file: 1 yes, 2 no, 0 for a corporation not
// marked CCPC on the identification form.
void T2_8T22025::T2_8_T2_8_41_Script(ExecutionContext& ctx) {
  const bool line896 = ctx.GetValueBool("T2_8", "Line896");
  const bool ccpc = ctx.GetValueBool("ID", "CCPC");
  const Decimal answer = ctx.ToDecimal(line896 ? 1 : 2);
  ctx.Assign("T2_8", "T2_8_41", ctx.CurrentMultiple(), ctx.multiply(answer, ctx.ToDecimalBool(ccpc)));
}

// Line 896 "1 Yes", proposed for a CCPC with a business limit; the preparer
// may answer otherwise.
void T2_8T22025::T2_8_Line896_Script(ExecutionContext& ctx) {
  const Decimal businessLimit = ctx.GetValue("T2_4", "Line410");
  const bool qualifies = isCanadianControlledPrivateCorporation(ctx) && ctx.gt(businessLimit, 0);
  ctx.AssignBool("T2_8", "Line896", ctx.CurrentMultiple(), qualifies);
}

// Line 896 "2 No": the other button of the pair.
void T2_8T22025::T2_8_T2_8_40_Script(ExecutionContext& ctx) {
  const bool line896 = ctx.GetValueBool("T2_8", "Line896");
  ctx.AssignBool("T2_8", "T2_8_40", ctx.CurrentMultiple(), !line896);
}

// --- Preparer and disclaimer.

// Line 920: the preparer's EFILE number, as the application keeps it.
void T2_8T22025::T2_8_T2_920_Script(ExecutionContext& ctx) {
  const string efileNumber = ctx.GetSystemText("preparer");
  ctx.AssignStr("T2_8", "T2_920", ctx.CurrentMultiple(), efileNumber);
}

// Line 925: the preparer's representative identifier.
void T2_8T22025::T2_8_T2_925_Script(ExecutionContext& ctx) {
  const string repId = ctx.GetSystemText("RepID");
  ctx.AssignStr("T2_8", "T2_925", ctx.CurrentMultiple(), repId);
}

// The disclaimer line at the foot of the summary, printed only when asked for.
void T2_8T22025::T2_8_T2_8_seeCalc309_Script(ExecutionContext& ctx) {
  const bool showDisclaimer = ctx.ToBool(ctx.GetSystemValue("bDisclaimer"));
  const string disclaimer = showDisclaimer ? ctx.GetSystemText("DisclaimerTxt") : string();
  ctx.AssignStr("T2_8", "T2_8_seeCalc309", ctx.CurrentMultiple(), disclaimer);
}

// --- Footer.

// Footer: "Version: " version "-" build, a blank, the approval number.
void T2_8T22025::T2_8_T2_8_54_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_8", "T2_8_54", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
