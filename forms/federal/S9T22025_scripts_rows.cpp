// Scripts of Schedule 9's row cells: whether a row is filled, its printed
// number, the values the e-file takes, and the five checks of its columns.
#include <string>

#include "federal/S9T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignFlag;
using bound_element::assignAmount;
using bound_element::assignText;

bool isFirstCopy(ExecutionContext& ctx, const Decimal& copyNumber) { return ctx.equals(copyNumber, 1.0); }

// The e-file's name line: the name cut to 60 characters, then "*FI*" and the
// business number without blanks when one is typed, valid or not.
std::string nameAndNumber(ExecutionContext& ctx, const std::string& name, const std::string& number) {
  const std::string cutName = ctx.LeftString(name, 60.0);
  if (ctx.IfBlank(number)) return cutName;
  return ctx.Concatenate({cutName, "*FI*", ctx.StripChar(" ", number)});
}

// The country list stores "0" while it stands on its first item, "Select".
bool isUnchosenCountry(const std::string& code) { return code == "0"; }

// Reading copy 10000 + n of a list gives the text shown for the item chosen
// on copy n: the two-letter country code.
Decimal shownItemCopy(ExecutionContext& ctx) { return ctx.add(ctx.ToDecimal(ctx.CurrentMultiple()), 10000.0); }

// The business number without blanks when it passes the business-number
// check. "NR" marks an unregistered corporation, as the page's note tells the
// user to enter; the check knows no such number, so it is kept by name.
std::string validatedBusinessNumber(ExecutionContext& ctx, const std::string& typed) {
  const std::string number = ctx.StripChar(" ", typed);
  if (number == "NR") return number;
  return !ctx.IfBlank(number) && ctx.ValidateSIN(number, 1) ? number : std::string();
}

bool isParentSubsidiaryOrAssociated(const std::string& code) { return code == "1" || code == "2" || code == "3"; }

// Codes 1 parent, 2 subsidiary, 3 associated, 4 related but not associated.
bool isInvalidCode(ExecutionContext& ctx, const std::string& code) {
  return !ctx.IfBlank(code) && !isParentSubsidiaryOrAssociated(code) && code != "4";
}

// A share count without its percentage, or a percentage without its count,
// or a percentage of more than all the shares.
bool lacksPartner(ExecutionContext& ctx, const Decimal& shares, const Decimal& percentage) {
  return ctx.ToBool(shares) != ctx.ToBool(percentage) || ctx.gt(percentage, 100.0);
}

// Shares held but no book value of capital stock.
bool sharesWithoutBookValue(ExecutionContext& ctx, const Decimal& bookValue, const Decimal& commonShares,
                            const Decimal& preferredShares) {
  return ctx.equals(bookValue, 0.0) && (ctx.ToBool(commonShares) || ctx.ToBool(preferredShares));
}

// Only "NR" (an unregistered corporation, 2 characters) and a full
// 15-character business number pass; a number the check rejected is empty.
bool isRejectedNumber(ExecutionContext& ctx, const std::string& validated) {
  const int length = ctx.Length(validated);
  return length != 2 && length != 15;
}

}  // namespace

// --- First-copy markers the e-file takes, and the version stamp.

void S9T22025::S9_S9_1_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFirstCopy(ctx, ctx.GetValue("S9", "T2S9Page")));
}
void S9T22025::S9_S9_2_Script(ExecutionContext& ctx) {
  assignText(ctx, isFirstCopy(ctx, ctx.GetValue("S9", "T2S9Page")) ? std::string("009*55*1") : std::string());
}
void S9T22025::S9_S9_263_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// --- Row 1.
void S9T22025::S9_S9_4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related11")));
}
void S9T22025::S9_S9_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S9", "RowID9"), 1.0));
}
void S9T22025::S9_S9_7_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related11"), ctx.GetValueStr("S9", "Related13")));
}
void S9T22025::S9_S9_16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related16"), 5.0));
}
void S9T22025::S9_S9_17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related18"), 5.0));
}
void S9T22025::S9_S9_18_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related12");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related12"));
}
void S9T22025::S9_S9_19_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related13")));
}
void S9T22025::S9_S9_20_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related14")));
}
void S9T22025::S9_S9_266_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related14")));
}
void S9T22025::S9_S9_267_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related15"), ctx.GetValue("S9", "Related16")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related17"), ctx.GetValue("S9", "Related18")));
}
void S9T22025::S9_S9_268_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related19"), ctx.GetValue("S9", "Related15"), ctx.GetValue("S9", "Related17")));
}
void S9T22025::S9_S9_269_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related11")) && ctx.ToBool(ctx.GetValue("S9", "Related19")));
}
void S9T22025::S9_S9_270_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related13")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_19")));
}

// --- Row 2.
void S9T22025::S9_S9_21_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related21")));
}
void S9T22025::S9_S9_22_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_5"), 1.0));
}
void S9T22025::S9_S9_24_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related21"), ctx.GetValueStr("S9", "Related23")));
}
void S9T22025::S9_S9_33_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related26"), 5.0));
}
void S9T22025::S9_S9_34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related28"), 5.0));
}
void S9T22025::S9_S9_35_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related22");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related22"));
}
void S9T22025::S9_S9_36_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related23")));
}
void S9T22025::S9_S9_37_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related24")));
}
void S9T22025::S9_S9_272_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related24")));
}
void S9T22025::S9_S9_273_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related25"), ctx.GetValue("S9", "Related26")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related27"), ctx.GetValue("S9", "Related28")));
}
void S9T22025::S9_S9_274_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related29"), ctx.GetValue("S9", "Related25"), ctx.GetValue("S9", "Related27")));
}
void S9T22025::S9_S9_275_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related21")) && ctx.ToBool(ctx.GetValue("S9", "Related29")));
}
void S9T22025::S9_S9_276_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related23")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_36")));
}

// --- Row 3.
void S9T22025::S9_S9_38_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related31")));
}
void S9T22025::S9_S9_39_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_22"), 1.0));
}
void S9T22025::S9_S9_41_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related31"), ctx.GetValueStr("S9", "Related33")));
}
void S9T22025::S9_S9_50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related36"), 5.0));
}
void S9T22025::S9_S9_51_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related38"), 5.0));
}
void S9T22025::S9_S9_52_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related32");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related32"));
}
void S9T22025::S9_S9_53_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related33")));
}
void S9T22025::S9_S9_54_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related34")));
}
void S9T22025::S9_S9_278_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related34")));
}
void S9T22025::S9_S9_279_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related35"), ctx.GetValue("S9", "Related36")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related37"), ctx.GetValue("S9", "Related38")));
}
void S9T22025::S9_S9_280_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related39"), ctx.GetValue("S9", "Related35"), ctx.GetValue("S9", "Related37")));
}
void S9T22025::S9_S9_281_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related31")) && ctx.ToBool(ctx.GetValue("S9", "Related39")));
}
void S9T22025::S9_S9_282_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related33")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_53")));
}

// --- Row 4.
void S9T22025::S9_S9_55_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related41")));
}
void S9T22025::S9_S9_56_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_39"), 1.0));
}
void S9T22025::S9_S9_58_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related41"), ctx.GetValueStr("S9", "Related43")));
}
void S9T22025::S9_S9_67_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related46"), 5.0));
}
void S9T22025::S9_S9_68_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related48"), 5.0));
}
void S9T22025::S9_S9_69_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related42");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related42"));
}
void S9T22025::S9_S9_70_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related43")));
}
void S9T22025::S9_S9_71_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related44")));
}
void S9T22025::S9_S9_284_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related44")));
}
void S9T22025::S9_S9_285_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related45"), ctx.GetValue("S9", "Related46")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related47"), ctx.GetValue("S9", "Related48")));
}
void S9T22025::S9_S9_286_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related49"), ctx.GetValue("S9", "Related45"), ctx.GetValue("S9", "Related47")));
}
void S9T22025::S9_S9_287_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related41")) && ctx.ToBool(ctx.GetValue("S9", "Related49")));
}
void S9T22025::S9_S9_288_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related43")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_70")));
}

// --- Row 5.
void S9T22025::S9_S9_72_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related51")));
}
void S9T22025::S9_S9_73_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_56"), 1.0));
}
void S9T22025::S9_S9_75_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related51"), ctx.GetValueStr("S9", "Related53")));
}
void S9T22025::S9_S9_84_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related56"), 5.0));
}
void S9T22025::S9_S9_85_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related58"), 5.0));
}
void S9T22025::S9_S9_86_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related52");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related52"));
}
void S9T22025::S9_S9_87_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related53")));
}
void S9T22025::S9_S9_88_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related54")));
}
void S9T22025::S9_S9_290_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related54")));
}
void S9T22025::S9_S9_291_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related55"), ctx.GetValue("S9", "Related56")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related57"), ctx.GetValue("S9", "Related58")));
}
void S9T22025::S9_S9_292_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related59"), ctx.GetValue("S9", "Related55"), ctx.GetValue("S9", "Related57")));
}
void S9T22025::S9_S9_293_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related51")) && ctx.ToBool(ctx.GetValue("S9", "Related59")));
}
void S9T22025::S9_S9_294_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related53")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_87")));
}

// --- Row 6.
void S9T22025::S9_S9_89_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related61")));
}
void S9T22025::S9_S9_90_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_73"), 1.0));
}
void S9T22025::S9_S9_92_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related61"), ctx.GetValueStr("S9", "Related63")));
}
void S9T22025::S9_S9_101_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related66"), 5.0));
}
void S9T22025::S9_S9_102_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related68"), 5.0));
}
void S9T22025::S9_S9_103_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related62");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related62"));
}
void S9T22025::S9_S9_104_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related63")));
}
void S9T22025::S9_S9_105_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related64")));
}
void S9T22025::S9_S9_296_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related64")));
}
void S9T22025::S9_S9_297_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related65"), ctx.GetValue("S9", "Related66")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related67"), ctx.GetValue("S9", "Related68")));
}
void S9T22025::S9_S9_298_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related69"), ctx.GetValue("S9", "Related65"), ctx.GetValue("S9", "Related67")));
}
void S9T22025::S9_S9_299_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related61")) && ctx.ToBool(ctx.GetValue("S9", "Related69")));
}
void S9T22025::S9_S9_300_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related63")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_104")));
}

// --- Row 7.
void S9T22025::S9_S9_106_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related71")));
}
void S9T22025::S9_S9_107_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_90"), 1.0));
}
void S9T22025::S9_S9_109_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related71"), ctx.GetValueStr("S9", "Related73")));
}
void S9T22025::S9_S9_118_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related76"), 5.0));
}
void S9T22025::S9_S9_119_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related78"), 5.0));
}
void S9T22025::S9_S9_120_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related72");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related72"));
}
void S9T22025::S9_S9_121_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related73")));
}
void S9T22025::S9_S9_122_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related74")));
}
void S9T22025::S9_S9_302_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related74")));
}
void S9T22025::S9_S9_303_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related75"), ctx.GetValue("S9", "Related76")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related77"), ctx.GetValue("S9", "Related78")));
}
void S9T22025::S9_S9_304_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related79"), ctx.GetValue("S9", "Related75"), ctx.GetValue("S9", "Related77")));
}
void S9T22025::S9_S9_305_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related71")) && ctx.ToBool(ctx.GetValue("S9", "Related79")));
}
void S9T22025::S9_S9_306_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related73")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_121")));
}

// --- Row 8.
void S9T22025::S9_S9_123_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related81")));
}
void S9T22025::S9_S9_124_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_107"), 1.0));
}
void S9T22025::S9_S9_126_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related81"), ctx.GetValueStr("S9", "Related83")));
}
void S9T22025::S9_S9_135_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related86"), 5.0));
}
void S9T22025::S9_S9_136_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related88"), 5.0));
}
void S9T22025::S9_S9_137_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related82");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related82"));
}
void S9T22025::S9_S9_138_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related83")));
}
void S9T22025::S9_S9_139_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related84")));
}
void S9T22025::S9_S9_308_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related84")));
}
void S9T22025::S9_S9_309_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related85"), ctx.GetValue("S9", "Related86")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related87"), ctx.GetValue("S9", "Related88")));
}
void S9T22025::S9_S9_310_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related89"), ctx.GetValue("S9", "Related85"), ctx.GetValue("S9", "Related87")));
}
void S9T22025::S9_S9_311_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related81")) && ctx.ToBool(ctx.GetValue("S9", "Related89")));
}
void S9T22025::S9_S9_312_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related83")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_138")));
}

// --- Row 9.
void S9T22025::S9_S9_140_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related91")));
}
void S9T22025::S9_S9_141_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_124"), 1.0));
}
void S9T22025::S9_S9_143_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related91"), ctx.GetValueStr("S9", "Related93")));
}
void S9T22025::S9_S9_152_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related96"), 5.0));
}
void S9T22025::S9_S9_153_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related98"), 5.0));
}
void S9T22025::S9_S9_154_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related92");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related92"));
}
void S9T22025::S9_S9_155_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related93")));
}
void S9T22025::S9_S9_156_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related94")));
}
void S9T22025::S9_S9_314_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related94")));
}
void S9T22025::S9_S9_315_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related95"), ctx.GetValue("S9", "Related96")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related97"), ctx.GetValue("S9", "Related98")));
}
void S9T22025::S9_S9_316_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related99"), ctx.GetValue("S9", "Related95"), ctx.GetValue("S9", "Related97")));
}
void S9T22025::S9_S9_317_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related91")) && ctx.ToBool(ctx.GetValue("S9", "Related99")));
}
void S9T22025::S9_S9_318_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related93")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_155")));
}

// --- Row 10.
void S9T22025::S9_S9_157_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related101")));
}
void S9T22025::S9_S9_158_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_141"), 1.0));
}
void S9T22025::S9_S9_160_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related101"), ctx.GetValueStr("S9", "Related103")));
}
void S9T22025::S9_S9_169_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related106"), 5.0));
}
void S9T22025::S9_S9_170_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related108"), 5.0));
}
void S9T22025::S9_S9_171_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related102");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related102"));
}
void S9T22025::S9_S9_172_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related103")));
}
void S9T22025::S9_S9_173_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related104")));
}
void S9T22025::S9_S9_320_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related104")));
}
void S9T22025::S9_S9_321_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related105"), ctx.GetValue("S9", "Related106")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related107"), ctx.GetValue("S9", "Related108")));
}
void S9T22025::S9_S9_322_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related109"), ctx.GetValue("S9", "Related105"), ctx.GetValue("S9", "Related107")));
}
void S9T22025::S9_S9_323_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related101")) && ctx.ToBool(ctx.GetValue("S9", "Related109")));
}
void S9T22025::S9_S9_324_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related103")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_172")));
}

// --- Row 11.
void S9T22025::S9_S9_174_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related111")));
}
void S9T22025::S9_S9_175_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_158"), 1.0));
}
void S9T22025::S9_S9_177_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related111"), ctx.GetValueStr("S9", "Related113")));
}
void S9T22025::S9_S9_186_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related116"), 5.0));
}
void S9T22025::S9_S9_187_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related118"), 5.0));
}
void S9T22025::S9_S9_188_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related112");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related112"));
}
void S9T22025::S9_S9_189_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related113")));
}
void S9T22025::S9_S9_190_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related114")));
}
void S9T22025::S9_S9_326_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related114")));
}
void S9T22025::S9_S9_327_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related115"), ctx.GetValue("S9", "Related116")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related117"), ctx.GetValue("S9", "Related118")));
}
void S9T22025::S9_S9_328_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related119"), ctx.GetValue("S9", "Related115"), ctx.GetValue("S9", "Related117")));
}
void S9T22025::S9_S9_329_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related111")) && ctx.ToBool(ctx.GetValue("S9", "Related119")));
}
void S9T22025::S9_S9_330_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related113")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_189")));
}

// --- Row 12.
void S9T22025::S9_S9_191_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related121")));
}
void S9T22025::S9_S9_192_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_175"), 1.0));
}
void S9T22025::S9_S9_194_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related121"), ctx.GetValueStr("S9", "Related123")));
}
void S9T22025::S9_S9_203_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related126"), 5.0));
}
void S9T22025::S9_S9_204_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related128"), 5.0));
}
void S9T22025::S9_S9_205_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related122");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related122"));
}
void S9T22025::S9_S9_206_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related123")));
}
void S9T22025::S9_S9_207_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related124")));
}
void S9T22025::S9_S9_332_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related124")));
}
void S9T22025::S9_S9_333_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related125"), ctx.GetValue("S9", "Related126")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related127"), ctx.GetValue("S9", "Related128")));
}
void S9T22025::S9_S9_334_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related129"), ctx.GetValue("S9", "Related125"), ctx.GetValue("S9", "Related127")));
}
void S9T22025::S9_S9_335_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related121")) && ctx.ToBool(ctx.GetValue("S9", "Related129")));
}
void S9T22025::S9_S9_336_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related123")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_206")));
}

// --- Row 13.
void S9T22025::S9_S9_208_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related131")));
}
void S9T22025::S9_S9_209_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_192"), 1.0));
}
void S9T22025::S9_S9_211_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related131"), ctx.GetValueStr("S9", "Related133")));
}
void S9T22025::S9_S9_220_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related136"), 5.0));
}
void S9T22025::S9_S9_221_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related138"), 5.0));
}
void S9T22025::S9_S9_222_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related132");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related132"));
}
void S9T22025::S9_S9_223_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related133")));
}
void S9T22025::S9_S9_224_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related134")));
}
void S9T22025::S9_S9_338_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related134")));
}
void S9T22025::S9_S9_339_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related135"), ctx.GetValue("S9", "Related136")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related137"), ctx.GetValue("S9", "Related138")));
}
void S9T22025::S9_S9_340_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related139"), ctx.GetValue("S9", "Related135"), ctx.GetValue("S9", "Related137")));
}
void S9T22025::S9_S9_341_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related131")) && ctx.ToBool(ctx.GetValue("S9", "Related139")));
}
void S9T22025::S9_S9_342_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related133")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_223")));
}

// --- Row 14.
void S9T22025::S9_S9_225_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related141")));
}
void S9T22025::S9_S9_226_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S9", "S9_209"), 1.0));
}
void S9T22025::S9_S9_228_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related141"), ctx.GetValueStr("S9", "Related143")));
}
void S9T22025::S9_S9_237_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related146"), 5.0));
}
void S9T22025::S9_S9_238_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related148"), 5.0));
}
void S9T22025::S9_S9_239_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related142");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related142"));
}
void S9T22025::S9_S9_240_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related143")));
}
void S9T22025::S9_S9_241_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related144")));
}
void S9T22025::S9_S9_344_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related144")));
}
void S9T22025::S9_S9_345_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related145"), ctx.GetValue("S9", "Related146")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related147"), ctx.GetValue("S9", "Related148")));
}
void S9T22025::S9_S9_346_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related149"), ctx.GetValue("S9", "Related145"), ctx.GetValue("S9", "Related147")));
}
void S9T22025::S9_S9_347_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related141")) && ctx.ToBool(ctx.GetValue("S9", "Related149")));
}
void S9T22025::S9_S9_348_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related143")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_240")));
}

// --- Row 15.
void S9T22025::S9_S9_242_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related151")));
}
void S9T22025::S9_S9_245_Script(ExecutionContext& ctx) {
  assignText(ctx, nameAndNumber(ctx, ctx.GetValueStr("S9", "Related151"), ctx.GetValueStr("S9", "Related153")));
}
void S9T22025::S9_S9_254_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related156"), 5.0));
}
void S9T22025::S9_S9_255_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.GetValue("S9", "Related158"), 5.0));
}
void S9T22025::S9_S9_256_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S9", "Related152");
  assignText(ctx, isUnchosenCountry(code) ? std::string() : ctx.GetValueStr("S9", shownItemCopy(ctx), "Related152"));
}
void S9T22025::S9_S9_257_Script(ExecutionContext& ctx) {
  assignText(ctx, validatedBusinessNumber(ctx, ctx.GetValueStr("S9", "Related153")));
}
void S9T22025::S9_S9_258_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isParentSubsidiaryOrAssociated(ctx.GetValueStr("S9", "Related154")));
}
void S9T22025::S9_S9_350_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidCode(ctx, ctx.GetValueStr("S9", "Related154")));
}
void S9T22025::S9_S9_351_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksPartner(ctx, ctx.GetValue("S9", "Related155"), ctx.GetValue("S9", "Related156")) ||
                     lacksPartner(ctx, ctx.GetValue("S9", "Related157"), ctx.GetValue("S9", "Related158")));
}
void S9T22025::S9_S9_352_Script(ExecutionContext& ctx) {
  assignFlag(ctx, sharesWithoutBookValue(ctx, ctx.GetValue("S9", "Related159"), ctx.GetValue("S9", "Related155"), ctx.GetValue("S9", "Related157")));
}
void S9T22025::S9_S9_353_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.IfBlank(ctx.GetValueStr("S9", "Related151")) && ctx.ToBool(ctx.GetValue("S9", "Related159")));
}
void S9T22025::S9_S9_354_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S9", "Related153")) && isRejectedNumber(ctx, ctx.GetValueStr("S9", "S9_257")));
}

}  // namespace sabrenix
