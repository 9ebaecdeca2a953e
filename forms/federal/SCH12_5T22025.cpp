// Schedule 12, page 5, "S12 Resources 5": the FEDE continuity and the
// summary of foreign claims, drawn over page 5 of the schedule's background.
#include "federal/SCH12_5T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH12_5T22025;

namespace {

enum class Kind { Entry, Calc, Pool, Claim };

// One cell of the continuity: row 1 to 7, column 1 or 2.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int row;
  int column;
};

// clang-format off
const Cell kContinuity[] = {
  { "S12Line500", nullptr,                        Kind::Entry, 1, 1 }, { "S12Line550", nullptr,                        Kind::Entry, 1, 2 },
  { "S12Line510", nullptr,                        Kind::Entry, 2, 1 }, { "S12Line555", nullptr,                        Kind::Entry, 2, 2 },
                                                                        { "S12Line560", nullptr,                        Kind::Entry, 3, 2 },
  { "S12Line515", nullptr,                        Kind::Entry, 4, 1 }, { "S12Line565", nullptr,                        Kind::Entry, 4, 2 },
  { "SCH12_5_10", &S::SCH12_5_SCH12_5_10_Script,  Kind::Pool,  5, 1 }, { "SCH12_5_11", &S::SCH12_5_SCH12_5_11_Script,  Kind::Pool,  5, 2 },
  { "S12Line520", &S::SCH12_5_S12Line520_Script,  Kind::Claim, 6, 1 }, { "S12Line570", &S::SCH12_5_S12Line570_Script,  Kind::Claim, 6, 2 },
  { "S12Line525", &S::SCH12_5_S12Line525_Script,  Kind::Calc,  7, 1 }, { "S12Line575", &S::SCH12_5_S12Line575_Script,  Kind::Calc,  7, 2 },
};
// clang-format on

// English rows 20 apart from 131, French rows 32 apart from 135.
constexpr int rowY(int row) { return 131 + 20 * (row - 1); }
constexpr int rowFrY(int row) { return 135 + 32 * (row - 1); }
constexpr int columnX(int column) { return column == 1 ? 543 : 678; }
constexpr int columnFrX(int column) { return column == 1 ? 491 : 664; }
constexpr int kSummaryX = 678;

constexpr bool isKeyed(Kind kind) { return kind == Kind::Entry || kind == Kind::Claim; }

const morvane::Formatter* formatOf(Kind kind) {
  if (isKeyed(kind)) return Formats::CurrencyFormatter1();
  return kind == Kind::Pool ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* SCH12_5T22025::SCH12_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "SCH12_5_26", .Name = "SCH12_5", .PdfFile = "T2S12E.pdf", .PdfIndex = 5,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 5, .Title = "S12 Resources 5", .FTitle = "A12 Ressources 5",
                      .Tooltip = "S12 Resources 5", .FTooltip = "A12 Ressources 5"});
  const morvane::Formatter* signedAmount = Formats::CurrencyFormatter14();
  g.hidden({.name = "FEDE", .at = {1, 5}, .script = &SCH12_5_FEDE_Script});
  g.hidden({.name = "SCH12_5_16", .at = {1, 22}, .script = &SCH12_5_SCH12_5_16_Script});
  g.hidden({.name = "SCH12_5_17", .at = {1, 39}, .script = &SCH12_5_SCH12_5_17_Script});
  g.hidden({.name = "S12Part6Used", .at = {1, 56}, .script = &SCH12_5_S12Part6Used_Script});
  // Not applicable: line 560 has no column-1 amount.
  g.label({.name = "SCH12_5_6", .at = {556, rowY(3)}, .frAt = At{520, rowFrY(3)}, .size = {53, 16}, .font = Fonts::Font3(),
           .text = "N/A", .frText = "N/A", .hAlign = 2, .vAlign = 3});
  int tabIndex = 1;
  for (const Cell& cell : kContinuity) {
    const bool keyed = isKeyed(cell.kind);
    g.field({.name = cell.name, .at = {columnX(cell.column), rowY(cell.row)}, .frAt = At{columnFrX(cell.column), rowFrY(cell.row)},
             .size = {81, 16}, .font = Fonts::Font3(), .script = cell.script, .tabIndex = tabIndex++, .dataEntry = keyed,
             .calculated = !keyed, .vAlign = keyed ? 3 : 2, .format = formatOf(cell.kind)});
  }
  g.label({.name = "SCH12_5_62", .at = {73, 423}, .size = {6, 15}, .frSize = Size{388, 15}, .font = Fonts::Font3(), .text = " ",
           .frText = "Les remarques n'étaient pas saisies en français.  Voir le texte anglais."});
  g.field({.name = "S12Line530", .at = {543, 526}, .frAt = At{491, 615}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++});
  g.label({.name = "SCH12_5_73", .at = {393, 615}, .size = {9, 15}, .frSize = Size{31, 15}, .font = Fonts::Font2(), .text = " ",
           .frText = "530", .pdfText = true});
  g.field({.name = "S12Line580", .at = {678, 526}, .frAt = At{664, 615}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++});
  // The summary of the foreign claims; line kk goes to Schedule 1 line 345.
  g.field({.name = "seeCalc480", .at = {kSummaryX, 556}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_5.S12Line520",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.field({.name = "seeCalc481", .at = {kSummaryX, 576}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_5.S12Line570",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.field({.name = "seeCalc482", .at = {kSummaryX, 596}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_6.SCH12_6_65",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.field({.name = "seeCalc483", .at = {kSummaryX, 616}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_7.SCH12_6_131",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.label({.name = "SCH12_5_79", .at = {447, 679}, .size = {9, 15}, .frSize = Size{198, 15}, .font = Fonts::Font2(), .text = " ",
           .frText = "Inscrivez vos montants ci-dessus", .pdfText = true});
  g.field({.name = "seeCalc484", .at = {kSummaryX, 636}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_8.SCH12_7_64",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.field({.name = "seeCalc485", .at = {kSummaryX, 656}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH12_9.SCH12_7_124",
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.field({.name = "S12Linekk", .at = {kSummaryX, 676}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH12_5_S12Linekk_Script,
           .tabIndex = tabIndex++, .vAlign = 2, .format = signedAmount});
  g.hidden({.name = "SCH12_5_26", .at = {778, 994}, .copyOf = "S12.PrintResources"});
  g.field({.name = "SCH12_5_27", .at = {292, 1016}, .frAt = At{659, 1015}, .size = {190, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &SCH12_5_SCH12_5_27_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
