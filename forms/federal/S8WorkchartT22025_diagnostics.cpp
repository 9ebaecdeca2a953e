// The diagnostics list of the CCA workchart, which its builder registers. The
// conditions stand as hidden flags of every copy (the Diag_ fields,
// S8W_ValidCCAError and S8_9_Error1); their descriptions come with the
// page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S8Workchart() { return {}; }

}  // namespace sabrenix
