// The diagnostics lists that pages register, one operation per page
// ("Diags_" and the page id); each list is defined beside its page.
#pragma once

#include "morvane/document/tables.h"

namespace sabrenix {

/// Each operation is defined in `<Page>T22025_diagnostics.cpp` beside the
/// page's builder (`t2/T2_1T22025_diagnostics.cpp` holds Diags_T2_1).
struct TaxDiagnosticsT22025 {
  static morvane::DiagnosticList Diags_ID();
  static morvane::DiagnosticList Diags_T2_1();
  static morvane::DiagnosticList Diags_T2_2();
  static morvane::DiagnosticList Diags_T2_3();
  static morvane::DiagnosticList Diags_G100();
  static morvane::DiagnosticList Diags_G2008();
  static morvane::DiagnosticList Diags_S8Workchart();
  static morvane::DiagnosticList Diags_S8Sup();
  static morvane::DiagnosticList Diags_S6_4();
  static morvane::DiagnosticList Diags_G125();
  static morvane::DiagnosticList Diags_S5_5();
  static morvane::DiagnosticList Diags_S7();
  static morvane::DiagnosticList Diags_S7_WorkChart();
  static morvane::DiagnosticList Diags_S3A();
  static morvane::DiagnosticList Diags_S3B();
  static morvane::DiagnosticList Diags_S4();
  static morvane::DiagnosticList Diags_SCH4_2();
  static morvane::DiagnosticList Diags_AssociateWorkchart();
  static morvane::DiagnosticList Diags_S23();
  static morvane::DiagnosticList Diags_SpecifiedPartnerIncome_workchart();
  static morvane::DiagnosticList Diags_SPIAssigner();
  static morvane::DiagnosticList Diags_SPIAssignee();
  static morvane::DiagnosticList Diags_S31_2();
};

}  // namespace sabrenix
