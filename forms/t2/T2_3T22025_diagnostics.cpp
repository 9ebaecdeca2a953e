// The diagnostics list of T2 page 3. Its descriptions come with the
// page's diagnostics; until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_T2_3() { return {}; }

}  // namespace sabrenix
