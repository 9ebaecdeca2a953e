// Schedule 8, page 5: page 6 of the schedule's background and its print flag.
#include "federal/S8_4T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

morvane::Page* S8_4T22025::S8_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S8Print4", .Name = "S8_4", .PdfFile = "T2S8.pdf", .PdfIndex = 5});
  g.hidden({.name = "S8Print4", .at = {977, 753}, .script = &S8_4_S8Print4_Script,
            .format = TaxFormatsT22025::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
