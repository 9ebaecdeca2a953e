// The diagnostics list of the page of business limit the corporation assigns,
// which its builder registers. Its conditions stand as the hidden flags
// ErrAssignerMember1 to ErrAssignerMember4; the descriptions come with the
// page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SPIAssigner() { return {}; }

}  // namespace sabrenix
