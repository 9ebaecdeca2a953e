// Schedule 12, page 4, "S12 Resources 4": the CCOGPE continuity grid and its
// adjustment block, drawn over page 4 of the schedule's background.
#include "federal/S12_4T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S12_4T22025;

namespace {

enum class Kind { Entry, Marker, Calc, Pool, Claim };

// One cell of the grid: row 1 to 23, column 1 or 2.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int row;
  int column;
};

// clang-format off
const Cell kGrid[] = {
  { "S12Line400", nullptr,                     Kind::Entry,   1, 1 }, { "S12Line450",  nullptr,                     Kind::Entry,   1, 2 },
  { "S12Line405", nullptr,                     Kind::Entry,   2, 1 }, { "S12_4_5",     nullptr,                     Kind::Marker,  2, 2 },
  { "S12Line410", nullptr,                     Kind::Entry,   3, 1 }, { "S12Line455",  nullptr,                     Kind::Entry,   3, 2 },
  { "S12_4_8",    nullptr,                     Kind::Marker,  4, 1 }, { "S12Line460",  nullptr,                     Kind::Entry,   4, 2 },
  { "S12Line415", nullptr,                     Kind::Entry,   5, 1 }, { "S12_4_11",    nullptr,                     Kind::Marker,  5, 2 },
  { "S12Line420", nullptr,                     Kind::Entry,   6, 1 }, { "S12Line470",  nullptr,                     Kind::Entry,   6, 2 },
  { "S12Line425", nullptr,                     Kind::Entry,   7, 1 }, { "S12_4_15",    nullptr,                     Kind::Marker,  7, 2 },
  { "S12Line435", nullptr,                     Kind::Entry,   8, 1 }, { "S12Line485",  nullptr,                     Kind::Entry,   8, 2 },
  { "S12Line440", &S::S12_4_S12Line440_Script, Kind::Calc,    9, 1 }, { "S12Line490",  nullptr,                     Kind::Entry,   9, 2 },
  { "COGPool",    &S::S12_4_COGPool_Script,    Kind::Pool,   10, 1 }, { "S12_4_21",    &S::S12_4_S12_4_21_Script,   Kind::Pool,   10, 2 },
  { "S12Line446", nullptr,                     Kind::Entry,  11, 1 }, { "seeCalc1162", nullptr,                     Kind::Marker, 11, 2 },
  { "S12LineFF",  nullptr,                     Kind::Entry,  12, 1 }, { "seeCalc1163", nullptr,                     Kind::Marker, 12, 2 },
                                                                        { "seeCalc1164", nullptr,                     Kind::Marker, 13, 2 },
  { "S12Line447", &S::S12_4_S12Line447_Script, Kind::Calc,   14, 1 }, { "seeCalc1165", nullptr,                     Kind::Marker, 14, 2 },
  { "S12LineL",   &S::S12_4_S12LineL_Script,   Kind::Calc,   15, 1 }, { "seeCalc1166", nullptr,                     Kind::Marker, 15, 2 },
  { "S12Line451", &S::S12_4_S12Line451_Script, Kind::Calc,   16, 1 }, { "seeCalc1167", nullptr,                     Kind::Marker, 16, 2 },
  { "S12LineM",   &S::S12_4_S12LineM_Script,   Kind::Calc,   17, 1 }, { "seeCalc1168", nullptr,                     Kind::Marker, 17, 2 },
  { "S12LineN",   &S::S12_4_S12LineN_Script,   Kind::Calc,   18, 1 }, { "seeCalc1169", nullptr,                     Kind::Marker, 18, 2 },
  { "S12LineHH",  &S::S12_4_S12LineHH_Script,  Kind::Calc,   19, 1 }, { "seeCalc1170", nullptr,                     Kind::Marker, 19, 2 },
  { "S12LineII",  &S::S12_4_S12LineII_Script,  Kind::Calc,   20, 1 }, { "seeCalc1171", nullptr,                     Kind::Marker, 20, 2 },
  { "S12LineJJ",  &S::S12_4_S12LineJJ_Script,  Kind::Calc,   21, 1 }, { "seeCalc1172", nullptr,                     Kind::Marker, 21, 2 },
  { "S12Line445", &S::S12_4_S12Line445_Script, Kind::Claim,  22, 1 }, { "S12Line495",  &S::S12_4_S12Line495_Script, Kind::Claim,  22, 2 },
  { "S12Line449", &S::S12_4_S12Line449_Script, Kind::Calc,   23, 1 }, { "S12Line499",  &S::S12_4_S12Line499_Script, Kind::Calc,   23, 2 },
};
// clang-format on

// Rows 20 apart from 85, a wider step before the adjustment block and before
// the claims; the French grid keeps the English places.
constexpr int rowY(int row) { return 85 + 20 * (row - 1) + (row >= 11 ? 10 : 0) + (row >= 22 ? 10 : 0); }
constexpr int columnX(int column) { return column == 1 ? 537 : 679; }
constexpr int markerX(int column) { return column == 1 ? 551 : 693; }

constexpr bool isKeyed(Kind kind) { return kind == Kind::Entry || kind == Kind::Claim; }

const morvane::Formatter* formatOf(Kind kind) {
  if (isKeyed(kind)) return Formats::CurrencyFormatter1();
  return kind == Kind::Pool ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* S12_4T22025::S12_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S12_4_33", .Name = "S12_4", .PdfFile = "T2S12E.pdf", .PdfIndex = 4,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 4, .Title = "S12 Resources 4", .FTitle = "A12 Ressources 4",
                      .Tooltip = "S12 Resources 4", .FTooltip = "A12 Ressources 4"});
  g.hidden({.name = "CCOGPE", .at = {1, 5}, .script = &S12_4_CCOGPE_Script});
  g.hidden({.name = "S12_4_29", .at = {1, 22}, .script = &S12_4_S12_4_29_Script});
  g.hidden({.name = "S12_4_30", .at = {1, 39}, .script = &S12_4_S12_4_30_Script});
  g.hidden({.name = "S12Part5Used", .at = {1, 56}, .script = &S12_4_S12Part5Used_Script});
  g.hidden({.name = "S12_4_33", .at = {1, 92}, .copyOf = "S12.PrintResources"});
  int tabIndex = 1;
  for (const Cell& cell : kGrid) {
    if (cell.kind == Kind::Marker) {
      // Not applicable: the row has no amount in this column.
      g.label({.name = cell.name, .at = {markerX(cell.column), rowY(cell.row)}, .size = {53, 16}, .font = Fonts::Font3(),
               .text = "N/A", .frText = "s.o.", .hAlign = 2, .vAlign = 3});
      ++tabIndex;
      continue;
    }
    const bool keyed = isKeyed(cell.kind);
    g.field({.name = cell.name, .at = {columnX(cell.column), rowY(cell.row)}, .size = {81, 16}, .font = Fonts::Font3(),
             .script = cell.script, .tabIndex = tabIndex++, .dataEntry = keyed, .calculated = !keyed, .vAlign = keyed ? 3 : 2,
             .format = formatOf(cell.kind)});
  }
  // The summary of the claims below the grid.
  g.field({.name = "seeCalc478", .at = {679, 560}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S12_4.S12Line445",
           .tabIndex = tabIndex++, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc477", .at = {679, 580}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S12_4.S12Line495",
           .tabIndex = tabIndex++, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc476", .at = {679, 600}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S12_4_seeCalc476_Script,
           .tabIndex = tabIndex++, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  // The designation note, one language at a time.
  g.field({.name = "S12_4_26", .at = {40, 640}, .size = {480, 16}, .font = Fonts::Font3(), .script = &S12_4_S12_4_26_Script,
           .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S12_4_28", .at = {40, 640}, .size = {480, 16}, .font = Fonts::Font3(), .script = &S12_4_S12_4_28_Script,
           .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S12_4_34", .at = {330, 1002}, .size = {190, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S12_4_S12_4_34_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
