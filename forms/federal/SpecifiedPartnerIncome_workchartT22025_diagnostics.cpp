// The diagnostics list of the specified partnership income workchart, which
// its builder registers. Its conditions stand as the hidden flags
// ErrNoneSelected and ErrIncomeShare; the descriptions come with the page's
// diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SpecifiedPartnerIncome_workchart() { return {}; }

}  // namespace sabrenix
