// The diagnostics list of the workchart of dividends received from
// non-connected corporations, which its builder registers. A row with
// dividends but no payer name is one whose amount is above zero while its
// NonConnectedValidRow flag is NO; the descriptions come with the page's
// diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_NonConnectedDividends_1() { return {}; }

}  // namespace sabrenix
