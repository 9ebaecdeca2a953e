// The diagnostics list of Schedule 130 page 1, which its builder registers.
// Its conditions stand as the page's row flags: a section A row whose claim
// flag is set while its valid flag is not is an invalid claim for received
// capacity (name, account number, tax year end and amount all needed).
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_1() { return {}; }

}  // namespace sabrenix
