// The diagnostics list of Schedule 3, page 1, which its builder registers. The
// conditions it will test are the page's flags `BlankS3A` and
// `S3ADividendHigher1` to `S3ADividendHigher9`; its descriptions come with the
// diagnostics pages, until then the list is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S3A() { return {}; }

}  // namespace sabrenix
