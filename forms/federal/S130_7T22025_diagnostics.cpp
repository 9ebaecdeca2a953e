// The diagnostics list of Schedule 130 page 7, which its builder registers.
// Its conditions stand as the page's row flags: a row whose claim flag is
// set while its valid flag is not is an invalid claim for the deduction of
// a non-capital loss (tax year of origin and loss both needed).
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_7() { return {}; }

}  // namespace sabrenix
