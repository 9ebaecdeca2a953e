// The CCPC factor shared by T2_6, T2_6_2 and T2_7.
#include "t2/t2_67_shared.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

Decimal ccpcFactor(ExecutionContext& ctx) {
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  return ctx.ToDecimalBool(substantive || ccpcAllYear);
}

}  // namespace sabrenix
