// The identification a dividend-pool schedule prints at its head.
#include "federal/pool_schedule_header_scripts.h"

namespace sabrenix::pool_schedule_header {

std::string corporationName(morvane::ExecutionContext& ctx) {
  return ctx.LeftString(ctx.GetSystemText("CompanyName"), 70);
}

std::string businessNumberLine(morvane::ExecutionContext& ctx) {
  return ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")});
}

std::string fiscalYearEnd(morvane::ExecutionContext& ctx) {
  return ctx.StripChar(" ", ctx.GetSystemText("fFYEnd"));
}

}  // namespace sabrenix::pool_schedule_header
