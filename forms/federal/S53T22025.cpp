// Schedule 53, page 1, "S53 GRIP": the calculated fields drawn over the
// government form's first page, from the opening pool to line 590.
#include "federal/S53T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 536;
constexpr int kRightX = 672;

// A calculated amount of the schedule, 96 wide; zeros suppressed.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {96, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2,
           .jump = a.jump, .format = a.format ? a.format : Formats::CurrencyFormatter3()});
}

void addHeader(PageBuilder& g) {
  g.field({.name = "S53_40", .at = {60, 150}, .frAt = At{60, 156}, .size = {420, 16}, .font = Fonts::Font2(), .script = &S53T22025::S53_S53_40_Script,
           .tabIndex = 11, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S53_41", .at = {490, 150}, .frAt = At{490, 156}, .size = {150, 16}, .font = Fonts::Font2(), .script = &S53T22025::S53_S53_41_Script,
           .tabIndex = 12, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "S53_4", .at = {650, 150}, .frAt = At{650, 156}, .size = {110, 16}, .script = &S53T22025::S53_S53_4_Script, .tabIndex = 13,
           .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
}

}  // namespace

morvane::Page* S53T22025::S53_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS53",
                      .Name = "S53", .PdfFile = "T2S53E.pdf", .PdfIndex = 1, .FrPdfFile = "T2S53F.pdf", .frPdfIndex = 1,
                      .Title = "S53 GRIP", .FTitle = "A53 CRTG", .Tooltip = "S53 GRIP", .FTooltip = "A53 CRTG"});
  const morvane::Formatter* signedAmount = Formats::CurrencyFormatter18();

  // --- Filing markers, form code, inclusion of pages 3 and 4, and the
  // hidden copies of lines 500, 520 and 540 the filing reads.
  g.hidden({.name = "S53_1", .at = {-1, 4}, .script = &S53_S53_1_Script});
  g.hidden({.name = "S53_2", .at = {-1, 22}, .script = &S53_S53_2_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S53_6", .at = {-1, 40}, .script = &S53_S53_6_Script});
  g.function({.name = "S53_34", .at = {-1, 58}, .script = &S53_S53_34_Script});
  g.hidden({.name = "IncludeS53", .at = {-1, 76}, .script = &S53_IncludeS53_Script});
  g.hidden({.name = "S53_37", .at = {-1, 94}, .copyOf = "S53_2.S53Line500"});
  g.hidden({.name = "S53_38", .at = {-1, 112}, .copyOf = "S53_2.S53Line520"});
  g.hidden({.name = "S53_39", .at = {-1, 130}, .copyOf = "S53_3.S53Line540"});

  addHeader(g);

  // --- Part 1: the pool at the end of the year.
  amount(g, {.name = "S53Line100", .at = {kRightX, 300}, .script = &S53_S53Line100_Script, .tabIndex = 14, .jump = "AFR_Balances.GRIP_RF", .format = signedAmount});
  amount(g, {.name = "S53Line110", .at = {kInnerX, 332}, .script = &S53_S53Line110_Script, .tabIndex = 15});
  amount(g, {.name = "S53Line130", .at = {400, 372}, .copyOf = "T2_4.SBDBasis", .tabIndex = 16});
  amount(g, {.name = "S53Line140", .at = {400, 396}, .script = &S53_S53Line140_Script, .tabIndex = 17});
  amount(g, {.name = "S53_12", .at = {400, 420}, .script = &S53_S53_12_Script, .tabIndex = 18});
  amount(g, {.name = "S53_13", .at = {kInnerX, 420}, .copyOf = "S53.S53_12", .tabIndex = 19});
  amount(g, {.name = "S53Line150", .at = {kInnerX, 444}, .script = &S53_S53Line150_Script, .tabIndex = 20});
  amount(g, {.name = "S53Line190", .at = {kRightX, 468}, .script = &S53_S53Line190_Script, .tabIndex = 21});
  amount(g, {.name = "S53Line200", .at = {400, 500}, .script = &S53_S53Line200_Script, .tabIndex = 22});
  amount(g, {.name = "S53Line210", .at = {400, 524}, .copyOf = "S3A.S3Section113", .tabIndex = 23});
  amount(g, {.name = "S53_18", .at = {400, 548}, .script = &S53_S53_18_Script, .tabIndex = 24});
  amount(g, {.name = "S53_19", .at = {kRightX, 548}, .copyOf = "S53.S53_18", .tabIndex = 25});
  amount(g, {.name = "S53Line220", .at = {400, 580}, .script = &S53_S53Line220_Script, .tabIndex = 26});
  amount(g, {.name = "S53Line230", .at = {400, 604}, .script = &S53_S53Line230_Script, .tabIndex = 27, .format = signedAmount});
  amount(g, {.name = "S53Line240", .at = {400, 628}, .script = &S53_S53Line240_Script, .tabIndex = 28, .format = signedAmount});
  amount(g, {.name = "S53_23", .at = {kInnerX, 652}, .script = &S53_S53_23_Script, .tabIndex = 29});
  amount(g, {.name = "S53Line290", .at = {kRightX, 652}, .copyOf = "S53.S53_23", .tabIndex = 30, .format = signedAmount});
  amount(g, {.name = "S53_25", .at = {kRightX, 684}, .script = &S53_S53_25_Script, .tabIndex = 31});
  amount(g, {.name = "S53Line300", .at = {400, 716}, .script = &S53_S53Line300_Script, .tabIndex = 32, .jump = "AFR_Balances.EDP_RF"});
  amount(g, {.name = "S53Line310", .at = {400, 740}, .script = &S53_S53Line310_Script, .tabIndex = 33, .jump = "AFR_Balances.EEDD_RF"});
  amount(g, {.name = "S53_28", .at = {kInnerX, 764}, .script = &S53_S53_28_Script, .tabIndex = 34});
  amount(g, {.name = "S53_29", .at = {kRightX, 764}, .copyOf = "S53.S53_28", .tabIndex = 35});
  amount(g, {.name = "S53Line490", .at = {kRightX, 796}, .script = &S53_S53Line490_Script, .tabIndex = 36, .format = signedAmount});
  amount(g, {.name = "S53Line560", .at = {kRightX, 828}, .copyOf = "S53_3.S53LineW", .tabIndex = 37});
  amount(g, {.name = "S53Line590", .at = {kRightX, 860}, .script = &S53_S53Line590_Script, .tabIndex = 38, .format = signedAmount});

  // --- Schedule 55, the print flag and the footer.
  g.function({.name = "seePageFunctionField25", .at = {-1, 880}, .script = &S53_seePageFunctionField25_Script});
  g.hidden({.name = "PrintS53", .at = {-1, 900}, .script = &S53_PrintS53_Script});
  g.field({.name = "S53_33", .at = {520, 1020}, .size = {240, 16}, .script = &S53_S53_33_Script, .tabIndex = 41, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
