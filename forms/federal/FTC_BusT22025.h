// Page class of the business foreign tax credit workchart: one copy per
// foreign country, its Schedule 21 Part 2 row and its unused credits by year.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The workchart "FTC_Bus", one country copy per foreign country. A copy
/// totals the country's business income and tax (the T3 summary's amounts on
/// the first copy only), works out the carry-over lines C to O, the country's
/// columns 2E, 2I and 2J of Schedule 21 Part 2 and the credit T2 line 405
/// takes, and spends the credit used in the year on the oldest balances first
/// in the continuity of unused credits by year of origin.
struct FTC_BusT22025 {
  static morvane::Page* FTC_Bus_Func(morvane::Document& doc);

  // --- Heading, copy number, pages fed and version stamp.
  static void FTC_Bus_FTC_Bus_81_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_82_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_83_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_76_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_seePageFunctionField54_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_77_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_seePageFunctionField55_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_BFTCPage_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_79_Script(morvane::ExecutionContext& ctx);

  // --- Income, tax paid and the carry-over lines C to O.
  static void FTC_Bus_FTCBus_Income_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTCBus_TotalIncome_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTCBus_TSlips_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTCBus_TaxPaid_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_BFTOBalance_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_11_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_13_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_17_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_18_Script(morvane::ExecutionContext& ctx);

  // --- Schedule 21 Part 2 columns and the T2 line 405 variant.
  static void FTC_Bus_S21_BusColECalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_S21_BusColEyeCalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_S21_BusColJCalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_Line405_Line636_Script(morvane::ExecutionContext& ctx);

  // --- Continuity of unused credits by year of origin.
  static void FTC_Bus_FTC_Bus_23_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_24_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_25_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC7_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_27_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_29_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC6_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_31_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_33_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC5_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_35_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_37_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC4_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_39_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_41_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC3_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_43_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_45_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC2_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_47_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_49_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC1_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_51_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_53_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTCExpired7_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_55_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_57_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_58_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC8_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_60_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_62_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_UnusedFTC9_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_64_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_66_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTCExpired10_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_68_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_71_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_72_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_74_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_75_Script(morvane::ExecutionContext& ctx);

  // --- Flags.
  static void FTC_Bus_BadBFTC_Script(morvane::ExecutionContext& ctx);
  static void FTC_Bus_FTC_Bus_80_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
