// Field scripts and page functions of the identification form "ID", in the
// order of the page: corporation data, status flags, addresses, questions.
#include "t2/IDT22025.h"

#include <string>
#include <string_view>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The calculated side of a yes/no pair is chosen exactly when the answered
// side is not.
bool isNo(ExecutionContext& ctx, bool answer) { return answer == ctx.ToBool(0.0); }

// A time of day of noon is the default the identification window stores; the
// page shows it as no time at all.
std::string withoutDefaultTime(std::string_view time) { return time == "12:00" ? std::string() : std::string(time); }

// "YYYY.DDD-HH:MM" made from a date value and a time text; the empty text
// when the date value is not a seven-digit YYYYDDD (no date).
std::string dateAndTimeText(ExecutionContext& ctx, const Decimal& date, std::string_view time) {
  const std::string digits = ctx.Numeric(date);
  const bool isDate = ctx.Length(digits) == 7;
  const std::string year = isDate ? ctx.LeftString(digits, 4) : std::string();
  const std::string day = isDate ? ctx.MidString(digits, 5, 3) : std::string();
  const std::string datePart = ctx.Concatenate({year, ".", day});
  if (datePart == ".") return {};
  return ctx.Concatenate({datePart, "-", time});
}

// The date part (first eight characters) of a "YYYY.DDD-HH:MM" text; no
// date when the text is shorter.
Decimal datePartOf(ExecutionContext& ctx, std::string_view text) {
  if (!ctx.gtEquals(ctx.ToDecimal(ctx.Length(text)), 8.0)) return ctx.Value("");
  return ctx.Value(ctx.LeftString(text, 8));
}

// The time part (five characters from the tenth) of a complete
// "YYYY.DDD-HH:MM" text; the empty text otherwise.
std::string timePartOf(ExecutionContext& ctx, std::string_view text) {
  if (ctx.Length(text) != 14) return {};
  return ctx.MidString(text, 10, 5);
}

// Report codes of the functional currencies of line 079.
struct CurrencyReportCode {
  std::string_view currency;
  std::string_view report;
};
// clang-format off
constexpr CurrencyReportCode kCurrencyReportCodes[] = {
  // currency  report
  { "JPY",     "05" },
  { "EUR",     "04" },
  { "AUD",     "03" },
  { "GBP",     "02" },
  { "USD",     "01" },
};
// clang-format on

}  // namespace

// --- Internal information.

// Business-number test for other pages: 1 for no number, or for a number
// whose nine-digit root passes the check digit and whose program is "RC".
void IDT22025::ID_ValidBNFunc_Script(ExecutionContext& ctx) {
  const std::string number = ctx.ArgumentStr(0);
  const bool isValid = ctx.IfBlank(number) || (ctx.ValidateSIN(number, 1) && number != "NR" &&
                                               ctx.MidString(number, 10, 2) == "RC");
  ctx.Assign("ID", "ValidBNFunc", ctx.CurrentMultiple(), ctx.ToDecimal(isValid ? 1.0 : 0.0));
}

// At least two income statements print (three characters per printing copy).
void IDT22025::ID_ValidG125SeqCond_Script(ExecutionContext& ctx) {
  const std::string printingCopies = ctx.GetValueStr("G125", "ValidG125Seq");
  const Decimal statements = ctx.divide(ctx.ToDecimal(ctx.Length(printingCopies)), 3.0);
  ctx.AssignBool("ID", "ValidG125SeqCond", ctx.CurrentMultiple(), ctx.gtEquals(statements, 2.0));
}

// Web edition with no profile chosen: the corporation files as inactive.
void IDT22025::ID_WebonlyNill_Script(ExecutionContext& ctx) {
  const bool isWebEdition = ctx.ToBool(ctx.GetSystemValue("bT2WebProduct"));
  ctx.AssignBool("ID", "WebonlyNill", ctx.CurrentMultiple(), isWebEdition && ctx.SelectedProfileNil());
}

// Investment or rental revenue and a profit on the income statement, but no
// investment income on Schedule 7.
void IDT22025::ID_S7Error_Script(ExecutionContext& ctx) {
  const Decimal investment = ctx.GetValue("G8299", "G125_Investment");
  const Decimal rental = ctx.GetValue("G8299", "G8299_8140");
  const Decimal realEstateRental = ctx.GetValue("G8299", "G8299_8141");
  const Decimal s7Line032 = ctx.GetValue("S7", "S7Line032");
  const Decimal netIncomeBeforeTaxes = ctx.GetValue("G140", "G140_G9970");
  const bool hasInvestmentRevenue = ctx.gt(ctx.Sum("ID", {investment, rental, realEstateRental}), 0.0);
  const bool isError = hasInvestmentRevenue && ctx.equals(s7Line032, 0.0) && ctx.gt(netIncomeBeforeTaxes, 0.0);
  ctx.AssignBool("ID", "S7Error", ctx.CurrentMultiple(), isError);
}

// Donations on the expense workchart but none claimed on Schedule 2.
void IDT22025::ID_S2Error_Script(ExecutionContext& ctx) {
  const Decimal donations = ctx.GetValue("G9367", "G9367_8522total");
  const Decimal s2Line210 = ctx.GetValue("S2", "S2Line210");
  ctx.AssignBool("ID", "S2Error", ctx.CurrentMultiple(), ctx.gt(donations, 0.0) && ctx.equals(s2Line210, 0.0));
}

// --- Identification.

// Line 002: the corporation's name.
void IDT22025::ID_sanCalc105_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "sanCalc105", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

// Line 060: first day of the tax year.
void IDT22025::ID_sanCalc48_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "sanCalc48", ctx.CurrentMultiple(), ctx.GetSystemValue("FYStart"));
}

// Line 061: last day of the tax year.
void IDT22025::ID_sanCalc49_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "sanCalc49", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// Days in the tax year, both ends counted; 0 while no start date is set. The
// return's diagnostics check the 371-day maximum.
void IDT22025::ID_NoofDaysi_Script(ExecutionContext& ctx) {
  const Decimal start = ctx.GetSystemValue("FYStart");
  const Decimal end = ctx.GetSystemValue("FYEnd");
  const Decimal days = ctx.DaysinPeriod(start, end);
  ctx.Assign("ID", "NoofDaysi", ctx.CurrentMultiple(), ctx.multiply(days, ctx.ToDecimalBool(ctx.gt(start, 0.0))));
}

// Time of day the tax year starts.
void IDT22025::ID_FYSTime_Script(ExecutionContext& ctx) {
  const std::string time = ctx.GetSystemText("FYStartTime");
  ctx.AssignStr("ID", "FYSTime", ctx.CurrentMultiple(), withoutDefaultTime(time));
}

// The tax year ends on or before 24 June 2024.
void IDT22025::ID_FYEndJune24_Script(ExecutionContext& ctx) {
  const Decimal end = ctx.GetSystemValue("FYEnd");
  const Decimal june24 = ctx.ToDecimal(2024.176);  // 24 June 2024
  ctx.AssignBool("ID", "FYEndJune24", ctx.CurrentMultiple(), ctx.ltEquals(end, june24));
}

// Time of day the tax year ends.
void IDT22025::ID_FYETime_Script(ExecutionContext& ctx) {
  const std::string time = ctx.GetSystemText("FYEndTime");
  ctx.AssignStr("ID", "FYETime", ctx.CurrentMultiple(), withoutDefaultTime(time));
}

// Box 1: Canadian-controlled private corporation (types 1 and 6).
void IDT22025::ID_CCPC_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("ID", "CCPC", ctx.CurrentMultiple(), ctx.equals(type, 1.0) || ctx.equals(type, 6.0));
}

// Box 4: corporation controlled by a public corporation (type 5).
void IDT22025::ID_T2_1_53_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("ID", "T2_1_53", ctx.CurrentMultiple(), ctx.equals(type, 5.0));
}

// Box 2: other private corporation (type 2).
void IDT22025::ID_T2_1_56_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("ID", "T2_1_56", ctx.CurrentMultiple(), ctx.equals(type, 2.0));
}

// Box 5: other (type 4).
void IDT22025::ID_T2_1_57_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("ID", "T2_1_57", ctx.CurrentMultiple(), ctx.equals(type, 4.0));
}

// Box 3: public corporation (type 3).
void IDT22025::ID_T2_1_58_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("ID", "T2_1_58", ctx.CurrentMultiple(), ctx.equals(type, 3.0));
}

// "No": the type of corporation did not change during the year.
void IDT22025::ID_typeCheckNo_Script(ExecutionContext& ctx) {
  const bool changed = ctx.GetValueBool("ID", "typeCheckYes");
  ctx.AssignBool("ID", "typeCheckNo", ctx.CurrentMultiple(), isNo(ctx, changed));
}

// "Yes": an investment or mutual fund corporation throughout the year.
void IDT22025::ID_InvestCorpYes_Script(ExecutionContext& ctx) {
  const bool notInvestmentCorporation = ctx.GetValueBool("ID", "InvestCorpNo");
  ctx.AssignBool("ID", "InvestCorpYes", ctx.CurrentMultiple(), isNo(ctx, notInvestmentCorporation));
}

// The investment-corporation question starts on "No".
void IDT22025::ID_InvestCorpNo_Script(ExecutionContext& ctx) {
  ctx.AssignNum("ID", "InvestCorpNo", ctx.CurrentMultiple(), 1);
}

// --- Address info.

// Line 010 "No": the head-office address did not change.
void IDT22025::ID_T2_1_9_Script(ExecutionContext& ctx) {
  const bool changed = ctx.GetValueBool("ID", "AddressChanged");
  ctx.AssignBool("ID", "T2_1_9", ctx.CurrentMultiple(), isNo(ctx, changed));
}

// Line 011: head-office address, first line.
void IDT22025::ID_IDLine011_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine011", ctx.CurrentMultiple(), ctx.GetSystemText("CoAddress1"));
}

// Line 012: head-office address, second line.
void IDT22025::ID_IDLine012_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine012", ctx.CurrentMultiple(), ctx.GetSystemText("CoAddressLine"));
}

// Line 015: head-office city.
void IDT22025::ID_IDLine015_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine015", ctx.CurrentMultiple(), ctx.GetSystemText("CoCity"));
}

// Line 016: head-office province, territory or state.
void IDT22025::ID_IDLine016_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine016", ctx.CurrentMultiple(), ctx.GetSystemText("POProv"));
}

// Line 017: head-office country.
void IDT22025::ID_IDLine017_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine017", ctx.CurrentMultiple(), ctx.GetSystemText("CountryCode"));
}

// Line 018: head-office postal or zip code.
void IDT22025::ID_IDLine018_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "IDLine018", ctx.CurrentMultiple(), ctx.GetSystemText("PCode"));
}

// Line 020 "No": the mailing address did not change.
void IDT22025::ID_T2_1_21_Script(ExecutionContext& ctx) {
  const bool changed = ctx.GetValueBool("ID", "Line020");
  ctx.AssignBool("ID", "T2_1_21", ctx.CurrentMultiple(), isNo(ctx, changed));
}

// The agency flags returned mail, yet the mailing address is not marked as
// changed.
void IDT22025::ID_Error_RMI_Script(ExecutionContext& ctx) {
  const bool mailReturned = ctx.GetValueBool("ID", "RMI");
  const bool isError = mailReturned && isNo(ctx, ctx.GetValueBool("ID", "Line020"));
  ctx.AssignBool("ID", "Error_RMI", ctx.CurrentMultiple(), isError);
}

// Line 030 "Yes" proposed for a first return after incorporation or
// amalgamation, when the books' location is new to the agency.
void IDT22025::ID_Line030_Script(ExecutionContext& ctx) {
  const bool line070 = ctx.GetValueBool("ID", "Line070");
  const bool line071 = ctx.GetValueBool("ID", "Line071");
  const Decimal firstFiling = ctx.ToDecimalBool(ctx.GetValueBool("T2_1", "FirstFiling"));
  const bool isFirstReturn = line070 || line071 || ctx.gt(firstFiling, 0.0);
  ctx.Assign("ID", "Line030", ctx.CurrentMultiple(), ctx.ToDecimal(isFirstReturn ? 1.0 : 0.0));
}

// Line 030 "No".
void IDT22025::ID_T2_1_39_Script(ExecutionContext& ctx) {
  const bool changed = ctx.GetValueBool("ID", "Line030");
  ctx.AssignBool("ID", "T2_1_39", ctx.CurrentMultiple(), isNo(ctx, changed));
}

// "No" to using the tax preparer's address for the books and records.
void IDT22025::ID_ID_Preparer_No_Script(ExecutionContext& ctx) {
  const bool preparersAddress = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  ctx.AssignBool("ID", "ID_Preparer_No", ctx.CurrentMultiple(), isNo(ctx, preparersAddress));
}

// The books and records are at the head office unless the user says otherwise.
void IDT22025::ID_ID_HeadofficeYes_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "ID_HeadofficeYes", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}

// The books-and-records postal code is missing or not a Canadian postal
// code, for books kept in Canada at an address of their own.
void IDT22025::ID_ID_HeadofficePostal_Script(ExecutionContext& ctx) {
  const bool atPreparer = ctx.GetValueBool("ID", "ID_Preparer_Yes");
  const bool atHeadOffice = ctx.GetValueBool("ID", "ID_HeadofficeYes");
  if (atPreparer || atHeadOffice) {
    ctx.AssignBool("ID", "ID_HeadofficePostal", ctx.CurrentMultiple(), false);
    return;
  }
  const std::string country = ctx.GetValueStr("ID", "BookCountry");
  const bool inCanada = country == "CA" || ctx.IfBlank(country) || country == "0" || country == "1";
  const bool isError = inCanada && !ctx.PostalCode(ctx.GetValueStr("ID", "BookCode"));
  ctx.AssignBool("ID", "ID_HeadofficePostal", ctx.CurrentMultiple(), isError);
}

// --- Other information.

// First filing after 2018: proposed when the tax year starts in 2019.
void IDT22025::ID_FYAfter18Yes_Script(ExecutionContext& ctx) {
  const Decimal start = ctx.GetSystemValue("FYStart");
  const bool startsIn2019 = ctx.gtEquals(start, 2019.001) && ctx.ltEquals(start, 2019.365);
  ctx.AssignBool("ID", "FYAfter18Yes", ctx.CurrentMultiple(), startsIn2019);
}

void IDT22025::ID_FYAfter18No_Script(ExecutionContext& ctx) {
  const bool firstAfter2018 = ctx.GetValueBool("ID", "FYAfter18Yes");
  ctx.AssignBool("ID", "FYAfter18No", ctx.CurrentMultiple(), isNo(ctx, firstAfter2018));
}

// Line 063 "No": no acquisition of control.
void IDT22025::ID_T2_1_11_Script(ExecutionContext& ctx) {
  const bool controlAcquired = ctx.GetValueBool("ID", "ControlChanged");
  ctx.AssignBool("ID", "T2_1_11", ctx.CurrentMultiple(), isNo(ctx, controlAcquired));
}

// Date and time of the acquisition of control as the web edition supplies
// them; none in this edition.
void IDT22025::ID_WebcontrolChangeDate_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "WebcontrolChangeDate", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

void IDT22025::ID_WebcontrolChangeTime_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "WebcontrolChangeTime", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// Line 065: date and time control was acquired, "YYYY.DDD-HH:MM".
void IDT22025::ID_ControlChangeDateAndTime_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetValue("ID", "WebcontrolChangeDate");
  const std::string time = ctx.GetValueStr("ID", "WebcontrolChangeTime");
  ctx.AssignStr("ID", "ControlChangeDateAndTime", ctx.CurrentMultiple(), dateAndTimeText(ctx, date, time));
}

// Line 065, date part (for the filing file).
void IDT22025::ID_ControlChange_Script(ExecutionContext& ctx) {
  const std::string dateAndTime = ctx.GetValueStr("ID", "ControlChangeDateAndTime");
  ctx.Assign("ID", "ControlChange", ctx.CurrentMultiple(), datePartOf(ctx, dateAndTime));
}

// Line 065, time part.
void IDT22025::ID_L65Time_Script(ExecutionContext& ctx) {
  const std::string dateAndTime = ctx.GetValueStr("ID", "ControlChangeDateAndTime");
  ctx.AssignStr("ID", "L65Time", ctx.CurrentMultiple(), timePartOf(ctx, dateAndTime));
}

// Line 066 "No".
void IDT22025::ID_T2_1_17_Script(ExecutionContext& ctx) {
  const bool deemedYearEnd = ctx.GetValueBool("ID", "Line066");
  ctx.AssignBool("ID", "T2_1_17", ctx.CurrentMultiple(), isNo(ctx, deemedYearEnd));
}

// Line 067 "No".
void IDT22025::ID_T2_1_19_Script(ExecutionContext& ctx) {
  const bool professionalPartner = ctx.GetValueBool("ID", "Line067");
  ctx.AssignBool("ID", "T2_1_19", ctx.CurrentMultiple(), isNo(ctx, professionalPartner));
}

// A T2 return was filed before with this business number, unless the user
// answers "No".
void IDT22025::ID_T2BeforeYes_Script(ExecutionContext& ctx) {
  const bool neverFiled = ctx.GetValueBool("ID", "T2BeforeNo");
  ctx.AssignBool("ID", "T2BeforeYes", ctx.CurrentMultiple(), isNo(ctx, neverFiled));
}

// Line 070 "No": only once a T2 return was filed before.
void IDT22025::ID_T2_1_23_Script(ExecutionContext& ctx) {
  const bool filedBefore = ctx.GetValueBool("ID", "T2BeforeYes");
  const bool firstAfterIncorporation = ctx.GetValueBool("ID", "Line070");
  ctx.AssignBool("ID", "T2_1_23", ctx.CurrentMultiple(), filedBefore && isNo(ctx, firstAfterIncorporation));
}

// Line 071 "No": only once a T2 return was filed before.
void IDT22025::ID_T2_1_26_Script(ExecutionContext& ctx) {
  const bool filedBefore = ctx.GetValueBool("ID", "T2BeforeYes");
  const bool firstAfterAmalgamation = ctx.GetValueBool("ID", "Line071");
  ctx.AssignBool("ID", "T2_1_26", ctx.CurrentMultiple(), filedBefore && isNo(ctx, firstAfterAmalgamation));
}

// Line 072 "No".
void IDT22025::ID_T2_1_33_Script(ExecutionContext& ctx) {
  const bool windUp = ctx.GetValueBool("ID", "Line072");
  ctx.AssignBool("ID", "T2_1_33", ctx.CurrentMultiple(), isNo(ctx, windUp));
}

// Line 076 "No".
void IDT22025::ID_T2_1_37_Script(ExecutionContext& ctx) {
  const bool finalYearBeforeAmalgamation = ctx.GetValueBool("ID", "FinalYear");
  ctx.AssignBool("ID", "T2_1_37", ctx.CurrentMultiple(), isNo(ctx, finalYearBeforeAmalgamation));
}

// Line 078 "No".
void IDT22025::ID_T2_1_41_Script(ExecutionContext& ctx) {
  const bool finalReturn = ctx.GetValueBool("ID", "FinalReturn");
  ctx.AssignBool("ID", "T2_1_41", ctx.CurrentMultiple(), isNo(ctx, finalReturn));
}

// A functional currency without an exchange rate, or a rate without a currency.
void IDT22025::ID_Diag_Currency_Script(ExecutionContext& ctx) {
  const bool noCurrency = ctx.IfBlank(ctx.GetValueStr("ID", "L079"));
  const bool noRate = ctx.equals(ctx.GetValue("ID", "exchangeRate"), 0.0);
  ctx.AssignBool("ID", "Diag_Currency", ctx.CurrentMultiple(), noCurrency != noRate);
}

// Line 079 as the filing file reports it ("01" US dollar to "05" yen).
void IDT22025::ID_L079Report_Script(ExecutionContext& ctx) {
  const std::string currency = ctx.GetValueStr("ID", "L079");
  std::string_view report;
  for (const CurrencyReportCode& row : kCurrencyReportCodes) {
    if (currency == row.currency) report = row.report;
  }
  ctx.AssignStr("ID", "L079Report", ctx.CurrentMultiple(), report);
}

// Converts Canadian-dollar thresholds into the functional currency: 1 divided
// by the exchange rate for the first day of the year. Without a usable rate
// the thresholds stay as they are (the currency diagnostic reports the rate)
// rather than dropping to zero.
void IDT22025::ID_ValidExchangeRate_Script(ExecutionContext& ctx) {
  const bool noCurrency = ctx.IfBlank(ctx.GetValueStr("ID", "L079"));
  const Decimal rate = ctx.GetValue("ID", "exchangeRate");
  if (noCurrency || !ctx.gt(rate, 0.0)) {
    ctx.Assign("ID", "ValidExchangeRate", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
    return;
  }
  ctx.Assign("ID", "ValidExchangeRate", ctx.CurrentMultiple(), ctx.Divide(1.0, rate));
}

// Line 080 "Yes": resident in Canada.
void IDT22025::ID_Canadian_Script(ExecutionContext& ctx) {
  const bool nonresident = ctx.GetValueBool("ID", "Nonresident");
  ctx.AssignBool("ID", "Canadian", ctx.CurrentMultiple(), isNo(ctx, nonresident));
}

// Line 080 "No": proposed for a non-resident return (jurisdiction 15).
void IDT22025::ID_Nonresident_Script(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  ctx.AssignBool("ID", "Nonresident", ctx.CurrentMultiple(), ctx.equals(province, 15.0));
}

// Line 082 "No".
void IDT22025::ID_T2_1_55_Script(ExecutionContext& ctx) {
  const bool treatyExemption = ctx.GetValueBool("ID", "Line82");
  ctx.AssignBool("ID", "T2_1_55", ctx.CurrentMultiple(), isNo(ctx, treatyExemption));
}

// Line 085: exempt from tax under section 149 when any box is chosen.
void IDT22025::ID_ExemptCorporation_Script(ExecutionContext& ctx) {
  const Decimal exempt1491e = ctx.ToDecimalBool(ctx.GetValueBool("ID", "Exempt1491e"));
  const Decimal exempt1491j = ctx.ToDecimalBool(ctx.GetValueBool("ID", "Exempt1491j"));
  const Decimal exemptOther = ctx.ToDecimalBool(ctx.GetValueBool("ID", "Exempt149Other"));
  const Decimal boxes = ctx.add(ctx.add(exempt1491e, exempt1491j), exemptOther);
  ctx.AssignBool("ID", "ExemptCorporation", ctx.CurrentMultiple(), ctx.gt(boxes, 0.0));
}

// "No": not a registered charity filing an information return.
void IDT22025::ID_CharityNo_Script(ExecutionContext& ctx) {
  const bool charity = ctx.GetValueBool("ID", "CharityYes");
  ctx.AssignBool("ID", "CharityNo", ctx.CurrentMultiple(), isNo(ctx, charity));
}

// --- Additional information.

// Line 270 "No": IFRS not used.
void IDT22025::ID_Line270No_Script(ExecutionContext& ctx) {
  const bool usedIfrs = ctx.GetValueBool("ID", "Line270Yes");
  ctx.AssignBool("ID", "Line270No", ctx.CurrentMultiple(), isNo(ctx, usedIfrs));
}

// Line 280 "No".
void IDT22025::ID_T2_3_29_Script(ExecutionContext& ctx) {
  const bool inactive = ctx.GetValueBool("ID", "Inactive");
  ctx.AssignBool("ID", "T2_3_29", ctx.CurrentMultiple(), isNo(ctx, inactive));
}

// Line 290 "No": not a substantive CCPC.
void IDT22025::ID_T2Line290No_Script(ExecutionContext& ctx) {
  const bool substantiveCcpc = ctx.GetValueBool("ID", "T2Line290Yes");
  ctx.AssignBool("ID", "T2Line290No", ctx.CurrentMultiple(), isNo(ctx, substantiveCcpc));
}

// Line 291 "No".
void IDT22025::ID_T2_3_42_Script(ExecutionContext& ctx) {
  const bool immigrated = ctx.GetValueBool("ID", "Line291");
  ctx.AssignBool("ID", "T2_3_42", ctx.CurrentMultiple(), isNo(ctx, immigrated));
}

// Line 292 "No".
void IDT22025::ID_T2_3_44_Script(ExecutionContext& ctx) {
  const bool emigrated = ctx.GetValueBool("ID", "Line292");
  ctx.AssignBool("ID", "T2_3_44", ctx.CurrentMultiple(), isNo(ctx, emigrated));
}

// --- Certification.

// A cooperative corporation: type "other" specified exactly as "Cooperative".
void IDT22025::ID_T2_4TypeCorp_Script(ExecutionContext& ctx) {
  const bool isOtherType = ctx.equals(ctx.GetSystemValue("CompanyType"), 4.0);
  const std::string specified = ctx.GetValueStr("ID", "CorpOther");
  ctx.AssignBool("ID", "T2_4TypeCorp", ctx.CurrentMultiple(), isOtherType && specified == "Cooperative");
}

// The signing officer's name for other forms: first and last name, joined by
// a space only when both are given.
void IDT22025::ID_Certifier_Script(ExecutionContext& ctx) {
  const std::string firstName = ctx.GetValueStr("ID", "Line951");
  const std::string lastName = ctx.GetValueStr("ID", "Line950");
  const bool bothGiven = !ctx.IfBlank(firstName) && !ctx.IfBlank(lastName);
  const std::string name = ctx.Concatenate({firstName, bothGiven ? " " : "", lastName});
  ctx.AssignStr("ID", "Certifier", ctx.CurrentMultiple(), name);
}

// Line 955: date of signing, today's date unless the user enters another.
void IDT22025::ID_Line955_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "Line955", ctx.CurrentMultiple(), ctx.GetSystemValue("JulianDate"));
}

// Line 957 "1 Yes": the contact person is the signing officer unless "2 No"
// is chosen.
void IDT22025::ID_Line957_Script(ExecutionContext& ctx) {
  const bool otherContact = ctx.GetValueBool("ID", "T2_8_48");
  ctx.AssignBool("ID", "Line957", ctx.CurrentMultiple(), isNo(ctx, otherContact));
}

// The corporation's e-mail address unless the user enters another.
void IDT22025::ID_ClientEmail_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "ClientEmail", ctx.CurrentMultiple(), ctx.GetSystemText("CorpEmail"));
}

// --- Review link, electronic signature and print flag.

// The text of the link to T2 page 1.
void IDT22025::ID_sanCalc44_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "sanCalc44", ctx.CurrentMultiple(), "T2 Return");
}

// Date and time of the T183 signature as the web edition supplies them;
// none in this edition.
void IDT22025::ID_WebT183Date_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "WebT183Date", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

void IDT22025::ID_WebT183Time_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "WebT183Time", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// The identification page prints when the return was filled by auto-fill.
void IDT22025::ID_PrintID_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "PrintID", ctx.CurrentMultiple(), ctx.GetSystemValue("AFR"));
}

// Date and time the authorization form was signed, "YYYY.DDD-HH:MM".
void IDT22025::ID_ESignatureDateAndTime_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetValue("ID", "WebT183Date");
  const std::string time = ctx.GetValueStr("ID", "WebT183Time");
  ctx.AssignStr("ID", "ESignatureDateAndTime", ctx.CurrentMultiple(), dateAndTimeText(ctx, date, time));
}

// Line 931: date of the electronic signature.
void IDT22025::ID_ESignatureDate_Script(ExecutionContext& ctx) {
  const std::string dateAndTime = ctx.GetValueStr("ID", "ESignatureDateAndTime");
  ctx.Assign("ID", "ESignatureDate", ctx.CurrentMultiple(), datePartOf(ctx, dateAndTime));
}

// Line 932: time of the electronic signature.
void IDT22025::ID_ESignatureTime_Script(ExecutionContext& ctx) {
  const std::string dateAndTime = ctx.GetValueStr("ID", "ESignatureDateAndTime");
  ctx.AssignStr("ID", "ESignatureTime", ctx.CurrentMultiple(), timePartOf(ctx, dateAndTime));
}

// The prior year's profile as the web edition supplies it; none here.
void IDT22025::ID_WebLastYRProfile_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "WebLastYRProfile", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// --- Page functions.

// Schedule 3 for dividends received on any revenue workchart.
void IDT22025::ID_seePageFunctionField5_Script(ExecutionContext& ctx) {
  const Decimal dividends = ctx.SumAllCondionally("G8299", "G8299_8095", "", "=", 0);
  const Decimal canadianDividends = ctx.SumAllCondionally("G8299", "G8299_8096", "", "=", 0);
  const Decimal slipDividends = ctx.SumAllCondionally("G8299", "G8299_8096_A", "", "=", 0);
  const Decimal foreignDividends = ctx.SumAllCondionally("G8299", "G8299_8097", "", "=", 0);
  const Decimal total = ctx.Sum("ID", {dividends, canadianDividends, slipDividends, foreignDividends});
  ctx.AssignBool("ID", "seePageFunctionField5", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(total, 0.0), "S3A"));
}

// The share worksheet of Schedule 6 for a gain or loss on a T5008 slip.
void IDT22025::ID_seePageFunctionField47_Script(ExecutionContext& ctx) {
  const Decimal t5008Gain = ctx.GetValue("T5008Summary_1", "T5008_8211");
  ctx.AssignBool("ID", "seePageFunctionField47", ctx.CurrentMultiple(), ctx.IncludePage(t5008Gain, "S6W1"));
}

// Schedule 89 for dividends paid out of the capital dividend account.
void IDT22025::ID_S89PGI_Script(ExecutionContext& ctx) {
  const Decimal s3Line510 = ctx.GetValue("S3B", "S3Line510");
  ctx.AssignBool("ID", "S89PGI", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(s3Line510, 0.0), "S89"));
}

// The non-business foreign tax credit page for foreign non-business income
// or tax on T3 and T5 slips.
void IDT22025::ID_seePageFunctionField52_Script(ExecutionContext& ctx) {
  const Decimal t3ForeignTax = ctx.GetValue("T3Summary_1", "T3Sum_B34");
  const Decimal t3ForeignIncome = ctx.GetValue("T3Summary_1", "T3Sum_B25");
  const Decimal t5ForeignTax = ctx.GetValue("T5Summary_1", "T5Sum_B16");
  const Decimal t5ForeignIncome = ctx.GetValue("T5Summary_1", "T5Sum_B15");
  const Decimal total = ctx.Sum("ID", {t3ForeignTax, t3ForeignIncome, t5ForeignTax, t5ForeignIncome});
  ctx.AssignBool("ID", "seePageFunctionField52", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(total, 0.0), "FTC_NB"));
}

// The business foreign tax credit page for foreign business income or tax on
// T3 slips.
void IDT22025::ID_seePageFunctionField53_Script(ExecutionContext& ctx) {
  const Decimal businessIncome = ctx.GetValue("T3Summary_1", "T3Sum_B24");
  const Decimal businessTax = ctx.GetValue("T3Summary_1", "T3Sum_B33");
  const bool hasForeignBusiness = ctx.gt(businessIncome, 0.0) || ctx.gt(businessTax, 0.0);
  ctx.AssignBool("ID", "seePageFunctionField53", ctx.CurrentMultiple(), ctx.IncludePage(hasForeignBusiness, "FTC_Bus"));
}

// Dividends from non-connected corporations on T3 and T5 slips.
void IDT22025::ID_seePageFunctionField48_Script(ExecutionContext& ctx) {
  const Decimal t3Eligible = ctx.GetValue("T3Summary_1", "T3Sum_B49");
  const Decimal t3Other = ctx.GetValue("T3Summary_1", "T3Sum_B23");
  const Decimal t5Other = ctx.GetValue("T5Summary_1", "T5Sum_B10");
  const Decimal total = ctx.Sum("ID", {t3Eligible, t3Other, t5Other});
  ctx.AssignBool("ID", "seePageFunctionField48", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(total, 0.0), "NonConnectedDividends"));
}

// Schedule 6 for realized gains or losses on the revenue workchart.
void IDT22025::ID_S6PGI_Script(ExecutionContext& ctx) {
  const Decimal realizedGain = ctx.GetValue("G8299_1", "G8299_Realizedgain");
  ctx.AssignBool("ID", "S6PGI", ctx.CurrentMultiple(), ctx.IncludePage(ctx.notEquals(realizedGain, 0.0), "S6"));
}

}  // namespace sabrenix
