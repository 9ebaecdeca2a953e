// The diagnostics list of page 2 of the capital dividend account request (S89): empty,
// for its builder to register.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S89_2() { return {}; }

}  // namespace sabrenix
