// The print cover of Schedule 5: the page image of the form's first page with
// the version stamp in its footer.
#include "federal/S5FrontT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

morvane::Page* S5FrontT22025::S5Front_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S5Print", .Name = "S5Front", .PdfFile = "T2S5E.pdf", .PdfIndex = 1,
                      .Title = "S5 Prov Tax", .FTitle = "A5 Impôt prov", .Tooltip = "S5 Prov Tax", .FTooltip = "A5 Impôt prov"});
  g.field({.name = "seeCalc899", .at = {280, 1030}, .frAt = At{300, 1030}, .size = {253, 16}, .script = &S5Front_seeCalc899_Script,
           .tabIndex = 1, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S5Print", .at = {780, 1030}, .script = &S5Front_S5Print_Script});
  return g.page();
}

}  // namespace sabrenix
