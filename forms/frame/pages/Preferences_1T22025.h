// Page class of the preparer preferences page "Preferences_1": who prepared and
// reviewed the return, when, the fee and how it was paid. It never prints.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The preparer preferences page: keyed-in entries only, the representative
/// identifier proposed from "T1013RepID". It never prints.
struct Preferences_1T22025 {
  static morvane::Page* Preferences_1_Func(morvane::Document& doc);

  static void Preferences_1_T183RepID_Script(morvane::ExecutionContext& ctx);
  static void Preferences_1_PrintPreferences_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
