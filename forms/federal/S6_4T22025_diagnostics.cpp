// The diagnostics list of Schedule 6 page 4, which its builder registers.
// Its one check never holds for this tax year, so the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S6_4() { return {}; }

}  // namespace sabrenix
