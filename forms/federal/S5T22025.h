// Page class of Schedule 5 Part 1, "S5 Prov Tax": the allocation of taxable
// income among the provinces, territories and offshore areas.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 1. Each jurisdiction's share of taxable income comes from
/// the salaries and the gross revenue entered for it, weighed by the
/// allocation regulation (line 100) in the page function `TIAllocation`; a
/// return filed for one jurisdiction without entries puts all of taxable
/// income in that jurisdiction's row. The page publishes each share for the
/// provincial tax schedules (`ONTaxableIncome` ...), taxable income earned
/// in Canada (`CdnTaxableIncome`, which T2 line 608 reads), switches each
/// jurisdiction's schedule on, and adds Part 2's net provincial tax on
/// line 255.
struct S5T22025 {
  static morvane::Page* S5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents. No element
  /// bears the name.
  static constexpr std::string_view designatedSourceField = "seeFlexMesh493";

  // --- Jurisdiction rows: presence, base, columns C and E, ratio, column F.
  // NL
  static void S5_S5_13_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_18_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_20_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_22_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_23_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_35_Script(morvane::ExecutionContext& ctx);
  // NL Offshore
  static void S5_S5_42_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_48_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_50_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_52_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_53_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_62_Script(morvane::ExecutionContext& ctx);
  // PEI
  static void S5_S5_70_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_75_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_77_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_79_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_80_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_89_Script(morvane::ExecutionContext& ctx);
  // NS
  static void S5_S5_96_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_101_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_103_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_105_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_106_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_115_Script(morvane::ExecutionContext& ctx);
  // NS Offshore
  static void S5_S5_121_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_126_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_128_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_130_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_131_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_140_Script(morvane::ExecutionContext& ctx);
  // NB
  static void S5_S5_146_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_151_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_153_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_155_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_156_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_165_Script(morvane::ExecutionContext& ctx);
  // Que
  static void S5_S5_171_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_173_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_175_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_177_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_178_Script(morvane::ExecutionContext& ctx);
  // Ont
  static void S5_S5_180_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_182_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_184_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_186_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_187_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_195_Script(morvane::ExecutionContext& ctx);
  // Man.
  static void S5_S5_198_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_203_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_205_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_207_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_208_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_217_Script(morvane::ExecutionContext& ctx);
  // Sask.
  static void S5_S5_223_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_228_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_230_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_232_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_233_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_242_Script(morvane::ExecutionContext& ctx);
  // Alta.
  static void S5_S5_248_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_250_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_252_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_254_Script(morvane::ExecutionContext& ctx);
  static void S5_AlbTaxableIncome_Script(morvane::ExecutionContext& ctx);
  // BC
  static void S5_S5_258_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_265_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_267_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_269_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_270_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_279_Script(morvane::ExecutionContext& ctx);
  // Yukon
  static void S5_S5_285_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_290_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_292_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_294_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_295_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_304_Script(morvane::ExecutionContext& ctx);
  // NWT
  static void S5_S5_311_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_316_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_318_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_320_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_321_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_330_Script(morvane::ExecutionContext& ctx);
  // Nvt.
  static void S5_S5_337_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_342_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_344_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_346_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_347_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_356_Script(morvane::ExecutionContext& ctx);
  // Outside
  static void S5_S5_363_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_365_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_367_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_369_Script(morvane::ExecutionContext& ctx);
  static void S5_ForeignTaxableIncome_Script(morvane::ExecutionContext& ctx);

  // --- Regulation (line 100) and the allocation function.
  static void S5_S5Line100_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_393_Script(morvane::ExecutionContext& ctx);
  static void S5_S5Line100N_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_400_Script(morvane::ExecutionContext& ctx);
  static void S5_S5Line100report_Script(morvane::ExecutionContext& ctx);
  static void S5_TIAllocation_Script(morvane::ExecutionContext& ctx);

  // --- Totals.
  static void S5_S5Line129_Script(morvane::ExecutionContext& ctx);
  static void S5_S5Line169_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_374_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_376_Script(morvane::ExecutionContext& ctx);
  static void S5_AllocIncome_Script(morvane::ExecutionContext& ctx);
  static void S5_CdnTaxableIncome_Script(morvane::ExecutionContext& ctx);
  static void S5_MultipleAlloc_Script(morvane::ExecutionContext& ctx);
  static void S5_Diag_AllocationNotWhole_Script(morvane::ExecutionContext& ctx);

  // --- Switches of the provincial schedules.
  static void S5_seePageFunctionField2_Script(morvane::ExecutionContext& ctx);
  static void S5_seePageFunctionField3_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_392_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_396_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_399_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_402_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_405_Script(morvane::ExecutionContext& ctx);
  static void S5_seePageFunctionField11_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_408_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_410_Script(morvane::ExecutionContext& ctx);
  static void S5_seePageFunctionField6_Script(morvane::ExecutionContext& ctx);
  static void S5_seePageFunctionField7_Script(morvane::ExecutionContext& ctx);

  // --- Line 255, inclusion and printing, Nova Scotia offshore tax.
  static void S5_S5Line255_Script(morvane::ExecutionContext& ctx);
  static void S5_IncludeT2S5_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_387_Script(morvane::ExecutionContext& ctx);
  static void S5_NSOSTax_Script(morvane::ExecutionContext& ctx);
  static void S5_NSTax_Script(morvane::ExecutionContext& ctx);

  // --- E-filing flags, heading and footer, day counts.
  static void S5_S5_413_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_416_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_433_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_451_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_469_Script(morvane::ExecutionContext& ctx);
  static void S5_seeCalc218_Script(morvane::ExecutionContext& ctx);
  static void S5_seeCalc226_Script(morvane::ExecutionContext& ctx);
  static void S5_seeCalc228_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_388_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_477_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_479_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_481_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_485_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_487_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_489_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_491_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_493_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_505_Script(morvane::ExecutionContext& ctx);
  static void S5_S5_507_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
