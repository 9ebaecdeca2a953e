// Scripts of Schedule 9's grid: row r of copy k shows the workchart copy at
// position 15k + r of the workchart's list; one script serves each column.
#include <string>
#include <string_view>

#include "federal/S9T22025.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr int kRowsPerCopy = 15;

// The row of a grid field: the digits between "Related" and the column digit.
int rowOfGridField(std::string_view name) {
  constexpr std::string_view prefix = "Related";
  return std::stoi(std::string(name.substr(prefix.size(), name.size() - prefix.size() - 1)));
}

// The workchart copy the running grid field's row shows; -1 past the list's end.
double listedCopy(ExecutionContext& ctx) {
  const Decimal position =
      ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), kRowsPerCopy), rowOfGridField(ctx.boundElementName()));
  return ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidClaimS9"), position);
}

bool isEmptyRow(double copy) { return copy == -1; }

using bound_element::assignText;
using bound_element::assignAmount;

}  // namespace

// Column 100: the corporation's name, cut to 55 characters.
void S9T22025::S9_RelatedName_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  const std::string name = isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "AssociateName_175");
  assignText(ctx, ctx.LeftString(name, 55.0));
}

// Column 200: the stored code of the country of residence ("0" for none chosen).
void S9T22025::S9_RelatedCountry_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "RelNRCtry"));
}

// Column 300: the business number as typed; the row cells validate it.
void S9T22025::S9_RelatedNumber_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Associate_FedBN"));
}

// Column 400: the relationship code, "1" to "4" or blank.
void S9T22025::S9_RelatedCode_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignText(ctx, isEmptyRow(copy) ? std::string() : ctx.GetValueStr("AssociateWorkchart", copy, "Relationship_Codes"));
}

// Column 500: number of common shares owned.
void S9T22025::S9_RelatedCommonShares_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? ctx.ToDecimal(0.0) : ctx.GetValue("AssociateWorkchart", copy, "ComShareNo"));
}

// Column 550: percentage of common shares owned.
void S9T22025::S9_RelatedCommonPercent_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? ctx.ToDecimal(0.0) : ctx.GetValue("AssociateWorkchart", copy, "ComSharePercent"));
}

// Column 600: number of preferred shares owned.
void S9T22025::S9_RelatedPreferredShares_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? ctx.ToDecimal(0.0) : ctx.GetValue("AssociateWorkchart", copy, "PrefShareNo"));
}

// Column 650: percentage of preferred shares owned.
void S9T22025::S9_RelatedPreferredPercent_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? ctx.ToDecimal(0.0) : ctx.GetValue("AssociateWorkchart", copy, "PrefSharePercent"));
}

// Column 700: book value of capital stock.
void S9T22025::S9_RelatedBookValue_Script(ExecutionContext& ctx) {
  const double copy = listedCopy(ctx);
  assignAmount(ctx, isEmptyRow(copy) ? ctx.ToDecimal(0.0) : ctx.GetValue("AssociateWorkchart", copy, "CapStock"));
}

}  // namespace sabrenix
