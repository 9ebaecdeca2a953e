// Scripts of T2 page 1 that add schedules to the return or take them out,
// and the conditions of the page's diagnostics.
#include "t2/T2_1T22025.h"

#include <array>
#include <string>
#include <string_view>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using std::string;

namespace {

// The codes of the Canadian provinces and territories, compared exactly.
bool isCanadianProvinceCode(std::string_view code) {
  static constexpr std::array<std::string_view, 13> kCodes = {"AB", "BC", "MB", "NB", "NL", "NU", "NS",
                                                              "NT", "ON", "PE", "QC", "SK", "YT"};
  for (std::string_view known : kCodes) {
    if (code == known) return true;
  }
  return false;
}

// A country left blank is Canada.
bool isCanada(ExecutionContext& ctx, const string& country) { return ctx.IfBlank(country) || country == "CA"; }

}  // namespace

// --- Page functions.

// Schedule 91 goes with a treaty exemption claimed on line 082.
void T2_1T22025::T2_1_T2_1_67_Script(ExecutionContext& ctx) {
  const bool treatyExemption = ctx.GetValueBool("ID", "Line82");
  ctx.AssignBool("T2_1", "T2_1_67", ctx.CurrentMultiple(), ctx.IncludePage(treatyExemption, "S91"));
}

// Schedule 97 goes with a non-resident corporation (line 080 answered No).
void T2_1T22025::T2_1_T2_1_77_Script(ExecutionContext& ctx) {
  const bool nonresident = ctx.GetValueBool("ID", "Nonresident");
  ctx.AssignBool("T2_1", "T2_1_77", ctx.CurrentMultiple(), ctx.IncludePage(nonresident, "S97"));
}

// Schedule 24 goes with a first year after incorporation or amalgamation, or
// a wind-up of a subsidiary under section 88.
void T2_1T22025::T2_1_T2_1_87_Script(ExecutionContext& ctx) {
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const bool windUp = ctx.GetValueBool("ID", "Line072");
  ctx.AssignBool("T2_1", "T2_1_87", ctx.CurrentMultiple(),
                 ctx.IncludePage(incorporation || amalgamation || windUp, "S24"));
}

// Ontario harmonization transfers: a multiple-jurisdiction return (12) with
// income allocated to Ontario, for a year ending in 2008 or later.
void T2_1T22025::T2_1_T2_1_92_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  const bool allocatedToOntario = ctx.GetValueBool("S5", "S5Line013");
  const Decimal fyEnd = ctx.GetSystemValue("FYEnd");
  const bool include = ctx.equals(province, 12.0) && allocatedToOntario && ctx.gt(fyEnd, 2008.0);
  ctx.AssignBool("T2_1", "T2_1_92", ctx.CurrentMultiple(), ctx.IncludePage(include, "H1"));
}

// Schedule 524: an Ontario corporation, or one with income allocated to
// Ontario, whose year spans 1 January 2009 (2009.001) or whose return is its
// first after incorporation or amalgamation.
void T2_1T22025::T2_1_T2_1_91_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  const bool allocatedToOntario = ctx.GetValueBool("S5", "S5Line013");
  const Decimal harmonized = ctx.GetValue("T2_1", "ONHarmonized");
  const Decimal fyStart = ctx.GetSystemValue("FYStart");
  const Decimal fyEnd = ctx.GetSystemValue("FYEnd");
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const bool spansHarmonization = ctx.ltEquals(fyStart, 2009.001) && ctx.gt(fyEnd, 2009.001);
  const bool include = (ctx.equals(province, 5.0) || allocatedToOntario) && ctx.ToBool(harmonized) &&
                       (spansHarmonization || incorporation || amalgamation);
  ctx.AssignBool("T2_1", "T2_1_91", ctx.CurrentMultiple(), ctx.IncludePage(include, "S524"));
}

// The British Columbia tax page of years starting in 2018 or later; an
// earlier year names "S427", which no page of the catalogue bears, so the
// request changes nothing. The page is never taken out.
void T2_1T22025::T2_1_IncludeS427_Script(ExecutionContext& ctx) {
  const Decimal fyStart = ctx.GetSystemValue("FYStart");
  const bool from2018 = ctx.gtEquals(fyStart, 2018.0);
  ctx.AssignBool("T2_1", "IncludeS427", ctx.CurrentMultiple(), ctx.IncludePage(true, from2018 ? "S427_After" : "S427"));
}

// The RC59 business-consent pages go with a professional web product.
void T2_1T22025::T2_1_ashPageFunctionField1_Script(ExecutionContext& ctx) {
  const Decimal professional = ctx.GetSystemValue("bProfessional");
  const Decimal webProduct = ctx.GetSystemValue("bT2WebProduct");
  const bool consent = ctx.ToBool(professional) && ctx.ToBool(webProduct);
  const bool paperData = ctx.IncludePage(consent, "AuthPaperData");
  const bool cancellation = ctx.IncludePage(consent, "RC59x");
  const bool efileInformation = ctx.IncludePage(consent, "RC59EfileInformation");
  ctx.AssignBool("T2_1", "ashPageFunctionField1", ctx.CurrentMultiple(), paperData || cancellation || efileInformation);
}

// The do-not-submit notice goes with mandatory Internet filing.
void T2_1T22025::T2_1_PIDonotsubmit_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  ctx.AssignBool("T2_1", "PIDonotsubmit", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(mandatoryCIF, 0.0), "DoNotSubmit"));
}

// --- Diagnostic conditions.

// A Canadian mailing address whose province is no province or territory,
// unless line 020 is answered No.
void T2_1T22025::T2_1_T2_1_78_Script(ExecutionContext& ctx) {
  const bool line020No = ctx.GetValueBool("ID", "T2_1_21");
  const string country = ctx.GetValueStr("ID", "MailCountry");
  const string province = ctx.GetValueStr("ID", "Mail4");
  const bool error =
      !ctx.gt(ctx.ToDecimalBool(line020No), 0.0) && isCanada(ctx, country) && !isCanadianProvinceCode(province);
  ctx.AssignBool("T2_1", "T2_1_78", ctx.CurrentMultiple(), error);
}

// A changed Canadian books-and-records address whose line 036 is no province
// or territory.
void T2_1T22025::T2_1_T2_1_80_Script(ExecutionContext& ctx) {
  const string country = ctx.GetValueStr("ID", "BookCountry");
  const string line036 = ctx.GetValueStr("T2_1", "T2Line036");
  const bool line030 = ctx.GetValueBool("ID", "Line030");
  const bool error = isCanada(ctx, country) && !isCanadianProvinceCode(line036) && line030;
  ctx.AssignBool("T2_1", "T2_1_80", ctx.CurrentMultiple(), error);
}

// A first return after incorporation or amalgamation needs the location of
// books and records; an amended return is spared. Kept as 1 or 0.
void T2_1T22025::T2_1_T2_1_81_Script(ExecutionContext& ctx) {
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const bool booksIncomplete = ctx.GetValueBool("Diags", "Diags_3");
  const bool line030 = ctx.GetValueBool("ID", "Line030");
  const string amendment = ctx.GetValueStr("Amendment", "Amend1");
  const bool error = (incorporation || amalgamation) && (booksIncomplete || !line030) && ctx.IfBlank(amendment);
  ctx.Assign("T2_1", "T2_1_81", ctx.CurrentMultiple(), ctx.ToDecimalBool(error));
}

// More than one section 149 exemption box ticked.
void T2_1T22025::T2_1_T2_1_82_Script(ExecutionContext& ctx) {
  const bool exempt1491e = ctx.GetValueBool("ID", "Exempt1491e");
  const bool exempt1491j = ctx.GetValueBool("ID", "Exempt1491j");
  const bool exemptOther = ctx.GetValueBool("ID", "Exempt149Other");
  const Decimal ticked =
      ctx.Sum("T2_1", {ctx.ToDecimalBool(exempt1491e), ctx.ToDecimalBool(exempt1491j), ctx.ToDecimalBool(exemptOther)});
  ctx.AssignBool("T2_1", "T2_1_82", ctx.CurrentMultiple(), ctx.gt(ticked, 1.0));
}

// First year after incorporation without the date of incorporation.
void T2_1T22025::T2_1_T2_1_83_Script(ExecutionContext& ctx) {
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const Decimal incorporationDate = ctx.GetValue("ID", "IncorporationDate");
  ctx.AssignBool("T2_1", "T2_1_83", ctx.CurrentMultiple(), incorporation && ctx.equals(incorporationDate, 0.0));
}

// A non-resident corporation without its country of residence.
void T2_1T22025::T2_1_T2_1_84_Script(ExecutionContext& ctx) {
  const string country = ctx.GetValueStr("ID", "RCountry");
  const bool nonresident = ctx.GetValueBool("ID", "Nonresident");
  ctx.AssignBool("T2_1", "T2_1_84", ctx.CurrentMultiple(), ctx.IfBlank(country) && nonresident);
}

// An address change reported while Internet filing is not mandatory.
void T2_1T22025::T2_1_AddressChange_Diag_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  const bool mailingChanged = ctx.GetValueBool("ID", "Line020");
  const bool headOfficeChanged = ctx.GetValueBool("ID", "AddressChanged");
  const bool error = !ctx.gt(mandatoryCIF, 0.0) && (mailingChanged || headOfficeChanged);
  ctx.AssignBool("T2_1", "AddressChange_Diag", ctx.CurrentMultiple(), error);
}

// An address change reported while Internet filing is mandatory.
void T2_1T22025::T2_1_mandatoryFilingandAddChanged_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  const bool mailingChanged = ctx.GetValueBool("ID", "Line020");
  const bool headOfficeChanged = ctx.GetValueBool("ID", "AddressChanged");
  const bool error = ctx.gt(mandatoryCIF, 0.0) && (mailingChanged || headOfficeChanged);
  ctx.AssignBool("T2_1", "mandatoryFilingandAddChanged", ctx.CurrentMultiple(), error);
}

// A change of name reported while Internet filing is mandatory.
void T2_1T22025::T2_1_mandatoryFilingandNameChanged_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  const Decimal nameChanged = ctx.GetSystemValue("bCorpNameChanged");
  const bool error = ctx.gt(mandatoryCIF, 0.0) && ctx.ToBool(nameChanged);
  ctx.AssignBool("T2_1", "mandatoryFilingandNameChanged", ctx.CurrentMultiple(), error);
}

// The tax year starts before the date of incorporation or of amalgamation.
void T2_1T22025::T2_1_dateofIncorporationDiag_Script(ExecutionContext& ctx) {
  const Decimal fyStart = ctx.GetSystemValue("FYStart");
  const Decimal incorporationDate = ctx.GetValue("ID", "IncorporationDate");
  const Decimal amalgamationDate = ctx.GetValue("ID", "IncorporationDate71");
  const bool error = ctx.lt(fyStart, incorporationDate) || ctx.lt(fyStart, amalgamationDate);
  ctx.AssignBool("T2_1", "dateofIncorporationDiag", ctx.CurrentMultiple(), error);
}

// First year after amalgamation without the date of amalgamation.
void T2_1T22025::T2_1_AmalgamationDateError_Script(ExecutionContext& ctx) {
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const Decimal amalgamationDate = ctx.GetValue("ID", "IncorporationDate71");
  ctx.AssignBool("T2_1", "AmalgamationDateError", ctx.CurrentMultiple(),
                 amalgamation && ctx.equals(amalgamationDate, 0.0));
}

// The type of corporation changed during the year without the date of change.
void T2_1T22025::T2_1_typeOfIncorporationDiag_Script(ExecutionContext& ctx) {
  const bool typeChanged = ctx.GetValueBool("ID", "typeCheckYes");
  const Decimal dateChanged = ctx.GetValue("ID", "DateChanged");
  ctx.AssignBool("T2_1", "typeOfIncorporationDiag", ctx.CurrentMultiple(), typeChanged && ctx.equals(dateChanged, 0.0));
}

// First year after incorporation without an opening balance sheet (Schedule 101).
void T2_1T22025::T2_1_S101Diag_Script(ExecutionContext& ctx) {
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const Decimal openingBalanceSheet = ctx.GetValue("S101S", "Include101S");
  ctx.AssignBool("T2_1", "S101Diag", ctx.CurrentMultiple(), incorporation && !ctx.gt(openingBalanceSheet, 0.0));
}

// An opening balance sheet holding assets in a year that is no first year
// after incorporation or amalgamation.
void T2_1T22025::T2_1_S101_1Error_Script(ExecutionContext& ctx) {
  const bool incorporation = ctx.GetValueBool("ID", "Line070");
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const Decimal totalAssets = ctx.GetValue("S101S", "S101L2599");
  const bool error = !incorporation && !amalgamation && ctx.gt(totalAssets, 0.0);
  ctx.AssignBool("T2_1", "S101_1Error", ctx.CurrentMultiple(), error);
}

// A dividend refund with no taxable dividends paid on Schedule 3.
void T2_1T22025::T2_1_DividendrefundDiag_Script(ExecutionContext& ctx) {
  const Decimal dividendRefund = ctx.GetValue("T2_6_2", "RDTOHLineJJ");
  const Decimal paidToOthers = ctx.GetValue("S3B", "S3B_124");
  const Decimal paidToConnected = ctx.GetValue("S3B", "S3ColumnD");
  const bool error =
      ctx.notEquals(dividendRefund, 0.0) && ctx.equals(paidToOthers, 0.0) && ctx.equals(paidToConnected, 0.0);
  ctx.AssignBool("T2_1", "DividendrefundDiag", ctx.CurrentMultiple(), error);
}

// Part III.1 tax payable without Schedule 53 or Schedule 54.
void T2_1T22025::T2_1_Diag_0550070_Script(ExecutionContext& ctx) {
  const Decimal line710 = ctx.GetValue("T2_8", "Line710");
  const Decimal includeS53 = ctx.GetValue("S53", "IncludeS53");
  const Decimal includeS54 = ctx.GetValue("S54", "IncludeS54");
  const bool error = ctx.gt(line710, 0.0) && ctx.equals(includeS53, 0.0) && ctx.equals(includeS54, 0.0);
  ctx.AssignBool("T2_1", "Diag_0550070", ctx.CurrentMultiple(), error);
}

// A treaty exemption claimed (line 082 or Schedule 97 line 300) without
// Schedule 91 completed.
void T2_1T22025::T2_1_Diag_0910001_Script(ExecutionContext& ctx) {
  const bool treatyExemption = ctx.GetValueBool("ID", "Line82");
  const bool s97Line300 = ctx.GetValueBool("S97", "S97_14");
  const Decimal includeS91 = ctx.GetValue("S91", "IncludeS91");
  const bool error = (treatyExemption || s97Line300) && ctx.bang(includeS91);
  ctx.AssignBool("T2_1", "Diag_0910001", ctx.CurrentMultiple(), error);
}

}  // namespace sabrenix
