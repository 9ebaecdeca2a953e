// The diagnostics lists of the pages. The descriptions themselves come with
// the diagnostics of each page; until then a page registers an empty list.
#include "TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_ID() { return {}; }
morvane::DiagnosticList TaxDiagnosticsT22025::Diags_T2_1() { return {}; }
morvane::DiagnosticList TaxDiagnosticsT22025::Diags_T2_2() { return {}; }
morvane::DiagnosticList TaxDiagnosticsT22025::Diags_T2_3() { return {}; }

}  // namespace sabrenix
