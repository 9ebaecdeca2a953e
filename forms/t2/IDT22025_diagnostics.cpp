// The diagnostics list of the identification form "ID", which its builder
// registers: postal code, functional currency, Schedule 7 and Schedule 2
// cross-checks and the agency's mailing-address indicator.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kCurrency =
    "Function currency is selected but relevant exchange rate is not entered or vice versa.";
constexpr const char* kInvestmentAction =
    "Investment income is reported on GIFI. Investment income (not incidental) is not active income. If applicable "
    "complete Schedule 7 to accurately calculate active business and Investment income.";
constexpr const char* kDonations = "Donation workchart needs to be completed";
constexpr const char* kDonationsAction = "Donation Workchart needs to be completed.";
constexpr const char* kMailing =
    "According to CRA records, your mailing address is not up to date. Please verify your address and make the "
    "necessary updates.";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "ID_HeadOfficePostalCode", .category = "General", .severity = "Error",
     .title = "Location of books", .text = "Postal code is missing",
     .frTitle = "Head office postal code is missing", .frText = "Head office postal code is missing",
     .condition = &D::ID_HeadOfficePostalCode_Script, .targetPage = "ID", .targetElement = "BookCode",
     .action = "Correct the postal code for location of books and records",
     .frAction = "Correct the head office postal code"},
    {.id = "CurrencyDiagnostic", .category = "General", .severity = "Error",
     .title = "Line079", .text = kCurrency, .frTitle = "Line079", .frText = kCurrency,
     .condition = &D::CurrencyDiagnostic_Script, .targetPage = "ID", .targetElement = "exchangeRate",
     .action = kCurrency, .frAction = kCurrency},
    {.id = "ID_S7Line032", .category = "General", .severity = "Caution",
     .title = "Investment income", .text = "Investment income",
     .frTitle = "Investment income not is active business income", .frText = "Investment income",
     .condition = &D::ID_S7Line032_Script, .targetPage = "S7_WorkChart", .targetElement = "S7Line032DE",
     .action = kInvestmentAction, .frAction = kInvestmentAction},
    {.id = "ID_S2Diag", .category = "General", .severity = "Error",
     .title = kDonations, .text = kDonations, .frTitle = kDonations, .frText = kDonations,
     .condition = &D::ID_S2Diag_Script, .targetPage = "S2_S", .targetElement = "S2Gift1",
     .action = kDonationsAction, .frAction = kDonationsAction},
    {.id = "Diag_RMI", .category = "General", .severity = "Caution",
     .title = "Mailing address is not updated", .text = kMailing,
     .frTitle = "Mailing address is not updated", .frText = kMailing,
     .condition = &D::Diag_RMI_Script, .targetPage = "ID", .targetElement = "Line020",
     .action = kMailing, .frAction = kMailing},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_ID() { return diagnosticList("ID", "ID", kRows); }

// Each condition relays a flag the identification form computes.
void TaxDiagnosticsT22025::ID_HeadOfficePostalCode_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "ID_HeadOfficePostalCode", ctx.CurrentMultiple(), ctx.GetValue("ID", "ID_HeadofficePostal"));
}
void TaxDiagnosticsT22025::CurrencyDiagnostic_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ID", "CurrencyDiagnostic", ctx.CurrentMultiple(), ctx.GetValueBool("ID", "Diag_Currency"));
}
void TaxDiagnosticsT22025::ID_S7Line032_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "ID_S7Line032", ctx.CurrentMultiple(), ctx.GetValue("ID", "S7Error"));
}
void TaxDiagnosticsT22025::ID_S2Diag_Script(ExecutionContext& ctx) {
  ctx.Assign("ID", "ID_S2Diag", ctx.CurrentMultiple(), ctx.GetValue("ID", "S2Error"));
}
void TaxDiagnosticsT22025::Diag_RMI_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ID", "Diag_RMI", ctx.CurrentMultiple(), ctx.GetValueBool("ID", "Error_RMI"));
}

}  // namespace sabrenix
