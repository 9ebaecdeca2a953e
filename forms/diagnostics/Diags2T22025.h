// Page class of the review page "Diags2": the checks of the federal
// schedules 24 to 125.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The second page of the form "Diags". Every box but `Diags2_39`, which the
/// user ticks, is calculated; the list `TaxDiagnosticsT22025::Diags_Diags2`
/// reports each box under its own name.
struct Diags2T22025 {
  static morvane::Page* Diags2_Func(morvane::Document& doc);

  static void Diags2_Diags2_62_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_63_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_64_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_65_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_1_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_2_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_3_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_4_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_5_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_6_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_7_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_8_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_9_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_10_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_11_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_12_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_13_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_14_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_15_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_16_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_17_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_18_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_19_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_20_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_21_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_22_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_23_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_24_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_25_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_26_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_27_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_28_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_29_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_30_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_31_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_32_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_33_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_34_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_35_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_38_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_40_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_41_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_42_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_43_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_44_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_45_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_46_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_47_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_48_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_49_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_50_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_51_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_52_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_53_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_54_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_55_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_56_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_57_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_58_Script(morvane::ExecutionContext& ctx);
  static void Diags2_Diags2_59_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
