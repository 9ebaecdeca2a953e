// Schedule 3, page 1, "S3A Dividends": the heading, the subject-corporation
// question, the payer and amounts tables of Part 1 and its totals.
#include "federal/S3AT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using morvane::ScriptFn;
using morvane::TableCell;

namespace {

// The French texts the government form repeats under several headings.
constexpr std::string_view kHeadingFr = "les div. ont été versés";
constexpr std::string_view kTotalFr = "Orvanta T2S(3) F (04)";

// Payer table rows 2 to 9 (row 1, which carries the jump to the sources and
// the legitimate flag, is drawn on its own): column A, column B, the section
// 113 box and column C, with their y and tab indexes.
struct PayerRow {
  std::string_view name;
  ScriptFn nameScript;
  int y;
  int nameTab;
  std::string_view connected;
  ScriptFn connectedScript;
  int connectedY;
  int connectedTab;
  std::string_view section113;
  ScriptFn section113Script;
  int section113Tab;
  std::string_view number;
  ScriptFn numberScript;
  int numberY;
  int numberTab;
  int record;  // record of column C in table "S3Part1A"
};

// clang-format off
constexpr PayerRow kPayerRows[] = {
  {"Dividend2", &S3AT22025::S3A_Dividend2_Script, 506, 112, "Connected2", &S3AT22025::S3A_Connected2_Script, 507, 115, "S3A_192", &S3AT22025::S3A_S3A_192_Script, 117, "PayerBN2", &S3AT22025::S3A_PayerBN2_Script, 507, 119, 1},
  {"Dividend3", &S3AT22025::S3A_Dividend3_Script, 522, 121, "Connected3", &S3AT22025::S3A_Connected3_Script, 523, 127, "S3A_200", &S3AT22025::S3A_S3A_200_Script, 122, "PayerBN3", &S3AT22025::S3A_PayerBN3_Script, 523, 129, 2},
  {"Dividend4", &S3AT22025::S3A_Dividend4_Script, 538, 130, "Connected4", &S3AT22025::S3A_Connected4_Script, 539, 133, "S3A_208", &S3AT22025::S3A_S3A_208_Script, 135, "PayerBN4", &S3AT22025::S3A_PayerBN4_Script, 539, 137, 2},
  {"Dividend5", &S3AT22025::S3A_Dividend5_Script, 554, 139, "Connected5", &S3AT22025::S3A_Connected5_Script, 555, 140, "S3A_216", &S3AT22025::S3A_S3A_216_Script, 142, "PayerBN5", &S3AT22025::S3A_PayerBN5_Script, 555, 144, 2},
  {"Dividend6", &S3AT22025::S3A_Dividend6_Script, 570, 148, "Connected6", &S3AT22025::S3A_Connected6_Script, 571, 150, "S3A_224", &S3AT22025::S3A_S3A_224_Script, 152, "PayerBN6", &S3AT22025::S3A_PayerBN6_Script, 571, 154, 2},
  {"Dividend7", &S3AT22025::S3A_Dividend7_Script, 586, 157, "Connected7", &S3AT22025::S3A_Connected7_Script, 587, 158, "S3A_232", &S3AT22025::S3A_S3A_232_Script, 160, "PayerBN7", &S3AT22025::S3A_PayerBN7_Script, 587, 162, 2},
  {"Dividend8", &S3AT22025::S3A_Dividend8_Script, 602, 166, "Connected8", &S3AT22025::S3A_Connected8_Script, 603, 167, "S3A_240", &S3AT22025::S3A_S3A_240_Script, 169, "PayerBN8", &S3AT22025::S3A_PayerBN8_Script, 603, 171, 2},
  {"Dividend9", &S3AT22025::S3A_Dividend9_Script, 618, 175, "Connected9", &S3AT22025::S3A_Connected9_Script, 618, 176, "S3A_248", &S3AT22025::S3A_S3A_248_Script, 178, "PayerBN9", &S3AT22025::S3A_PayerBN9_Script, 618, 180, 2},
};
// clang-format on

// Hidden fields of each payer row: running row number, the two filing texts
// and the row-in-use flag, cells of table "S3Part1A".
struct FilingRow {
  std::string_view rowNumber;
  ScriptFn rowNumberScript;
  std::string_view nameAndNumber;
  ScriptFn nameAndNumberScript;
  std::string_view nameContinued;
  ScriptFn nameContinuedScript;
  std::string_view inUse;
  ScriptFn inUseScript;
  int y;
  int record;
  int inUseRecord;
};

// clang-format off
constexpr FilingRow kFilingRows[] = {
  {"S3A_7", &S3AT22025::S3A_S3A_7_Script, "S3A_10", &S3AT22025::S3A_S3A_10_Script, "S3A_11", &S3AT22025::S3A_S3A_11_Script, "S3A_12", &S3AT22025::S3A_S3A_12_Script, 490, 0, 0},
  {"S3A_24", &S3AT22025::S3A_S3A_24_Script, "S3A_27", &S3AT22025::S3A_S3A_27_Script, "S3A_28", &S3AT22025::S3A_S3A_28_Script, "S3A_29", &S3AT22025::S3A_S3A_29_Script, 506, 1, 1},
  {"S3A_41", &S3AT22025::S3A_S3A_41_Script, "S3A_44", &S3AT22025::S3A_S3A_44_Script, "S3A_45", &S3AT22025::S3A_S3A_45_Script, "S3A_46", &S3AT22025::S3A_S3A_46_Script, 522, 2, 2},
  {"S3A_58", &S3AT22025::S3A_S3A_58_Script, "S3A_61", &S3AT22025::S3A_S3A_61_Script, "S3A_62", &S3AT22025::S3A_S3A_62_Script, "S3A_63", &S3AT22025::S3A_S3A_63_Script, 538, 2, 2},
  {"S3A_75", &S3AT22025::S3A_S3A_75_Script, "S3A_78", &S3AT22025::S3A_S3A_78_Script, "S3A_79", &S3AT22025::S3A_S3A_79_Script, "S3A_80", &S3AT22025::S3A_S3A_80_Script, 554, 2, 2},
  {"S3A_92", &S3AT22025::S3A_S3A_92_Script, "S3A_95", &S3AT22025::S3A_S3A_95_Script, "S3A_96", &S3AT22025::S3A_S3A_96_Script, "S3A_97", &S3AT22025::S3A_S3A_97_Script, 570, 2, 2},
  {"S3A_109", &S3AT22025::S3A_S3A_109_Script, "S3A_112", &S3AT22025::S3A_S3A_112_Script, "S3A_113", &S3AT22025::S3A_S3A_113_Script, "S3A_114", &S3AT22025::S3A_S3A_114_Script, 586, 2, 2},
  {"S3A_126", &S3AT22025::S3A_S3A_126_Script, "S3A_129", &S3AT22025::S3A_S3A_129_Script, "S3A_130", &S3AT22025::S3A_S3A_130_Script, "S3A_131", &S3AT22025::S3A_S3A_131_Script, 602, 2, 2},
  {"S3A_143", &S3AT22025::S3A_S3A_143_Script, "S3A_146", &S3AT22025::S3A_S3A_146_Script, "S3A_147", &S3AT22025::S3A_S3A_147_Script, "S3A_148", &S3AT22025::S3A_S3A_148_Script, 618, 2, 0},
};
// clang-format on

// The connected codes for filing, on rows 2 to 6 and 8.
struct ConnectedCode {
  std::string_view name;
  ScriptFn script;
  int y;
  int record;
};

// clang-format off
constexpr ConnectedCode kConnectedCodes[] = {
  {"S3A_31", &S3AT22025::S3A_S3A_31_Script, 506, 1},
  {"S3A_48", &S3AT22025::S3A_S3A_48_Script, 522, 2},
  {"S3A_65", &S3AT22025::S3A_S3A_65_Script, 538, 2},
  {"S3A_82", &S3AT22025::S3A_S3A_82_Script, 554, 2},
  {"S3A_99", &S3AT22025::S3A_S3A_99_Script, 570, 2},
  {"S3A_133", &S3AT22025::S3A_S3A_133_Script, 602, 2},
};
// clang-format on

// Amounts table rows 2 to 9 (row 1's column G is no table cell): columns D
// to G with their y and tab indexes.
struct AmountRow {
  std::string_view yearEnd;
  ScriptFn yearEndScript;
  int yearEndY;
  int yearEndTab;
  int record;  // record of column D in table "S3Part1A"
  std::string_view nonTaxable;
  ScriptFn nonTaxableScript;
  int nonTaxableY;
  int nonTaxableTab;
  std::string_view taxable;
  ScriptFn taxableScript;
  std::string_view eligible;
  ScriptFn eligibleScript;
  int y;  // columns F and G
  int taxableTab;
  int eligibleTab;
};

// clang-format off
constexpr AmountRow kAmountRows[] = {
  {"S3A_33", &S3AT22025::S3A_S3A_33_Script, 754, 217, 1, "S3A_191", &S3AT22025::S3A_S3A_191_Script, 754, 218, "DivReceived2", &S3AT22025::S3A_DivReceived2_Script, "EDivReceived2", &S3AT22025::S3A_EDivReceived2_Script, 750, 219, 222},
  {"S3A_50", &S3AT22025::S3A_S3A_50_Script, 770, 224, 2, "S3A_199", &S3AT22025::S3A_S3A_199_Script, 770, 225, "DivReceived3", &S3AT22025::S3A_DivReceived3_Script, "EDivReceived3", &S3AT22025::S3A_EDivReceived3_Script, 766, 226, 229},
  {"S3A_67", &S3AT22025::S3A_S3A_67_Script, 786, 233, 2, "S3A_207", &S3AT22025::S3A_S3A_207_Script, 786, 234, "DivReceived4", &S3AT22025::S3A_DivReceived4_Script, "EDivReceived4", &S3AT22025::S3A_EDivReceived4_Script, 782, 235, 238},
  {"S3A_84", &S3AT22025::S3A_S3A_84_Script, 802, 240, 2, "S3A_215", &S3AT22025::S3A_S3A_215_Script, 802, 241, "DivReceived5", &S3AT22025::S3A_DivReceived5_Script, "EDivReceived5", &S3AT22025::S3A_EDivReceived5_Script, 798, 242, 245},
  {"S3A_101", &S3AT22025::S3A_S3A_101_Script, 819, 247, 2, "S3A_223", &S3AT22025::S3A_S3A_223_Script, 818, 248, "DivReceived6", &S3AT22025::S3A_DivReceived6_Script, "EDivReceived6", &S3AT22025::S3A_EDivReceived6_Script, 814, 249, 252},
  {"S3A_118", &S3AT22025::S3A_S3A_118_Script, 835, 254, 2, "S3A_231", &S3AT22025::S3A_S3A_231_Script, 834, 255, "DivReceived7", &S3AT22025::S3A_DivReceived7_Script, "EDivReceived7", &S3AT22025::S3A_EDivReceived7_Script, 830, 256, 259},
  {"S3A_135", &S3AT22025::S3A_S3A_135_Script, 851, 262, 2, "S3A_239", &S3AT22025::S3A_S3A_239_Script, 850, 263, "DivReceived8", &S3AT22025::S3A_DivReceived8_Script, "EDivReceived8", &S3AT22025::S3A_EDivReceived8_Script, 846, 264, 267},
  {"S3A_152", &S3AT22025::S3A_S3A_152_Script, 866, 270, 2, "S3A_247", &S3AT22025::S3A_S3A_247_Script, 866, 271, "DivReceived9", &S3AT22025::S3A_DivReceived9_Script, "EDivReceived9", &S3AT22025::S3A_EDivReceived9_Script, 862, 272, 275},
};
// clang-format on

// Hidden fields of each amounts row: the line 240 and 230 conditions, the
// section 113 amount, the higher-dividend flag and F less G.
struct RowCheck {
  std::string_view connectedIncomplete;
  ScriptFn connectedIncompleteScript;
  std::string_view otherIncomplete;
  ScriptFn otherIncompleteScript;
  std::string_view nonTaxableIncomplete;
  ScriptFn nonTaxableIncompleteScript;
  std::string_view section113Amount;
  ScriptFn section113AmountScript;
  std::string_view higher;
  ScriptFn higherScript;
  std::string_view otherThanEligible;
  ScriptFn otherThanEligibleScript;
  int y;
};

// clang-format off
constexpr RowCheck kRowChecks[] = {
  {"S3A_276", &S3AT22025::S3A_S3A_276_Script, "S3A_277", &S3AT22025::S3A_S3A_277_Script, "S3A_275", &S3AT22025::S3A_S3A_275_Script, "S3A_278", &S3AT22025::S3A_S3A_278_Script, "S3ADividendHigher1", &S3AT22025::S3A_S3ADividendHigher1_Script, "S3A_185", &S3AT22025::S3A_S3A_185_Script, 734},
  {"S3A_281", &S3AT22025::S3A_S3A_281_Script, "S3A_282", &S3AT22025::S3A_S3A_282_Script, "S3A_280", &S3AT22025::S3A_S3A_280_Script, "S3A_283", &S3AT22025::S3A_S3A_283_Script, "S3ADividendHigher2", &S3AT22025::S3A_S3ADividendHigher2_Script, "S3A_193", &S3AT22025::S3A_S3A_193_Script, 750},
  {"S3A_286", &S3AT22025::S3A_S3A_286_Script, "S3A_287", &S3AT22025::S3A_S3A_287_Script, "S3A_285", &S3AT22025::S3A_S3A_285_Script, "S3A_288", &S3AT22025::S3A_S3A_288_Script, "S3ADividendHigher3", &S3AT22025::S3A_S3ADividendHigher3_Script, "S3A_201", &S3AT22025::S3A_S3A_201_Script, 766},
  {"S3A_291", &S3AT22025::S3A_S3A_291_Script, "S3A_292", &S3AT22025::S3A_S3A_292_Script, "S3A_290", &S3AT22025::S3A_S3A_290_Script, "S3A_293", &S3AT22025::S3A_S3A_293_Script, "S3ADividendHigher4", &S3AT22025::S3A_S3ADividendHigher4_Script, "S3A_209", &S3AT22025::S3A_S3A_209_Script, 782},
  {"S3A_296", &S3AT22025::S3A_S3A_296_Script, "S3A_297", &S3AT22025::S3A_S3A_297_Script, "S3A_295", &S3AT22025::S3A_S3A_295_Script, "S3A_298", &S3AT22025::S3A_S3A_298_Script, "S3ADividendHigher5", &S3AT22025::S3A_S3ADividendHigher5_Script, "S3A_217", &S3AT22025::S3A_S3A_217_Script, 798},
  {"S3A_301", &S3AT22025::S3A_S3A_301_Script, "S3A_302", &S3AT22025::S3A_S3A_302_Script, "S3A_300", &S3AT22025::S3A_S3A_300_Script, "S3A_303", &S3AT22025::S3A_S3A_303_Script, "S3ADividendHigher6", &S3AT22025::S3A_S3ADividendHigher6_Script, "S3A_225", &S3AT22025::S3A_S3A_225_Script, 814},
  {"S3A_306", &S3AT22025::S3A_S3A_306_Script, "S3A_307", &S3AT22025::S3A_S3A_307_Script, "S3A_305", &S3AT22025::S3A_S3A_305_Script, "S3A_308", &S3AT22025::S3A_S3A_308_Script, "S3ADividendHigher7", &S3AT22025::S3A_S3ADividendHigher7_Script, "S3A_233", &S3AT22025::S3A_S3A_233_Script, 830},
  {"S3A_311", &S3AT22025::S3A_S3A_311_Script, "S3A_312", &S3AT22025::S3A_S3A_312_Script, "S3A_310", &S3AT22025::S3A_S3A_310_Script, "S3A_313", &S3AT22025::S3A_S3A_313_Script, "S3ADividendHigher8", &S3AT22025::S3A_S3ADividendHigher8_Script, "S3A_241", &S3AT22025::S3A_S3A_241_Script, 846},
  {"S3A_316", &S3AT22025::S3A_S3A_316_Script, "S3A_317", &S3AT22025::S3A_S3A_317_Script, "S3A_315", &S3AT22025::S3A_S3A_315_Script, "S3A_318", &S3AT22025::S3A_S3A_318_Script, "S3ADividendHigher9", &S3AT22025::S3A_S3ADividendHigher9_Script, "S3A_249", &S3AT22025::S3A_S3A_249_Script, 862},
};
// clang-format on

// The page functions, never drawn: their place only orders them.
struct Function {
  std::string_view name;
  ScriptFn script;
  int y;
  bool registered;
  const morvane::Formatter* (*format)();
};

// clang-format off
constexpr Function kFunctions[] = {
  {"S3A_270", &S3AT22025::S3A_S3A_270_Script, 4, true, &Formats::NumericFormatter2},
  {"S3A_S53PGI", &S3AT22025::S3A_S3A_S53PGI_Script, 22, true, &Formats::NumericFormatter2},
  {"ValidBNFuncS3A", &S3AT22025::S3A_ValidBNFuncS3A_Script, 40, false, &Formats::NumericFormatter2},
  {"S3A_S55PGI", &S3AT22025::S3A_S3A_S55PGI_Script, 58, true, &Formats::NumericFormatter2},
  {"S3FuncInstRowNumberNCD", &S3AT22025::S3A_S3FuncInstRowNumberNCD_Script, 76, false, &Formats::NumericFormatter2},
  {"CDS3FuncBN", &S3AT22025::S3A_CDS3FuncBN_Script, 94, false, &Formats::TextFormatter1},
  {"CDS3FuncYend", &S3AT22025::S3A_CDS3FuncYend_Script, 112, false, &Formats::TextFormatter1},
  {"S3FuncCorpName", &S3AT22025::S3A_S3FuncCorpName_Script, 130, false, &Formats::TextFormatter1},
  {"S3FuncDivRcvd", &S3AT22025::S3A_S3FuncDivRcvd_Script, 148, false, &Formats::DefaultFormatter1},
  {"S3FuncNTDivRcvd", &S3AT22025::S3A_S3FuncNTDivRcvd_Script, 166, false, &Formats::DefaultFormatter1},
  {"S3FuncEligibleDivRcvd", &S3AT22025::S3A_S3FuncEligibleDivRcvd_Script, 184, false, &Formats::DefaultFormatter1},
  {"S3FuncForeignDivRcvd", &S3AT22025::S3A_S3FuncForeignDivRcvd_Script, 202, false, &Formats::DefaultFormatter1},
  {"S3FuncIneligibleDivRcvd", &S3AT22025::S3A_S3FuncIneligibleDivRcvd_Script, 220, false, &Formats::DefaultFormatter1},
  {"S3FuncRowNumberNCD", &S3AT22025::S3A_S3FuncRowNumberNCD_Script, 238, false, &Formats::NumericFormatter2},
  {"S3FuncInstNumberNCD", &S3AT22025::S3A_S3FuncInstNumberNCD_Script, 256, false, &Formats::NumericFormatter2},
  {"CDS3FuncDivRefundRcvd", &S3AT22025::S3A_CDS3FuncDivRefundRcvd_Script, 274, false, &Formats::DefaultFormatter1},
  {"CDS3FuncTotTaxableDivRcvd", &S3AT22025::S3A_CDS3FuncTotTaxableDivRcvd_Script, 292, false, &Formats::DefaultFormatter1},
  {"CDS3FuncCorpName", &S3AT22025::S3A_CDS3FuncCorpName_Script, 310, false, &Formats::TextFormatter1},
  {"CDS3FuncDivRcvd", &S3AT22025::S3A_CDS3FuncDivRcvd_Script, 328, false, &Formats::DefaultFormatter1},
  {"CDS3FuncNTDivRcvd", &S3AT22025::S3A_CDS3FuncNTDivRcvd_Script, 346, false, &Formats::DefaultFormatter1},
  {"CDS3FuncEligibleDivRcvd", &S3AT22025::S3A_CDS3FuncEligibleDivRcvd_Script, 364, false, &Formats::DefaultFormatter1},
  {"CDS3FuncForeignDivRcvd", &S3AT22025::S3A_CDS3FuncForeignDivRcvd_Script, 382, false, &Formats::DefaultFormatter1},
  {"CDS3FuncIneligibleDivRcvd", &S3AT22025::S3A_CDS3FuncIneligibleDivRcvd_Script, 400, false, &Formats::DefaultFormatter1},
  {"S3FuncRowNumberCD", &S3AT22025::S3A_S3FuncRowNumberCD_Script, 418, false, &Formats::NumericFormatter2},
  {"S3FuncInstRowNumberCD", &S3AT22025::S3A_S3FuncInstRowNumberCD_Script, 436, false, &Formats::NumericFormatter2},
  {"S3AFuncT5Inst", &S3AT22025::S3A_S3AFuncT5Inst_Script, 454, false, &Formats::NumericFormatter2},
  {"S3FuncInstnumberCD", &S3AT22025::S3A_S3FuncInstnumberCD_Script, 472, false, &Formats::NumericFormatter2},
  {"S3AFuncT3Inst", &S3AT22025::S3A_S3AFuncT3Inst_Script, 490, false, &Formats::NumericFormatter2},
  {"seePageFunctionField45", &S3AT22025::S3A_seePageFunctionField45_Script, 508, true, &Formats::DefaultFormatter1},
  {"S3FuncRowNumber", &S3AT22025::S3A_S3FuncRowNumber_Script, 526, false, &Formats::NumericFormatter2},
  {"S3FuncSource", &S3AT22025::S3A_S3FuncSource_Script, 544, false, &Formats::NumericFormatter2},
  {"Func_Validyearend", &S3AT22025::S3A_Func_Validyearend_Script, 562, false, &Formats::NumericFormatter2},
};
// clang-format on


// The inverted box of a line number over a table column.
void lineNumberBox(PageBuilder& g, const morvane::builder::Label& box) {
  g.label({.name = box.name, .at = box.at, .size = box.size, .font = Fonts::Font43(), .inverted = true, .text = box.text, .frText = box.text, .hAlign = 2});
}

void addHeading(PageBuilder& g) {
  g.label({.name = "sanLabel3170", .at = {47, 24}, .size = {95, 32}, .frSize = Size{200, 16}, .font = Fonts::Font7(), .text = "Canada Revenue Agency", .frText = ""});
  g.label({.name = "sanLabel3171", .at = {138, 24}, .size = {94, 32}, .frSize = Size{200, 16}, .font = Fonts::Font7(), .text = "Agence du revenu du Canada", .frText = ""});
  g.label({.name = "sanLabel3169", .at = {236, 24}, .size = {424, 32}, .font = Fonts::Font4(), .text = "Dividends Received, Taxable Dividends Paid, and Part IV Tax Calculation (2019 and later tax years)", .frText = "", .hAlign = 2});
  g.label({.name = "sanLabel3172", .at = {635, 18}, .size = {135, 32}, .font = Fonts::Font12(), .text = "Schedule 3 \nCode 1904\nProtected B when completed", .frText = "", .hAlign = 3});
}

// The corporation's name, business number and tax year-end.
void addIdentification(PageBuilder& g) {
  g.box({.at = {47, 59}, .size = {725, 40}, .caption = "", .frCaption = "", .rectType = 1});
  g.label({.name = "seeLabel3392", .at = {50, 61}, .size = {449, 16}, .font = Fonts::Font43(), .text = "Corporation's name", .frText = kHeadingFr});
  g.label({.name = "seeLabel3393", .at = {506, 61}, .size = {110, 16}, .font = Fonts::Font43(), .text = "Business number", .frText = kHeadingFr});
  g.label({.name = "seeLabel3450", .at = {635, 61}, .size = {135, 16}, .font = Fonts::Font43(), .text = "Tax year-end", .frText = kHeadingFr});
  g.line({.from = {501, 61}, .to = {501, 98}});
  g.line({.from = {627, 61}, .to = {627, 98}});
  g.field({.name = "seeCalc87", .at = {50, 80}, .size = {449, 16}, .script = &S3AT22025::S3A_seeCalc87_Script, .tabIndex = 20, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc86", .at = {506, 80}, .size = {110, 16}, .frSize = Size{146, 16}, .script = &S3AT22025::S3A_seeCalc86_Script, .tabIndex = 21, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc85", .at = {635, 80}, .size = {135, 16}, .frSize = Size{154, 16}, .script = &S3AT22025::S3A_seeCalc85_Script, .tabIndex = 22, .zeroSuppress = false, .kerning = 10, .hAlign = 2, .format = Formats::DateFormatter2()});
}

// The form's two empty lines are left out: with them the wrapped lines of
// the text run over the boxes above and below.
void addInstructions(PageBuilder& g) {
  g.label({.name = "sanLabel3173", .at = {47, 100}, .size = {723, 185}, .font = Fonts::Font12(), .text = "• Corporations must use this schedule to report:\n"
                   "   – non-taxable dividends under section 83\n"
                   "   – deductible dividends under subsection 138(6)\n"
                   "   – taxable dividends deductible from income under section 112, subsection 113(2) and paragraphs 113(1)(a), (a.1), (b) or (d)\n"
                   "   – taxable dividends paid in the tax year that qualify for a dividend refund (see page 3)\n"
                   "• All legislative references are to the federal Income Tax Act.\n"
                   "• The calculations in this schedule apply only to private or subject corporations (as defined in subsection 186(3))\n"
                   "• A payer corporation is connected with a recipient corporation at any time in a tax year, if at that time the recipient corporation meets either of the following conditions:\n"
                   "   – it controls the payer corporation, other than because of a right referred to in paragraph 251(5)(b)\n"
                   "   – it owns more than 10% of the issued share capital (with full voting rights), and shares that have a fair market value of more than 10% of the fair market value of all shares of the payer corporation\n"
                   "• If you need more space, continue on a separate schedule.\n"
                   "• File this schedule with your T2 Corporation Income Tax Return.",
           .frText = ""});
}

// The subject-corporation question, between two do-not-print lines.
void addSubjectCorporation(PageBuilder& g) {
  g.label({.name = "S3A_415", .at = {48, 291}, .size = {537, 16}, .font = Fonts::Font12(), .text = withDotLeader("Check if the corporation is a subject corporation", 56), .frText = "Cochez si la société est une société assujettie"});
  g.band({.y = 286});
  g.check({.name = "S3A_267", .at = {591, 294}, .script = &S3AT22025::S3A_S3A_267_Script, .tabIndex = 41, .dataEntry = true});
}

void addPart1Notes(PageBuilder& g) {
  g.box({.at = {47, 309}, .size = {725, 740}, .caption = "Part 1 – Dividends received in the tax year", .frCaption = ""});
  g.band({.y = 308});
  g.label({.name = "sanLabel3200", .at = {50, 331}, .size = {385, 14}, .font = Fonts::Font12(), .text = "-Do not include dividends received from foreign non-affiliates", .frText = ""});
  g.label({.name = "sanLabel3201", .at = {51, 346}, .size = {500, 14}, .font = Fonts::Font12(), .text = "-Complete columns B, C, D, H and I only if the payer corporation is connected", .frText = ""});
  g.label({.name = "seeLabel469", .at = {51, 363}, .size = {500, 14}, .font = Fonts::Font18(), .text = "Important instructions to follow if the payer corporation is connected", .frText = ""});
  g.label({.name = "sanLabel3182", .at = {51, 383}, .size = {700, 35}, .font = Fonts::Font12(), .text = "-If your corporation's tax year-end is different than that of the connected payer corporation, dividends could have been received from more than one\n"
                   "tax year of the payer corporation. If so, use a separate line to provide the information according to each tax year of the payer corporation.\n"
                   "-When completing columns J and K use the special calculations provided in the notes.",
           .frText = ""});
}

void addPayerTableHead(PageBuilder& g) {
  g.line({.from = {49, 424}, .to = {769, 424}});
  g.label({.name = "sanLabel3179", .at = {70, 428}, .size = {380, 24}, .font = Fonts::Font12(), .text = "Name of payer corporation (from which the corporation received the dividend)", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {458, 423}, .to = {458, 638}});
  g.label({.name = "sanLabel3180", .at = {477, 428}, .size = {62, 24}, .font = Fonts::Font12(), .text = "corp. is connected", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "sanLabel3197", .at = {537, 428}, .size = {64, 24}, .font = Fonts::Font12(), .text = "section 113 dividend", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {631, 423}, .to = {631, 638}});
  g.label({.name = "sanLabel3181", .at = {633, 428}, .size = {133, 24}, .font = Fonts::Font12(), .text = "Business Number of connected corporation", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "sanLabel3203", .at = {233, 453}, .size = {31, 15}, .font = Fonts::Font43(), .text = "A", .frText = "A", .hAlign = 2});
  g.label({.name = "sanLabel3204", .at = {476, 453}, .size = {70, 15}, .font = Fonts::Font43(), .text = "B", .frText = "B", .hAlign = 2});
  g.label({.name = "sanLabel3205", .at = {672, 453}, .size = {31, 15}, .font = Fonts::Font43(), .text = "C", .frText = "C", .hAlign = 2});
  lineNumberBox(g, {.name = "S3A_357", .at = {233, 469}, .size = {31, 15}, .text = "200"});
  lineNumberBox(g, {.name = "S3A_358", .at = {499, 469}, .size = {31, 15}, .text = "205"});
  lineNumberBox(g, {.name = "S3A_359", .at = {672, 469}, .size = {31, 15}, .text = "210"});
  g.line({.from = {49, 487}, .to = {769, 487}});
}

// Row 1 jumps to the payer-name fields of the four sources.
void addPayerRows(PageBuilder& g) {
  g.field({.name = "Dividend1", .at = {60, 490}, .size = {390, 16}, .script = &S3AT22025::S3A_Dividend1_Script, .tabIndex = 103, .hAlign = 1, .jump = "T3_1.T3_Issuer,T5_1.T5_Issuer,NonConnectedDividends_1.NonConnectedName1,ConnectedDividends_1.ConnectedName1", .mesh = true, .cell = TableCell{"S3Part1A", 3}, .format = Formats::TextFormatter1()});
  g.check({.name = "Connected1", .at = {503, 490}, .script = &S3AT22025::S3A_Connected1_Script, .tabIndex = 104, .legitimate = true, .cell = TableCell{"S3Part1A", 8}});
  g.check({.name = "S3A_184", .at = {566, 490}, .script = &S3AT22025::S3A_S3A_184_Script, .tabIndex = 106, .cell = TableCell{"S3Part1B", 3}});
  g.field({.name = "PayerBN1", .at = {641, 491}, .size = {113, 16}, .script = &S3AT22025::S3A_PayerBN1_Script, .tabIndex = 108, .hAlign = 2, .mesh = true, .cell = TableCell{"S3Part1A", 10}, .format = Formats::FederalBusinessNumberFormatter2()});
  for (const PayerRow& row : kPayerRows) {
    g.field({.name = row.name, .at = {60, row.y}, .size = {390, 16}, .script = row.nameScript, .tabIndex = row.nameTab, .hAlign = 1, .mesh = true, .cell = TableCell{"S3Part1A", 3}, .format = Formats::TextFormatter1()});
    g.check({.name = row.connected, .at = {503, row.connectedY}, .script = row.connectedScript, .tabIndex = row.connectedTab, .cell = TableCell{"S3Part1A", 8}});
    g.check({.name = row.section113, .at = {566, row.y}, .script = row.section113Script, .tabIndex = row.section113Tab, .cell = TableCell{"S3Part1B", 3}});
    g.field({.name = row.number, .at = {641, row.numberY}, .size = {113, 16}, .script = row.numberScript, .tabIndex = row.numberTab, .hAlign = 2, .mesh = true, .cell = TableCell{"S3Part1A", 10, false, row.record}, .format = Formats::FederalBusinessNumberFormatter2()});
  }
  g.label({.name = "S3A_391", .at = {732, 606}, .size = {6, 15}, .frSize = Size{46, 15}, .text = " ", .frText = "F*1/3**", .hAlign = 2});
  for (const FilingRow& row : kFilingRows) {
    g.hidden({.name = row.rowNumber, .at = {1, row.y}, .script = row.rowNumberScript, .cell = TableCell{"S3Part1A", 2, false, row.record}});
    g.hidden({.name = row.nameAndNumber, .at = {1, row.y}, .script = row.nameAndNumberScript, .cell = TableCell{"S3Part1A", 5, false, row.record}, .format = Formats::TextFormatter1()});
    g.hidden({.name = row.nameContinued, .at = {1, row.y}, .script = row.nameContinuedScript, .cell = TableCell{"S3Part1A", 6, false, row.record}, .format = Formats::TextFormatter1()});
    g.hidden({.name = row.inUse, .at = {785, row.y}, .script = row.inUseScript, .cell = TableCell{"S3Part1A", 7, false, row.inUseRecord}});
  }
  g.hidden({.name = "S3A_23", .at = {785, 506}, .script = &S3AT22025::S3A_S3A_23_Script, .cell = TableCell{"S3Part1A", 1, true, 1}});
  g.hidden({.name = "S3A_40", .at = {785, 522}, .script = &S3AT22025::S3A_S3A_40_Script, .cell = TableCell{"S3Part1A", 1, true, 2}});
  for (const ConnectedCode& code : kConnectedCodes) {
    g.hidden({.name = code.name, .at = {785, code.y}, .script = code.script, .cell = TableCell{"S3Part1A", 9, false, code.record}});
  }
  g.line({.from = {47, 639}, .to = {767, 639}});
  g.line({.from = {47, 647}, .to = {767, 647}});
}

void addAmountsTableHead(PageBuilder& g) {
  g.line({.from = {265, 646}, .to = {265, 886}});
  g.line({.from = {409, 646}, .to = {409, 886}});
  g.line({.from = {611, 646}, .to = {611, 886}});
  g.label({.name = "S3A_356", .at = {51, 653}, .size = {215, 50}, .font = Fonts::Font12(), .text = "Tax year-end of the payer corporation in which the sections 112/113 and subsection 138(6) dividends in column F were paid YYYY/MM/DD", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "sanLabel3184", .at = {264, 653}, .size = {144, 50}, .font = Fonts::Font12(), .text = "Non-taxable dividends under section 83", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "sanLabel3185", .at = {412, 653}, .size = {198, 50}, .font = Fonts::Font12(), .text = "Taxable dividends deductible from taxable income under section 112, subsections 113(2) and 138(6), and paragraphs 113(1)(a), (a.1), (b), or (d)note 1", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "seeLabel458", .at = {615, 653}, .size = {139, 50}, .font = Fonts::Font12(), .text = "Eligible dividends included in column F", .frText = kHeadingFr, .hAlign = 2});
  g.label({.name = "sanLabel3206", .at = {158, 702}, .size = {31, 15}, .font = Fonts::Font43(), .text = "D", .frText = "D", .hAlign = 2});
  g.label({.name = "sanLabel3210", .at = {336, 702}, .size = {31, 15}, .font = Fonts::Font43(), .text = "E", .frText = "A", .hAlign = 2});
  g.label({.name = "sanLabel3209", .at = {490, 702}, .size = {31, 15}, .font = Fonts::Font43(), .text = "F", .frText = "B", .hAlign = 2});
  g.label({.name = "seeLabel441", .at = {675, 702}, .size = {31, 15}, .font = Fonts::Font43(), .text = "G", .frText = "A"});
  lineNumberBox(g, {.name = "S3A_360", .at = {158, 717}, .size = {31, 15}, .text = "220"});
  lineNumberBox(g, {.name = "S3A_392", .at = {336, 717}, .size = {31, 15}, .text = "230"});
  lineNumberBox(g, {.name = "S3A_395", .at = {490, 717}, .size = {31, 15}, .text = "240"});
  lineNumberBox(g, {.name = "seeLabel468", .at = {666, 717}, .size = {31, 15}, .text = "242"});
}

// Row 1's column G is no table cell.
void addAmountRows(PageBuilder& g) {
  g.field({.name = "S3A_16", .at = {124, 738}, .size = {108, 16}, .frSize = Size{80, 16}, .script = &S3AT22025::S3A_S3A_16_Script, .tabIndex = 208, .minDate = "2012/01/01", .maxDate = "2050/12/31", .hAlign = 2, .mesh = true, .cell = TableCell{"S3Part1A", 11}, .format = Formats::DateFormatter2()});
  g.field({.name = "S3A_183", .at = {290, 736}, .size = {118, 16}, .script = &S3AT22025::S3A_S3A_183_Script, .tabIndex = 209, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 2}});
  g.field({.name = "DivReceived1", .at = {440, 734}, .size = {118, 16}, .script = &S3AT22025::S3A_DivReceived1_Script, .tabIndex = 210, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 5}});
  g.field({.name = "EDivReceived1", .at = {635, 734}, .size = {118, 16}, .script = &S3AT22025::S3A_EDivReceived1_Script, .tabIndex = 213, .vAlign = 2, .mesh = true});
  for (const AmountRow& row : kAmountRows) {
    g.field({.name = row.yearEnd, .at = {124, row.yearEndY}, .size = {108, 16}, .frSize = Size{80, 16}, .script = row.yearEndScript, .tabIndex = row.yearEndTab, .minDate = "2012/01/01", .maxDate = "2050/12/31", .hAlign = 2, .mesh = true, .cell = TableCell{"S3Part1A", 11, false, row.record}, .format = Formats::DateFormatter2()});
    g.field({.name = row.nonTaxable, .at = {290, row.nonTaxableY}, .size = {118, 16}, .script = row.nonTaxableScript, .tabIndex = row.nonTaxableTab, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 2}});
    g.field({.name = row.taxable, .at = {440, row.y}, .size = {118, 16}, .script = row.taxableScript, .tabIndex = row.taxableTab, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 5}});
    g.field({.name = row.eligible, .at = {635, row.y}, .size = {118, 16}, .script = row.eligibleScript, .tabIndex = row.eligibleTab, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 5}});
  }
  for (const RowCheck& row : kRowChecks) {
    g.hidden({.name = row.connectedIncomplete, .at = {1, row.y}, .script = row.connectedIncompleteScript});
    g.hidden({.name = row.otherIncomplete, .at = {1, row.y}, .script = row.otherIncompleteScript});
    g.hidden({.name = row.nonTaxableIncomplete, .at = {1, row.y}, .script = row.nonTaxableIncompleteScript});
    g.hidden({.name = row.section113Amount, .at = {785, row.y}, .script = row.section113AmountScript});
    g.hidden({.name = row.higher, .at = {785, row.y}, .script = row.higherScript});
    g.hidden({.name = row.otherThanEligible, .at = {785, row.y}, .script = row.otherThanEligibleScript, .cell = TableCell{"S3Part1B", 4}, .format = Formats::DefaultFormatter1()});
  }
  g.line({.from = {49, 885}, .to = {769, 885}});
}

// A total of Part 1 with its caption and, for 1A to 1E, its code.
struct TotalRow {
  std::string_view caption;
  std::string_view text;
  int hAlign;
  std::string_view field;
  ScriptFn script;
  int y;
  int tab;
  std::string_view codeLabel;
  std::string_view code;
  int codeY;
};

// clang-format off
constexpr TotalRow kTotals[] = {
  {"seeLabel723", "Taxable dividends received from connected corporations (total amounts from column F with code 1 in column B)",                    1, "S3Line1A", &S3AT22025::S3A_S3Line1A_Script, 920, 283, "seeLabel728", "1A", 921},
  {"seeLabel724", "Taxable dividends received from non-connected corporations (total amounts from column F with no code in column B)",               1, "S3Line1B", &S3AT22025::S3A_S3Line1B_Script, 937, 286, "seeLabel729", "1B", 937},
  {"seeLabel725", "Subtotal (amount 1A plus amount 1B, include this amount on line 320 of the T2 Return)",                                          3, "S3Line1C", &S3AT22025::S3A_S3Line1C_Script, 954, 290, "seeLabel730", "1C", 955},
  {"seeLabel726", "Eligible dividends received from connected corporations (total amounts from column G with code 1 in column B) ",                 1, "S3Line1D", &S3AT22025::S3A_S3Line1D_Script, 971, 293, "seeLabel731", "1D", 971},
  {"seeLabel727", "Eligible dividends received from non-connected corporations (total amounts from column G with no code in column B) ",            1, "S3Line1E", &S3AT22025::S3A_S3Line1E_Script, 987, 296, "seeLabel732", "1E", 986},
};
// clang-format on

void addTotals(PageBuilder& g) {
  g.label({.name = "sanLabel3194", .at = {180, 888}, .size = {160, 24}, .font = Fonts::Font12(), .text = "Total of column E\n (enter on line 402 of Schedule 1)", .frText = kTotalFr});
  g.field({.name = "Section83Dividends", .at = {348, 888}, .size = {60, 16}, .script = &S3AT22025::S3A_Section83Dividends_Script, .tabIndex = 279, .vAlign = 2, .mesh = true});
  for (const TotalRow& row : kTotals) {
    g.label({.name = row.caption, .at = {52, row.y}, .size = {625, 15}, .font = Fonts::Font12(), .text = row.text, .frText = kTotalFr, .hAlign = row.hAlign});
    g.field({.name = row.field, .at = {688, row.y}, .size = {60, 16}, .script = row.script, .tabIndex = row.tab, .vAlign = 2, .mesh = true});
    g.label({.name = row.codeLabel, .at = {748, row.codeY}, .size = {20, 15}, .font = Fonts::Font12(), .text = row.code, .frText = "A"});
  }
}

void addNoteAndFooter(PageBuilder& g) {
  g.label({.name = "S3A_416", .at = {50, 1008}, .size = {718, 40}, .font = Fonts::Font12(), .text = "1)  If taxable dividends are received, enter the amount in column F, but if the corporation is not subject to Part IV tax (such as a public corporation other than a subject corporation as defined in subsection 186(3)), enter \"0\" in column K (and column J, if applicable). Life insurers are not subject to Part IV tax on\n"
                   "subsection 138(6) dividends. ",
           .frText = "Le total de la colonne F est inscrit à la ligne 320, page 3 de la déclaration T2."});
  g.label({.name = "S3A_418", .at = {50, 1053}, .size = {130, 15}, .font = Fonts::Font12(), .text = "T2S(3) E (22)", .frText = "Orvanta T2S(3) F (04)"});
  g.field({.name = "S3A_269", .at = {319, 1053}, .size = {196, 16}, .font = Fonts::Font12(), .script = &S3AT22025::S3A_S3A_269_Script, .tabIndex = 301, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.name = "sanLabel2606", .at = {700, 1053}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font12(), .text = "Page 1 of 3", .frText = "Page 1 of 2", .hAlign = 3});
}

// The rule under each amount: the heading date, the four amounts of every
// row (column D narrower in French), the column E total and 1A to 1E.
void addRulesUnderFields(PageBuilder& g) {
  g.line({.from = {635, 95}, .to = {770, 95}, .frFrom = At{635, 95}, .frTo = At{789, 95}});
  const int yearEndY[] = {738, 754, 770, 786, 802, 819, 835, 851, 866};
  const int nonTaxableY[] = {736, 754, 770, 786, 802, 818, 834, 850, 866};
  for (int row = 0; row < 9; ++row) {
    const int amountY = 734 + 16 * row;
    g.line({.from = {124, yearEndY[row] + 15}, .to = {232, yearEndY[row] + 15}, .frFrom = At{124, yearEndY[row] + 15}, .frTo = At{204, yearEndY[row] + 15}});
    g.line({.from = {290, nonTaxableY[row] + 15}, .to = {408, nonTaxableY[row] + 15}});
    g.line({.from = {440, amountY + 15}, .to = {558, amountY + 15}});
    g.line({.from = {635, amountY + 15}, .to = {753, amountY + 15}});
  }
  g.line({.from = {348, 903}, .to = {408, 903}});
  for (const TotalRow& row : kTotals) g.line({.from = {688, row.y + 15}, .to = {748, row.y + 15}});
}

}  // namespace

morvane::Page* S3AT22025::S3A_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1088, .PrnDepth = 1056,
                      .PrintSelector = "PrintS3", .Name = "S3A",
                      .Title = "S3A Dividends", .FTitle = "A3A Dividendes", .Tooltip = "S3A Dividends", .FTooltip = "A3A Dividendes"});

  // --- Heading and the page's own hidden values.
  g.hidden({.name = "IncludeT2S3", .at = {1, 4}, .script = &S3A_IncludeT2S3_Script});
  g.hidden({.name = "SubjectCorp", .at = {1, 22}, .script = &S3A_SubjectCorp_Script});
  g.hidden({.name = "S3ColumnH", .at = {1, 40}, .script = &S3A_S3ColumnH_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S3ColumnG", .at = {1, 58}, .script = &S3A_S3ColumnG_Script, .format = Formats::DefaultFormatter2()});
  addHeading(g);
  g.hidden({.name = "S3PageNo", .at = {1, 76}, .script = &S3A_S3PageNo_Script, .cell = TableCell{"S3Part1A", 2, false, 2}});
  for (const Function& function : kFunctions) {
    g.function({.name = function.name, .at = {785, function.y}, .script = function.script, .registered = function.registered, .format = function.format()});
  }

  // --- Identification, instructions, subject corporation.
  addIdentification(g);
  addInstructions(g);
  g.hidden({.name = "InvalidS3230", .at = {1, 120}, .script = &S3A_InvalidS3230_Script});
  g.hidden({.name = "InvalidS3240Y", .at = {1, 138}, .script = &S3A_InvalidS3240Y_Script});
  g.hidden({.name = "InvalidS3240N", .at = {1, 156}, .script = &S3A_InvalidS3240N_Script});
  g.hidden({.name = "S3Section113", .at = {1, 174}, .script = &S3A_S3Section113_Script});
  g.hidden({.name = "S3Ineligible", .at = {1, 192}, .script = &S3A_S3Ineligible_Script});
  addSubjectCorporation(g);

  // --- Part 1: payer table, amounts table, totals.
  addPart1Notes(g);
  g.hidden({.name = "S3A_1", .at = {1, 331}, .script = &S3A_S3A_1_Script});
  g.hidden({.name = "S3A_2", .at = {1, 349}, .script = &S3A_S3A_2_Script, .format = Formats::TextFormatter1()});
  addPayerTableHead(g);
  addPayerRows(g);
  g.hidden({.name = "ValidateAllBN", .at = {1, 586}, .script = &S3A_ValidateAllBN_Script, .format = Formats::DefaultFormatter1()});
  addAmountsTableHead(g);
  addAmountRows(g);
  g.hidden({.name = "BlankS3A", .at = {1, 850}, .script = &S3A_BlankS3A_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S3AYendError", .at = {1, 866}, .script = &S3A_S3AYendError_Script, .format = Formats::DefaultFormatter1()});
  addTotals(g);

  // --- Note, footer, print flag; diagnostics; rules under the fields.
  addNoteAndFooter(g);
  g.hidden({.name = "PrintS3", .at = {1, 1053}, .script = &S3A_PrintS3_Script});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S3A());
  addRulesUnderFields(g);
  return g.page();
}

}  // namespace sabrenix
