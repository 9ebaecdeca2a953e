// Scripts of the buildings, machinery and equipment workchart (GIFI Schedule 100, page 5 of 12).
#include "gifi/G2008_1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Totals.

// Buildings, machinery and equipment: total cost of the 28 cost lines
// (to total tangible capital assets, 2008).
void G2008_1T22025::G2008_1_G2008_Machinery_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_1", {ctx.GetValue("G2008_1", "G2008_1680"),
                                            ctx.GetValue("G2008_1", "G2008_1682"),
                                            ctx.GetValue("G2008_1", "G2008_1684"),
                                            ctx.GetValue("G2008_1", "G2008_1740"),
                                            ctx.GetValue("G2008_1", "G2008_1742"),
                                            ctx.GetValue("G2008_1", "G2008_1744"),
                                            ctx.GetValue("G2008_1", "G2008_1746"),
                                            ctx.GetValue("G2008_1", "G2008_1748"),
                                            ctx.GetValue("G2008_1", "G2008_1750"),
                                            ctx.GetValue("G2008_1", "G2008_1752"),
                                            ctx.GetValue("G2008_1", "G2008_1754"),
                                            ctx.GetValue("G2008_1", "G2008_1756"),
                                            ctx.GetValue("G2008_1", "G2008_1758"),
                                            ctx.GetValue("G2008_1", "G2008_1760"),
                                            ctx.GetValue("G2008_1", "G2008_1762"),
                                            ctx.GetValue("G2008_1", "G2008_1764"),
                                            ctx.GetValue("G2008_1", "G2008_1766"),
                                            ctx.GetValue("G2008_1", "G2008_1768"),
                                            ctx.GetValue("G2008_1", "G2008_1770"),
                                            ctx.GetValue("G2008_1", "G2008_1772"),
                                            ctx.GetValue("G2008_1", "G2008_1774"),
                                            ctx.GetValue("G2008_1", "G2008_1776"),
                                            ctx.GetValue("G2008_1", "G2008_1778"),
                                            ctx.GetValue("G2008_1", "G2008_1780"),
                                            ctx.GetValue("G2008_1", "G2008_1782"),
                                            ctx.GetValue("G2008_1", "G2008_1783"),
                                            ctx.GetValue("G2008_1", "G2008_1785"),
                                            ctx.GetValue("G2008_1", "G2008_1787")});
  ctx.Assign("G2008_1", "G2008_Machinery", ctx.CurrentMultiple(), total);
}

// Their accumulated amortization: the 26 amortization lines (to 2009).
void G2008_1T22025::G2008_1_G2008_MachineryDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_1", {ctx.GetValue("G2008_1", "G2008_1681"),
                                            ctx.GetValue("G2008_1", "G2008_1683"),
                                            ctx.GetValue("G2008_1", "G2008_1741"),
                                            ctx.GetValue("G2008_1", "G2008_1743"),
                                            ctx.GetValue("G2008_1", "G2008_1745"),
                                            ctx.GetValue("G2008_1", "G2008_1747"),
                                            ctx.GetValue("G2008_1", "G2008_1749"),
                                            ctx.GetValue("G2008_1", "G2008_1751"),
                                            ctx.GetValue("G2008_1", "G2008_1753"),
                                            ctx.GetValue("G2008_1", "G2008_1755"),
                                            ctx.GetValue("G2008_1", "G2008_1757"),
                                            ctx.GetValue("G2008_1", "G2008_1759"),
                                            ctx.GetValue("G2008_1", "G2008_1761"),
                                            ctx.GetValue("G2008_1", "G2008_1763"),
                                            ctx.GetValue("G2008_1", "G2008_1765"),
                                            ctx.GetValue("G2008_1", "G2008_1767"),
                                            ctx.GetValue("G2008_1", "G2008_1769"),
                                            ctx.GetValue("G2008_1", "G2008_1771"),
                                            ctx.GetValue("G2008_1", "G2008_1773"),
                                            ctx.GetValue("G2008_1", "G2008_1775"),
                                            ctx.GetValue("G2008_1", "G2008_1777"),
                                            ctx.GetValue("G2008_1", "G2008_1779"),
                                            ctx.GetValue("G2008_1", "G2008_1781"),
                                            ctx.GetValue("G2008_1", "G2008_1784"),
                                            ctx.GetValue("G2008_1", "G2008_1786"),
                                            ctx.GetValue("G2008_1", "G2008_1788")});
  ctx.Assign("G2008_1", "G2008_MachineryDepreciation", ctx.CurrentMultiple(), total);
}

// Prior year: the net book value, cost less amortization, never below 0.
void G2008_1T22025::G2008_1_Prior_G2008_Machinery_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G2008_1", {ctx.GetValue("G2008_1", "Prior_G2008_1680"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1682"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1684"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1740"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1742"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1744"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1746"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1748"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1750"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1752"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1754"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1756"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1758"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1760"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1762"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1764"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1766"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1768"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1770"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1772"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1774"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1776"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1778"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1780"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1782"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1783"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1785"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1787")});
  const Decimal subtracted = ctx.Sum("G2008_1", {ctx.GetValue("G2008_1", "Prior_G2008_1681"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1683"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1741"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1743"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1745"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1747"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1749"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1751"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1753"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1755"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1757"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1759"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1761"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1763"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1765"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1767"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1769"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1771"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1773"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1775"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1777"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1779"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1781"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1784"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1786"),
                                                 ctx.GetValue("G2008_1", "Prior_G2008_1788")});
  ctx.Assign("G2008_1", "Prior_G2008_Machinery", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// --- Print flag and foot.

// The page prints with the balance sheet.
void G2008_1T22025::G2008_1_Print2008_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G2008_1", "Print2008_1", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G100", "PrintG100"), 0.0));
}

// The version stamp at the foot of the page.
void G2008_1T22025::G2008_1_sanCalc22_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G2008_1", "sanCalc22", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
