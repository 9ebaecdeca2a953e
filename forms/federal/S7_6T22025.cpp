// Schedule 7, page 7 of the government form: its version stamp and print flag.
#include "federal/S7_6T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

morvane::Page* S7_6T22025::S7_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS7_8", .Name = "S7_6", .PdfFile = "T2S7E.pdf", .PdfIndex = 7});
  g.field({.name = "seeCalc102", .at = {316, 1003}, .frAt = At{402, 776}, .size = {256, 16}, .font = TaxFontsT22025::Font3(),
           .script = &S7_6_seeCalc102_Script, .tabIndex = 1, .zeroSuppress = false, .hAlign = 2, .vAlign = 3,
           .format = TaxFormatsT22025::TextFormatter2()});
  g.hidden({.name = "PrintS7_8", .at = {774, 1030}, .script = &S7_6_PrintS7_8_Script, .format = TaxFormatsT22025::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
