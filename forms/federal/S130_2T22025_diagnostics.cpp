// The diagnostics list of Schedule 130 page 2, which its builder registers.
// Its conditions stand as the page's row flags: a section B or C row whose
// claim flag is set while its valid flag is not is an invalid claim for
// exempt IFE borrowing or financing.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_2() { return {}; }

}  // namespace sabrenix
