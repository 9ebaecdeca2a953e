// Page class of Schedule 6 page 1, "S6 Capital Gains": the designation of
// line 050, Part 1 (shares), Part 2 (real estate) and the form's flags.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 6 page 1. Rows 1 to 5 of each part show the first five rows of
/// the first page of the shares and real estate worksheets, row 6 the rest;
/// amounts A (shares, with the subsection 112(3) adjustment of line 160) and
/// B (real estate) go on to page 3. The page also decides whether the form is
/// reported (`IncludeT2S6`) and printed (`S6_256`) and brings in the Alberta
/// schedule and the capital dividend account schedule.
struct S6T22025 {
  static morvane::Page* S6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6Line050";

  // --- Filing constants, line 050 and the form's flags.
  static void S6_S6_1_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_2_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_58_Script(morvane::ExecutionContext& ctx);
  static void S6_AT18PGI_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_262_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_263_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_265_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_4_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_89PGI_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_256_Script(morvane::ExecutionContext& ctx);
  static void S6_IncludeT2S6_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_255_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 (shares) and Part 2 (real estate), row by row.
  static void S6_Shares1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShClass1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShDate1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase1_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses1_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_12_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShClass2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShDate2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase2_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses2_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_20_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShClass3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShDate3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase3_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses3_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_28_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShClass4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShDate4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase4_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses4_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_36_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShClass5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShDate5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase5_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses5_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_44_Script(morvane::ExecutionContext& ctx);
  static void S6_ShName6_Script(morvane::ExecutionContext& ctx);
  static void S6_ShProceeds6_Script(morvane::ExecutionContext& ctx);
  static void S6_ShBase6_Script(morvane::ExecutionContext& ctx);
  static void S6_ShExpenses6_Script(morvane::ExecutionContext& ctx);
  static void S6_ShareGains6_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares120_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares130_Script(morvane::ExecutionContext& ctx);
  static void S6_Shares140_Script(morvane::ExecutionContext& ctx);
  static void S6_S6_57_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate1_Script(morvane::ExecutionContext& ctx);
  static void S6_RealDate1_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds1_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase1_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses1_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains1_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate2_Script(morvane::ExecutionContext& ctx);
  static void S6_RealDate2_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds2_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase2_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses2_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains2_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate3_Script(morvane::ExecutionContext& ctx);
  static void S6_RealDate3_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds3_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase3_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses3_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains3_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate4_Script(morvane::ExecutionContext& ctx);
  static void S6_RealDate4_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds4_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase4_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses4_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains4_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate5_Script(morvane::ExecutionContext& ctx);
  static void S6_RealDate5_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds5_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase5_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses5_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains5_Script(morvane::ExecutionContext& ctx);
  static void S6_RealEstate6_Script(morvane::ExecutionContext& ctx);
  static void S6_RealProceeds6_Script(morvane::ExecutionContext& ctx);
  static void S6_RealBase6_Script(morvane::ExecutionContext& ctx);
  static void S6_RealExpenses6_Script(morvane::ExecutionContext& ctx);
  static void S6_REGains6_Script(morvane::ExecutionContext& ctx);
  static void S6_RE220_Script(morvane::ExecutionContext& ctx);
  static void S6_RE230_Script(morvane::ExecutionContext& ctx);
  static void S6_RE240_Script(morvane::ExecutionContext& ctx);
  static void S6_S6LineB_Script(morvane::ExecutionContext& ctx);
  static void S6_S6LineA_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
