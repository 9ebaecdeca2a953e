// The bonds worksheet of Schedule 6: heading and page counter, thirty bond
// rows, the copy's totals, the cumulative summary and the print box.
#include "federal/S6W3T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6W3T22025;

namespace {

// The row columns: face value, maturity date, issuer, date of acquisition,
// proceeds, adjusted cost, outlays and gain or loss.
constexpr int kFaceX = 122;
constexpr int kMaturityX = 204;
constexpr int kIssuerX = 287;
constexpr int kAcquiredX = 419;
constexpr int kProceedsX = 495;
constexpr int kBaseX = 582;
constexpr int kOutlaysX = 669;
constexpr int kResultX = 756;
constexpr int kAmountWidth = 81;
constexpr int kFirstRowY = 237;  // row 1's face value stands one unit lower
constexpr std::string_view kGroup = "S6Part3";  // the face value and maturity date cells

// One bond row: its y and its eight fields.
struct BondRow {
  int y;
  std::string_view face;
  std::string_view maturity;
  std::string_view issuer;
  std::string_view acquired;
  std::string_view proceeds;
  std::string_view base;
  std::string_view outlays;
  std::string_view result;
  morvane::ScriptFn resultScript;
};

// clang-format off
constexpr BondRow kBondRows[] = {
  { 237, "S6BondsFace_1",       "S6BondsMaturity_1",       "S6W3_3",   "S6W3_4",   "S6W3_5",   "S6W3_6",   "S6W3_7",   "S6W3_8",   &S::S6W3_S6W3_8_Script },
  { 262, "S6BondsFace_2",       "S6BondsMaturity_2",       "S6W3_9",   "S6W3_10",  "S6W3_11",  "S6W3_12",  "S6W3_13",  "S6W3_14",  &S::S6W3_S6W3_14_Script },
  { 286, "S6BondsFace_3",       "S6BondsMaturity_3",       "S6W3_15",  "S6W3_16",  "S6W3_17",  "S6W3_18",  "S6W3_19",  "S6W3_20",  &S::S6W3_S6W3_20_Script },
  { 310, "S6BondsFace_4",       "S6BondsMaturity_4",       "S6W3_21",  "S6W3_22",  "S6W3_23",  "S6W3_24",  "S6W3_25",  "S6W3_26",  &S::S6W3_S6W3_26_Script },
  { 334, "S6BondsFace_5",       "S6BondsMaturity_5",       "S6W3_27",  "S6W3_28",  "S6W3_29",  "S6W3_30",  "S6W3_31",  "S6W3_32",  &S::S6W3_S6W3_32_Script },
  { 358, "S6BondsFace_6",       "S6BondsMaturity_6",       "S6W3_33",  "S6W3_34",  "S6W3_35",  "S6W3_36",  "S6W3_37",  "S6W3_38",  &S::S6W3_S6W3_38_Script },
  { 382, "S6BondsFace_7",       "S6BondsMaturity_7",       "S6W3_39",  "S6W3_40",  "S6W3_41",  "S6W3_42",  "S6W3_43",  "S6W3_44",  &S::S6W3_S6W3_44_Script },
  { 406, "S6BondsFace_8",       "S6BondsMaturity_8",       "S6W3_45",  "S6W3_46",  "S6W3_47",  "S6W3_48",  "S6W3_49",  "S6W3_50",  &S::S6W3_S6W3_50_Script },
  { 430, "S6BondsFace_9",       "S6BondsMaturity_9",       "S6W3_51",  "S6W3_52",  "S6W3_53",  "S6W3_54",  "S6W3_55",  "S6W3_56",  &S::S6W3_S6W3_56_Script },
  { 454, "S6BondsFace_10",      "S6BondsMaturity_10",      "S6W3_57",  "S6W3_58",  "S6W3_59",  "S6W3_60",  "S6W3_61",  "S6W3_62",  &S::S6W3_S6W3_62_Script },
  { 478, "S6BondsFace_11",      "S6BondsMaturity_11",      "S6W3_63",  "S6W3_64",  "S6W3_65",  "S6W3_66",  "S6W3_67",  "S6W3_68",  &S::S6W3_S6W3_68_Script },
  { 502, "S6BondsFace_12",      "S6BondsMaturity_12",      "S6W3_69",  "S6W3_70",  "S6W3_71",  "S6W3_72",  "S6W3_73",  "S6W3_74",  &S::S6W3_S6W3_74_Script },
  { 526, "S6BondsFace_13",      "S6BondsMaturity_13",      "S6W3_75",  "S6W3_76",  "S6W3_77",  "S6W3_78",  "S6W3_79",  "S6W3_80",  &S::S6W3_S6W3_80_Script },
  { 550, "S6BondsFace_14",      "S6BondsMaturity_14",      "S6W3_81",  "S6W3_82",  "S6W3_83",  "S6W3_84",  "S6W3_85",  "S6W3_86",  &S::S6W3_S6W3_86_Script },
  { 574, "S6BondsFace_15",      "S6BondsMaturity_15",      "S6W3_87",  "S6W3_88",  "S6W3_89",  "S6W3_90",  "S6W3_91",  "S6W3_92",  &S::S6W3_S6W3_92_Script },
  { 598, "S6BondsFace_16",      "S6BondsMaturity_16",      "S6W3_93",  "S6W3_94",  "S6W3_95",  "S6W3_96",  "S6W3_97",  "S6W3_98",  &S::S6W3_S6W3_98_Script },
  { 622, "S6BondsFace_17",      "S6BondsMaturity_17",      "S6W3_99",  "S6W3_100", "S6W3_101", "S6W3_102", "S6W3_103", "S6W3_104", &S::S6W3_S6W3_104_Script },
  { 646, "S6BondsFace_18",      "S6BondsMaturity_18",      "S6W3_105", "S6W3_106", "S6W3_107", "S6W3_108", "S6W3_109", "S6W3_110", &S::S6W3_S6W3_110_Script },
  { 670, "S6BondsFace_19",      "S6BondsMaturity_19",      "S6W3_111", "S6W3_112", "S6W3_113", "S6W3_114", "S6W3_115", "S6W3_116", &S::S6W3_S6W3_116_Script },
  { 694, "S6BondsFace_20",      "S6BondsMaturity_20",      "S6W3_117", "S6W3_118", "S6W3_119", "S6W3_120", "S6W3_121", "S6W3_122", &S::S6W3_S6W3_122_Script },
  { 718, "S6BondsFace_21",      "S6BondsMaturity_21",      "S6W3_123", "S6W3_124", "S6W3_125", "S6W3_126", "S6W3_127", "S6W3_128", &S::S6W3_S6W3_128_Script },
  { 742, "S6BondsFace_22",      "S6BondsMaturity_22",      "S6W3_129", "S6W3_130", "S6W3_131", "S6W3_132", "S6W3_133", "S6W3_134", &S::S6W3_S6W3_134_Script },
  { 766, "S6BondsFace_23",      "S6BondsMaturity_23",      "S6W3_135", "S6W3_136", "S6W3_137", "S6W3_138", "S6W3_139", "S6W3_140", &S::S6W3_S6W3_140_Script },
  { 790, "S6BondsFace_24",      "S6BondsMaturity_24",      "S6W3_141", "S6W3_142", "S6W3_143", "S6W3_144", "S6W3_145", "S6W3_146", &S::S6W3_S6W3_146_Script },
  { 814, "S6BondsFace_25",      "S6BondsMaturity_25",      "S6W3_147", "S6W3_148", "S6W3_149", "S6W3_150", "S6W3_151", "S6W3_152", &S::S6W3_S6W3_152_Script },
  { 838, "S6BondsFace_26",      "S6BondsMaturity_26",      "S6W3_153", "S6W3_154", "S6W3_155", "S6W3_156", "S6W3_157", "S6W3_158", &S::S6W3_S6W3_158_Script },
  { 862, "S6BondsFace_27",      "S6BondsMaturity_27",      "S6W3_159", "S6W3_160", "S6W3_161", "S6W3_162", "S6W3_163", "S6W3_164", &S::S6W3_S6W3_164_Script },
  { 886, "S6BondsFace_28",      "S6BondsMaturity_28",      "S6W3_165", "S6W3_166", "S6W3_167", "S6W3_168", "S6W3_169", "S6W3_170", &S::S6W3_S6W3_170_Script },
  { 910, "S6BondsFace_29",      "S6BondsMaturity_29",      "S6W3_171", "S6W3_172", "S6W3_173", "S6W3_174", "S6W3_175", "S6W3_176", &S::S6W3_S6W3_176_Script },
  { 934, "S6BondsFace_30",      "S6BondsMaturity_30",      "S6W3_177", "S6W3_178", "S6W3_179", "S6W3_180", "S6W3_181", "S6W3_182", &S::S6W3_S6W3_182_Script },
};

struct Heading {
  std::string_view name;
  int x;
  int y;
  int width;
  int height;
  int vAlign;
  std::string_view text;
  std::string_view frText;
};

constexpr Heading kColumnHeadings[] = {
  { "S6W3_211",     671, 167, 79, 64, 3, "Outlays & expenses from disposition", "4 Dépenses" },
  { "sanLabel3649", 121, 183, 77, 48, 2, "Face value of bonds",                 "Valeur nominale des titres" },
  { "sanLabel3603", 204, 183, 77, 48, 2, "Maturity date",                       "Date d'échéance" },
  { "S6W3_207",     284, 183, 126, 48, 2, "Name of bond issuer",                "Description" },
  { "S6W3_208",     416, 183, 81, 48, 2, "Date of acquisition",                 "Date d'acquisition" },
  { "S6W3_209",     495, 183, 81, 48, 2, "Proceeds",                            "2 Produit" },
  { "S6W3_210",     582, 183, 81, 48, 2, "Adjusted Cost",                       "3 Base rajusté" },
  { "S6W3_212",     756, 183, 81, 48, 2, "Gain or Loss",                        "5 Gain ou perte" },
};

constexpr Heading kSummaryHeadings[] = {
  { "S6W3_217", 493, 1075, 81, 16, 2, "Proceeds",     "Produit" },
  { "S6W3_218", 580, 1075, 81, 16, 2, "Adj Cost",     "3 Base rajusté" },
  { "S6W3_219", 667, 1075, 81, 16, 2, "Expenses",     "4 Dépenses" },
  { "S6W3_220", 754, 1075, 85, 16, 2, "Gain or Loss", "Gain ou perte" },
};

// The underlined row columns (the issuer has none) and their widths.
struct Column {
  int x;
  int width;
};
constexpr Column kUnderlinedColumns[] = {
  { kFaceX, 76 }, { kMaturityX, 77 }, { kAcquiredX, 70 }, { kProceedsX, kAmountWidth }, { kBaseX, kAmountWidth },
  { kOutlaysX, kAmountWidth }, { kResultX, kAmountWidth },
};
constexpr int kAmountColumns[] = { kProceedsX, kBaseX, kOutlaysX, kResultX };
// clang-format on

morvane::TableCell cellOf(int column) { return {.DataGroupName = std::string(kGroup), .FieldIndex = column}; }

int faceY(const BondRow& row) { return row.y == kFirstRowY ? row.y + 1 : row.y; }

void addHeading(PageBuilder& g) {
  g.hidden({.name = "S6W3_192", .at = {-3, 23}, .script = &S::S6W3_S6W3_192_Script, .format = Formats::NumericFormatter2()});
  g.scriptLabel({.name = "S6W3_195", .at = {48, 23}, .size = {61, 15}, .frSize = Size{112, 15}, .text = "Name: {0}", .frText = "Raison sociale : {0}",
                 .script = &S::S6W3_S6W3_195_Script});
  g.scriptLabel({.name = "S6W3_196", .at = {433, 23}, .size = {46, 15}, .frSize = Size{49, 15}, .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S6W3_S6W3_196_Script});
  g.scriptLabel({.name = "S6W3_197", .at = {770, 23}, .size = {78, 15}, .frSize = Size{67, 15}, .text = "Year end: {0}", .frText = "Année : {0}",
                 .hAlign = 3, .script = &S::S6W3_S6W3_197_Script});
  g.label({.name = "S6W3_201", .at = {762, 56}, .size = {35, 15}, .text = "Page", .frText = "Page", .hAlign = 3});
  g.field({.name = "BondsPage", .at = {800, 56}, .size = {14, 16}, .script = &S::S6W3_BondsPage_Script, .tabIndex = 6, .zeroSuppress = false,
           .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W3_200", .at = {817, 56}, .size = {15, 15}, .text = "of", .frText = "de"});
  g.field({.name = "S6W3_2", .at = {836, 56}, .size = {14, 16}, .script = &S::S6W3_S6W3_2_Script, .tabIndex = 8, .zeroSuppress = false, .vAlign = 2,
           .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W3_199", .at = {48, 133}, .size = {276, 16}, .font = Fonts::Font4(), .text = "Current-year dispositions - Bonds",
           .frText = "Dispositions de l'année courante - Titres"});
  g.label({.name = "S6W3_202", .at = {48, 153}, .size = {433, 16}, .font = Fonts::Font8(),
           .text = "Bonds, debentures, promissory notes, and other properties",
           .frText = "Obligations, débentures, billets à ordre et autres biens"});
  for (const Heading& h : kColumnHeadings) {
    g.label({.name = h.name, .at = {h.x, h.y}, .size = {h.width, h.height}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText,
             .hAlign = 2, .vAlign = h.vAlign});
  }
}

void addRow(PageBuilder& g, const BondRow& row, int tabIndex) {
  g.field({.name = row.face, .at = {kFaceX, faceY(row)}, .size = {76, 16}, .font = Fonts::Font9(), .tabIndex = tabIndex, .dataEntry = true,
           .cell = cellOf(5), .format = Formats::NumericFormatter4()});
  g.field({.name = row.maturity, .at = {kMaturityX, row.y}, .size = {77, 16}, .font = Fonts::Font9(), .tabIndex = tabIndex + 1,
           .dataEntry = true, .zeroSuppress = false, .maxDate = "2100/01/01", .hAlign = 2, .cell = cellOf(6), .format = Formats::DateFormatter2()});
  g.field({.name = row.issuer, .at = {kIssuerX, row.y}, .size = {126, 16}, .tabIndex = tabIndex + 2, .dataEntry = true, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.field({.name = row.acquired, .at = {kAcquiredX, row.y}, .size = {70, 16}, .tabIndex = tabIndex + 3, .dataEntry = true, .hAlign = 2,
           .format = Formats::DateFormatter2()});
  g.field({.name = row.proceeds, .at = {kProceedsX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tabIndex + 4, .dataEntry = true,
           .format = Formats::CurrencyFormatter1()});
  g.field({.name = row.base, .at = {kBaseX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tabIndex + 5, .dataEntry = true,
           .format = Formats::CurrencyFormatter20()});
  g.field({.name = row.outlays, .at = {kOutlaysX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tabIndex + 6, .dataEntry = true,
           .format = Formats::CurrencyFormatter1()});
  g.field({.name = row.result, .at = {kResultX, row.y}, .size = {kAmountWidth, 16}, .script = row.resultScript, .tabIndex = tabIndex + 7,
           .vAlign = 2, .format = Formats::CurrencyFormatter14()});
}

void addTotals(PageBuilder& g) {
  g.label({.name = "S6W3_213", .at = {122, 958}, .size = {40, 16}, .text = "Totals", .frText = "Totaux"});
  g.function({.name = "S6W3_191", .at = {449, 954}, .script = &S::S6W3_S6W3_191_Script, .format = Formats::NumericFormatter2()});
  g.field({.name = "S6W3_183", .at = {kProceedsX, 958}, .size = {kAmountWidth, 16}, .script = &S::S6W3_S6W3_183_Script, .tabIndex = 261,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W3_184", .at = {kBaseX, 958}, .size = {kAmountWidth, 16}, .script = &S::S6W3_S6W3_184_Script, .tabIndex = 262,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W3_185", .at = {kOutlaysX, 958}, .size = {kAmountWidth, 16}, .script = &S::S6W3_S6W3_185_Script, .tabIndex = 263,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W3_186", .at = {kResultX, 958}, .size = {kAmountWidth, 16}, .script = &S::S6W3_S6W3_186_Script, .tabIndex = 264,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.line({.from = {48, 1031}, .to = {856, 1031}});
}

void addSummary(PageBuilder& g) {
  g.label({.name = "S6W3_215", .at = {48, 1040}, .size = {260, 16}, .font = Fonts::Font8(), .text = "Cumulative capital gains summary - Bonds",
           .frText = "Sommaire des gains en capital reportés - Obligations"});
  g.hidden({.name = "BondExpenseH", .at = {693, 1054}, .script = &S::S6W3_BondExpenseH_Script, .format = Formats::DefaultFormatter2()});
  g.label({.name = "S6W3_216", .at = {48, 1064}, .size = {347, 16}, .font = Fonts::Font2(), .text = "Bonds, debentures, promissory notes, and other properties",
           .frText = "Obligations, débentures, billets à ordre et autres biens"});
  g.hidden({.name = "BondProceedsH", .at = {449, 1064}, .script = &S::S6W3_BondProceedsH_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "BondBaseH", .at = {560, 1064}, .script = &S::S6W3_BondBaseH_Script, .format = Formats::DefaultFormatter2()});
  for (const Heading& h : kSummaryHeadings) {
    g.label({.name = h.name, .at = {h.x, h.y}, .size = {h.width, h.height}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText,
             .hAlign = 2, .vAlign = h.vAlign});
  }
  g.hidden({.name = "BondsLosses", .at = {192, 1099}, .size = {100, 16}, .script = &S::S6W3_BondsLosses_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "BondsGains", .at = {310, 1099}, .size = {100, 16}, .script = &S::S6W3_BondsGains_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "BondProceeds", .at = {kProceedsX, 1099}, .size = {kAmountWidth, 16}, .script = &S::S6W3_BondProceeds_Script, .tabIndex = 277,
           .vAlign = 2});
  g.field({.name = "BondBase", .at = {kBaseX, 1099}, .size = {kAmountWidth, 16}, .script = &S::S6W3_BondBase_Script, .tabIndex = 278, .vAlign = 2});
  g.field({.name = "BondExpense", .at = {kOutlaysX, 1099}, .size = {kAmountWidth, 16}, .script = &S::S6W3_BondExpense_Script, .tabIndex = 279,
           .vAlign = 2});
  g.field({.name = "BondGains", .at = {kResultX, 1099}, .size = {kAmountWidth, 16}, .script = &S::S6W3_BondGains_Script, .tabIndex = 280,
           .vAlign = 2});
  g.label({.name = "seeLabel1133", .at = {56, 1124}, .size = {74, 15}, .text = "Gains", .frText = "Gains"});
  g.field({.name = "S6W3GainsOnly", .at = {216, 1124}, .size = {50, 16}, .script = &S::S6W3_S6W3GainsOnly_Script, .tabIndex = 282,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.name = "seeLabel1132", .at = {56, 1147}, .size = {74, 15}, .text = "Losses", .frText = "Pertes"});
  g.field({.name = "S6W3LossOnly", .at = {215, 1147}, .size = {50, 16}, .script = &S::S6W3_S6W3LossOnly_Script, .tabIndex = 284,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  // The French caption is longer: it ends where the English one does, beside the box.
  g.label({.name = "S6W3_222", .at = {528, 1183}, .frAt = At{372, 1183}, .size = {287, 15}, .frSize = Size{443, 15},
           .text = "Check to print this page in automatic printing mode:",
           .frText = "Cochez pour l'impression de cette page à la mode automatique de l'impression :", .hAlign = 3});
  g.check({.name = "S6W3_193", .at = {830, 1182}, .font = Fonts::Font3(), .tabIndex = 286, .dataEntry = true});
  // Conditions of entries the diagnostics report.
  g.hidden({.name = "DateAfterYearEnd", .at = {1, 1200}, .script = &S::S6W3_DateAfterYearEnd_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "NegativeProceeds", .at = {1, 1217}, .script = &S::S6W3_NegativeProceeds_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MissingCostBase", .at = {1, 1234}, .script = &S::S6W3_MissingCostBase_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S6W3_194", .at = {389, 1217}, .size = {185, 16}, .font = Fonts::Font7(), .script = &S::S6W3_S6W3_194_Script, .tabIndex = 287,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
}

void underlineAmounts(PageBuilder& g, int y) {
  for (int x : kAmountColumns) g.line({.from = {x, y}, .to = {x + kAmountWidth, y}});
}

void addUnderlines(PageBuilder& g) {
  g.line({.from = {800, 71}, .to = {814, 71}});
  g.line({.from = {836, 71}, .to = {850, 71}});
  for (const BondRow& row : kBondRows) {
    for (const Column& c : kUnderlinedColumns) {
      const int y = (c.x == kFaceX ? faceY(row) : row.y) + 15;
      g.line({.from = {c.x, y}, .to = {c.x + c.width, y}});
    }
  }
  underlineAmounts(g, 973);
  underlineAmounts(g, 1114);
  g.line({.from = {216, 1139}, .to = {266, 1139}});
  g.line({.from = {215, 1162}, .to = {265, 1162}});
}

}  // namespace

morvane::Page* S6W3T22025::S6W3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 898, .Height = 1278, .PrnDepth = 1180, .PrintSelector = "S6W3_192",
                      .Name = "S6W3", .Title = "Bonds", .FTitle = "Titres", .Tooltip = "Bonds", .FTooltip = "Titres"});
  addHeading(g);
  int tabIndex = 19;  // eight a row, from row 1's face value
  for (const BondRow& row : kBondRows) {
    addRow(g, row, tabIndex);
    tabIndex += 8;
  }
  addTotals(g);
  addSummary(g);
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
