// Field scripts of T2 page 3: the attachments answers and their page
// functions, the additional information and the footer.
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

void T2_3T22025::T2_3_Line268_Script(ExecutionContext& ctx) {
  const Decimal includeS53 = ctx.GetValue("S53", "IncludeS53");
  ctx.Assign("T2_3", "Line268", ctx.CurrentMultiple(), includeS53);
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

// Schedule 7 for a private corporation (types 1, 2 and 6) that deducts
// taxable dividends on line 320. The request only brings the schedule in:
// other pages keep it for other reasons (investment income, capital gains).
void T2_3T22025::T2_3_T2_3_87_Script(ExecutionContext& ctx) {
  const Decimal companyType = ctx.GetSystemValue("CompanyType");
  const bool isCcpc = ctx.equals(companyType, 1);
  const bool isOtherPrivate = ctx.equals(companyType, 2);
  const bool isCcpcOtherCode = ctx.equals(companyType, 6);
  const bool deductsDividends = ctx.gt(ctx.GetValue("T2_3", "Line320"), 0);
  const bool needed = (isCcpc || isOtherPrivate || isCcpcOtherCode) && deductsDividends;
  if (needed) ctx.IncludePage(true, "S7");
  ctx.AssignBool("T2_3", "T2_3_87", ctx.CurrentMultiple(), needed);
}

// Line 277: the Schedule 56 tax on repurchases of equity is positive.
void T2_3T22025::T2_3_Line277_Script(ExecutionContext& ctx) {
  const Decimal repurchaseTax = ctx.GetValue("S56_1", "S56_G");
  ctx.AssignBool("T2_3", "Line277", ctx.CurrentMultiple(), ctx.gt(repurchaseTax, 0));
}

// --- Additional information. Each yes-or-no button is a declared copy of
// its own answer of the identification form.

// Lines 284 to 289: the principal products (their first 30 characters) and
// the percentage of total revenue of each.
void T2_3T22025::T2_3_sanCalc98_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product1");
  ctx.AssignStr("T2_3", "sanCalc98", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
}

void T2_3T22025::T2_3_sanCalc99_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product2");
  ctx.AssignStr("T2_3", "sanCalc99", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
}

void T2_3T22025::T2_3_sanCalc100_Script(ExecutionContext& ctx) {
  const std::string product = ctx.GetValueStr("ID", "Product3");
  ctx.AssignStr("T2_3", "sanCalc100", ctx.CurrentMultiple(), ctx.LeftString(product, 30));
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

// --- Footer.

// The version stamp of the footer: "Version: " version "-" build " " approval number.
void T2_3T22025::T2_3_T2_3_83_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_3", "T2_3_83", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
