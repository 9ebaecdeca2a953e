// Scripts of the associated-corporations workchart that identify each copy:
// the defaults of copy 0, the business-number checks, the code and
// completeness flags, and the check flags the diagnostics show.
#include "federal/AssociateWorkchartT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {


bool isFilingCorporationCopy(ExecutionContext& ctx) { return ctx.CurrentMultiple() == 0; }

// The workchart's own validator: a complete business number ("RC" account)
// or "NR" for a corporation without one.
bool isAcceptedBusinessNumber(ExecutionContext& ctx, const std::string& number) {
  return ctx.equals(ctx.GetFunctionValueDouble("AssociateWorkchart", "ValidBNFuncAssoc", {number}), 1.0);
}

// A copy on which the user chose a relationship or an association code: only
// such a copy raises the entry checks.
bool hasAnyCode(ExecutionContext& ctx) { return ctx.GetValueBool("AssociateWorkchart", "AssociateDiagPreCond"); }

bool hasYearEnd(ExecutionContext& ctx) {
  return ctx.notEquals(ctx.GetValue("AssociateWorkchart", "Associate_TaxEnd"), 0.0);
}

bool hasAssociationCodeOf(ExecutionContext& ctx, std::initializer_list<const char*> codes) {
  const std::string code = ctx.GetValueStr("AssociateWorkchart", "Associate_Codes");
  for (const char* wanted : codes) {
    if (code == wanted) return true;
  }
  return false;
}

bool isNonZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.notEquals(amount, 0.0); }

void assignFlag(ExecutionContext& ctx, std::string_view field, bool value) {
  ctx.AssignBool("AssociateWorkchart", field, ctx.CurrentMultiple(), value);
}

}  // namespace

// --- Identification and its defaults on copy 0.

// "Corporation:  {0}", the return's corporation name.
void AssociateWorkchartT22025::AssociateWorkchart_sanScrLabel26_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}

// Argument 0, a business number: 1 for nine digits with a valid check digit,
// "RC" and four digits (15 characters), or exactly "NR"; else 0. Blanks
// count, so " NR" is refused.
void AssociateWorkchartT22025::AssociateWorkchart_ValidBNFuncAssoc_Script(ExecutionContext& ctx) {
  const std::string number = ctx.ArgumentStr(0);
  const bool registered = ctx.MidString(number, 10, 2) == "RC" && ctx.ValidateSIN(number, 1) && ctx.Length(number) == 15;
  const bool unregistered = number == "NR";
  ctx.Assign("AssociateWorkchart", "ValidBNFuncAssoc", ctx.CurrentMultiple(), ctx.ToDecimalBool(registered || unregistered));
}

// Corporation name: the return's own on copy 0, typed on the others.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_CorpName_Script(ExecutionContext& ctx) {
  const std::string name = isFilingCorporationCopy(ctx) ? ctx.GetSystemText("CompanyName") : std::string();
  ctx.AssignStr("AssociateWorkchart", "Associate_CorpName", ctx.CurrentMultiple(), name);
}

// The name as Schedules 9 and 23 show it (175 characters).
void AssociateWorkchartT22025::AssociateWorkchart_AssociateName_175_Script(ExecutionContext& ctx) {
  const std::string name = ctx.LeftString(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName"), 175);
  ctx.AssignStr("AssociateWorkchart", "AssociateName_175", ctx.CurrentMultiple(), name);
}

// The name as Schedule 49 shows it (80 characters).
void AssociateWorkchartT22025::AssociateWorkchart_AssociateName_35_Script(ExecutionContext& ctx) {
  const std::string name = ctx.LeftString(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName"), 80);
  ctx.AssignStr("AssociateWorkchart", "AssociateName_35", ctx.CurrentMultiple(), name);
}

// Federal business number: on copy 0 the return's nine digits, "RC" and its
// program account, kept as text so that a leading zero stays.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_FedBN_Script(ExecutionContext& ctx) {
  const std::string number = isFilingCorporationCopy(ctx)
                                 ? ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})
                                 : std::string();
  ctx.AssignStr("AssociateWorkchart", "Associate_FedBN", ctx.CurrentMultiple(), number);
}

// The business number without blanks when its nine-digit root checks, else "".
void AssociateWorkchartT22025::AssociateWorkchart_ValidRelBN_Script(ExecutionContext& ctx) {
  const std::string stripped = ctx.StripChar(" ", ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN"));
  const bool checks = !ctx.IfBlank(stripped) && ctx.ValidateSIN(stripped, 1);
  ctx.AssignStr("AssociateWorkchart", "ValidRelBN", ctx.CurrentMultiple(), checks ? stripped : std::string());
}

// Alberta account number: the return's on copy 0 when the code is 1 or 4.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_ONAB_Script(ExecutionContext& ctx) {
  const bool proposed = isFilingCorporationCopy(ctx) && ctx.GetValueBool("AssociateWorkchart", "AssociationCode_Valid");
  const Decimal account = proposed ? ctx.GetSystemValue("ProvAccountNo") : Decimal::zero();
  ctx.Assign("AssociateWorkchart", "Associate_ONAB", ctx.CurrentMultiple(), account);
}

// First day of the taxation year: the return's on copy 0 when the code is 1 or 4.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxStart_Script(ExecutionContext& ctx) {
  const bool proposed = isFilingCorporationCopy(ctx) && ctx.GetValueBool("AssociateWorkchart", "AssociationCode_Valid");
  const Decimal start = proposed ? ctx.GetSystemValue("FYStart") : Decimal::zero();
  ctx.Assign("AssociateWorkchart", "Associate_TaxStart", ctx.CurrentMultiple(), start);
}

// Last day of the taxation year: the return's on copy 0 when the code is 1 or 4.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxEnd_Script(ExecutionContext& ctx) {
  const bool proposed = isFilingCorporationCopy(ctx) && ctx.GetValueBool("AssociateWorkchart", "AssociationCode_Valid");
  const Decimal end = proposed ? ctx.GetSystemValue("FYEnd") : Decimal::zero();
  ctx.Assign("AssociateWorkchart", "Associate_TaxEnd", ctx.CurrentMultiple(), end);
}

// Days of the taxation year, both ends counted; 0 without a first day.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_NoofDays_Script(ExecutionContext& ctx) {
  const Decimal start = ctx.GetValue("AssociateWorkchart", "Associate_TaxStart");
  const Decimal end = ctx.GetValue("AssociateWorkchart", "Associate_TaxEnd");
  const Decimal days = ctx.gt(start, 0.0) ? ctx.DaysinPeriod(start, end) : Decimal::zero();
  ctx.Assign("AssociateWorkchart", "Associate_NoofDays", ctx.CurrentMultiple(), days);
}

// --- Codes, completeness and check flags.

void AssociateWorkchartT22025::AssociateWorkchart_AssociateDiagPreCond_Script(ExecutionContext& ctx) {
  const bool relationship = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Relationship_Codes"));
  const bool association = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_Codes"));
  assignFlag(ctx, "AssociateDiagPreCond", relationship || association);
}

// Associated for the business limit (code 1) or an associated non-CCPC (code 4).
void AssociateWorkchartT22025::AssociateWorkchart_AssociationCode_Valid_Script(ExecutionContext& ctx) {
  assignFlag(ctx, "AssociationCode_Valid", hasAssociationCodeOf(ctx, {"1", "4"}));
}

// Associated in any way: codes 1, 3 and 4.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_Associated_Script(ExecutionContext& ctx) {
  assignFlag(ctx, "Associate_Associated", hasAssociationCodeOf(ctx, {"1", "3", "4"}));
}

// The copy is the filing corporation itself: the first nine digits of its
// business number are the return's. "NR" never is.
void AssociateWorkchartT22025::AssociateWorkchart_Assoc_SelfAssociated_Script(ExecutionContext& ctx) {
  const std::string number = ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN");
  const bool self = number != "NR" && ctx.equals(ctx.Value(ctx.LeftString(ctx.Numeric(number), 9)), ctx.GetSystemValue("BN"));
  assignFlag(ctx, "Assoc_SelfAssociated", self);
}

// "NR" without a country of residence.
void AssociateWorkchartT22025::AssociateWorkchart_EitherBNorNR_Script(ExecutionContext& ctx) {
  const bool unregistered = ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN") == "NR";
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "RelNRCtry"));
  assignFlag(ctx, "EitherBNorNR", unregistered && noCountry);
}

void AssociateWorkchartT22025::AssociateWorkchart_InvalidBusinessNumber_Script(ExecutionContext& ctx) {
  const std::string number = ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN");
  assignFlag(ctx, "InvalidBusinessNumber", hasAnyCode(ctx) && !isAcceptedBusinessNumber(ctx, number));
}

// The copy belongs on Schedule 9: a relationship code, a name with a checked
// business number, or a year end.
void AssociateWorkchartT22025::AssociateWorkchart_ValidRelated_Script(ExecutionContext& ctx) {
  const bool relationship = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Relationship_Codes"));
  const bool named = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName")) &&
                     ctx.ToBool(ctx.GetValueStr("AssociateWorkchart", "ValidRelBN"));
  assignFlag(ctx, "ValidRelated", relationship || named || hasYearEnd(ctx));
}

// The copy belongs on Schedule 23: a code, a name, an accepted business
// number and a year end.
void AssociateWorkchartT22025::AssociateWorkchart_ValidAssociates_Script(ExecutionContext& ctx) {
  const bool code = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_Codes"));
  const bool named = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName"));
  const bool numbered = isAcceptedBusinessNumber(ctx, ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN"));
  assignFlag(ctx, "ValidAssociates", code && named && numbered && hasYearEnd(ctx));
}

// An incomplete copy of another corporation (code, name, number or year end
// missing); the filing corporation's own copy is never flagged.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_ValidAssociate_Script(ExecutionContext& ctx) {
  const bool self = ctx.GetValueBool("AssociateWorkchart", "Assoc_SelfAssociated");
  const bool missing = ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_Codes")) ||
                       ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName")) ||
                       ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN")) || !hasYearEnd(ctx);
  assignFlag(ctx, "Associate_ValidAssociate", !self && missing);
}

// A coded copy without its name, business number or year end.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_ValidAssociates_Script(ExecutionContext& ctx) {
  const bool missing = ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName")) ||
                       ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN")) || !hasYearEnd(ctx);
  assignFlag(ctx, "Diag_ValidAssociates", hasAnyCode(ctx) && missing);
}

// A coded copy whose year lies wholly outside the return's.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_ValidYrEndAssoc_Script(ExecutionContext& ctx) {
  const bool startsAfter = ctx.gt(ctx.GetValue("AssociateWorkchart", "Associate_TaxStart"), ctx.GetSystemValue("FYEnd"));
  const bool endsBefore = ctx.lt(ctx.GetValue("AssociateWorkchart", "Associate_TaxEnd"), ctx.GetSystemValue("FYStart"));
  assignFlag(ctx, "Diag_ValidYrEndAssoc", hasAnyCode(ctx) && (startsAfter || endsBefore));
}

// Common shares: a number without a percentage, or a percentage without a number.
void AssociateWorkchartT22025::AssociateWorkchart_S9Error9005_Script(ExecutionContext& ctx) {
  const bool number = isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "ComShareNo"));
  const bool percent = isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "ComSharePercent"));
  assignFlag(ctx, "S9Error9005", hasAnyCode(ctx) && number != percent);
}

// Preferred shares: the same pairing.
void AssociateWorkchartT22025::AssociateWorkchart_S9Error9006_Script(ExecutionContext& ctx) {
  const bool number = isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "PrefShareNo"));
  const bool percent = isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "PrefSharePercent"));
  assignFlag(ctx, "S9Error9006", hasAnyCode(ctx) && number != percent);
}

// Shares owned without a book value of capital stock.
void AssociateWorkchartT22025::AssociateWorkchart_S9Error9007_Script(ExecutionContext& ctx) {
  const bool shares = isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "ComShareNo")) ||
                      isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "ComSharePercent")) ||
                      isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "PrefShareNo")) ||
                      isNonZero(ctx, ctx.GetValue("AssociateWorkchart", "PrefSharePercent"));
  const bool noBookValue = ctx.equals(ctx.GetValue("AssociateWorkchart", "CapStock"), 0.0);
  assignFlag(ctx, "S9Error9007", hasAnyCode(ctx) && shares && noBookValue);
}

// With Schedule 23 in the return, the shares of the business limit must add to 100 %.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_ValidS23_Script(ExecutionContext& ctx) {
  const Decimal shares = ctx.SumAllCondionally("AssociateWorkchart", "BusLimitPercent", "", "=", 0);
  assignFlag(ctx, "Diag_ValidS23", ctx.IfForm("S23") && ctx.notEquals(shares, 1.0));
}

// With Schedule 49 in the return, some expenditure limit must be allocated.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_ValidS49_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.SumAllCondionally("AssociateWorkchart", "Associate_ExLimit", "", "=", 0);
  assignFlag(ctx, "Diag_ValidS49", ctx.IfForm("S49") && ctx.equals(allocated, 0.0));
}

// With Schedule 566 in the return, each corporation's specified capital is needed.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_ValidS566_Script(ExecutionContext& ctx) {
  const Decimal capital = ctx.GetValue("AssociateWorkchart", "Associate_ONSpecifiedcapital");
  assignFlag(ctx, "Diag_ValidS566", ctx.IfForm("S566") && ctx.equals(capital, 0.0));
}

// Investment income entered for a corporation outside the business-limit group.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_AssocAII_Script(ExecutionContext& ctx) {
  const bool inGroup = ctx.GetValueBool("AssociateWorkchart", "AssociationCode_Valid");
  const Decimal income = ctx.GetValue("AssociateWorkchart", "Associate_AdjustAIIncime");
  assignFlag(ctx, "Diag_AssocAII", !inGroup && ctx.gt(income, 0.0));
}

// An Alberta grant allocation without the corporation's Alberta account number
// (an account number of 0 is none).
void AssociateWorkchartT22025::AssociateWorkchart_Diag_AB29_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.equals(ctx.GetValue("AssociateWorkchart", "Associate_ONAB"), 0.0);
  const bool allocated = ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_Line240"), 0.0);
  assignFlag(ctx, "Diag_AB29", noAccount && allocated);
}

// Another copy describes the same corporation: the same nine-digit root of a
// business number ("NR" and a number without nine digits never match), so
// the corporation would be listed, and share the limits, twice.
void AssociateWorkchartT22025::AssociateWorkchart_Diag_DuplicateAssociate_Script(ExecutionContext& ctx) {
  const std::string own = ctx.LeftString(ctx.Numeric(ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN")), 9);
  bool repeated = false;
  const int copies = ctx.GetFormInstanceCount("AssociateWorkchart");
  for (int copy = 0; copy < copies && ctx.Length(own) == 9 && !repeated; ++copy) {
    if (copy == ctx.CurrentMultiple()) continue;
    const std::string other = ctx.GetValueStr("AssociateWorkchart", static_cast<double>(copy), "Associate_FedBN");
    repeated = ctx.LeftString(ctx.Numeric(other), 9) == own;
  }
  assignFlag(ctx, "Diag_DuplicateAssociate", repeated);
}

}  // namespace sabrenix
