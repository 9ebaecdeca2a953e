// The diagnostics list of the page of business limit assigned to the
// corporation, which its builder registers. Its conditions stand as the
// hidden flags ErrAssigneeMember1 to ErrAssigneeMember4; the descriptions
// come with the page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SPIAssignee() { return {}; }

}  // namespace sabrenix
