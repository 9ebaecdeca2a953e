// The diagnostics list of Schedule 50, which its builder registers. Its
// condition stands as the hidden field ValidateAllBNAndSINs (1 when a business
// number or SIN of the copy fails its check); the description comes with the
// page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S50() { return {}; }

}  // namespace sabrenix
