// Page class of the tax summary page "Sum": the corporation's identification
// and the key amounts of its return, each copied from the page that computes it.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The tax summary page. Each amount row copies its source field unchanged
/// (a page the return lacks reads 0); the foreign tax credit adds the two
/// Schedule 21 totals. The page always prints with its form.
struct SumT22025 {
  static morvane::Page* Sum_Func(morvane::Document& doc);

  static void Sum_seeScrLabel133_Script(morvane::ExecutionContext& ctx);
  static void Sum_Sum_54_Script(morvane::ExecutionContext& ctx);
  static void Sum_Sum_55_Script(morvane::ExecutionContext& ctx);
  static void Sum_seeScrLabel134_Script(morvane::ExecutionContext& ctx);

  static void Sum_seeCalc1060_Script(morvane::ExecutionContext& ctx);

  static void Sum_PrintSum1_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
