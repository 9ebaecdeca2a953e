// The diagnostics list of Schedule 130 page 13, which its builder registers.
// Its conditions stand as the page's row flags: a row whose claim flag is
// set while its valid flag is not is an invalid claim for amounts (not)
// deductible under subclause 95(2): name, amount and percentage all needed.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_13() { return {}; }

}  // namespace sabrenix
