// The do-not-submit page "DoNotSubmit": a banner and its print flag, both
// following the T2 jacket's mandatory Internet filing flag.
#include "frame/pages/DoNotSubmitT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* DoNotSubmitT22025::DoNotSubmit_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintDoNotSubmit", .Name = "DoNotSubmit"});
  // Only the English layout has the placeholder that receives the banner.
  g.scriptLabel({.name = "seeScrLabel29", .at = {88, 92}, .size = {650, 691}, .font = Fonts::Font32(),
                 .text = "{0}", .frText = "", .script = &DoNotSubmit_seeScrLabel29_Script});
  g.hidden({.name = "PrintDoNotSubmit", .at = {774, 1017}, .script = &DoNotSubmit_PrintDoNotSubmit_Script,
            .format = Formats::NumericFormatter2()});
  return g.page();
}

// The banner, shown only when filing by Corporation Internet Filing is mandatory.
void DoNotSubmitT22025::DoNotSubmit_seeScrLabel29_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  if (!ctx.gt(mandatoryCIF, 0.0)) {
    ctx.FormatLabel({""});
    return;
  }
  ctx.FormatLabel({"Do not submit. You are required to file your T2 Corporation Income Tax Return by Corporation "
                   "Internet Filing service, as identified under section 150.1 of the Income Tax Act. Otherwise you "
                   "will have to pay a mandatory Internet filing penalty of $500.00 under subsection 162(7.2) of the "
                   "Income Tax Act."});
}

// The page prints only when filing by Corporation Internet Filing is mandatory.
void DoNotSubmitT22025::DoNotSubmit_PrintDoNotSubmit_Script(ExecutionContext& ctx) {
  const Decimal mandatoryCIF = ctx.GetValue("T2_1", "mandatoryCIF");
  ctx.AssignBool("DoNotSubmit", "PrintDoNotSubmit", ctx.CurrentMultiple(), ctx.gt(mandatoryCIF, 0.0));
}

}  // namespace sabrenix
