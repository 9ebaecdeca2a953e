// The diagnostics list of Schedule 4 page 2, which its builder registers. Its
// descriptions come with the page's diagnostics; the condition they test is
// the page's hidden flag `S4Losses_Diag`. Until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SCH4_2() { return {}; }

}  // namespace sabrenix
