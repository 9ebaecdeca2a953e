// Scripts of the long-term assets workchart (GIFI Schedule 100, page 8 of 12).
#include "gifi/G2589T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals (the balance sheet adds them into 2589).

// Amounts due from shareholders and directors, codes 2180 to 2183.
void G2589T22025::G2589_G2589_DueShareholders_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "G2589_2180"),
                                          ctx.GetValue("G2589", "G2589_2181"),
                                          ctx.GetValue("G2589", "G2589_2182"),
                                          ctx.GetValue("G2589", "G2589_2183")});
  ctx.Assign("G2589", "G2589_DueShareholders", ctx.CurrentMultiple(), total);
}

// Amounts due from shareholders and directors, codes 2180 to 2183, prior year.
void G2589T22025::G2589_Prior_G2589_DueShareholders_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "Prior_G2589_2180"),
                                          ctx.GetValue("G2589", "Prior_G2589_2181"),
                                          ctx.GetValue("G2589", "Prior_G2589_2182"),
                                          ctx.GetValue("G2589", "Prior_G2589_2183")});
  ctx.Assign("G2589", "Prior_G2589_DueShareholders", ctx.CurrentMultiple(), total);
}

// Amounts due from and investments in related parties, codes 2240 to 2250.
void G2589T22025::G2589_G2589_DueInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "G2589_2240"),
                                          ctx.GetValue("G2589", "G2589_2241"),
                                          ctx.GetValue("G2589", "G2589_2242"),
                                          ctx.GetValue("G2589", "G2589_2243"),
                                          ctx.GetValue("G2589", "G2589_2244"),
                                          ctx.GetValue("G2589", "G2589_2245"),
                                          ctx.GetValue("G2589", "G2589_2246"),
                                          ctx.GetValue("G2589", "G2589_2247"),
                                          ctx.GetValue("G2589", "G2589_2248"),
                                          ctx.GetValue("G2589", "G2589_2249"),
                                          ctx.GetValue("G2589", "G2589_2250")});
  ctx.Assign("G2589", "G2589_DueInvestments", ctx.CurrentMultiple(), total);
}

// Amounts due from and investments in related parties, codes 2240 to 2250, prior year.
void G2589T22025::G2589_Prior_G2589_DueInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "Prior_G2589_2240"),
                                          ctx.GetValue("G2589", "Prior_G2589_2241"),
                                          ctx.GetValue("G2589", "Prior_G2589_2242"),
                                          ctx.GetValue("G2589", "Prior_G2589_2243"),
                                          ctx.GetValue("G2589", "Prior_G2589_2244"),
                                          ctx.GetValue("G2589", "Prior_G2589_2245"),
                                          ctx.GetValue("G2589", "Prior_G2589_2246"),
                                          ctx.GetValue("G2589", "Prior_G2589_2247"),
                                          ctx.GetValue("G2589", "Prior_G2589_2248"),
                                          ctx.GetValue("G2589", "Prior_G2589_2249"),
                                          ctx.GetValue("G2589", "Prior_G2589_2250")});
  ctx.Assign("G2589", "Prior_G2589_DueInvestments", ctx.CurrentMultiple(), total);
}

// Long-term investments, codes 2300 to 2311.
void G2589T22025::G2589_G2589_LongInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "G2589_2300"),
                                          ctx.GetValue("G2589", "G2589_2301"),
                                          ctx.GetValue("G2589", "G2589_2302"),
                                          ctx.GetValue("G2589", "G2589_2303"),
                                          ctx.GetValue("G2589", "G2589_2304"),
                                          ctx.GetValue("G2589", "G2589_2305"),
                                          ctx.GetValue("G2589", "G2589_2306"),
                                          ctx.GetValue("G2589", "G2589_2307"),
                                          ctx.GetValue("G2589", "G2589_2308"),
                                          ctx.GetValue("G2589", "G2589_2309"),
                                          ctx.GetValue("G2589", "G2589_2310"),
                                          ctx.GetValue("G2589", "G2589_2311")});
  ctx.Assign("G2589", "G2589_LongInvestments", ctx.CurrentMultiple(), total);
}

// Long-term investments, codes 2300 to 2311, prior year.
void G2589T22025::G2589_Prior_G2589_LongInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "Prior_G2589_2300"),
                                          ctx.GetValue("G2589", "Prior_G2589_2301"),
                                          ctx.GetValue("G2589", "Prior_G2589_2302"),
                                          ctx.GetValue("G2589", "Prior_G2589_2303"),
                                          ctx.GetValue("G2589", "Prior_G2589_2304"),
                                          ctx.GetValue("G2589", "Prior_G2589_2305"),
                                          ctx.GetValue("G2589", "Prior_G2589_2306"),
                                          ctx.GetValue("G2589", "Prior_G2589_2307"),
                                          ctx.GetValue("G2589", "Prior_G2589_2308"),
                                          ctx.GetValue("G2589", "Prior_G2589_2309"),
                                          ctx.GetValue("G2589", "Prior_G2589_2310"),
                                          ctx.GetValue("G2589", "Prior_G2589_2311")});
  ctx.Assign("G2589", "Prior_G2589_LongInvestments", ctx.CurrentMultiple(), total);
}

// Long-term loans, codes 2360 to 2364.
void G2589T22025::G2589_G2589_LongtermLoans_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "G2589_2360"),
                                          ctx.GetValue("G2589", "G2589_2361"),
                                          ctx.GetValue("G2589", "G2589_2362"),
                                          ctx.GetValue("G2589", "G2589_2363"),
                                          ctx.GetValue("G2589", "G2589_2364")});
  ctx.Assign("G2589", "G2589_LongtermLoans", ctx.CurrentMultiple(), total);
}

// Long-term loans, codes 2360 to 2364, prior year.
void G2589T22025::G2589_Prior_G2589_LongtermLoans_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "Prior_G2589_2360"),
                                          ctx.GetValue("G2589", "Prior_G2589_2361"),
                                          ctx.GetValue("G2589", "Prior_G2589_2362"),
                                          ctx.GetValue("G2589", "Prior_G2589_2363"),
                                          ctx.GetValue("G2589", "Prior_G2589_2364")});
  ctx.Assign("G2589", "Prior_G2589_LongtermLoans", ctx.CurrentMultiple(), total);
}

// Other long-term assets, codes 2420 to 2427.
void G2589T22025::G2589_G2589_LongtermAssets_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "G2589_2420"),
                                          ctx.GetValue("G2589", "G2589_2421"),
                                          ctx.GetValue("G2589", "G2589_2422"),
                                          ctx.GetValue("G2589", "G2589_2423"),
                                          ctx.GetValue("G2589", "G2589_2424"),
                                          ctx.GetValue("G2589", "G2589_2425"),
                                          ctx.GetValue("G2589", "G2589_2426"),
                                          ctx.GetValue("G2589", "G2589_2427")});
  ctx.Assign("G2589", "G2589_LongtermAssets", ctx.CurrentMultiple(), total);
}

// Other long-term assets, codes 2420 to 2427, prior year.
void G2589T22025::G2589_Prior_G2589_LongtermAssets_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G2589", {ctx.GetValue("G2589", "Prior_G2589_2420"),
                                          ctx.GetValue("G2589", "Prior_G2589_2421"),
                                          ctx.GetValue("G2589", "Prior_G2589_2422"),
                                          ctx.GetValue("G2589", "Prior_G2589_2423"),
                                          ctx.GetValue("G2589", "Prior_G2589_2424"),
                                          ctx.GetValue("G2589", "Prior_G2589_2425"),
                                          ctx.GetValue("G2589", "Prior_G2589_2426"),
                                          ctx.GetValue("G2589", "Prior_G2589_2427")});
  ctx.Assign("G2589", "Prior_G2589_LongtermAssets", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// Other long-term assets above 0.
void G2589T22025::G2589_seeFunctionField10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G2589", "seeFunctionField10", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G2589", "G2589_LongtermAssets"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G2589T22025::G2589_PrintG2589_Script(ExecutionContext& ctx) {
  ctx.Assign("G2589", "PrintG2589", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G2589T22025::G2589_sanCalc25_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G2589", "sanCalc25", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
