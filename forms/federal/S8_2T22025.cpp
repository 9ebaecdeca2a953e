// Schedule 8, page 3: the further columns of the eight class rows, the totals
// of recapture, terminal loss and CCA, and the hidden running totals of the
// main page's columns, drawn over page 3 of the schedule's background.
#include "federal/S8_2T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;
using S = S8_2T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  std::optional<std::string_view> jump;
  int row;
  int column;
};

// A column of the rows; a field index of -1 carries no table keys.
struct RowColumn {
  int x;
  int frX;
  int width;
  FormatFn format;
  int hAlign;
  int vAlign;
  bool immutable;
  int fieldIndex;
  bool hidden;
};

// clang-format off
constexpr RowColumn kColumns[] = {
  // x    frX  w   format                          h  v  immutable index hidden
  {  51, 158, 81, &Formats::CurrencyFormatter2,  3, 2, true,   9, false },  // column 17
  { 196, 259, 81, &Formats::CurrencyFormatter2,  3, 2, true,   9, false },  // column 18
  { 386, 362, 81, &Formats::CurrencyFormatter2,  3, 2, false, 10, false },  // column 19 (line 224)
  { 486, 486, 10, &Formats::DefaultFormatter1,   1, 2, false,  9, true  },  // net additions (line 211)
  { 544, 483, 40, &Formats::TextFormatter2,      2, 3, false, 12, false },  // rate
  { 609, 566, 81, &Formats::CurrencyFormatter2,  3, 2, true,  13, false },  // recapture
  { 702, 665, 81, &Formats::CurrencyFormatter2,  3, 2, false, 14, false },  // terminal loss
  { 821, 803, 81, &Formats::CurrencyFormatter2,  3, 2, false, 15, false },  // CCA
  { 941, 930, 68, &Formats::CurrencyFormatter2,  3, 2, false, -1, false },  // UCC at the end of the year
};

constexpr int kFrenchRowY[] = {610, 629, 648, 665, 682, 699, 715, 734};

constexpr Cell kCells[] = {
  { "CCA_Col11_1", &S::S8_2_CCA_Col11_1_Script, std::nullopt, 0, 0 },
  { "CCA_Col12_1", &S::S8_2_CCA_Col12_1_Script, std::nullopt, 0, 1 },
  { "S8_20", &S::S8_2_S8_20_Script, std::nullopt, 0, 2 },
  { "CCAHalfYear1", &S::S8_2_CCAHalfYear1_Script, std::nullopt, 0, 3 },
  { "CCARate1", &S::S8_2_CCARate1_Script, "S8Workchart.S8W_FedCCARate", 0, 4 },
  { "S8_23", &S::S8_2_S8_23_Script, std::nullopt, 0, 5 },
  { "S8_24", &S::S8_2_S8_24_Script, std::nullopt, 0, 6 },
  { "S8_25", &S::S8_2_S8_25_Script, "S8Workchart.S8W_FedCCAClaimed", 0, 7 },
  { "UCC1", &S::S8_2_UCC1_Script, "S8Workchart.S8W_FedUCCEnd", 0, 8 },
  { "CCA_Col11_2", &S::S8_2_CCA_Col11_2_Script, std::nullopt, 1, 0 },
  { "CCA_Col12_2", &S::S8_2_CCA_Col12_2_Script, std::nullopt, 1, 1 },
  { "S8_38", &S::S8_2_S8_38_Script, std::nullopt, 1, 2 },
  { "CCAHalfYear2", &S::S8_2_CCAHalfYear2_Script, std::nullopt, 1, 3 },
  { "CCARate2", &S::S8_2_CCARate2_Script, std::nullopt, 1, 4 },
  { "S8_41", &S::S8_2_S8_41_Script, std::nullopt, 1, 5 },
  { "S8_42", &S::S8_2_S8_42_Script, std::nullopt, 1, 6 },
  { "S8_43", &S::S8_2_S8_43_Script, std::nullopt, 1, 7 },
  { "UCC2", &S::S8_2_UCC2_Script, std::nullopt, 1, 8 },
  { "CCA_Col11_3", &S::S8_2_CCA_Col11__Script, std::nullopt, 2, 0 },
  { "CCA_Col12_3", &S::S8_2_CCA_Col12__Script, std::nullopt, 2, 1 },
  { "S8_56", &S::S8_2_Column19_Script, std::nullopt, 2, 2 },
  { "CCAHalfYear3", &S::S8_2_CCAHalfYear_Script, std::nullopt, 2, 3 },
  { "CCARate3", &S::S8_2_CCARate_Script, std::nullopt, 2, 4 },
  { "S8_59", &S::S8_2_Recapture_Script, std::nullopt, 2, 5 },
  { "S8_60", &S::S8_2_TerminalLoss_Script, std::nullopt, 2, 6 },
  { "S8_61", &S::S8_2_ClassCCA_Script, std::nullopt, 2, 7 },
  { "UCC3", &S::S8_2_UCC_Script, std::nullopt, 2, 8 },
  { "CCA_Col11_4", &S::S8_2_CCA_Col11__Script, std::nullopt, 3, 0 },
  { "CCA_Col12_4", &S::S8_2_CCA_Col12__Script, std::nullopt, 3, 1 },
  { "S8_74", &S::S8_2_Column19_Script, std::nullopt, 3, 2 },
  { "CCAHalfYear4", &S::S8_2_CCAHalfYear_Script, std::nullopt, 3, 3 },
  { "CCARate4", &S::S8_2_CCARate_Script, std::nullopt, 3, 4 },
  { "S8_77", &S::S8_2_Recapture_Script, std::nullopt, 3, 5 },
  { "S8_78", &S::S8_2_TerminalLoss_Script, std::nullopt, 3, 6 },
  { "S8_79", &S::S8_2_ClassCCA_Script, std::nullopt, 3, 7 },
  { "UCC4", &S::S8_2_UCC_Script, std::nullopt, 3, 8 },
  { "CCA_Col11_5", &S::S8_2_CCA_Col11__Script, std::nullopt, 4, 0 },
  { "CCA_Col12_5", &S::S8_2_CCA_Col12__Script, std::nullopt, 4, 1 },
  { "S8_92", &S::S8_2_Column19_Script, std::nullopt, 4, 2 },
  { "CCAHalfYear5", &S::S8_2_CCAHalfYear_Script, std::nullopt, 4, 3 },
  { "CCARate5", &S::S8_2_CCARate_Script, std::nullopt, 4, 4 },
  { "S8_95", &S::S8_2_Recapture_Script, std::nullopt, 4, 5 },
  { "S8_96", &S::S8_2_TerminalLoss_Script, std::nullopt, 4, 6 },
  { "S8_97", &S::S8_2_ClassCCA_Script, std::nullopt, 4, 7 },
  { "UCC5", &S::S8_2_UCC_Script, std::nullopt, 4, 8 },
  { "CCA_Col11_6", &S::S8_2_CCA_Col11__Script, std::nullopt, 5, 0 },
  { "CCA_Col12_6", &S::S8_2_CCA_Col12__Script, std::nullopt, 5, 1 },
  { "S8_110", &S::S8_2_Column19_Script, std::nullopt, 5, 2 },
  { "CCAHalfYear6", &S::S8_2_CCAHalfYear_Script, std::nullopt, 5, 3 },
  { "CCARate6", &S::S8_2_CCARate_Script, std::nullopt, 5, 4 },
  { "S8_113", &S::S8_2_Recapture_Script, std::nullopt, 5, 5 },
  { "S8_114", &S::S8_2_TerminalLoss_Script, std::nullopt, 5, 6 },
  { "S8_115", &S::S8_2_ClassCCA_Script, std::nullopt, 5, 7 },
  { "UCC6", &S::S8_2_UCC_Script, std::nullopt, 5, 8 },
  { "CCA_Col11_7", &S::S8_2_CCA_Col11__Script, std::nullopt, 6, 0 },
  { "CCA_Col12_7", &S::S8_2_CCA_Col12__Script, std::nullopt, 6, 1 },
  { "S8_128", &S::S8_2_Column19_Script, std::nullopt, 6, 2 },
  { "CCAHalfYear7", &S::S8_2_CCAHalfYear_Script, std::nullopt, 6, 3 },
  { "CCARate7", &S::S8_2_CCARate_Script, std::nullopt, 6, 4 },
  { "S8_131", &S::S8_2_Recapture_Script, std::nullopt, 6, 5 },
  { "S8_132", &S::S8_2_TerminalLoss_Script, std::nullopt, 6, 6 },
  { "S8_133", &S::S8_2_ClassCCA_Script, std::nullopt, 6, 7 },
  { "UCC7", &S::S8_2_UCC_Script, std::nullopt, 6, 8 },
  { "CCA_Col11_8", &S::S8_2_CCA_Col11__Script, std::nullopt, 7, 0 },
  { "CCA_Col12_8", &S::S8_2_CCA_Col12__Script, std::nullopt, 7, 1 },
  { "S8_146", &S::S8_2_Column19_Script, std::nullopt, 7, 2 },
  { "CCAHalfYear8", &S::S8_2_CCAHalfYear_Script, std::nullopt, 7, 3 },
  { "CCARate8", &S::S8_2_CCARate_Script, std::nullopt, 7, 4 },
  { "S8_149", &S::S8_2_Recapture_Script, std::nullopt, 7, 5 },
  { "S8_150", &S::S8_2_TerminalLoss_Script, std::nullopt, 7, 6 },
  { "S8_151", &S::S8_2_ClassCCA_Script, std::nullopt, 7, 7 },
  { "UCC8", &S::S8_2_UCC_Script, std::nullopt, 7, 8 },};

// The hidden total on each row line, with its table key where it has one.
struct RowTotal {
  std::string_view name;
  morvane::ScriptFn script;
  int fieldIndex;
};

constexpr RowTotal kRowTotals[] = {
  { "S8_310",     &S::S8_2_S8_310_Script,     12 },
  { "S8_311",     &S::S8_2_S8_311_Script,     13 },
  { "S8_312",     &S::S8_2_S8_312_Script,     14 },
  { "S8_313",     &S::S8_2_S8_313_Script,     15 },
  { "S8_314",     &S::S8_2_S8_314_Script,     -1 },
  { "S8_315",     &S::S8_2_S8_315_Script,     -1 },
  { "S8_316",     &S::S8_2_S8_316_Script,     -1 },
  { "UCCForward", &S::S8_2_UCCForward_Script, -1 },
};
// clang-format on

std::optional<morvane::TableCell> tableKeys(int fieldIndex) {
  if (fieldIndex < 0) return std::nullopt;
  return morvane::TableCell{"S8CCA", fieldIndex, false, 0};
}

void addRows(PageBuilder& g) {
  int tab = 1;
  for (const Cell& cell : kCells) {
    const RowColumn& c = kColumns[cell.column];
    const int y = cell.column == 3 && cell.row == 2 ? 290 : 257 + 16 * cell.row;
    const int rateShift = cell.column == 4 && cell.row == 2 ? 1 : 0;
    if (c.hidden) {
      g.hidden({.name = cell.name, .at = {c.x, y}, .size = {c.width, 16}, .script = cell.script, .cell = tableKeys(c.fieldIndex),
                .format = c.format()});
    } else {
      g.field({.name = cell.name, .at = {c.x + rateShift, y}, .frAt = At{c.frX + rateShift, kFrenchRowY[cell.row]},
               .size = {c.width, 16}, .script = cell.script, .tabIndex = tab, .immutable = c.immutable, .hAlign = c.hAlign,
               .vAlign = c.vAlign, .jump = cell.jump, .cell = tableKeys(c.fieldIndex), .format = c.format()});
    }
    ++tab;
    if (cell.column == 7 && cell.row == 0) {
      g.label({.name = "S8_556", .at = {920, 251}, .frAt = At{942, 604}, .size = {0, 0}, .frSize = Size{63, 15}, .text = "",
               .frText = "de l'ann\u00e9e", .hAlign = 2});
      ++tab;
    }
    if (cell.column == 8) {
      const RowTotal& total = kRowTotals[cell.row];
      g.hidden({.name = total.name, .at = {1020, y}, .size = {28, 16}, .script = total.script, .cell = tableKeys(total.fieldIndex),
                .format = Formats::DefaultFormatter1()});
      ++tab;
    }
  }
}

}  // namespace

morvane::Page* S8_2T22025::S8_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S8Print", .Name = "S8_2", .PdfFile = "T2S8.pdf", .PdfIndex = 3});
  addRows(g);

  // --- Totals of recapture, terminal loss and CCA over the copies.
  g.field({.name = "CCARecapture", .at = {609, 385}, .frAt = At{566, 755}, .size = {81, 16}, .script = &S8_2_CCARecapture_Script,
           .tabIndex = 81, .immutable = true, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "CCALosses", .at = {702, 385}, .frAt = At{665, 755}, .size = {81, 16}, .script = &S8_2_CCALosses_Script,
           .tabIndex = 82, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "CCA", .at = {821, 385}, .frAt = At{803, 755}, .size = {81, 16}, .script = &S8_2_CCA_Script,
           .tabIndex = 83, .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // --- Footer and print flag.
  g.field({.name = "S8Print2", .at = {384, 785}, .size = {232, 16}, .script = &S8_2_S8Print2_Script, .tabIndex = 85,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S8Print", .at = {1010, 777}, .script = &S8_2_S8Print_Script, .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
