// Scripts of Schedule 23: the page header and line 075, the rows taken from
// the workchart's list, the filing corporation's allocated business limit,
// the running totals, the copy count and the print flag.
#include <array>
#include <string>
#include <string_view>

#include "federal/S23T22025.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr int kRowsPerCopy = 5;

// The cells of rows 1 to 5, column by column.
// clang-format off
constexpr std::array<std::array<std::string_view, kRowsPerCopy>, 6> kRowCells = {{
  {"S23_15", "S23_35", "S23_55", "S23_75", "S23_95"},        // name
  {"S23_20", "S23_40", "S23_60", "S23_80", "S23_100"},       // business number
  {"S23_22", "S23_42", "S23_62", "S23_82", "S23_102"},       // association code
  {"S23_24", "S23_44", "S23_64", "S23_84", "S23_104"},       // business limit before allocation
  {"S23_26", "S23_46", "S23_66", "S23_86", "S23_106"},       // percentage of the business limit
  {"BusLimit1", "BusLimit2", "BusLimit3", "BusLimit4", "BusLimit5"},  // reduced business limit allocated
}};
// clang-format on

// The row (1 to 5) of a row cell.
int rowOfCell(std::string_view name) {
  for (const auto& column : kRowCells) {
    for (int row = 0; row < kRowsPerCopy; ++row) {
      if (column[row] == name) return row + 1;
    }
  }
  return 0;
}

// The workchart copy the running cell's row shows; -1 past the list's end.
double listedCopy(ExecutionContext& ctx) {
  const Decimal position =
      ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), kRowsPerCopy), rowOfCell(ctx.boundElementName()));
  return ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"), position);
}

bool isEmptyRow(double copy) { return copy == -1; }

// Corporations on the list: three characters an entry.
Decimal listedCorporations(ExecutionContext& ctx) {
  return ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"))), 3.0);
}

bool isFirstPage(ExecutionContext& ctx) { return ctx.GetValueBool("S23", "S23_1"); }

// A row's allocated limit when its business number is the filing
// corporation's (its first nine digits are the return's; "NR" never is).
Decimal filingCorporationShare(ExecutionContext& ctx, const std::string& number, const Decimal& allocated) {
  if (number == "NR") return Decimal::zero();
  const bool own = ctx.equals(ctx.Value(ctx.LeftString(ctx.Numeric(number), 9)), ctx.GetSystemValue("BN"));
  return ctx.multiply(allocated, ctx.ToDecimalBool(own));
}

using bound_element::assignAmount;
using bound_element::assignText;

}  // namespace

// --- Page header, line 050 and line 075.

// Page number: the previous copy's plus 1.
void S23T22025::S23_S23Page_Script(ExecutionContext& ctx) {
  ctx.Assign("S23", "S23Page", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S23", "S23Page"), 1.0));
}

void S23T22025::S23_S23_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S23", "S23_1", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S23", "S23Page"), 1.0));
}

// The form's bar-code identifier, on the first page only.
void S23T22025::S23_S23_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S23", "S23_2", ctx.CurrentMultiple(), isFirstPage(ctx) ? "023*55*1" : "");
}

void S23T22025::S23_S23_3_Script(ExecutionContext& ctx) { ctx.AssignStr("S23", "S23_3", ctx.CurrentMultiple(), "Page"); }

// Line 050, the calendar year of the agreement, on the first page only.
void S23T22025::S23_S23Line050_Script(ExecutionContext& ctx) {
  const Decimal year = ctx.multiply(ctx.GetSystemValue("FiscalYear"), ctx.ToDecimalBool(isFirstPage(ctx)));
  ctx.Assign("S23", "S23Line050", ctx.CurrentMultiple(), year);
}

void S23T22025::S23_S23_9_Script(ExecutionContext& ctx) {
  const Decimal year = ctx.multiply(ctx.GetSystemValue("FiscalYear"), ctx.ToDecimalBool(isFirstPage(ctx)));
  ctx.Assign("S23", "S23_9", ctx.CurrentMultiple(), year);
}

// Line 075 No: set exactly when Yes is not.
void S23T22025::S23_S23_11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S23", "S23_11", ctx.CurrentMultiple(), !ctx.GetValueBool("S23", "S23Line075"));
}

// Line 075 for the e-file: 1 amended, 2 not, on the first page only.
void S23T22025::S23_S23_12_Script(ExecutionContext& ctx) {
  const double answer = ctx.GetValueBool("S23", "S23Line075") ? 1.0 : 2.0;
  ctx.Assign("S23", "S23_12", ctx.CurrentMultiple(), ctx.multiply(answer, ctx.ToDecimalBool(isFirstPage(ctx))));
}

// One copy for up to five corporations, then one more for each further five
// or part of five.
void S23T22025::S23_S23MultiplePageInclude_Script(ExecutionContext& ctx) {
  const Decimal listed = listedCorporations(ctx);
  const bool partPage = ctx.gt(listed, 5.0) && ctx.ToInt(listed) % kRowsPerCopy > 0;
  const Decimal count = ctx.add(ctx.Divide(listed, 5.0), partPage ? 1.0 : 0.0);
  ctx.AssignBool("S23", "S23MultiplePageInclude", ctx.CurrentMultiple(), ctx.IncludeMultiples("S23", count));
}

// --- The rows.

// The corporation's name, cut to 55 characters.
void S23T22025::S23_RowName_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  const std::string name = isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "AssociateName_175");
  assignText(ctx, ctx.LeftString(name, 55.0));
}

void S23T22025::S23_RowNumber_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Associate_FedBN"));
}

void S23T22025::S23_RowCode_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Associate_Codes"));
}

void S23T22025::S23_RowLimit_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", copy, "BusinessLimit"));
}

// The share of the business limit, a fraction (1 is 100 %).
void S23T22025::S23_RowPercent_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", copy, "BusLimitPercent"));
}

// The business limit allocated, after the reduction for large taxable capital.
void S23T22025::S23_RowAllocated_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", copy, "Associate_ReducedBusLimit"));
}

// --- The filing corporation's share of each row.

void S23T22025::S23_S23_30_Script(ExecutionContext& ctx) {
  const Decimal share = filingCorporationShare(ctx, ctx.GetValueStr("S23", "S23_20"), ctx.GetValue("S23", "BusLimit1"));
  ctx.Assign("S23", "S23_30", ctx.CurrentMultiple(), share);
}

void S23T22025::S23_S23_50_Script(ExecutionContext& ctx) {
  const Decimal share = filingCorporationShare(ctx, ctx.GetValueStr("S23", "S23_40"), ctx.GetValue("S23", "BusLimit2"));
  ctx.Assign("S23", "S23_50", ctx.CurrentMultiple(), share);
}

void S23T22025::S23_S23_70_Script(ExecutionContext& ctx) {
  const Decimal share = filingCorporationShare(ctx, ctx.GetValueStr("S23", "S23_60"), ctx.GetValue("S23", "BusLimit3"));
  ctx.Assign("S23", "S23_70", ctx.CurrentMultiple(), share);
}

void S23T22025::S23_S23_90_Script(ExecutionContext& ctx) {
  const Decimal share = filingCorporationShare(ctx, ctx.GetValueStr("S23", "S23_80"), ctx.GetValue("S23", "BusLimit4"));
  ctx.Assign("S23", "S23_90", ctx.CurrentMultiple(), share);
}

void S23T22025::S23_S23_110_Script(ExecutionContext& ctx) {
  const Decimal share = filingCorporationShare(ctx, ctx.GetValueStr("S23", "S23_100"), ctx.GetValue("S23", "BusLimit5"));
  ctx.Assign("S23", "S23_110", ctx.CurrentMultiple(), share);
}

// --- Totals, flags and footer.

// The filing corporation's allocated limit on this copy.
void S23T22025::S23_S23_116_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S23", {ctx.GetValue("S23", "S23_30"), ctx.GetValue("S23", "S23_50"), ctx.GetValue("S23", "S23_70"),
                                        ctx.GetValue("S23", "S23_90"), ctx.GetValue("S23", "S23_110")});
  ctx.Assign("S23", "S23_116", ctx.CurrentMultiple(), total);
}

// The filing corporation's allocated business limit up to this copy; the last
// copy's is the one T2 page 4 takes.
void S23T22025::S23_AssociateLimit1_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetPrevious("S23", "AssociateLimit1"), ctx.GetValue("S23", "S23_116"));
  ctx.Assign("S23", "AssociateLimit1", ctx.CurrentMultiple(), total);
}

// Total of the limits allocated to every corporation listed up to this copy.
void S23T22025::S23_S23_115_Script(ExecutionContext& ctx) {
  const Decimal page = ctx.Sum("S23", {ctx.GetValue("S23", "BusLimit1"), ctx.GetValue("S23", "BusLimit2"), ctx.GetValue("S23", "BusLimit3"),
                                       ctx.GetValue("S23", "BusLimit4"), ctx.GetValue("S23", "BusLimit5")});
  ctx.Assign("S23", "S23_115", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S23", "S23_115"), page));
}

// The corporation is associated: the list holds more than the corporation itself.
void S23T22025::S23_S23Report_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S23", "S23Report", ctx.CurrentMultiple(), ctx.gt(listedCorporations(ctx), 1.0));
}

// Prints when T2 line 160 is ticked and the T2 return is chosen.
void S23T22025::S23_S23_124_Script(ExecutionContext& ctx) {
  const bool line160 = ctx.GetValueBool("T2_2", "IncludeT2S23");
  const bool printed = line160 && ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S23", "S23_124", ctx.CurrentMultiple(), printed);
}

void S23T22025::S23_S23_125_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S23", "S23_125", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The schedule is not for a corporation other than a CCPC (type 1).
void S23T22025::S23_S23_128_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S23", "S23_128", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetSystemValue("CompanyType"), 1.0));
}

}  // namespace sabrenix
