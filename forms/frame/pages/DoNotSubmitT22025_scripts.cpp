// Scripts of the do-not-submit page "DoNotSubmit": the banner and the print flag.
#include "frame/pages/DoNotSubmitT22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// The banner, shown only when filing by Corporation Internet Filing is mandatory.
void DoNotSubmitT22025::DoNotSubmit_seeScrLabel29_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  if (!ctx.gt(mandatoryCIF, 0.0)) {
    ctx.FormatLabel({""});
    return;
  }
  ctx.FormatLabel({"Do not submit. You are required to file your T2 Corporation Income Tax Return by Corporation "
                   "Internet Filing service, as identified under section 150.1 of the Income Tax Act. Otherwise you "
                   "will have to pay a mandatory Internet filing penalty of $500.00 under subsection 162(7.2) of the "
                   "Income Tax Act."});
}

// The page prints only when filing by Corporation Internet Filing is mandatory.
void DoNotSubmitT22025::DoNotSubmit_PrintDoNotSubmit_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  ctx.AssignBool("DoNotSubmit", "PrintDoNotSubmit", ctx.CurrentMultiple(), ctx.gt(mandatoryCIF, 0.0));
}

}  // namespace sabrenix
