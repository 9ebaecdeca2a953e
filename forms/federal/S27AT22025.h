// Page class of the financial summary of associated corporations,
// "MPPD Associates": 23 corporations a copy, totals carried from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Each copy lists 23 associated corporations (name, account number, year,
/// revenue, taxable income, assets, taxable capital), numbered on from the
/// copy before; the copy's totals plus the totals brought forward from the
/// copy before are carried forward, so the last copy holds the grand
/// totals. The workchart of Schedule 27 takes the revenue carried forward.
struct S27AT22025 {
  static morvane::Page* S27A_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27A_1";

  static void S27A_S27A_1_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_11_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_21_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_31_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_41_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_51_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_61_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_71_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_81_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_91_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_101_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_111_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_121_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_131_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_141_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_151_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_161_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_171_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_181_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_191_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_201_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_211_Script(morvane::ExecutionContext& ctx);
  static void S27A_FedMembers_Script(morvane::ExecutionContext& ctx);
  static void S27A_ACo1_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_231_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_232_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_233_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_234_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_235_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_236_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_237_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_238_Script(morvane::ExecutionContext& ctx);
  static void S27A_FedMemRevenue_Script(morvane::ExecutionContext& ctx);
  static void S27A_FedMemIncome_Script(morvane::ExecutionContext& ctx);
  static void S27A_FedMemAssets_Script(morvane::ExecutionContext& ctx);
  static void S27A_FedMemCapital_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_244_Script(morvane::ExecutionContext& ctx);
  static void S27A_S27A_243_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
