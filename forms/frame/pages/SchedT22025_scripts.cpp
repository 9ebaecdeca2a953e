// Scripts of the free-form schedule page "Sched": the corporation, its account
// number and its year end.
#include "frame/pages/SchedT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// "Corporation": the whole name.
void SchedT22025::Sched_Sched_161_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetSystemText("CompanyName");
  ctx.FormatLabel({name});
}

// "Account Number": the business number.
void SchedT22025::Sched_Sched_162_Script(ExecutionContext& ctx) {
  const std::string businessNumber = ctx.GetSystemText("BN");
  ctx.FormatLabel({businessNumber});
}

// "Year End": the end of the fiscal period.
void SchedT22025::Sched_Sched_163_Script(ExecutionContext& ctx) {
  const std::string yearEnd = ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd");
  ctx.FormatLabel({yearEnd});
}

}  // namespace sabrenix
