// Script helpers of the refundable tax on investment income, shared by T2
// pages 6, 7 and 8 of the printed return (T2_6, T2_6_2, T2_7).
#pragma once

#include "morvane/script/context.h"

namespace sabrenix {

/// 1 for a CCPC throughout the tax year or a substantive CCPC at any time
/// in it (`T2_4.CCPCAllYear`, `T2_4.substantive`), else 0: the amounts of
/// the refundable tax on investment income apply to these corporations only.
morvane::Decimal ccpcFactor(morvane::ExecutionContext& ctx);

}  // namespace sabrenix
