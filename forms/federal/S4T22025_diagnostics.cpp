// The diagnostics list of Schedule 4 page 1, which its builder registers. Its
// descriptions come with the page's diagnostics; the condition they test is
// the page's hidden flag `SCH4_2.S4_Loss901`. Until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S4() { return {}; }

}  // namespace sabrenix
