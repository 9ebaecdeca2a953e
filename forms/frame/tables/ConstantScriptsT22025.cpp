// The seven constant scripts of the application constants.
#include "frame/tables/ConstantScriptsT22025.h"

#include <initializer_list>

#include "frame/tables/library_resources.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Whether a jurisdiction code is one of the listed codes.
bool isAnyOf(ExecutionContext& ctx, const Decimal& code, std::initializer_list<double> codes) {
  bool found = false;
  for (double listed : codes) found = ctx.equals(code, listed) || found;
  return found;
}

}  // namespace

void ConstantScriptsT22025::ScrConstDateAfterjuly(ExecutionContext& ctx) {
  ctx.Assign("Constant", "DateAfterjuly", ctx.CurrentMultiple(), ctx.ToDecimal(2011.182));
}

void ConstantScriptsT22025::ScrConstDateAfterJune2010(ExecutionContext& ctx) {
  ctx.Assign("Constant", "DateAfterJune2010", ctx.CurrentMultiple(), ctx.ToDecimal(2010.184));
}

// 30 June is day 182 of a leap year and day 181 of a common one.
void ConstantScriptsT22025::ScrConstDateBeforeJuly(ExecutionContext& ctx) {
  const bool isLeap = ctx.gt(ctx.GetSystemValue("bFYisLeap"), 0.0);
  ctx.Assign("Constant", "DateBeforeJuly", ctx.CurrentMultiple(), ctx.ToDecimal(isLeap ? 2011.182 : 2011.181));
}

void ConstantScriptsT22025::ScrConstDateBeforejuly2010(ExecutionContext& ctx) {
  const bool isLeap = ctx.gt(ctx.GetSystemValue("bFYisLeap"), 0.0);
  ctx.Assign("Constant", "DateBeforeJuly2010", ctx.CurrentMultiple(), ctx.ToDecimal(isLeap ? 2010.182 : 2010.181));
}

// GST alone at 5 %: Alberta, British Columbia, Northwest Territories, Nunavut,
// Yukon, Saskatchewan, Manitoba and Quebec.
void ConstantScriptsT22025::ScrConstGSTProvinces(ExecutionContext& ctx) {
  const Decimal province = ctx.ProvinceNo(ctx.GetSystemText("PProv"));
  const bool isGstOnly = isAnyOf(ctx, province, {8, 9, 11, 19, 10, 7, 6, 13});
  ctx.Assign("Constant", "GSTProvinces", ctx.CurrentMultiple(), ctx.ToDecimal(isGstOnly ? 0.05 : 0.0));
}

// HST at 15 %: Newfoundland and Labrador, Nova Scotia, New Brunswick and Prince
// Edward Island; at 13 %: Ontario.
void ConstantScriptsT22025::ScrConstHSTProvinces(ExecutionContext& ctx) {
  const Decimal province = ctx.ProvinceNo(ctx.GetSystemText("PProv"));
  double rate = 0.0;
  if (isAnyOf(ctx, province, {1, 2, 3, 4})) {
    rate = 0.15;
  } else if (ctx.equals(province, 5.0)) {
    rate = 0.13;
  }
  ctx.Assign("Constant", "HSTProvinces", ctx.CurrentMultiple(), ctx.ToDecimal(rate));
}

void ConstantScriptsT22025::ScrConstIsLeapYear(ExecutionContext& ctx) {
  const Decimal year = ctx.GetSystemValue("YOR");
  ctx.AssignBool("Constant", "IsLeapYear", ctx.CurrentMultiple(), ctx.IsLeapYear(year));
}

std::optional<std::filesystem::path> ConstantScriptsT22025::pathForResource(std::string_view name,
                                                                            std::string_view type) {
  return libraryResourcePath(name, type);
}

}  // namespace sabrenix
