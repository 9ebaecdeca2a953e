// Schedule 8, page 4: page 5 of the schedule's background and its print flag.
#include "federal/S8_3T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

morvane::Page* S8_3T22025::S8_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S8Print3", .Name = "S8_3", .PdfFile = "T2S8.pdf", .PdfIndex = 4});
  g.hidden({.name = "S8Print3", .at = {990, 777}, .script = &S8_3_S8Print3_Script,
            .format = TaxFormatsT22025::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
