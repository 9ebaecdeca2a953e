// Page class of the e-mail notifications page "Email": whether the
// corporation is registered for e-mail notifications, and its addresses.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The e-mail notifications page. The check box is ticked when any of the
/// three addresses is not blank or "IsEmailAuthorized" is non-zero; the
/// addresses default to the authorised one and two blanks, and take the
/// auto-fill's values as legitimate overrides. It names no print flag.
struct EmailT22025 {
  static morvane::Page* Email_Func(morvane::Document& doc);

  static void Email_OnlineEmail_Script(morvane::ExecutionContext& ctx);
  static void Email_EmailNumber1_Script(morvane::ExecutionContext& ctx);
  static void Email_Email1_Script(morvane::ExecutionContext& ctx);
  static void Email_EmailNumber2_Script(morvane::ExecutionContext& ctx);
  static void Email_email2_Script(morvane::ExecutionContext& ctx);
  static void Email_EmailNumber3_Script(morvane::ExecutionContext& ctx);
  static void Email_email3_Script(morvane::ExecutionContext& ctx);
  static void Email_seeScrLabel32_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
