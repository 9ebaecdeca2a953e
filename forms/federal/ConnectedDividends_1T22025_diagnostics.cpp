// The diagnostics list of the workchart of dividends received from connected
// corporations, which its builder registers. Its conditions stand as the
// row flags ValidateBN_1 to ValidateBN_10 and ValidateYear_1 to
// ValidateYear_10, and as a row with dividends whose ConnectedValidRow flag
// is NO; the descriptions come with the page's diagnostics, until then the
// list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_ConnectedDividends_1() { return {}; }

}  // namespace sabrenix
