// Scripts of the land and depletable assets workchart (GIFI Schedule 100, page 4 of 12).
#include "gifi/G2008T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Land.

// Land, gross cost: land and land improvements (1600, 1601).
void G2008T22025::G2008_G2008_Land_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008", {ctx.GetValue("G2008", "G2008_1600"),
                                          ctx.GetValue("G2008", "G2008_1601")});
  ctx.Assign("G2008", "G2008_Land", ctx.CurrentMultiple(), total);
}

// Accumulated amortization of land improvements (1602).
void G2008T22025::G2008_G2008_LandDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008", {ctx.GetValue("G2008", "G2008_1602")});
  ctx.Assign("G2008", "G2008_LandDepreciation", ctx.CurrentMultiple(), total);
}

// Land, prior year: the net of cost and amortization, never below 0.
void G2008T22025::G2008_Prior_G2008_Land_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G2008", {ctx.GetValue("G2008", "Prior_G2008_1600"),
                                          ctx.GetValue("G2008", "Prior_G2008_1601")});
  const Decimal subtracted = ctx.Sum("G2008", {ctx.GetValue("G2008", "Prior_G2008_1602")});
  ctx.Assign("G2008", "Prior_G2008_Land", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// --- Amortization above cost.

// Accumulated amortization of depletable assets (1621) above their cost (1620).
void G2008T22025::G2008_S100S_Field1620_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008", "G2008_1621");
  const Decimal cost = ctx.GetValue("G2008", "G2008_1620");
  ctx.AssignBool("G2008", "S100S_Field1620", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Accumulated amortization of buildings (1681) above their cost (1680).
void G2008T22025::G2008_S100S_Field1680_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008_1", "G2008_1681");
  const Decimal cost = ctx.GetValue("G2008_1", "G2008_1680");
  ctx.AssignBool("G2008", "S100S_Field1680", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Accumulated amortization of machinery, equipment, furniture and fixtures
// (1741) above their cost (1740).
void G2008T22025::G2008_S100S_Field1740_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008_1", "G2008_1741");
  const Decimal cost = ctx.GetValue("G2008_1", "G2008_1740");
  ctx.AssignBool("G2008", "S100S_Field1740", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Accumulated amortization of furniture and fixtures (1788) above their cost (1787).
void G2008T22025::G2008_S100S_Field1788_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008_1", "G2008_1788");
  const Decimal cost = ctx.GetValue("G2008_1", "G2008_1787");
  ctx.AssignBool("G2008", "S100S_Field1788", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Accumulated amortization of other tangible capital assets (1901) above
// their cost (1900).
void G2008T22025::G2008_S100S_Field1901_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008_2", "G2008_1901");
  const Decimal cost = ctx.GetValue("G2008_2", "G2008_1900");
  ctx.AssignBool("G2008", "S100S_Field1901", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Total accumulated amortization (2009) above total tangible capital assets (2008).
void G2008T22025::G2008_S100S_Field2008_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2008_2", "G2008_2009");
  const Decimal cost = ctx.GetValue("G2008_2", "G2008_2008");
  ctx.AssignBool("G2008", "S100S_Field2008", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// --- Depletable assets.

// Depletable assets, gross cost: the seven cost lines 1620 to 1632.
void G2008T22025::G2008_G2008_Depletable_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008", {ctx.GetValue("G2008", "G2008_1620"),
                                          ctx.GetValue("G2008", "G2008_1622"),
                                          ctx.GetValue("G2008", "G2008_1624"),
                                          ctx.GetValue("G2008", "G2008_1626"),
                                          ctx.GetValue("G2008", "G2008_1628"),
                                          ctx.GetValue("G2008", "G2008_1630"),
                                          ctx.GetValue("G2008", "G2008_1632")});
  ctx.Assign("G2008", "G2008_Depletable", ctx.CurrentMultiple(), total);
}

// Accumulated amortization of depletable assets: the seven lines 1621 to 1633.
void G2008T22025::G2008_G2008_DepletableDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008", {ctx.GetValue("G2008", "G2008_1621"),
                                          ctx.GetValue("G2008", "G2008_1623"),
                                          ctx.GetValue("G2008", "G2008_1625"),
                                          ctx.GetValue("G2008", "G2008_1627"),
                                          ctx.GetValue("G2008", "G2008_1629"),
                                          ctx.GetValue("G2008", "G2008_1631"),
                                          ctx.GetValue("G2008", "G2008_1633")});
  ctx.Assign("G2008", "G2008_DepletableDepreciation", ctx.CurrentMultiple(), total);
}

// Depletable assets, prior year: the group's cost less its amortization,
// never below 0 (the floor acts on the group as a whole).
void G2008T22025::G2008_Prior_G2008_Depletable_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G2008", {ctx.GetValue("G2008", "Prior_G2008_1620"),
                                          ctx.GetValue("G2008", "Prior_G2008_1622"),
                                          ctx.GetValue("G2008", "Prior_G2008_1624"),
                                          ctx.GetValue("G2008", "Prior_G2008_1626"),
                                          ctx.GetValue("G2008", "Prior_G2008_1628"),
                                          ctx.GetValue("G2008", "Prior_G2008_1630"),
                                          ctx.GetValue("G2008", "Prior_G2008_1632")});
  const Decimal subtracted = ctx.Sum("G2008", {ctx.GetValue("G2008", "Prior_G2008_1621"),
                                               ctx.GetValue("G2008", "Prior_G2008_1623"),
                                               ctx.GetValue("G2008", "Prior_G2008_1625"),
                                               ctx.GetValue("G2008", "Prior_G2008_1627"),
                                               ctx.GetValue("G2008", "Prior_G2008_1629"),
                                               ctx.GetValue("G2008", "Prior_G2008_1631"),
                                               ctx.GetValue("G2008", "Prior_G2008_1633")});
  ctx.Assign("G2008", "Prior_G2008_Depletable", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// --- Flags and foot.

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G2008T22025::G2008_PrintG2008_Script(ExecutionContext& ctx) {
  ctx.Assign("G2008", "PrintG2008", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// Whether the balance sheet page prints.
void G2008T22025::G2008_seeFunctionField8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G2008", "seeFunctionField8", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G100", "PrintG100"), 0.0));
}

// The version stamp at the foot of the page.
void G2008T22025::G2008_sanCalc21_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G2008", "sanCalc21", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
