// The diagnostics list of the GIFI asset workchart, which its builder
// registers: an accumulated amortization above the cost of its asset.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kExceedsCost = "Accumulated depreciation amount cannot exceed the cost of the asset.";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "G2008_AccumulatedDep", .category = "General", .severity = "Error",
     .title = kExceedsCost, .text = kExceedsCost, .frTitle = kExceedsCost, .frText = kExceedsCost,
     .condition = &D::G2008_AccumulatedDep_Script, .targetPage = "G2008", .targetElement = "S100S_Field1620",
     .action = kExceedsCost, .frAction = kExceedsCost},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G2008() { return diagnosticList("G100", "G2008", kRows); }

// Any of the asset workcharts' nine flags of an amortization above its cost.
void TaxDiagnosticsT22025::G2008_AccumulatedDep_Script(ExecutionContext& ctx) {
  const bool flags[] = {
      ctx.gt(ctx.GetValue("G2008", "S100S_Field1620"), 0), ctx.gt(ctx.GetValue("G2008", "S100S_Field1680"), 0),
      ctx.gt(ctx.GetValue("G2008", "S100S_Field1740"), 0), ctx.gt(ctx.GetValue("G2008", "S100S_Field1788"), 0),
      ctx.gt(ctx.GetValue("G2008", "S100S_Field1901"), 0), ctx.gt(ctx.GetValue("G2008", "S100S_Field2008"), 0),
      ctx.gt(ctx.GetValue("G2178", "S100S_Field2010"), 0), ctx.gt(ctx.GetValue("G2178", "S100S_Field2071"), 0),
      ctx.gt(ctx.GetValue("G2178", "S100S_Field2178"), 0),
  };
  bool anyOver = false;
  for (bool flag : flags) anyOver = anyOver || flag;
  ctx.AssignBool("G2008", "G2008_AccumulatedDep", ctx.CurrentMultiple(), anyOver);
}

}  // namespace sabrenix
