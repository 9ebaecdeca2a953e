// The diagnostics list of Schedule 7, page 1, which its builder registers.
// The conditions stand as the page's hidden flags (S7_PropertyIncomeError,
// S7_FPropertyIncomeError, S7_62); their descriptions come with the page's
// diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S7() { return {}; }

}  // namespace sabrenix
