// Scripts of the printed Schedule 4, page 1: the identification block, the
// employer deduction taken as an entry, the print flag and the version stamp.
#include "federal/S4_1PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Name of the corporation, its first 70 characters.
void S4_1PT22025::S4_1P_sanCalc443_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetSystemText("CompanyName");
  ctx.AssignStr("S4_1P", "sanCalc443", ctx.CurrentMultiple(), ctx.LeftString(name, 70));  // the form's box holds 70 characters
}

// Business number: the number, "RC" and the program account, run together.
void S4_1PT22025::S4_1P_sanCalc442_Script(ExecutionContext& ctx) {
  const std::string number = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S4_1P", "sanCalc442", ctx.CurrentMultiple(), ctx.Concatenate({number, "RC", account}));
}

// Tax year end, eight digits without separators.
void S4_1PT22025::S4_1P_sanCalc441_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.AssignStr("S4_1P", "sanCalc441", ctx.CurrentMultiple(), ctx.FormatDate(yearEnd, "yyyyMMdd"));
}

// Amount 1G, the employer deduction for non-qualified securities, as entered on page 1.
void S4_1PT22025::S4_1P_seeUser246_Script(ExecutionContext& ctx) {
  ctx.Assign("S4_1P", "seeUser246", ctx.CurrentMultiple(), ctx.GetValue("S4", "S4Line1F"));
}

// The set prints with Schedule 4; pages 2 to 7 follow this flag.
void S4_1PT22025::S4_1P_S4_1Print_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("S4_1P", "S4_1Print", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_1PT22025::S4_1P_sanCalc81_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_1P", "sanCalc81", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
