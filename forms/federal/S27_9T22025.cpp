// Schedule 27 page 9, drawn over page 9 of the form image.
#include "federal/S27_9T22025.h"

#include "frame/page_builder.h"

namespace sabrenix {

morvane::Page* S27_9T22025::S27_9_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S27_9",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 9});
  g.hidden({.name = "seeFunctionField45", .at = {1, 5}, .copyOf = "S27.PrintMPPD"});
  return g.page();
}

}  // namespace sabrenix
