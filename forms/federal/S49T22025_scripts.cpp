// Scripts of Schedule 49: the heading and lines 050 and 075, the rows taken
// from the workchart's list, the group's expenditure limit (amounts A and B),
// the capped allocation totals, the filing corporation's share and the flags.
#include <array>
#include <string>
#include <string_view>

#include "federal/S49T22025.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr int kRowsPerCopy = 7;

// The cells of rows 1 to 7, column by column.
// clang-format off
constexpr std::array<std::array<std::string_view, kRowsPerCopy>, 4> kRowCells = {{
  {"S49Line100_1", "S49Line100_2", "S49Line100_3", "S49Line100_4", "S49Line100_5", "S49Line100_6", "S49Line100_7"},  // line 100
  {"S49_16", "S49_27", "S49_38", "S49_49", "S49_60", "S49_71", "S49_82"},  // line 200
  {"S49_17", "S49_28", "S49_39", "S49_50", "S49_61", "S49_72", "S49_83"},  // line 300
  {"S49_18", "S49_29", "S49_40", "S49_51", "S49_62", "S49_73", "S49_84"},  // line 400
}};
// clang-format on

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

bool isFirstPage(ExecutionContext& ctx) { return ctx.GetValueBool("S49", "S49_2"); }

Decimal exchangeRate(ExecutionContext& ctx) { return ctx.GetValue("ID", "ValidExchangeRate"); }

// A row's amount when the first nine digits of its business number are the
// return's; "NR" and an empty number keep no digits and compare as 0.
Decimal filingCorporationShare(ExecutionContext& ctx, const std::string& number, const Decimal& allocated) {
  const bool own = ctx.equals(ctx.Value(ctx.LeftString(ctx.Numeric(number), 9)), ctx.GetSystemValue("BN"));
  return ctx.multiply(allocated, ctx.ToDecimalBool(own));
}

// The share of the limit the group's capital leaves: (40,000,000 - B) over
// 40,000,000, in the return's currency; none in a return without a rate.
Decimal capitalFactor(ExecutionContext& ctx) {
  const Decimal ceiling = ctx.multiply(40000000.0, exchangeRate(ctx));  // upper bound of amount B
  if (!ctx.gt(ceiling, 0.0)) return Decimal::zero();
  const Decimal left = ctx.Maximum(0.0, {ctx.subtract(ceiling, ctx.GetValue("S49", "S49Line495"))});
  return ctx.Divide(left, ceiling);
}

// The copy's column-400 amounts.
Decimal allocatedOnCopy(ExecutionContext& ctx) {
  return ctx.Sum("S49", {ctx.GetValue("S49", "S49_18"), ctx.GetValue("S49", "S49_29"), ctx.GetValue("S49", "S49_40"),
                         ctx.GetValue("S49", "S49_51"), ctx.GetValue("S49", "S49_62"), ctx.GetValue("S49", "S49_73"),
                         ctx.GetValue("S49", "S49_84")});
}

Decimal keptWhileAmountA(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.multiply(amount, ctx.ToDecimalBool(ctx.GetValueBool("S49", "S49_92")));
}

using bound_element::assignAmount;
using bound_element::assignText;

}  // namespace

// --- Heading, first-copy fields and lines 050 and 075.

void S49T22025::S49_S49_122_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void S49T22025::S49_S49_123_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }

void S49T22025::S49_S49_124_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// Page number: the previous copy's plus 1.
void S49T22025::S49_T2S49Page_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "T2S49Page", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S49", "T2S49Page"), 1.0));
}

void S49T22025::S49_S49_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S49", "S49_2", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S49", "T2S49Page"), 1.0));
}

void S49T22025::S49_S49_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_1", ctx.CurrentMultiple(), ctx.ToDecimalBool(ctx.GetValueBool("S49", "S49_2")));
}

void S49T22025::S49_S49_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_4", ctx.CurrentMultiple(), ctx.ToDecimalBool(ctx.GetValueBool("S49", "S49_2")));
}

// Line 050, the calendar year of the agreement, on the first page only.
void S49T22025::S49_S49Line050_Script(ExecutionContext& ctx) {
  const Decimal year = ctx.multiply(ctx.GetSystemValue("FiscalYear"), ctx.ToDecimalBool(isFirstPage(ctx)));
  ctx.Assign("S49", "S49Line050", ctx.CurrentMultiple(), year);
}

void S49T22025::S49_S49_6_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_6", ctx.CurrentMultiple(), ctx.GetValue("S49", "S49Line050"));
}

// Line 075 "2 No": set exactly when "1 Yes" is not.
void S49T22025::S49_S49_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S49", "S49_8", ctx.CurrentMultiple(), !ctx.GetValueBool("S49", "S49Line075"));
}

// Line 075 for the e-file: 1 when amended, on the first page only.
void S49T22025::S49_S49_9_Script(ExecutionContext& ctx) {
  const bool amended = ctx.GetValueBool("S49", "S49Line075") && isFirstPage(ctx);
  ctx.Assign("S49", "S49_9", ctx.CurrentMultiple(), ctx.ToDecimalBool(amended));
}

// --- Page functions.

// Schedule 23's copies, five corporations a copy, as Schedule 23 asks itself.
void S49T22025::S49_sanPageFunctionField1_Script(ExecutionContext& ctx) {
  const Decimal listed = ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"))), 3.0);
  const bool partPage = ctx.gt(listed, 5.0) && ctx.ToInt(listed) % 5 > 0;
  const Decimal count = ctx.add(ctx.Divide(listed, 5.0), partPage ? 1.0 : 0.0);
  ctx.AssignBool("S49", "sanPageFunctionField1", ctx.CurrentMultiple(), ctx.IncludeMultiples("S23", count));
}

// Argument 0 a list position (from 1), argument 1 a workchart field: that
// field of the listed copy, 0 past the list.
void S49T22025::S49_S49ArguFunction_Script(ExecutionContext& ctx) {
  const double copy = ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"), ctx.Argument(0));
  const Decimal value = isEmptyRow(copy) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", copy, ctx.ArgumentStr(1));
  ctx.Assign("S49", "S49ArguFunction", ctx.CurrentMultiple(), value);
}

// The same as text, "" past the list.
void S49T22025::S49_S49_ArguSTR_Script(ExecutionContext& ctx) {
  const double copy = ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS23"), ctx.Argument(0));
  const std::string value = isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, ctx.ArgumentStr(1));
  ctx.AssignStr("S49", "S49_ArguSTR", ctx.CurrentMultiple(), value);
}

// --- The rows.

// Line 100: the corporation's name (80 characters).
void S49T22025::S49_RowName_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "AssociateName_35"));
}

// Line 200: the business number.
void S49T22025::S49_RowNumber_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Associate_FedBN"));
}

// Line 300: the association code.
void S49T22025::S49_RowCode_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Associate_Codes"));
}

// Line 400: the expenditure limit allocated.
void S49T22025::S49_RowAllocated_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", copy, "Associate_ExLimit"));
}

void S49T22025::S49_S49_19_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_19", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_16"), ctx.GetValue("S49", "S49_18")));
}

void S49T22025::S49_S49_30_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_30", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_27"), ctx.GetValue("S49", "S49_29")));
}

void S49T22025::S49_S49_41_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_41", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_38"), ctx.GetValue("S49", "S49_40")));
}

void S49T22025::S49_S49_52_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_52", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_49"), ctx.GetValue("S49", "S49_51")));
}

void S49T22025::S49_S49_63_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_63", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_60"), ctx.GetValue("S49", "S49_62")));
}

void S49T22025::S49_S49_74_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_74", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_71"), ctx.GetValue("S49", "S49_73")));
}

void S49T22025::S49_S49_85_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_85", ctx.CurrentMultiple(), filingCorporationShare(ctx, ctx.GetValueStr("S49", "S49_82"), ctx.GetValue("S49", "S49_84")));
}

// --- The group's expenditure limit and the allocation totals.

// Amount A: the group's prior-year taxable income, at most 500,000.
void S49T22025::S49_S49Line425_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.SumAllCondionally("AssociateWorkchart", "Associate_TIncomePrior", "", "=", 0);
  const Decimal cap = ctx.multiply(500000.0, exchangeRate(ctx));
  ctx.Assign("S49", "S49Line425", ctx.CurrentMultiple(), ctx.Minimum({cap, income}));
}

// Amount B: the group's prior-year taxable capital over 10,000,000, at most 40,000,000.
void S49T22025::S49_S49Line495_Script(ExecutionContext& ctx) {
  const Decimal capital = ctx.SumAllCondionally("AssociateWorkchart", "Associate_PriorTCapital", "", "=", 0);
  const Decimal excess = ctx.Maximum(0.0, {ctx.subtract(capital, ctx.multiply(10000000.0, exchangeRate(ctx)))});
  ctx.Assign("S49", "S49Line495", ctx.CurrentMultiple(), ctx.Minimum({ctx.multiply(40000000.0, exchangeRate(ctx)), excess}));
}

// Years ending on or before 18 April 2019: (8,000,000 - 10A) x the capital factor.
void S49T22025::S49_S49_115_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.Maximum(0.0, {ctx.subtract(ctx.multiply(8000000.0, exchangeRate(ctx)),
                                                       ctx.multiply(ctx.GetValue("S49", "S49Line425"), 10.0))});
  const bool earlier = ctx.lt(ctx.GetSystemValue("FYEnd"), 2019.109);  // up to 18 April 2019
  const Decimal limit = ctx.Round(ctx.multiply(base, capitalFactor(ctx)), 0);
  ctx.Assign("S49", "S49_115", ctx.CurrentMultiple(), ctx.multiply(limit, ctx.ToDecimalBool(earlier)));
}

// Later years: 3,000,000 x the capital factor.
void S49T22025::S49_S49_119_Script(ExecutionContext& ctx) {
  const bool later = ctx.gt(ctx.GetSystemValue("FYEnd"), 2019.108);  // from 19 April 2019
  const Decimal limit = ctx.Round(ctx.multiply(ctx.multiply(3000000.0, exchangeRate(ctx)), capitalFactor(ctx)), 0);
  ctx.Assign("S49", "S49_119", ctx.CurrentMultiple(), ctx.multiply(limit, ctx.ToDecimalBool(later)));
}

void S49T22025::S49_TotExpLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "TotExpLimit", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S49", "S49_115"), ctx.GetValue("S49", "S49_119")));
}

// Line 410 of the copy: its allocations, at most the group's limit.
void S49T22025::S49_S49_88_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_88", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S49", "TotExpLimit"), allocatedOnCopy(ctx)}));
}

void S49T22025::S49_TotalExpLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "TotalExpLimit", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S49", "TotalExpLimit"), ctx.GetValue("S49", "S49_88")));
}

// Line 410 over the copies so far, at most the group's limit.
void S49T22025::S49_S49Line410_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetPrevious("S49", "S49Line410"), ctx.GetValue("S49", "S49_88"));
  ctx.Assign("S49", "S49Line410", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S49", "TotExpLimit"), total}));
}

// The filing corporation's allocation on this copy.
void S49T22025::S49_S49_90_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S49", {ctx.GetValue("S49", "S49_19"), ctx.GetValue("S49", "S49_30"), ctx.GetValue("S49", "S49_41"),
                                        ctx.GetValue("S49", "S49_52"), ctx.GetValue("S49", "S49_63"), ctx.GetValue("S49", "S49_74"),
                                        ctx.GetValue("S49", "S49_85")});
  ctx.Assign("S49", "S49_90", ctx.CurrentMultiple(), total);
}

// The filing corporation's expenditure limit over the copies so far; the last
// copy's is the one its investment tax credit takes.
void S49T22025::S49_AssociateLimit2_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "AssociateLimit2", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S49", "AssociateLimit2"), ctx.GetValue("S49", "S49_90")));
}

// The schedule is filed once a copy so far allocates some limit.
void S49T22025::S49_IncludeT2S49_Script(ExecutionContext& ctx) {
  const bool before = ctx.notEquals(ctx.GetPrevious("S49", "IncludeT2S49"), 0.0);
  ctx.AssignBool("S49", "IncludeT2S49", ctx.CurrentMultiple(), before || ctx.notEquals(ctx.GetValue("S49", "S49_88"), 0.0));
}

// --- Filing copies, print flag and footer.

void S49T22025::S49_S49_92_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S49", "S49_92", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S49", "S49Line425"), 0.0));
}

void S49T22025::S49_S49_93_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_93", ctx.CurrentMultiple(), keptWhileAmountA(ctx, ctx.GetValue("S49", "S49Line410")));
}

void S49T22025::S49_S49_98_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_98", ctx.CurrentMultiple(), keptWhileAmountA(ctx, ctx.GetValue("S49", "S49Line425")));
}

void S49T22025::S49_S49_101_Script(ExecutionContext& ctx) {
  ctx.Assign("S49", "S49_101", ctx.CurrentMultiple(), keptWhileAmountA(ctx, ctx.GetValue("S49", "S49Line495")));
}

void S49T22025::S49_S49_105_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S49", "S49_105", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// Prints when the T2 return is chosen and the schedule is filed.
void S49T22025::S49_S49_107_Script(ExecutionContext& ctx) {
  const bool printed = ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0) && ctx.GetValueBool("S49", "IncludeT2S49");
  ctx.AssignBool("S49", "S49_107", ctx.CurrentMultiple(), printed);
}

}  // namespace sabrenix
