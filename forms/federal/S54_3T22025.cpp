// Schedule 54, page 3, "S54 LRIP 3", part 4: the fields drawn over the government form's
// page. Everything it shows is keyed or summed on the page itself.
#include "federal/S54_3T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};
constexpr Size kAmount = {80, 16};
constexpr int kLeftX = 400;
constexpr int kInnerX = 536;
constexpr int kRightX = 672;

}  // namespace

morvane::Page* S54_3T22025::S54_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S54_3_36",
                      .Name = "S54_3", .PdfFile = "T2S54E.pdf", .PdfIndex = 3, .FrPdfFile = "T2S54F.pdf", .frPdfIndex = 3,
                      .Title = "S54 LRIP 3", .FTitle = "A54 CRTR 3", .Tooltip = "S54 LRIP 3", .FTooltip = "A54 CRTR 3"});
  // clang-format off
  g.hidden({.name = "S54_3_36", .at = kOffPage, .script = &S54_3_S54_3_36_Script});
  g.field({.name = "S54_3_1", .at = {kRightX, 120}, .size = kAmount, .tabIndex = 2, .zeroSuppress = false, .format = Formats::CurrencyFormatter4()});
  g.field({.name = "S54_3_2", .at = {kRightX, 144}, .size = kAmount, .tabIndex = 3, .zeroSuppress = false, .format = Formats::CurrencyFormatter4()});
  g.field({.name = "S54_3_3", .at = {kLeftX, 168}, .size = kAmount, .tabIndex = 4, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_4", .at = {kLeftX, 192}, .size = kAmount, .tabIndex = 5, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_5", .at = {kLeftX, 216}, .size = kAmount, .tabIndex = 6, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_6", .at = {kLeftX, 240}, .size = kAmount, .tabIndex = 7, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_7", .at = {kLeftX, 264}, .size = kAmount, .tabIndex = 8, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_8", .at = {kInnerX, 288}, .size = kAmount, .script = &S54_3_S54_3_8_Script, .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_9", .at = {kRightX, 312}, .size = kAmount, .copyOf = "S54_3.S54_3_8", .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_10", .at = {kLeftX, 336}, .size = kAmount, .tabIndex = 11, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_11", .at = {kLeftX, 360}, .size = kAmount, .tabIndex = 12, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_12", .at = {kLeftX, 384}, .size = kAmount, .tabIndex = 13, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_13", .at = {kLeftX, 408}, .size = kAmount, .tabIndex = 14, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_14", .at = {kLeftX, 432}, .size = kAmount, .tabIndex = 15, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_15", .at = {kInnerX, 456}, .size = kAmount, .script = &S54_3_S54_3_15_Script, .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_16", .at = {kInnerX, 480}, .size = kAmount, .copyOf = "S54_3.S54_3_15", .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_17", .at = {kRightX, 504}, .size = kAmount, .script = &S54_3_S54_3_17_Script, .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_18", .at = {kRightX, 528}, .size = kAmount, .copyOf = "S54_3.S54_3_17", .tabIndex = 19, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S54_3_19", .at = {kRightX, 552}, .size = kAmount, .script = &S54_3_S54_3_19_Script, .tabIndex = 20, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S54_3_20", .at = {kLeftX, 576}, .size = kAmount, .tabIndex = 21, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_21", .at = {kLeftX, 600}, .size = kAmount, .tabIndex = 22, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_22", .at = {kLeftX, 624}, .size = kAmount, .tabIndex = 23, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_23", .at = {kLeftX, 648}, .size = kAmount, .tabIndex = 24, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_24", .at = {kLeftX, 672}, .size = kAmount, .tabIndex = 25, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_25", .at = {kLeftX, 696}, .size = kAmount, .tabIndex = 26, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_26", .at = {kLeftX, 720}, .size = kAmount, .tabIndex = 27, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_3_27", .at = {kInnerX, 744}, .size = kAmount, .script = &S54_3_S54_3_27_Script, .tabIndex = 28, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_28", .at = {kInnerX, 768}, .size = kAmount, .copyOf = "S54_3.S54_3_27", .tabIndex = 29, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_29", .at = {kInnerX, 792}, .size = kAmount, .script = &S54_3_S54_3_29_Script, .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_30", .at = {kInnerX, 816}, .size = kAmount, .copyOf = "S54_3.S54_3_29", .tabIndex = 31, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_31", .at = {kInnerX, 840}, .size = kAmount, .script = &S54_3_S54_3_31_Script, .tabIndex = 32, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_3_32", .at = {kRightX, 864}, .size = kAmount, .copyOf = "S54_3.S54_3_31", .tabIndex = 33, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S54LineTPart4", .at = {kRightX, 888}, .size = kAmount, .script = &S54_3_S54LineTPart4_Script, .tabIndex = 34, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S54_3_35", .at = {570, 1020}, .size = {190, 16}, .frSize = Size{53, 16}, .script = &S54_3_S54_3_35_Script, .tabIndex = 35, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
