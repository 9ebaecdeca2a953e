// The diagnostics list of Schedule 89's filing status, which its builder
// registers. Its conditions stand as the page's boxes S89Field003Empty to
// S89Field005Empty; the descriptions come with the page's diagnostics, until
// then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S89Validity() { return {}; }

}  // namespace sabrenix
