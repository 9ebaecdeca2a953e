// The diagnostics lists that pages register, one operation per page
// ("Diags_" and the page id).
#pragma once

#include "morvane/document/tables.h"

namespace sabrenix {

struct TaxDiagnosticsT22025 {
  static morvane::DiagnosticList Diags_ID();
  static morvane::DiagnosticList Diags_T2_1();
  static morvane::DiagnosticList Diags_T2_2();
  static morvane::DiagnosticList Diags_T2_3();
};

}  // namespace sabrenix
