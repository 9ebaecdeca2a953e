// Scripts of the real estate worksheet's five properties: gain or loss, loss on
// depreciable property, active-asset parts, description and line 200 text.
#include <string>

#include "federal/S6W2T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

// A loss on depreciable property is no capital loss.
bool isDepreciableLoss(ExecutionContext& ctx, bool depreciable, const Decimal& result) {
  return depreciable && ctx.lt(ctx.Minimum(0.0, {result}), 0.0);
}

// An active asset's loss counts unless the property is depreciable.
Decimal activeAssetLoss(ExecutionContext& ctx, bool activeAsset, bool depreciable, const Decimal& result) {
  return activeAsset && !depreciable ? ctx.Minimum(0.0, {result}) : ctx.ToDecimal(0);
}

// Address line 1, line 2 and the city joined by single blanks; a blank line 1
// leaves no leading blank.
std::string propertyDescription(ExecutionContext& ctx, const std::string& line1, const std::string& line2, const std::string& city) {
  std::string text = line2;
  if (!ctx.IfBlank(line1)) text = ctx.FormatText("{0} {1}", {line1, line2});
  if (!ctx.IfBlank(city)) text = ctx.FormatText("{0} {1}", {text, city});
  return text;
}

// A piece of the line 200 text: the value padded with blanks or cut to width.
std::string fixedWidth(ExecutionContext& ctx, const std::string& value, double width) {
  return ctx.LeftString(ctx.Concatenate({value, "                              "}), width);  // 30 blanks
}

// The postal code as filed: the engine's code for a valid one, else as typed.
std::string filedPostalCode(ExecutionContext& ctx, const std::string& postalCode) {
  return ctx.PostalCode(postalCode) ? ctx.GetSystemText("0") : postalCode;
}

// The property is filed when it has proceeds or a first address line.
bool isFiledProperty(ExecutionContext& ctx, const Decimal& proceeds, const std::string& line1) {
  return ctx.gt(proceeds, 0.0) || !ctx.IfBlank(line1);
}

// Line 200 of the e-file: 30 + 30 + 30 + 2 + 2 + 10 characters.
std::string line200Text(ExecutionContext& ctx, bool filed, const std::string& line1, const std::string& line2, const std::string& city,
                        const std::string& province, const std::string& country, const std::string& postalCode) {
  if (!filed) return "";
  return ctx.Concatenate({fixedWidth(ctx, line1, 30), fixedWidth(ctx, line2, 30), fixedWidth(ctx, city, 30), fixedWidth(ctx, province, 2),
                          fixedWidth(ctx, country, 2), fixedWidth(ctx, filedPostalCode(ctx, postalCode), 10)});
}

}  // namespace

// --- Property 1.
void S6W2T22025::S6W2_S6W2_9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceeds1a"), ctx.GetValue("S6W2", "RealBase1a"),
                                             ctx.GetValue("S6W2", "RealExpenses1a")));
}
void S6W2T22025::S6W2_DepLossRERow1_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W2", "DepreciableRE1"), ctx.GetValue("S6W2", "S6W2_9")));
}
void S6W2T22025::S6W2_ActiveAssetREG1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE1"), ctx.GetValue("S6W2", "S6W2_9")));
}
void S6W2T22025::S6W2_ActiveAssetREL1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE1"), ctx.GetValueBool("S6W2", "DepreciableRE1"),
                                    ctx.GetValue("S6W2", "S6W2_9")));
}
void S6W2T22025::S6W2_S6RealEstate1_Script(ExecutionContext& ctx) {
  assignText(ctx, propertyDescription(ctx, ctx.GetValueStr("S6W2", "S6A1Line1"), ctx.GetValueStr("S6W2", "S6A1Line2"), ctx.GetValueStr("S6W2", "S6A1City")));
}
void S6W2T22025::S6W2_S6Line200Cond1_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFiledProperty(ctx, ctx.GetValue("S6W2", "RealProceeds1a"), ctx.GetValueStr("S6W2", "S6A1Line1")));
}
void S6W2T22025::S6W2_S6Line2001_Script(ExecutionContext& ctx) {
  assignText(ctx, line200Text(ctx, ctx.GetValueBool("S6W2", "S6Line200Cond1"), ctx.GetValueStr("S6W2", "S6A1Line1"), ctx.GetValueStr("S6W2", "S6A1Line2"),
                              ctx.GetValueStr("S6W2", "S6A1City"), ctx.GetValueStr("S6W2", "S6A1Province"), ctx.GetValueStr("S6W2", "S6A1Country"),
                              ctx.GetValueStr("S6W2", "S6A1PCode")));
}

// --- Property 2.
void S6W2T22025::S6W2_S6W2_16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceeds2a"), ctx.GetValue("S6W2", "RealBase2a"),
                                             ctx.GetValue("S6W2", "RealExpenses2a")));
}
void S6W2T22025::S6W2_DepLossRERow2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W2", "DepreciableRE2"), ctx.GetValue("S6W2", "S6W2_16")));
}
void S6W2T22025::S6W2_ActiveAssetREG2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE2"), ctx.GetValue("S6W2", "S6W2_16")));
}
void S6W2T22025::S6W2_ActiveAssetREL2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE2"), ctx.GetValueBool("S6W2", "DepreciableRE2"),
                                    ctx.GetValue("S6W2", "S6W2_16")));
}
void S6W2T22025::S6W2_S6RealEstate2_Script(ExecutionContext& ctx) {
  assignText(ctx, propertyDescription(ctx, ctx.GetValueStr("S6W2", "S6A2Line1"), ctx.GetValueStr("S6W2", "S6A2Line2"), ctx.GetValueStr("S6W2", "S6A2City")));
}
void S6W2T22025::S6W2_S6Line200Cond2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFiledProperty(ctx, ctx.GetValue("S6W2", "RealProceeds2a"), ctx.GetValueStr("S6W2", "S6A2Line1")));
}
void S6W2T22025::S6W2_S6Line2002_Script(ExecutionContext& ctx) {
  assignText(ctx, line200Text(ctx, ctx.GetValueBool("S6W2", "S6Line200Cond2"), ctx.GetValueStr("S6W2", "S6A2Line1"), ctx.GetValueStr("S6W2", "S6A2Line2"),
                              ctx.GetValueStr("S6W2", "S6A2City"), ctx.GetValueStr("S6W2", "S6A2Province"), ctx.GetValueStr("S6W2", "S6A2Country"),
                              ctx.GetValueStr("S6W2", "S6A2PCode")));
}

// --- Property 3.
void S6W2T22025::S6W2_S6W2_23_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceeds3a"), ctx.GetValue("S6W2", "RealBase3a"),
                                             ctx.GetValue("S6W2", "RealExpenses3a")));
}
void S6W2T22025::S6W2_DepLossRERow3_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W2", "DepreciableRE3"), ctx.GetValue("S6W2", "S6W2_23")));
}
void S6W2T22025::S6W2_ActiveAssetREG3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE3"), ctx.GetValue("S6W2", "S6W2_23")));
}
void S6W2T22025::S6W2_ActiveAssetREL3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE3"), ctx.GetValueBool("S6W2", "DepreciableRE3"),
                                    ctx.GetValue("S6W2", "S6W2_23")));
}
void S6W2T22025::S6W2_S6RealEstate3_Script(ExecutionContext& ctx) {
  assignText(ctx, propertyDescription(ctx, ctx.GetValueStr("S6W2", "S6A3Line1"), ctx.GetValueStr("S6W2", "S6A3Line2"), ctx.GetValueStr("S6W2", "S6A3City")));
}
void S6W2T22025::S6W2_S6Line200Cond3_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFiledProperty(ctx, ctx.GetValue("S6W2", "RealProceeds3a"), ctx.GetValueStr("S6W2", "S6A3Line1")));
}
void S6W2T22025::S6W2_S6Line2003_Script(ExecutionContext& ctx) {
  assignText(ctx, line200Text(ctx, ctx.GetValueBool("S6W2", "S6Line200Cond3"), ctx.GetValueStr("S6W2", "S6A3Line1"), ctx.GetValueStr("S6W2", "S6A3Line2"),
                              ctx.GetValueStr("S6W2", "S6A3City"), ctx.GetValueStr("S6W2", "S6A3Province"), ctx.GetValueStr("S6W2", "S6A3Country"),
                              ctx.GetValueStr("S6W2", "S6A3PCode")));
}

// --- Property 4.
void S6W2T22025::S6W2_S6W2_30_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceeds4a"), ctx.GetValue("S6W2", "RealBase4a"),
                                             ctx.GetValue("S6W2", "RealExpenses4a")));
}
void S6W2T22025::S6W2_DepLossRERow4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W2", "DepreciableRE4"), ctx.GetValue("S6W2", "S6W2_30")));
}
void S6W2T22025::S6W2_ActiveAssetREG4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE4"), ctx.GetValue("S6W2", "S6W2_30")));
}
void S6W2T22025::S6W2_ActiveAssetREL4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE4"), ctx.GetValueBool("S6W2", "DepreciableRE4"),
                                    ctx.GetValue("S6W2", "S6W2_30")));
}
void S6W2T22025::S6W2_S6RealEstate4_Script(ExecutionContext& ctx) {
  assignText(ctx, propertyDescription(ctx, ctx.GetValueStr("S6W2", "S6A4Line1"), ctx.GetValueStr("S6W2", "S6A4Line2"), ctx.GetValueStr("S6W2", "S6A4City")));
}
void S6W2T22025::S6W2_S6Line200Cond4_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFiledProperty(ctx, ctx.GetValue("S6W2", "RealProceeds4a"), ctx.GetValueStr("S6W2", "S6A4Line1")));
}
void S6W2T22025::S6W2_S6Line2004_Script(ExecutionContext& ctx) {
  assignText(ctx, line200Text(ctx, ctx.GetValueBool("S6W2", "S6Line200Cond4"), ctx.GetValueStr("S6W2", "S6A4Line1"), ctx.GetValueStr("S6W2", "S6A4Line2"),
                              ctx.GetValueStr("S6W2", "S6A4City"), ctx.GetValueStr("S6W2", "S6A4Province"), ctx.GetValueStr("S6W2", "S6A4Country"),
                              ctx.GetValueStr("S6W2", "S6A4PCode")));
}

// --- Property 5.
void S6W2T22025::S6W2_S6W2_37_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceeds5a"), ctx.GetValue("S6W2", "RealBase5a"),
                                             ctx.GetValue("S6W2", "RealExpenses5a")));
}
void S6W2T22025::S6W2_DepLossRERow5_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isDepreciableLoss(ctx, ctx.GetValueBool("S6W2", "DepreciableRE5"), ctx.GetValue("S6W2", "S6W2_37")));
}
void S6W2T22025::S6W2_ActiveAssetREG5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE5"), ctx.GetValue("S6W2", "S6W2_37")));
}
void S6W2T22025::S6W2_ActiveAssetREL5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, activeAssetLoss(ctx, ctx.GetValueBool("S6W2", "ActiveAssetRE5"), ctx.GetValueBool("S6W2", "DepreciableRE5"),
                                    ctx.GetValue("S6W2", "S6W2_37")));
}
void S6W2T22025::S6W2_S6RealEstate5_Script(ExecutionContext& ctx) {
  assignText(ctx, propertyDescription(ctx, ctx.GetValueStr("S6W2", "S6A5Line1"), ctx.GetValueStr("S6W2", "S6A5Line2"), ctx.GetValueStr("S6W2", "S6A5City")));
}
void S6W2T22025::S6W2_S6Line200Cond5_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isFiledProperty(ctx, ctx.GetValue("S6W2", "RealProceeds5a"), ctx.GetValueStr("S6W2", "S6A5Line1")));
}
void S6W2T22025::S6W2_S6Line2005_Script(ExecutionContext& ctx) {
  assignText(ctx, line200Text(ctx, ctx.GetValueBool("S6W2", "S6Line200Cond5"), ctx.GetValueStr("S6W2", "S6A5Line1"), ctx.GetValueStr("S6W2", "S6A5Line2"),
                              ctx.GetValueStr("S6W2", "S6A5City"), ctx.GetValueStr("S6W2", "S6A5Province"), ctx.GetValueStr("S6W2", "S6A5Country"),
                              ctx.GetValueStr("S6W2", "S6A5PCode")));
}

// The first property's postal code as filed.
void S6W2T22025::S6W2_SCH6A_16_Script(ExecutionContext& ctx) {
  assignText(ctx, filedPostalCode(ctx, ctx.GetValueStr("S6W2", "S6A1PCode")));
}

}  // namespace sabrenix
