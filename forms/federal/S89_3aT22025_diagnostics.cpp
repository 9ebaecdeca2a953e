// The diagnostics list of Schedule 89's page 4, which its builder registers;
// the page raises none.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S89_3a() { return {}; }

}  // namespace sabrenix
