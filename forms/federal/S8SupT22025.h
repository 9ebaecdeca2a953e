// Page class of the Schedule 8 supplement, "Scedule 8 Supplement": for each
// clean energy class with additions, how its cost splits among asset types
// and provinces.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The supplement for clean energy generation equipment. Copy k belongs to
/// the workchart copy at position k + 1 of `S8Workchart.validInstForSup`
/// (the copies of classes 43.1 and 43.2 with additions); up to 15 rows give
/// an asset type, a province and the share of the class's cost. A row must
/// be blank or complete, and the shares must add up to 100 %.
struct S8SupT22025 {
  static morvane::Page* S8Sup_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S8SupValidTable";

  static void S8Sup_seeCalc383_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_seeCalc384_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3001_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow1_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3002_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow2_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3003_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow3_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3004_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow4_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3005_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow5_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3006_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow6_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3007_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow7_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3008_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow8_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line3009_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow9_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30010_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow10_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30011_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow11_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30012_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow12_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30013_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow13_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30014_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow14_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8Line30015_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8ValidSupRow15_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8SupValidTable_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_S8SupValidPerc_Script(morvane::ExecutionContext& ctx);
  static void S8Sup_ValidS8Sup_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
