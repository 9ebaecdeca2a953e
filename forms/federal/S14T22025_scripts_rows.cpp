// Scripts of Schedule 14's payment rows: the fixed-width texts, address
// block and amounts filed for each recipient, and the row's completeness test.
#include <string>

#include "federal/S14T22025.h"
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

// The name beyond its first 60 characters: 61 to 120, then "*" and 121 to 175.
std::string nameContinuation(ExecutionContext& ctx, const std::string& name) {
  const int length = ctx.Length(name);
  if (length <= 60) return std::string();
  return ctx.Concatenate({ctx.MidString(name, 61.0, 60.0), length > 120 ? "*" : "", ctx.MidString(name, 121.0, 55.0)});
}

// The two address lines at 30 characters each, joined by "*" when the second is given.
std::string addressForFiling(ExecutionContext& ctx, bool used, const std::string& first, const std::string& second) {
  if (!used) return std::string();
  if (ctx.IfBlank(second)) return ctx.LeftString(first, 30.0);
  return ctx.Concatenate({ctx.LeftString(first, 30.0), "*", ctx.LeftString(second, 30.0)});
}

// The postal code's check text, given only for a Canadian code of a row with a city.
std::string postalCodeCheck(ExecutionContext& ctx, const std::string& city, const std::string& code) {
  if (ctx.IfBlank(city) || ctx.IfBlank(code) || !ctx.PostalCode(code)) return std::string();
  return ctx.GetSystemText("0");
}

// The 104-character address block: two lines and city at 30, province and
// country at 2, postal code check at 10.
std::string addressBlock(ExecutionContext& ctx, bool used, const std::string& line1, const std::string& line2,
                         const std::string& city, const std::string& province, const std::string& country,
                         const std::string& check) {
  if (!used) return std::string();
  return ctx.Concatenate({line1, line2, city, province, filled(ctx, country, 2.0), filled(ctx, check, 10.0)});
}

// With an amount the name, first address line, city, province and postal
// code are all needed; without one, any of them (or a country) is a stray entry.
bool rowIncomplete(ExecutionContext& ctx, std::initializer_list<Decimal> amounts, std::initializer_list<std::string> needed,
                   const std::string& country) {
  bool paid = false;
  for (const Decimal& amount : amounts) paid = paid || ctx.ToBool(amount);
  bool anyBlank = false;
  bool anyGiven = false;
  for (const std::string& text : needed) {
    const bool blank = ctx.IfBlank(text);
    anyBlank = anyBlank || blank;
    anyGiven = anyGiven || !blank;
  }
  if (paid) return anyBlank;
  return anyGiven || !ctx.IfBlank(country);
}

}  // namespace

// --- Row 1.
void S14T22025::S14_S14_4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S14", "S14_5")));
}
void S14T22025::S14_S14_6_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S14", "S14_5")));
}
void S14T22025::S14_S14_13_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_7"), 30.0));
}
void S14T22025::S14_S14_15_Script(ExecutionContext& ctx) {
  assignText(ctx, addressForFiling(ctx, ctx.GetValueBool("S14", "S14_4"), ctx.GetValueStr("S14", "S14_7"), ctx.GetValueStr("S14", "S14_14")));
}
void S14T22025::S14_S14_16_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_14"), 30.0));
}
void S14T22025::S14_S14_18_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_4") ? ctx.LeftString(ctx.GetValueStr("S14", "S14_17"), 30.0) : std::string());
}
void S14T22025::S14_S14_19_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_18")) ? std::string() : ctx.GetValueStr("S14", "S14_21"));
}
void S14T22025::S14_S14_20_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_17"), 30.0));
}
void S14T22025::S14_S14_23_Script(ExecutionContext& ctx) {
  assignText(ctx, postalCodeCheck(ctx, ctx.GetValueStr("S14", "S14_18"), ctx.GetValueStr("S14", "S14_22")));
}
void S14T22025::S14_S14_24_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_21"), 2.0));
}
void S14T22025::S14_S14_26_Script(ExecutionContext& ctx) {
  const std::string country = ctx.GetValueStr("S14", "S14_25");
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_18")) ? std::string() : ctx.IfBlank(country) ? std::string("CA") : country);
}
void S14T22025::S14_S14_27_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_8"), ctx.GetValue("S14", "S14_4")));
}
void S14T22025::S14_S14_28_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_9"), ctx.GetValue("S14", "S14_4")));
}
void S14T22025::S14_S14_29_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_10"), ctx.GetValue("S14", "S14_4")));
}
void S14T22025::S14_S14_30_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_11"), ctx.GetValue("S14", "S14_4")));
}
void S14T22025::S14_S14_31_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_12"), ctx.GetValue("S14", "S14_4")));
}
void S14T22025::S14_S14_34_Script(ExecutionContext& ctx) {
  assignText(ctx, addressBlock(ctx, ctx.GetValueBool("S14", "S14_4"), ctx.GetValueStr("S14", "S14_13"), ctx.GetValueStr("S14", "S14_16"), ctx.GetValueStr("S14", "S14_20"), ctx.GetValueStr("S14", "S14_24"),
                              ctx.GetValueStr("S14", "S14_25"), ctx.GetValueStr("S14", "S14_23")));
}
void S14T22025::S14_S14_35_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_4") ? ctx.GetValueStr("S14", "S14_5") : std::string());
}
void S14T22025::S14_S14_136_Script(ExecutionContext& ctx) {
  assignFlag(ctx, rowIncomplete(ctx, {ctx.GetValue("S14", "S14_8"), ctx.GetValue("S14", "S14_9"), ctx.GetValue("S14", "S14_10"), ctx.GetValue("S14", "S14_11"), ctx.GetValue("S14", "S14_12")},
                                {ctx.GetValueStr("S14", "S14_5"), ctx.GetValueStr("S14", "S14_7"), ctx.GetValueStr("S14", "S14_17"), ctx.GetValueStr("S14", "S14_21"), ctx.GetValueStr("S14", "S14_22")},
                                ctx.GetValueStr("S14", "S14_25")));
}

// --- Row 2.
void S14T22025::S14_S14_36_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S14", "S14_37")));
}
void S14T22025::S14_S14_38_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S14", "S14_37")));
}
void S14T22025::S14_S14_45_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_39"), 30.0));
}
void S14T22025::S14_S14_47_Script(ExecutionContext& ctx) {
  assignText(ctx, addressForFiling(ctx, ctx.GetValueBool("S14", "S14_36"), ctx.GetValueStr("S14", "S14_39"), ctx.GetValueStr("S14", "S14_46")));
}
void S14T22025::S14_S14_48_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_46"), 30.0));
}
void S14T22025::S14_S14_50_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_36") ? ctx.LeftString(ctx.GetValueStr("S14", "S14_49"), 30.0) : std::string());
}
void S14T22025::S14_S14_51_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_50")) ? std::string() : ctx.GetValueStr("S14", "S14_53"));
}
void S14T22025::S14_S14_52_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_49"), 30.0));
}
void S14T22025::S14_S14_55_Script(ExecutionContext& ctx) {
  assignText(ctx, postalCodeCheck(ctx, ctx.GetValueStr("S14", "S14_50"), ctx.GetValueStr("S14", "S14_54")));
}
void S14T22025::S14_S14_56_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_53"), 2.0));
}
void S14T22025::S14_S14_58_Script(ExecutionContext& ctx) {
  const std::string country = ctx.GetValueStr("S14", "S14_57");
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_50")) ? std::string() : ctx.IfBlank(country) ? std::string("CA") : country);
}
void S14T22025::S14_S14_59_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_40"), ctx.GetValue("S14", "S14_36")));
}
void S14T22025::S14_S14_60_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_41"), ctx.GetValue("S14", "S14_36")));
}
void S14T22025::S14_S14_61_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_42"), ctx.GetValue("S14", "S14_36")));
}
void S14T22025::S14_S14_62_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_43"), ctx.GetValue("S14", "S14_36")));
}
void S14T22025::S14_S14_63_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_44"), ctx.GetValue("S14", "S14_36")));
}
void S14T22025::S14_S14_66_Script(ExecutionContext& ctx) {
  assignText(ctx, addressBlock(ctx, ctx.GetValueBool("S14", "S14_36"), ctx.GetValueStr("S14", "S14_45"), ctx.GetValueStr("S14", "S14_48"), ctx.GetValueStr("S14", "S14_52"), ctx.GetValueStr("S14", "S14_56"),
                              ctx.GetValueStr("S14", "S14_57"), ctx.GetValueStr("S14", "S14_55")));
}
void S14T22025::S14_S14_67_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_36") ? ctx.GetValueStr("S14", "S14_37") : std::string());
}
void S14T22025::S14_S14_137_Script(ExecutionContext& ctx) {
  assignFlag(ctx, rowIncomplete(ctx, {ctx.GetValue("S14", "S14_40"), ctx.GetValue("S14", "S14_41"), ctx.GetValue("S14", "S14_42"), ctx.GetValue("S14", "S14_43"), ctx.GetValue("S14", "S14_44")},
                                {ctx.GetValueStr("S14", "S14_37"), ctx.GetValueStr("S14", "S14_39"), ctx.GetValueStr("S14", "S14_49"), ctx.GetValueStr("S14", "S14_53"), ctx.GetValueStr("S14", "S14_54")},
                                ctx.GetValueStr("S14", "S14_57")));
}

// --- Row 3.
void S14T22025::S14_S14_68_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S14", "S14_69")));
}
void S14T22025::S14_S14_70_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S14", "S14_69")));
}
void S14T22025::S14_S14_77_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_71"), 30.0));
}
void S14T22025::S14_S14_79_Script(ExecutionContext& ctx) {
  assignText(ctx, addressForFiling(ctx, ctx.GetValueBool("S14", "S14_68"), ctx.GetValueStr("S14", "S14_71"), ctx.GetValueStr("S14", "S14_78")));
}
void S14T22025::S14_S14_80_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_78"), 30.0));
}
void S14T22025::S14_S14_82_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_68") ? ctx.LeftString(ctx.GetValueStr("S14", "S14_81"), 30.0) : std::string());
}
void S14T22025::S14_S14_83_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_82")) ? std::string() : ctx.GetValueStr("S14", "S14_85"));
}
void S14T22025::S14_S14_84_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_81"), 30.0));
}
void S14T22025::S14_S14_87_Script(ExecutionContext& ctx) {
  assignText(ctx, postalCodeCheck(ctx, ctx.GetValueStr("S14", "S14_82"), ctx.GetValueStr("S14", "S14_86")));
}
void S14T22025::S14_S14_88_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_85"), 2.0));
}
void S14T22025::S14_S14_90_Script(ExecutionContext& ctx) {
  const std::string country = ctx.GetValueStr("S14", "S14_89");
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_82")) ? std::string() : ctx.IfBlank(country) ? std::string("CA") : country);
}
void S14T22025::S14_S14_91_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_72"), ctx.GetValue("S14", "S14_68")));
}
void S14T22025::S14_S14_92_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_73"), ctx.GetValue("S14", "S14_68")));
}
void S14T22025::S14_S14_93_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_74"), ctx.GetValue("S14", "S14_68")));
}
void S14T22025::S14_S14_94_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_75"), ctx.GetValue("S14", "S14_68")));
}
void S14T22025::S14_S14_95_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_76"), ctx.GetValue("S14", "S14_68")));
}
void S14T22025::S14_S14_98_Script(ExecutionContext& ctx) {
  assignText(ctx, addressBlock(ctx, ctx.GetValueBool("S14", "S14_68"), ctx.GetValueStr("S14", "S14_77"), ctx.GetValueStr("S14", "S14_80"), ctx.GetValueStr("S14", "S14_84"), ctx.GetValueStr("S14", "S14_88"),
                              ctx.GetValueStr("S14", "S14_89"), ctx.GetValueStr("S14", "S14_87")));
}
void S14T22025::S14_S14_99_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_68") ? ctx.GetValueStr("S14", "S14_69") : std::string());
}
void S14T22025::S14_S14_138_Script(ExecutionContext& ctx) {
  assignFlag(ctx, rowIncomplete(ctx, {ctx.GetValue("S14", "S14_72"), ctx.GetValue("S14", "S14_73"), ctx.GetValue("S14", "S14_74"), ctx.GetValue("S14", "S14_75"), ctx.GetValue("S14", "S14_76")},
                                {ctx.GetValueStr("S14", "S14_69"), ctx.GetValueStr("S14", "S14_71"), ctx.GetValueStr("S14", "S14_81"), ctx.GetValueStr("S14", "S14_85"), ctx.GetValueStr("S14", "S14_86")},
                                ctx.GetValueStr("S14", "S14_89")));
}

// --- Row 4.
void S14T22025::S14_S14_100_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S14", "S14_101")));
}
void S14T22025::S14_S14_102_Script(ExecutionContext& ctx) {
  assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S14", "S14_101")));
}
void S14T22025::S14_S14_109_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_103"), 30.0));
}
void S14T22025::S14_S14_111_Script(ExecutionContext& ctx) {
  assignText(ctx, addressForFiling(ctx, ctx.GetValueBool("S14", "S14_100"), ctx.GetValueStr("S14", "S14_103"), ctx.GetValueStr("S14", "S14_110")));
}
void S14T22025::S14_S14_112_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_110"), 30.0));
}
void S14T22025::S14_S14_114_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_100") ? ctx.LeftString(ctx.GetValueStr("S14", "S14_113"), 30.0) : std::string());
}
void S14T22025::S14_S14_115_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_114")) ? std::string() : ctx.GetValueStr("S14", "S14_117"));
}
void S14T22025::S14_S14_116_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_113"), 30.0));
}
void S14T22025::S14_S14_119_Script(ExecutionContext& ctx) {
  assignText(ctx, postalCodeCheck(ctx, ctx.GetValueStr("S14", "S14_114"), ctx.GetValueStr("S14", "S14_118")));
}
void S14T22025::S14_S14_120_Script(ExecutionContext& ctx) {
  assignText(ctx, filled(ctx, ctx.GetValueStr("S14", "S14_117"), 2.0));
}
void S14T22025::S14_S14_122_Script(ExecutionContext& ctx) {
  const std::string country = ctx.GetValueStr("S14", "S14_121");
  assignText(ctx, ctx.IfBlank(ctx.GetValueStr("S14", "S14_114")) ? std::string() : ctx.IfBlank(country) ? std::string("CA") : country);
}
void S14T22025::S14_S14_123_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_104"), ctx.GetValue("S14", "S14_100")));
}
void S14T22025::S14_S14_124_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_105"), ctx.GetValue("S14", "S14_100")));
}
void S14T22025::S14_S14_125_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_106"), ctx.GetValue("S14", "S14_100")));
}
void S14T22025::S14_S14_126_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_107"), ctx.GetValue("S14", "S14_100")));
}
void S14T22025::S14_S14_127_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S14", "S14_108"), ctx.GetValue("S14", "S14_100")));
}
void S14T22025::S14_S14_130_Script(ExecutionContext& ctx) {
  assignText(ctx, addressBlock(ctx, ctx.GetValueBool("S14", "S14_100"), ctx.GetValueStr("S14", "S14_109"), ctx.GetValueStr("S14", "S14_112"), ctx.GetValueStr("S14", "S14_116"), ctx.GetValueStr("S14", "S14_120"),
                              ctx.GetValueStr("S14", "S14_121"), ctx.GetValueStr("S14", "S14_119")));
}
void S14T22025::S14_S14_131_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueBool("S14", "S14_100") ? ctx.GetValueStr("S14", "S14_101") : std::string());
}
void S14T22025::S14_S14_139_Script(ExecutionContext& ctx) {
  assignFlag(ctx, rowIncomplete(ctx, {ctx.GetValue("S14", "S14_104"), ctx.GetValue("S14", "S14_105"), ctx.GetValue("S14", "S14_106"), ctx.GetValue("S14", "S14_107"), ctx.GetValue("S14", "S14_108")},
                                {ctx.GetValueStr("S14", "S14_101"), ctx.GetValueStr("S14", "S14_103"), ctx.GetValueStr("S14", "S14_113"), ctx.GetValueStr("S14", "S14_117"), ctx.GetValueStr("S14", "S14_118")},
                                ctx.GetValueStr("S14", "S14_121")));
}

}  // namespace sabrenix
