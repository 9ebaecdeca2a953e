// Schedule 3, page 2: the column headings and nine rows of Part 1
// continued, the Part 1 totals and notes, and the box of Part 2.
#include "federal/S3_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using morvane::ScriptFn;
using morvane::TableCell;

namespace {

constexpr std::string_view kHeadingFr = "les div. ont été versés";
constexpr std::string_view kTotalFr = "Orvanta T2S(3) F (04)";
constexpr std::string_view kNoteFr = "Le total de la colonne F est inscrit à la ligne 320, page 3 de la déclaration T2.";
constexpr std::string_view kBeforeDeductionsFr = "Impôt de la partie IV avant déductions (Colonne 1, page 1)";

// A payer row: the connected payer's line 465, amounts CC and II (hidden),
// then columns H to L at x 124, 285, 428, 549 and 671.
struct PayerRow {
  std::string_view line465;
  ScriptFn line465Script;
  int line465X;
  int line465Y;
  std::string_view amountCC;
  ScriptFn amountCCScript;
  int amountCCX;
  std::string_view amountII;
  ScriptFn amountIIScript;
  int amountIIX;
  int refundY;
  std::string_view columnH;
  ScriptFn columnHScript;
  std::string_view columnI;
  ScriptFn columnIScript;
  std::string_view columnJ;
  ScriptFn columnJScript;
  std::string_view columnK;
  ScriptFn columnKScript;
  std::string_view columnL;
  ScriptFn columnLScript;
  int y;
  int columnLY;
  int tab;  // column H's; columns I to L follow
};

// clang-format off
constexpr PayerRow kPayerRows[] = {
  {"S3A_H1", &S3_2T22025::S3_2_S3A_H1_Script, -1, 151, "S3A_I1", &S3_2T22025::S3_2_S3A_I1_Script, 33, "S3A_I21", &S3_2T22025::S3_2_S3A_I21_Script, 76, 154, "S3A_187", &S3_2T22025::S3_2_S3A_187_Script, "S3A_188", &S3_2T22025::S3_2_S3A_188_Script, "S3A_189", &S3_2T22025::S3_2_S3A_189_Script, "DivCreditAfter1", &S3_2T22025::S3_2_DivCreditAfter1_Script, "S3A_Line280_1", &S3_2T22025::S3_2_S3A_Line280_1_Script, 151, 151, 32},
  {"S3A_H2", &S3_2T22025::S3_2_S3A_H2_Script, 1, 167, "S3A_I2", &S3_2T22025::S3_2_S3A_I2_Script, 35, "S3A_I22", &S3_2T22025::S3_2_S3A_I22_Script, 78, 170, "S3A_195", &S3_2T22025::S3_2_S3A_195_Script, "S3A_196", &S3_2T22025::S3_2_S3A_196_Script, "S3A_197", &S3_2T22025::S3_2_S3A_197_Script, "DivCreditAfter2", &S3_2T22025::S3_2_DivCreditAfter2_Script, "S3A_Line280_2", &S3_2T22025::S3_2_S3A_Line280_2_Script, 167, 167, 41},
  {"S3A_H3", &S3_2T22025::S3_2_S3A_H3_Script, 1, 183, "S3A_I3", &S3_2T22025::S3_2_S3A_I3_Script, 35, "S3A_I23", &S3_2T22025::S3_2_S3A_I23_Script, 78, 186, "S3A_203", &S3_2T22025::S3_2_S3A_203_Script, "S3A_204", &S3_2T22025::S3_2_S3A_204_Script, "S3A_205", &S3_2T22025::S3_2_S3A_205_Script, "DivCreditAfter3", &S3_2T22025::S3_2_DivCreditAfter3_Script, "S3A_Line280_3", &S3_2T22025::S3_2_S3A_Line280_3_Script, 183, 183, 49},
  {"S3A_H4", &S3_2T22025::S3_2_S3A_H4_Script, 1, 199, "S3A_I4", &S3_2T22025::S3_2_S3A_I4_Script, 35, "S3A_I24", &S3_2T22025::S3_2_S3A_I24_Script, 78, 202, "S3A_211", &S3_2T22025::S3_2_S3A_211_Script, "S3A_212", &S3_2T22025::S3_2_S3A_212_Script, "S3A_213", &S3_2T22025::S3_2_S3A_213_Script, "DivCreditAfter4", &S3_2T22025::S3_2_DivCreditAfter4_Script, "S3A_Line280_4", &S3_2T22025::S3_2_S3A_Line280_4_Script, 199, 199, 57},
  {"S3A_H5", &S3_2T22025::S3_2_S3A_H5_Script, -1, 215, "S3A_I5", &S3_2T22025::S3_2_S3A_I5_Script, 33, "S3A_I25", &S3_2T22025::S3_2_S3A_I25_Script, 76, 218, "S3A_219", &S3_2T22025::S3_2_S3A_219_Script, "S3A_220", &S3_2T22025::S3_2_S3A_220_Script, "S3A_221", &S3_2T22025::S3_2_S3A_221_Script, "DivCreditAfter5", &S3_2T22025::S3_2_DivCreditAfter5_Script, "S3A_Line280_5", &S3_2T22025::S3_2_S3A_Line280_5_Script, 215, 215, 65},
  {"S3A_H6", &S3_2T22025::S3_2_S3A_H6_Script, 1, 231, "S3A_I6", &S3_2T22025::S3_2_S3A_I6_Script, 35, "S3A_I26", &S3_2T22025::S3_2_S3A_I26_Script, 78, 234, "S3A_227", &S3_2T22025::S3_2_S3A_227_Script, "S3A_228", &S3_2T22025::S3_2_S3A_228_Script, "S3A_229", &S3_2T22025::S3_2_S3A_229_Script, "DivCreditAfter6", &S3_2T22025::S3_2_DivCreditAfter6_Script, "S3A_Line280_6", &S3_2T22025::S3_2_S3A_Line280_6_Script, 231, 231, 73},
  {"S3A_H7", &S3_2T22025::S3_2_S3A_H7_Script, 1, 247, "S3A_I7", &S3_2T22025::S3_2_S3A_I7_Script, 35, "S3A_I27", &S3_2T22025::S3_2_S3A_I27_Script, 78, 250, "S3A_235", &S3_2T22025::S3_2_S3A_235_Script, "S3A_236", &S3_2T22025::S3_2_S3A_236_Script, "S3A_237", &S3_2T22025::S3_2_S3A_237_Script, "DivCreditAfter7", &S3_2T22025::S3_2_DivCreditAfter7_Script, "S3A_Line280_7", &S3_2T22025::S3_2_S3A_Line280_7_Script, 247, 247, 81},
  {"S3A_H8", &S3_2T22025::S3_2_S3A_H8_Script, 1, 263, "S3A_I8", &S3_2T22025::S3_2_S3A_I8_Script, 35, "S3A_I28", &S3_2T22025::S3_2_S3A_I28_Script, 78, 266, "S3A_243", &S3_2T22025::S3_2_S3A_243_Script, "S3A_244", &S3_2T22025::S3_2_S3A_244_Script, "S3A_245", &S3_2T22025::S3_2_S3A_245_Script, "DivCreditAfter8", &S3_2T22025::S3_2_DivCreditAfter8_Script, "S3A_Line280_8", &S3_2T22025::S3_2_S3A_Line280_8_Script, 263, 263, 89},
  {"S3A_H9", &S3_2T22025::S3_2_S3A_H9_Script, 1, 280, "S3A_I9", &S3_2T22025::S3_2_S3A_I9_Script, 35, "S3A_I29", &S3_2T22025::S3_2_S3A_I29_Script, 78, 283, "S3A_251", &S3_2T22025::S3_2_S3A_251_Script, "S3A_252", &S3_2T22025::S3_2_S3A_252_Script, "S3A_253", &S3_2T22025::S3_2_S3A_253_Script, "DivCreditAfter9", &S3_2T22025::S3_2_DivCreditAfter9_Script, "S3A_Line280_9", &S3_2T22025::S3_2_S3A_Line280_9_Script, 279, 280, 97},
};
// clang-format on

constexpr int kColumnX[] = {124, 285, 428, 549, 671};

// An amount with its caption on the left and its code on the right.
struct TotalRow {
  std::string_view caption;
  int captionY;
  int captionWidth;
  int captionHeight;
  int hAlign;
  std::string_view text;
  std::string_view field;
  ScriptFn script;
  int x;
  int y;
  int tab;
  std::string_view codeLabel;
  std::string_view code;
};

// clang-format off
constexpr TotalRow kPart1Totals[] = {
  {"seeLabel474", 319, 515, 28, 1, "Part IV tax before deductions on taxable dividends received from connected corporations\n(total amounts from column K with code 1 in column B) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "S3Line1F", &S3_2T22025::S3_2_S3Line1F_Script, 575, 331, 104, "seeLabel733", "1F"},
  {"seeLabel737", 349, 515, 28, 1, "Part IV tax before deductions on taxable dividends received from non-connected corporations\n(total amounts from column K with no code in column B) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "S3_2Line1F", &S3_2T22025::S3_2_S3_2Line1F_Script, 575, 361, 108, "seeLabel734", "1G"},
  {"seeLabel739", 383, 595, 14, 3, "Subtotal (amount 1F plus amount 1G)", "S3ColumnI", &S3_2T22025::S3_2_S3ColumnI_Script, 656, 381, 111, "seeLabel738", "1H"},
  {"seeLabel495", 401, 515, 28, 1, "Part IV tax on eligible dividends received from connected corporations (total amounts from column J\nwith code 1 in column B) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "S3Line1I", &S3_2T22025::S3_2_S3Line1I_Script, 575, 413, 114, "seeLabel494", "1I"},
  {"seeLabel493", 431, 515, 28, 1, "Part IV tax on eligible dividends received from non-connected corporations (total amounts from\ncolumn J with no code in column B) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "S3Line1J", &S3_2T22025::S3_2_S3Line1J_Script, 575, 443, 117, "seeLabel492", "1J"},
  {"seeLabel470", 463, 595, 14, 3, "Subtotal (amount 1I plus amount 1J)", "S3ColumnK", &S3_2T22025::S3_2_S3ColumnK_Script, 656, 461, 120, "seeLabel491", "1K"},
};
// clang-format on

// The inverted box of a line number.
// The same number in both languages.
void lineNumberBox(PageBuilder& g, const morvane::builder::Label& box) {
  g.label({.name = box.name, .at = box.at, .size = box.size, .font = Fonts::Font2(), .inverted = true, .text = box.text, .frText = box.text, .hAlign = box.hAlign});
}

// The caption of a Part 2 line.
void caption(PageBuilder& g, const morvane::builder::Label& text) {
  g.label({.name = text.name, .at = text.at, .size = text.size, .font = Fonts::Font12(), .text = text.text, .frText = text.frText, .hAlign = text.hAlign});
}

// The code of an amount right of its field, shown in English only.
void code(PageBuilder& g, const morvane::builder::Label& letter) {
  g.label({.name = letter.name, .at = letter.at, .size = {22, 16}, .font = letter.font, .text = letter.text, .frText = ""});
}

void addColumnHeads(PageBuilder& g) {
  g.label({.name = "sanLabel3186", .at = {52, 38}, .size = {200, 72}, .font = Fonts::Font12(), .text = "Total taxable dividends paid by connected payer corporation (for tax year in column D)", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {256, 32}, .to = {256, 298}});
  g.label({.name = "sanLabel3187", .at = {264, 38}, .size = {138, 72}, .font = Fonts::Font12(), .text = "Dividend refund of the connected payer corporation (for tax year in column D) note 2", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {409, 26}, .to = {409, 299}});
  g.label({.name = "sanLabel3188", .at = {414, 38}, .size = {105, 72}, .font = Fonts::Font12(), .text = "Part IV tax for eligible dividends. Dividends (from column G) multiplied by 38 1/3% note 3", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {526, 26}, .to = {526, 299}});
  g.label({.name = "seeLabel60", .at = {533, 38}, .size = {105, 72}, .font = Fonts::Font12(), .text = "Part IV tax before deductions. Dividends (from column F) multiplied by 38 1/3%note 4", .frText = kHeadingFr, .hAlign = 2});
  g.line({.from = {643, 26}, .to = {643, 299}});
  g.label({.name = "seeLabel1593", .at = {654, 38}, .size = {105, 72}, .font = Fonts::Font12(), .text = "Part IV tax before deductions on taxable dividends received from connected corporations notes 5", .frText = kHeadingFr, .hAlign = 2});
  g.function({.name = "CDS3FuncI1", .at = {12, 49}, .size = {16, 16}, .script = &S3_2T22025::S3_2_CDS3FuncI1_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  g.function({.name = "CDS3FuncI2", .at = {12, 73}, .size = {16, 16}, .script = &S3_2T22025::S3_2_CDS3FuncI2_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  // clang-format off
  struct Letter { std::string_view letterName, letter, frLetter, boxName, number; int x; };
  const Letter letters[] = {
    {"sanLabel3208", "H", "C", "S3A_396", "250", 149},
    {"sanLabel3207", "I", "D", "S3A_397", "260", 312},
    {"sanLabel3211", "J", "D", "S3A_398", "265", 453},
    {"seeLabel22",   "K", "D", "seeLabel61", "275", 568},
    {"seeLabel1594", "L", "D", "seeLabel1595", "280", 690},
  };
  // clang-format on
  for (const Letter& l : letters) g.label({.name = l.letterName, .at = {l.x, 115}, .size = {31, 15}, .font = Fonts::Font2(), .text = l.letter, .frText = l.frLetter, .hAlign = 2});
  for (const Letter& l : letters) lineNumberBox(g, {.name = l.boxName, .at = {l.x, 132}, .size = {31, 15}, .text = l.number, .hAlign = 2});
}

void addPayerRows(PageBuilder& g) {
  g.line({.from = {50, 148}, .to = {764, 148}});
  for (const PayerRow& row : kPayerRows) {
    g.hidden({.name = row.line465, .at = {row.line465X, row.line465Y}, .script = row.line465Script, .format = Formats::DefaultFormatter2()});
    g.hidden({.name = row.amountCC, .at = {row.amountCCX, row.refundY}, .script = row.amountCCScript, .format = Formats::DefaultFormatter2()});
    g.hidden({.name = row.amountII, .at = {row.amountIIX, row.refundY}, .script = row.amountIIScript, .format = Formats::DefaultFormatter2()});
    g.field({.name = row.columnH, .at = {124, row.y}, .size = {81, 16}, .script = row.columnHScript, .tabIndex = row.tab, .vAlign = 2, .mesh = true, .cell = TableCell{"S3Part1B", 6}});
    g.field({.name = row.columnI, .at = {285, row.y}, .size = {81, 16}, .script = row.columnIScript, .tabIndex = row.tab + 1, .vAlign = 2, .mesh = true});
    g.field({.name = row.columnJ, .at = {428, row.y}, .size = {81, 16}, .script = row.columnJScript, .tabIndex = row.tab + 2, .vAlign = 2, .mesh = true});
    g.field({.name = row.columnK, .at = {549, row.y}, .size = {81, 16}, .script = row.columnKScript, .tabIndex = row.tab + 3, .vAlign = 2, .mesh = true});
    g.field({.name = row.columnL, .at = {671, row.columnLY}, .size = {81, 16}, .script = row.columnLScript, .tabIndex = row.tab + 4, .vAlign = 2, .mesh = true});
  }
  g.line({.from = {48, 298}, .to = {762, 298}});
  g.hidden({.name = "S3_2RefundHigher", .at = {791, 280}, .script = &S3_2T22025::S3_2_S3_2RefundHigher_Script, .format = Formats::DefaultFormatter1()});
}

void addPart1Totals(PageBuilder& g) {
  for (const TotalRow& row : kPart1Totals) {
    g.label({.name = row.caption, .at = {54, row.captionY}, .size = {row.captionWidth, row.captionHeight}, .font = Fonts::Font44(), .text = row.text, .frText = kTotalFr, .hAlign = row.hAlign});
    g.field({.name = row.field, .at = {row.x, row.y}, .size = {81, 16}, .script = row.script, .tabIndex = row.tab, .vAlign = 2, .mesh = true});
    g.label({.name = row.codeLabel, .at = {row.x == 575 ? 658 : 743, row.y + 1}, .size = {20, 15}, .font = Fonts::Font12(), .text = row.code, .frText = "A"});
  }
  g.label({.name = "seeLabel496", .at = {54, 481}, .size = {595, 16}, .font = Fonts::Font12(), .text = "Part IV tax before deductions on taxable dividends (other than eligible dividends) (amount 1H minus amount 1K) . . . . . . . . . . . . . . . . ", .frText = kBeforeDeductionsFr});
  g.field({.name = "seeCalc184", .at = {656, 481}, .size = {81, 16}, .script = &S3_2T22025::S3_2_seeCalc184_Script, .tabIndex = 123, .vAlign = 2, .mesh = true});
  g.label({.name = "seeLabel497", .at = {743, 482}, .size = {20, 15}, .font = Fonts::Font12(), .text = "1L", .frText = "A"});
}

void addPart1Notes(PageBuilder& g) {
  g.label({.name = "sanLabel3195", .at = {54, 508}, .size = {710, 23}, .font = Fonts::Font12(), .text = "2) If the connected payer corporation's tax year ends after the corporation's balance-due day for the tax year (two or three months, as applicable), you have to estimate the payer's dividend refund when you calculate the corporation's Part IV tax payable.", .frText = kNoteFr});
  g.label({.name = "seeLabel62", .at = {54, 538}, .size = {710, 14}, .font = Fonts::Font12(), .text = "3) For eligible dividends received from connected corporations, Part IV tax on dividends is equal to: column I divided by column H multiplied by column G", .frText = kNoteFr});
  // No script: kept for the Part IV income of dividends after a change of rules.
  g.hidden({.name = "PtIVIncomeAfter16", .at = {791, 542}, .size = {15, 16}, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S3_2_seeLabel93", .at = {54, 558}, .size = {710, 14}, .font = Fonts::Font12(), .text = "4) For taxable dividends received from connected corporations, Part IV tax on dividends is equal to: column I divided by column H multiplied by column F.", .frText = kNoteFr});
  g.label({.name = "seeLabel1596", .at = {54, 577}, .size = {710, 85}, .font = Fonts::Font12(),
           .text = "5) For the purpose of calculating your eligible refundable dividend tax on hand (ERDTOH), Part IV tax on taxable dividends received from connected corporations (with a tax year starting after 2018) is equal to the sum of Part IV tax on eligible dividends and non-eligible dividends received from connected corporations to the extent that such dividends caused a dividend refund to those corporations from their ERDTOH. \n"
                   "Part IV tax on eligible dividends received from connected corporations is equal to amount CC of the connected payer corporation (on page 7 of the T2 return) divided by line 465 of the connected payer corporation multiplied by column G. \n"
                   "Part IV tax on non-eligible dividends received from connected corporations is equal to amount II of the connected payer corporation (on page 7 of the T2 return) divided by line 470 of the connected payer corporation multiplied by the difference between columns F and G.",
           .frText = kNoteFr});
}

void addPart2(PageBuilder& g) {
  g.box({.at = {48, 684}, .size = {725, 327}, .caption = "Part 2 – Calculation of Part IV tax payable", .frCaption = ""});
  caption(g, {.name = "seeLabel475", .at = {53, 709}, .size = {496, 16}, .text = "Part IV tax on dividends received before deductions (amount 1H in part 1). . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", .frText = kBeforeDeductionsFr});
  g.field({.name = "S3B_6", .at = {553, 709}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3B_6_Script, .tabIndex = 139, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel478", .at = {639, 709}, .font = Fonts::Font7(), .text = "2A"});
  g.hidden({.name = "PtIVIncome", .at = {780, 706}, .size = {15, 16}, .script = &S3_2T22025::S3_2_PtIVIncome_Script, .format = Formats::DefaultFormatter1()});
  caption(g, {.name = "S3B_169", .at = {53, 730}, .size = {463, 15}, .text = "Part IV.I tax payable on dividends subject to Part IV tax (from line 360 of Schedule 43) . . . . . . . . . . . . . . . . . . .", .frText = "imposables assujettis à l'impôt de la partie IV"});
  lineNumberBox(g, {.name = "S3B_170", .at = {520, 729}, .size = {31, 16}, .text = "320", .hAlign = 3});
  g.field({.name = "S3Line320", .at = {553, 729}, .size = {81, 16}, .tabIndex = 144, .immutable = true, .mesh = true});
  g.hidden({.name = "PtIVIncomeBefore16", .at = {780, 728}, .size = {15, 16}, .script = &S3_2T22025::S3_2_PtIVIncomeBefore16_Script, .format = Formats::DefaultFormatter1()});
  caption(g, {.name = "sanLabel3261", .at = {54, 750}, .size = {595, 15}, .text = "Subtotal (amount 2A minus line 320)", .frText = "Total des pertes déduites de l'impôt de la partie IV", .hAlign = 3});
  g.field({.name = "PtIVTaxPayable", .at = {660, 749}, .size = {81, 16}, .script = &S3_2T22025::S3_2_PtIVTaxPayable_Script, .tabIndex = 147, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel481", .at = {747, 749}, .font = Fonts::Font3(), .text = "2B"});
  caption(g, {.name = "S3B_174", .at = {53, 770}, .size = {463, 19}, .text = "Current-year non-capital loss claimed to reduce Part IV tax. . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", .frText = "Pertes autres que les pertes en capital de l'année courante"});
  lineNumberBox(g, {.name = "S3B_175", .at = {520, 773}, .size = {31, 16}, .text = "330", .hAlign = 3});
  g.field({.name = "S3Line330", .at = {553, 773}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line330_Script, .tabIndex = 152, .vAlign = 2, .jump = "S4N.NC_PartIVtax1", .mesh = true});
  caption(g, {.name = "S3B_176", .at = {53, 790}, .size = {463, 19}, .text = "Non-capital losses from previous years claimed to reduce Part IV tax . . . . . . . . . . . . . . . . . . . . . . . . . . ", .frText = "Pertes autres que les pertes en capital d'années précédentes"});
  lineNumberBox(g, {.name = "S3B_177", .at = {520, 793}, .size = {31, 16}, .text = "335", .hAlign = 3});
  g.field({.name = "S3Line335", .at = {553, 793}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line335_Script, .tabIndex = 156, .vAlign = 2, .jump = "S4N.NC_PartIVtax1", .mesh = true});
  caption(g, {.name = "S3B_178", .at = {53, 809}, .size = {463, 19}, .text = "Current-year farm loss claimed to reduce Part IV tax . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", .frText = "Pertes agricoles de l'année courante"});
  lineNumberBox(g, {.name = "S3B_179", .at = {520, 812}, .size = {31, 16}, .text = "340", .hAlign = 3});
  g.field({.name = "S3Line340", .at = {553, 812}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line340_Script, .tabIndex = 159, .vAlign = 2, .mesh = true});
  caption(g, {.name = "S3B_180", .at = {53, 828}, .size = {463, 19}, .text = "Farm losses from previous years claimed to reduce Part IV tax  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", .frText = "Pertes agricoles d'années précédentes"});
  lineNumberBox(g, {.name = "S3B_181", .at = {520, 831}, .size = {31, 16}, .text = "345", .hAlign = 3});
  g.field({.name = "S3Line345", .at = {553, 831}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line345_Script, .tabIndex = 162, .vAlign = 2, .mesh = true});
  caption(g, {.name = "S3B_182", .at = {52, 847}, .size = {491, 19}, .text = "Total losses applied against Part IV tax (total of lines 330 to 345)", .frText = "Total des pertes déduites de l'impôt de la partie IV", .hAlign = 3});
  g.field({.name = "S3B_18", .at = {553, 850}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3B_18_Script, .tabIndex = 164, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel486", .at = {639, 850}, .font = Fonts::Font3(), .text = "2C"});
  caption(g, {.name = "S3B_183", .at = {54, 871}, .size = {595, 15}, .text = "Amount 2C multiplied by 38 1/3%  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .  . . . . .", .frText = "x 1/3"});
  g.field({.name = "S3B_19", .at = {660, 870}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3B_19_Script, .tabIndex = 167, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel488", .at = {747, 870}, .font = Fonts::Font3(), .text = "2D"});
  caption(g, {.name = "S3B_185", .at = {52, 891}, .size = {565, 15}, .text = "Part IV tax payable (amount 2B minus amount 2D, if negative enter \"0\") (enter amount on line 712 of the T2 return) . . . . . . .", .frText = "Impôt de la partie IV à payer (inscrire ce montant à la ligne 712 de la déclaration T2)"});
  lineNumberBox(g, {.name = "S3B_186", .at = {622, 891}, .size = {31, 15}, .text = "360", .hAlign = 3});
  g.field({.name = "PtIVTax", .at = {660, 890}, .size = {81, 16}, .script = &S3_2T22025::S3_2_PtIVTax_Script, .tabIndex = 171, .vAlign = 2, .mesh = true});
  g.label({.name = "seeLabel476", .at = {52, 911}, .size = {715, 32}, .font = Fonts::Font12(), .text = "If your tax year begins after 2018, complete the following part to determine the required amount of Part IV taxes payable in order to calculate the eligible\nrefundable dividend tax on hand (ERDTOH) at the end of the tax year.", .frText = kNoteFr});
  caption(g, {.name = "seeLabel487", .at = {54, 942}, .size = {595, 16}, .text = "Part IV tax before deductions on taxable dividends received from connected corporations note 5 (total of column L in part 1)  . . . . . . . . . . ", .frText = kBeforeDeductionsFr});
  g.field({.name = "S3Line2E", .at = {660, 942}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line2E_Script, .tabIndex = 176, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel482", .at = {747, 939}, .font = Fonts::Font3(), .text = "2E"});
  caption(g, {.name = "seeLabel479", .at = {54, 962}, .size = {595, 15}, .text = "Amount 4A from Schedule 43 .. . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", .frText = "imposables assujettis à l'impôt de la partie IV"});
  g.field({.name = "S3Line2F", .at = {660, 961}, .size = {81, 16}, .tabIndex = 179, .immutable = true, .mesh = true});
  code(g, {.name = "seeLabel483", .at = {747, 958}, .font = Fonts::Font3(), .text = "2F"});
  caption(g, {.name = "seeLabel489", .at = {54, 980}, .size = {595, 28}, .text = "Part IV tax payable on taxable dividends received from connected corporations (amount 2E minus amount 2F, if negative enter \"0\") (enter at amount C on page 7 of the T2 return) . . . . . . . . . . . . . . . . . ", .frText = kBeforeDeductionsFr});
  g.field({.name = "S3Line2G", .at = {660, 980}, .size = {81, 16}, .script = &S3_2T22025::S3_2_S3Line2G_Script, .tabIndex = 182, .vAlign = 2, .mesh = true});
  code(g, {.name = "seeLabel484", .at = {747, 980}, .font = Fonts::Font3(), .text = "2G"});
}

void addFooter(PageBuilder& g) {
  g.label({.name = "seeLabel3451", .at = {50, 1018}, .size = {130, 15}, .font = Fonts::Font12(), .text = "T2S(3) E (22)", .frText = "Orvanta T2S(3) F (04)"});
  g.field({.name = "seeCalc577", .at = {347, 1018}, .size = {196, 16}, .script = &S3_2T22025::S3_2_seeCalc577_Script, .tabIndex = 185, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.name = "seeLabel652", .at = {698, 1018}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 2 of 3", .frText = "Page 1 of 2", .hAlign = 3});
  g.hidden({.name = "PrintS3_2", .at = {777, 1017}, .script = &S3_2T22025::S3_2_PrintS3_2_Script});
}

// The rule under each amount: the five of every row, the Part 1 totals and
// the Part 2 fields.
void addRulesUnderFields(PageBuilder& g) {
  for (const PayerRow& row : kPayerRows) {
    for (int x : kColumnX) {
      const int y = (x == 671 ? row.columnLY : row.y) + 15;
      g.line({.from = {x, y}, .to = {x + 81, y}});
    }
  }
  for (const TotalRow& row : kPart1Totals) g.line({.from = {row.x, row.y + 15}, .to = {row.x + 81, row.y + 15}});
  g.line({.from = {656, 496}, .to = {737, 496}});
  const At part2Fields[] = {{553, 709}, {553, 729}, {660, 749}, {553, 773}, {553, 793}, {553, 812}, {553, 831},
                            {553, 850}, {660, 870}, {660, 890}, {660, 942}, {660, 961}, {660, 980}};
  for (At at : part2Fields) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
}

}  // namespace

morvane::Page* S3_2T22025::S3_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS3_2", .Name = "S3_2"});
  g.function({.name = "CDS3FuncH1", .at = {12, 25}, .size = {16, 16}, .script = &S3_2_CDS3FuncH1_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  g.box({.at = {48, 19}, .size = {725, 650}, .caption = "Part 1 – Dividends received in the tax year (continued)", .frCaption = ""});
  addColumnHeads(g);
  addPayerRows(g);
  addPart1Totals(g);
  addPart1Notes(g);
  addPart2(g);
  addFooter(g);
  addRulesUnderFields(g);
  return g.page();
}

}  // namespace sabrenix
