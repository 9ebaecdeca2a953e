// Schedule 50, "S50 Shareholders": the heading and instructions, the framed
// table of ten shareholder rows with their hidden filing cells, the note and
// the footer.
#include "federal/S50T22025.h"

#include <optional>
#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S50T22025;

namespace {

// Tab indexes of a row's row number and entry cells, left to right.
struct RowTabs {
  int rowNumber, name, businessNumber, sinBox, sin, trustNumber, common, preferred;
};

// A shareholder row: its y, where its row number and rules stand, and its cells.
struct ShareholderRow {
  int y;
  int rowNumberY;
  int ruleY;
  int shortRuleY;
  std::string_view rowNumber;
  morvane::ScriptFn rowNumberScript;
  std::string_view name;
  std::string_view businessNumber;
  std::string_view sinBox;
  std::string_view sin;
  std::string_view trustNumber;
  std::string_view common;
  std::string_view preferred;
  std::string_view trustPrefix;
  RowTabs tabs;
};

// A hidden row cell; a field index of -1 stands outside the shareholder table.
struct HiddenCell {
  std::string_view name;
  morvane::ScriptFn script;
  int fieldIndex;
  int record;
  At at;
  const morvane::Formatter* (*format)();
};

// clang-format off
constexpr ShareholderRow kRows[] = {
  { 231, 232, 248, 246, "S50_5", &S::S50_S50_5_Script, "S50Shareholder1", "S50BN1", "S50_8", "S50SIN1", "S50TN1", "S50Common1", "S50Preferred1", "sanScrLabel3", {49, 50, 51, 52, 53, 55, 56, 57} },
  { 263, 264, 280, 278, "S50_26", &S::S50_S50_26_Script, "S50Shareholder2", "S50BN2", "S50_29", "S50SIN2", "S50TN2", "S50Common2", "S50Preferred2", "sanScrLabel4", {68, 69, 70, 71, 72, 74, 75, 76} },
  { 295, 294, 312, 308, "S50_47", &S::S50_S50_47_Script, "S50Shareholder3", "S50BN3", "S50_50", "S50SIN3", "S50TN3", "S50Common3", "S50Preferred3", "sanScrLabel5", {86, 88, 89, 90, 91, 93, 94, 95} },
  { 327, 328, 344, 342, "S50_68", &S::S50_S50_68_Script, "S50Shareholder4", "S50BN4", "S50_71", "S50SIN4", "S50TN4", "S50Common4", "S50Preferred4", "sanScrLabel6", {104, 105, 106, 107, 108, 110, 111, 112} },
  { 359, 360, 376, 374, "S50_89", &S::S50_S50_89_Script, "S50Shareholder5", "S50BN5", "S50_92", "S50SIN5", "S50TN5", "S50Common5", "S50Preferred5", "sanScrLabel7", {122, 124, 125, 126, 127, 129, 130, 131} },
  { 391, 392, 407, 406, "S50_110", &S::S50_S50_110_Script, "S50Shareholder6", "S50BN6", "S50_113", "S50SIN6", "S50TN6", "S50Common6", "S50Preferred6", "sanScrLabel8", {139, 141, 142, 143, 144, 146, 147, 148} },
  { 423, 424, 440, 438, "S50_131", &S::S50_S50_131_Script, "S50Shareholder7", "S50BN7", "S50_134", "S50SIN7", "S50TN7", "S50Common7", "S50Preferred7", "sanScrLabel9", {156, 158, 159, 160, 161, 163, 164, 165} },
  { 455, 456, 472, 470, "S50_152", &S::S50_S50_152_Script, "S50Shareholder8", "S50BN8", "S50_155", "S50SIN8", "S50TN8", "S50Common8", "S50Preferred8", "sanScrLabel10", {170, 174, 175, 176, 177, 179, 180, 181} },
  { 487, 488, 503, 502, "S50_173", &S::S50_S50_173_Script, "S50Shareholder9", "S50BN9", "S50_176", "S50SIN9", "S50TN9", "S50Common9", "S50Preferred9", "sanScrLabel11", {187, 188, 189, 190, 191, 193, 194, 195} },
  { 519, 520, 535, 534, "RowID50", &S::S50_RowID50_Script, "S50Shareholder10", "S50BN10", "S50_197", "S50SIN10", "S50TN10", "S50Common10", "S50Preferred10", "sanScrLabel12", {202, 204, 205, 206, 207, 209, 210, 211} },
};

constexpr HiddenCell kHiddenCells[] = {
  { "S50_4", &S::S50_S50_4_Script, -1, 0, {1022, 231}, &Formats::NumericFormatter2 },
  { "S50_13", &S::S50_S50_13_Script, 8, 0, {1022, 231}, &Formats::NumericFormatter2 },
  { "S50_14", &S::S50_S50_14_Script, 9, 0, {1022, 231}, &Formats::NumericFormatter2 },
  { "S50_15", &S::S50_S50_15_Script, 10, 0, {1022, 231}, &Formats::TextFormatter1 },
  { "S50_16", &S::S50_S50_16_Script, 11, 0, {1022, 231}, &Formats::TextFormatter1 },
  { "S50_17", &S::S50_S50_17_Script, 12, 0, {1022, 231}, &Formats::TextFormatter2 },
  { "S50_18", &S::S50_S50_18_Script, 13, 0, {1022, 231}, &Formats::TextFormatter2 },
  { "S50_19", &S::S50_S50_19_Script, 14, 0, {1022, 231}, &Formats::NumericFormatter2 },
  { "S50_20", &S::S50_S50_20_Script, 15, 0, {1022, 231}, &Formats::TextFormatter1 },
  { "S50_21", &S::S50_S50_21_Script, 16, 0, {1022, 231}, &Formats::TextFormatter1 },
  { "S50_22", &S::S50_S50_22_Script, 17, 0, {1022, 231}, &Formats::TextFormatter1 },
  { "S50_23", &S::S50_S50_23_Script, 18, 0, {1022, 231}, &Formats::NumericFormatter3 },
  { "S50_24", &S::S50_S50_24_Script, 19, 0, {1022, 231}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN1", &S::S50_ValidBNAndSIN1_Script, -1, 0, {1022, 231}, &Formats::DefaultFormatter1 },
  { "S50_25", &S::S50_S50_25_Script, -1, 1, {1022, 263}, &Formats::NumericFormatter2 },
  { "S50_34", &S::S50_S50_34_Script, 8, 1, {1022, 263}, &Formats::NumericFormatter2 },
  { "S50_35", &S::S50_S50_35_Script, 9, 1, {1022, 263}, &Formats::NumericFormatter2 },
  { "S50_36", &S::S50_S50_36_Script, 10, 1, {1022, 263}, &Formats::TextFormatter1 },
  { "S50_37", &S::S50_S50_37_Script, 11, 1, {1022, 263}, &Formats::TextFormatter1 },
  { "S50_38", &S::S50_S50_38_Script, 12, 1, {1022, 263}, &Formats::TextFormatter2 },
  { "S50_39", &S::S50_S50_39_Script, 13, 1, {1022, 263}, &Formats::TextFormatter2 },
  { "S50_40", &S::S50_S50_40_Script, 14, 1, {1022, 263}, &Formats::NumericFormatter2 },
  { "S50_41", &S::S50_S50_41_Script, 15, 1, {1022, 263}, &Formats::TextFormatter1 },
  { "S50_42", &S::S50_S50_42_Script, 16, 1, {1022, 263}, &Formats::TextFormatter1 },
  { "S50_43", &S::S50_S50_43_Script, 17, 1, {1022, 263}, &Formats::TextFormatter1 },
  { "S50_44", &S::S50_S50_44_Script, 18, 1, {1022, 263}, &Formats::NumericFormatter3 },
  { "S50_45", &S::S50_S50_45_Script, 19, 1, {1022, 263}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN2", &S::S50_ValidBNAndSIN2_Script, -1, 1, {1022, 263}, &Formats::DefaultFormatter1 },
  { "S50_46", &S::S50_S50_46_Script, -1, 2, {1022, 295}, &Formats::NumericFormatter2 },
  { "S50_55", &S::S50_S50_55_Script, 8, 2, {1022, 295}, &Formats::NumericFormatter2 },
  { "S50_56", &S::S50_S50_56_Script, 9, 2, {1022, 295}, &Formats::NumericFormatter2 },
  { "S50_57", &S::S50_S50_57_Script, 10, 2, {1022, 295}, &Formats::TextFormatter1 },
  { "S50_58", &S::S50_S50_58_Script, 11, 2, {1022, 295}, &Formats::TextFormatter1 },
  { "S50_59", &S::S50_S50_59_Script, 12, 2, {1022, 295}, &Formats::TextFormatter2 },
  { "S50_60", &S::S50_S50_60_Script, 13, 2, {1022, 295}, &Formats::TextFormatter2 },
  { "S50_61", &S::S50_S50_61_Script, 14, 2, {1022, 295}, &Formats::NumericFormatter2 },
  { "S50_62", &S::S50_S50_62_Script, 15, 2, {1022, 295}, &Formats::TextFormatter1 },
  { "S50_63", &S::S50_S50_63_Script, 16, 2, {1022, 295}, &Formats::TextFormatter1 },
  { "S50_64", &S::S50_S50_64_Script, 17, 2, {1022, 295}, &Formats::TextFormatter1 },
  { "S50_65", &S::S50_S50_65_Script, 18, 2, {1022, 295}, &Formats::NumericFormatter3 },
  { "S50_66", &S::S50_S50_66_Script, 19, 2, {1022, 295}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN3", &S::S50_ValidBNAndSIN3_Script, -1, 2, {1022, 295}, &Formats::DefaultFormatter1 },
  { "S50_67", &S::S50_S50_67_Script, -1, 3, {1022, 327}, &Formats::NumericFormatter2 },
  { "S50_76", &S::S50_S50_76_Script, 8, 3, {1022, 327}, &Formats::NumericFormatter2 },
  { "S50_77", &S::S50_S50_77_Script, 9, 3, {1022, 327}, &Formats::NumericFormatter2 },
  { "S50_78", &S::S50_S50_78_Script, 10, 3, {1022, 327}, &Formats::TextFormatter1 },
  { "S50_79", &S::S50_S50_79_Script, 11, 3, {1022, 327}, &Formats::TextFormatter1 },
  { "S50_80", &S::S50_S50_80_Script, 12, 3, {1022, 327}, &Formats::TextFormatter2 },
  { "S50_81", &S::S50_S50_81_Script, 13, 3, {1022, 327}, &Formats::TextFormatter2 },
  { "S50_82", &S::S50_S50_82_Script, 14, 3, {1022, 327}, &Formats::NumericFormatter2 },
  { "S50_83", &S::S50_S50_83_Script, 15, 3, {1022, 327}, &Formats::TextFormatter1 },
  { "S50_84", &S::S50_S50_84_Script, 16, 3, {1022, 327}, &Formats::TextFormatter1 },
  { "S50_85", &S::S50_S50_85_Script, 17, 3, {1022, 327}, &Formats::TextFormatter1 },
  { "S50_86", &S::S50_S50_86_Script, 18, 3, {1022, 327}, &Formats::NumericFormatter3 },
  { "S50_87", &S::S50_S50_87_Script, 19, 3, {1022, 327}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN4", &S::S50_ValidBNAndSIN4_Script, -1, 3, {1022, 327}, &Formats::DefaultFormatter1 },
  { "S50_88", &S::S50_S50_88_Script, -1, 4, {1022, 359}, &Formats::NumericFormatter2 },
  { "S50_97", &S::S50_S50_97_Script, 8, 4, {1022, 359}, &Formats::NumericFormatter2 },
  { "S50_98", &S::S50_S50_98_Script, 9, 4, {1022, 359}, &Formats::NumericFormatter2 },
  { "S50_99", &S::S50_S50_99_Script, 10, 4, {1022, 359}, &Formats::TextFormatter1 },
  { "S50_100", &S::S50_S50_100_Script, 11, 4, {1022, 359}, &Formats::TextFormatter1 },
  { "S50_101", &S::S50_S50_101_Script, 12, 4, {1022, 359}, &Formats::TextFormatter2 },
  { "S50_102", &S::S50_S50_102_Script, 13, 4, {1022, 359}, &Formats::TextFormatter2 },
  { "S50_103", &S::S50_S50_103_Script, 14, 4, {1022, 359}, &Formats::NumericFormatter2 },
  { "S50_104", &S::S50_S50_104_Script, 15, 4, {1022, 359}, &Formats::TextFormatter1 },
  { "S50_105", &S::S50_S50_105_Script, 16, 4, {1022, 359}, &Formats::TextFormatter1 },
  { "S50_106", &S::S50_S50_106_Script, 17, 4, {1022, 359}, &Formats::TextFormatter1 },
  { "S50_107", &S::S50_S50_107_Script, 18, 4, {1022, 359}, &Formats::NumericFormatter3 },
  { "S50_108", &S::S50_S50_108_Script, 19, 4, {1022, 359}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN5", &S::S50_ValidBNAndSIN5_Script, -1, 4, {1022, 359}, &Formats::DefaultFormatter1 },
  { "S50_109", &S::S50_S50_109_Script, -1, 5, {1022, 391}, &Formats::NumericFormatter2 },
  { "S50_118", &S::S50_S50_118_Script, 8, 5, {1022, 391}, &Formats::NumericFormatter2 },
  { "S50_119", &S::S50_S50_119_Script, 9, 5, {1022, 391}, &Formats::NumericFormatter2 },
  { "S50_120", &S::S50_S50_120_Script, 10, 5, {1022, 391}, &Formats::TextFormatter1 },
  { "S50_121", &S::S50_S50_121_Script, 11, 5, {1022, 391}, &Formats::TextFormatter1 },
  { "S50_122", &S::S50_S50_122_Script, 12, 5, {1022, 391}, &Formats::TextFormatter2 },
  { "S50_123", &S::S50_S50_123_Script, 13, 5, {1022, 391}, &Formats::TextFormatter2 },
  { "S50_124", &S::S50_S50_124_Script, 14, 5, {1022, 391}, &Formats::NumericFormatter2 },
  { "S50_125", &S::S50_S50_125_Script, 15, 5, {1022, 391}, &Formats::TextFormatter1 },
  { "S50_126", &S::S50_S50_126_Script, 16, 5, {1022, 391}, &Formats::TextFormatter1 },
  { "S50_127", &S::S50_S50_127_Script, 17, 5, {1022, 391}, &Formats::TextFormatter1 },
  { "S50_128", &S::S50_S50_128_Script, 18, 5, {1022, 391}, &Formats::NumericFormatter3 },
  { "S50_129", &S::S50_S50_129_Script, 19, 5, {1022, 391}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN6", &S::S50_ValidBNAndSIN6_Script, -1, 5, {1022, 391}, &Formats::DefaultFormatter1 },
  { "S50_130", &S::S50_S50_130_Script, -1, 6, {1022, 423}, &Formats::NumericFormatter2 },
  { "S50_139", &S::S50_S50_139_Script, 8, 6, {1022, 423}, &Formats::NumericFormatter2 },
  { "S50_140", &S::S50_S50_140_Script, 9, 6, {1022, 423}, &Formats::NumericFormatter2 },
  { "S50_141", &S::S50_S50_141_Script, 10, 6, {1022, 423}, &Formats::TextFormatter1 },
  { "S50_142", &S::S50_S50_142_Script, 11, 6, {1022, 423}, &Formats::TextFormatter1 },
  { "S50_143", &S::S50_S50_143_Script, 12, 6, {1022, 423}, &Formats::TextFormatter2 },
  { "S50_144", &S::S50_S50_144_Script, 13, 6, {1022, 423}, &Formats::TextFormatter2 },
  { "S50_145", &S::S50_S50_145_Script, 14, 6, {1022, 423}, &Formats::NumericFormatter2 },
  { "S50_146", &S::S50_S50_146_Script, 15, 6, {1022, 423}, &Formats::TextFormatter1 },
  { "S50_147", &S::S50_S50_147_Script, 16, 6, {1022, 423}, &Formats::TextFormatter1 },
  { "S50_148", &S::S50_S50_148_Script, 17, 6, {1022, 423}, &Formats::TextFormatter1 },
  { "S50_149", &S::S50_S50_149_Script, 18, 6, {1022, 423}, &Formats::NumericFormatter3 },
  { "S50_150", &S::S50_S50_150_Script, 19, 6, {1022, 423}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN7", &S::S50_ValidBNAndSIN7_Script, -1, 6, {1022, 423}, &Formats::DefaultFormatter1 },
  { "S50_151", &S::S50_S50_151_Script, -1, 7, {1022, 455}, &Formats::NumericFormatter2 },
  { "S50_160", &S::S50_S50_160_Script, 8, 7, {1022, 455}, &Formats::NumericFormatter2 },
  { "S50_161", &S::S50_S50_161_Script, 9, 7, {1022, 455}, &Formats::NumericFormatter2 },
  { "S50_162", &S::S50_S50_162_Script, 10, 7, {1022, 455}, &Formats::TextFormatter1 },
  { "S50_163", &S::S50_S50_163_Script, 11, 7, {1022, 455}, &Formats::TextFormatter1 },
  { "S50_164", &S::S50_S50_164_Script, 12, 7, {1022, 455}, &Formats::TextFormatter2 },
  { "S50_165", &S::S50_S50_165_Script, 13, 7, {1022, 455}, &Formats::TextFormatter2 },
  { "S50_166", &S::S50_S50_166_Script, 14, 7, {1022, 455}, &Formats::NumericFormatter2 },
  { "S50_167", &S::S50_S50_167_Script, 15, 7, {1022, 455}, &Formats::TextFormatter1 },
  { "S50_168", &S::S50_S50_168_Script, 16, 7, {1022, 455}, &Formats::TextFormatter1 },
  { "S50_169", &S::S50_S50_169_Script, 17, 7, {1022, 455}, &Formats::TextFormatter1 },
  { "S50_170", &S::S50_S50_170_Script, 18, 7, {1022, 455}, &Formats::NumericFormatter3 },
  { "S50_171", &S::S50_S50_171_Script, 19, 7, {1022, 455}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN8", &S::S50_ValidBNAndSIN8_Script, -1, 7, {1022, 455}, &Formats::DefaultFormatter1 },
  { "S50_172", &S::S50_S50_172_Script, -1, 8, {1022, 487}, &Formats::NumericFormatter2 },
  { "S50_181", &S::S50_S50_181_Script, 8, 8, {1022, 487}, &Formats::NumericFormatter2 },
  { "S50_182", &S::S50_S50_182_Script, 9, 8, {1022, 487}, &Formats::NumericFormatter2 },
  { "S50_183", &S::S50_S50_183_Script, 10, 8, {1022, 487}, &Formats::TextFormatter1 },
  { "S50_184", &S::S50_S50_184_Script, 11, 8, {1022, 487}, &Formats::TextFormatter1 },
  { "S50_185", &S::S50_S50_185_Script, 12, 8, {1022, 487}, &Formats::TextFormatter2 },
  { "S50_186", &S::S50_S50_186_Script, 13, 8, {1022, 487}, &Formats::TextFormatter2 },
  { "S50_187", &S::S50_S50_187_Script, 14, 8, {1022, 487}, &Formats::NumericFormatter2 },
  { "S50_188", &S::S50_S50_188_Script, 15, 8, {1022, 487}, &Formats::TextFormatter1 },
  { "S50_189", &S::S50_S50_189_Script, 16, 8, {1022, 487}, &Formats::TextFormatter1 },
  { "S50_190", &S::S50_S50_190_Script, 17, 8, {1022, 487}, &Formats::TextFormatter1 },
  { "S50_191", &S::S50_S50_191_Script, 18, 8, {1022, 487}, &Formats::NumericFormatter3 },
  { "S50_192", &S::S50_S50_192_Script, 19, 8, {1022, 487}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN9", &S::S50_ValidBNAndSIN9_Script, -1, 8, {1022, 487}, &Formats::DefaultFormatter1 },
  { "S50_193", &S::S50_S50_193_Script, -1, 9, {1022, 519}, &Formats::NumericFormatter2 },
  { "S50_202", &S::S50_S50_202_Script, 8, 9, {1022, 519}, &Formats::NumericFormatter2 },
  { "S50_203", &S::S50_S50_203_Script, 9, 9, {1022, 519}, &Formats::NumericFormatter2 },
  { "S50_204", &S::S50_S50_204_Script, 10, 9, {1022, 519}, &Formats::TextFormatter1 },
  { "S50_205", &S::S50_S50_205_Script, 11, 9, {1022, 519}, &Formats::TextFormatter1 },
  { "S50_206", &S::S50_S50_206_Script, 12, 9, {1022, 519}, &Formats::TextFormatter2 },
  { "S50_207", &S::S50_S50_207_Script, 13, 9, {1022, 519}, &Formats::TextFormatter2 },
  { "S50_208", &S::S50_S50_208_Script, 14, 9, {1022, 519}, &Formats::NumericFormatter2 },
  { "S50_209", &S::S50_S50_209_Script, 15, 9, {1022, 519}, &Formats::TextFormatter1 },
  { "S50_210", &S::S50_S50_210_Script, 16, 9, {1022, 519}, &Formats::TextFormatter1 },
  { "S50_211", &S::S50_S50_211_Script, 17, 9, {1022, 519}, &Formats::TextFormatter1 },
  { "S50_212", &S::S50_S50_212_Script, 18, 9, {1022, 519}, &Formats::NumericFormatter3 },
  { "S50_213", &S::S50_S50_213_Script, 19, 9, {1022, 519}, &Formats::NumericFormatter3 },
  { "ValidBNAndSIN10", &S::S50_ValidBNAndSIN10_Script, -1, 9, {1022, 519}, &Formats::DefaultFormatter1 },
};
// clang-format on

constexpr std::string_view kTable = "S50List";

std::optional<morvane::TableCell> tableCell(int fieldIndex, int record) {
  return morvane::TableCell{std::string(kTable), fieldIndex, fieldIndex == 1, record};
}

void heading(PageBuilder& g) {
  g.hidden({.name = "S50_1", .at = {1022, 5}, .script = &S::S50_S50_1_Script});
  g.hidden({.name = "S50_2", .at = {1022, 22}, .script = &S::S50_S50_2_Script, .format = Formats::TextFormatter1()});
  g.image({.image = "canada_flag", .at = {48, 22}, .size = {32, 32}});
  g.label({.name = "sanLabel2558", .at = {82, 25}, .size = {105, 32}, .text = "Canada Revenue\nAgency", .frText = ""});
  g.label({.name = "S50_222", .at = {194, 25}, .size = {481, 16}, .font = Fonts::Font4(),
           .text = "SCHEDULE 50 - Shareholder Information (2006 and later tax years)",
           .frText = "Annexe 50 - Renseignement sur les actionnaires"});
  g.label({.name = "sanLabel2559", .at = {909, 23}, .size = {101, 16}, .font = Fonts::Font2(), .text = "Schedule 50",
           .frText = "Annexe 50", .hAlign = 3});
  g.label({.name = "seeLabel865", .at = {849, 39}, .size = {161, 15}, .text = "Code 0602", .frText = "", .hAlign = 3});
  g.label({.name = "S50_227", .at = {48, 74}, .size = {871, 16},
           .text = "\u2022 All private corporations must complete this schedule for any shareholder who holds 10% or more of the "
                   "corporation's common and/or preferred shares. ",
           .frText = "Cette annexe doit être remplie par toute société privée pour tout actionnaire qui détient 10 % ou plus des "
                     "actions ordinaires et/ou privilégiées de la société. \u00A0 "});
  g.label({.name = "seeLabel159", .at = {48, 107}, .size = {720, 15},
           .text = "\u2022 Provide only one number per shareholder (business number, social insurance number or trust number).",
           .frText = "Numéro d'entreprise *"});
}

void tableFrame(PageBuilder& g) {
  g.line({.from = {47, 140}, .to = {1012, 140}});
  for (int x : {46, 373, 532, 660, 795, 903}) g.line({.from = {x, 141}, .to = {x, 561}});
  g.line({.from = {1012, 140}, .to = {1012, 560}});
  g.label({.name = "S50_231", .at = {388, 147}, .size = {135, 48}, .font = Fonts::Font2(),
           .text = "Business number or partnership account number (Note 1)", .frText = "Numéro d'entreprise *", .hAlign = 2});
  g.label({.name = "S50_230", .at = {145, 158}, .size = {134, 16}, .font = Fonts::Font2(), .text = "Name of shareholder",
           .frText = "Nom de l'actionnaire"});
  g.label({.name = "S50_232", .at = {552, 150}, .size = {101, 32}, .font = Fonts::Font2(), .text = "Social insurance number  ",
           .frText = "Numéro d'assurance sociale \u2020 ", .hAlign = 2});
  g.label({.name = "S50_233", .at = {690, 158}, .size = {93, 16}, .font = Fonts::Font2(), .text = "Trust number ",
           .frText = "Numéro de", .hAlign = 2});
  g.label({.name = "S50_234", .at = {799, 150}, .size = {101, 32}, .font = Fonts::Font2(), .text = "Percentage common shares ",
           .frText = "Pourcentage des  actions ordinaires ", .hAlign = 2});
  g.label({.name = "S50_235", .at = {906, 150}, .size = {101, 32}, .font = Fonts::Font2(), .text = "Percentage preferred shares ",
           .frText = "Pourcentage des  actions privilégiées ", .hAlign = 2});
  g.label({.name = "S50_237", .at = {656, 183}, .frAt = At{709, 176}, .size = {6, 15}, .frSize = Size{55, 15}, .text = "\u00A0",
           .frText = "fiducie **", .hAlign = 2});
  g.label({.name = "S50_240", .at = {194, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "100", .frText = "100", .hAlign = 2});
  g.label({.name = "S50_241", .at = {444, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "200", .frText = "200", .hAlign = 2});
  g.label({.name = "S50_242", .at = {591, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "300", .frText = "300", .hAlign = 2});
  g.label({.name = "S50_243", .at = {718, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "350", .frText = "350", .hAlign = 2});
  g.label({.name = "S50_244", .at = {834, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "400", .frText = "400", .hAlign = 2});
  g.label({.name = "S50_245", .at = {941, 197}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "500", .frText = "500", .hAlign = 2});
}

void shareholderRows(PageBuilder& g) {
  for (const ShareholderRow& row : kRows) {
    const int record = static_cast<int>(&row - kRows);
    g.field({.name = row.rowNumber, .at = {24, row.rowNumberY}, .size = {53, 15}, .font = Fonts::Font7(), .script = row.rowNumberScript,
             .tabIndex = row.tabs.rowNumber, .zeroSuppress = false, .hAlign = 1, .format = Formats::NumericFormatter9()});
    g.field({.name = row.name, .at = {78, row.y}, .size = {267, 16}, .tabIndex = row.tabs.name, .zeroSuppress = false,
             .hAlign = 1, .vAlign = 2, .cell = tableCell(1, record), .format = Formats::TextFormatter1()});
    g.field({.name = row.businessNumber, .at = {383, row.y}, .size = {140, 16}, .tabIndex = row.tabs.businessNumber, .hAlign = 2,
             .cell = tableCell(2, record), .format = Formats::FederalBusinessNumberFormatter2()});
    g.check({.name = row.sinBox, .at = {543, row.y}, .tabIndex = row.tabs.sinBox, .dataEntry = true, .calculated = false,
             .cell = tableCell(3, record)});
    g.field({.name = row.sin, .at = {560, row.y}, .size = {93, 16}, .tabIndex = row.tabs.sin, .hAlign = 2,
             .cell = tableCell(4, record), .format = Formats::SINFormatter1()});
    g.scriptLabel({.name = row.trustPrefix, .at = {667, row.y}, .size = {14, 16}, .text = "T", .frText = "T", .hAlign = 3});
    g.field({.name = row.trustNumber, .at = {683, row.y}, .size = {100, 16}, .tabIndex = row.tabs.trustNumber, .hAlign = 2,
             .cell = tableCell(5, record), .format = Formats::TextFormatter2()});
    g.field({.name = row.common, .at = {816, row.y}, .size = {67, 16}, .tabIndex = row.tabs.common, .hAlign = 2,
             .cell = tableCell(6, record), .format = Formats::PercentWithoutSignFormatter1()});
    g.field({.name = row.preferred, .at = {927, row.y}, .size = {67, 16}, .tabIndex = row.tabs.preferred, .hAlign = 2,
             .cell = tableCell(7, record), .format = Formats::PercentWithoutSignFormatter1()});
    g.line({.from = {47, row.ruleY}, .to = {1012, row.ruleY}});
  }
  g.line({.from = {47, 559}, .to = {1012, 559}});
  for (const HiddenCell& cell : kHiddenCells) {
    const bool numberCheck = cell.name.starts_with("ValidBNAndSIN");
    g.hidden({.name = cell.name, .at = cell.at, .size = {numberCheck ? 23 : 30, 16}, .script = cell.script,
              .cell = cell.fieldIndex < 0 ? std::nullopt : tableCell(cell.fieldIndex, cell.record), .format = cell.format()});
  }
  g.hidden({.name = "ValidateAllBNAndSINs", .at = {1022, 560}, .size = {39, 16}, .script = &S::S50_ValidateAllBNAndSINs_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "InvalidS50", .at = {1022, 577}, .script = &S::S50_InvalidS50_Script});
  g.hidden({.name = "BadS50Trust", .at = {1022, 594}, .script = &S::S50_BadS50Trust_Script});
  g.hidden({.name = "PerComShares", .at = {1022, 611}, .script = &S::S50_PerComShares_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "PerPrefShares", .at = {1022, 628}, .script = &S::S50_PerPrefShares_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "IncludeT2S50", .at = {1022, 645}, .script = &S::S50_IncludeT2S50_Script});
  g.hidden({.name = "S50_220", .at = {1022, 662}, .script = &S::S50_S50_220_Script});
}

void noteAndFooter(PageBuilder& g) {
  g.label({.name = "seeLabel105", .at = {48, 567}, .size = {291, 16}, .frSize = Size{520, 16}, .text = "Note 1: Enter \"NR\" if a corporation is not registered",
           .frText = "*  Si l'actionnaire est une société sans un numero d'entreprise, inscrivez \"NR\"."});
  g.label({.name = "S50_260", .at = {48, 744}, .size = {137, 15}, .font = Fonts::Font7(), .text = "Orvanta T2S(50) E (19)",
           .frText = "Orvanta T2S(50) F (06)"});
  g.field({.name = "S50_219", .at = {444, 743}, .size = {290, 16}, .font = Fonts::Font7(), .script = &S::S50_S50_219_Script,
           .tabIndex = 281, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
}

}  // namespace

morvane::Page* S50T22025::S50_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 1056, .Height = 779, .PrnDepth = 816,
                      .PrintSelector = "S50_220", .Name = "S50", .Title = "S50 Shareholders", .FTitle = "A50 Détenteurs",
                      .Tooltip = "S50 Shareholders", .FTooltip = "A50 Détenteurs", .HelpID = "87000012"});
  heading(g);
  tableFrame(g);
  shareholderRows(g);
  noteAndFooter(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S50());
  for (const ShareholderRow& row : kRows) g.line({.from = {24, row.shortRuleY}, .to = {77, row.shortRuleY}});
  return g.page();
}

}  // namespace sabrenix
