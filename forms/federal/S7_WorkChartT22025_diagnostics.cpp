// The diagnostics list of the active income workchart, which its builder
// registers. Its condition stands as the hidden flags ErrS7CCPC1 to
// ErrS7CCPC5 (a partly filled block); the descriptions come with the page's
// diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S7_WorkChart() { return {}; }

}  // namespace sabrenix
