// Scripts of the other tangible capital assets workchart (GIFI Schedule 100, page 6 of 12).
#include "gifi/G2008_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Page totals.

// Other tangible capital assets: the twelve cost lines (1900 to 1920 even, 1921).
void G2008_2T22025::G2008_2_G2008_Tangible_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008_2", "G2008_1900"),
                                            ctx.GetValue("G2008_2", "G2008_1902"),
                                            ctx.GetValue("G2008_2", "G2008_1904"),
                                            ctx.GetValue("G2008_2", "G2008_1906"),
                                            ctx.GetValue("G2008_2", "G2008_1908"),
                                            ctx.GetValue("G2008_2", "G2008_1910"),
                                            ctx.GetValue("G2008_2", "G2008_1912"),
                                            ctx.GetValue("G2008_2", "G2008_1914"),
                                            ctx.GetValue("G2008_2", "G2008_1916"),
                                            ctx.GetValue("G2008_2", "G2008_1918"),
                                            ctx.GetValue("G2008_2", "G2008_1920"),
                                            ctx.GetValue("G2008_2", "G2008_1921")});
  ctx.Assign("G2008_2", "G2008_Tangible", ctx.CurrentMultiple(), total);
}

// Their accumulated amortization: the eleven lines (1901 to 1919 odd, 1922).
void G2008_2T22025::G2008_2_G2008_TangibleDepreciation_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008_2", "G2008_1901"),
                                            ctx.GetValue("G2008_2", "G2008_1903"),
                                            ctx.GetValue("G2008_2", "G2008_1905"),
                                            ctx.GetValue("G2008_2", "G2008_1907"),
                                            ctx.GetValue("G2008_2", "G2008_1909"),
                                            ctx.GetValue("G2008_2", "G2008_1911"),
                                            ctx.GetValue("G2008_2", "G2008_1913"),
                                            ctx.GetValue("G2008_2", "G2008_1915"),
                                            ctx.GetValue("G2008_2", "G2008_1917"),
                                            ctx.GetValue("G2008_2", "G2008_1919"),
                                            ctx.GetValue("G2008_2", "G2008_1922")});
  ctx.Assign("G2008_2", "G2008_TangibleDepreciation", ctx.CurrentMultiple(), total);
}

// --- Totals 2008 and 2009.

// Total tangible capital assets (2008), gross: the cost totals of the three
// tangible asset pages (to the balance sheet, which subtracts 2009).
void G2008_2T22025::G2008_2_G2008_2008_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008", "G2008_Land"),
                                            ctx.GetValue("G2008", "G2008_Depletable"),
                                            ctx.GetValue("G2008_1", "G2008_Machinery"),
                                            ctx.GetValue("G2008_2", "G2008_Tangible")});
  ctx.Assign("G2008_2", "G2008_2008", ctx.CurrentMultiple(), total);
}

// Total tangible capital assets, prior year: every prior-year cost line of
// the three pages, since their prior-year page totals are net.
void G2008_2T22025::G2008_2_Prior_G2008_2008_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008", "Prior_G2008_1600"),
                                            ctx.GetValue("G2008", "Prior_G2008_1601"),
                                            ctx.GetValue("G2008", "Prior_G2008_1620"),
                                            ctx.GetValue("G2008", "Prior_G2008_1622"),
                                            ctx.GetValue("G2008", "Prior_G2008_1624"),
                                            ctx.GetValue("G2008", "Prior_G2008_1626"),
                                            ctx.GetValue("G2008", "Prior_G2008_1628"),
                                            ctx.GetValue("G2008", "Prior_G2008_1630"),
                                            ctx.GetValue("G2008", "Prior_G2008_1632"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1900"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1902"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1904"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1906"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1908"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1910"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1912"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1914"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1916"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1918"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1920"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1921"),
                                            ctx.GetValue("G2008_1", "Prior_G2008_1680"),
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
  ctx.Assign("G2008_2", "Prior_G2008_2008", ctx.CurrentMultiple(), total);
}

// Total accumulated amortization of tangible capital assets (2009), a
// positive amount the balance sheet subtracts.
void G2008_2T22025::G2008_2_G2008_2009_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008_1", "G2008_MachineryDepreciation"),
                                            ctx.GetValue("G2008_2", "G2008_TangibleDepreciation"),
                                            ctx.GetValue("G2008", "G2008_DepletableDepreciation"),
                                            ctx.GetValue("G2008", "G2008_LandDepreciation")});
  ctx.Assign("G2008_2", "G2008_2009", ctx.CurrentMultiple(), total);
}

// Total accumulated amortization, prior year: every prior-year amortization
// line of the three pages.
void G2008_2T22025::G2008_2_Prior_G2008_2009_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2008_2", {ctx.GetValue("G2008_1", "Prior_G2008_1681"),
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
                                            ctx.GetValue("G2008_1", "Prior_G2008_1788"),
                                            ctx.GetValue("G2008", "Prior_G2008_1602"),
                                            ctx.GetValue("G2008", "Prior_G2008_1621"),
                                            ctx.GetValue("G2008", "Prior_G2008_1623"),
                                            ctx.GetValue("G2008", "Prior_G2008_1625"),
                                            ctx.GetValue("G2008", "Prior_G2008_1627"),
                                            ctx.GetValue("G2008", "Prior_G2008_1629"),
                                            ctx.GetValue("G2008", "Prior_G2008_1631"),
                                            ctx.GetValue("G2008", "Prior_G2008_1633"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1901"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1903"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1905"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1907"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1909"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1911"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1913"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1915"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1917"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1919"),
                                            ctx.GetValue("G2008_2", "Prior_G2008_1922")});
  ctx.Assign("G2008_2", "Prior_G2008_2009", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot.

// The page prints with the balance sheet.
void G2008_2T22025::G2008_2_Print2008_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G2008_2", "Print2008_2", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G100", "PrintG100"), 0.0));
}

// The version stamp at the foot of the page.
void G2008_2T22025::G2008_2_sanCalc23_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G2008_2", "sanCalc23", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
