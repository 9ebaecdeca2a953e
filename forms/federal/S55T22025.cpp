// Schedule 55, "S55 Part III.1 Tax": the fields drawn over the government
// form's one page.
#include "federal/S55T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 540;
constexpr int kRightX = 676;

// An amount of the schedule, 85 wide in English; calculated unless keyed.
struct Amount {
  std::string_view name;
  At at;
  int frWidth;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  const morvane::Formatter* format = nullptr;
  bool zeroSuppress = true;
};

void calculated(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {85, 16}, .frSize = Size{a.frWidth, 16}, .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .zeroSuppress = a.zeroSuppress, .vAlign = 2, .jump = a.jump,
           .format = a.format ? a.format : Formats::CurrencyFormatter3()});
}

void keyed(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {85, 16}, .frSize = Size{a.frWidth, 16}, .tabIndex = a.tabIndex, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
}

}  // namespace

morvane::Page* S55T22025::S55_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S55_16",
                      .Name = "S55", .PdfFile = "T2S55E.pdf", .PdfIndex = 1, .FrPdfFile = "T2S55F.pdf", .frPdfIndex = 1,
                      .Title = "S55 Part III.1 Tax", .FTitle = "A55 Impôt Pt III.1", .Tooltip = "S55 Part III.1 Tax",
                      .FTooltip = "A55 Impôt Pt III.1"});
  const morvane::Formatter* tax = Formats::CurrencyFormatter8();

  // --- Schedule header.
  g.hidden({.name = "S55_2", .at = {-1, 4}, .script = &S55_S55_2_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S55_18", .at = {60, 150}, .size = {418, 16}, .frSize = Size{442, 16}, .font = Fonts::Font2(), .script = &S55_S55_18_Script,
           .tabIndex = 2, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S55_19", .at = {490, 150}, .size = {149, 16}, .font = Fonts::Font2(), .script = &S55_S55_19_Script, .tabIndex = 3,
           .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "S55_4", .at = {650, 150}, .size = {127, 16}, .frSize = Size{53, 16}, .font = Fonts::Font2(), .script = &S55_S55_4_Script,
           .tabIndex = 4, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});

  // --- A CCPC throughout the year.
  calculated(g, {.name = "S55Line100", .at = {kInnerX, 330}, .frWidth = 80, .script = &S55_S55Line100_Script, .tabIndex = 5, .jump = "S3B.S3Line460"});
  calculated(g, {.name = "S55Line150", .at = {kInnerX, 370}, .frWidth = 80, .script = &S55_S55Line150_Script, .tabIndex = 6,
                 .jump = "S3B.S3B_36,S3B.S3Line450a"});
  calculated(g, {.name = "S55Line160", .at = {kInnerX, 394}, .frWidth = 53, .script = &S55_S55Line160_Script, .tabIndex = 7, .jump = "S53.S53Line590"});
  calculated(g, {.name = "S55_10", .at = {kRightX, 418}, .frWidth = 53, .script = &S55_S55_10_Script, .tabIndex = 8});
  keyed(g, {.name = "S55Line180", .at = {kRightX, 442}, .frWidth = 111, .tabIndex = 9});
  calculated(g, {.name = "S55LineE", .at = {kRightX, 466}, .frWidth = 53, .script = &S55_S55LineE_Script, .tabIndex = 10});
  calculated(g, {.name = "S55Line190", .at = {kRightX, 498}, .frWidth = 53, .script = &S55_S55Line190_Script, .tabIndex = 11, .format = tax,
                 .zeroSuppress = false});

  // --- Other corporations.
  calculated(g, {.name = "S55Line200", .at = {kInnerX, 620}, .frWidth = 80, .script = &S55_S55Line200_Script, .tabIndex = 12, .jump = "S3B.S3Line460"});
  calculated(g, {.name = "S55_13", .at = {kRightX, 660}, .frWidth = 53, .copyOf = "S54.S54LineA", .tabIndex = 13});
  keyed(g, {.name = "S55Line280", .at = {kRightX, 684}, .frWidth = 111, .tabIndex = 14});
  calculated(g, {.name = "S55LineI", .at = {kRightX, 708}, .frWidth = 111, .script = &S55_S55LineI_Script, .tabIndex = 15});
  calculated(g, {.name = "S55Line290", .at = {kRightX, 740}, .frWidth = 53, .script = &S55_S55Line290_Script, .tabIndex = 16, .format = tax,
                 .zeroSuppress = false});

  // --- Schedule 54, inclusion, print flag and footer.
  g.function({.name = "Include54", .at = {-1, 780}, .size = {36, 20}, .script = &S55_Include54_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "IncludeS55", .at = {-1, 800}, .script = &S55_IncludeS55_Script});
  g.hidden({.name = "S55_16", .at = {-1, 820}, .script = &S55_S55_16_Script});
  g.field({.name = "S55_17", .at = {540, 1020}, .size = {207, 16}, .frSize = Size{53, 16}, .script = &S55_S55_17_Script, .tabIndex = 20,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
