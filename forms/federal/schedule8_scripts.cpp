// Helpers the pages of Schedule 8 share: copies needed, class 14.1 rows, the
// row an element serves and the class position a row shows.
#include "federal/schedule8_scripts.h"

#include <charconv>
#include <string_view>

namespace sabrenix::schedule8 {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Copies of eight rows for `rows` rows: a whole part of at least one page
// per eight rows, one more for a partial page past the first.
Decimal pagesFor(ExecutionContext& ctx, const Decimal& rows) {
  const bool partialPage = ctx.gt(rows, 8.0) && ctx.notEquals(ctx.subtract(rows, ctx.multiply(ctx.Floor(ctx.Divide(rows, 8.0)), 8.0)), 0.0);
  return ctx.add(ctx.Divide(rows, 8.0), partialPage ? 1.0 : 0.0);
}

}  // namespace

Decimal transitionalRows(ExecutionContext& ctx) {
  const bool sevenPercent = ctx.GetValueBool("S8_14_1", "ValidInst14_1");
  const bool fivePercent = ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per");
  return ctx.ToDecimal((sevenPercent ? 1.0 : 0.0) + (fivePercent ? 1.0 : 0.0));
}

Decimal copiesNeeded(ExecutionContext& ctx) {
  const Decimal claims = ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("S8Workchart", "ValidClaimS8"))), 3.0);
  const Decimal classRows = ctx.add(claims, transitionalRows(ctx));
  const Decimal associated = ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("AssociateWorkchart", "ValidAssocInsForS8"))), 3.0);
  const Decimal epops = ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("EPOP_1", "ValidEpopInstForS8"))), 3.0);
  return ctx.Maximum({pagesFor(ctx, classRows), pagesFor(ctx, ctx.add(associated, epops))});
}

int rowOfElement(ExecutionContext& ctx, int firstNumber) {
  const std::string_view name = ctx.boundElementName();
  if (name.starts_with("S8_")) {
    int number = 0;
    std::from_chars(name.data() + 3, name.data() + name.size(), number);
    return (number - firstNumber) / 18 + 1;
  }
  return name.empty() ? 1 : name.back() - '0';
}

Decimal rowPosition(ExecutionContext& ctx, int row) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), 8.0), static_cast<double>(row));
}

Decimal claimAt(ExecutionContext& ctx, int row) {
  return ctx.GetFunctionValueDouble("S8", "GetS8Instance", {rowPosition(ctx, row)});
}

}  // namespace sabrenix::schedule8
