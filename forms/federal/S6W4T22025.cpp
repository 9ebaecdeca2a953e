// The other-property worksheet of Schedule 6: heading, the Schedule 10 line,
// thirty-four disposition rows, totals, cumulative summary and footnote.
#include "federal/S6W4T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6W4T22025;

namespace {

// The row columns: description, year, proceeds, adjusted cost base, outlays,
// gain or loss, and the two boxes.
constexpr int kDescriptionX = 130;
constexpr int kYearX = 390;
constexpr int kProceedsX = 465;
constexpr int kBaseX = 549;
constexpr int kOutlaysX = 634;
constexpr int kResultX = 720;
constexpr int kAmountWidth = 81;
constexpr int kActiveBoxX = 895;
constexpr int kFirstTab = 23;  // row 1's description; eight tab stops a row

// One disposition row: its number, y, six fields, two boxes and three hidden parts.
struct OtherPropertyRow {
  int row;
  int y;
  std::string_view description;
  std::string_view year;
  std::string_view proceeds;
  std::string_view base;
  std::string_view outlays;
  std::string_view result;
  morvane::ScriptFn resultScript;
  std::string_view depreciableBox;
  std::string_view activeBox;
  std::string_view depreciableLoss;
  morvane::ScriptFn depreciableLossScript;
  std::string_view activeGain;
  morvane::ScriptFn activeGainScript;
  std::string_view activeLoss;
  morvane::ScriptFn activeLossScript;
};

// clang-format off
constexpr OtherPropertyRow kRows[] = {
  {  1,  196, "S6W4_3",   "S6W4_4",   "S6W4_5",   "S6W4_6",   "S6W4_7",   "S6W4_8",   &S::S6W4_S6W4_8_Script,      "DepreciableOP1",   "ActiveAssetOP1",  "DepLossRow1",   &S::S6W4_DepLossRow1_Script,         "ActiveAssetG1",  &S::S6W4_ActiveAssetG1_Script,     "ActiveAssetL1",  &S::S6W4_ActiveAssetL1_Script },
  {  2,  219, "S6W4_9",   "S6W4_10",  "S6W4_11",  "S6W4_12",  "S6W4_13",  "S6W4_14",  &S::S6W4_S6W4_14_Script,     "DepreciableOP2",   "ActiveAssetOP2",  "DepLossRow2",   &S::S6W4_DepLossRow2_Script,         "ActiveAssetG2",  &S::S6W4_ActiveAssetG2_Script,     "ActiveAssetL2",  &S::S6W4_ActiveAssetL2_Script },
  {  3,  242, "S6W4_15",  "S6W4_16",  "S6W4_17",  "S6W4_18",  "S6W4_19",  "S6W4_20",  &S::S6W4_S6W4_20_Script,     "DepreciableOP3",   "ActiveAssetOP3",  "DepLossRow3",   &S::S6W4_DepLossRow3_Script,         "ActiveAssetG3",  &S::S6W4_ActiveAssetG3_Script,     "ActiveAssetL3",  &S::S6W4_ActiveAssetL3_Script },
  {  4,  265, "S6W4_21",  "S6W4_22",  "S6W4_23",  "S6W4_24",  "S6W4_25",  "S6W4_26",  &S::S6W4_S6W4_26_Script,     "DepreciableOP4",   "ActiveAssetOP4",  "DepLossRow4",   &S::S6W4_DepLossRow4_Script,         "ActiveAssetG4",  &S::S6W4_ActiveAssetG4_Script,     "ActiveAssetL4",  &S::S6W4_ActiveAssetL4_Script },
  {  5,  288, "S6W4_27",  "S6W4_28",  "S6W4_29",  "S6W4_30",  "S6W4_31",  "S6W4_32",  &S::S6W4_S6W4_32_Script,     "DepreciableOP5",   "ActiveAssetOP5",  "DepLossRow5",   &S::S6W4_DepLossRow5_Script,         "ActiveAssetG5",  &S::S6W4_ActiveAssetG5_Script,     "ActiveAssetL5",  &S::S6W4_ActiveAssetL5_Script },
  {  6,  311, "S6W4_33",  "S6W4_34",  "S6W4_35",  "S6W4_36",  "S6W4_37",  "S6W4_38",  &S::S6W4_S6W4_38_Script,     "DepreciableOP6",   "ActiveAssetOP6",  "DepLossRow6",   &S::S6W4_DepLossRow6_Script,         "ActiveAssetG6",  &S::S6W4_ActiveAssetG6_Script,     "ActiveAssetL6",  &S::S6W4_ActiveAssetL6_Script },
  {  7,  334, "S6W4_39",  "S6W4_40",  "S6W4_41",  "S6W4_42",  "S6W4_43",  "S6W4_44",  &S::S6W4_S6W4_44_Script,     "DepreciableOP7",   "ActiveAssetOP7",  "DepLossRow7",   &S::S6W4_DepLossRow7_Script,         "ActiveAssetG7",  &S::S6W4_ActiveAssetG7_Script,     "ActiveAssetL7",  &S::S6W4_ActiveAssetL7_Script },
  {  8,  357, "S6W4_45",  "S6W4_46",  "S6W4_47",  "S6W4_48",  "S6W4_49",  "S6W4_50",  &S::S6W4_S6W4_50_Script,     "DepreciableOP8",   "ActiveAssetOP8",  "DepLossRow8",   &S::S6W4_DepLossRow8_Script,         "ActiveAssetG8",  &S::S6W4_ActiveAssetG8_Script,     "ActiveAssetL8",  &S::S6W4_ActiveAssetL8_Script },
  {  9,  380, "S6W4_51",  "S6W4_52",  "S6W4_53",  "S6W4_54",  "S6W4_55",  "S6W4_56",  &S::S6W4_S6W4_56_Script,     "DepreciableOP9",   "ActiveAssetOP9",  "DepLossRow9",   &S::S6W4_DepLossRow9_Script,         "ActiveAssetG9",  &S::S6W4_ActiveAssetG9_Script,     "ActiveAssetL9",  &S::S6W4_ActiveAssetL9_Script },
  { 10,  403, "S6W4_57",  "S6W4_58",  "S6W4_59",  "S6W4_60",  "S6W4_61",  "S6W4_62",  &S::S6W4_S6W4_62_Script,     "DepreciableOP10",  "ActiveAssetOP10", "DepLossRow10",  &S::S6W4_DepLossRow10_Script,        "ActiveAssetG10", &S::S6W4_ActiveAssetG10_Script,    "ActiveAssetL10", &S::S6W4_ActiveAssetL10_Script },
  { 11,  426, "S6W4_63",  "S6W4_64",  "S6W4_65",  "S6W4_66",  "S6W4_67",  "S6W4_68",  &S::S6W4_S6W4_68_Script,     "DepreciableOP11",  "ActiveAssetOP11", "DepLossRow11",  &S::S6W4_DepLossRow11_Script,        "ActiveAssetG11", &S::S6W4_ActiveAssetG11_Script,    "ActiveAssetL11", &S::S6W4_ActiveAssetL11_Script },
  { 12,  450, "S6W4_69",  "S6W4_70",  "S6W4_71",  "S6W4_72",  "S6W4_73",  "S6W4_74",  &S::S6W4_S6W4_74_Script,     "DepreciableOP12",  "ActiveAssetOP12", "DepLossRow12",  &S::S6W4_DepLossRow12_Script,        "ActiveAssetG12", &S::S6W4_ActiveAssetG12_Script,    "ActiveAssetL12", &S::S6W4_ActiveAssetL12_Script },
  { 13,  472, "S6W4_75",  "S6W4_76",  "S6W4_77",  "S6W4_78",  "S6W4_79",  "S6W4_80",  &S::S6W4_S6W4_80_Script,     "DepreciableOP13",  "ActiveAssetOP13", "DepLossRow13",  &S::S6W4_DepLossRow13_Script,        "ActiveAssetG13", &S::S6W4_ActiveAssetG13_Script,    "ActiveAssetL13", &S::S6W4_ActiveAssetL13_Script },
  { 14,  495, "S6W4_81",  "S6W4_82",  "S6W4_83",  "S6W4_84",  "S6W4_85",  "S6W4_86",  &S::S6W4_S6W4_86_Script,     "DepreciableOP14",  "ActiveAssetOP14", "DepLossRow14",  &S::S6W4_DepLossRow14_Script,        "ActiveAssetG14", &S::S6W4_ActiveAssetG14_Script,    "ActiveAssetL14", &S::S6W4_ActiveAssetL14_Script },
  { 15,  518, "S6W4_87",  "S6W4_88",  "S6W4_89",  "S6W4_90",  "S6W4_91",  "S6W4_92",  &S::S6W4_S6W4_92_Script,     "DepreciableOP15",  "ActiveAssetOP15", "DepLossRow15",  &S::S6W4_DepLossRow15_Script,        "ActiveAssetG15", &S::S6W4_ActiveAssetG15_Script,    "ActiveAssetL15", &S::S6W4_ActiveAssetL15_Script },
  { 16,  541, "S6W4_93",  "S6W4_94",  "S6W4_95",  "S6W4_96",  "S6W4_97",  "S6W4_98",  &S::S6W4_S6W4_98_Script,     "DepreciableOP16",  "ActiveAssetOP16", "DepLossRow16",  &S::S6W4_DepLossRow16_Script,        "ActiveAssetG16", &S::S6W4_ActiveAssetG16_Script,    "ActiveAssetL16", &S::S6W4_ActiveAssetL16_Script },
  { 17,  564, "S6W4_99",  "S6W4_100", "S6W4_101", "S6W4_102", "S6W4_103", "S6W4_104", &S::S6W4_S6W4_104_Script,    "DepreciableOP17",  "ActiveAssetOP17", "DepLossRow17",  &S::S6W4_DepLossRow17_Script,        "ActiveAssetG17", &S::S6W4_ActiveAssetG17_Script,    "ActiveAssetL17", &S::S6W4_ActiveAssetL17_Script },
  { 18,  587, "S6W4_105", "S6W4_106", "S6W4_107", "S6W4_108", "S6W4_109", "S6W4_110", &S::S6W4_S6W4_110_Script,    "DepreciableOP18",  "ActiveAssetOP18", "DepLossRow18",  &S::S6W4_DepLossRow18_Script,        "ActiveAssetG18", &S::S6W4_ActiveAssetG18_Script,    "ActiveAssetL18", &S::S6W4_ActiveAssetL18_Script },
  { 19,  610, "S6W4_111", "S6W4_112", "S6W4_113", "S6W4_114", "S6W4_115", "S6W4_116", &S::S6W4_S6W4_116_Script,    "DepreciableOP19",  "ActiveAssetOP19", "DepLossRow19",  &S::S6W4_DepLossRow19_Script,        "ActiveAssetG19", &S::S6W4_ActiveAssetG19_Script,    "ActiveAssetL19", &S::S6W4_ActiveAssetL19_Script },
  { 20,  633, "S6W4_117", "S6W4_118", "S6W4_119", "S6W4_120", "S6W4_121", "S6W4_122", &S::S6W4_S6W4_122_Script,    "DepreciableOP20",  "ActiveAssetOP20", "DepLossRow20",  &S::S6W4_DepLossRow20_Script,        "ActiveAssetG20", &S::S6W4_ActiveAssetG20_Script,    "ActiveAssetL20", &S::S6W4_ActiveAssetL20_Script },
  { 21,  656, "S6W4_123", "S6W4_124", "S6W4_125", "S6W4_126", "S6W4_127", "S6W4_128", &S::S6W4_S6W4_128_Script,    "DepreciableOP21",  "ActiveAssetOP21", "DepLossRow21",  &S::S6W4_DepLossRow21_Script,        "ActiveAssetG21", &S::S6W4_ActiveAssetG21_Script,    "ActiveAssetL21", &S::S6W4_ActiveAssetL21_Script },
  { 22,  679, "S6W4_129", "S6W4_130", "S6W4_131", "S6W4_132", "S6W4_133", "S6W4_134", &S::S6W4_S6W4_134_Script,    "DepreciableOP22",  "ActiveAssetOP22", "DepLossRow22",  &S::S6W4_DepLossRow22_Script,        "ActiveAssetG22", &S::S6W4_ActiveAssetG22_Script,    "ActiveAssetL22", &S::S6W4_ActiveAssetL22_Script },
  { 23,  702, "S6W4_135", "S6W4_136", "S6W4_137", "S6W4_138", "S6W4_139", "S6W4_140", &S::S6W4_S6W4_140_Script,    "DepreciableOP23",  "ActiveAssetOP23", "DepLossRow23",  &S::S6W4_DepLossRow23_Script,        "ActiveAssetG23", &S::S6W4_ActiveAssetG23_Script,    "ActiveAssetL23", &S::S6W4_ActiveAssetL23_Script },
  { 24,  725, "S6W4_141", "S6W4_142", "S6W4_143", "S6W4_144", "S6W4_145", "S6W4_146", &S::S6W4_S6W4_146_Script,    "DepreciableOP24",  "ActiveAssetOP24", "DepLossRow24",  &S::S6W4_DepLossRow24_Script,        "ActiveAssetG24", &S::S6W4_ActiveAssetG24_Script,    "ActiveAssetL24", &S::S6W4_ActiveAssetL24_Script },
  { 25,  748, "S6W4_147", "S6W4_148", "S6W4_149", "S6W4_150", "S6W4_151", "S6W4_152", &S::S6W4_S6W4_152_Script,    "DepreciableOP25",  "ActiveAssetOP25", "DepLossRow25",  &S::S6W4_DepLossRow25_Script,        "ActiveAssetG25", &S::S6W4_ActiveAssetG25_Script,    "ActiveAssetL25", &S::S6W4_ActiveAssetL25_Script },
  { 26,  771, "S6W4_153", "S6W4_154", "S6W4_155", "S6W4_156", "S6W4_157", "S6W4_158", &S::S6W4_S6W4_158_Script,    "DepreciableOP26",  "ActiveAssetOP26", "DepLossRow26",  &S::S6W4_DepLossRow26_Script,        "ActiveAssetG26", &S::S6W4_ActiveAssetG26_Script,    "ActiveAssetL26", &S::S6W4_ActiveAssetL26_Script },
  { 27,  794, "S6W4_159", "S6W4_160", "S6W4_161", "S6W4_162", "S6W4_163", "S6W4_164", &S::S6W4_S6W4_164_Script,    "DepreciableOP27",  "ActiveAssetOP27", "DepLossRow27",  &S::S6W4_DepLossRow27_Script,        "ActiveAssetG27", &S::S6W4_ActiveAssetG27_Script,    "ActiveAssetL27", &S::S6W4_ActiveAssetL27_Script },
  { 28,  817, "S6W4_165", "S6W4_166", "S6W4_167", "S6W4_168", "S6W4_169", "S6W4_170", &S::S6W4_S6W4_170_Script,    "DepreciableOP28",  "ActiveAssetOP28", "DepLossRow28",  &S::S6W4_DepLossRow28_Script,        "ActiveAssetG28", &S::S6W4_ActiveAssetG28_Script,    "ActiveAssetL28", &S::S6W4_ActiveAssetL28_Script },
  { 29,  840, "S6W4_171", "S6W4_172", "S6W4_173", "S6W4_174", "S6W4_175", "S6W4_176", &S::S6W4_S6W4_176_Script,    "DepreciableOP29",  "ActiveAssetOP29", "DepLossRow29",  &S::S6W4_DepLossRow29_Script,        "ActiveAssetG29", &S::S6W4_ActiveAssetG29_Script,    "ActiveAssetL29", &S::S6W4_ActiveAssetL29_Script },
  { 30,  863, "S6W4_177", "S6W4_178", "S6W4_179", "S6W4_180", "S6W4_181", "S6W4_182", &S::S6W4_S6W4_182_Script,    "DepreciableOP30",  "ActiveAssetOP30", "DepLossRow30",  &S::S6W4_DepLossRow30_Script,        "ActiveAssetG30", &S::S6W4_ActiveAssetG30_Script,    "ActiveAssetL30", &S::S6W4_ActiveAssetL30_Script },
  { 31,  886, "S6W4_183", "S6W4_184", "S6W4_185", "S6W4_186", "S6W4_187", "S6W4_188", &S::S6W4_S6W4_188_Script,    "DepreciableOP31",  "ActiveAssetOP31", "DepLossRow31",  &S::S6W4_DepLossRow31_Script,        "ActiveAssetG31", &S::S6W4_ActiveAssetG31_Script,    "ActiveAssetL31", &S::S6W4_ActiveAssetL31_Script },
  { 32,  909, "S6W4_189", "S6W4_190", "S6W4_191", "S6W4_192", "S6W4_193", "S6W4_194", &S::S6W4_S6W4_194_Script,    "DepreciableOP32",  "ActiveAssetOP32", "DepLossRow32",  &S::S6W4_DepLossRow32_Script,        "ActiveAssetG32", &S::S6W4_ActiveAssetG32_Script,    "ActiveAssetL32", &S::S6W4_ActiveAssetL32_Script },
  { 33,  932, "S6W4_195", "S6W4_196", "S6W4_197", "S6W4_198", "S6W4_199", "S6W4_200", &S::S6W4_S6W4_200_Script,    "DepreciableOP33",  "ActiveAssetOP33", "DepLossRow33",  &S::S6W4_DepLossRow33_Script,        "ActiveAssetG33", &S::S6W4_ActiveAssetG33_Script,    "ActiveAssetL33", &S::S6W4_ActiveAssetL33_Script },
  { 34,  955, "S6W4_201", "S6W4_202", "S6W4_203", "S6W4_204", "S6W4_205", "S6W4_206", &S::S6W4_S6W4_206_Script,    "DepreciableOP34",  "ActiveAssetOP34", "DepLossRow34",  &S::S6W4_DepLossRow34_Script,        "ActiveAssetG34", &S::S6W4_ActiveAssetG34_Script,    "ActiveAssetL34", &S::S6W4_ActiveAssetL34_Script },
};

struct Heading {
  std::string_view name;
  int x;
  int width;
  std::string_view text;
  std::string_view frText;
};

constexpr Heading kColumnHeadings[] = {
  { "S6W4_230",     222, 78, "Description",                                 "Description" },
  { "S6W4_231",     405, 46, "1. \nYear",                                   "1 Année" },
  { "S6W4_232",     465, 81, "2. \nProceeds",                               "2 Produit" },
  { "S6W4_233",     561, 67, "3. \nAdjusted  cost base",                    "3 Base rajusté" },
  { "S6W4_234",     629, 88, "4. \nOutlays & expenses from disposition",    "4 Dépenses" },
  { "S6W4_235",     722, 80, "5. \nGain or Loss",                           "5 Gain ou perte" },
  { "seeLabel1458", 808, 73, "6. \nDepreciable Property",                   "6. \nBien amortissable" },
  { "seeLabel1442", 878, 52, "7. \nActive asset*",                          "7. \nActif actif*" },
};

constexpr Heading kSummaryHeadings[] = {
  { "S6W4_239", 466, 81, "Proceeds",     "Produit" },
  { "S6W4_240", 553, 81, "Cost Base",    "Base rajusté" },
  { "S6W4_241", 640, 81, "Expenses",     "Dépenses" },
  { "S6W4_242", 722, 81, "Gain or Loss", "Gain ou perte" },
};

// The underlined columns of a row (the description has none): x and width.
struct Column {
  int x;
  int width;
};
constexpr Column kUnderlinedColumns[] = {
  { kYearX, 70 }, { kProceedsX, kAmountWidth }, { kBaseX, kAmountWidth }, { kOutlaysX, kAmountWidth }, { kResultX, kAmountWidth },
};
// clang-format on

// Row 2's proceeds stand one unit to the right.
int proceedsX(const OtherPropertyRow& row) { return row.row == 2 ? kProceedsX + 1 : kProceedsX; }

void addHeading(PageBuilder& g) {
  g.scriptLabel({.name = "S6W4_219", .at = {48, 21}, .size = {61, 15}, .frSize = Size{112, 15}, .text = "Name: {0}", .frText = "Raison sociale : {0}",
                 .script = &S::S6W4_S6W4_219_Script});
  g.scriptLabel({.name = "S6W4_220", .at = {489, 21}, .size = {46, 15}, .frSize = Size{49, 15}, .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S6W4_S6W4_220_Script});
  g.scriptLabel({.name = "S6W4_221", .at = {876, 22}, .size = {78, 15}, .frSize = Size{67, 15}, .text = "Year end: {0}", .frText = "Année : {0}",
                 .hAlign = 3, .script = &S::S6W4_S6W4_221_Script});
  g.hidden({.name = "S6W4_216", .at = {10, 49}, .script = &S::S6W4_S6W4_216_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W4_225", .at = {840, 44}, .size = {35, 15}, .text = "Page", .frText = "Page", .hAlign = 3});
  g.field({.name = "CGOtherPage", .at = {878, 44}, .size = {14, 16}, .script = &S::S6W4_CGOtherPage_Script, .tabIndex = 6, .zeroSuppress = false,
           .vAlign = 2, .format = Formats::NumericFormatter4()});
  g.label({.name = "S6W4_224", .at = {896, 44}, .size = {17, 15}, .frSize = Size{20, 15}, .text = "of", .frText = "de"});
  g.field({.name = "S6W4_2", .at = {918, 44}, .size = {14, 16}, .script = &S::S6W4_S6W4_2_Script, .tabIndex = 8, .zeroSuppress = false, .vAlign = 2,
           .format = Formats::NumericFormatter4()});
  g.function({.name = "FuncOPDep", .at = {956, 46}, .size = {34, 16}, .script = &S::S6W4_FuncOPDep_Script, .registered = false,
              .format = Formats::NumericFormatter2()});
  g.function({.name = "FuncOPDepStr", .at = {956, 70}, .size = {34, 16}, .script = &S::S6W4_FuncOPDepStr_Script, .registered = false,
              .format = Formats::TextFormatter1()});
  g.label({.name = "S6W4_223", .at = {49, 94}, .size = {450, 17}, .font = Fonts::Font4(), .text = "Current-year capital gains dispositions - Other properties",
           .frText = "Dispositions de gains en capital pour l'année courante - Autres biens"});
  for (const Heading& h : kColumnHeadings) {
    g.label({.name = h.name, .at = {h.x, 107}, .size = {h.width, 64}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText, .hAlign = 2});
  }
  g.label({.name = "seeLabel1127", .at = {131, 173}, .size = {250, 16}, .text = "Capital gains from disposition of ECP (S10)",
           .frText = "Gains en capital sur la disposition de BIA (A10)", .vAlign = 3});
  g.field({.name = "S10POD", .at = {kProceedsX, 173}, .size = {kAmountWidth, 16}, .script = &S::S6W4_S10POD_Script, .tabIndex = 21, .vAlign = 2,
           .format = Formats::CurrencyFormatter18()});
  g.field({.name = "seeCalc201", .at = {721, 173}, .size = {kAmountWidth, 16}, .script = &S::S6W4_seeCalc201_Script, .tabIndex = 22, .vAlign = 2,
           .format = Formats::CurrencyFormatter18()});
}

void addRow(PageBuilder& g, const OtherPropertyRow& row) {
  const int tab = kFirstTab + 8 * (row.row - 1);
  g.field({.name = row.description, .at = {kDescriptionX, row.y}, .size = {257, 16}, .tabIndex = tab, .dataEntry = true, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.field({.name = row.year, .at = {kYearX, row.y}, .size = {70, 16}, .tabIndex = tab + 1, .dataEntry = true, .hAlign = 2,
           .format = Formats::DateFormatter2()});
  g.field({.name = row.proceeds, .at = {proceedsX(row), row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab + 2, .dataEntry = true,
           .format = Formats::CurrencyFormatter1()});
  g.field({.name = row.base, .at = {kBaseX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab + 3, .dataEntry = true,
           .format = Formats::CurrencyFormatter9()});
  g.field({.name = row.outlays, .at = {kOutlaysX, row.y}, .size = {kAmountWidth, 16}, .tabIndex = tab + 4, .dataEntry = true,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = row.result, .at = {kResultX, row.y}, .size = {kAmountWidth, 16}, .script = row.resultScript, .tabIndex = tab + 5, .vAlign = 2,
           .format = Formats::CurrencyFormatter18()});
  g.check({.name = row.depreciableBox, .at = {row.row >= 25 ? 841 : 842, row.y}, .font = Fonts::Font1(), .tabIndex = tab + 6, .dataEntry = true});
  g.check({.name = row.activeBox, .at = {kActiveBoxX, row.y}, .font = Fonts::Font1(), .tabIndex = tab + 7, .dataEntry = true});
}

// The hidden parts of the rows, below and beside the boxes (row 1's at y 222
// and 229); rows 28 to 34 one unit further right.
void addRowParts(PageBuilder& g, const OtherPropertyRow& row) {
  const bool lowerRows = row.row >= 28;
  g.hidden({.name = row.depreciableLoss, .at = {806, row.y + 26}, .size = {16, 16}, .script = row.depreciableLossScript,
            .format = Formats::DefaultFormatter2()});
  g.hidden({.name = row.activeGain, .at = {lowerRows ? 908 : 907, row.y + 33}, .script = row.activeGainScript,
            .format = Formats::DefaultFormatter2()});
  g.hidden({.name = row.activeLoss, .at = {lowerRows ? 940 : 939, row.y + 33}, .script = row.activeLossScript,
            .format = Formats::DefaultFormatter2()});
}

void addTotals(PageBuilder& g) {
  g.function({.name = "S6W4_215", .at = {385, 974}, .script = &S::S6W4_S6W4_215_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W4_236", .at = {420, 978}, .size = {40, 16}, .text = "Totals", .frText = "Totaux", .hAlign = 3});
  g.field({.name = "S6W4_207", .at = {kProceedsX, 978}, .size = {kAmountWidth, 16}, .script = &S::S6W4_S6W4_207_Script, .tabIndex = 399,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6W4_208", .at = {kBaseX, 978}, .size = {kAmountWidth, 16}, .script = &S::S6W4_S6W4_208_Script, .tabIndex = 400,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter8()});
  g.field({.name = "S6W4_209", .at = {kOutlaysX, 978}, .size = {kAmountWidth, 16}, .script = &S::S6W4_S6W4_209_Script, .tabIndex = 401,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter8()});
  g.field({.name = "S6W4_210", .at = {kResultX, 978}, .size = {kAmountWidth, 16}, .script = &S::S6W4_S6W4_210_Script, .tabIndex = 402,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter8()});
}

void addSummary(PageBuilder& g) {
  g.label({.name = "S6W4_238", .at = {48, 1073}, .size = {300, 17}, .font = Fonts::Font4(), .text = "Cumulative capital gains summary",
           .frText = "Sommaire des gains en capital reportés"});
  g.line({.from = {48, 1064}, .to = {948, 1064}});
  for (const Heading& h : kSummaryHeadings) {
    g.label({.name = h.name, .at = {h.x, 1075}, .size = {h.width, 15}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText, .hAlign = 2});
  }
  g.label({.name = "S6W4_244", .at = {49, 1098}, .size = {400, 16}, .text = "Other properties", .frText = "Autres biens"});
  g.field({.name = "OtherProceeds", .at = {kProceedsX, 1098}, .size = {kAmountWidth, 16}, .script = &S::S6W4_OtherProceeds_Script, .tabIndex = 410,
           .vAlign = 2});
  g.field({.name = "OtherBase", .at = {kBaseX, 1098}, .size = {kAmountWidth, 16}, .script = &S::S6W4_OtherBase_Script, .tabIndex = 411, .vAlign = 2});
  g.field({.name = "OtherExpense", .at = {kOutlaysX, 1098}, .size = {kAmountWidth, 16}, .script = &S::S6W4_OtherExpense_Script, .tabIndex = 412,
           .vAlign = 2});
  g.field({.name = "OtherGains", .at = {721, 1098}, .size = {kAmountWidth, 16}, .script = &S::S6W4_OtherGains_Script, .tabIndex = 413, .vAlign = 2});
  g.label({.name = "seeLabel1137", .at = {48, 1130}, .size = {72, 15}, .text = "Gains", .frText = "Gains"});
  g.field({.name = "S6W4GainsOnly", .at = {208, 1130}, .size = {50, 16}, .script = &S::S6W4_S6W4GainsOnly_Script, .tabIndex = 415,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.name = "seeLabel1135", .at = {48, 1153}, .size = {72, 15}, .text = "Losses", .frText = "Pertes"});
  g.field({.name = "S6W4LossOnly", .at = {207, 1153}, .size = {50, 16}, .script = &S::S6W4_S6W4LossOnly_Script, .tabIndex = 417,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
}

void addFooter(PageBuilder& g) {
  g.label({.name = "seeLabel1443", .at = {48, 1193}, .size = {797, 32}, .font = Fonts::Font8(),
           .text = "* Active asset means property that is used principally in an active business carried on primarily in Canada by the particular "
                   "corporation or by a Canadian-controlled private corporation that is related to the particular corporation",
           .frText = "* Un actif actif s'entend d'un bien utilisé principalement dans une entreprise exploitée activement principalement au Canada "
                     "par la société donnée ou par une société privée sous contrôle canadien qui lui est liée"});
  g.line({.from = {49, 1184}, .to = {949, 1184}});
  g.field({.name = "S6W4_218", .at = {454, 1233}, .size = {184, 16}, .font = Fonts::Font7(), .script = &S::S6W4_S6W4_218_Script, .tabIndex = 420,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
}

void addHiddenTotals(PageBuilder& g) {
  g.hidden({.name = "OtherProceedsH", .at = {489, 1267}, .script = &S::S6W4_OtherProceedsH_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "OtherBaseH", .at = {575, 1267}, .script = &S::S6W4_OtherBaseH_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "OtherExpenseH", .at = {640, 1267}, .script = &S::S6W4_OtherExpenseH_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "TotalOtherGains", .at = {701, 1267}, .size = {55, 16}, .script = &S::S6W4_TotalOtherGains_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "TotalOtherLosses", .at = {790, 1267}, .size = {55, 16}, .script = &S::S6W4_TotalOtherLosses_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "ActiveAssetGTotal", .at = {876, 1265}, .script = &S::S6W4_ActiveAssetGTotal_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "ActiveAssetLTotal", .at = {915, 1265}, .script = &S::S6W4_ActiveAssetLTotal_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "OtherPropDepreciable", .at = {10, 1267}, .size = {16, 16}, .script = &S::S6W4_OtherPropDepreciable_Script,
            .format = Formats::DefaultFormatter2()});
  // Conditions of entries the diagnostics report.
  g.hidden({.name = "DateAfterYearEnd", .at = {10, 1284}, .script = &S::S6W4_DateAfterYearEnd_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "NegativeProceeds", .at = {10, 1301}, .script = &S::S6W4_NegativeProceeds_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MissingCostBase", .at = {10, 1318}, .script = &S::S6W4_MissingCostBase_Script, .format = Formats::DefaultFormatter1()});
}

void underlineAmounts(PageBuilder& g, int y, int resultX) {
  for (int x : {kProceedsX, kBaseX, kOutlaysX}) g.line({.from = {x, y}, .to = {x + kAmountWidth, y}});
  g.line({.from = {resultX, y}, .to = {resultX + kAmountWidth, y}});
}

void addUnderlines(PageBuilder& g) {
  g.line({.from = {878, 59}, .to = {892, 59}});
  g.line({.from = {918, 59}, .to = {932, 59}});
  g.line({.from = {kProceedsX, 188}, .to = {kProceedsX + kAmountWidth, 188}});
  g.line({.from = {721, 188}, .to = {721 + kAmountWidth, 188}});
  for (const OtherPropertyRow& row : kRows) {
    for (const Column& c : kUnderlinedColumns) {
      const int x = c.x == kProceedsX ? proceedsX(row) : c.x;
      g.line({.from = {x, row.y + 15}, .to = {x + c.width, row.y + 15}});
    }
  }
  underlineAmounts(g, 993, kResultX);
  underlineAmounts(g, 1113, 721);
  g.line({.from = {208, 1145}, .to = {258, 1145}});
  g.line({.from = {207, 1168}, .to = {257, 1168}});
}

}  // namespace

morvane::Page* S6W4T22025::S6W4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 998, .Height = 1348, .PrnDepth = 1056, .PrintSelector = "S6W4_216",
                      .Name = "S6W4", .Title = "Other Capital Gains", .FTitle = "Autres gains en capital", .Tooltip = "Other Capital Gains",
                      .FTooltip = "Autres gains en capital"});
  addHeading(g);
  for (const OtherPropertyRow& row : kRows) addRow(g, row);
  for (const OtherPropertyRow& row : kRows) addRowParts(g, row);
  addTotals(g);
  addSummary(g);
  addFooter(g);
  addHiddenTotals(g);
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
