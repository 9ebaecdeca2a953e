// Page class of T2 page 1 "T2_1": the identification block (lines 001 to 085)
// copied from the identification form, the print flags read across the
// return, the page functions that add schedules and the diagnostic conditions.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 1. Every value is calculated: the preparer answers on the
/// identification form "ID", and a read of a page the return does not hold
/// gives 0, "" or NO, so each line is then blank and each flag NO.
struct T2_1T22025 {
  static morvane::Page* T2_1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "S8LimitPercent";

  // Print flags and constants.
  static void T2_1_PrintT2_Script(morvane::ExecutionContext& ctx);
  static void T2_1_PrintT200_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_1_Script(morvane::ExecutionContext& ctx);
  static void T2_1_Federal_Script(morvane::ExecutionContext& ctx);
  static void T2_1_mandatoryCIF_Script(morvane::ExecutionContext& ctx);

  // Business Number, name and tax year (lines 001, 002, 060, 061, 065, 043).
  static void T2_1_seeCalc452_Script(morvane::ExecutionContext& ctx);
  static void T2_1_seeCalc516_Script(morvane::ExecutionContext& ctx);
  static void T2_1_RCTSub_Script(morvane::ExecutionContext& ctx);
  static void T2_1_seeCalc453_Script(morvane::ExecutionContext& ctx);
  static void T2_1_seeCalc457_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_6_Script(morvane::ExecutionContext& ctx);
  static void T2_1_TaxYear_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanCalc50_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanCalc54_Script(morvane::ExecutionContext& ctx);

  // Mailing address (lines 021 to 028); the head office lines (011 to 018)
  // and the yes-or-no boxes are declared copies of the identification form.
  static void T2_1_T2Line022_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line023_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line025_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line026_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line027_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line028_Script(morvane::ExecutionContext& ctx);

  // Location of books and records (lines 031 to 038).
  static void T2_1_T2Line031_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line032_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line035_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line036_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line037_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line038_Script(morvane::ExecutionContext& ctx);

  // Other lines (081, 040, 079) and the version stamp.
  static void T2_1_Line079_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_70_Script(morvane::ExecutionContext& ctx);

  // Hidden values that other pages and the e-file read.
  static void T2_1_FirstFiling_Script(morvane::ExecutionContext& ctx);
  static void T2_1_Line085_Script(morvane::ExecutionContext& ctx);
  static void T2_1_TaxExempt_Script(morvane::ExecutionContext& ctx);
  static void T2_1_ONHarmonized_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S8LimitPartners_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S8LimitPercent_Script(morvane::ExecutionContext& ctx);
  static void T2_1_EPOPReport_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S511Line450_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S511Line550_Script(morvane::ExecutionContext& ctx);
  static void T2_1_DateAndTimeReport_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_EmailCond_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_Email_Script(morvane::ExecutionContext& ctx);

  // Page functions: each adds its pages to the return or takes them out.
  static void T2_1_T2_1_67_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_77_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_87_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_92_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_91_Script(morvane::ExecutionContext& ctx);
  static void T2_1_IncludeS427_Script(morvane::ExecutionContext& ctx);
  static void T2_1_ashPageFunctionField1_Script(morvane::ExecutionContext& ctx);
  static void T2_1_PIDonotsubmit_Script(morvane::ExecutionContext& ctx);

  // Conditions of the page's diagnostics.
  static void T2_1_T2_1_78_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_80_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_81_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_82_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_83_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_84_Script(morvane::ExecutionContext& ctx);
  static void T2_1_AddressChange_Diag_Script(morvane::ExecutionContext& ctx);
  static void T2_1_mandatoryFilingandAddChanged_Script(morvane::ExecutionContext& ctx);
  static void T2_1_mandatoryFilingandNameChanged_Script(morvane::ExecutionContext& ctx);
  static void T2_1_dateofIncorporationDiag_Script(morvane::ExecutionContext& ctx);
  static void T2_1_AmalgamationDateError_Script(morvane::ExecutionContext& ctx);
  static void T2_1_typeOfIncorporationDiag_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S101Diag_Script(morvane::ExecutionContext& ctx);
  static void T2_1_S101_1Error_Script(morvane::ExecutionContext& ctx);
  static void T2_1_DividendrefundDiag_Script(morvane::ExecutionContext& ctx);
  static void T2_1_Diag_0550070_Script(morvane::ExecutionContext& ctx);
  static void T2_1_Diag_0910001_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
