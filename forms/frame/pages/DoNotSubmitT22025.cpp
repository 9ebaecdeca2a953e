// The do-not-submit page "DoNotSubmit": a banner and its print flag, both
// following the T2 jacket's mandatory Internet filing flag.
#include "frame/pages/DoNotSubmitT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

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

}  // namespace sabrenix
