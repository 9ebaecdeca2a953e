// The diagnostics list of the associated-corporations workchart, which its
// builder registers. Its conditions stand as the page's hidden flags
// (InvalidBusinessNumber, Diag_ValidAssociates, Diag_ValidS23 and the others);
// the descriptions come with the page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_AssociateWorkchart() { return {}; }

}  // namespace sabrenix
