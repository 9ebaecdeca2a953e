// Page class of the do-not-submit page "DoNotSubmit": the printed banner that
// tells the corporation to file by Corporation Internet Filing.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The do-not-submit page. Its banner and its print flag follow
/// T2_1.mandatoryCIF: above zero, the banner shows and the page prints; zero,
/// blank or a missing T2 jacket leave the banner empty and the page unprinted.
struct DoNotSubmitT22025 {
  static morvane::Page* DoNotSubmit_Func(morvane::Document& doc);

  static void DoNotSubmit_seeScrLabel29_Script(morvane::ExecutionContext& ctx);
  static void DoNotSubmit_PrintDoNotSubmit_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
