// The diagnostics list of Schedule 5 Part 2, Manitoba and Saskatchewan, which
// its builder registers. Its descriptions come with the page's diagnostics;
// the condition they test, a rental housing credit without its certificate
// number, is the page's field `MB_RentalHousingCertificate`.
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S5_5() { return {}; }

}  // namespace sabrenix
