// Page class of the review page "Diags": the checks of the T2 jacket, the
// identification form and the federal schedules 1 to 49.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The first page of the form "Diags". Every box but `Diags_11` and
/// `Diags_58`, which the user ticks, is calculated; the list
/// `TaxDiagnosticsT22025::Diags_Diags` reports all but `Diags_12`.
struct DiagsT22025 {
  static morvane::Page* Diags_Func(morvane::Document& doc);

  static void Diags_Diags_1_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_67_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_68_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_69_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_71_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_64_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_2_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_3_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_5_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_6_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_7_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_8_Script(morvane::ExecutionContext& ctx);
  static void Diags_SCCPCNotprivate_Script(morvane::ExecutionContext& ctx);
  static void Diags_SCCPCNotCdn_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_9_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_10_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_12_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_13_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_14_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_15_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_16_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_17_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_18_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_19_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_20_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_21_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_22_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_23_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_24_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_25_Script(morvane::ExecutionContext& ctx);
  static void Diags_BadAllocReg_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_27_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_28_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_281_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_282_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_283_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_284_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_285_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_29_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_30_Script(morvane::ExecutionContext& ctx);
  static void Diags_EmptyS6_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_31_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_32_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_33_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_34_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_35_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_36_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_37_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_38_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_39_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_40_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_41_Script(morvane::ExecutionContext& ctx);
  static void Diags_EmptyS10_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_42_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_43_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_44_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_45_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_46_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_47_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_48_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_49_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_50_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_51_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_52_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_53_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_54_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_55_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_56_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_57_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_59_Script(morvane::ExecutionContext& ctx);
  static void Diags_Diags_60_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
