// Page class of the print cover of Schedule 5: the government form's first
// page, printed from its page image whenever Part 1 prints.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The first page of Schedule 5, laid over the form's page image "T2S5E.pdf":
/// its only field is the version stamp of the footer, and it prints exactly
/// when page `S5` does.
struct S5FrontT22025 {
  static morvane::Page* S5Front_Func(morvane::Document& doc);

  static void S5Front_seeCalc899_Script(morvane::ExecutionContext& ctx);
  static void S5Front_S5Print_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
