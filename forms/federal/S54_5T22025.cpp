// Schedule 54, page 5, "S54 LRIP 5", part 6: the fields drawn over the government form's
// page. Everything it shows is keyed or summed on the page itself.
#include "federal/S54_5T22025.h"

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

morvane::Page* S54_5T22025::S54_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S54_5_39",
                      .Name = "S54_5", .PdfFile = "T2S54E.pdf", .PdfIndex = 5, .FrPdfFile = "T2S54F.pdf", .frPdfIndex = 5,
                      .Title = "S54 LRIP 5", .FTitle = "A54 CRTR 5", .Tooltip = "S54 LRIP 5", .FTooltip = "A54 CRTR 5"});
  // clang-format off
  g.hidden({.name = "S54LineTPart6", .at = kOffPage, .script = &S54_5_S54LineTPart6_Script});
  g.hidden({.name = "S54_5_39", .at = kOffPage, .script = &S54_5_S54_5_39_Script});
  g.field({.name = "S54_5_1", .at = {kRightX, 120}, .size = kAmount, .tabIndex = 3, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_2", .at = {kRightX, 142}, .size = kAmount, .tabIndex = 4, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_3", .at = {kLeftX, 164}, .size = kAmount, .tabIndex = 5, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_4", .at = {kLeftX, 186}, .size = kAmount, .tabIndex = 6, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_5", .at = {kLeftX, 208}, .size = kAmount, .tabIndex = 7, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_6", .at = {kLeftX, 230}, .size = kAmount, .tabIndex = 8, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_7", .at = {kLeftX, 252}, .size = kAmount, .tabIndex = 9, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_8", .at = {kInnerX, 274}, .size = kAmount, .script = &S54_5_S54_5_8_Script, .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_9", .at = {kRightX, 296}, .size = kAmount, .copyOf = "S54_5.S54_5_8", .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_10", .at = {kLeftX, 318}, .size = kAmount, .tabIndex = 12, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_11", .at = {kLeftX, 340}, .size = kAmount, .tabIndex = 13, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_12", .at = {kLeftX, 362}, .size = kAmount, .tabIndex = 14, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_13", .at = {kLeftX, 384}, .size = kAmount, .tabIndex = 15, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_14", .at = {kLeftX, 406}, .size = kAmount, .tabIndex = 16, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_15", .at = {kInnerX, 428}, .size = kAmount, .script = &S54_5_S54_5_15_Script, .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_16", .at = {kInnerX, 450}, .size = kAmount, .copyOf = "S54_5.S54_5_15", .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_17", .at = {kRightX, 472}, .size = kAmount, .script = &S54_5_S54_5_17_Script, .tabIndex = 19, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_18", .at = {kRightX, 494}, .size = kAmount, .copyOf = "S54_5.S54_5_17", .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_19", .at = {kRightX, 516}, .size = kAmount, .script = &S54_5_S54_5_19_Script, .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_20", .at = {kLeftX, 538}, .size = kAmount, .tabIndex = 22, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_21", .at = {kLeftX, 560}, .size = kAmount, .tabIndex = 23, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_22", .at = {kLeftX, 582}, .size = kAmount, .tabIndex = 24, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_23", .at = {kLeftX, 604}, .size = kAmount, .tabIndex = 25, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_24", .at = {kLeftX, 626}, .size = kAmount, .tabIndex = 26, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_25", .at = {kLeftX, 648}, .size = kAmount, .tabIndex = 27, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_26", .at = {kLeftX, 670}, .size = kAmount, .tabIndex = 28, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_27", .at = {kInnerX, 692}, .size = kAmount, .script = &S54_5_S54_5_27_Script, .tabIndex = 29, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_28", .at = {kInnerX, 714}, .size = kAmount, .copyOf = "S54_5.S54_5_27", .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_29", .at = {kInnerX, 736}, .size = kAmount, .script = &S54_5_S54_5_29_Script, .tabIndex = 31, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_30", .at = {kInnerX, 758}, .size = kAmount, .copyOf = "S54_5.S54_5_29", .tabIndex = 32, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_31", .at = {kInnerX, 780}, .size = kAmount, .script = &S54_5_S54_5_31_Script, .tabIndex = 33, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_32", .at = {kRightX, 802}, .size = kAmount, .copyOf = "S54_5.S54_5_31", .tabIndex = 34, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_33", .at = {kRightX, 824}, .size = kAmount, .script = &S54_5_S54_5_33_Script, .tabIndex = 35, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_34", .at = {kRightX, 846}, .size = kAmount, .tabIndex = 36, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S54_5_35", .at = {kRightX, 868}, .size = kAmount, .script = &S54_5_S54_5_35_Script, .tabIndex = 37, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S54_5_37", .at = {570, 1020}, .size = {190, 16}, .frSize = Size{53, 16}, .script = &S54_5_S54_5_37_Script, .tabIndex = 38, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
