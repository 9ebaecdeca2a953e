// Scripts of the tax summary page "Sum": the identification labels, the foreign tax
// credit and the print flag.
#include "frame/pages/SumT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Identification.

// "Corporation's name": the first 100 characters of the name.
void SumT22025::Sum_seeScrLabel133_Script(ExecutionContext& ctx) {
  const std::string name = ctx.LeftString(ctx.GetSystemText("CompanyName"), 100);
  ctx.FormatLabel({name});
}

// "Account Number": the business number.
void SumT22025::Sum_Sum_54_Script(ExecutionContext& ctx) {
  const std::string businessNumber = ctx.GetSystemText("BN");
  ctx.FormatLabel({businessNumber});
}

// "Taxation Year": the start and end of the fiscal period (the French text
// shows the start only).
void SumT22025::Sum_Sum_55_Script(ExecutionContext& ctx) {
  const std::string start = ctx.FormatDate(ctx.GetSystemValue("FYStart"), "yyyy/MM/dd");
  const std::string end = ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd");
  ctx.FormatLabel({start, end});
}

// "Type of corporation": the corporation type as kept in the return.
void SumT22025::Sum_seeScrLabel134_Script(ExecutionContext& ctx) {
  const std::string corporationType = ctx.GetSystemText("CorpType");
  ctx.FormatLabel({corporationType});
}

// --- Amount rows. The other rows are declared copies of their source amount
// (sign kept, no rounding, no floor at zero).

// Foreign tax credit: the Schedule 21 non-business and business credits together.
void SumT22025::Sum_seeCalc1060_Script(ExecutionContext& ctx) {
  const Decimal nonBusinessCredit = ctx.GetValue("S21", "FFNBITC");
  const Decimal businessCredit = ctx.GetValue("S21", "FFBITC");
  ctx.Assign("Sum", "seeCalc1060", ctx.CurrentMultiple(), ctx.add(nonBusinessCredit, businessCredit));
}

// The page prints whenever its form is in the return.
void SumT22025::Sum_PrintSum1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("Sum", "PrintSum1", ctx.CurrentMultiple(), 1);
}

}  // namespace sabrenix
