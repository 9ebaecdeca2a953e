// The diagnostics list of Schedule 31's rates page, which its builder
// registers. Its condition (the farming answer and the line 103
// contributions disagree) reads fields of page 3; the description comes with
// the page's diagnostics, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S31_2() { return {}; }

}  // namespace sabrenix
