// The diagnostics list of Schedule 130 page 5, which its builder registers.
// Its conditions stand as the page's row flags: a section B or C row whose
// claim flag is set while its valid flag is not is an invalid claim for
// capitalized IFE, or for IFE included in resource deductions.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_5() { return {}; }

}  // namespace sabrenix
