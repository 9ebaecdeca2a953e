// Schedule 13, "S13 Reserves": Part 1's seven capital gains reserve rows and
// their totals, Part 2's six other reserves, the net amounts for Schedule 1,
// and the hidden row cells, running totals and flags.
#include "federal/S13T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S13T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

// Columns: description, beginning of the year, transfer, changes, end of the year.
constexpr int kDescriptionX = 68;
constexpr int kOpeningX = 328;
constexpr int kTransferX = 455;
constexpr int kChangeX = 561;
constexpr int kClosingX = 687;
constexpr int kAmountWidth = 81;

// A capital gains reserve row: its y, row label, entry cells and closing balance.
struct CapitalGainsRow {
  int y;
  std::string_view rowLabel;
  std::string_view rowText;
  std::string_view description;
  std::string_view opening;
  std::string_view transfer;
  std::string_view change;
  std::string_view closing;
  morvane::ScriptFn closingScript;
};

// A hidden cell of the row table "S13Part1": its script, row and column.
struct RowTableCell {
  std::string_view name;
  morvane::ScriptFn script;
  int row;
  int fieldIndex;
  FormatFn format;
};

// Another hidden cell of a row: the description copy and the incomplete-row flag.
struct RowHidden {
  std::string_view name;
  morvane::ScriptFn script;
  FormatFn format;
};

// An other-reserves row: its label, y, label height and line numbers, its
// entry cells and its calculated closing balance.
struct OtherReserveRow {
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  int y;
  int height;
  std::string_view openingLine;
  std::string_view transferLine;
  std::string_view closingLine;
  std::string_view opening;
  std::string_view transfer;
  std::string_view change;
  std::string_view closing;
  morvane::ScriptFn closingScript;
};

// clang-format off
constexpr CapitalGainsRow kCapitalGainsRows[] = {
  { 273, "seeLabel189", "1.", "Property1", "RBalance1", "RTransfer1", "RChange1", "Reserves1", &S::S13_Reserves1_Script },
  { 298, "seeLabel190", "2.", "Property2", "RBalance2", "RTransfer2", "RChange2", "Reserves2", &S::S13_Reserves2_Script },
  { 322, "seeLabel191", "3.", "Property3", "RBalance3", "RTransfer3", "RChange3", "Reserves3", &S::S13_Reserves3_Script },
  { 346, "seeLabel192", "4.", "Property4", "RBalance4", "RTransfer4", "RChange4", "Reserves4", &S::S13_Reserves4_Script },
  { 370, "seeLabel195", "5.", "Property5", "RBalance5", "RTransfer5", "RChange5", "Reserves5", &S::S13_Reserves5_Script },
  { 394, "seeLabel194", "6.", "Property6", "RBalance6", "RTransfer6", "RChange6", "Reserves6", &S::S13_Reserves6_Script },
  { 418, "seeLabel193", "7.", "Property7", "RBalance7", "RTransfer7", "RChange7", "Reserves7", &S::S13_Reserves7_Script },
};

constexpr RowTableCell kRowTableCells[] = {
  { "S13_8", &S::S13_S13_8_Script, 1, 1, &Formats::NumericFormatter2 },
  { "S13_9", &S::S13_S13_9_Script, 1, 2, &Formats::NumericFormatter2 },
  { "S13_11", &S::S13_S13_11_Script, 1, 4, &Formats::NumericFormatter2 },
  { "S13_12", &S::S13_S13_12_Script, 1, 5, &Formats::NumericFormatter3 },
  { "S13_18", &S::S13_S13_18_Script, 2, 1, &Formats::NumericFormatter2 },
  { "S13_19", &S::S13_S13_19_Script, 2, 2, &Formats::NumericFormatter2 },
  { "S13_21", &S::S13_S13_21_Script, 2, 4, &Formats::NumericFormatter2 },
  { "S13_22", &S::S13_S13_22_Script, 2, 5, &Formats::NumericFormatter3 },
  { "S13_28", &S::S13_S13_28_Script, 3, 1, &Formats::NumericFormatter2 },
  { "S13_29", &S::S13_S13_29_Script, 3, 2, &Formats::NumericFormatter2 },
  { "S13_31", &S::S13_S13_31_Script, 3, 4, &Formats::NumericFormatter2 },
  { "S13_32", &S::S13_S13_32_Script, 3, 5, &Formats::NumericFormatter3 },
  { "S13_38", &S::S13_S13_38_Script, 4, 1, &Formats::NumericFormatter2 },
  { "S13_39", &S::S13_S13_39_Script, 4, 2, &Formats::NumericFormatter2 },
  { "S13_41", &S::S13_S13_41_Script, 4, 4, &Formats::NumericFormatter2 },
  { "S13_42", &S::S13_S13_42_Script, 4, 5, &Formats::NumericFormatter3 },
  { "S13_48", &S::S13_S13_48_Script, 5, 1, &Formats::NumericFormatter2 },
  { "S13_49", &S::S13_S13_49_Script, 5, 2, &Formats::NumericFormatter2 },
  { "S13_51", &S::S13_S13_51_Script, 5, 4, &Formats::NumericFormatter2 },
  { "S13_52", &S::S13_S13_52_Script, 5, 5, &Formats::NumericFormatter3 },
  { "S13_58", &S::S13_S13_58_Script, 6, 1, &Formats::NumericFormatter2 },
  { "S13_59", &S::S13_S13_59_Script, 6, 2, &Formats::NumericFormatter2 },
  { "S13_61", &S::S13_S13_61_Script, 6, 4, &Formats::NumericFormatter2 },
  { "S13_62", &S::S13_S13_62_Script, 6, 5, &Formats::NumericFormatter3 },
  { "S13_68", &S::S13_S13_68_Script, 7, 1, &Formats::NumericFormatter2 },
  { "S13_69", &S::S13_S13_69_Script, 7, 2, &Formats::NumericFormatter2 },
  { "S13_71", &S::S13_S13_71_Script, 7, 4, &Formats::NumericFormatter2 },
  { "nCGR", &S::S13_nCGR_Script, 7, 5, &Formats::NumericFormatter3 },
};

constexpr RowHidden kRowHidden[] = {
  { "S13_17", &S::S13_S13_17_Script, &Formats::TextFormatter1 },
  { "S13_138", &S::S13_S13_138_Script, &Formats::NumericFormatter2 },
  { "S13_27", &S::S13_S13_27_Script, &Formats::TextFormatter1 },
  { "S13_139", &S::S13_S13_139_Script, &Formats::NumericFormatter2 },
  { "S13_37", &S::S13_S13_37_Script, &Formats::TextFormatter1 },
  { "S13_140", &S::S13_S13_140_Script, &Formats::NumericFormatter2 },
  { "S13_47", &S::S13_S13_47_Script, &Formats::TextFormatter1 },
  { "S13_141", &S::S13_S13_141_Script, &Formats::NumericFormatter2 },
  { "S13_57", &S::S13_S13_57_Script, &Formats::TextFormatter1 },
  { "S13_142", &S::S13_S13_142_Script, &Formats::NumericFormatter2 },
  { "S13_67", &S::S13_S13_67_Script, &Formats::TextFormatter1 },
  { "S13_143", &S::S13_S13_143_Script, &Formats::NumericFormatter2 },
  { "S13_77", &S::S13_S13_77_Script, &Formats::TextFormatter1 },
  { "S13_144", &S::S13_S13_144_Script, &Formats::NumericFormatter2 },
};

constexpr OtherReserveRow kOtherReserveRows[] = {
  { "S13_196", "Reserve for doubtful accounts . . . . . . . . .", "Provision pour créances douteuses", 672, 16,
    "110", "115", "120", "S13Line110", "S13Line115", "RChange8", "S13Line120", &S::S13_S13Line120_Script },
  { "S13_197", "Reserve for undelivered goods and  services not rendered . . . . . . . . . . . . . . . . .",
    "Provision pour marchandises non  livrées et services non rendus ", 697, 32,
    "130", "135", "140", "S13Line130", "S13Line135", "RChange9", "S13Line140", &S::S13_S13Line140_Script },
  { "S13_205", "Reserve for prepaid rent . . . . . . . . . . . . . .", "Provision pour loyers payés d'avance", 737, 16,
    "150", "155", "160", "S13Line150", "S13Line155", "RChange10", "S13Line160", &S::S13_S13Line160_Script },
  { "S13_213", "Reserve for returnable containers . . . . . .", "Provision pour récipients consignés", 761, 16,
    "190", "195", "200", "S13Line190", "S13Line195", "RChange12", "S13Line200", &S::S13_S13Line200_Script },
  { "S13_217", "Reserve for unpaid amounts . . . . . . . . . . .", "Provision pour montants impayés", 785, 16,
    "210", "215", "220", "S13Line210", "S13Line215", "RChange13", "S13Line220", &S::S13_S13Line220_Script },
  { "S13_221", "Other tax reserves . . . . . . . . . . . . . . . . . . .", "Autres provisions d'impôt", 809, 16,
    "230", "235", "240", "S13Line230", "S13Line235", "RChange14", "S13Line240", &S::S13_S13Line240_Script },
};
// clang-format on

// Where row y of Part 2 puts its fields: the two-line row's at its second line.
constexpr int kUndeliveredFieldsY = 713;

void lineNumber(PageBuilder& g, int x, int y, std::string_view number) {
  g.label({.at = {x, y}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

void underline(PageBuilder& g, int x, int y) { g.line({.from = {x, y + 16}, .to = {x + kAmountWidth, y + 16}}); }

void headings(PageBuilder& g) {
  g.scriptLabel({.name = "S13_146", .at = {40, 20}, .size = {520, 15}, .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &S::S13_S13_146_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S13_150", .at = {640, 16}, .size = {130, 30}, .text = "Schedule 13\nCode 1101", .frText = "Annexe 13", .hAlign = 3});
  g.label({.name = "S13_149", .at = {45, 55}, .size = {725, 20}, .font = Fonts::Font5(),
           .text = "Continuity Of Reserves (2011 and later tax years)", .frText = "Continuité des réserves", .hAlign = 2});
  g.label({.name = "S13_152", .at = {45, 85}, .size = {725, 15},
           .text = "•  For use by corporations to provide a continuity of all reserves claimed which are allowed for tax purposes.",
           .frText = "• À l'usage des sociétés qui indiquent une continuité de toutes les réserves demandées et qui sont permises "});
  g.label({.name = "S13_153", .at = {45, 101}, .size = {725, 15},
           .text = "•  File one completed copy of this schedule with the corporation's T2 Corporation Income Tax Return.",
           .frText = "aux fins de l'impôt."});
  g.label({.name = "S13_154", .at = {45, 117}, .size = {725, 15}, .text = "•  For more information, see the T2 Corporation Income Tax Guide.",
           .frText = "• Joindre un exemplaire dûment rempli à la déclaration T2.  Pour plus de renseignements, se référer au Guide T2."});
}

void capitalGainsPart(PageBuilder& g) {
  g.label({.name = "S13_156", .at = {45, 150}, .size = {725, 18}, .font = Fonts::Font8(), .text = "Part 1 - Capital gains reserves",
           .frText = "Section 1 - Réserves pour gains en capital", .hAlign = 2});
  g.label({.name = "S13_161", .at = {kDescriptionX, 190}, .size = {232, 40}, .font = Fonts::Font4(), .text = "Description of Property",
           .frText = "Description ", .hAlign = 2});
  g.label({.name = "S13_162", .at = {kOpeningX - 10, 180}, .size = {100, 60}, .font = Fonts::Font4(),
           .text = "Balance at the beginning of the year", .frText = "Solde au début l'année", .hAlign = 2});
  g.label({.name = "S13_166", .at = {kTransferX - 25, 175}, .size = {125, 70}, .font = Fonts::Font4(),
           .text = "Transfer on an amalgamation or the wind-up of a subsidiary", .frText = "Transfert lors d'une fusion ou liquidation", .hAlign = 2});
  g.label({.name = "S13_159", .at = {kChangeX - 5, 190}, .size = {95, 40}, .font = Fonts::Font4(), .text = "Changes in the year ",
           .frText = "Augmentation dans l'année ", .hAlign = 2});
  g.label({.name = "S13_165", .at = {kClosingX - 10, 180}, .size = {100, 60}, .font = Fonts::Font4(),
           .text = "Balance at the end of the year", .frText = "Solde à la fin d'année", .hAlign = 2});
  g.label({.name = "S13_167", .at = {151, 250}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "001", .frText = "001", .hAlign = 2});
  g.label({.name = "S13_168", .at = {355, 250}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "002", .frText = "002", .hAlign = 2});
  g.label({.name = "S13_169", .at = {481, 250}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "003", .frText = "003", .hAlign = 2});
  g.label({.name = "S13_170", .at = {714, 250}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "004", .frText = "004", .hAlign = 2});

  int tab = 44;
  for (const CapitalGainsRow& row : kCapitalGainsRows) {
    const int record = static_cast<int>(&row - kCapitalGainsRows);
    g.label({.name = row.rowLabel, .at = {48, row.y}, .size = {18, 16}, .text = row.rowText, .frText = row.rowText});
    g.field({.name = row.description, .at = {kDescriptionX, row.y}, .size = {232, 16}, .tabIndex = tab++, .zeroSuppress = true,
             .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S13Part1", 3, false, record},
             .format = Formats::TextFormatter1()});
    g.field({.name = row.opening, .at = {kOpeningX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .cell = morvane::TableCell{"S13Part1", 6, false, record}, .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.transfer, .at = {kTransferX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .cell = morvane::TableCell{"S13Part1", 7, false, record}, .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.change, .at = {kChangeX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .cell = morvane::TableCell{"S13Part1", 8, false, record}, .format = Formats::CurrencyFormatter9()});
    g.field({.name = row.closing, .at = {kClosingX, row.y}, .size = {kAmountWidth, 16}, .script = row.closingScript, .tabIndex = tab++,
             .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  }
  for (const RowTableCell& cell : kRowTableCells) {
    const int y = 5 + 16 * static_cast<int>(&cell - kRowTableCells);
    g.hidden({.name = cell.name, .at = {1, y}, .script = cell.script,
              .cell = morvane::TableCell{"S13Part1", cell.fieldIndex, cell.fieldIndex == 1, cell.row - 1}, .format = cell.format()});
  }
  for (const RowHidden& cell : kRowHidden) {
    g.hidden({.name = cell.name, .at = {776, 140 + 16 * static_cast<int>(&cell - kRowHidden)}, .script = cell.script, .format = cell.format()});
  }

  g.label({.name = "S13_174", .at = {kDescriptionX, 442}, .size = {150, 16}, .font = Fonts::Font2(), .text = "Totals", .frText = "Totaux"});
  g.label({.name = "S13_171", .at = {291, 442}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "008", .frText = "008", .hAlign = 2});
  g.label({.name = "S13_172", .at = {420, 442}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "009", .frText = "009", .hAlign = 2});
  g.label({.name = "S13_173", .at = {653, 442}, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = "010", .frText = "010", .hAlign = 2});
  g.field({.name = "S13Line008", .at = {kOpeningX, 442}, .size = {kAmountWidth, 16}, .script = &S::S13_S13Line008_Script, .tabIndex = 79,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13Line009", .at = {kTransferX, 442}, .size = {kAmountWidth, 16}, .script = &S::S13_S13Line009_Script, .tabIndex = 80,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13_84", .at = {kChangeX, 442}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_84_Script, .tabIndex = 81,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13Line010", .at = {kClosingX, 442}, .size = {kAmountWidth, 16}, .script = &S::S13_S13Line010_Script, .tabIndex = 82,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.label({.name = "S13_176", .at = {45, 470}, .size = {725, 32},
           .text = "The amount from line 008 plus the amount from line 009 should be entered on line 880 of Schedule 6, Summary of "
                   "Dispositions of Capital Property. The amount from line 010 should be entered on line 885 of Schedule 6.",
           .frText = "Le montant total de la réserve pour gains en capital au début de l'année plus la réserve pour gains en capital "});
  for (const CapitalGainsRow& row : kCapitalGainsRows) {
    for (int x : {kOpeningX, kTransferX, kChangeX, kClosingX}) underline(g, x, row.y);
  }
  for (int x : {kOpeningX, kTransferX, kChangeX, kClosingX}) underline(g, x, 442);
}

void otherReservesPart(PageBuilder& g) {
  g.label({.name = "S13_181", .at = {45, 520}, .size = {725, 18}, .font = Fonts::Font8(), .text = "Part 2 -  Other Reserves",
           .frText = "Section 2 - Autres réserves", .hAlign = 2});
  g.label({.name = "S13_182", .at = {45, 540}, .size = {725, 15}, .frSize = Size{419, 15},
           .text = "(Reserves NOT included in financial statement income AND allowed as a deduction)",
           .frText = "Réserves PAS inclus dans les états financiers ET éligible comme déduction", .hAlign = 2});
  g.label({.name = "S13_183", .at = {kDescriptionX, 600}, .size = {200, 40}, .font = Fonts::Font4(), .text = "Description ",
           .frText = "Description ", .hAlign = 2});
  g.label({.name = "seeLabel196", .at = {kOpeningX - 10, 585}, .size = {100, 60}, .font = Fonts::Font4(),
           .text = "Balance at the beginning of the year", .frText = "Solde au début l'année", .hAlign = 2});
  g.label({.name = "seeLabel197", .at = {kTransferX - 25, 580}, .size = {125, 70}, .font = Fonts::Font4(),
           .text = "Transfer on an amalgamation or the wind-up of a subsidiary", .frText = "Transfert lors d'une fusion ou liquidation", .hAlign = 2});
  g.label({.name = "S13_190", .at = {kChangeX - 5, 600}, .size = {95, 40}, .font = Fonts::Font4(), .text = "Changes in the year",
           .frText = "Changements dans l'année", .hAlign = 2});
  g.label({.name = "seeLabel316", .at = {kClosingX - 10, 585}, .size = {100, 60}, .font = Fonts::Font4(),
           .text = "Balance at the end of the year", .frText = "Solde à la fin d'année", .hAlign = 2});

  int tab = 100;
  for (const OtherReserveRow& row : kOtherReserveRows) {
    const int y = row.height > 16 ? kUndeliveredFieldsY : row.y;
    g.label({.name = row.label, .at = {48, row.y}, .size = {240, row.height}, .text = row.text, .frText = row.frText});
    lineNumber(g, 291, y, row.openingLine);
    lineNumber(g, 420, y, row.transferLine);
    lineNumber(g, 653, y, row.closingLine);
    g.field({.name = row.opening, .at = {kOpeningX, y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.transfer, .at = {kTransferX, y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.change, .at = {kChangeX, y}, .size = {kAmountWidth, 16}, .tabIndex = tab++, .mesh = true,
             .format = Formats::CurrencyFormatter9()});
    g.field({.name = row.closing, .at = {kClosingX, y}, .size = {kAmountWidth, 16}, .script = row.closingScript, .tabIndex = tab++,
             .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
    for (int x : {kOpeningX, kTransferX, kChangeX, kClosingX}) underline(g, x, y);
  }

  g.label({.name = "S13_225", .at = {48, 833}, .size = {240, 16}, .text = "Total Other Reserves: . . . . . . . . . . . . . . . .", .frText = "Totaux"});
  lineNumber(g, 291, 833, "270");
  lineNumber(g, 420, 833, "275");
  lineNumber(g, 653, 833, "280");
  g.field({.name = "S13_118", .at = {kOpeningX, 833}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_118_Script, .tabIndex = 130,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13_119", .at = {kTransferX, 833}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_119_Script, .tabIndex = 131,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13_120", .at = {kChangeX, 833}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_120_Script, .tabIndex = 132,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S13_121", .at = {kClosingX, 833}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_121_Script, .tabIndex = 133,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  for (int x : {kOpeningX, kTransferX, kChangeX, kClosingX}) underline(g, x, 833);

  g.label({.name = "S13_227", .at = {48, 876}, .size = {600, 16},
           .text = "Net Other Reserves, to be added to financial statement income (T2S(1)): . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
           .frText = "Autres réserves nettes, à ajouter à revenu net aux fins d'impôt"});
  g.field({.name = "S13_125", .at = {kClosingX, 876}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_125_Script, .tabIndex = 134,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.label({.name = "S13_228", .at = {48, 900}, .size = {600, 16},
           .text = "Net Other Reserves, to be deducted from financial statement income (T2S(1)): . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
           .frText = "Autres réserves nettes, à déduire de revenu net aux fins d'impôt"});
  g.field({.name = "S13_127", .at = {kClosingX, 900}, .size = {kAmountWidth, 16}, .script = &S::S13_S13_127_Script, .tabIndex = 135,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  underline(g, kClosingX, 876);
  underline(g, kClosingX, 900);
  g.label({.name = "S13_229", .at = {45, 930}, .size = {725, 32},
           .text = "The amount from line 270 plus the amount from line 275 should be entered on line 125 of Schedule 1, Net Income (Loss) "
                   "for Income Tax Purposes, as an addition. The amount from line 280 should be entered on line 413 of Schedule 1 as a deduction.",
           .frText = "Le montant de la ligne 270 plus le montant de la ligne 275 doit être inclus à la ligne 125 de l'annexe 1 "});
}

// Copies, running totals and flags, hidden at the right edge.
void hiddenTotals(PageBuilder& g) {
  g.hidden({.name = "S13_3", .at = {23, 5}, .script = &S::S13_S13_3_Script});
  g.hidden({.name = "S13_4", .at = {23, 21}, .script = &S::S13_S13_4_Script});
  g.hidden({.name = "S13_5", .at = {23, 37}, .script = &S::S13_S13_5_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "S13_7", .at = {23, 53}, .script = &S::S13_S13_7_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "BFReserves", .at = {776, 260}, .script = &S::S13_BFReserves_Script});
  g.hidden({.name = "Transfers", .at = {776, 276}, .script = &S::S13_Transfers_Script});
  g.hidden({.name = "BFChanges", .at = {776, 292}, .script = &S::S13_BFChanges_Script});
  g.hidden({.name = "CFReserves", .at = {776, 308}, .script = &S::S13_CFReserves_Script});
  g.hidden({.name = "S13_87", .at = {776, 324}, .script = &S::S13_S13_87_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_88", .at = {776, 340}, .script = &S::S13_S13_88_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_89", .at = {776, 356}, .script = &S::S13_S13_89_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "InvalidS13", .at = {776, 372}, .script = &S::S13_InvalidS13_Script});
  g.hidden({.name = "NegativeReserveS13", .at = {776, 388}, .script = &S::S13_NegativeReserveS13_Script});
  g.hidden({.name = "S13_86", .at = {776, 600}, .script = &S::S13_S13_86_Script});
  g.hidden({.name = "S13Line270", .at = {776, 616}, .script = &S::S13_S13Line270_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13Line275", .at = {776, 632}, .script = &S::S13_S13Line275_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13Line280", .at = {776, 648}, .script = &S::S13_S13Line280_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "AddOtherReserves", .at = {776, 876}, .script = &S::S13_AddOtherReserves_Script});
  g.hidden({.name = "LessOtherReserves", .at = {776, 900}, .script = &S::S13_LessOtherReserves_Script});
  g.hidden({.name = "S13_129", .at = {776, 916}, .script = &S::S13_S13_129_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_130", .at = {776, 932}, .script = &S::S13_S13_130_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_131", .at = {776, 948}, .script = &S::S13_S13_131_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_132", .at = {776, 964}, .script = &S::S13_S13_132_Script});
  g.hidden({.name = "PrintT2S13", .at = {776, 980}, .script = &S::S13_PrintT2S13_Script});
  g.hidden({.name = "IncludeT2S13", .at = {776, 996}, .script = &S::S13_IncludeT2S13_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S13_136", .at = {776, 1012}, .script = &S::S13_S13_136_Script});
  g.function({.name = "PGIAT170", .at = {15, 1030}, .script = &S::S13_PGIAT170_Script});
}

void footer(PageBuilder& g) {
  g.label({.name = "S13_233", .at = {45, 1020}, .size = {150, 15}, .font = Fonts::Font7(), .text = "T2 SCH 13 E (22)",
           .frText = "Orvanta T2S(13) F (04)"});
  g.field({.name = "S13_135", .at = {290, 1020}, .size = {226, 16}, .font = Fonts::Font7(), .script = &S::S13_S13_135_Script, .tabIndex = 210,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "sanLabel3658", .at = {600, 1020}, .size = {40, 15}, .font = Fonts::Font7(), .text = "Page", .frText = "", .hAlign = 3});
  g.field({.name = "S13_2", .at = {645, 1020}, .size = {25, 16}, .frSize = Size{81, 16}, .font = Fonts::Font7(), .script = &S::S13_S13_2_Script,
           .tabIndex = 211, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "sanLabel3659", .at = {675, 1020}, .size = {20, 15}, .font = Fonts::Font7(), .text = "of", .frText = "de", .hAlign = 2});
  g.field({.name = "ReservesPage", .at = {700, 1020}, .size = {25, 16}, .frSize = Size{81, 16}, .font = Fonts::Font7(),
           .script = &S::S13_ReservesPage_Script, .tabIndex = 213, .zeroSuppress = false, .hAlign = 1, .vAlign = 3,
           .format = Formats::NumericFormatter9()});
}

}  // namespace

morvane::Page* S13T22025::S13_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S13_136", .Name = "S13", .Title = "S13 Reserves", .FTitle = "A13 Réserves",
                      .Tooltip = "S13 Reserves", .FTooltip = "A13 Réserves"});
  headings(g);
  capitalGainsPart(g);
  otherReservesPart(g);
  hiddenTotals(g);
  footer(g);
  return g.page();
}

}  // namespace sabrenix
