// Schedule 12, page 3, "S12 Resources 3": the CCDE continuity grid and its
// adjustment block, drawn over page 3 of the schedule's background.
#include "federal/S12_3T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S12_3T22025;

namespace {

enum class Kind { Entry, Marker, Calc, Pool, Claim };

// One cell of the grid: row 1 to 28, column 1 or 2.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int row;
  int column;
};

// clang-format off
const Cell kGrid[] = {
  { "S12Line300", nullptr,                     Kind::Entry,   1, 1 }, { "S12Line350",  nullptr,                     Kind::Entry,   1, 2 },
  { "S12Line303", nullptr,                     Kind::Entry,   2, 1 }, { "S12_3_5",     nullptr,                     Kind::Marker,  2, 2 },
  { "S12Line304", nullptr,                     Kind::Entry,   3, 1 }, { "S12_3_7",     nullptr,                     Kind::Entry,   3, 2 },
  { "S12Line305", nullptr,                     Kind::Entry,   4, 1 }, { "S12Line355",  nullptr,                     Kind::Entry,   4, 2 },
  { "S12_3_10",   nullptr,                     Kind::Marker,  5, 1 }, { "S12Line357",  nullptr,                     Kind::Entry,   5, 2 },
  { "S12Line310", nullptr,                     Kind::Entry,   6, 1 }, { "S12_3_13",    nullptr,                     Kind::Marker,  6, 2 },
  { "S12Line315", nullptr,                     Kind::Entry,   7, 1 }, { "S12Line365",  nullptr,                     Kind::Entry,   7, 2 },
  { "S12Line320", nullptr,                     Kind::Entry,   8, 1 }, { "S12_3_17",    nullptr,                     Kind::Marker,  8, 2 },
  { "S12Line325", nullptr,                     Kind::Entry,   9, 1 }, { "S12Line375",  nullptr,                     Kind::Entry,   9, 2 },
  { "S12Line330", &S::S12_3_S12Line330_Script, Kind::Calc,   10, 1 }, { "S12Line380",  &S::S12_3_S12Line380_Script, Kind::Calc,   10, 2 },
  { "S12Line335", &S::S12_3_S12Line335_Script, Kind::Claim,  11, 1 }, { "S12Line385",  nullptr,                     Kind::Entry,  11, 2 },
  { "S12Line340", nullptr,                     Kind::Entry,  12, 1 }, { "S12Line390",  nullptr,                     Kind::Entry,  12, 2 },
  { "S12Line343", nullptr,                     Kind::Entry,  13, 1 }, { "S12_3_27",    nullptr,                     Kind::Marker, 13, 2 },
  { "S12Line344", nullptr,                     Kind::Entry,  14, 1 }, { "S12_3_29",    nullptr,                     Kind::Entry,  14, 2 },
  { "S12_3_30",   &S::S12_3_S12_3_30_Script,   Kind::Pool,   15, 1 }, { "S12_3_31",    &S::S12_3_S12_3_31_Script,   Kind::Pool,   15, 2 },
  { "S12Line346", nullptr,                     Kind::Entry,  16, 1 }, { "seeCalc1151", nullptr,                     Kind::Marker, 16, 2 },
  { "S12LineAA",  nullptr,                     Kind::Entry,  17, 1 }, { "seeCalc1152", nullptr,                     Kind::Marker, 17, 2 },
  { "S12LineBB",  nullptr,                     Kind::Entry,  18, 1 }, { "seeCalc1153", nullptr,                     Kind::Marker, 18, 2 },
  { "S12Line347", &S::S12_3_S12Line347_Script, Kind::Calc,   19, 1 }, { "seeCalc1154", nullptr,                     Kind::Marker, 19, 2 },
  { "S12LineG",   &S::S12_3_S12LineG_Script,   Kind::Calc,   20, 1 }, { "seeCalc1155", nullptr,                     Kind::Marker, 20, 2 },
  { "S12Line370", &S::S12_3_S12Line370_Script, Kind::Calc,   21, 1 }, { "seeCalc1157", nullptr,                     Kind::Marker, 21, 2 },
  { "S12LineH",   &S::S12_3_S12LineH_Script,   Kind::Calc,   22, 1 }, { "seeCalc1156", nullptr,                     Kind::Marker, 22, 2 },
  { "S12LineI",   &S::S12_3_S12LineI_Script,   Kind::Calc,   23, 1 }, { "seeCalc1158", nullptr,                     Kind::Marker, 23, 2 },
  { "S12LineCC",  &S::S12_3_S12LineCC_Script,  Kind::Calc,   24, 1 }, { "seeCalc1159", nullptr,                     Kind::Marker, 24, 2 },
  { "S12LineDD",  &S::S12_3_S12LineDD_Script,  Kind::Calc,   25, 1 }, { "seeCalc1160", nullptr,                     Kind::Marker, 25, 2 },
  { "S12LineEE",  &S::S12_3_S12LineEE_Script,  Kind::Calc,   26, 1 }, { "seeCalc1161", nullptr,                     Kind::Marker, 26, 2 },
  { "S12Line345", &S::S12_3_S12Line345_Script, Kind::Claim,  27, 1 }, { "S12Line395",  &S::S12_3_S12Line395_Script, Kind::Claim,  27, 2 },
  { "S12Line349", &S::S12_3_S12Line349_Script, Kind::Calc,   28, 1 }, { "S12Line399",  &S::S12_3_S12Line399_Script, Kind::Calc,   28, 2 },
};
// clang-format on

// Rows 20 apart from 85, with wider steps before rows 13, 16 and 22; the
// French grid keeps the English places.
constexpr int rowY(int row) { return 85 + 20 * (row - 1) + (row >= 13 ? 10 : 0) + (row >= 16 ? 10 : 0) + (row >= 22 ? 9 : 0); }
constexpr int columnX(int column) { return column == 1 ? 537 : 679; }
constexpr int markerX(int column) { return column == 1 ? 547 : 692; }

constexpr bool isKeyed(Kind kind) { return kind == Kind::Entry || kind == Kind::Claim; }

const morvane::Formatter* formatOf(Kind kind) {
  if (isKeyed(kind)) return Formats::CurrencyFormatter1();
  return kind == Kind::Pool ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* S12_3T22025::S12_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S12_3_40", .Name = "S12_3", .PdfFile = "T2S12E.pdf", .PdfIndex = 3,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 3, .Title = "S12 Resources 3", .FTitle = "A12 Ressources 3",
                      .Tooltip = "S12 Resources 3", .FTooltip = "A12 Ressources 3"});
  g.hidden({.name = "CCDE", .at = {1, 5}, .script = &S12_3_CCDE_Script});
  g.hidden({.name = "S12_3_36", .at = {1, 22}, .script = &S12_3_S12_3_36_Script});
  g.hidden({.name = "S12_3_37", .at = {1, 39}, .script = &S12_3_S12_3_37_Script});
  g.hidden({.name = "S12Part4Used", .at = {1, 56}, .script = &S12_3_S12Part4Used_Script});
  g.hidden({.name = "S12_3_40", .at = {1, 84}, .copyOf = "S12.PrintResources"});
  int tabIndex = 6;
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
  g.field({.name = "seeCalc475", .at = {679, 680}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S12_3.S12Line345",
           .tabIndex = 62, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc474", .at = {679, 700}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S12_3.S12Line395",
           .tabIndex = 63, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc473", .at = {679, 720}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S12_3_seeCalc473_Script,
           .tabIndex = 64, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.label({.name = "S12_3_100", .at = {73, 775}, .size = {6, 15}, .frSize = Size{429, 15}, .font = Fonts::Font3(), .text = " ",
           .frText = "Le reste des remarques no sont pas saisies en français.  Voir le texte anglais."});
  g.field({.name = "S12_3_42", .at = {330, 1002}, .size = {190, 16}, .font = Fonts::Font3(), .script = &S12_3_S12_3_42_Script,
           .tabIndex = 66, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
