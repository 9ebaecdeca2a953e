// Schedule 31, front page: the government form's first page with the
// version stamp at its foot and the schedule's print flag.
#include "federal/S31T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S31T22025::S31_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S31_1",
                      .Name = "S31", .PdfFile = "T2S31E.pdf", .PdfIndex = 1, .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 1,
                      .Title = "S31 Investment Tax Credit", .FTitle = "A31 Crédit d'impôt d'investissement",
                      .Tooltip = "S31 Investment Tax Credit", .FTooltip = "A31 Crédit d'impôt d'investissement"});
  g.field({.name = "S31_2", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &S31_S31_2_Script, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S31_1", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
