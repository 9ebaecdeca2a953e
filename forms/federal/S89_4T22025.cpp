// Schedule 89, page 6: Part 6 and lines A to 430, drawn over the government
// form's sixth page.
#include "federal/S89_4T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kLinesX = 669;
constexpr Size kLine = {95, 14};

// The lines of one block of Part 6: two names, a number, two amounts and a
// date; the second block stands 104 lower.
struct PersonBlock {
  std::string_view name1, name2, number, amount1, amount2, date;
  int y;
  int tab;
};

// clang-format off
constexpr PersonBlock kBlocks[] = {
  {"Part6L350", "Part6L351", "Part6L352", "Part6L353", "Part6L354", "Part6L355", 146, 1},
  {"Part6L360", "Part6L361", "Part6L362", "Part6L363", "Part6L364", "Part6L365", 250, 7},
};
// clang-format on

void addPersons(PageBuilder& g) {
  for (const PersonBlock& b : kBlocks) {
    g.field({.name = b.name1, .at = {35, b.y}, .size = {367, 14}, .font = Fonts::Font1(), .tabIndex = b.tab, .hAlign = 1, .vAlign = 2,
             .format = Formats::NameFormatter1()});
    g.field({.name = b.name2, .at = {419, b.y}, .size = {367, 14}, .font = Fonts::Font1(), .tabIndex = b.tab + 1, .hAlign = 1, .vAlign = 2,
             .format = Formats::NameFormatter1()});
    g.field({.name = b.number, .at = {35, b.y + 48}, .size = {175, 14}, .font = Fonts::Font1(), .tabIndex = b.tab + 2, .hAlign = 1, .vAlign = 2,
             .format = Formats::AlphaNumericFormatter1()});
    g.field({.name = b.amount1, .at = {295, b.y + 48}, .size = {95, 14}, .font = Fonts::Font1(), .tabIndex = b.tab + 3,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = b.amount2, .at = {519, b.y + 48}, .size = {95, 14}, .font = Fonts::Font1(), .tabIndex = b.tab + 4,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = b.date, .at = {630, b.y + 48}, .size = {157, 14}, .font = Fonts::Font1(), .tabIndex = b.tab + 5, .zeroSuppress = false,
             .kerning = 8, .format = Formats::DateFormatter7()});
  }
}

}  // namespace

morvane::Page* S89_4T22025::S89_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print89_4",
                      .Name = "S89_4", .PdfFile = "S89E.pdf", .PdfIndex = 6, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  addPersons(g);
  const morvane::Formatter* calculated = Formats::CurrencyFormatter3();
  const morvane::Formatter* keyed = Formats::CurrencyFormatter6();
  const morvane::Font* font = Fonts::Font1();
  // clang-format off
  g.field({.name = "S89Pg3LineA",   .at = {kLinesX, 382}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineA_Script,   .tabIndex = 13, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3LineB",   .at = {kLinesX, 410}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineB_Script,   .tabIndex = 14, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3Line400", .at = {kLinesX, 434}, .size = kLine, .font = font,                                        .tabIndex = 15,              .format = keyed});
  g.field({.name = "S89Pg3LineD",   .at = {kLinesX, 470}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineD_Script,   .tabIndex = 16, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3Line410", .at = {kLinesX, 494}, .size = kLine, .font = font,                                        .tabIndex = 17,              .format = keyed});
  g.field({.name = "S89Pg3LineF",   .at = {kLinesX, 530}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineF_Script,   .tabIndex = 18, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3LineG",   .at = {kLinesX, 554}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineG_Script,   .tabIndex = 19, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3Line420", .at = {kLinesX, 578}, .size = kLine, .font = font,                                        .tabIndex = 20,              .format = keyed});
  g.field({.name = "S89Pg3LineI",   .at = {kLinesX, 614}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineI_Script,   .tabIndex = 21, .vAlign = 2, .format = calculated});
  g.field({.name = "S89Pg3LineJ",   .at = {kLinesX, 638}, .size = kLine, .font = font, .script = &S89_4_S89Pg3LineJ_Script,   .tabIndex = 22, .dataEntry = true, .format = keyed});
  g.field({.name = "S89Pg3Line430", .at = {kLinesX, 662}, .size = kLine, .font = font, .script = &S89_4_S89Pg3Line430_Script, .tabIndex = 23, .vAlign = 2, .format = calculated});
  // clang-format on
  g.hidden({.name = "Print89_4", .at = {-1, 0}, .script = &S89_4_Print89_4_Script, .format = Formats::DefaultFormatter2()});
  return g.page();
}

}  // namespace sabrenix
