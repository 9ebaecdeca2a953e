// The diagnostics list of the land and depletable assets workchart. The
// amortization-above-cost flags of the tangible and intangible asset pages are
// the fields the diagnostics read; its descriptions come
// with the diagnostics pages, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G2008() { return {}; }

}  // namespace sabrenix
