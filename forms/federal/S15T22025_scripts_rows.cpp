// Scripts of Schedule 15's plan rows: copies and fixed-width pieces for the
// e-file, the three completeness tests and the address record of each row.
#include <string>

#include "federal/S15T22025.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignFlag;
using bound_element::assignAmount;
using bound_element::assignText;

// A text padded with spaces, or cut, to exactly `width` characters.
std::string filled(ExecutionContext& ctx, const std::string& text, double width) {
  return ctx.LeftString(ctx.Concatenate({text, "                              "}), width);
}

// The trust name beyond its first 60 characters: 61 to 120, then "*" and 121 to 175.
std::string nameContinuation(ExecutionContext& ctx, const std::string& name) {
  const int length = ctx.Length(name);
  if (length <= 60) return std::string();
  return ctx.Concatenate({ctx.MidString(name, 61.0, 60.0), length > 120 ? "*" : "", ctx.MidString(name, 121.0, 55.0)});
}

// Plan types 1 to 4 are registered and need their number; type 5 does not.
bool lacksRegistrationNumber(ExecutionContext& ctx, const std::string& number, const Decimal& type) {
  return ctx.IfBlank(number) && ctx.gt(type, 0.0) && ctx.lt(type, 5.0);
}

// An employee profit-sharing plan (type 4) needs its trust's name, address and T4PS filer.
bool lacksTrustDetails(ExecutionContext& ctx, const Decimal& type, const std::string& name, const std::string& address,
                       const Decimal& filer) {
  return ctx.equals(type, 4.0) && (ctx.IfBlank(name) || ctx.IfBlank(address) || ctx.equals(filer, 0.0));
}

std::string joinedAddress(ExecutionContext& ctx, const std::string& first, const std::string& second) {
  if (ctx.IfBlank(second)) return ctx.LeftString(first, 30.0);
  return ctx.Concatenate({ctx.LeftString(first, 30.0), "*", ctx.LeftString(second, 30.0)});
}

bool addressPresent(ExecutionContext& ctx, std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (std::string_view piece : pieces) joined += piece;
  return ctx.Length(ctx.StripChar(" ", joined)) > 0;
}

// A postal code the e-file accepts; the check wants a Canadian code.
std::string postalCodeForFiling(ExecutionContext& ctx, const std::string& code) {
  return !ctx.IfBlank(code) && ctx.PostalCode(code) ? code : std::string();
}

// The trust's country, Canada when none is chosen.
std::string countryForFiling(ExecutionContext& ctx, const std::string& country) {
  return ctx.IfBlank(country) ? std::string("CA") : country;
}

// Who filed the T4PS: 1 the trustee, 2 the employer; anything else is not filed.
Decimal t4psCode(ExecutionContext& ctx, const Decimal& filer) {
  const bool known = ctx.equals(filer, 1.0) || ctx.equals(filer, 2.0);
  return ctx.multiply(filer, ctx.ToDecimalBool(known));
}

// The 104-character address: two lines and city at 30, province and country at 2, postal code at 10.
std::string addressRecord(bool used, std::initializer_list<std::string_view> pieces) {
  if (!used) return std::string();
  std::string record;
  for (std::string_view piece : pieces) record += piece;
  return record;
}

}  // namespace

// --- Row 1.
void S15T22025::S15_S15_7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2001"));
}
void S15T22025::S15_S15_33_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2001"));
}
void S15T22025::S15_S15_32_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line1001"));
}
void S15T22025::S15_S15_28_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line3001"));
}
void S15T22025::S15_S15_36_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line4001"));
}
void S15T22025::S15_S15_4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.Count("S15", {ctx.GetValue("S15", "S15Line1001"), ctx.GetValue("S15", "S15Line2001"), ctx.GetValue("S15", "S15_7"), ctx.GetValueStr("S15", "S15Line3001"), ctx.GetValueStr("S15", "S15Line4001"),
                                           ctx.GetValue("S15", "S15_10"), ctx.GetValueStr("S15", "S15Line5001"), ctx.GetValue("S15", "S15Line6001")}), 0.0));
}
void S15T22025::S15_S15_10_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S15", "S15Line4001")));
}
void S15T22025::S15_S15_13_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5001"), 30.0));
}
void S15T22025::S15_S15_19_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5001a"), 30.0));
}
void S15T22025::S15_S15_22_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5001b"), 30.0));
}
void S15T22025::S15_S15_27_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5001c"), 2.0));
}
void S15T22025::S15_S15_35_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5001e"), 2.0));
}
void S15T22025::S15_S15_37_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15_29"), 10.0));
}
void S15T22025::S15_S15_14_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.ToBool(ctx.GetValue("S15", "S15Line1001")) != ctx.ToBool(ctx.GetValue("S15", "S15Line2001")));
}
void S15T22025::S15_S15_15_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksRegistrationNumber(ctx, ctx.GetValueStr("S15", "S15Line3001"), ctx.GetValue("S15", "S15Line1001")));
}
void S15T22025::S15_S15_16_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksTrustDetails(ctx, ctx.GetValue("S15", "S15Line1001"), ctx.GetValueStr("S15", "S15Line4001"), ctx.GetValueStr("S15", "S15Line5001"), ctx.GetValue("S15", "S15Line6001")));
}
void S15T22025::S15_S15_18_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_4") ? joinedAddress(ctx, ctx.GetValueStr("S15", "S15Line5001"), ctx.GetValueStr("S15", "S15Line5001a")) : std::string());
}
void S15T22025::S15_S15_21_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_4") ? ctx.LeftString(ctx.GetValueStr("S15", "S15Line5001b"), 30.0) : std::string());
}
void S15T22025::S15_S15_23_Script(ExecutionContext& ctx) {
  assignFlag(ctx, addressPresent(ctx, {ctx.GetValueStr("S15", "S15_13"), ctx.GetValueStr("S15", "S15_19"), ctx.GetValueStr("S15", "S15_22"), ctx.GetValueStr("S15", "S15_27"), ctx.GetValueStr("S15", "S15_35"), ctx.GetValueStr("S15", "S15_37")}));
}
void S15T22025::S15_S15_24_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_21")) ? std::string() : ctx.GetValueStr("S15", "S15Line5001c"));
}
void S15T22025::S15_S15_29_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_21")) ? std::string() : postalCodeForFiling(ctx, ctx.GetValueStr("S15", "S15Line5001d")));
}
void S15T22025::S15_S15_31_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_21")) ? std::string() : countryForFiling(ctx, ctx.GetValueStr("S15", "S15Line5001e")));
}
void S15T22025::S15_S15_34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, t4psCode(ctx, ctx.GetValue("S15", "S15Line6001")));
}
void S15T22025::S15_S15_38_Script(ExecutionContext& ctx) {
  assignText(ctx, addressRecord(ctx.GetValueBool("S15", "S15_4") && ctx.GetValueBool("S15", "S15_23"),
                                   {ctx.GetValueStr("S15", "S15_13"), ctx.GetValueStr("S15", "S15_19"), ctx.GetValueStr("S15", "S15_22"), ctx.GetValueStr("S15", "S15_27"), ctx.GetValueStr("S15", "S15_35"), ctx.GetValueStr("S15", "S15_37")}));
}
// --- Row 2.
void S15T22025::S15_S15_42_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2002"));
}
void S15T22025::S15_S15_68_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2002"));
}
void S15T22025::S15_S15_67_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line1002"));
}
void S15T22025::S15_S15_63_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line3002"));
}
void S15T22025::S15_S15_71_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line4002"));
}
void S15T22025::S15_S15_39_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.Count("S15", {ctx.GetValue("S15", "S15Line1002"), ctx.GetValue("S15", "S15Line2002"), ctx.GetValue("S15", "S15_42"), ctx.GetValueStr("S15", "S15Line3002"), ctx.GetValueStr("S15", "S15Line4002"),
                                           ctx.GetValue("S15", "S15_45"), ctx.GetValueStr("S15", "S15Line5002"), ctx.GetValue("S15", "S15Line6002")}), 0.0));
}
void S15T22025::S15_S15_45_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S15", "S15Line4002")));
}
void S15T22025::S15_S15_48_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5002"), 30.0));
}
void S15T22025::S15_S15_54_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5002a"), 30.0));
}
void S15T22025::S15_S15_57_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5002b"), 30.0));
}
void S15T22025::S15_S15_62_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5002c"), 2.0));
}
void S15T22025::S15_S15_70_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5002e"), 2.0));
}
void S15T22025::S15_S15_72_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15_64"), 10.0));
}
void S15T22025::S15_S15_49_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.ToBool(ctx.GetValue("S15", "S15Line1002")) != ctx.ToBool(ctx.GetValue("S15", "S15Line2002")));
}
void S15T22025::S15_S15_50_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksRegistrationNumber(ctx, ctx.GetValueStr("S15", "S15Line3002"), ctx.GetValue("S15", "S15Line1002")));
}
void S15T22025::S15_S15_51_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksTrustDetails(ctx, ctx.GetValue("S15", "S15Line1002"), ctx.GetValueStr("S15", "S15Line4002"), ctx.GetValueStr("S15", "S15Line5002"), ctx.GetValue("S15", "S15Line6002")));
}
void S15T22025::S15_S15_53_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_39") ? joinedAddress(ctx, ctx.GetValueStr("S15", "S15Line5002"), ctx.GetValueStr("S15", "S15Line5002a")) : std::string());
}
void S15T22025::S15_S15_56_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_39") ? ctx.LeftString(ctx.GetValueStr("S15", "S15Line5002b"), 30.0) : std::string());
}
void S15T22025::S15_S15_58_Script(ExecutionContext& ctx) {
  assignFlag(ctx, addressPresent(ctx, {ctx.GetValueStr("S15", "S15_48"), ctx.GetValueStr("S15", "S15_54"), ctx.GetValueStr("S15", "S15_57"), ctx.GetValueStr("S15", "S15_62"), ctx.GetValueStr("S15", "S15_70"), ctx.GetValueStr("S15", "S15_72")}));
}
void S15T22025::S15_S15_59_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_56")) ? std::string() : ctx.GetValueStr("S15", "S15Line5002c"));
}
void S15T22025::S15_S15_64_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_56")) ? std::string() : postalCodeForFiling(ctx, ctx.GetValueStr("S15", "S15Line5002d")));
}
void S15T22025::S15_S15_66_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_56")) ? std::string() : countryForFiling(ctx, ctx.GetValueStr("S15", "S15Line5002e")));
}
void S15T22025::S15_S15_69_Script(ExecutionContext& ctx) {
  assignAmount(ctx, t4psCode(ctx, ctx.GetValue("S15", "S15Line6002")));
}
void S15T22025::S15_S15_73_Script(ExecutionContext& ctx) {
  assignText(ctx, addressRecord(ctx.GetValueBool("S15", "S15_39") && ctx.GetValueBool("S15", "S15_58"),
                                   {ctx.GetValueStr("S15", "S15_48"), ctx.GetValueStr("S15", "S15_54"), ctx.GetValueStr("S15", "S15_57"), ctx.GetValueStr("S15", "S15_62"), ctx.GetValueStr("S15", "S15_70"), ctx.GetValueStr("S15", "S15_72")}));
}
// --- Row 3.
void S15T22025::S15_S15_77_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2003"));
}
void S15T22025::S15_S15_103_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2003"));
}
void S15T22025::S15_S15_102_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line1003"));
}
void S15T22025::S15_S15_98_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line3003"));
}
void S15T22025::S15_S15_106_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line4003"));
}
void S15T22025::S15_S15_74_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.Count("S15", {ctx.GetValue("S15", "S15Line1003"), ctx.GetValue("S15", "S15Line2003"), ctx.GetValue("S15", "S15_77"), ctx.GetValueStr("S15", "S15Line3003"), ctx.GetValueStr("S15", "S15Line4003"),
                                           ctx.GetValue("S15", "S15_80"), ctx.GetValueStr("S15", "S15Line5003"), ctx.GetValue("S15", "S15Line6003")}), 0.0));
}
void S15T22025::S15_S15_80_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S15", "S15Line4003")));
}
void S15T22025::S15_S15_83_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5003"), 30.0));
}
void S15T22025::S15_S15_89_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5003a"), 30.0));
}
void S15T22025::S15_S15_92_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5003b"), 30.0));
}
void S15T22025::S15_S15_97_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5003c"), 2.0));
}
void S15T22025::S15_S15_105_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5003e"), 2.0));
}
void S15T22025::S15_S15_107_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15_99"), 10.0));
}
void S15T22025::S15_S15_84_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.ToBool(ctx.GetValue("S15", "S15Line1003")) != ctx.ToBool(ctx.GetValue("S15", "S15Line2003")));
}
void S15T22025::S15_S15_85_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksRegistrationNumber(ctx, ctx.GetValueStr("S15", "S15Line3003"), ctx.GetValue("S15", "S15Line1003")));
}
void S15T22025::S15_S15_86_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksTrustDetails(ctx, ctx.GetValue("S15", "S15Line1003"), ctx.GetValueStr("S15", "S15Line4003"), ctx.GetValueStr("S15", "S15Line5003"), ctx.GetValue("S15", "S15Line6003")));
}
void S15T22025::S15_S15_88_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_74") ? joinedAddress(ctx, ctx.GetValueStr("S15", "S15Line5003"), ctx.GetValueStr("S15", "S15Line5003a")) : std::string());
}
void S15T22025::S15_S15_91_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_74") ? ctx.LeftString(ctx.GetValueStr("S15", "S15Line5003b"), 30.0) : std::string());
}
void S15T22025::S15_S15_93_Script(ExecutionContext& ctx) {
  assignFlag(ctx, addressPresent(ctx, {ctx.GetValueStr("S15", "S15_83"), ctx.GetValueStr("S15", "S15_89"), ctx.GetValueStr("S15", "S15_92"), ctx.GetValueStr("S15", "S15_97"), ctx.GetValueStr("S15", "S15_105"), ctx.GetValueStr("S15", "S15_107")}));
}
void S15T22025::S15_S15_94_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_91")) ? std::string() : ctx.GetValueStr("S15", "S15Line5003c"));
}
void S15T22025::S15_S15_99_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_91")) ? std::string() : postalCodeForFiling(ctx, ctx.GetValueStr("S15", "S15Line5003d")));
}
void S15T22025::S15_S15_101_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_91")) ? std::string() : countryForFiling(ctx, ctx.GetValueStr("S15", "S15Line5003e")));
}
void S15T22025::S15_S15_104_Script(ExecutionContext& ctx) {
  assignAmount(ctx, t4psCode(ctx, ctx.GetValue("S15", "S15Line6003")));
}
void S15T22025::S15_S15_108_Script(ExecutionContext& ctx) {
  assignText(ctx, addressRecord(ctx.GetValueBool("S15", "S15_74") && ctx.GetValueBool("S15", "S15_93"),
                                   {ctx.GetValueStr("S15", "S15_83"), ctx.GetValueStr("S15", "S15_89"), ctx.GetValueStr("S15", "S15_92"), ctx.GetValueStr("S15", "S15_97"), ctx.GetValueStr("S15", "S15_105"), ctx.GetValueStr("S15", "S15_107")}));
}
// --- Row 4.
void S15T22025::S15_S15_112_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2004"));
}
void S15T22025::S15_S15_138_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line2004"));
}
void S15T22025::S15_S15_137_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S15", "S15Line1004"));
}
void S15T22025::S15_S15_133_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line3004"));
}
void S15T22025::S15_S15_141_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S15", "S15Line4004"));
}
void S15T22025::S15_S15_109_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.Count("S15", {ctx.GetValue("S15", "S15Line1004"), ctx.GetValue("S15", "S15Line2004"), ctx.GetValue("S15", "S15_112"), ctx.GetValueStr("S15", "S15Line3004"), ctx.GetValueStr("S15", "S15Line4004"),
                                           ctx.GetValue("S15", "S15_115"), ctx.GetValueStr("S15", "S15Line5004"), ctx.GetValue("S15", "S15Line6004")}), 0.0));
}
void S15T22025::S15_S15_115_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S15", "S15Line4004")));
}
void S15T22025::S15_S15_118_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5004"), 30.0));
}
void S15T22025::S15_S15_124_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5004a"), 30.0));
}
void S15T22025::S15_S15_127_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5004b"), 30.0));
}
void S15T22025::S15_S15_132_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5004c"), 2.0));
}
void S15T22025::S15_S15_140_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15Line5004e"), 2.0));
}
void S15T22025::S15_S15_142_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S15", "S15_134"), 10.0));
}
void S15T22025::S15_S15_119_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.ToBool(ctx.GetValue("S15", "S15Line1004")) != ctx.ToBool(ctx.GetValue("S15", "S15Line2004")));
}
void S15T22025::S15_S15_120_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksRegistrationNumber(ctx, ctx.GetValueStr("S15", "S15Line3004"), ctx.GetValue("S15", "S15Line1004")));
}
void S15T22025::S15_S15_121_Script(ExecutionContext& ctx) {
  assignFlag(ctx, lacksTrustDetails(ctx, ctx.GetValue("S15", "S15Line1004"), ctx.GetValueStr("S15", "S15Line4004"), ctx.GetValueStr("S15", "S15Line5004"), ctx.GetValue("S15", "S15Line6004")));
}
void S15T22025::S15_S15_123_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_109") ? joinedAddress(ctx, ctx.GetValueStr("S15", "S15Line5004"), ctx.GetValueStr("S15", "S15Line5004a")) : std::string());
}
void S15T22025::S15_S15_126_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S15", "S15_109") ? ctx.LeftString(ctx.GetValueStr("S15", "S15Line5004b"), 30.0) : std::string());
}
void S15T22025::S15_S15_128_Script(ExecutionContext& ctx) {
  assignFlag(ctx, addressPresent(ctx, {ctx.GetValueStr("S15", "S15_118"), ctx.GetValueStr("S15", "S15_124"), ctx.GetValueStr("S15", "S15_127"), ctx.GetValueStr("S15", "S15_132"), ctx.GetValueStr("S15", "S15_140"), ctx.GetValueStr("S15", "S15_142")}));
}
void S15T22025::S15_S15_129_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_126")) ? std::string() : ctx.GetValueStr("S15", "S15Line5004c"));
}
void S15T22025::S15_S15_134_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_126")) ? std::string() : postalCodeForFiling(ctx, ctx.GetValueStr("S15", "S15Line5004d")));
}
void S15T22025::S15_S15_136_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S15", "S15_126")) ? std::string() : countryForFiling(ctx, ctx.GetValueStr("S15", "S15Line5004e")));
}
void S15T22025::S15_S15_139_Script(ExecutionContext& ctx) {
  assignAmount(ctx, t4psCode(ctx, ctx.GetValue("S15", "S15Line6004")));
}
void S15T22025::S15_S15_143_Script(ExecutionContext& ctx) {
  assignText(ctx, addressRecord(ctx.GetValueBool("S15", "S15_109") && ctx.GetValueBool("S15", "S15_128"),
                                   {ctx.GetValueStr("S15", "S15_118"), ctx.GetValueStr("S15", "S15_124"), ctx.GetValueStr("S15", "S15_127"), ctx.GetValueStr("S15", "S15_132"), ctx.GetValueStr("S15", "S15_140"), ctx.GetValueStr("S15", "S15_142")}));
}

}  // namespace sabrenix
