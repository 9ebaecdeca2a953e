// The diagnostics list of Schedule 3, page 3, which its builder registers. The
// conditions it will test are the page's flags (`Invalid_BN1` to
// `Invalid_BN9`, `S3B_145` to `S3B_153`, `S3BYendError1` to `S3BYendError9`,
// `Error30010`, `BlankS3B`, `S3BEligibleDividend`, `S3BEligibleDividends`);
// its descriptions come with the diagnostics pages, until then it is empty.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S3B() { return {}; }

}  // namespace sabrenix
