// Page class of Schedule 6 page 2: Part 3 (bonds), Part 4 (other property)
// and Part 5 (personal-use property).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 6 page 2. Parts 3 and 4 show the first five rows of the bonds
/// and other-property worksheets and the rest in row 6 (a loss on
/// depreciable property never reaches Part 4); Part 5 is typed here, and a
/// loss on personal-use property is denied (its gain is never below 0).
/// Amounts C, D and E go on to page 3; the page also tells page 1 whether
/// pages 2 and 3 report anything and brings in Schedule 4 for capital losses.
struct S6_2T22025 {
  static morvane::Page* S6_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "PersonalChk4";

  // --- Parts 3, 4 and 5, the gains and losses apart and the $1,000-rule band.
  static void S6_2_Bonds1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondMaturity1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondDate1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_121_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondMaturity2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondDate2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_133_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondMaturity3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondDate3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_145_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondMaturity4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondDate4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_157_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondMaturity5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondDate5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_169_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondName6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondProceeds6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondBase6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondExpenses6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_BondGains6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds320_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds330_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Bonds340_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6LineC_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherDate1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses1_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_203_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherDate2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_212_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherDate3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses3_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_221_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherDate4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_230_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherDate5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses5_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_239_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherProceeds6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherBase6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherExpenses6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_OtherGains6_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other420_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other430_Script(morvane::ExecutionContext& ctx);
  static void S6_2_Other440_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6LineD_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_16_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_25_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_34_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalGains4_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PUP520_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PUP530_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PUP540_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6LineE_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6BondsGains_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6BondsLosses_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6OthersGains_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6OthersLosses_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6PUPGains_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6PUPLosses_Script(morvane::ExecutionContext& ctx);
  static void S6_2_sanCalc473_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalProceeds10001_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalBase10001_Script(morvane::ExecutionContext& ctx);
  static void S6_2_sanCalc472_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalProceeds10002_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalBase10002_Script(morvane::ExecutionContext& ctx);
  static void S6_2_sanCalc76_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalProceeds10003_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalBase10003_Script(morvane::ExecutionContext& ctx);
  static void S6_2_sanCalc47_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalProceeds10004_Script(morvane::ExecutionContext& ctx);
  static void S6_2_PersonalBase10004_Script(morvane::ExecutionContext& ctx);

  // --- Flags, Schedule 4 and footer.
  static void S6_2_IncludeCG2_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_180_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_186_Script(morvane::ExecutionContext& ctx);
  static void S6_2_S6_2_184_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
