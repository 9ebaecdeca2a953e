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

  // Head office address (lines 011 to 018).
  static void T2_1_T2Line011_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line012_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2Line015_Script(morvane::ExecutionContext& ctx);
  static void T2_1_HOProvince_Script(morvane::ExecutionContext& ctx);
  static void T2_1_HOCountry_Script(morvane::ExecutionContext& ctx);
  static void T2_1_HOPCode_Script(morvane::ExecutionContext& ctx);

  // Mailing address (lines 021 to 028).
  static void T2_1_T2Line021_Script(morvane::ExecutionContext& ctx);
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
  static void T2_1_sanCalc77_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanCalc97_Script(morvane::ExecutionContext& ctx);
  static void T2_1_Line079_Script(morvane::ExecutionContext& ctx);
  static void T2_1_T2_1_70_Script(morvane::ExecutionContext& ctx);

  // Yes-or-no check boxes: each copies its own answer of the identification form.
  static void T2_1_sanCheck6_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanCheck7_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio30_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio29_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio32_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio31_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio2_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio1_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio6_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio5_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio8_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio7_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio10_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio9_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio12_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio11_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio15_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio16_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio13_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio14_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio18_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio17_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio20_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio19_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio22_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio21_Script(morvane::ExecutionContext& ctx);
  // Type of corporation (line 040) and section 149 exemption (line 085).
  static void T2_1_sanRadio33_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio34_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio35_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio36_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio37_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio23_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio24_Script(morvane::ExecutionContext& ctx);
  static void T2_1_sanRadio26_Script(morvane::ExecutionContext& ctx);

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
