// The e-mail notifications page "Email": the "already registered" check box,
// three numbered addresses (the auto-fill may write over them) and a message.
#include "frame/pages/EmailT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One address line: its sequence number and its address, both calculated and
// open to a legitimate override by the auto-fill.
struct AddressLine {
  int y;
  std::string_view number;
  morvane::ScriptFn numberScript;
  int numberTab;
  std::string_view address;
  morvane::ScriptFn addressScript;
  int addressTab;
};

// clang-format off
constexpr AddressLine kAddressLines[] = {
  // y    number          its script                                   tab  address   its script                             tab
  { 156, "EmailNumber1", &EmailT22025::Email_EmailNumber1_Script,      5, "Email1", &EmailT22025::Email_Email1_Script,        6 },
  { 180, "EmailNumber2", &EmailT22025::Email_EmailNumber2_Script,      7, "email2", &EmailT22025::Email_email2_Script,        8 },
  { 204, "EmailNumber3", &EmailT22025::Email_EmailNumber3_Script,      9, "email3", &EmailT22025::Email_email3_Script,       10 },
};
// clang-format on

}  // namespace

morvane::Page* EmailT22025::Email_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .Name = "Email", .Title = "Online email", .FTitle = "Online email",
                      .Tooltip = "Online email", .FTooltip = "Online email"});
  g.label({.name = "seeLabel866", .at = {48, 40}, .size = {717, 41}, .font = Fonts::Font32(),
           .text = "Email notifications for T2 account", .frText = "Avis par courriel pour le compte T2", .hAlign = 2});
  g.label({.name = "seeLabel957", .at = {61, 113}, .size = {354, 16},
           .text = "Email already registered .........................................................",
           .frText = "Courriel déjà inscrit ........................................................."});
  g.check({.name = "OnlineEmail", .at = {385, 113}, .size = {24, 16}, .script = &Email_OnlineEmail_Script, .tabIndex = 3});
  g.label({.name = "seeLabel1096", .at = {61, 156}, .size = {140, 16}, .text = "Email", .frText = "Courriel"});
  for (const AddressLine& line : kAddressLines) {
    g.field({.name = line.number, .at = {385, line.y}, .size = {30, 16}, .font = Fonts::Font1(),
             .script = line.numberScript, .tabIndex = line.numberTab, .zeroSuppress = false, .legitimate = true,
             .vAlign = 2, .format = Formats::NumericFormatter2()});
    g.field({.name = line.address, .at = {425, line.y}, .size = {308, 16}, .script = line.addressScript,
             .tabIndex = line.addressTab, .zeroSuppress = false, .legitimate = true, .hAlign = 1,
             .format = Formats::EmailFormatter1()});
  }
  // Only the English layout has the placeholder that receives the message.
  g.scriptLabel({.name = "seeScrLabel32", .at = {61, 231}, .size = {682, 227}, .text = "{0}", .frText = "",
                 .script = &Email_seeScrLabel32_Script});
  for (const AddressLine& line : kAddressLines) g.line({.from = {385, line.y + 15}, .to = {415, line.y + 15}});
  return g.page();
}

}  // namespace sabrenix
