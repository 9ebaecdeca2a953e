// Page class of the class 14.1 transitional page, "ECP , 14.1, CEC": the two
// class 14.1 pools of expenditures made before 2017, each in a federal and an
// Alberta column.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The class 14.1 transitional rules for tax years ending before 2027: the
/// 7 % pool carried forward from the former cumulative eligible capital
/// account, and the 5 % pool of deferred amounts. Each pool's maximum CCA is
/// its rate on its balance, at least 500 (but not more than the balance),
/// prorated to a short year. Schedule 8 shows the pools in use as the first
/// rows of its first copy. The page never prints.
struct S8_14_1T22025 {
  static morvane::Page* S8_14_1_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S8_14_1_seeFunctionField34";

  static void S8_14_1_ValidInst14_1_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_ValidInst14_1_5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeCalc695_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1Print_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seePageFunctionField14_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeCalc692_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeCalc691_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedUCCOpen_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABUCCOpen_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeUser30_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeCalc621_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABPOD_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedCCABalance_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCCABalance_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedMaxCCA_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABMaxCCA_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedCCAClaimed_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCCAClaimed_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedUCCEnd_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABUCCEnd_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_Recapture_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABRecapture_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_CCAAmount_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCCAAmount_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_CCARate7Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeFunctionField34_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_seeCalc843_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_ABUCCOpening5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_Fedfullyear_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABfullyear_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_seeCalc826_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_seeCalc825_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedCCABalance5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCCABalance5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_Fednetadditions5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABnetadditions5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedCol8_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCol8_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedMaxCCA5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABMaxCCA5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedCCAClaimed5pER_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABCCAClaimed5pER_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_FedUCCEnd5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_ABUCCEnd5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_CCARate5Per_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_terminal_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_S8_14_1_seeFunctionField29_Script(morvane::ExecutionContext& ctx);
  static void S8_14_1_seeFunctionField41_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
