// The CCPC factor of the refundable tax on investment income, which the
// scripts of T2_6, T2_6_2 and T2_7 share.
#include "t2/refundable_tax_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

Decimal ccpcFactor(ExecutionContext& ctx) {
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  return ctx.ToDecimalBool(substantive || ccpcAllYear);
}

}  // namespace sabrenix
