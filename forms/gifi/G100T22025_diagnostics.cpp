// The diagnostics list of the GIFI balance sheet page. Its balance condition, `Diag_10002`,
// is the field the diagnostics read; its descriptions come
// with the diagnostics pages, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G100() { return {}; }

}  // namespace sabrenix
