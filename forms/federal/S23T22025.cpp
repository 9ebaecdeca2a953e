// Schedule 23, "S23 Associates": the agreement among associated CCPCs to
// allocate the business limit, five corporations a copy, drawn over the
// government's page; only the values, line 075's buttons and a few notes are drawn.
#include "federal/S23T22025.h"

#include <optional>
#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S23T22025;

namespace {

enum class Column { Name, Number, Code, Share, Limit, Percent, Allocated };

// One cell of the five rows: its column, row and script; only row 1 jumps
// to the workchart.
struct RowCell {
  std::string_view name;
  morvane::ScriptFn script;
  int row;
  Column column;
  std::optional<std::string_view> jump;
};

// clang-format off
constexpr RowCell kRowCells[] = {
  { "S23_15",    &S::S23_RowName_Script,      1, Column::Name,      {"AssociateWorkchart.Associate_CorpName"} },
  { "S23_20",    &S::S23_RowNumber_Script,    1, Column::Number,    {"AssociateWorkchart.Associate_FedBN"} },
  { "S23_22",    &S::S23_RowCode_Script,      1, Column::Code,      {} },
  { "S23_30",    &S::S23_S23_30_Script,       1, Column::Share,     {} },
  { "S23_24",    &S::S23_RowLimit_Script,     1, Column::Limit,     {"AssociateWorkchart.BusinessLimit"} },
  { "S23_26",    &S::S23_RowPercent_Script,   1, Column::Percent,   {"AssociateWorkchart.BusLimitPercent"} },
  { "BusLimit1", &S::S23_RowAllocated_Script, 1, Column::Allocated, {"AssociateWorkchart.Associate_ReducedBusLimit"} },
  { "S23_35",    &S::S23_RowName_Script,      2, Column::Name,      {} },
  { "S23_40",    &S::S23_RowNumber_Script,    2, Column::Number,    {} },
  { "S23_42",    &S::S23_RowCode_Script,      2, Column::Code,      {} },
  { "S23_50",    &S::S23_S23_50_Script,       2, Column::Share,     {} },
  { "S23_44",    &S::S23_RowLimit_Script,     2, Column::Limit,     {} },
  { "S23_46",    &S::S23_RowPercent_Script,   2, Column::Percent,   {} },
  { "BusLimit2", &S::S23_RowAllocated_Script, 2, Column::Allocated, {} },
  { "S23_55",    &S::S23_RowName_Script,      3, Column::Name,      {} },
  { "S23_60",    &S::S23_RowNumber_Script,    3, Column::Number,    {} },
  { "S23_62",    &S::S23_RowCode_Script,      3, Column::Code,      {} },
  { "S23_70",    &S::S23_S23_70_Script,       3, Column::Share,     {} },
  { "S23_64",    &S::S23_RowLimit_Script,     3, Column::Limit,     {} },
  { "S23_66",    &S::S23_RowPercent_Script,   3, Column::Percent,   {} },
  { "BusLimit3", &S::S23_RowAllocated_Script, 3, Column::Allocated, {} },
  { "S23_75",    &S::S23_RowName_Script,      4, Column::Name,      {} },
  { "S23_80",    &S::S23_RowNumber_Script,    4, Column::Number,    {} },
  { "S23_82",    &S::S23_RowCode_Script,      4, Column::Code,      {} },
  { "S23_90",    &S::S23_S23_90_Script,       4, Column::Share,     {} },
  { "S23_84",    &S::S23_RowLimit_Script,     4, Column::Limit,     {} },
  { "S23_86",    &S::S23_RowPercent_Script,   4, Column::Percent,   {} },
  { "BusLimit4", &S::S23_RowAllocated_Script, 4, Column::Allocated, {} },
  { "S23_95",    &S::S23_RowName_Script,      5, Column::Name,      {} },
  { "S23_100",   &S::S23_RowNumber_Script,    5, Column::Number,    {} },
  { "S23_102",   &S::S23_RowCode_Script,      5, Column::Code,      {} },
  { "S23_110",   &S::S23_S23_110_Script,      5, Column::Share,     {} },
  { "S23_104",   &S::S23_RowLimit_Script,     5, Column::Limit,     {} },
  { "S23_106",   &S::S23_RowPercent_Script,   5, Column::Percent,   {} },
  { "BusLimit5", &S::S23_RowAllocated_Script, 5, Column::Allocated, {} },
};

// The tops of rows 1 to 5 in English and French.
constexpr int kRowY[] = {710, 726, 741, 757, 773};
constexpr int kFrRowY[] = {719, 735, 751, 767, 783};
// clang-format on

// Where a column stands: x and width in English and French, and its table index.
struct ColumnLayout {
  int x;
  int width;
  int frX;
  int frWidth;
  int tableIndex;
};

ColumnLayout layoutOf(Column column) {
  switch (column) {
    case Column::Name: return {42, 222, 45, 290, 2};
    case Column::Number: return {267, 108, 339, 100, 7};
    case Column::Code: return {378, 70, 441, 48, 9};
    case Column::Limit: return {451, 128, 492, 112, 11};
    case Column::Percent: return {584, 85, 607, 70, 13};
    case Column::Allocated: return {673, 81, 680, 81, 14};
    case Column::Share: break;
  }
  return {};
}

void addRowCell(PageBuilder& g, const RowCell& cell, int tabIndex) {
  const int y = kRowY[cell.row - 1];
  const int frY = kFrRowY[cell.row - 1];
  if (cell.column == Column::Share) {
    g.hidden({.name = cell.name, .at = {790, y}, .size = {20, 16}, .script = cell.script, .format = Formats::NumericFormatter2()});
    return;
  }
  const ColumnLayout at = layoutOf(cell.column);
  const morvane::TableCell tc{"S23List", at.tableIndex, false, 0};
  switch (cell.column) {
    case Column::Name:
      g.field({.name = cell.name, .at = {at.x, y}, .frAt = At{at.frX, frY}, .size = {at.width, 16}, .frSize = Size{at.frWidth, 16},
               .script = cell.script, .tabIndex = tabIndex, .hAlign = 1, .vAlign = 3, .jump = cell.jump, .cell = tc,
               .format = Formats::TextFormatter1()});
      break;
    case Column::Number:
      g.field({.name = cell.name, .at = {at.x, y}, .frAt = At{at.frX, frY}, .size = {at.width, 16}, .frSize = Size{at.frWidth, 16},
               .font = Fonts::Font7(), .script = cell.script, .tabIndex = tabIndex, .immutable = true, .hAlign = 2, .vAlign = 3,
               .jump = cell.jump, .cell = tc, .format = Formats::FederalBusinessNumberFormatter2()});
      break;
    case Column::Code:
      g.field({.name = cell.name, .at = {at.x, y}, .frAt = At{at.frX, frY}, .size = {at.width, 16}, .frSize = Size{at.frWidth, 16},
               .script = cell.script, .tabIndex = tabIndex, .hAlign = 2, .vAlign = 3, .jump = cell.jump, .cell = tc,
               .format = Formats::TextFormatter2()});
      break;
    case Column::Percent:
      g.field({.name = cell.name, .at = {at.x, y}, .frAt = At{at.frX, frY}, .size = {at.width, 16}, .frSize = Size{at.frWidth, 16},
               .script = cell.script, .tabIndex = tabIndex, .hAlign = 2, .vAlign = 3, .jump = cell.jump, .cell = tc,
               .format = Formats::PercentWithoutSignFormatter2()});
      break;
    default:
      g.field({.name = cell.name, .at = {at.x, y}, .frAt = At{at.frX, frY}, .size = {at.width, 16}, .frSize = Size{at.frWidth, 16},
               .script = cell.script, .tabIndex = tabIndex, .hAlign = 3, .vAlign = 2, .jump = cell.jump, .cell = tc,
               .format = Formats::CurrencyFormatter2()});
      break;
  }
}

// The page heading, line 050, line 075 and the notes of the first lines.
void addHeading(PageBuilder& g) {
  g.hidden({.name = "S23_2", .at = {790, 5}, .script = &S::S23_S23_2_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S23_3", .at = {710, 75}, .frAt = At{696, 18}, .size = {40, 16}, .font = Fonts::Font7(), .script = &S::S23_S23_3_Script,
           .tabIndex = 1, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S23Page", .at = {769, 75}, .frAt = At{755, 18}, .size = {20, 16}, .font = Fonts::Font7(), .script = &S::S23_S23Page_Script,
           .tabIndex = 2, .zeroSuppress = false, .hAlign = 3, .vAlign = 2, .format = Formats::NumericFormatter4()});
  g.function({.name = "S23MultiplePageInclude", .at = {790, 22}, .script = &S::S23_S23MultiplePageInclude_Script,
              .format = Formats::DefaultFormatter1()});
  g.label({.name = "S23_141", .at = {42, 420}, .size = {6, 16}, .frSize = Size{300, 16}, .text = " ",
           .frText = "calculer la réduction du plafond des affaires."});
  g.label({.name = "S23_143", .at = {42, 440}, .size = {6, 16}, .frSize = Size{640, 16}, .text = " ",
           .frText = "• Une SPCC associée qui a plus d'une année d'imposition se terminant dans l'année civile, doit produire une "});
  g.hidden({.name = "S23Report", .at = {790, 39}, .script = &S::S23_S23Report_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S23Line050", .at = {642, 552}, .frAt = At{616, 569}, .size = {63, 16}, .frSize = Size{75, 16}, .font = Fonts::Font2(),
           .script = &S::S23_S23Line050_Script, .tabIndex = 3, .immutable = true, .kerning = 4, .hAlign = 1, .vAlign = 3,
           .format = Formats::DateYearFormatter1()});
  g.hidden({.name = "S23_9", .at = {790, 56}, .script = &S::S23_S23_9_Script, .format = Formats::NumericFormatter2()});
  g.radio({.name = "S23Line075", .group = "S23Line075gp", .at = {651, 587}, .frAt = At{653, 607}, .tabIndex = 4, .dataEntry = true,
           .calculated = false});
  g.radio({.name = "S23_11", .group = "S23Line075gp", .at = {722, 587}, .frAt = At{729, 607}, .script = &S::S23_S23_11_Script,
           .tabIndex = 5, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S23_12", .at = {790, 73}, .script = &S::S23_S23_12_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S23_184", .at = {42, 640}, .size = {6, 16}, .frSize = Size{80, 16}, .text = " ", .frText = "associées"});
  g.hidden({.name = "S23_1", .at = {790, 90}, .script = &S::S23_S23_1_Script, .format = Formats::NumericFormatter2()});
}

void addRows(PageBuilder& g) {
  int tabIndex = 6;
  for (const RowCell& cell : kRowCells) {
    addRowCell(g, cell, tabIndex++);
    if (cell.name == "S23_75") {
      g.label({.name = "S23_192", .at = {600, 790}, .frAt = At{600, 802}, .size = {60, 16}, .text = "Total", .frText = "Totaux"});
    }
    if (cell.name == "S23_95") {
      g.label({.name = "S23_193", .at = {42, 815}, .frAt = At{45, 827}, .size = {420, 16},
               .text = "*  See additional notes in Orvanta pages help - option-click here.",
               .frText = "* Voir les remarques dans l'Aide des pages de Orvanta."});
    }
  }
}

void addTotals(PageBuilder& g) {
  g.label({.name = "S23_194", .at = {42, 835}, .frAt = At{45, 847}, .size = {520, 16},
           .text = "If the taxation year is less than 51 weeks, enter the corporation's prorated business limit:",
           .frText = "Si l'année d'imposition est de moins de 51 semaines, le plafond des affaires au prorata."});
  g.hidden({.name = "S23_116", .at = {790, 790}, .script = &S::S23_S23_116_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "AssociateLimit1", .at = {790, 807}, .script = &S::S23_AssociateLimit1_Script, .format = Formats::NumericFormatter2()});
  g.field({.name = "S23_115", .at = {673, 788}, .frAt = At{680, 800}, .size = {81, 16}, .script = &S::S23_S23_115_Script, .tabIndex = 41,
           .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S23_128", .at = {790, 824}, .script = &S::S23_S23_128_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S23_124", .at = {790, 841}, .script = &S::S23_S23_124_Script, .format = Formats::NumericFormatter2()});
  g.field({.name = "S23_125", .at = {315, 1036}, .frAt = At{579, 1023}, .size = {206, 16}, .frSize = Size{53, 16},
           .script = &S::S23_S23_125_Script, .tabIndex = 42, .zeroSuppress = false, .hAlign = 2, .vAlign = 3,
           .format = Formats::TextFormatter2()});
}

}  // namespace

morvane::Page* S23T22025::S23_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S23_124", .Name = "S23", .PdfFile = "T2S23E.pdf", .PdfIndex = 1,
                      .FrPdfFile = "T2S23F.pdf", .frPdfIndex = 1, .Title = "S23 Associates", .FTitle = "A23 Associés",
                      .Tooltip = "S23 Associates", .FTooltip = "A23 Associés"});
  addHeading(g);
  addRows(g);
  addTotals(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S23());
  return g.page();
}

}  // namespace sabrenix
