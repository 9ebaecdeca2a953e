// The diagnostics list of the Schedule 8 supplement, which its builder
// registers. The conditions stand as hidden flags of every copy
// (S8SupValidTable, S8SupValidPerc); their descriptions come with the page's
// diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S8Sup() { return {}; }

}  // namespace sabrenix
