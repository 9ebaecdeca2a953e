// CIF scripts of the return header (form 200): approval number and version,
// electronic signature, identification answers, type of corporation,
// business number, tax year, addresses, main products, certification and
// language of correspondence.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::Decimal;
using morvane::ExecutionContext;
using namespace sabrenix::efile;

namespace cif_header_scripts {

bool signedElectronically(ExecutionContext& ctx) {
  return ctx.gt(ctx.ToDecimalBool(ctx.GetValueBool("ID", "ESignature_yes")), 0.0);
}

bool reportsTimeOfDay(ExecutionContext& ctx) { return ctx.GetValueBool("T2_1", "DateAndTimeReport"); }

// A telephone number's digits; nine or fewer are filled out with "0" to ten.
std::string telephoneNumber(ExecutionContext& ctx, std::string_view digits) {
  if (ctx.IfBlank(digits)) return "";
  if (ctx.Length(digits) > 9) return std::string(digits);
  return ctx.PadRight(digits, 10, 48);  // 48: the character "0"
}

}  // namespace cif_header_scripts

using namespace cif_header_scripts;

// Form segment: the header is form 200 and is always filed.
void T2CIFT22025::CIF_BCD_BCD_BCD_1_ProcessScript(ExecutionContext& ctx) { answerNumber(ctx, 1); }

// Line 099: the software's federal approval number.
void T2CIFT22025::CIF_BCD_BCD_BCD_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetSystemText("FederalApprovalNo"));
}

// Line 101: forms version and build, joined by "-".
void T2CIFT22025::CIF_BCD_BCD_BCD_version_ProcessScript(ExecutionContext& ctx) {
  const std::string version = ctx.GetSystemText("FormsVersion");
  const std::string build = ctx.GetSystemText("FormsBuild");
  answerText(ctx, ctx.Concatenate({version, "-", build}));
}

// Lines 930 to 932: the electronic signature, filed only when the return is signed electronically.
void T2CIFT22025::CIF_BCD_BCD_ESignature_yes_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, signedElectronically(ctx));
}
void T2CIFT22025::CIF_BCD_BCD_ESignature_yes_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "ESignature_yes"));
}
void T2CIFT22025::CIF_BCD_BCD_ESignatureDate_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, signedElectronically(ctx));
}
void T2CIFT22025::CIF_BCD_BCD_ESignatureDate_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("ID", "ESignatureDate"));
}
void T2CIFT22025::CIF_BCD_BCD_ESignatureTime_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, signedElectronically(ctx));
}
void T2CIFT22025::CIF_BCD_BCD_ESignatureTime_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.Numeric(ctx.GetValueStr("ID", "ESignatureTime")));
}

// Identification answers of T2 page 1.
void T2CIFT22025::CIF_BCD_BCD_BCD_4_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line072"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_5_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "AddressChanged"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_6_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "FinalYear"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_7_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line020"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_8_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "FinalReturn"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_9_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line030"));
}

// Line 040: the type of corporation; the filing codes 4 and 5 trade places and 6 files as 1.
void T2CIFT22025::CIF_BCD_BCD_BCD_11_ProcessScript(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  if (ctx.equals(type, 6.0)) return answerAmount(ctx, Decimal(1));
  if (ctx.equals(type, 4.0)) return answerAmount(ctx, Decimal(5));
  if (ctx.equals(type, 5.0)) return answerAmount(ctx, Decimal(4));
  answerAmount(ctx, type);
}

void T2CIFT22025::CIF_BCD_BCD_BCD_12_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Canadian"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_13_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "ControlChanged"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_14_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "RCountry"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_15_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line066"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_16_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line82"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_17_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line067"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_18_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_1", "Line085"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_079_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "L079Report"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_19_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line070"));
}

// Line 270: statements under the international standards, 1 yes, 2 no, 0 unanswered (yes wins).
void T2CIFT22025::CIF_BCD_BCD_BCD_20_ProcessScript(ExecutionContext& ctx) {
  if (ctx.GetValueBool("ID", "Line270Yes")) return answerAmount(ctx, Decimal(1));
  if (ctx.GetValueBool("ID", "Line270No")) return answerAmount(ctx, Decimal(2));
  answerAmount(ctx, Decimal(0));
}

void T2CIFT22025::CIF_BCD_BCD_BCD_21_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line071"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_22_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Inactive"));
}
void T2CIFT22025::CIF_BCD_BCD_substantive_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_4", "substantive"));
}

// Lines 284 to 289: the main products and their percentages of revenue, to 5 decimals.
void T2CIFT22025::CIF_BCD_BCD_BCD_23_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Product1"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_24_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.Round(ctx.GetValue("ID", "PPercent1"), 5));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_26_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Product2"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_27_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.Round(ctx.GetValue("ID", "PPercent2"), 5));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_29_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Product3"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_30_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.Round(ctx.GetValue("ID", "PPercent3"), 5));
}

// Line 001: the business number's digits followed by the program account text.
void T2CIFT22025::CIF_BCD_BCD_BCD_32_ProcessScript(ExecutionContext& ctx) {
  const std::string digits = ctx.Numeric(ctx.GetSystemText("BN"));
  const std::string account = ctx.GetValueStr("T2_1", "RCTSub");
  answerText(ctx, ctx.Concatenate({digits, account}));
}

// Lines 060 and 061: the tax year; times only when the return reports the time of day.
void T2CIFT22025::CIF_BCD_BCD_BCD_33_DateScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetSystemValue("FYStart"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_33_TimeScript(ExecutionContext& ctx) {
  answerText(ctx, reportsTimeOfDay(ctx) ? ctx.GetSystemText("FYStartTime") : "");
}
void T2CIFT22025::CIF_BCD_BCD_BCD_34_DateScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetSystemValue("FYEnd"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_34_TimeScript(ExecutionContext& ctx) {
  answerText(ctx, reportsTimeOfDay(ctx) ? ctx.GetSystemText("FYEndTime") : "");
}

// Line 002: the corporation's name.
void T2CIFT22025::CIF_BCD_BCD_BCD_35_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetSystemText("CompanyName"));
}

// Line 065: the acquisition of control, filed only when the return reports the time of day.
void T2CIFT22025::CIF_BCD_BCD_BCD_36_PreScript(ExecutionContext& ctx) { answerFlag(ctx, reportsTimeOfDay(ctx)); }
void T2CIFT22025::CIF_BCD_BCD_BCD_36_DateScript(ExecutionContext& ctx) {
  const bool changed = ctx.GetValueBool("ID", "ControlChanged");
  answerAmount(ctx, changed ? ctx.GetValue("ID", "ControlChange") : Decimal(0));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_36_TimeScript(ExecutionContext& ctx) {
  answerText(ctx, reportsTimeOfDay(ctx) ? ctx.GetValueStr("ID", "L65Time") : "00:00");
}

void T2CIFT22025::CIF_BCD_BCD_BCD_37_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("ID", "DateChanged"));
}

// Lines 011 to 018: the head office address, filed only when it changed.
namespace cif_header_scripts {
std::string headOffice(ExecutionContext& ctx, std::string_view text) {
  return ctx.GetValueBool("ID", "AddressChanged") ? std::string(text) : std::string();
}
std::string mailing(ExecutionContext& ctx, std::string_view text) {
  return ctx.GetValueBool("ID", "Line020") ? std::string(text) : std::string();
}
std::string books(ExecutionContext& ctx, std::string_view text) {
  return ctx.GetValueBool("ID", "Line030") ? std::string(text) : std::string();
}
}  // namespace cif_header_scripts

void T2CIFT22025::CIF_BCD_BCD_BCD_38_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, headOffice(ctx, ctx.GetValueStr("T2_1", "T2Line011")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_39_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line021")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_40_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, books(ctx, ctx.GetValueStr("T2_1", "T2Line031")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_41_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, headOffice(ctx, ctx.GetValueStr("T2_1", "T2Line012")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_42_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line022")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_43_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, books(ctx, ctx.GetValueStr("T2_1", "T2Line032")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_44_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, headOffice(ctx, ctx.GetValueStr("T2_1", "T2Line015")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_45_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line023")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_46_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, books(ctx, ctx.GetValueStr("T2_1", "T2Line035")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_47_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, headOffice(ctx, ctx.GetValueStr("T2_1", "HOProvince")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_48_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line025")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_49_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, books(ctx, ctx.GetValueStr("T2_1", "T2Line036")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_50_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, headOffice(ctx, ctx.GetValueStr("T2_1", "HOCountry")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_51_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line026")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_52_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, books(ctx, ctx.GetValueStr("T2_1", "T2Line037")));
}
// Postal codes file without blanks.
void T2CIFT22025::CIF_BCD_BCD_BCD_53_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", headOffice(ctx, ctx.GetValueStr("T2_1", "HOPCode"))));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_54_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, mailing(ctx, ctx.GetValueStr("T2_1", "T2Line027")));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_55_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", books(ctx, ctx.GetValueStr("T2_1", "T2Line038"))));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_56_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", mailing(ctx, ctx.GetValueStr("T2_1", "T2Line028"))));
}

// Lines 950 to 959: the certification and the contact person.
void T2CIFT22025::CIF_BCD_BCD_BCD_58_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Line954"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_60_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("ID", "Line955"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_62_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, telephoneNumber(ctx, ctx.Numeric(ctx.GetValueStr("ID", "Line956"))));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_65_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Line950"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_66_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Line958"));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_67_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Line951"));
}
// Line 959: no number of its own when the contact person is the signing officer.
void T2CIFT22025::CIF_BCD_BCD_BCD_68_ProcessScript(ExecutionContext& ctx) {
  if (ctx.GetValueBool("ID", "Line957")) return answerText(ctx, "");
  answerText(ctx, telephoneNumber(ctx, ctx.Numeric(ctx.Numeric(ctx.GetValueStr("ID", "Line959")))));
}
void T2CIFT22025::CIF_BCD_BCD_BCD_71_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line957"));
}

// Line 990: 1 English, 2 French. The radio button T2_8.Tongue is the second
// language of the layout shown, so it turns the interface language over.
void T2CIFT22025::CIF_BCD_BCD_BCD_72_ProcessScript(ExecutionContext& ctx) {
  const bool english = ctx.equals(ctx.GetSystemValue("Language"), 0.0);
  const bool otherLanguage = ctx.GetValueBool("T2_8", "Tongue");
  answerAmount(ctx, Decimal(english != otherLanguage ? 1 : 2));
}
