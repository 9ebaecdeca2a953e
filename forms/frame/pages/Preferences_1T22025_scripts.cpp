// Scripts of the preparer preferences page "Preferences_1": the
// representative identifier and the print flag.
#include "frame/pages/Preferences_1T22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// The representative identifier kept among the return's system values.
void Preferences_1T22025::Preferences_1_T183RepID_Script(ExecutionContext& ctx) {
  const std::string representativeId = ctx.GetSystemText("T1013RepID");
  ctx.AssignStr("Preferences_1", "T183RepID", ctx.CurrentMultiple(), representativeId);
}

// The worksheet never prints.
void Preferences_1T22025::Preferences_1_PrintPreferences_Script(ExecutionContext& ctx) {
  ctx.Assign("Preferences_1", "PrintPreferences", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

}  // namespace sabrenix
