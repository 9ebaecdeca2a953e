// Scripts of Schedule 50's shareholder rows: whether a row holds data, its
// number, its checks and the values the e-file takes from it.
#include <string>

#include "federal/S50T22025.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

// What one row holds, as keyed in.
struct Entries {
  std::string name;
  std::string businessNumber;
  bool sinBox;  // the SIN stands as "NA": the shareholder has none to give
  std::string sin;
  std::string trustNumber;
  Decimal common;
  Decimal preferred;
};

bool anyFraction(ExecutionContext& ctx, const Decimal& common, const Decimal& preferred) {
  return ctx.notEquals(common, 0.0) || ctx.notEquals(preferred, 0.0);
}

// A name, business number, SIN or fraction makes the row one of the schedule's.
bool holdsData(ExecutionContext& ctx, const std::string& name, const std::string& businessNumber, const std::string& sin,
               const Decimal& common, const Decimal& preferred) {
  return !ctx.IfBlank(name) || !ctx.IfBlank(businessNumber) || !ctx.IfBlank(sin) || anyFraction(ctx, common, preferred);
}

// A row without a name must be wholly empty; a named row gives exactly one
// number (the ticked SIN box counting as the SIN) and some fraction.
bool isInvalidRow(ExecutionContext& ctx, const Entries& e) {
  const bool noBusinessNumber = ctx.IfBlank(e.businessNumber);
  const bool noSin = ctx.IfBlank(e.sin);
  const bool noTrustNumber = ctx.IfBlank(e.trustNumber);
  const bool fraction = anyFraction(ctx, e.common, e.preferred);
  if (ctx.IfBlank(e.name)) return e.sinBox || !noBusinessNumber || !noSin || !noTrustNumber || fraction;
  const Decimal missing = ctx.add(ctx.add(ctx.ToDecimalBool(noBusinessNumber), ctx.ToDecimalBool(noSin && !e.sinBox)),
                                  ctx.ToDecimalBool(noTrustNumber));
  return ctx.notEquals(missing, 2.0) || !fraction;
}

// A trust number is blank, "NA" in any case, or eight digits (spaces between
// them allowed).
bool isInvalidTrustNumber(ExecutionContext& ctx, const std::string& trustNumber) {
  if (ctx.IfBlank(trustNumber) || ctx.UpperCase(trustNumber) == "NA") return false;
  const bool eightDigits = ctx.Length(ctx.Numeric(trustNumber)) == 8;
  const bool eightCharacters = ctx.Length(ctx.StripChar(" ", trustNumber)) == 8;
  return !(eightDigits && eightCharacters);
}

// The SIN as filed: "NA" for a row with data whose SIN box is ticked and SIN left empty.
std::string filedSin(ExecutionContext& ctx, const Decimal& holdsData, const std::string& sin, bool sinBox) {
  if (ctx.ToBool(holdsData) && sin.empty() && sinBox) return "NA";
  return sin;
}

// "FI*" and the business number without spaces, with the program account
// "RC0001" added to a bare nine-digit number.
std::string businessNumberItem(ExecutionContext& ctx, const std::string& name, const std::string& businessNumber) {
  if (ctx.IfBlank(name) || ctx.IfBlank(businessNumber)) return "";
  const std::string stripped = ctx.StripChar(" ", businessNumber);
  return ctx.Concatenate({"FI*", stripped, ctx.Length(stripped) == 9 ? "RC0001" : ""});
}

std::string sinItem(ExecutionContext& ctx, const std::string& sin) {
  if (ctx.IfBlank(sin)) return "";
  return ctx.Concatenate({"34*", sin});
}

// The part of a name beyond its 60th character: 60 more, "*" when it runs
// past 120, then up to 55 more.
std::string nameContinuation(ExecutionContext& ctx, const std::string& name) {
  const Decimal length = ctx.ToDecimal(static_cast<double>(ctx.Length(name)));
  if (!ctx.gt(length, 60.0)) return "";
  return ctx.Concatenate({ctx.MidString(name, 61.0, 60.0), ctx.gt(length, 120.0) ? "*" : "", ctx.MidString(name, 121.0, 55.0)});
}

std::string withoutSpaces(ExecutionContext& ctx, const std::string& businessNumber) {
  if (ctx.IfBlank(businessNumber)) return "";
  return ctx.StripChar(" ", businessNumber);
}

// "T" and the trust number's digits; "NA" kept as it is.
std::string trustNumberItem(ExecutionContext& ctx, const std::string& trustNumber) {
  if (ctx.IfBlank(trustNumber)) return "";
  if (ctx.UpperCase(trustNumber) == "NA") return "NA";
  return ctx.Concatenate({"T", ctx.Numeric(trustNumber)});
}

std::string filedTrustNumber(ExecutionContext& ctx, const std::string& name, const std::string& trustNumber,
                             const std::string& item) {
  if (ctx.IfBlank(name) || ctx.IfBlank(trustNumber)) return "";
  return item;
}

// A fraction as filed: five decimals, at most 1 (100 %).
Decimal filedFraction(ExecutionContext& ctx, const Decimal& fraction) {
  return ctx.Minimum(1.0, {ctx.Round(fraction, 5.0)});
}

// The business number (program account kind 1) and the first nine characters
// of the SIN pass their check digits, or are blank.
bool hasValidNumbers(ExecutionContext& ctx, const std::string& businessNumber, const std::string& sin) {
  const bool businessNumberValid = ctx.IfBlank(businessNumber) || ctx.ValidateSIN(businessNumber, 1);
  const std::string sinDigits = ctx.LeftString(sin, 9.0);
  const bool sinValid = ctx.IfBlank(sinDigits) || ctx.ValidateSIN(sinDigits);
  return businessNumberValid && sinValid;
}

}  // namespace

// --- Row 1.
void S50T22025::S50_S50_4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder1"), ctx.GetValueStr("S50", "S50BN1"), ctx.GetValueStr("S50", "S50SIN1"), ctx.GetValue("S50", "S50Common1"), ctx.GetValue("S50", "S50Preferred1")));
}
void S50T22025::S50_S50_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S50", "RowID50"), 1.0));
}
void S50T22025::S50_S50_13_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder1"), ctx.GetValueStr("S50", "S50BN1"), ctx.GetValueBool("S50", "S50_8"), ctx.GetValueStr("S50", "S50SIN1"), ctx.GetValueStr("S50", "S50TN1"), ctx.GetValue("S50", "S50Common1"), ctx.GetValue("S50", "S50Preferred1")}));
}
void S50T22025::S50_S50_14_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN1")));
}
void S50T22025::S50_S50_15_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_4"), ctx.GetValueStr("S50", "S50SIN1"), ctx.GetValueBool("S50", "S50_8")));
}
void S50T22025::S50_S50_16_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder1"));
}
void S50T22025::S50_S50_17_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder1"), ctx.GetValueStr("S50", "S50BN1")));
}
void S50T22025::S50_S50_18_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN1")));
}
void S50T22025::S50_S50_19_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_16")));
}
void S50T22025::S50_S50_20_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN1")));
}
void S50T22025::S50_S50_21_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN1")));
}
void S50T22025::S50_S50_22_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder1"), ctx.GetValueStr("S50", "S50TN1"), ctx.GetValueStr("S50", "S50_21")));
}
void S50T22025::S50_S50_23_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common1")));
}
void S50T22025::S50_S50_24_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred1")));
}
void S50T22025::S50_ValidBNAndSIN1_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN1"), ctx.GetValueStr("S50", "S50SIN1")));
}

// --- Row 2.
void S50T22025::S50_S50_25_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder2"), ctx.GetValueStr("S50", "S50BN2"), ctx.GetValueStr("S50", "S50SIN2"), ctx.GetValue("S50", "S50Common2"), ctx.GetValue("S50", "S50Preferred2")));
}
void S50T22025::S50_S50_26_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_5"), 1.0));
}
void S50T22025::S50_S50_34_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder2"), ctx.GetValueStr("S50", "S50BN2"), ctx.GetValueBool("S50", "S50_29"), ctx.GetValueStr("S50", "S50SIN2"), ctx.GetValueStr("S50", "S50TN2"), ctx.GetValue("S50", "S50Common2"), ctx.GetValue("S50", "S50Preferred2")}));
}
void S50T22025::S50_S50_35_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN2")));
}
void S50T22025::S50_S50_36_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_25"), ctx.GetValueStr("S50", "S50SIN2"), ctx.GetValueBool("S50", "S50_29")));
}
void S50T22025::S50_S50_37_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder2"));
}
void S50T22025::S50_S50_38_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder2"), ctx.GetValueStr("S50", "S50BN2")));
}
void S50T22025::S50_S50_39_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN2")));
}
void S50T22025::S50_S50_40_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_37")));
}
void S50T22025::S50_S50_41_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN2")));
}
void S50T22025::S50_S50_42_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN2")));
}
void S50T22025::S50_S50_43_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder2"), ctx.GetValueStr("S50", "S50TN2"), ctx.GetValueStr("S50", "S50_42")));
}
void S50T22025::S50_S50_44_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common2")));
}
void S50T22025::S50_S50_45_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred2")));
}
void S50T22025::S50_ValidBNAndSIN2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN2"), ctx.GetValueStr("S50", "S50SIN2")));
}

// --- Row 3.
void S50T22025::S50_S50_46_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder3"), ctx.GetValueStr("S50", "S50BN3"), ctx.GetValueStr("S50", "S50SIN3"), ctx.GetValue("S50", "S50Common3"), ctx.GetValue("S50", "S50Preferred3")));
}
void S50T22025::S50_S50_47_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_26"), 1.0));
}
void S50T22025::S50_S50_55_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder3"), ctx.GetValueStr("S50", "S50BN3"), ctx.GetValueBool("S50", "S50_50"), ctx.GetValueStr("S50", "S50SIN3"), ctx.GetValueStr("S50", "S50TN3"), ctx.GetValue("S50", "S50Common3"), ctx.GetValue("S50", "S50Preferred3")}));
}
void S50T22025::S50_S50_56_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN3")));
}
void S50T22025::S50_S50_57_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_46"), ctx.GetValueStr("S50", "S50SIN3"), ctx.GetValueBool("S50", "S50_50")));
}
void S50T22025::S50_S50_58_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder3"));
}
void S50T22025::S50_S50_59_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder3"), ctx.GetValueStr("S50", "S50BN3")));
}
void S50T22025::S50_S50_60_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN3")));
}
void S50T22025::S50_S50_61_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_58")));
}
void S50T22025::S50_S50_62_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN3")));
}
void S50T22025::S50_S50_63_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN3")));
}
void S50T22025::S50_S50_64_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder3"), ctx.GetValueStr("S50", "S50TN3"), ctx.GetValueStr("S50", "S50_63")));
}
void S50T22025::S50_S50_65_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common3")));
}
void S50T22025::S50_S50_66_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred3")));
}
void S50T22025::S50_ValidBNAndSIN3_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN3"), ctx.GetValueStr("S50", "S50SIN3")));
}

// --- Row 4.
void S50T22025::S50_S50_67_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder4"), ctx.GetValueStr("S50", "S50BN4"), ctx.GetValueStr("S50", "S50SIN4"), ctx.GetValue("S50", "S50Common4"), ctx.GetValue("S50", "S50Preferred4")));
}
void S50T22025::S50_S50_68_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_47"), 1.0));
}
void S50T22025::S50_S50_76_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder4"), ctx.GetValueStr("S50", "S50BN4"), ctx.GetValueBool("S50", "S50_71"), ctx.GetValueStr("S50", "S50SIN4"), ctx.GetValueStr("S50", "S50TN4"), ctx.GetValue("S50", "S50Common4"), ctx.GetValue("S50", "S50Preferred4")}));
}
void S50T22025::S50_S50_77_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN4")));
}
void S50T22025::S50_S50_78_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_67"), ctx.GetValueStr("S50", "S50SIN4"), ctx.GetValueBool("S50", "S50_71")));
}
void S50T22025::S50_S50_79_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder4"));
}
void S50T22025::S50_S50_80_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder4"), ctx.GetValueStr("S50", "S50BN4")));
}
void S50T22025::S50_S50_81_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN4")));
}
void S50T22025::S50_S50_82_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_79")));
}
void S50T22025::S50_S50_83_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN4")));
}
void S50T22025::S50_S50_84_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN4")));
}
void S50T22025::S50_S50_85_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder4"), ctx.GetValueStr("S50", "S50TN4"), ctx.GetValueStr("S50", "S50_84")));
}
void S50T22025::S50_S50_86_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common4")));
}
void S50T22025::S50_S50_87_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred4")));
}
void S50T22025::S50_ValidBNAndSIN4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN4"), ctx.GetValueStr("S50", "S50SIN4")));
}

// --- Row 5.
void S50T22025::S50_S50_88_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder5"), ctx.GetValueStr("S50", "S50BN5"), ctx.GetValueStr("S50", "S50SIN5"), ctx.GetValue("S50", "S50Common5"), ctx.GetValue("S50", "S50Preferred5")));
}
void S50T22025::S50_S50_89_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_68"), 1.0));
}
void S50T22025::S50_S50_97_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder5"), ctx.GetValueStr("S50", "S50BN5"), ctx.GetValueBool("S50", "S50_92"), ctx.GetValueStr("S50", "S50SIN5"), ctx.GetValueStr("S50", "S50TN5"), ctx.GetValue("S50", "S50Common5"), ctx.GetValue("S50", "S50Preferred5")}));
}
void S50T22025::S50_S50_98_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN5")));
}
void S50T22025::S50_S50_99_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_88"), ctx.GetValueStr("S50", "S50SIN5"), ctx.GetValueBool("S50", "S50_92")));
}
void S50T22025::S50_S50_100_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder5"));
}
void S50T22025::S50_S50_101_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder5"), ctx.GetValueStr("S50", "S50BN5")));
}
void S50T22025::S50_S50_102_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN5")));
}
void S50T22025::S50_S50_103_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_100")));
}
void S50T22025::S50_S50_104_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN5")));
}
void S50T22025::S50_S50_105_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN5")));
}
void S50T22025::S50_S50_106_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder5"), ctx.GetValueStr("S50", "S50TN5"), ctx.GetValueStr("S50", "S50_105")));
}
void S50T22025::S50_S50_107_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common5")));
}
void S50T22025::S50_S50_108_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred5")));
}
void S50T22025::S50_ValidBNAndSIN5_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN5"), ctx.GetValueStr("S50", "S50SIN5")));
}

// --- Row 6.
void S50T22025::S50_S50_109_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder6"), ctx.GetValueStr("S50", "S50BN6"), ctx.GetValueStr("S50", "S50SIN6"), ctx.GetValue("S50", "S50Common6"), ctx.GetValue("S50", "S50Preferred6")));
}
void S50T22025::S50_S50_110_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_89"), 1.0));
}
void S50T22025::S50_S50_118_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder6"), ctx.GetValueStr("S50", "S50BN6"), ctx.GetValueBool("S50", "S50_113"), ctx.GetValueStr("S50", "S50SIN6"), ctx.GetValueStr("S50", "S50TN6"), ctx.GetValue("S50", "S50Common6"), ctx.GetValue("S50", "S50Preferred6")}));
}
void S50T22025::S50_S50_119_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN6")));
}
void S50T22025::S50_S50_120_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_109"), ctx.GetValueStr("S50", "S50SIN6"), ctx.GetValueBool("S50", "S50_113")));
}
void S50T22025::S50_S50_121_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder6"));
}
void S50T22025::S50_S50_122_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder6"), ctx.GetValueStr("S50", "S50BN6")));
}
void S50T22025::S50_S50_123_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN6")));
}
void S50T22025::S50_S50_124_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_121")));
}
void S50T22025::S50_S50_125_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN6")));
}
void S50T22025::S50_S50_126_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN6")));
}
void S50T22025::S50_S50_127_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder6"), ctx.GetValueStr("S50", "S50TN6"), ctx.GetValueStr("S50", "S50_126")));
}
void S50T22025::S50_S50_128_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common6")));
}
void S50T22025::S50_S50_129_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred6")));
}
void S50T22025::S50_ValidBNAndSIN6_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN6"), ctx.GetValueStr("S50", "S50SIN6")));
}

// --- Row 7.
void S50T22025::S50_S50_130_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder7"), ctx.GetValueStr("S50", "S50BN7"), ctx.GetValueStr("S50", "S50SIN7"), ctx.GetValue("S50", "S50Common7"), ctx.GetValue("S50", "S50Preferred7")));
}
void S50T22025::S50_S50_131_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_110"), 1.0));
}
void S50T22025::S50_S50_139_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder7"), ctx.GetValueStr("S50", "S50BN7"), ctx.GetValueBool("S50", "S50_134"), ctx.GetValueStr("S50", "S50SIN7"), ctx.GetValueStr("S50", "S50TN7"), ctx.GetValue("S50", "S50Common7"), ctx.GetValue("S50", "S50Preferred7")}));
}
void S50T22025::S50_S50_140_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN7")));
}
void S50T22025::S50_S50_141_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_130"), ctx.GetValueStr("S50", "S50SIN7"), ctx.GetValueBool("S50", "S50_134")));
}
void S50T22025::S50_S50_142_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder7"));
}
void S50T22025::S50_S50_143_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder7"), ctx.GetValueStr("S50", "S50BN7")));
}
void S50T22025::S50_S50_144_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN7")));
}
void S50T22025::S50_S50_145_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_142")));
}
void S50T22025::S50_S50_146_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN7")));
}
void S50T22025::S50_S50_147_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN7")));
}
void S50T22025::S50_S50_148_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder7"), ctx.GetValueStr("S50", "S50TN7"), ctx.GetValueStr("S50", "S50_147")));
}
void S50T22025::S50_S50_149_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common7")));
}
void S50T22025::S50_S50_150_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred7")));
}
void S50T22025::S50_ValidBNAndSIN7_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN7"), ctx.GetValueStr("S50", "S50SIN7")));
}

// --- Row 8.
void S50T22025::S50_S50_151_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder8"), ctx.GetValueStr("S50", "S50BN8"), ctx.GetValueStr("S50", "S50SIN8"), ctx.GetValue("S50", "S50Common8"), ctx.GetValue("S50", "S50Preferred8")));
}
void S50T22025::S50_S50_152_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_131"), 1.0));
}
void S50T22025::S50_S50_160_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder8"), ctx.GetValueStr("S50", "S50BN8"), ctx.GetValueBool("S50", "S50_155"), ctx.GetValueStr("S50", "S50SIN8"), ctx.GetValueStr("S50", "S50TN8"), ctx.GetValue("S50", "S50Common8"), ctx.GetValue("S50", "S50Preferred8")}));
}
void S50T22025::S50_S50_161_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN8")));
}
void S50T22025::S50_S50_162_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_151"), ctx.GetValueStr("S50", "S50SIN8"), ctx.GetValueBool("S50", "S50_155")));
}
void S50T22025::S50_S50_163_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder8"));
}
void S50T22025::S50_S50_164_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder8"), ctx.GetValueStr("S50", "S50BN8")));
}
void S50T22025::S50_S50_165_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN8")));
}
void S50T22025::S50_S50_166_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_163")));
}
void S50T22025::S50_S50_167_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN8")));
}
void S50T22025::S50_S50_168_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN8")));
}
void S50T22025::S50_S50_169_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder8"), ctx.GetValueStr("S50", "S50TN8"), ctx.GetValueStr("S50", "S50_168")));
}
void S50T22025::S50_S50_170_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common8")));
}
void S50T22025::S50_S50_171_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred8")));
}
void S50T22025::S50_ValidBNAndSIN8_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN8"), ctx.GetValueStr("S50", "S50SIN8")));
}

// --- Row 9.
void S50T22025::S50_S50_172_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder9"), ctx.GetValueStr("S50", "S50BN9"), ctx.GetValueStr("S50", "S50SIN9"), ctx.GetValue("S50", "S50Common9"), ctx.GetValue("S50", "S50Preferred9")));
}
void S50T22025::S50_S50_173_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_152"), 1.0));
}
void S50T22025::S50_S50_181_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder9"), ctx.GetValueStr("S50", "S50BN9"), ctx.GetValueBool("S50", "S50_176"), ctx.GetValueStr("S50", "S50SIN9"), ctx.GetValueStr("S50", "S50TN9"), ctx.GetValue("S50", "S50Common9"), ctx.GetValue("S50", "S50Preferred9")}));
}
void S50T22025::S50_S50_182_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN9")));
}
void S50T22025::S50_S50_183_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_172"), ctx.GetValueStr("S50", "S50SIN9"), ctx.GetValueBool("S50", "S50_176")));
}
void S50T22025::S50_S50_184_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder9"));
}
void S50T22025::S50_S50_185_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder9"), ctx.GetValueStr("S50", "S50BN9")));
}
void S50T22025::S50_S50_186_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN9")));
}
void S50T22025::S50_S50_187_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_184")));
}
void S50T22025::S50_S50_188_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN9")));
}
void S50T22025::S50_S50_189_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN9")));
}
void S50T22025::S50_S50_190_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder9"), ctx.GetValueStr("S50", "S50TN9"), ctx.GetValueStr("S50", "S50_189")));
}
void S50T22025::S50_S50_191_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common9")));
}
void S50T22025::S50_S50_192_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred9")));
}
void S50T22025::S50_ValidBNAndSIN9_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN9"), ctx.GetValueStr("S50", "S50SIN9")));
}

// --- Row 10.
void S50T22025::S50_S50_193_Script(ExecutionContext& ctx) {
  assignFlag(ctx, holdsData(ctx, ctx.GetValueStr("S50", "S50Shareholder10"), ctx.GetValueStr("S50", "S50BN10"), ctx.GetValueStr("S50", "S50SIN10"), ctx.GetValue("S50", "S50Common10"), ctx.GetValue("S50", "S50Preferred10")));
}
void S50T22025::S50_RowID50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S50", "S50_173"), 1.0));
}
void S50T22025::S50_S50_202_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidRow(ctx, {ctx.GetValueStr("S50", "S50Shareholder10"), ctx.GetValueStr("S50", "S50BN10"), ctx.GetValueBool("S50", "S50_197"), ctx.GetValueStr("S50", "S50SIN10"), ctx.GetValueStr("S50", "S50TN10"), ctx.GetValue("S50", "S50Common10"), ctx.GetValue("S50", "S50Preferred10")}));
}
void S50T22025::S50_S50_203_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isInvalidTrustNumber(ctx, ctx.GetValueStr("S50", "S50TN10")));
}
void S50T22025::S50_S50_204_Script(ExecutionContext& ctx) {
  assignText(ctx, filedSin(ctx, ctx.GetValue("S50", "S50_193"), ctx.GetValueStr("S50", "S50SIN10"), ctx.GetValueBool("S50", "S50_197")));
}
void S50T22025::S50_S50_205_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S50", "S50Shareholder10"));
}
void S50T22025::S50_S50_206_Script(ExecutionContext& ctx) {
  assignText(ctx, businessNumberItem(ctx, ctx.GetValueStr("S50", "S50Shareholder10"), ctx.GetValueStr("S50", "S50BN10")));
}
void S50T22025::S50_S50_207_Script(ExecutionContext& ctx) {
  assignText(ctx, sinItem(ctx, ctx.GetValueStr("S50", "S50SIN10")));
}
void S50T22025::S50_S50_208_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S50", "S50_205")));
}
void S50T22025::S50_S50_209_Script(ExecutionContext& ctx) {
  assignText(ctx, withoutSpaces(ctx, ctx.GetValueStr("S50", "S50BN10")));
}
void S50T22025::S50_S50_210_Script(ExecutionContext& ctx) {
  assignText(ctx, trustNumberItem(ctx, ctx.GetValueStr("S50", "S50TN10")));
}
void S50T22025::S50_S50_211_Script(ExecutionContext& ctx) {
  assignText(ctx, filedTrustNumber(ctx, ctx.GetValueStr("S50", "S50Shareholder10"), ctx.GetValueStr("S50", "S50TN10"), ctx.GetValueStr("S50", "S50_210")));
}
void S50T22025::S50_S50_212_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Common10")));
}
void S50T22025::S50_S50_213_Script(ExecutionContext& ctx) {
  assignAmount(ctx, filedFraction(ctx, ctx.GetValue("S50", "S50Preferred10")));
}
void S50T22025::S50_ValidBNAndSIN10_Script(ExecutionContext& ctx) {
  assignFlag(ctx, hasValidNumbers(ctx, ctx.GetValueStr("S50", "S50BN10"), ctx.GetValueStr("S50", "S50SIN10")));
}

}  // namespace sabrenix
