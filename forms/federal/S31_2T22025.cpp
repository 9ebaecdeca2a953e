// Schedule 31, rates page: the government form's second page, with the
// hidden filing indicators, the line 101 code and the version stamp.
#include "federal/S31_2T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S31_2T22025::S31_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_2_16", .Name = "S31_2", .PdfFile = "T2S31E.pdf", .PdfIndex = 2,
                      .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 2, .Title = "S31 Rates", .FTitle = "A31 Taux", .Tooltip = "S31 Rates",
                      .FTooltip = "A31 Taux"});
  g.hidden({.name = "S31_2_7", .at = {4, 20}, .script = &S31_2_S31_2_7_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_2_8", .at = {4, 40}, .script = &S31_2_S31_2_8_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_2_11", .at = {4, 60}, .script = &S31_2_S31_2_11_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_2_12", .at = {4, 80}, .script = &S31_2_S31_2_12_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_2_16", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  g.field({.name = "S31_2_15", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &S31_2_S31_2_15_Script, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S31_2());
  return g.page();
}

}  // namespace sabrenix
