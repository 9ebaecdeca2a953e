// Schedule 31, last page: one column of amounts over the government form's
// twelfth page: clean economy credits, recaptures and credits deducted.
#include "federal/S31_14T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_14T22025;

namespace {

constexpr int kRightX = 670;
constexpr int kFrRightX = 660;

// A calculated amount of the right-hand column.
struct Amount {
  std::string_view name;
  int y;
  int frY;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  int tabIndex = 0;
  std::optional<std::string_view> jump;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = {kRightX, a.y}, .frAt = At{kFrRightX, a.frY}, .size = {97, 16}, .font = Fonts::Font3(),
           .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2, .jump = a.jump,
           .format = Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S31_14T22025::S31_14_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_14_23", .Name = "S31_14", .PdfFile = "T2S31E.pdf", .PdfIndex = 12,
                      .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 15, .Title = "S31 Child Care Recapture",
                      .FTitle = "A31 Récupération de garderie", .Tooltip = "S31 Child Care Recapture",
                      .FTooltip = "A31 Récupération de garderie"});
  g.hidden({.name = "S31_14_23", .at = {4, 20}, .script = &P::S31_14_S31_14_23_Script, .format = Formats::NumericFormatter2()});

  // --- Clean economy credits carried by the schedule (refunded, not deducted).
  amount(g, {.name = "S31Line140", .y = 120, .frY = 130, .copyOf = "S74_2.S74Line195", .tabIndex = 1, .jump = "S74_2.S74Line195"});
  amount(g, {.name = "S31Line155", .y = 144, .frY = 156, .script = &P::S31_14_S31Line155_Script, .tabIndex = 2});
  amount(g, {.name = "S31Line170", .y = 168, .frY = 182, .script = &P::S31_14_S31Line170_Script, .tabIndex = 3, .jump = "S76_2.S76_155"});
  amount(g, {.name = "S31Line200", .y = 192, .frY = 208, .script = &P::S31_14_S31Line200_Script, .tabIndex = 4, .jump = "S78_2.S78_LineA"});
  g.hidden({.name = "S31Line200Pre", .at = {790, 192}, .script = &P::S31_14_S31Line200Pre_Script, .format = Formats::NumericFormatter2()});
  amount(g, {.name = "seeCalc1076", .y = 216, .frY = 234, .script = &P::S31_14_seeCalc1076_Script, .tabIndex = 5});

  // --- Recapture of investment tax credit (T2 line 602).
  amount(g, {.name = "S31_14_13", .y = 320, .frY = 340, .copyOf = "S31_8.S31LineOO", .tabIndex = 6});
  amount(g, {.name = "S31_14_14", .y = 344, .frY = 366, .copyOf = "S31_13.S31_14_12", .tabIndex = 7});
  amount(g, {.name = "S31Line25C", .y = 368, .frY = 392, .script = &P::S31_14_S31Line25C_Script, .tabIndex = 8, .jump = "S74_5.S74Line650"});
  amount(g, {.name = "S31Line25D", .y = 392, .frY = 418, .copyOf = "S75_2.S75Line245", .tabIndex = 9});
  amount(g, {.name = "S31Line25E", .y = 416, .frY = 444, .copyOf = "S76_2.S76_245", .tabIndex = 10, .jump = "S76_2.S76_245"});
  amount(g, {.name = "S31_14_15", .y = 440, .frY = 470, .script = &P::S31_14_S31_14_15_Script, .tabIndex = 11});

  // --- Credit deducted from Part I tax, in the order it is applied (T2 line 652).
  amount(g, {.name = "S31_14_16", .y = 540, .frY = 576, .copyOf = "S31_4.S31Line260", .tabIndex = 12});
  amount(g, {.name = "S31_14_17", .y = 564, .frY = 602, .copyOf = "S31_5.S31Line560", .tabIndex = 13});
  amount(g, {.name = "S31_14_18", .y = 588, .frY = 628, .copyOf = "S31_8.S31Line885", .tabIndex = 14});
  amount(g, {.name = "S31_14_19", .y = 612, .frY = 654, .copyOf = "S31_11.S31Line660", .tabIndex = 15});
  amount(g, {.name = "S31_14_20", .y = 636, .frY = 680, .copyOf = "S31_13.S31Line785", .tabIndex = 16});
  amount(g, {.name = "S31LineB6", .y = 660, .frY = 706, .script = &P::S31_14_S31LineB6_Script, .tabIndex = 17});

  // --- Footer.
  g.field({.name = "S31_14_22", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &P::S31_14_S31_14_22_Script, .tabIndex = 18, .zeroSuppress = false, .hAlign = 2, .vAlign = 3,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
