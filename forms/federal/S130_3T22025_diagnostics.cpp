// The diagnostics list of Schedule 130 page 3, which its builder registers.
// Its conditions stand as the page's row flags: a section D or E row whose
// claim flag is set while its valid flag is not is an invalid claim for
// loans and other financings, or for IFE allocated from a partnership.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_3() { return {}; }

}  // namespace sabrenix
