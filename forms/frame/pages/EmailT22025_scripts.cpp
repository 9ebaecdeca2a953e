// Scripts of the e-mail notifications page "Email": the registration, the
// numbered addresses and the message to the preparer.
#include "frame/pages/EmailT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// "Email already registered": any address on the page, or online mail
// authorised in the identification.
void EmailT22025::Email_OnlineEmail_Script(ExecutionContext& ctx) {
  const bool isAuthorized = ctx.ToBool(ctx.GetSystemValue("IsEmailAuthorized"));
  const bool hasAddress1 = !ctx.IfBlank(ctx.GetValueStr("Email", "Email1"));
  const bool hasAddress2 = !ctx.IfBlank(ctx.GetValueStr("Email", "email2"));
  const bool hasAddress3 = !ctx.IfBlank(ctx.GetValueStr("Email", "email3"));
  ctx.AssignBool("Email", "OnlineEmail", ctx.CurrentMultiple(), hasAddress1 || hasAddress2 || hasAddress3 || isAuthorized);
}

void EmailT22025::Email_EmailNumber1_Script(ExecutionContext& ctx) {
  ctx.Assign("Email", "EmailNumber1", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The first address defaults to the one authorised for online mail.
void EmailT22025::Email_Email1_Script(ExecutionContext& ctx) {
  const std::string authorizedAddress = ctx.GetSystemText("AuthorizedEmailId");
  ctx.AssignStr("Email", "Email1", ctx.CurrentMultiple(), authorizedAddress);
}

void EmailT22025::Email_EmailNumber2_Script(ExecutionContext& ctx) {
  ctx.Assign("Email", "EmailNumber2", ctx.CurrentMultiple(), ctx.ToDecimal(2));
}

// Only the auto-fill gives a second address.
void EmailT22025::Email_email2_Script(ExecutionContext& ctx) { ctx.AssignStr("Email", "email2", ctx.CurrentMultiple(), ""); }

void EmailT22025::Email_EmailNumber3_Script(ExecutionContext& ctx) {
  ctx.Assign("Email", "EmailNumber3", ctx.CurrentMultiple(), ctx.ToDecimal(3));
}

// Only the auto-fill gives a third address.
void EmailT22025::Email_email3_Script(ExecutionContext& ctx) { ctx.AssignStr("Email", "email3", ctx.CurrentMultiple(), ""); }

// What the preparer has to do, depending on the registration.
void EmailT22025::Email_seeScrLabel32_Script(ExecutionContext& ctx) {
  if (ctx.GetValueBool("Email", "OnlineEmail")) {
    ctx.FormatLabel({"You are already registered for email notifications. If you want to change the email address "
                     "then go to Identification dialog, enter email address and agree to register for email "
                     "notifications. Otherwise you don't have to do anything."});
    return;
  }
  ctx.FormatLabel({"You have ability to register for email notifications by submitting an email address and agreeing "
                   "to electronic delivery of correspondence with the filing of your return. \n To do go "
                   "Identification dialog, enter email address and agree to register."});
}

}  // namespace sabrenix
