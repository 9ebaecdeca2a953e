// The diagnostics list of the identification form "ID", which its builder registers. Its
// descriptions come with the page's diagnostics; until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_ID() { return {}; }

}  // namespace sabrenix
