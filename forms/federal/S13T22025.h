// Page class of Schedule 13, continuity of reserves: seven capital gains
// reserves and six other reserves, with the totals Schedules 1 and 6 take.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 13. Part 1's rows continue capital gains reserves (Schedule 6
/// takes their totals); Part 2 continues six kinds of other reserves, whose
/// opening and closing totals Schedule 1 adds back and deducts. Totals and
/// flags run over copies so that the last copy covers the whole form.
struct S13T22025 {
  static morvane::Page* S13_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "ReservesPage";

  // --- Copies, totals, Part 2, flags and footer.
  static void S13_ReservesPage_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_2_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_3_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_4_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_5_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_7_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line008_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line009_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_84_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line010_Script(morvane::ExecutionContext& ctx);
  static void S13_BFReserves_Script(morvane::ExecutionContext& ctx);
  static void S13_Transfers_Script(morvane::ExecutionContext& ctx);
  static void S13_BFChanges_Script(morvane::ExecutionContext& ctx);
  static void S13_CFReserves_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_87_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_88_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_89_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line120_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line140_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line160_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line200_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line220_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line240_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_118_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_119_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_120_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_121_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_125_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_127_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line270_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line275_Script(morvane::ExecutionContext& ctx);
  static void S13_S13Line280_Script(morvane::ExecutionContext& ctx);
  static void S13_AddOtherReserves_Script(morvane::ExecutionContext& ctx);
  static void S13_LessOtherReserves_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_129_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_130_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_131_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_86_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_132_Script(morvane::ExecutionContext& ctx);
  static void S13_InvalidS13_Script(morvane::ExecutionContext& ctx);
  static void S13_NegativeReserveS13_Script(morvane::ExecutionContext& ctx);
  static void S13_PrintT2S13_Script(morvane::ExecutionContext& ctx);
  static void S13_IncludeT2S13_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_136_Script(morvane::ExecutionContext& ctx);
  static void S13_PGIAT170_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_146_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_135_Script(morvane::ExecutionContext& ctx);

  // --- Capital gains reserve rows.
  static void S13_S13_8_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_9_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_11_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_12_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_17_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves1_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_138_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_18_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_19_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_21_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_22_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_27_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves2_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_139_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_28_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_29_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_31_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_32_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_37_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves3_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_140_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_38_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_39_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_41_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_42_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_47_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves4_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_141_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_48_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_49_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_51_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_52_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_57_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves5_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_142_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_58_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_59_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_61_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_62_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_67_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves6_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_143_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_68_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_69_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_71_Script(morvane::ExecutionContext& ctx);
  static void S13_nCGR_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_77_Script(morvane::ExecutionContext& ctx);
  static void S13_Reserves7_Script(morvane::ExecutionContext& ctx);
  static void S13_S13_144_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
