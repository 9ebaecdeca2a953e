// Scripts of the intangible capital assets workchart (GIFI Schedule 100, page 7 of 12).
#include "gifi/G2178T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Intangible assets.

// Intangible assets, gross cost: the nine cost lines 2010 to 2026.
void G2178T22025::G2178_G2178_Intangible_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_2010"),
                                          ctx.GetValue("G2178", "G2178_2012"),
                                          ctx.GetValue("G2178", "G2178_2014"),
                                          ctx.GetValue("G2178", "G2178_2016"),
                                          ctx.GetValue("G2178", "G2178_2018"),
                                          ctx.GetValue("G2178", "G2178_2020"),
                                          ctx.GetValue("G2178", "G2178_2022"),
                                          ctx.GetValue("G2178", "G2178_2024"),
                                          ctx.GetValue("G2178", "G2178_2026")});
  ctx.Assign("G2178", "G2178_Intangible", ctx.CurrentMultiple(), total);
}

// Their accumulated amortization: the nine lines 2011 to 2027.
void G2178T22025::G2178_G2178_IntangibleDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_2011"),
                                          ctx.GetValue("G2178", "G2178_2013"),
                                          ctx.GetValue("G2178", "G2178_2015"),
                                          ctx.GetValue("G2178", "G2178_2017"),
                                          ctx.GetValue("G2178", "G2178_2019"),
                                          ctx.GetValue("G2178", "G2178_2021"),
                                          ctx.GetValue("G2178", "G2178_2023"),
                                          ctx.GetValue("G2178", "G2178_2025"),
                                          ctx.GetValue("G2178", "G2178_2027")});
  ctx.Assign("G2178", "G2178_IntangibleDepreciation", ctx.CurrentMultiple(), total);
}

// Intangible assets, prior year: cost less amortization, never below 0.
void G2178T22025::G2178_Prior_G2178_Intangible_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2010"),
                                          ctx.GetValue("G2178", "Prior_G2178_2012"),
                                          ctx.GetValue("G2178", "Prior_G2178_2014"),
                                          ctx.GetValue("G2178", "Prior_G2178_2016"),
                                          ctx.GetValue("G2178", "Prior_G2178_2018"),
                                          ctx.GetValue("G2178", "Prior_G2178_2020"),
                                          ctx.GetValue("G2178", "Prior_G2178_2022"),
                                          ctx.GetValue("G2178", "Prior_G2178_2024"),
                                          ctx.GetValue("G2178", "Prior_G2178_2026")});
  const Decimal subtracted = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2011"),
                                               ctx.GetValue("G2178", "Prior_G2178_2013"),
                                               ctx.GetValue("G2178", "Prior_G2178_2015"),
                                               ctx.GetValue("G2178", "Prior_G2178_2017"),
                                               ctx.GetValue("G2178", "Prior_G2178_2019"),
                                               ctx.GetValue("G2178", "Prior_G2178_2021"),
                                               ctx.GetValue("G2178", "Prior_G2178_2023"),
                                               ctx.GetValue("G2178", "Prior_G2178_2025"),
                                               ctx.GetValue("G2178", "Prior_G2178_2027")});
  ctx.Assign("G2178", "Prior_G2178_Intangible", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// --- Resource rights.

// Resource rights, gross cost: 2070, 2072, 2074 and 2076.
void G2178T22025::G2178_G2178_Resource_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_2070"),
                                          ctx.GetValue("G2178", "G2178_2072"),
                                          ctx.GetValue("G2178", "G2178_2074"),
                                          ctx.GetValue("G2178", "G2178_2076")});
  ctx.Assign("G2178", "G2178_Resource", ctx.CurrentMultiple(), total);
}

// Their accumulated amortization: 2071, 2073, 2075 and 2077.
void G2178T22025::G2178_G2178_ResourceDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_2071"),
                                          ctx.GetValue("G2178", "G2178_2073"),
                                          ctx.GetValue("G2178", "G2178_2075"),
                                          ctx.GetValue("G2178", "G2178_2077")});
  ctx.Assign("G2178", "G2178_ResourceDepreciation", ctx.CurrentMultiple(), total);
}

// Resource rights, prior year: cost less amortization, never below 0.
void G2178T22025::G2178_Prior_G2178_Resource_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2070"),
                                          ctx.GetValue("G2178", "Prior_G2178_2072"),
                                          ctx.GetValue("G2178", "Prior_G2178_2074"),
                                          ctx.GetValue("G2178", "Prior_G2178_2076")});
  const Decimal subtracted = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2071"),
                                               ctx.GetValue("G2178", "Prior_G2178_2073"),
                                               ctx.GetValue("G2178", "Prior_G2178_2075"),
                                               ctx.GetValue("G2178", "Prior_G2178_2077")});
  ctx.Assign("G2178", "Prior_G2178_Resource", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// --- Totals 2178 and 2179.

// Total intangible capital assets (2178), gross (to the balance sheet).
void G2178T22025::G2178_G2178_2178_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_Intangible"),
                                          ctx.GetValue("G2178", "G2178_Resource")});
  ctx.Assign("G2178", "G2178_2178", ctx.CurrentMultiple(), total);
}

// Total intangible capital assets, prior year: the thirteen cost lines, since
// the prior-year group totals are net.
void G2178T22025::G2178_Prior_G2178_2178_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2010"),
                                          ctx.GetValue("G2178", "Prior_G2178_2012"),
                                          ctx.GetValue("G2178", "Prior_G2178_2014"),
                                          ctx.GetValue("G2178", "Prior_G2178_2016"),
                                          ctx.GetValue("G2178", "Prior_G2178_2018"),
                                          ctx.GetValue("G2178", "Prior_G2178_2020"),
                                          ctx.GetValue("G2178", "Prior_G2178_2022"),
                                          ctx.GetValue("G2178", "Prior_G2178_2024"),
                                          ctx.GetValue("G2178", "Prior_G2178_2026"),
                                          ctx.GetValue("G2178", "Prior_G2178_2070"),
                                          ctx.GetValue("G2178", "Prior_G2178_2072"),
                                          ctx.GetValue("G2178", "Prior_G2178_2074"),
                                          ctx.GetValue("G2178", "Prior_G2178_2076")});
  ctx.Assign("G2178", "Prior_G2178_2178", ctx.CurrentMultiple(), total);
}

// Total accumulated amortization of intangible capital assets (2179), a
// positive amount the balance sheet subtracts.
void G2178T22025::G2178_G2178_2179_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "G2178_IntangibleDepreciation"),
                                          ctx.GetValue("G2178", "G2178_ResourceDepreciation")});
  ctx.Assign("G2178", "G2178_2179", ctx.CurrentMultiple(), total);
}

// Total accumulated amortization, prior year: the thirteen amortization lines.
void G2178T22025::G2178_Prior_G2178_2179_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2178", {ctx.GetValue("G2178", "Prior_G2178_2011"),
                                          ctx.GetValue("G2178", "Prior_G2178_2013"),
                                          ctx.GetValue("G2178", "Prior_G2178_2015"),
                                          ctx.GetValue("G2178", "Prior_G2178_2017"),
                                          ctx.GetValue("G2178", "Prior_G2178_2019"),
                                          ctx.GetValue("G2178", "Prior_G2178_2021"),
                                          ctx.GetValue("G2178", "Prior_G2178_2023"),
                                          ctx.GetValue("G2178", "Prior_G2178_2025"),
                                          ctx.GetValue("G2178", "Prior_G2178_2027"),
                                          ctx.GetValue("G2178", "Prior_G2178_2071"),
                                          ctx.GetValue("G2178", "Prior_G2178_2073"),
                                          ctx.GetValue("G2178", "Prior_G2178_2075"),
                                          ctx.GetValue("G2178", "Prior_G2178_2077")});
  ctx.Assign("G2178", "Prior_G2178_2179", ctx.CurrentMultiple(), total);
}

// --- Amortization above cost.

// Accumulated amortization of intangible assets (2011) above their cost (2010).
void G2178T22025::G2178_S100S_Field2010_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2178", "G2178_2011");
  const Decimal cost = ctx.GetValue("G2178", "G2178_2010");
  ctx.AssignBool("G2178", "S100S_Field2010", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Accumulated amortization of resource rights (2071) above their cost (2070).
void G2178T22025::G2178_S100S_Field2071_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2178", "G2178_2071");
  const Decimal cost = ctx.GetValue("G2178", "G2178_2070");
  ctx.AssignBool("G2178", "S100S_Field2071", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// Total accumulated amortization (2179) above total intangible capital assets (2178).
void G2178T22025::G2178_S100S_Field2178_Script(ExecutionContext& ctx) {
  const Decimal amortization = ctx.GetValue("G2178", "G2178_2179");
  const Decimal cost = ctx.GetValue("G2178", "G2178_2178");
  ctx.AssignBool("G2178", "S100S_Field2178", ctx.CurrentMultiple(), ctx.gt(amortization, cost));
}

// --- Flags and foot.

// Total intangible capital assets above 0.
void G2178T22025::G2178_seeFunctionField9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G2178", "seeFunctionField9", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G2178", "G2178_2178"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G2178T22025::G2178_PrintG2178_Script(ExecutionContext& ctx) {
  ctx.Assign("G2178", "PrintG2178", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G2178T22025::G2178_sanCalc24_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G2178", "sanCalc24", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
