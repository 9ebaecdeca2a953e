// A diagnostics list written as literal rows, and the one function that makes
// the engine's descriptions from them, each with its one jump target.
#pragma once

#include <span>
#include <string_view>

#include "morvane/document/tables.h"
#include "morvane/script/context.h"

namespace sabrenix {

/// One diagnostic of a page's list. A text given as nullptr is no text at
/// all (the engine shows the English one in its place); an empty target page
/// means no jump, an empty target element a jump to the page alone.
struct DiagnosticRow {
  std::string_view id;
  std::string_view category;
  std::string_view severity;  // "Error", "Caution", "Information"
  const char* title = nullptr;
  const char* text = nullptr;
  const char* frTitle = nullptr;
  const char* frText = nullptr;
  morvane::ScriptFn condition = nullptr;  // the id followed by "_Script"
  std::string_view targetPage;
  std::string_view targetElement;
  const char* action = nullptr;
  const char* frAction = nullptr;
  /// A second jump target, after the first; none when its page is empty.
  std::string_view secondTargetPage;
  std::string_view secondTargetElement;
  const char* secondAction = nullptr;
  const char* secondFrAction = nullptr;
  /// The form and page the description names when they are not the list's.
  std::string_view otherForm;
  std::string_view otherPage;
};

/// A new list of `rows` in their order, every description of form `form`
/// and page `page`, with its condition's selector "<id>_Script:".
morvane::DiagnosticList diagnosticList(std::string_view form, std::string_view page,
                                       std::span<const DiagnosticRow> rows);

}  // namespace sabrenix
