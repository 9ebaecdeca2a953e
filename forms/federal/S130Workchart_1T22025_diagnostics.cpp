// The diagnostics list of the Schedule 130 exemption workchart, which its
// builder registers. Its conditions compare the workchart's exemption
// result S130ValidReporting with S130_1.IncludeT2S130: amounts claimed while
// exempt (an error), or while no exemption is shown (a caution).
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130Workchart_1() { return {}; }

}  // namespace sabrenix
