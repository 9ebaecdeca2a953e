// Field scripts of T2 page 3: the attachments answers and their page
// functions, the additional information, taxable income, print flag and footer.
#include "t2/T2_3T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Attachments (continued), lines 259 to 278.

// Line 259: specified foreign property costing over $100,000 (form T1135):
// either of the form's two cost boxes is ticked.
void T2_3T22025::T2_3_Line259_Script(ExecutionContext& ctx) {
  const bool over100Thousand = ctx.GetValueBool("T1135", "T1135_100KCheck");
  const bool atLeast250Thousand = ctx.GetValueBool("T1135", "T1135_250KCheck");
  ctx.AssignBool("T2_3", "Line259", ctx.CurrentMultiple(), over100Thousand || atLeast250Thousand);
}

// A yes on line 259 keeps form T1135 in the return, a no takes it out.
void T2_3T22025::T2_3_T2_3_4_Script(ExecutionContext& ctx) {
  const bool line259 = ctx.GetValueBool("T2_3", "Line259");
  const bool included = ctx.IncludePage(line259, "T1135");
  ctx.AssignBool("T2_3", "T2_3_4", ctx.CurrentMultiple(), included);
}

// Line 262: agreement to allocate assistance for SR&ED (T1145, Schedule 61).
void T2_3T22025::T2_3_Line262_Script(ExecutionContext& ctx) {
  const Decimal includeS61 = ctx.GetValue("S61", "IncludeS61");
  ctx.Assign("T2_3", "Line262", ctx.CurrentMultiple(), includeS61);
}

// Line 263: agreement to transfer qualified SR&ED expenditures (T1146, Schedule 62).
void T2_3T22025::T2_3_Line263_Script(ExecutionContext& ctx) {
  const Decimal includeS62 = ctx.GetValue("S62", "IncludeS62");
  ctx.Assign("T2_3", "Line263", ctx.CurrentMultiple(), includeS62);
}

// Line 265: taxable dividends paid (Schedule 55 in use).
void T2_3T22025::T2_3_T2_3_12_Script(ExecutionContext& ctx) {
  const Decimal includeS55 = ctx.GetValue("S55", "IncludeS55");
  ctx.Assign("T2_3", "T2_3_12", ctx.CurrentMultiple(), includeS55);
}

// Line 265 under its line name, for the e-file.
void T2_3T22025::T2_3_Line265_Script(ExecutionContext& ctx) {
  const Decimal includeS55 = ctx.GetValue("S55", "IncludeS55");
  ctx.Assign("T2_3", "Line265", ctx.CurrentMultiple(), includeS55);
}

// Line 266: a date of election not to be a CCPC is entered on form T2002.
void T2_3T22025::T2_3_Line266_Script(ExecutionContext& ctx) {
  const Decimal electionDate = ctx.GetValue("T2002", "CCPCElection");
  ctx.AssignBool("T2_3", "Line266", ctx.CurrentMultiple(), ctx.gt(electionDate, 0));
}

// Line 267: a date of revocation of that election is entered on form T2002.
void T2_3T22025::T2_3_Line267_Script(ExecutionContext& ctx) {
  const Decimal revocationDate = ctx.GetValue("T2002", "CCPCRevocation");
  ctx.AssignBool("T2_3", "Line267", ctx.CurrentMultiple(), ctx.gt(revocationDate, 0));
}

// Line 268: eligible dividends paid or GRIP changed (Schedule 53 in use).
void T2_3T22025::T2_3_T2_3_19_Script(ExecutionContext& ctx) {
  const Decimal includeS53 = ctx.GetValue("S53", "IncludeS53");
  ctx.Assign("T2_3", "T2_3_19", ctx.CurrentMultiple(), includeS53);
}

void T2_3T22025::T2_3_Line268_Script(ExecutionContext& ctx) {
  const Decimal includeS53 = ctx.GetValue("S53", "IncludeS53");
  ctx.Assign("T2_3", "Line268", ctx.CurrentMultiple(), includeS53);
}

// Line 269: eligible dividends paid or LRIP changed (Schedule 54 in use).
void T2_3T22025::T2_3_T2_3_22_Script(ExecutionContext& ctx) {
  const Decimal includeS54 = ctx.GetValue("S54", "IncludeS54");
  ctx.Assign("T2_3", "T2_3_22", ctx.CurrentMultiple(), includeS54);
}

void T2_3T22025::T2_3_Line269_Script(ExecutionContext& ctx) {
  const Decimal includeS54 = ctx.GetValue("S54", "IncludeS54");
  ctx.Assign("T2_3", "Line269", ctx.CurrentMultiple(), includeS54);
}

// A yes on line 269 keeps Schedule 54 in the return, a no takes it out.
void T2_3T22025::T2_3_T2_3_23_Script(ExecutionContext& ctx) {
  const bool line269 = ctx.GetValueBool("T2_3", "T2_3_22");
  const bool included = ctx.IncludePage(line269, "S54");
  ctx.AssignBool("T2_3", "T2_3_23", ctx.CurrentMultiple(), included);
}

// Line 273: return of fuel charge proceeds to farmers tax credit (Schedule 63).
void T2_3T22025::T2_3_Line273_Script(ExecutionContext& ctx) {
  const Decimal includeS63 = ctx.GetValue("S63_4", "IncludeT2S63");
  ctx.Assign("T2_3", "Line273", ctx.CurrentMultiple(), includeS63);
}

// Schedule 7 for a private corporation (types 1, 2 and 6) that deducts
// taxable dividends on line 320; otherwise the request takes it out.
void T2_3T22025::T2_3_T2_3_87_Script(ExecutionContext& ctx) {
  const Decimal companyType = ctx.GetSystemValue("CompanyType");
  const bool isCcpc = ctx.equals(companyType, 1);
  const bool isOtherPrivate = ctx.equals(companyType, 2);
  const bool isCcpcOtherCode = ctx.equals(companyType, 6);
  const bool deductsDividends = ctx.gt(ctx.GetValue("T2_3", "Line320"), 0);
  const bool included = ctx.IncludePage((isCcpc || isOtherPrivate || isCcpcOtherCode) && deductsDividends, "S7");
  ctx.AssignBool("T2_3", "T2_3_87", ctx.CurrentMultiple(), included);
}

// Line 275: air quality improvement tax credit (Schedule 65).
void T2_3T22025::T2_3_Line275_Script(ExecutionContext& ctx) {
  const Decimal includeS65 = ctx.GetValue("S65_1", "IncludeT2S65");
  ctx.Assign("T2_3", "Line275", ctx.CurrentMultiple(), includeS65);
}

// Line 277: the Schedule 56 tax on repurchases of equity is positive.
void T2_3T22025::T2_3_Line277_Script(ExecutionContext& ctx) {
  const Decimal repurchaseTax = ctx.GetValue("S56_1", "S56_G");
  ctx.AssignBool("T2_3", "Line277", ctx.CurrentMultiple(), ctx.gt(repurchaseTax, 0));
}

// Line 278: subject to the EIFEL rules (Schedule 130 in use); open to entry.
void T2_3T22025::T2_3_Line278_Script(ExecutionContext& ctx) {
  const bool includeS130 = ctx.GetValueBool("S130_1", "IncludeT2S130");
  ctx.AssignBool("T2_3", "Line278", ctx.CurrentMultiple(), includeS130);
}

// --- Additional information: each button shows its own answer of the
// identification form.

// Line 270, IFRS used: yes.
void T2_3T22025::T2_3_sanRadio38_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "Line270Yes");
  ctx.AssignBool("T2_3", "sanRadio38", ctx.CurrentMultiple(), yes);
}

// Line 270, IFRS used: no.
void T2_3T22025::T2_3_sanRadio39_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "Line270No");
  ctx.AssignBool("T2_3", "sanRadio39", ctx.CurrentMultiple(), no);
}

// Line 280, inactive: yes.
void T2_3T22025::T2_3_sanRadio41_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "Inactive");
  ctx.AssignBool("T2_3", "sanRadio41", ctx.CurrentMultiple(), yes);
}

// Line 280, inactive: no.
void T2_3T22025::T2_3_sanRadio40_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "T2_3_29");
  ctx.AssignBool("T2_3", "sanRadio40", ctx.CurrentMultiple(), no);
}

// Lines 284 to 289: the principal products (their first 30 characters) and
// the percentage of total revenue of each.
void T2_3T22025::T2_3_sanCalc98_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product1");
  ctx.AssignStr("T2_3", "sanCalc98", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
}

void T2_3T22025::T2_3_sanCalc101_Script(ExecutionContext& ctx) {
  const Decimal percentage = ctx.GetValue("ID", "PPercent1");
  ctx.Assign("T2_3", "sanCalc101", ctx.CurrentMultiple(), percentage);
}

void T2_3T22025::T2_3_sanCalc99_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product2");
  ctx.AssignStr("T2_3", "sanCalc99", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
}

void T2_3T22025::T2_3_sanCalc102_Script(ExecutionContext& ctx) {
  const Decimal percentage = ctx.GetValue("ID", "PPercent2");
  ctx.Assign("T2_3", "sanCalc102", ctx.CurrentMultiple(), percentage);
}

void T2_3T22025::T2_3_sanCalc100_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product3");
  ctx.AssignStr("T2_3", "sanCalc100", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
}

void T2_3T22025::T2_3_sanCalc103_Script(ExecutionContext& ctx) {
  const Decimal percentage = ctx.GetValue("ID", "PPercent3");
  ctx.Assign("T2_3", "sanCalc103", ctx.CurrentMultiple(), percentage);
}

// Line 291, immigrated to Canada: yes.
void T2_3T22025::T2_3_sanRadio43_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "Line291");
  ctx.AssignBool("T2_3", "sanRadio43", ctx.CurrentMultiple(), yes);
}

// Line 291, immigrated to Canada: no.
void T2_3T22025::T2_3_sanRadio42_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "T2_3_42");
  ctx.AssignBool("T2_3", "sanRadio42", ctx.CurrentMultiple(), no);
}

// Line 292, emigrated from Canada: yes.
void T2_3T22025::T2_3_sanRadio45_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "Line292");
  ctx.AssignBool("T2_3", "sanRadio45", ctx.CurrentMultiple(), yes);
}

// Line 292, emigrated from Canada: no.
void T2_3T22025::T2_3_sanRadio44_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "T2_3_44");
  ctx.AssignBool("T2_3", "sanRadio44", ctx.CurrentMultiple(), no);
}

// Line 293, quarterly instalment remitter: yes.
void T2_3T22025::T2_3_sanRadio47_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "T2_3_45");
  ctx.AssignBool("T2_3", "sanRadio47", ctx.CurrentMultiple(), yes);
}

// Line 293, quarterly instalment remitter: no.
void T2_3T22025::T2_3_sanRadio46_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "T2_3_46");
  ctx.AssignBool("T2_3", "sanRadio46", ctx.CurrentMultiple(), no);
}

// Line 293 answer code for the e-file: 1 yes, 2 no, 0 unanswered.
void T2_3T22025::T2_3_Line293_Script(ExecutionContext& ctx) {
  double code = 0;
  if (ctx.GetValueBool("ID", "T2_3_45")) {
    code = 1;
  } else if (ctx.GetValueBool("ID", "T2_3_46")) {
    code = 2;
  }
  ctx.Assign("T2_3", "Line293", ctx.CurrentMultiple(), ctx.ToDecimal(code));
}

// Line 294: the date the corporation ceased to be eligible to remit quarterly.
void T2_3T22025::T2_3_sanCalc104_Script(ExecutionContext& ctx) {
  const Decimal ceasedDate = ctx.GetValue("ID", "Line294");
  ctx.Assign("T2_3", "sanCalc104", ctx.CurrentMultiple(), ceasedDate);
}

// Line 295, sub-contractors in construction: yes.
void T2_3T22025::T2_3_sanRadio49_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("ID", "T2_3_49");
  ctx.AssignBool("T2_3", "sanRadio49", ctx.CurrentMultiple(), yes);
}

// Line 295, sub-contractors in construction: no.
void T2_3T22025::T2_3_sanRadio48_Script(ExecutionContext& ctx) {
  const bool no = ctx.GetValueBool("ID", "T2_3_50");
  ctx.AssignBool("T2_3", "sanRadio48", ctx.CurrentMultiple(), no);
}

// Line 295 answer code for the e-file: 1 yes, 2 no, 0 unanswered.
void T2_3T22025::T2_3_Line295_Script(ExecutionContext& ctx) {
  double code = 0;
  if (ctx.GetValueBool("ID", "T2_3_49")) {
    code = 1;
  } else if (ctx.GetValueBool("ID", "T2_3_50")) {
    code = 2;
  }
  ctx.Assign("T2_3", "Line295", ctx.CurrentMultiple(), ctx.ToDecimal(code));
}

// The constant 1 the e-file transmits for this page.
void T2_3T22025::T2_3_T2_3_52_Script(ExecutionContext& ctx) {
  ctx.AssignNum("T2_3", "T2_3_52", ctx.CurrentMultiple(), 1);
}

// Line 300 as the e-file transmits it, a loss included.
void T2_3T22025::T2_3_T2_3_54_Script(ExecutionContext& ctx) {
  const Decimal line300 = ctx.GetValue("T2_3", "Line300");
  ctx.Assign("T2_3", "T2_3_54", ctx.CurrentMultiple(), line300);
}

// Schedule 7 line 350, kept for the limited partnership loss page of Schedule 4.
void T2_3T22025::T2_3_Partners_Script(ExecutionContext& ctx) {
  const Decimal s7Line350 = ctx.GetValue("S7_2", "S7Line350");
  ctx.Assign("T2_3", "Partners", ctx.CurrentMultiple(), s7Line350);
}

// --- Personal services business, print flag and footer.

// Taxable income for the year from a personal services business (Schedule 7 line 520).
void T2_3T22025::T2_3_sanCalc453_Script(ExecutionContext& ctx) {
  const Decimal s7Line520 = ctx.GetValue("S7_4", "S7Line520");
  ctx.Assign("T2_3", "sanCalc453", ctx.CurrentMultiple(), s7Line520);
}

// The print flag: T2 page 1 keeps it at 1, so the page prints on every return.
void T2_3T22025::T2_3_T2_3_82_Script(ExecutionContext& ctx) {
  const Decimal printT200 = ctx.GetValue("T2_1", "PrintT200");
  ctx.Assign("T2_3", "T2_3_82", ctx.CurrentMultiple(), printT200);
}

// The version stamp of the footer: "Version: " version "-" build " " approval number.
void T2_3T22025::T2_3_T2_3_83_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_3", "T2_3_83", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
