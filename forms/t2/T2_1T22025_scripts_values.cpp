// Scripts of T2 page 1 that show the identification lines 001 to 085, the
// print flags, the version stamp and the hidden values other pages read.
#include "t2/T2_1T22025.h"

#include <string>
#include <string_view>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using std::string;

namespace {

// A mailing-address line left blank on the identification form is the
// head-office line of the same row.
string mailingOrHeadOffice(ExecutionContext& ctx, const string& mailing, const string& headOffice) {
  return ctx.IfBlank(mailing) ? headOffice : mailing;
}

// A books-and-records line: the line entered on the identification form,
// else the head office's or the preparer's as the form's choice says.
string booksAndRecordsLine(ExecutionContext& ctx, const string& entered, bool useHeadOffice, const string& headOffice,
                           bool usePreparer, const string& preparer) {
  if (!ctx.IfBlank(entered)) return entered;
  if (useHeadOffice) return headOffice;
  if (usePreparer) return preparer;
  return "";
}

}  // namespace

// --- Print flags and constants.

// Print flag of the T2 return, kept as the number chosen: readers test it non-zero.
void T2_1T22025::T2_1_PrintT2_Script(ExecutionContext& ctx) {
  const Decimal returnChosen = ctx.GetSystemValue("bReturnChosen");
  ctx.Assign("T2_1", "PrintT2", ctx.CurrentMultiple(), returnChosen);
}

// This page always prints; T2 pages 2 to 8 follow it.
void T2_1T22025::T2_1_PrintT200_Script(ExecutionContext& ctx) {
  ctx.AssignNum("T2_1", "PrintT200", ctx.CurrentMultiple(), 1);
}

void T2_1T22025::T2_1_T2_1_1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("T2_1", "T2_1_1", ctx.CurrentMultiple(), 1);
}

void T2_1T22025::T2_1_Federal_Script(ExecutionContext& ctx) {
  ctx.AssignNum("T2_1", "Federal", ctx.CurrentMultiple(), 1);
}

// Filing by Corporation Internet Filing is mandatory for every return.
void T2_1T22025::T2_1_mandatoryCIF_Script(ExecutionContext& ctx) {
  ctx.AssignBool("T2_1", "mandatoryCIF", ctx.CurrentMultiple(), true);
}

// --- Business Number, name and tax year.

// Line 001: the first five digits of the Business Number.
void T2_1T22025::T2_1_seeCalc452_Script(ExecutionContext& ctx) {
  const string bn = ctx.GetSystemText("BN");
  ctx.AssignStr("T2_1", "seeCalc452", ctx.CurrentMultiple(), ctx.MidString(bn, 1, 5));
}

// Line 001: digits 6 to 9 of the Business Number.
void T2_1T22025::T2_1_seeCalc516_Script(ExecutionContext& ctx) {
  const string bn = ctx.GetSystemText("BN");
  ctx.AssignStr("T2_1", "seeCalc516", ctx.CurrentMultiple(), ctx.MidString(bn, 6, 4));
}

// Line 001: the program account, "RC" and its number.
void T2_1T22025::T2_1_RCTSub_Script(ExecutionContext& ctx) {
  const string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("T2_1", "RCTSub", ctx.CurrentMultiple(), ctx.Concatenate({"RC", account}));
}

// Line 002: "Corporation's name", its first 55 characters.
void T2_1T22025::T2_1_seeCalc453_Script(ExecutionContext& ctx) {
  const string name = ctx.GetSystemText("CompanyName");
  ctx.AssignStr("T2_1", "seeCalc453", ctx.CurrentMultiple(), ctx.LeftString(name, 55));
}

// Line 002, second line: the next 55 characters of the name.
void T2_1T22025::T2_1_seeCalc457_Script(ExecutionContext& ctx) {
  const string name = ctx.GetSystemText("CompanyName");
  ctx.AssignStr("T2_1", "seeCalc457", ctx.CurrentMultiple(), ctx.MidString(name, 56, 55));
}

// Line 060: "Tax year start".
void T2_1T22025::T2_1_T2_1_6_Script(ExecutionContext& ctx) {
  const Decimal start = ctx.GetSystemValue("FYStart");
  ctx.AssignStr("T2_1", "T2_1_6", ctx.CurrentMultiple(), ctx.FormatDate(start, "yyyyMMdd"));
}

// Line 061: "Tax year-end".
void T2_1T22025::T2_1_TaxYear_Script(ExecutionContext& ctx) {
  const Decimal end = ctx.GetSystemValue("FYEnd");
  ctx.AssignStr("T2_1", "TaxYear", ctx.CurrentMultiple(), ctx.FormatDate(end, "yyyyMMdd"));
}

// Line 065: "If yes, date control was acquired".
void T2_1T22025::T2_1_sanCalc50_Script(ExecutionContext& ctx) {
  const Decimal controlChange = ctx.GetValue("ID", "ControlChange");
  ctx.AssignStr("T2_1", "sanCalc50", ctx.CurrentMultiple(), ctx.FormatDate(controlChange, "yyyyMMdd"));
}

// Line 043: effective date of the change of type of corporation.
void T2_1T22025::T2_1_sanCalc54_Script(ExecutionContext& ctx) {
  const Decimal dateChanged = ctx.GetValue("ID", "DateChanged");
  ctx.AssignStr("T2_1", "sanCalc54", ctx.CurrentMultiple(), ctx.FormatDate(dateChanged, "yyyyMMdd"));
}

// --- Mailing address (lines 021 to 028): each line falls back by itself.

void T2_1T22025::T2_1_T2Line022_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "Mail2");
  const string headOffice = ctx.GetValueStr("ID", "IDLine011");
  ctx.AssignStr("T2_1", "T2Line022", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

void T2_1T22025::T2_1_T2Line023_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "Line023");
  const string headOffice = ctx.GetValueStr("ID", "IDLine012");
  ctx.AssignStr("T2_1", "T2Line023", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

void T2_1T22025::T2_1_T2Line025_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "Mail3");
  const string headOffice = ctx.GetValueStr("ID", "IDLine015");
  ctx.AssignStr("T2_1", "T2Line025", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

void T2_1T22025::T2_1_T2Line026_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "Mail4");
  const string headOffice = ctx.GetValueStr("ID", "IDLine016");
  ctx.AssignStr("T2_1", "T2Line026", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

void T2_1T22025::T2_1_T2Line027_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "MailCountry");
  const string headOffice = ctx.GetValueStr("ID", "IDLine017");
  ctx.AssignStr("T2_1", "T2Line027", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

void T2_1T22025::T2_1_T2Line028_Script(ExecutionContext& ctx) {
  const string mailing = ctx.GetValueStr("ID", "Line028");
  const string headOffice = ctx.GetValueStr("ID", "IDLine018");
  ctx.AssignStr("T2_1", "T2Line028", ctx.CurrentMultiple(), mailingOrHeadOffice(ctx, mailing, headOffice));
}

// --- Location of books and records (lines 031 to 038). Line 031 takes the
// identification form's head-office line; the other rows take the
// corporation's address as the return's system values hold it.

void T2_1T22025::T2_1_T2Line031_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "Books1");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetValueStr("ID", "IDLine011");
  const string preparer = ctx.GetSystemText("Paddr1");
  ctx.AssignStr("T2_1", "T2Line031", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

void T2_1T22025::T2_1_T2Line032_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "Books1a");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetSystemText("CoAddressLine");
  const string preparer = ctx.GetSystemText("Paddr2");
  ctx.AssignStr("T2_1", "T2Line032", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

void T2_1T22025::T2_1_T2Line035_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "Line035");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetSystemText("CoCity");
  const string preparer = ctx.GetSystemText("PCity");
  ctx.AssignStr("T2_1", "T2Line035", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

void T2_1T22025::T2_1_T2Line036_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "Line036");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetSystemText("POProv");
  const string preparer = ctx.GetSystemText("PProv");
  ctx.AssignStr("T2_1", "T2Line036", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

void T2_1T22025::T2_1_T2Line037_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "BookCountry");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetSystemText("CountryCode");
  const string preparer = ctx.GetSystemText("PracCCode");
  ctx.AssignStr("T2_1", "T2Line037", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

void T2_1T22025::T2_1_T2Line038_Script(ExecutionContext& ctx) {
  const string entered = ctx.GetValueStr("ID", "BookCode");
  const bool useHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  const bool usePreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const string headOffice = ctx.GetSystemText("PCode");
  const string preparer = ctx.GetSystemText("PPCode");
  ctx.AssignStr("T2_1", "T2Line038", ctx.CurrentMultiple(),
                booksAndRecordsLine(ctx, entered, useHeadOffice, headOffice, usePreparer, preparer));
}

// --- Other lines and the version stamp.

// Line 079: the functional currency of a section 261 election, shown only
// with a usable exchange rate.
void T2_1T22025::T2_1_Line079_Script(ExecutionContext& ctx) {
  const string currency = ctx.GetValueStr("ID", "L079");
  const Decimal exchangeRate = ctx.GetValue("ID", "exchangeRate");
  const bool elected = !ctx.IfBlank(currency) && ctx.gt(exchangeRate, 0.0);
  ctx.AssignStr("T2_1", "Line079", ctx.CurrentMultiple(), elected ? currency : string());
}

// Footer: "Version: " version "-" build, a blank, the approval number.
void T2_1T22025::T2_1_T2_1_70_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_1", "T2_1_70", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- Hidden values.

// First year of filing after incorporation or after amalgamation.
void T2_1T22025::T2_1_FirstFiling_Script(ExecutionContext& ctx) {
  const bool line070 = ctx.GetValueBool("ID", "Line070");
  const bool line071 = ctx.GetValueBool("ID", "Line071");
  ctx.AssignBool("T2_1", "FirstFiling", ctx.CurrentMultiple(), line070 || line071);
}

// Line 085: code of the section 149 exemption; the first box ticked, in the
// order 1, 2, 4, decides.
void T2_1T22025::T2_1_Line085_Script(ExecutionContext& ctx) {
  const bool exempt1491e = ctx.GetValueBool("ID", "Exempt1491e");
  const bool exempt1491j = ctx.GetValueBool("ID", "Exempt1491j");
  const bool exemptOther = ctx.GetValueBool("ID", "Exempt149Other");
  const double code = exempt1491e ? 1 : exempt1491j ? 2 : exemptOther ? 4 : 0;
  ctx.AssignNum("T2_1", "Line085", ctx.CurrentMultiple(), code);
}

// The corporation claims a section 149 exemption.
void T2_1T22025::T2_1_TaxExempt_Script(ExecutionContext& ctx) {
  const Decimal line085 = ctx.GetValue("T2_1", "Line085");
  ctx.AssignBool("T2_1", "TaxExempt", ctx.CurrentMultiple(), ctx.gt(line085, 0.0));
}

// Ontario (5), multiple-jurisdiction (12) or non-resident (15) return whose
// year ends in 2009 or later.
void T2_1T22025::T2_1_ONHarmonized_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  const Decimal fyEnd = ctx.GetSystemValue("FYEnd");
  const bool ontarioFiler = ctx.equals(province, 5.0) || ctx.equals(province, 12.0) || ctx.equals(province, 15.0);
  ctx.AssignBool("T2_1", "ONHarmonized", ctx.CurrentMultiple(), ontarioFiler && ctx.gt(fyEnd, 2009.0));
}

// Schedule 8 line 120 over every copy of the schedule.
void T2_1T22025::T2_1_S8LimitPartners_Script(ExecutionContext& ctx) {
  const Decimal line120 = ctx.SumAllCondionally("S8_0", "S8Line120Tot", "", "=", 0);
  ctx.Assign("T2_1", "S8LimitPartners", ctx.CurrentMultiple(), line120);
}

// Share of the capital cost allowance limit left to the corporation after
// the shares given to associated corporations and to EPOPs; none once they
// exceed the whole limit.
void T2_1T22025::T2_1_S8LimitPercent_Script(ExecutionContext& ctx) {
  const Decimal associated = ctx.GetValue("AssociateWorkchart", "Associate_S8TotPer");
  const Decimal epop = ctx.GetValue("EPOP_1", "EPOP_S8TotPer");
  const Decimal shared = ctx.add(associated, epop);
  const Decimal left = ctx.gt(shared, 1.0) ? Decimal::zero() : ctx.subtract(1.0, shared);
  ctx.Assign("T2_1", "S8LimitPercent", ctx.CurrentMultiple(), left);
}

// The capital cost allowance limit is shared: the e-file reports the
// shared-limit part of Schedule 8.
void T2_1T22025::T2_1_EPOPReport_Script(ExecutionContext& ctx) {
  const Decimal limitLeft = ctx.GetValue("T2_1", "S8LimitPercent");
  const Decimal s23Report = ctx.GetValue("S23", "S23Report");
  ctx.AssignBool("T2_1", "EPOPReport", ctx.CurrentMultiple(), ctx.lt(limitLeft, 1.0) || ctx.ToBool(s23Report));
}

// Schedule 511: total assets of the associated corporations less the rows of
// the corporation's own Business Number, never below zero.
void T2_1T22025::T2_1_S511Line450_Script(ExecutionContext& ctx) {
  const Decimal allRows = ctx.GetValue("S511", "S511Line400T");
  const Decimal ownRows = ctx.GetValue("S511", "S511Line400Z");
  ctx.Assign("T2_1", "S511Line450", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(allRows, ownRows)}));
}

// Schedule 511: total revenue, as line 450 does for assets.
void T2_1T22025::T2_1_S511Line550_Script(ExecutionContext& ctx) {
  const Decimal allRows = ctx.GetValue("S511", "S511Line500T");
  const Decimal ownRows = ctx.GetValue("S511", "S511Line500Z");
  ctx.Assign("T2_1", "S511Line550", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(allRows, ownRows)}));
}

// An event of the year (final year before amalgamation, amalgamation,
// acquisition of control, deemed year end) asks the e-file for times of day.
void T2_1T22025::T2_1_DateAndTimeReport_Script(ExecutionContext& ctx) {
  const bool finalYear = ctx.GetValueBool("ID", "FinalYear");
  const bool amalgamation = ctx.GetValueBool("ID", "Line071");
  const bool controlChanged = ctx.GetValueBool("ID", "ControlChanged");
  const bool deemedYearEnd = ctx.GetValueBool("ID", "Line066");
  ctx.AssignBool("T2_1", "DateAndTimeReport", ctx.CurrentMultiple(),
                 finalYear || amalgamation || controlChanged || deemedYearEnd);
}

// Online mail: 1 when the corporation authorised it and the e-file is being
// built, else 2.
void T2_1T22025::T2_1_T2_1_EmailCond_Script(ExecutionContext& ctx) {
  const Decimal authorized = ctx.GetSystemValue("IsEmailAuthorized");
  const Decimal buildingEfile = ctx.GetSystemValue("T2CIF");
  const bool online = ctx.gt(authorized, 0.0) && ctx.gt(buildingEfile, 0.0);
  ctx.AssignNum("T2_1", "T2_1_EmailCond", ctx.CurrentMultiple(), online ? 1 : 2);
}

// The e-mail address authorised for online mail, only under condition 1.
void T2_1T22025::T2_1_T2_1_Email_Script(ExecutionContext& ctx) {
  const Decimal condition = ctx.GetValue("T2_1", "T2_1_EmailCond");
  const string address = ctx.GetSystemText("AuthorizedEmailId");
  ctx.AssignStr("T2_1", "T2_1_Email", ctx.CurrentMultiple(), ctx.equals(condition, 1.0) ? address : string());
}

}  // namespace sabrenix
