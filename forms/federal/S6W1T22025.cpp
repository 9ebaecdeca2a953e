// The shares worksheet of Schedule 6: heading, twenty share rows with their
// record fields and active-asset parts, totals, running totals, print box.
#include "federal/S6W1T22025.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6W1T22025;

namespace {

// Columns 4 to 11 of a row: number of shares, name, class, date, proceeds,
// adjusted cost base, outlays and gain or loss.
constexpr int kSharesX = 70;
constexpr int kNameX = 146;
constexpr int kClassX = 322;
constexpr int kDateX = 364;
constexpr int kProceedsX = 436;
constexpr int kBaseX = 525;
constexpr int kOutlaysX = 612;
constexpr int kResultX = 698;
constexpr int kAmountWidth = 81;
constexpr int kActiveBoxX = 811;
constexpr std::string_view kGroup = "S6Part1";  // the rows' data group

// One row of the worksheet: record k of the data group, its y and first tab
// stop, its three hidden record fields, its eight cells, its active-asset box
// and the box's hidden gain and loss parts.
struct ShareRow {
  int record;
  int y;
  int tabIndex;
  std::string_view flag;
  morvane::ScriptFn flagScript;
  std::string_view date;
  morvane::ScriptFn dateScript;
  std::string_view name;
  morvane::ScriptFn nameScript;
  std::string_view shares;
  std::string_view corporation;
  std::string_view shareClass;
  std::string_view acquired;
  std::string_view proceeds;
  std::string_view base;
  std::string_view outlays;
  std::string_view result;
  morvane::ScriptFn resultScript;
  std::string_view activeBox;
  std::string_view activeGain;
  morvane::ScriptFn activeGainScript;
  std::string_view activeLoss;
  morvane::ScriptFn activeLossScript;
};

// clang-format off
constexpr ShareRow kShareRows[] = {
  {  1, 255,  52, "S6W1_13", &S::S6W1_S6W1_13_Script,     "S6W1_14", &S::S6W1_S6W1_14_Script,     "S6W1_15", &S::S6W1_S6W1_15_Script,
    "Shares1a",    "ShName1a",      "ShClass1a",    "ShDate1a",    "ShProceeds1a",    "ShBase1a",    "ShExpenses1a",    "S6W1_23", &S::S6W1_S6W1_23_Script,
    "ActiveAssetShares1",  "ActiveAssetSharesG1",   &S::S6W1_ActiveAssetSharesG1_Script, "ActiveAssetSharesL1",   &S::S6W1_ActiveAssetSharesL1_Script },
  {  2, 287,  65, "S6W1_24", &S::S6W1_S6W1_24_Script,     "S6W1_25", &S::S6W1_S6W1_25_Script,     "S6W1_26", &S::S6W1_S6W1_26_Script,
    "Shares2a",    "ShName2a",      "ShClass2a",    "ShDate2a",    "ShProceeds2a",    "ShBase2a",    "ShExpenses2a",    "S6W1_34", &S::S6W1_S6W1_34_Script,
    "ActiveAssetShares2",  "ActiveAssetSharesG2",   &S::S6W1_ActiveAssetSharesG2_Script, "ActiveAssetSharesL2",   &S::S6W1_ActiveAssetSharesL2_Script },
  {  3, 319,  78, "S6W1_35", &S::S6W1_S6W1_35_Script,     "S6W1_36", &S::S6W1_S6W1_36_Script,     "S6W1_37", &S::S6W1_S6W1_37_Script,
    "Shares3a",    "ShName3a",      "ShClass3a",    "ShDate3a",    "ShProceeds3a",    "ShBase3a",    "ShExpenses3a",    "S6W1_45", &S::S6W1_S6W1_45_Script,
    "ActiveAssetShares3",  "ActiveAssetSharesG3",   &S::S6W1_ActiveAssetSharesG3_Script, "ActiveAssetSharesL3",   &S::S6W1_ActiveAssetSharesL3_Script },
  {  4, 351,  90, "S6W1_46", &S::S6W1_S6W1_46_Script,     "S6W1_47", &S::S6W1_S6W1_47_Script,     "S6W1_48", &S::S6W1_S6W1_48_Script,
    "Shares4a",    "ShName4a",      "ShClass4a",    "ShDate4a",    "ShProceeds4a",    "ShBase4a",    "ShExpenses4a",    "S6W1_56", &S::S6W1_S6W1_56_Script,
    "ActiveAssetShares4",  "ActiveAssetSharesG4",   &S::S6W1_ActiveAssetSharesG4_Script, "ActiveAssetSharesL4",   &S::S6W1_ActiveAssetSharesL4_Script },
  {  5, 383, 103, "S6W1_57", &S::S6W1_S6W1_57_Script,     "S6W1_58", &S::S6W1_S6W1_58_Script,     "S6W1_59", &S::S6W1_S6W1_59_Script,
    "Shares5a",    "ShName5a",      "ShClass5a",    "ShDate5a",    "ShProceeds5a",    "ShBase5a",    "ShExpenses5a",    "S6W1_67", &S::S6W1_S6W1_67_Script,
    "ActiveAssetShares5",  "ActiveAssetSharesG5",   &S::S6W1_ActiveAssetSharesG5_Script, "ActiveAssetSharesL5",   &S::S6W1_ActiveAssetSharesL5_Script },
  {  6, 415, 116, "S6W1_68", &S::S6W1_S6W1_68_Script,     "S6W1_69", &S::S6W1_S6W1_69_Script,     "S6W1_70", &S::S6W1_S6W1_70_Script,
    "S6W1_71",     "S6W1_72",       "S6W1_73",      "S6W1_74",     "S6W1_75",         "S6W1_76",     "S6W1_77",         "S6W1_78", &S::S6W1_S6W1_78_Script,
    "ActiveAssetShares6",  "ActiveAssetSharesG6",   &S::S6W1_ActiveAssetSharesG6_Script, "ActiveAssetSharesL6",   &S::S6W1_ActiveAssetSharesL6_Script },
  {  7, 447, 129, "S6W1_79", &S::S6W1_S6W1_79_Script,     "S6W1_80", &S::S6W1_S6W1_80_Script,     "S6W1_81", &S::S6W1_S6W1_81_Script,
    "S6W1_82",     "S6W1_83",       "S6W1_84",      "S6W1_85",     "S6W1_86",         "S6W1_87",     "S6W1_88",         "S6W1_89", &S::S6W1_S6W1_89_Script,
    "ActiveAssetShares7",  "ActiveAssetSharesG7",   &S::S6W1_ActiveAssetSharesG7_Script, "ActiveAssetSharesL7",   &S::S6W1_ActiveAssetSharesL7_Script },
  {  8, 479, 142, "S6W1_90", &S::S6W1_S6W1_90_Script,     "S6W1_91", &S::S6W1_S6W1_91_Script,     "S6W1_92", &S::S6W1_S6W1_92_Script,
    "S6W1_93",     "S6W1_94",       "S6W1_95",      "S6W1_96",     "S6W1_97",         "S6W1_98",     "S6W1_99",         "S6W1_100", &S::S6W1_S6W1_100_Script,
    "ActiveAssetShares8",  "ActiveAssetSharesG8",   &S::S6W1_ActiveAssetSharesG8_Script, "ActiveAssetSharesL8",   &S::S6W1_ActiveAssetSharesL8_Script },
  {  9, 511, 155, "S6W1_101", &S::S6W1_S6W1_101_Script,    "S6W1_102", &S::S6W1_S6W1_102_Script,    "S6W1_103", &S::S6W1_S6W1_103_Script,
    "S6W1_104",    "S6W1_105",      "S6W1_106",     "S6W1_107",    "S6W1_108",        "S6W1_109",    "S6W1_110",        "S6W1_111", &S::S6W1_S6W1_111_Script,
    "ActiveAssetShares9",  "ActiveAssetSharesG9",   &S::S6W1_ActiveAssetSharesG9_Script, "ActiveAssetSharesL9",   &S::S6W1_ActiveAssetSharesL9_Script },
  { 10, 543, 168, "S6W1_112", &S::S6W1_S6W1_112_Script,    "S6W1_113", &S::S6W1_S6W1_113_Script,    "S6W1_114", &S::S6W1_S6W1_114_Script,
    "S6W1_115",    "S6W1_116",      "S6W1_117",     "S6W1_118",    "S6W1_119",        "S6W1_120",    "S6W1_121",        "S6W1_122", &S::S6W1_S6W1_122_Script,
    "ActiveAssetShares10", "ActiveAssetSharesG10",  &S::S6W1_ActiveAssetSharesG10_Script, "ActiveAssetSharesL10",  &S::S6W1_ActiveAssetSharesL10_Script },
  { 11, 575, 181, "S6W1_123", &S::S6W1_S6W1_123_Script,    "S6W1_124", &S::S6W1_S6W1_124_Script,    "S6W1_125", &S::S6W1_S6W1_125_Script,
    "S6W1_126",    "S6W1_127",      "S6W1_128",     "S6W1_129",    "S6W1_130",        "S6W1_131",    "S6W1_132",        "S6W1_133", &S::S6W1_S6W1_133_Script,
    "ActiveAssetShares11", "ActiveAssetSharesG11",  &S::S6W1_ActiveAssetSharesG11_Script, "ActiveAssetSharesL11",  &S::S6W1_ActiveAssetSharesL11_Script },
  { 12, 607, 193, "S6W1_134", &S::S6W1_S6W1_134_Script,    "S6W1_135", &S::S6W1_S6W1_135_Script,    "S6W1_136", &S::S6W1_S6W1_136_Script,
    "S6W1_137",    "S6W1_138",      "S6W1_139",     "S6W1_140",    "S6W1_141",        "S6W1_142",    "S6W1_143",        "S6W1_144", &S::S6W1_S6W1_144_Script,
    "ActiveAssetShares12", "ActiveAssetSharesG12",  &S::S6W1_ActiveAssetSharesG12_Script, "ActiveAssetSharesL12",  &S::S6W1_ActiveAssetSharesL12_Script },
  { 13, 639, 206, "S6W1_145", &S::S6W1_S6W1_145_Script,    "S6W1_146", &S::S6W1_S6W1_146_Script,    "S6W1_147", &S::S6W1_S6W1_147_Script,
    "S6W1_148",    "S6W1_149",      "S6W1_150",     "S6W1_151",    "S6W1_152",        "S6W1_153",    "S6W1_154",        "S6W1_155", &S::S6W1_S6W1_155_Script,
    "ActiveAssetShares13", "ActiveAssetSharesG13",  &S::S6W1_ActiveAssetSharesG13_Script, "ActiveAssetSharesL13",  &S::S6W1_ActiveAssetSharesL13_Script },
  { 14, 671, 219, "S6W1_156", &S::S6W1_S6W1_156_Script,    "S6W1_157", &S::S6W1_S6W1_157_Script,    "S6W1_158", &S::S6W1_S6W1_158_Script,
    "S6W1_159",    "S6W1_160",      "S6W1_161",     "S6W1_162",    "S6W1_163",        "S6W1_164",    "S6W1_165",        "S6W1_166", &S::S6W1_S6W1_166_Script,
    "ActiveAssetShares14", "ActiveAssetSharesG14",  &S::S6W1_ActiveAssetSharesG14_Script, "ActiveAssetSharesL14",  &S::S6W1_ActiveAssetSharesL14_Script },
  { 15, 703, 232, "S6W1_167", &S::S6W1_S6W1_167_Script,    "S6W1_168", &S::S6W1_S6W1_168_Script,    "S6W1_169", &S::S6W1_S6W1_169_Script,
    "S6W1_170",    "S6W1_171",      "S6W1_172",     "S6W1_173",    "S6W1_174",        "S6W1_175",    "S6W1_176",        "S6W1_177", &S::S6W1_S6W1_177_Script,
    "ActiveAssetShares15", "ActiveAssetSharesG15",  &S::S6W1_ActiveAssetSharesG15_Script, "ActiveAssetSharesL15",  &S::S6W1_ActiveAssetSharesL15_Script },
  { 16, 735, 245, "S6W1_178", &S::S6W1_S6W1_178_Script,    "S6W1_179", &S::S6W1_S6W1_179_Script,    "S6W1_180", &S::S6W1_S6W1_180_Script,
    "S6W1_181",    "S6W1_182",      "S6W1_183",     "S6W1_184",    "S6W1_185",        "S6W1_186",    "S6W1_187",        "S6W1_188", &S::S6W1_S6W1_188_Script,
    "ActiveAssetShares16", "ActiveAssetSharesG16",  &S::S6W1_ActiveAssetSharesG16_Script, "ActiveAssetSharesL16",  &S::S6W1_ActiveAssetSharesL16_Script },
  { 17, 767, 258, "S6W1_189", &S::S6W1_S6W1_189_Script,    "S6W1_190", &S::S6W1_S6W1_190_Script,    "S6W1_191", &S::S6W1_S6W1_191_Script,
    "S6W1_192",    "S6W1_193",      "S6W1_194",     "S6W1_195",    "S6W1_196",        "S6W1_197",    "S6W1_198",        "S6W1_199", &S::S6W1_S6W1_199_Script,
    "ActiveAssetShares17", "ActiveAssetSharesG17",  &S::S6W1_ActiveAssetSharesG17_Script, "ActiveAssetSharesL17",  &S::S6W1_ActiveAssetSharesL17_Script },
  { 18, 799, 271, "S6W1_200", &S::S6W1_S6W1_200_Script,    "S6W1_201", &S::S6W1_S6W1_201_Script,    "S6W1_202", &S::S6W1_S6W1_202_Script,
    "S6W1_203",    "S6W1_204",      "S6W1_205",     "S6W1_206",    "S6W1_207",        "S6W1_208",    "S6W1_209",        "S6W1_210", &S::S6W1_S6W1_210_Script,
    "ActiveAssetShares18", "ActiveAssetSharesG18",  &S::S6W1_ActiveAssetSharesG18_Script, "ActiveAssetSharesL18",  &S::S6W1_ActiveAssetSharesL18_Script },
  { 19, 831, 284, "S6W1_211", &S::S6W1_S6W1_211_Script,    "S6W1_212", &S::S6W1_S6W1_212_Script,    "S6W1_213", &S::S6W1_S6W1_213_Script,
    "S6W1_214",    "S6W1_215",      "S6W1_216",     "S6W1_217",    "S6W1_218",        "S6W1_219",    "S6W1_220",        "S6W1_221", &S::S6W1_S6W1_221_Script,
    "ActiveAssetShares19", "ActiveAssetSharesG19",  &S::S6W1_ActiveAssetSharesG19_Script, "ActiveAssetSharesL19",  &S::S6W1_ActiveAssetSharesL19_Script },
  { 20, 863, 297, "S6W1_222", &S::S6W1_S6W1_222_Script,    "S6W1_223", &S::S6W1_S6W1_223_Script,    "S6W1_224", &S::S6W1_S6W1_224_Script,
    "S6W1_225",    "S6W1_226",      "S6W1_227",     "S6W1_228",    "S6W1_229",        "S6W1_230",    "S6W1_231",        "S6W1_232", &S::S6W1_S6W1_232_Script,
    "ActiveAssetShares20", "ActiveAssetSharesG20",  &S::S6W1_ActiveAssetSharesG20_Script, "ActiveAssetSharesL20",  &S::S6W1_ActiveAssetSharesL20_Script },
};

// Row 1a's number of shares and amounts come from the T5008 summary.
struct T5008Cell {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int width;
  std::string_view jump;
  int column;
};

constexpr T5008Cell kT5008Cells[] = {
  { "Shares1a",     &S::S6W1_Shares1a_Script,     kSharesX,   40,           "T5008Summary_1.T5008Sum_B23",      4 },
  { "ShProceeds1a", &S::S6W1_ShProceeds1a_Script, kProceedsX, kAmountWidth, "T5008Summary_1.T5008Sum_B21",      8 },
  { "ShBase1a",     &S::S6W1_ShBase1a_Script,     kBaseX,     kAmountWidth, "T5008Summary_1.T5008Sum_B20",      9 },
  { "ShExpenses1a", &S::S6W1_ShExpenses1a_Script, kOutlaysX,  kAmountWidth, "T5008Summary_1.T5008Sum_Expenses", 10 },
};

struct ColumnHeader {
  std::string_view name;
  int x;
  int y;
  int width;
  int height;
  std::string_view text;
  std::string_view frText;
  int hAlign;
  int frX;  // the French frame, wider where the French heading runs longer
  int frWidth;
};

constexpr ColumnHeader kColumnHeaders[] = {
  { "S6W1_264",  87, 190,  13, 16, "#",                    "#",                           1,  87,  13 },
  { "S6W1_265", 167, 190, 126, 16, "Name of corporation ", "Raison sociale \u00a0 ",      1, 167, 126 },
  { "S6W1_266", 307, 183,  64, 32, "Class of share ",      "cat. des actions ",           2, 307,  64 },
  { "S6W1_267", 382, 190,  33, 16, "Date",                 "Date",                        2, 382,  33 },
  { "S6W1_268", 448, 190,  59, 16, "Proceeds",             "Produit",                     2, 448,  59 },
  { "S6W1_269", 540, 190,  53, 16, "Adj Cost",             "Base rajusté",                2, 526,  80 },
  { "S6W1_270", 623, 190,  61, 16, "Expenses",             "Dépenses",                    2, 623,  61 },
  { "S6W1_271", 698, 190,  77, 16, "Gain or Loss",         "Gain ou perte",               2, 698,  77 },
};

struct CodeLabel {
  std::string_view name;
  int x;
  std::string_view code;
};

constexpr CodeLabel kCodeLabels[] = {
  { "S6W1_274",  74, "100" }, { "S6W1_275", 213, "105" }, { "S6W1_276", 324, "106" }, { "S6W1_277", 383, "110" },
  { "S6W1_278", 463, "120" }, { "S6W1_279", 553, "130" }, { "S6W1_280", 640, "140" }, { "S6W1_281", 722, "150" },
};

// The underlined columns of a row and of the two total lines.
constexpr int kAmountColumns[] = { kProceedsX, kBaseX, kOutlaysX, kResultX };
// clang-format on

morvane::TableCell cellOf(const ShareRow& row, int column) {
  return {.DataGroupName = std::string(kGroup), .FieldIndex = column, .GroupOrigin = column == 1, .RecordNumber = row.record};
}

// The hidden record columns stand at x 1, one above the other, 17 apart.
int recordY(const ShareRow& row, int column) { return 5 + 17 * (3 * (row.record - 1) + column - 1); }

// The hidden record fields stand in a column of their own at x 1; each joins
// the drawing order where its y falls among the visible elements.
struct RecordColumn {
  int added = 0;  // every record field above this y is added
};

bool isPending(const RecordColumn& records, int recordY, int y) { return recordY >= records.added && recordY < y; }

// Adds the record fields above y that are not added yet.
void addRecordsAbove(PageBuilder& g, RecordColumn& records, int y) {
  for (const ShareRow& row : kShareRows) {
    if (isPending(records, recordY(row, 1), y)) {
      g.hidden({.name = row.flag, .at = {1, recordY(row, 1)}, .script = row.flagScript, .cell = cellOf(row, 1),
                .format = Formats::NumericFormatter2()});
    }
    if (isPending(records, recordY(row, 2), y)) {
      g.hidden({.name = row.date, .at = {1, recordY(row, 2)}, .script = row.dateScript, .cell = cellOf(row, 2),
                .format = Formats::DateFormatter1()});
    }
    if (isPending(records, recordY(row, 3), y)) {
      g.hidden({.name = row.name, .at = {1, recordY(row, 3)}, .script = row.nameScript, .cell = cellOf(row, 3),
                .format = Formats::TextFormatter1()});
    }
  }
  records.added = std::max(records.added, y);
}

void addHeading(PageBuilder& g, RecordColumn& records) {
  g.scriptLabel({.name = "S6W1_253", .at = {48, 24}, .size = {158, 15}, .font = Fonts::Font7(), .text = "Name: {0}", .frText = "Raison sociale : {0}",
                 .script = &S::S6W1_S6W1_253_Script});
  g.scriptLabel({.name = "S6W1_254", .at = {348, 22}, .size = {236, 15}, .font = Fonts::Font7(), .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S6W1_S6W1_254_Script});
  g.scriptLabel({.name = "S6W1_255", .at = {773, 22}, .size = {78, 15}, .frSize = Size{67, 15}, .font = Fonts::Font7(), .text = "Year end: {0}",
                 .frText = "Année : {0}", .hAlign = 3, .script = &S::S6W1_S6W1_255_Script});
  addRecordsAbove(g, records, 45);
  g.line({.from = {47, 45}, .to = {855, 45}});
  g.label({.name = "S6W1_257", .at = {48, 51}, .size = {310, 15}, .font = Fonts::Font4(), .text = "Current-year capital gains dispositions - Shares",
           .frText = "Dispositions de gains en capital pour l'année courante - Actions"});
  g.label({.name = "S6W1_259", .at = {753, 52}, .size = {35, 15}, .text = "Page", .frText = "Page"});
  g.field({.name = "SharesPage", .at = {794, 52}, .size = {15, 16}, .script = &S::S6W1_SharesPage_Script, .tabIndex = 14, .zeroSuppress = false,
           .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W1_258", .at = {812, 52}, .size = {17, 15}, .frSize = Size{20, 15}, .text = "of", .frText = "de"});
  g.field({.name = "S6W1_3", .at = {831, 52}, .size = {15, 16}, .script = &S::S6W1_S6W1_3_Script, .tabIndex = 16, .zeroSuppress = false, .vAlign = 2,
           .format = Formats::NumericFormatter2()});
  addRecordsAbove(g, records, 75);
  g.line({.from = {47, 75}, .to = {855, 75}});
  g.label({.name = "S6W1_261", .at = {53, 79}, .size = {414, 15}, .frSize = Size{491, 15},
           .text = "Use as many pages as you need to declare your capital gains from shares.",
           .frText = "Employer le nombre nécessaire de pages pour déclarer vos gains en capital des actions."});
  addRecordsAbove(g, records, 99);
  g.label({.name = "S6W1_262", .at = {53, 99}, .size = {561, 15}, .frSize = Size{572, 15},
           .text = "Totals from all pages are carried forward into federal schedule T2S(6) and into your provincial returns.",
           .frText = "Les totaux de toutes les pages sont transférés à l'Annexe 6 de vos déclarations fédérale et provinciales."});
  addRecordsAbove(g, records, 120);
  g.line({.from = {47, 120}, .to = {855, 120}});
}

void addColumnHeaders(PageBuilder& g) {
  for (const ColumnHeader& h : kColumnHeaders) {
    g.label({.name = h.name, .at = {h.x, h.y}, .frAt = At{h.frX, h.y}, .size = {h.width, h.height}, .frSize = Size{h.frWidth, h.height},
             .font = Fonts::Font2(), .text = h.text, .frText = h.frText, .hAlign = h.hAlign});
  }
  g.label({.name = "seeLabel1444", .at = {783, 193}, .size = {50, 32}, .font = Fonts::Font2(), .text = "Active asset*", .frText = "Actif actif*",
           .hAlign = 2, .vAlign = 1});
  for (const CodeLabel& c : kCodeLabels) {
    g.label({.name = c.name, .at = {c.x, 223}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.code, .frText = c.code, .hAlign = 2});
  }
}

// The hidden remainders Schedule 6 reads, above the heading.
void addRemainders(PageBuilder& g, RecordColumn& records) {
  addRecordsAbove(g, records, 5);
  g.hidden({.name = "ShareProceeds", .at = {33, 5}, .script = &S::S6W1_ShareProceeds_Script, .format = Formats::DefaultFormatter2()});
  addRecordsAbove(g, records, 22);
  g.hidden({.name = "ShareBase", .at = {33, 22}, .script = &S::S6W1_ShareBase_Script, .format = Formats::DefaultFormatter2()});
  addRecordsAbove(g, records, 39);
  g.hidden({.name = "ShareExpense", .at = {33, 39}, .script = &S::S6W1_ShareExpense_Script, .format = Formats::DefaultFormatter2()});
}

// The hidden active-asset totals the Schedule 7 workchart reads, beside the headings.
void addActiveAssetTotals(PageBuilder& g) {
  g.hidden({.name = "ActiveAssetSharesGTotal", .at = {829, 222}, .script = &S::S6W1_ActiveAssetSharesGTotal_Script,
            .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "ActiveAssetSharesLTotal", .at = {863, 223}, .script = &S::S6W1_ActiveAssetSharesLTotal_Script,
            .format = Formats::DefaultFormatter2()});
}

// One of row 1a's four cells the T5008 summary fills, by its column.
void addT5008Cell(PageBuilder& g, const ShareRow& row, int column, const morvane::Formatter* format) {
  for (const T5008Cell& c : kT5008Cells) {
    if (c.column != column) continue;
    g.field({.name = c.name, .at = {c.x, row.y}, .size = {c.width, 16}, .script = c.script, .tabIndex = row.tabIndex + column - 4, .vAlign = 2,
             .jump = c.jump, .cell = cellOf(row, c.column), .format = format});
  }
}

void addRow(PageBuilder& g, const ShareRow& row) {
  const bool fromT5008 = row.record == 1;
  if (fromT5008) {
    addT5008Cell(g, row, 4, Formats::NumericFormatter2());
  } else {
    g.field({.name = row.shares, .at = {kSharesX, row.y}, .size = {40, 16}, .tabIndex = row.tabIndex, .dataEntry = true, .vAlign = 2,
             .cell = cellOf(row, 4), .format = Formats::NumericFormatter2()});
  }
  g.field({.name = row.corporation, .at = {kNameX, row.y}, .size = {167, 16}, .tabIndex = row.tabIndex + 1, .dataEntry = true, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .cell = cellOf(row, 5), .format = Formats::TextFormatter1()});
  g.field({.name = row.shareClass, .at = {kClassX, row.y}, .size = {35, 16}, .tabIndex = row.tabIndex + 2, .dataEntry = true, .zeroSuppress = false,
           .hAlign = 2, .cell = cellOf(row, 6), .format = Formats::TextFormatter2()});
  g.field({.name = row.acquired, .at = {kDateX, row.y}, .size = {67, 16}, .tabIndex = row.tabIndex + 3, .dataEntry = true, .zeroSuppress = false,
           .hAlign = 2, .cell = cellOf(row, 7), .format = Formats::DateFormatter2()});
  if (fromT5008) {
    addT5008Cell(g, row, 8, Formats::CurrencyFormatter2());
    addT5008Cell(g, row, 9, Formats::CurrencyFormatter14());
    addT5008Cell(g, row, 10, Formats::CurrencyFormatter2());
  } else {
    g.field({.name = row.proceeds, .at = {kProceedsX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = row.tabIndex + 4, .dataEntry = true,
             .cell = cellOf(row, 8), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.base, .at = {kBaseX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = row.tabIndex + 5, .dataEntry = true,
             .cell = cellOf(row, 9), .format = Formats::CurrencyFormatter20()});
    g.field({.name = row.outlays, .at = {kOutlaysX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = row.tabIndex + 6, .dataEntry = true,
             .cell = cellOf(row, 10), .format = Formats::CurrencyFormatter1()});
  }
  g.field({.name = row.result, .at = {kResultX, row.y}, .size = {kAmountWidth, 16}, .script = row.resultScript, .tabIndex = row.tabIndex + 7,
           .vAlign = 2, .cell = cellOf(row, 11), .format = Formats::CurrencyFormatter14()});
  g.check({.name = row.activeBox, .at = {kActiveBoxX, row.y}, .font = Fonts::Font1(), .tabIndex = row.tabIndex + 8, .dataEntry = true});
  // Rows 14 to 20 draw their hidden parts one unit wider and further right.
  const bool lowerRows = row.record >= 14;
  g.hidden({.name = row.activeGain, .at = {lowerRows ? 830 : 829, row.y}, .size = {lowerRows ? 31 : 30, 16}, .script = row.activeGainScript,
            .format = Formats::DefaultFormatter2()});
  g.hidden({.name = row.activeLoss, .at = {row.record == 20 ? 863 : (lowerRows ? 862 : 861), row.y}, .size = {lowerRows ? 31 : 30, 16},
            .script = row.activeLossScript, .format = Formats::DefaultFormatter2()});
}

morvane::TableCell totalCell() { return {.DataGroupName = std::string(kGroup), .FieldIndex = 3, .GroupOrigin = false, .RecordNumber = 0}; }

void addTotals(PageBuilder& g, RecordColumn& records) {
  g.label({.name = "S6W1_282", .at = {69, 895}, .size = {40, 15}, .frSize = Size{44, 15}, .text = "Totals", .frText = "Totaux"});
  g.hidden({.name = "CurrentShareLosses", .at = {335, 895}, .script = &S::S6W1_CurrentShareLosses_Script, .cell = totalCell(),
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "CurrentShareGains", .at = {385, 895}, .script = &S::S6W1_CurrentShareGains_Script, .cell = totalCell(),
            .format = Formats::DefaultFormatter1()});
  g.field({.name = "S6W1_233", .at = {kProceedsX, 895}, .size = {kAmountWidth, 16}, .script = &S::S6W1_S6W1_233_Script, .tabIndex = 312,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W1_234", .at = {kBaseX, 895}, .size = {kAmountWidth, 16}, .script = &S::S6W1_S6W1_234_Script, .tabIndex = 313,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W1_235", .at = {kOutlaysX, 895}, .size = {kAmountWidth, 16}, .script = &S::S6W1_S6W1_235_Script, .tabIndex = 314,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W1_236", .at = {kResultX, 895}, .size = {kAmountWidth, 16}, .script = &S::S6W1_S6W1_236_Script, .tabIndex = 315,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  addRecordsAbove(g, records, 965);
  g.line({.from = {47, 965}, .to = {855, 965}});
  g.hidden({.name = "TotalShareLosses", .at = {354, 969}, .script = &S::S6W1_TotalShareLosses_Script, .cell = totalCell(),
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "TotalShareGains", .at = {385, 969}, .script = &S::S6W1_TotalShareGains_Script, .cell = totalCell(),
            .format = Formats::DefaultFormatter1()});
  g.label({.name = "S6W1_284", .at = {112, 972}, .size = {181, 15}, .frSize = Size{229, 15}, .text = "Cumulative shares capital gains",
           .frText = "Gains en capital cumulatives des actions"});
  g.field({.name = "ShProceeds", .at = {kProceedsX, 972}, .size = {kAmountWidth, 16}, .script = &S::S6W1_ShProceeds_Script, .tabIndex = 325,
           .vAlign = 2});
  g.field({.name = "ShBase", .at = {kBaseX, 972}, .size = {kAmountWidth, 16}, .script = &S::S6W1_ShBase_Script, .tabIndex = 326, .vAlign = 2});
  g.field({.name = "ShExpense", .at = {kOutlaysX, 972}, .size = {kAmountWidth, 16}, .script = &S::S6W1_ShExpense_Script, .tabIndex = 327,
           .vAlign = 2});
  g.field({.name = "ShareGains", .at = {kResultX, 972}, .size = {kAmountWidth, 16}, .script = &S::S6W1_ShareGains_Script, .tabIndex = 328,
           .vAlign = 2});
  addRecordsAbove(g, records, 997);
  g.label({.name = "seeLabel1125", .at = {53, 997}, .size = {64, 15}, .text = "Gains", .frText = "Gains"});
  g.field({.name = "S6W1GainsOnly", .at = {213, 997}, .size = {50, 16}, .script = &S::S6W1_S6W1GainsOnly_Script, .tabIndex = 331,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  addRecordsAbove(g, records, INT_MAX);
  g.label({.name = "seeLabel1126", .at = {53, 1020}, .size = {64, 15}, .text = "Losses", .frText = "Pertes"});
  g.field({.name = "S6W1LossOnly", .at = {212, 1020}, .size = {50, 16}, .script = &S::S6W1_S6W1LossOnly_Script, .tabIndex = 335,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.hidden({.name = "S6W1_237", .at = {1, 1025}, .script = &S::S6W1_S6W1_237_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S6Part1Count", .at = {1, 1041}, .script = &S::S6W1_S6Part1Count_Script, .format = Formats::NumericFormatter2()});
  g.line({.from = {47, 1044}, .to = {855, 1044}});
}

void addFooter(PageBuilder& g) {
  g.label({.name = "seeLabel1445", .at = {53, 1055}, .size = {780, 32}, .font = Fonts::Font8(),
           .text = "* Active asset means shares of another corporation that is connected to the particular corporation and shares would be qualified "
                   "small business corporation",
           .frText = "* Un actif actif s'entend des actions d'une autre société rattachée à la société donnée qui seraient des actions admissibles "
                     "de petite entreprise"});
  g.hidden({.name = "S6W1_245", .at = {1, 1059}, .script = &S::S6W1_S6W1_245_Script, .format = Formats::NumericFormatter2()});
  g.function({.name = "S6W1_246", .at = {1, 1076}, .script = &S::S6W1_S6W1_246_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W1_286", .at = {512, 1091}, .size = {287, 15}, .frSize = Size{443, 15}, .text = "Check to print this page in automatic printing mode:",
           .frText = "Cochez pour l'impression de cette page à la mode automatique de l'impression :", .hAlign = 3});
  g.check({.name = "S6W1_243", .at = {811, 1091}, .font = Fonts::Font3(), .tabIndex = 343, .dataEntry = true});
  g.function({.name = "S6SharesPageInclude", .at = {1, 1098}, .size = {16, 16}, .script = &S::S6W1_S6SharesPageInclude_Script,
              .format = Formats::DefaultFormatter1()});
  // Conditions of entries the diagnostics report.
  g.hidden({.name = "DateAfterYearEnd", .at = {1, 1121}, .script = &S::S6W1_DateAfterYearEnd_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "NegativeProceeds", .at = {1, 1138}, .script = &S::S6W1_NegativeProceeds_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MissingCostBase", .at = {33, 1121}, .script = &S::S6W1_MissingCostBase_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S6W1_244", .at = {356, 1119}, .size = {185, 16}, .font = Fonts::Font7(), .script = &S::S6W1_S6W1_244_Script, .tabIndex = 344,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
}

void underlineColumns(PageBuilder& g, int y) {
  for (int x : kAmountColumns) g.line({.from = {x, y}, .to = {x + kAmountWidth, y}});
}

void addUnderlines(PageBuilder& g) {
  g.line({.from = {794, 67}, .to = {809, 67}});
  g.line({.from = {831, 67}, .to = {846, 67}});
  for (const ShareRow& row : kShareRows) {
    g.line({.from = {kSharesX, row.y + 15}, .to = {kSharesX + 40, row.y + 15}});
    g.line({.from = {kDateX, row.y + 15}, .to = {kDateX + 67, row.y + 15}});
    underlineColumns(g, row.y + 15);
  }
  underlineColumns(g, 910);
  underlineColumns(g, 987);
  g.line({.from = {213, 1012}, .to = {263, 1012}});
  g.line({.from = {212, 1035}, .to = {262, 1035}});
}

}  // namespace

morvane::Page* S6W1T22025::S6W1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 898, .Height = 1156, .PrnDepth = 1056, .PrintSelector = "S6W1_245",
                      .Name = "S6W1", .Title = "Shares", .FTitle = "Actions", .Tooltip = "Shares", .FTooltip = "Actions"});
  RecordColumn records;
  addRemainders(g, records);
  addRecordsAbove(g, records, 22);
  addHeading(g, records);
  addRecordsAbove(g, records, 183);
  addColumnHeaders(g);
  addActiveAssetTotals(g);
  for (const ShareRow& row : kShareRows) {
    addRecordsAbove(g, records, row.y);
    addRow(g, row);
  }
  addRecordsAbove(g, records, 895);
  addTotals(g, records);
  addFooter(g);
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
