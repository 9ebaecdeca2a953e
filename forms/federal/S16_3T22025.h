// Page class of Schedule 16's third page: the income from an active business
// carried on in Canada after the patronage dividend deduction (T2 line 400).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 16, page 3. When active business income differs from net income,
/// the deduction is worked again on the active business income alone
/// (amounts Y to II); line 124 is that income less the deduction.
struct S16_3T22025 {
  static morvane::Page* S16_3_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S16Line118";

  static void S16_3_UseABIPostPatronage_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16Line118_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_3_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16Line119_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_5_Script(morvane::ExecutionContext& ctx);
  static void S16_3_seeCalc541_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_6_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_8_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16Line121_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_10_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_11_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_12_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16Line123_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_15_Script(morvane::ExecutionContext& ctx);
  static void S16_3_ABIPatronage_Script(morvane::ExecutionContext& ctx);
  static void S16_3_ABIPostPatronage_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_18_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_21_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_22_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_23_Script(morvane::ExecutionContext& ctx);
  static void S16_3_S16_3_24_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
