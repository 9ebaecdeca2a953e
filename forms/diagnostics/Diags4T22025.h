// Page class of the review page "Diags4": the checks of the return's
// validity for this edition and of what its filing needs.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The fourth page of the form "Diags". Every box but the four the user
/// ticks (`Diags4_2`, `Diags4_7`, `Diags4_38`, `Diags4_40`) is calculated;
/// the list `TaxDiagnosticsT22025::Diags_Diags4` reports most of them.
/// `Diags4_59`, the print flag, counts the first 35 boxes set.
struct Diags4T22025 {
  static morvane::Page* Diags4_Func(morvane::Document& doc);

  static void Diags4_Diags4_1_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_59_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_61_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_62_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_63_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_64_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line168_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line217_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line238_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line242_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line243_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line244_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line250_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line253_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line254_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Line255_Inclusion_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_3_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_4_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_5_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_6_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_8_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_9_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_10_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_11_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_12_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_13_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_14_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_16_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_17_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_19_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_20_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_21_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_22_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_23_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_24_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_25_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_26_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_28_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_30_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_31_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_32_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_34_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_36_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_37_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_39_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_41_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_42_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_43_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_44_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_45_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_46_Script(morvane::ExecutionContext& ctx);
  static void Diags4_PrintDisallowed_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_48_Script(morvane::ExecutionContext& ctx);
  static void Diags4_AttachADoc_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_51_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_52_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_53_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_54_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_56_Script(morvane::ExecutionContext& ctx);
  static void Diags4_Diags4_57_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
