// The diagnostics list of Schedule 23, which its builder registers. Its
// condition stands as the hidden flag S23_128 (the corporation is not a
// CCPC); the description comes with the page's diagnostics, until then the
// list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S23() { return {}; }

}  // namespace sabrenix
