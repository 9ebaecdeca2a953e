// The diagnostics list of the income statement. Its one caution, a missing
// operating name while the return holds several operations, reads the page's
// `OperatingName` flag; its description comes with the diagnostics pages, until
// then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G125() { return {}; }

}  // namespace sabrenix
