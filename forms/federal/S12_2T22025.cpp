// Schedule 12, page 2, "S12 Resources 2": the CCEE continuity grid drawn
// over page 2 of the schedule's background.
#include "federal/S12_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S12_2T22025;

namespace {

enum class Kind { Entry, Marker, Pool, Claim, Closing };

// One cell of the grid: row 1 to 16, column 1 or 2.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int row;
  int column;
};

// clang-format off
const Cell kGrid[] = {
  { "S12Line200", nullptr,                      Kind::Entry,   1, 1 }, { "S12Line250", nullptr,                      Kind::Entry,   1, 2 },
  { "S12Line205", nullptr,                      Kind::Entry,   2, 1 }, { "S12_2_5",    nullptr,                      Kind::Marker,  2, 2 },
  { "S12Line206", nullptr,                      Kind::Entry,   3, 1 }, { "S12_2_7",    nullptr,                      Kind::Entry,   3, 2 },
  { "S12Line210", nullptr,                      Kind::Entry,   4, 1 }, { "S12Line255", nullptr,                      Kind::Entry,   4, 2 },
  { "S12line215", nullptr,                      Kind::Entry,   5, 1 }, { "S12Line260", nullptr,                      Kind::Entry,   5, 2 },
  { "S12_2_12",   nullptr,                      Kind::Marker,  6, 1 }, { "S12Line265", nullptr,                      Kind::Entry,   6, 2 },
  { "S12Line217", nullptr,                      Kind::Entry,   7, 1 }, { "S12_2_15",   nullptr,                      Kind::Marker,  7, 2 },
  { "S12Line220", nullptr,                      Kind::Entry,   8, 1 }, { "S12_2_17",   nullptr,                      Kind::Marker,  8, 2 },
  { "S12line225", nullptr,                      Kind::Entry,   9, 1 }, { "S12_2_19",   nullptr,                      Kind::Marker,  9, 2 },
  { "S12Line230", nullptr,                      Kind::Entry,  10, 1 }, { "S12Line280", nullptr,                      Kind::Entry,  10, 2 },
  { "S12Line240", nullptr,                      Kind::Entry,  11, 1 }, { "S12line290", nullptr,                      Kind::Entry,  11, 2 },
  { "S12Line243", nullptr,                      Kind::Entry,  12, 1 }, { "S12_2_25",   nullptr,                      Kind::Marker, 12, 2 },
  { "S12Line244", nullptr,                      Kind::Entry,  13, 1 }, { "S12_2_27",   nullptr,                      Kind::Entry,  13, 2 },
  { "S12_2_28",   &S::S12_2_S12_2_28_Script,    Kind::Pool,   14, 1 }, { "S12_2_29",   &S::S12_2_S12_2_29_Script,    Kind::Pool,   14, 2 },
  { "S12Line245", &S::S12_2_S12Line245_Script,  Kind::Claim,  15, 1 }, { "S12Line295", &S::S12_2_S12Line295_Script,  Kind::Claim,  15, 2 },
  { "S12Line249", &S::S12_2_S12Line249_Script,  Kind::Closing, 16, 1 }, { "S12Line299", &S::S12_2_S12Line299_Script, Kind::Closing, 16, 2 },
};
// clang-format on

// English rows 20 apart from 95, with a wider step after row 11; French
// rows 32 apart from 103.
constexpr int rowY(int row) { return row <= 11 ? 95 + 20 * (row - 1) : 327 + 20 * (row - 12); }
constexpr int rowFrY(int row) { return 103 + 32 * (row - 1); }
constexpr int columnX(int column) { return column == 1 ? 541 : 678; }
constexpr int columnFrX(int column) { return column == 1 ? 493 : 661; }

constexpr bool isKeyed(Kind kind) { return kind == Kind::Entry || kind == Kind::Claim; }

const morvane::Formatter* formatOf(Kind kind) {
  if (isKeyed(kind)) return Formats::CurrencyFormatter1();
  return kind == Kind::Pool ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* S12_2T22025::S12_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S12_2_38", .Name = "S12_2", .PdfFile = "T2S12E.pdf", .PdfIndex = 2,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 2, .Title = "S12 Resources 2", .FTitle = "A12 Ressources 2",
                      .Tooltip = "S12 Resources 2", .FTooltip = "A12 Ressources 2"});
  g.hidden({.name = "CCEE", .at = {1, 5}, .script = &S12_2_CCEE_Script});
  g.hidden({.name = "S12_2_34", .at = {1, 22}, .script = &S12_2_S12_2_34_Script});
  g.hidden({.name = "S12_2_35", .at = {1, 39}, .script = &S12_2_S12_2_35_Script});
  g.hidden({.name = "S12Part3Used", .at = {1, 56}, .script = &S12_2_S12Part3Used_Script});
  g.hidden({.name = "S12_2_38", .at = {1, 73}, .copyOf = "S12.PrintResources"});
  int tabIndex = 6;
  for (const Cell& cell : kGrid) {
    if (cell.kind == Kind::Marker) {
      // Not applicable: the row has no amount in this column.
      g.label({.name = cell.name, .at = {columnX(cell.column) + 14, rowY(cell.row)}, .frAt = At{columnFrX(cell.column) + 14, rowFrY(cell.row)},
               .size = {53, 16}, .font = Fonts::Font3(), .text = "N/A", .frText = "N/A", .hAlign = 2, .vAlign = 3});
      ++tabIndex;
      continue;
    }
    const bool keyed = isKeyed(cell.kind);
    g.field({.name = cell.name, .at = {columnX(cell.column), rowY(cell.row)}, .frAt = At{columnFrX(cell.column), rowFrY(cell.row)},
             .size = {81, 16}, .font = Fonts::Font3(), .script = cell.script, .tabIndex = tabIndex++, .dataEntry = keyed,
             .calculated = !keyed, .vAlign = keyed ? 3 : 2, .format = formatOf(cell.kind)});
  }
  // The summary of the claims below the grid.
  g.field({.name = "seeCalc472", .at = {677, 440}, .frAt = At{661, 615}, .size = {81, 16}, .font = Fonts::Font3(),
           .copyOf = "S12_2.S12Line245", .tabIndex = 38, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc471", .at = {677, 461}, .frAt = At{661, 647}, .size = {81, 16}, .font = Fonts::Font3(),
           .copyOf = "S12_2.S12Line295", .tabIndex = 39, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc470", .at = {677, 480}, .frAt = At{661, 679}, .size = {81, 16}, .font = Fonts::Font3(),
           .script = &S12_2_seeCalc470_Script, .tabIndex = 40, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S12_2_40", .at = {330, 1015}, .size = {190, 16}, .font = Fonts::Font3(), .script = &S12_2_S12_2_40_Script,
           .tabIndex = 41, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
