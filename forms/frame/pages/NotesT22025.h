// Page class of the notes page "Notes": notes to the balance sheet, entered on
// as many numbered copies of the page as the preparer needs.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The notes page. Each copy numbers itself from 1, carries the forms version
/// stamp and prints only when its notes text is not empty (blanks count as
/// text). The builder describes the page afresh on every call.
struct NotesT22025 {
  static morvane::Page* Notes_Func(morvane::Document& doc);

  static void Notes_NotesPage_Script(morvane::ExecutionContext& ctx);
  static void Notes_Notes_204_Script(morvane::ExecutionContext& ctx);
  static void Notes_Notes_PrintSelector_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
