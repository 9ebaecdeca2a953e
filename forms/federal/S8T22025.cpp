// Schedule 8, page 2, "S8 CCA": the class table in two bands of eight rows,
// the running totals of lines 236 and 238 and the page numbers, drawn over
// page 2 of the schedule's background.
#include "federal/S8T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S8T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

// One cell of a band: its field, script and jump target, row and column.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  std::optional<std::string_view> jump;
  int row;
  int column;
};

// A column of a band: English and French x and width, its index in the
// data group "S8CCA", formatter and alignment.
struct BandColumn {
  int x;
  int frX;
  int width;
  int frWidth;
  int fieldIndex;
  FormatFn format;
  int hAlign;
  int vAlign;
  bool immutable;
};

// clang-format off
constexpr BandColumn kFirstBandColumns[] = {
  // x    frX  w   frW  index format                            h  v  immutable
  {    6,  20, 22, 22,  2, &Formats::NumericFormatter9,        1, 3, false },  // row number
  {   52,  51, 31, 31,  3, &Formats::NumericTextFormatter2,    1, 3, false },  // class
  {  119,  89, 81, 72,  4, &Formats::CurrencyFormatter2,       3, 2, false },  // opening UCC
  {  243, 189, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // cost of additions
  {  377, 629, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // DIEP
  {  533, 446, 81, 72,  6, &Formats::CurrencyFormatter14,      3, 2, false },  // adjustments
  {  687, 578, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // line 221
  {  815, 705, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // line 222
  {  927, 821, 81, 72,  7, &Formats::CurrencyFormatter2,       3, 2, false },  // proceeds
};
constexpr BandColumn kSecondBandColumns[] = {
  {    8,  19, 22, 22,  2, &Formats::NumericFormatter9,        1, 3, false },  // row number
  {   52,  52, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // proceeds of DIEP
  {  167, 167, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // UCC, column 10
  {  279, 279, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // line 236
  {  391, 279, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // line 238
  {  509, 509, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // column 13
  {  629, 315, 81, 72,  5, &Formats::CurrencyFormatter2,       3, 2, false },  // line 225
  {  758, 928, 81, 70,  8, &Formats::CurrencyFormatter2,       3, 2, false },  // column 15
  {  895,  54, 81, 81,  9, &Formats::CurrencyFormatter2,       3, 2, true  },  // column 16
};

constexpr int kFirstBandY[] = {236, 252, 269, 284, 300, 316, 332, 348};
constexpr int kFirstBandFrY[] = {274, 293, 309, 327, 345, 363, 380, 397};
constexpr int kRowFlagY[] = {236, 252, 269, 284, 301, 317, 332, 351};
constexpr int kSecondBandY[] = {544, 560, 577, 592, 608, 624, 640, 656};
// French rows of the second band, by column: row numbers, UCC, column 16,
// and the first band's rows for line 225 and column 15.
constexpr int kSecondBandFrY[] = {546, 560, 576, 594, 608, 626, 641, 656};
constexpr int kRowNumberFrY[] = {612, 631, 647, 665, 683, 701, 718, 735};
constexpr int kUccFrY[] = {545, 559, 575, 593, 607, 625, 640, 655};
constexpr int kColumn16FrY[] = {610, 629, 648, 665, 682, 699, 715, 734};

constexpr Cell kFirstBand[] = {
  { "S8_12", &S::S8_RowNumber_Script, std::nullopt, 0, 0 },
  { "CCAClass1", &S::S8_CCAClass1_Script, "S8Workchart.SW8_CCAClass", 0, 1 },
  { "CCAUCC1", &S::S8_CCAUCC1_Script, "S8Workchart.S8W_FedUCCOpen", 0, 2 },
  { "CCAAddition1", &S::S8_CCAAddition1_Script, "S8Workchart.S8W_Fedhalfyear", 0, 3 },
  { "CCA_DIEP1", &S::S8_CCA_DIEP1_Script, "S8Workchart.S8W_FedDIEPCost", 0, 4 },
  { "CCAAdjustment1", &S::S8_CCAAdjustment1_Script, "S8Workchart.S8W_FedAdjust", 0, 5 },
  { "CCA_221_1", &S::S8_CCA_221_1_Script, std::nullopt, 0, 6 },
  { "CCA_222_1", &S::S8_CCA_222_1_Script, std::nullopt, 0, 7 },
  { "CCAProceeds1", &S::S8_CCAProceeds1_Script, "S8Workchart.S8W_FedPOD", 0, 8 },
  { "S8_30", &S::S8_RowNumber_Script, std::nullopt, 1, 0 },
  { "CCAClass2", &S::S8_CCAClass2_Script, std::nullopt, 1, 1 },
  { "CCAUCC2", &S::S8_CCAUCC2_Script, std::nullopt, 1, 2 },
  { "CCAAddition2", &S::S8_CCAAddition2_Script, std::nullopt, 1, 3 },
  { "CCA_DIEP2", &S::S8_CCA_DIEP2_Script, std::nullopt, 1, 4 },
  { "CCAAdjustment2", &S::S8_CCAAdjustment2_Script, std::nullopt, 1, 5 },
  { "CCA_221_2", &S::S8_CCA_221_2_Script, std::nullopt, 1, 6 },
  { "CCA_222_2", &S::S8_CCA_222_2_Script, std::nullopt, 1, 7 },
  { "CCAProceeds2", &S::S8_CCAProceeds2_Script, std::nullopt, 1, 8 },
  { "S8_48", &S::S8_RowNumber_Script, std::nullopt, 2, 0 },
  { "CCAClass3", &S::S8_CCAClass_Script, std::nullopt, 2, 1 },
  { "CCAUCC3", &S::S8_CCAUCC_Script, std::nullopt, 2, 2 },
  { "CCAAddition3", &S::S8_CCAAddition_Script, std::nullopt, 2, 3 },
  { "CCA_DIEP3", &S::S8_CCA_DIEP_Script, std::nullopt, 2, 4 },
  { "CCAAdjustment3", &S::S8_CCAAdjustment_Script, std::nullopt, 2, 5 },
  { "CCA_221_3", &S::S8_CCA_221__Script, std::nullopt, 2, 6 },
  { "CCA_222_3", &S::S8_CCA_222__Script, std::nullopt, 2, 7 },
  { "CCAProceeds3", &S::S8_CCAProceeds_Script, std::nullopt, 2, 8 },
  { "S8_66", &S::S8_RowNumber_Script, std::nullopt, 3, 0 },
  { "CCAClass4", &S::S8_CCAClass_Script, std::nullopt, 3, 1 },
  { "CCAUCC4", &S::S8_CCAUCC_Script, std::nullopt, 3, 2 },
  { "CCAAddition4", &S::S8_CCAAddition_Script, std::nullopt, 3, 3 },
  { "CCA_DIEP4", &S::S8_CCA_DIEP_Script, std::nullopt, 3, 4 },
  { "CCAAdjustment4", &S::S8_CCAAdjustment_Script, std::nullopt, 3, 5 },
  { "CCA_221_4", &S::S8_CCA_221__Script, std::nullopt, 3, 6 },
  { "CCA_222_4", &S::S8_CCA_222__Script, std::nullopt, 3, 7 },
  { "CCAProceeds4", &S::S8_CCAProceeds_Script, std::nullopt, 3, 8 },
  { "S8_84", &S::S8_RowNumber_Script, std::nullopt, 4, 0 },
  { "CCAClass5", &S::S8_CCAClass_Script, std::nullopt, 4, 1 },
  { "CCAUCC5", &S::S8_CCAUCC_Script, std::nullopt, 4, 2 },
  { "CCAAddition5", &S::S8_CCAAddition_Script, std::nullopt, 4, 3 },
  { "CCA_DIEP5", &S::S8_CCA_DIEP_Script, std::nullopt, 4, 4 },
  { "CCAAdjustment5", &S::S8_CCAAdjustment_Script, std::nullopt, 4, 5 },
  { "CCA_221_5", &S::S8_CCA_221__Script, std::nullopt, 4, 6 },
  { "CCA_222_5", &S::S8_CCA_222__Script, std::nullopt, 4, 7 },
  { "CCAProceeds5", &S::S8_CCAProceeds_Script, std::nullopt, 4, 8 },
  { "S8_102", &S::S8_RowNumber_Script, std::nullopt, 5, 0 },
  { "CCAClass6", &S::S8_CCAClass_Script, std::nullopt, 5, 1 },
  { "CCAUCC6", &S::S8_CCAUCC_Script, std::nullopt, 5, 2 },
  { "CCAAddition6", &S::S8_CCAAddition_Script, std::nullopt, 5, 3 },
  { "CCA_DIEP6", &S::S8_CCA_DIEP_Script, std::nullopt, 5, 4 },
  { "CCAAdjustment6", &S::S8_CCAAdjustment_Script, std::nullopt, 5, 5 },
  { "CCA_221_6", &S::S8_CCA_221__Script, std::nullopt, 5, 6 },
  { "CCA_222_6", &S::S8_CCA_222__Script, std::nullopt, 5, 7 },
  { "CCAProceeds6", &S::S8_CCAProceeds_Script, std::nullopt, 5, 8 },
  { "S8_120", &S::S8_RowNumber_Script, std::nullopt, 6, 0 },
  { "CCAClass7", &S::S8_CCAClass_Script, std::nullopt, 6, 1 },
  { "CCAUCC7", &S::S8_CCAUCC_Script, std::nullopt, 6, 2 },
  { "CCAAddition7", &S::S8_CCAAddition_Script, std::nullopt, 6, 3 },
  { "CCA_DIEP7", &S::S8_CCA_DIEP_Script, std::nullopt, 6, 4 },
  { "CCAAdjustment7", &S::S8_CCAAdjustment_Script, std::nullopt, 6, 5 },
  { "CCA_221_7", &S::S8_CCA_221__Script, std::nullopt, 6, 6 },
  { "CCA_222_7", &S::S8_CCA_222__Script, std::nullopt, 6, 7 },
  { "CCAProceeds7", &S::S8_CCAProceeds_Script, std::nullopt, 6, 8 },
  { "S8_138", &S::S8_RowNumber_Script, std::nullopt, 7, 0 },
  { "CCAClass8", &S::S8_CCAClass_Script, std::nullopt, 7, 1 },
  { "CCAUCC8", &S::S8_CCAUCC_Script, std::nullopt, 7, 2 },
  { "CCAAddition8", &S::S8_CCAAddition_Script, std::nullopt, 7, 3 },
  { "CCA_DIEP8", &S::S8_CCA_DIEP_Script, std::nullopt, 7, 4 },
  { "CCAAdjustment8", &S::S8_CCAAdjustment_Script, std::nullopt, 7, 5 },
  { "CCA_221_8", &S::S8_CCA_221__Script, std::nullopt, 7, 6 },
  { "CCA_222_8", &S::S8_CCA_222__Script, std::nullopt, 7, 7 },
  { "CCAProceeds8", &S::S8_CCAProceeds_Script, std::nullopt, 7, 8 },};

constexpr Cell kSecondBand[] = {
  { "seeCalc66", &S::S8_RowNumber_Script, std::nullopt, 0, 0 },
  { "CCA_DIEP_POD1", &S::S8_CCA_DIEP_POD1_Script, "S8Workchart.S8W_FedPOD_Diep", 0, 1 },
  { "CCA_UCC1", &S::S8_CCA_UCC1_Script, std::nullopt, 0, 2 },
  { "CCA_L2361", &S::S8_CCA_L2361_Script, std::nullopt, 0, 3 },
  { "CCA_L2381", &S::S8_CCA_L2381_Script, std::nullopt, 0, 4 },
  { "CCA_Col131", &S::S8_CCA_Col131_Script, std::nullopt, 0, 5 },
  { "CCA_AII1", &S::S8_CCA_AII1_Script, std::nullopt, 0, 6 },
  { "S8_18", &S::S8_S8_18_Script, std::nullopt, 0, 7 },
  { "CCA_Col10_1", &S::S8_CCA_Col10_1_Script, std::nullopt, 0, 8 },
  { "seeCalc70", &S::S8_RowNumber_Script, std::nullopt, 1, 0 },
  { "CCA_DIEP_POD2", &S::S8_CCA_DIEP_POD2_Script, std::nullopt, 1, 1 },
  { "CCA_UCC2", &S::S8_CCA_UCC2_Script, std::nullopt, 1, 2 },
  { "CCA_L2362", &S::S8_CCA_L2362_Script, std::nullopt, 1, 3 },
  { "CCA_L2382", &S::S8_CCA_L2382_Script, std::nullopt, 1, 4 },
  { "CCA_Col132", &S::S8_CCA_Col132_Script, std::nullopt, 1, 5 },
  { "CCA_AII2", &S::S8_CCA_AII2_Script, std::nullopt, 1, 6 },
  { "S8_36", &S::S8_S8_36_Script, std::nullopt, 1, 7 },
  { "CCA_Col10_2", &S::S8_CCA_Col10_2_Script, std::nullopt, 1, 8 },
  { "seeCalc76", &S::S8_RowNumber_Script, std::nullopt, 2, 0 },
  { "CCA_DIEP_POD3", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 2, 1 },
  { "CCA_UCC3", &S::S8_CCA_UCC_Script, std::nullopt, 2, 2 },
  { "CCA_L2363", &S::S8_CCA_L236_Script, std::nullopt, 2, 3 },
  { "CCA_L2383", &S::S8_CCA_L238_Script, std::nullopt, 2, 4 },
  { "CCA_Col133", &S::S8_CCA_Col13_Script, std::nullopt, 2, 5 },
  { "CCA_AII3", &S::S8_CCA_AII_Script, std::nullopt, 2, 6 },
  { "S8_54", &S::S8_RemainingUCC_Script, std::nullopt, 2, 7 },
  { "CCA_Col10_3", &S::S8_CCA_Col10__Script, std::nullopt, 2, 8 },
  { "seeCalc77", &S::S8_RowNumber_Script, std::nullopt, 3, 0 },
  { "CCA_DIEP_POD4", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 3, 1 },
  { "CCA_UCC4", &S::S8_CCA_UCC_Script, std::nullopt, 3, 2 },
  { "CCA_L2364", &S::S8_CCA_L236_Script, std::nullopt, 3, 3 },
  { "CCA_L2384", &S::S8_CCA_L238_Script, std::nullopt, 3, 4 },
  { "CCA_Col134", &S::S8_CCA_Col13_Script, std::nullopt, 3, 5 },
  { "CCA_AII4", &S::S8_CCA_AII_Script, std::nullopt, 3, 6 },
  { "S8_72", &S::S8_RemainingUCC_Script, std::nullopt, 3, 7 },
  { "CCA_Col10_4", &S::S8_CCA_Col10__Script, std::nullopt, 3, 8 },
  { "seeCalc78", &S::S8_RowNumber_Script, std::nullopt, 4, 0 },
  { "CCA_DIEP_POD5", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 4, 1 },
  { "CCA_UCC5", &S::S8_CCA_UCC_Script, std::nullopt, 4, 2 },
  { "CCA_L2365", &S::S8_CCA_L236_Script, std::nullopt, 4, 3 },
  { "CCA_L2385", &S::S8_CCA_L238_Script, std::nullopt, 4, 4 },
  { "CCA_Col135", &S::S8_CCA_Col13_Script, std::nullopt, 4, 5 },
  { "CCA_AII5", &S::S8_CCA_AII_Script, std::nullopt, 4, 6 },
  { "S8_90", &S::S8_RemainingUCC_Script, std::nullopt, 4, 7 },
  { "CCA_Col10_5", &S::S8_CCA_Col10__Script, std::nullopt, 4, 8 },
  { "seeCalc79", &S::S8_RowNumber_Script, std::nullopt, 5, 0 },
  { "CCA_DIEP_POD6", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 5, 1 },
  { "CCA_UCC6", &S::S8_CCA_UCC_Script, std::nullopt, 5, 2 },
  { "CCA_L2366", &S::S8_CCA_L236_Script, std::nullopt, 5, 3 },
  { "CCA_L2386", &S::S8_CCA_L238_Script, std::nullopt, 5, 4 },
  { "CCA_Col136", &S::S8_CCA_Col13_Script, std::nullopt, 5, 5 },
  { "CCA_AII6", &S::S8_CCA_AII_Script, std::nullopt, 5, 6 },
  { "S8_108", &S::S8_RemainingUCC_Script, std::nullopt, 5, 7 },
  { "CCA_Col10_6", &S::S8_CCA_Col10__Script, std::nullopt, 5, 8 },
  { "seeCalc81", &S::S8_RowNumber_Script, std::nullopt, 6, 0 },
  { "CCA_DIEP_POD7", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 6, 1 },
  { "CCA_UCC7", &S::S8_CCA_UCC_Script, std::nullopt, 6, 2 },
  { "CCA_L2367", &S::S8_CCA_L236_Script, std::nullopt, 6, 3 },
  { "CCA_L2387", &S::S8_CCA_L238_Script, std::nullopt, 6, 4 },
  { "CCA_Col137", &S::S8_CCA_Col13_Script, std::nullopt, 6, 5 },
  { "CCA_AII7", &S::S8_CCA_AII_Script, std::nullopt, 6, 6 },
  { "S8_126", &S::S8_RemainingUCC_Script, std::nullopt, 6, 7 },
  { "CCA_Col10_7", &S::S8_CCA_Col10__Script, std::nullopt, 6, 8 },
  { "seeCalc95", &S::S8_RowNumber_Script, std::nullopt, 7, 0 },
  { "CCA_DIEP_POD8", &S::S8_CCA_DIEP_POD_Script, std::nullopt, 7, 1 },
  { "CCA_UCC8", &S::S8_CCA_UCC_Script, std::nullopt, 7, 2 },
  { "CCA_L2368", &S::S8_CCA_L236_Script, std::nullopt, 7, 3 },
  { "CCA_L2388", &S::S8_CCA_L238_Script, std::nullopt, 7, 4 },
  { "CCA_Col138", &S::S8_CCA_Col13_Script, std::nullopt, 7, 5 },
  { "CCA_AII8", &S::S8_CCA_AII_Script, std::nullopt, 7, 6 },
  { "S8_144", &S::S8_RemainingUCC_Script, std::nullopt, 7, 7 },
  { "CCA_Col10_8", &S::S8_CCA_Col10__Script, std::nullopt, 7, 8 },};

struct RowFlag {
  std::string_view name;
  morvane::ScriptFn script;
};

constexpr RowFlag kRowFlags[] = {
  { "S8_10",  &S::S8_S8_10_Script },  { "S8_28",  &S::S8_S8_28_Script },  { "S8_46",  &S::S8_S8_46_Script },
  { "S8_64",  &S::S8_S8_64_Script },  { "S8_82",  &S::S8_S8_82_Script },  { "S8_100", &S::S8_S8_100_Script },
  { "S8_118", &S::S8_S8_118_Script }, { "S8_136", &S::S8_S8_136_Script },
};
// clang-format on

int secondBandFrenchY(int column, int row) {
  switch (column) {
    case 0: return kRowNumberFrY[row];
    case 2: return kUccFrY[row];
    case 6:
    case 7: return kFirstBandFrY[row];
    case 8: return kColumn16FrY[row];
    default: return kSecondBandFrY[row];
  }
}

void addFirstBand(PageBuilder& g) {
  for (const Cell& cell : kFirstBand) {
    const BandColumn& c = kFirstBandColumns[cell.column];
    const bool rowNumber = cell.column == 0;
    const int frWidth = cell.column == 1 && (cell.row == 1 || cell.row == 2) ? 33 : c.frWidth;
    g.field({.name = cell.name, .at = {c.x, kFirstBandY[cell.row]}, .frAt = At{c.frX, kFirstBandFrY[cell.row]},
             .size = {c.width, 16}, .frSize = Size{frWidth, 16}, .font = rowNumber ? Fonts::Font7() : Fonts::Font3(),
             .script = cell.script, .tabIndex = 11 + 10 * cell.row + cell.column, .zeroSuppress = !rowNumber,
             .immutable = c.immutable, .hAlign = c.hAlign, .vAlign = c.vAlign, .jump = cell.jump,
             .cell = morvane::TableCell{"S8CCA", c.fieldIndex, false, 0}, .format = c.format()});
    if (cell.column == 8) {
      const RowFlag& flag = kRowFlags[cell.row];
      g.hidden({.name = flag.name, .at = {cell.row == 0 ? 1030 : 1031, kRowFlagY[cell.row]}, .script = flag.script,
                .format = Formats::NumericFormatter2()});
    }
  }
}

void addSecondBand(PageBuilder& g) {
  for (const Cell& cell : kSecondBand) {
    const BandColumn& c = kSecondBandColumns[cell.column];
    const bool rowNumber = cell.column == 0;
    g.field({.name = cell.name, .at = {c.x, kSecondBandY[cell.row]}, .frAt = At{c.frX, secondBandFrenchY(cell.column, cell.row)},
             .size = {c.width, 16}, .frSize = Size{c.frWidth, 16}, .font = rowNumber ? Fonts::Font7() : Fonts::Font3(),
             .script = cell.script, .tabIndex = 93 + 9 * cell.row + cell.column, .zeroSuppress = !rowNumber,
             .immutable = c.immutable, .hAlign = c.hAlign, .vAlign = c.vAlign, .jump = cell.jump,
             .cell = morvane::TableCell{"S8CCA", c.fieldIndex, false, 0}, .format = c.format()});
  }
}

}  // namespace

morvane::Page* S8T22025::S8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "IncludeT2S8", .Name = "S8", .PdfFile = "T2S8.pdf", .PdfIndex = 2,
                      .Title = "S8 CCA", .FTitle = "A8 DPA", .Tooltip = "S8 CCA", .FTooltip = "A8 DPA", .HelpID = "87000007"});

  // --- Hidden machinery along the top edge.
  g.function({.name = "S8MultiplePageInclude", .at = {10, 14}, .size = {20, 13}, .script = &S8_S8MultiplePageInclude_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "S8_ArgumentSTR", .at = {39, 11}, .size = {34, 16}, .script = &S8_S8_ArgumentSTR_Script,
              .registered = false, .format = Formats::TextFormatter1()});
  g.hidden({.name = "BothPer", .at = {78, 11}, .script = &S8_BothPer_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "GetS8Instance", .at = {111, 11}, .size = {34, 16}, .script = &S8_GetS8Instance_Script,
              .registered = false, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S8_1", .at = {734, 8}, .script = &S8_S8_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S8_2", .at = {766, 8}, .script = &S8_S8_2_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "IncludeT2S8", .at = {798, 8}, .script = &S8_IncludeT2S8_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S8_5", .at = {830, 8}, .script = &S8_S8_5_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S8Line105", .at = {862, 8}, .script = &S8_S8Line105_Script, .format = Formats::NumericFormatter2()});
  g.function({.name = "sanFlexArgumentedFunction1", .at = {1018, 45}, .size = {34, 16},
              .script = &S8_sanFlexArgumentedFunction1_Script, .registered = false, .format = Formats::DefaultFormatter1()});

  // --- The two bands of class rows.
  addFirstBand(g);
  g.hidden({.name = "Rep211or224", .at = {10, 483}, .size = {18, 16}, .script = &S8_Rep211or224_Script,
            .format = Formats::DefaultFormatter1()});
  g.function({.name = "PGIAT13", .at = {10, 502}, .size = {20, 13}, .script = &S8_PGIAT13_Script,
              .format = Formats::DefaultFormatter1()});
  addSecondBand(g);

  // --- Running totals of lines 236 and 238.
  g.field({.name = "S8_l236Tot", .at = {279, 673}, .frAt = At{552, 385}, .size = {81, 16}, .script = &S8_S8_l236Tot_Script,
           .tabIndex = 165, .immutable = true, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S8_l238Tot", .at = {391, 673}, .frAt = At{279, 673}, .size = {81, 16}, .script = &S8_S8_l238Tot_Script,
           .tabIndex = 166, .immutable = true, .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // --- Footer: version stamp and "page n of N".
  g.field({.name = "S8_356", .at = {426, 796}, .size = {232, 16}, .script = &S8_S8_356_Script, .tabIndex = 167,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "T2S8PageNo", .at = {935, 787}, .size = {28, 16}, .script = &S8_T2S8PageNo_Script, .tabIndex = 168,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "S8_588", .at = {964, 787}, .size = {17, 15}, .frSize = Size{20, 15}, .text = "of", .frText = "de", .hAlign = 2});
  g.field({.name = "S8_358", .at = {1002, 787}, .frAt = At{984, 787}, .size = {25, 16}, .script = &S8_S8_358_Script,
           .tabIndex = 170, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
