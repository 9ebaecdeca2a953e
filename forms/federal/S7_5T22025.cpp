// Schedule 7, page 6 of the government form: its print flag and version stamp.
#include "federal/S7_5T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

morvane::Page* S7_5T22025::S7_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS7_5", .Name = "S7_5", .PdfFile = "T2S7E.pdf", .PdfIndex = 6});
  g.hidden({.name = "PrintS7_5", .at = {776, 1017}, .script = &S7_5_PrintS7_5_Script, .format = TaxFormatsT22025::NumericFormatter2()});
  g.field({.name = "seeCalc54", .at = {299, 1029}, .frAt = At{316, 1032}, .size = {224, 16}, .font = TaxFontsT22025::Font3(),
           .script = &S7_5_seeCalc54_Script, .tabIndex = 2, .zeroSuppress = false, .hAlign = 2, .vAlign = 3,
           .format = TaxFormatsT22025::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
