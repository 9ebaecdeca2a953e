// Schedule 3, page 3, "S3B Div-Paid": Part 2 continued, the nine payee rows
// and the lines of Part 3, and Part 4.
#include "federal/S3BT22025.h"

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

constexpr std::string_view kPaidFr = "Total des div. imp. versés dans l'année pour le remboursement au titre de dividendes";
constexpr std::string_view kRecipientFr = "Raison sociale de la société bénéficiaire rattachée";
constexpr std::string_view kBeforeDeductionsFr = "Impôt de la partie IV avant déductions (Colonne 1, page 1)";

// A payee row: the row number, the five cells the user keys (name, business
// number, year-end, columns P and Q) and the row's hidden checks.
struct PayeeRow {
  std::string_view rowNumber;
  ScriptFn rowNumberScript;
  std::string_view name;
  std::string_view number;
  std::string_view yearEnd;
  std::string_view paid;
  std::string_view eligible;
  std::string_view valid;
  ScriptFn validScript;
  std::string_view numberCheck;
  ScriptFn numberCheckScript;
  int numberCheckY;
  std::string_view yearEndCheck;
  ScriptFn yearEndCheckScript;
  int yearEndCheckY;
  std::string_view incomplete;
  ScriptFn incompleteScript;
  std::string_view notValid;
  ScriptFn notValidScript;
  int notValidY;
  int y;
  int tab;
};

// clang-format off
constexpr PayeeRow kPayeeRows[] = {
  {"S3B_30", &S3BT22025::S3B_S3B_30_Script, "Payee1", "PayeeBN1", "S3B_34", "S3B_35", "S3B_36", "payee1_Valid", &S3BT22025::S3B_payee1_Valid_Script, "Invalid_BN1", &S3BT22025::S3B_Invalid_BN1_Script, 391, "S3BYendError1", &S3BT22025::S3B_S3BYendError1_Script, 391, "S3B_145", &S3BT22025::S3B_S3B_145_Script, "AllPayee_Valid1", &S3BT22025::S3B_AllPayee_Valid1_Script, 213, 394, 49},
  {"S3B_39", &S3BT22025::S3B_S3B_39_Script, "Payee2", "PayeeBN2", "S3B_43", "S3B_44", "S3B_45", "payee2_Valid", &S3BT22025::S3B_payee2_Valid_Script, "Invalid_BN2", &S3BT22025::S3B_Invalid_BN2_Script, 408, "S3BYendError2", &S3BT22025::S3B_S3BYendError2_Script, 409, "S3B_146", &S3BT22025::S3B_S3B_146_Script, "AllPayee_Valid2", &S3BT22025::S3B_AllPayee_Valid2_Script, 231, 410, 59},
  {"S3B_48", &S3BT22025::S3B_S3B_48_Script, "Payee3", "PayeeBN3", "S3B_52", "S3B_53", "S3B_54", "payee3_Valid", &S3BT22025::S3B_payee3_Valid_Script, "Invalid_BN3", &S3BT22025::S3B_Invalid_BN3_Script, 426, "S3BYendError3", &S3BT22025::S3B_S3BYendError3_Script, 427, "S3B_147", &S3BT22025::S3B_S3B_147_Script, "AllPayee_Valid3", &S3BT22025::S3B_AllPayee_Valid3_Script, 249, 426, 70},
  {"S3B_57", &S3BT22025::S3B_S3B_57_Script, "Payee4", "PayeeBN4", "S3B_61", "S3B_62", "S3B_63", "payee4_Valid", &S3BT22025::S3B_payee4_Valid_Script, "Invalid_BN4", &S3BT22025::S3B_Invalid_BN4_Script, 442, "S3BYendError4", &S3BT22025::S3B_S3BYendError4_Script, 442, "S3B_148", &S3BT22025::S3B_S3B_148_Script, "AllPayee_Valid4", &S3BT22025::S3B_AllPayee_Valid4_Script, 267, 442, 80},
  {"S3B_66", &S3BT22025::S3B_S3B_66_Script, "Payee5", "PayeeBN5", "S3B_70", "S3B_71", "S3B_72", "payee5_Valid", &S3BT22025::S3B_payee5_Valid_Script, "Invalid_BN5", &S3BT22025::S3B_Invalid_BN5_Script, 458, "S3BYendError5", &S3BT22025::S3B_S3BYendError5_Script, 458, "S3B_149", &S3BT22025::S3B_S3B_149_Script, "AllPayee_Valid5", &S3BT22025::S3B_AllPayee_Valid5_Script, 285, 458, 91},
  {"S3B_75", &S3BT22025::S3B_S3B_75_Script, "Payee6", "PayeeBN6", "S3B_79", "S3B_80", "S3B_81", "payee6_Valid", &S3BT22025::S3B_payee6_Valid_Script, "Invalid_BN6", &S3BT22025::S3B_Invalid_BN6_Script, 474, "S3BYendError6", &S3BT22025::S3B_S3BYendError6_Script, 474, "S3B_150", &S3BT22025::S3B_S3B_150_Script, "AllPayee_Valid6", &S3BT22025::S3B_AllPayee_Valid6_Script, 303, 474, 101},
  {"S3B_84", &S3BT22025::S3B_S3B_84_Script, "Payee7", "PayeeBN7", "S3B_88", "S3B_89", "S3B_90", "payee7_Valid", &S3BT22025::S3B_payee7_Valid_Script, "Invalid_BN7", &S3BT22025::S3B_Invalid_BN7_Script, 490, "S3BYendError7", &S3BT22025::S3B_S3BYendError7_Script, 490, "S3B_151", &S3BT22025::S3B_S3B_151_Script, "AllPayee_Valid7", &S3BT22025::S3B_AllPayee_Valid7_Script, 321, 490, 111},
  {"S3B_93", &S3BT22025::S3B_S3B_93_Script, "Payee8", "PayeeBN8", "S3B_97", "S3B_98", "S3B_99", "payee8_Valid", &S3BT22025::S3B_payee8_Valid_Script, "Invalid_BN8", &S3BT22025::S3B_Invalid_BN8_Script, 506, "S3BYendError8", &S3BT22025::S3B_S3BYendError8_Script, 506, "S3B_152", &S3BT22025::S3B_S3B_152_Script, "AllPayee_Valid8", &S3BT22025::S3B_AllPayee_Valid8_Script, 339, 506, 121},
  {"S3B_102", &S3BT22025::S3B_S3B_102_Script, "Payee9", "PayeeBN9", "S3B_106", "S3B_107", "S3B_108", "payee9_Valid", &S3BT22025::S3B_payee9_Valid_Script, "Invalid_BN9", &S3BT22025::S3B_Invalid_BN9_Script, 522, "S3BYendError9", &S3BT22025::S3B_S3BYendError9_Script, 522, "S3B_153", &S3BT22025::S3B_S3B_153_Script, "AllPayee_Valid9", &S3BT22025::S3B_AllPayee_Valid9_Script, 357, 522, 131},
};
// clang-format on

TableCell payeeCell(int column) { return TableCell{"S3Part3", column}; }

// The caption of a line, underlined.
void lineText(PageBuilder& g, const morvane::builder::Label& text) {
  g.label({.name = text.name, .at = text.at, .size = {text.size.width, 16}, .text = text.text, .frText = text.frText, .hAlign = text.hAlign, .underline = text.underline});
}

// The same number in both languages, right-aligned beside a line unless told.
void lineNumberBox(PageBuilder& g, const morvane::builder::Label& box) {
  g.label({.name = box.name, .at = box.at, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = box.text, .frText = box.text, .hAlign = box.hAlign});
}

// The letter of an amount at x 744, shown in English only.
void amountLetter(PageBuilder& g, const morvane::builder::Label& letter) {
  g.label({.name = letter.name, .at = {744, letter.at.y}, .size = {22, 16}, .text = letter.text, .frText = ""});
}

void addPart2(PageBuilder& g) {
  g.hidden({.name = "S3B_1", .at = {1, 5}, .script = &S3BT22025::S3B_S3B_1_Script});
  g.hidden({.name = "S3B_4", .at = {1, 25}, .script = &S3BT22025::S3B_S3B_4_Script});
  g.box({.at = {48, 40}, .size = {725, 150}, .caption = "Part 2 – Calculation of Part IV tax payable (continued)", .frCaption = ""});
  g.hidden({.name = "S3B_5", .at = {1, 59}, .script = &S3BT22025::S3B_S3B_5_Script});
  g.label({.name = "seeLabel649", .at = {53, 64}, .size = {715, 28}, .font = Fonts::Font36(), .text = "If your tax year begins after 2018, complete the following part to determine the required amount of Part IV taxes payable in order to calculate the eligible refundable dividend tax on hand (ERDTOH) at the end of the tax year.", .frText = "Le total de la colonne F est inscrit à la ligne 320, page 3 de la déclaration T2."});
  g.label({.name = "seeLabel647", .at = {53, 96}, .size = {595, 16}, .font = Fonts::Font36(), .text = withDotLeader("Part IV tax on eligible dividends received from non-connected corporations (amount 1J in part 1)", 15), .frText = kBeforeDeductionsFr});
  g.field({.name = "S3Line2H", .at = {660, 96}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line2H_Script, .tabIndex = 7, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel651", .at = {744, 96}, .text = "2H"});
  g.label({.name = "seeLabel648", .at = {53, 120}, .size = {595, 15}, .font = Fonts::Font36(), .text = withDotLeader("Amount 4C from Schedule 43  ", 68), .frText = "imposables assujettis à l'impôt de la partie IV"});
  g.field({.name = "S3Line2I", .at = {660, 119}, .size = {81, 16}, .tabIndex = 10, .immutable = true, .mesh = true});
  amountLetter(g, {.name = "seeLabel645", .at = {744, 119}, .text = "2I"});
  g.label({.name = "seeLabel646", .at = {53, 143}, .size = {595, 32}, .font = Fonts::Font36(), .text = withDotLeader("Part IV tax payable on eligible dividends received from non-connected corporations (amount 2H minus amount 2I, if negative enter \"0\") (enter at amount D on page 7 of the T2 return)", 18), .frText = kBeforeDeductionsFr});
  g.field({.name = "S3Line2J", .at = {660, 143}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line2J_Script, .tabIndex = 13, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel485", .at = {744, 143}, .text = "2J"});
  g.function({.name = "ValidBNFuncS3B", .at = {783, 180}, .size = {34, 16}, .script = &S3BT22025::S3B_ValidBNFuncS3B_Script, .registered = false});
}

void addPart3Heading(PageBuilder& g) {
  g.box({.at = {47, 202}, .size = {725, 560}, .caption = "Part 3 – Taxable dividends paid in the tax year that qualify for a dividend refund", .frCaption = ""});
  g.label({.name = "seeLabel480", .at = {53, 222}, .size = {712, 40}, .font = Fonts::Font36(), .text = "If your corporation's tax year-end is different than that of the recipient corporation with which you are connected, your corporation could have paid dividends in more than one tax year of the recipient corporation. If so, use a separate line to provide the information according to each tax year of the recipient corporation.", .frText = kBeforeDeductionsFr});
  // clang-format off
  struct Column { std::string_view letterName, letter, frLetter; int letterX, letterWidth; std::string_view boxName, number; int boxX; };
  const Column columns[] = {
    {"S3B_189",    "M", "A", 178, 18, "S3B_209",     "400", 165},
    {"S3B_190",    "N", "B", 383, 18, "S3B_210",     "410", 377},
    {"S3B_191",    "O", "C", 504, 19, "S3B_211",     "420", 500},
    {"S3B_192",    "P", "D", 612, 19, "S3B_212",     "430", 606},
    {"seeLabel642", "Q", "D", 713, 19, "seeLabel711", "440", 713},
  };
  // clang-format on
  for (const Column& c : columns) g.label({.name = c.letterName, .at = {c.letterX, 267}, .size = {c.letterWidth, 15}, .font = Fonts::Font2(), .text = c.letter, .frText = c.frLetter, .hAlign = 2});
  g.hidden({.name = "S3BYendError", .at = {789, 266}, .script = &S3BT22025::S3B_S3BYendError_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S3B_194", .at = {84, 297}, .size = {229, 40}, .font = Fonts::Font36(), .text = "Name of recipient corporation with which you are connected", .frText = kRecipientFr, .hAlign = 2});
  g.label({.name = "S3B_195", .at = {364, 297}, .size = {57, 63}, .font = Fonts::Font36(), .text = "Business Number ", .frText = "Numéro d'entreprise ", .hAlign = 2});
  g.label({.name = "S3B_196", .at = {447, 297}, .size = {127, 75}, .font = Fonts::Font36(), .text = "Tax year-end of recipient corporation in which the dividends in column P were received YYYYMMDD", .frText = "Fin de l'année d'imp. de la soc. béné. ratt. au cours de laquelle les divs. ont été reçus ", .hAlign = 2});
  g.label({.name = "S3B_197", .at = {578, 297}, .size = {101, 63}, .font = Fonts::Font36(), .text = "Taxable dividends paid to recipient corporations with which you are connected", .frText = "Div. imp. versés à des sociétés rattachées ", .hAlign = 2});
  g.label({.name = "S3B_198", .at = {692, 297}, .size = {75, 63}, .font = Fonts::Font36(), .text = "Eligible dividends included in Column P", .frText = "Divdendes admissibles inclues dans la colonne D ", .hAlign = 2});
  g.hidden({.name = "Invalid_BN", .at = {791, 303}, .script = &S3BT22025::S3B_Invalid_BN_Script});
  for (const Column& c : columns) lineNumberBox(g, {.name = c.boxName, .at = {c.boxX, 374}, .text = c.number, .hAlign = 2});
}

void addPayeeRows(PageBuilder& g) {
  for (const PayeeRow& row : kPayeeRows) {
    g.hidden({.name = row.notValid, .at = {14, row.notValidY}, .script = row.notValidScript});
    g.hidden({.name = row.valid, .at = {18, row.y}, .script = row.validScript});
    g.field({.name = row.rowNumber, .at = {51, row.y}, .size = {30, 16}, .script = row.rowNumberScript, .tabIndex = row.tab, .zeroSuppress = false, .hAlign = 2, .cell = payeeCell(2), .format = Formats::NumericFormatter3()});
    g.field({.name = row.name, .at = {84, row.y}, .size = {229, 16}, .frSize = Size{213, 16}, .tabIndex = row.tab + 1, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = payeeCell(3), .format = Formats::TextFormatter1()});
    g.hidden({.name = row.numberCheck, .at = {318, row.numberCheckY}, .script = row.numberCheckScript});
    g.field({.name = row.number, .at = {325, row.y}, .size = {133, 16}, .tabIndex = row.tab + 3, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = payeeCell(5), .format = Formats::FederalBusinessNumberFormatter2()});
    g.hidden({.name = row.yearEndCheck, .at = {463, row.yearEndCheckY}, .script = row.yearEndCheckScript, .format = Formats::DefaultFormatter1()});
    g.field({.name = row.yearEnd, .at = {473, row.y}, .size = {80, 16}, .tabIndex = row.tab + 5, .minDate = "2012/01/01", .maxDate = "2050/12/31", .hAlign = 2, .mesh = true, .cell = payeeCell(6), .format = Formats::DateFormatter2()});
    g.hidden({.name = row.incomplete, .at = {556, row.y}, .size = {20, 16}, .script = row.incompleteScript});
    g.field({.name = row.paid, .at = {580, row.y}, .size = {81, 16}, .tabIndex = row.tab + 7, .mesh = true, .cell = payeeCell(7)});
    g.field({.name = row.eligible, .at = {685, row.y}, .size = {81, 16}, .tabIndex = row.tab + 8, .mesh = true, .cell = payeeCell(8)});
  }
  g.hidden({.name = "S3ColumnD1", .at = {780, 410}, .script = &S3BT22025::S3B_S3ColumnD1_Script});
  g.function({.name = "Func_Validyearend2", .at = {780, 442}, .size = {34, 16}, .script = &S3BT22025::S3B_Func_Validyearend2_Script, .registered = false});
}

// Outer column: caption from x 53 (570 wide), box at 626, field at 660;
// inner column: caption 475 wide, box at 529, field at 563.
void addPart3Lines(PageBuilder& g) {
  g.field({.name = "S3ColumnD", .at = {579, 540}, .size = {81, 16}, .script = &S3BT22025::S3B_S3ColumnD_Script, .tabIndex = 140, .vAlign = 2, .mesh = true});
  g.field({.name = "S3ColumnP", .at = {685, 540}, .size = {81, 16}, .script = &S3BT22025::S3B_S3ColumnP_Script, .tabIndex = 141, .vAlign = 2, .mesh = true});
  g.label({.name = "seeLabel712", .at = {579, 560}, .size = {81, 15}, .font = Fonts::Font7(), .text = "(Total of col P)", .frText = "(Total de la col. P)"});
  g.label({.name = "seeLabel713", .at = {685, 560}, .size = {81, 15}, .font = Fonts::Font7(), .text = "(Total of col Q)", .frText = "(Total de la col. Q)"});
  lineText(g, {.name = "S3B_214", .at = {53, 581}, .size = {570, 16}, .text = "Total taxable dividends paid in the tax year to other than connected corporations ", .frText = "Total des dividendes imposables versés dans l'année à des sociétés non rattachées", .underline = true});
  lineNumberBox(g, {.name = "S3B_215", .at = {626, 582}, .text = "450", .hAlign = 3});
  g.field({.name = "S3Line450", .at = {660, 581}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line450_Script, .tabIndex = 147, .dataEntry = true, .mesh = true});
  g.hidden({.name = "BlankS3B", .at = {780, 578}, .size = {17, 16}, .script = &S3BT22025::S3B_BlankS3B_Script, .format = Formats::DefaultFormatter1()});
  lineText(g, {.name = "S3B_216", .at = {53, 602}, .size = {475, 16}, .text = "Eligible dividends included in line 450", .frText = "Dividendes admissibles inclues dans la ligne 450", .underline = true});
  lineNumberBox(g, {.name = "seeLabel714", .at = {529, 603}, .text = "455", .hAlign = 3});
  g.field({.name = "S3Line450a", .at = {563, 602}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line450a_Script, .tabIndex = 151, .dataEntry = true, .mesh = true});
  g.hidden({.name = "S3BEligibleDividend", .at = {793, 594}, .size = {17, 16}, .script = &S3BT22025::S3B_S3BEligibleDividend_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S3BLine465", .at = {1, 624}, .script = &S3BT22025::S3B_S3BLine465_Script});
  lineText(g, {.name = "S3B_218", .at = {53, 623}, .size = {570, 16}, .text = "Total taxable dividends paid in the tax year that qualify for a dividend refund (total of col P plus line 450)", .frText = kPaidFr, .underline = true});
  lineNumberBox(g, {.name = "S3B_219", .at = {626, 624}, .text = "460", .hAlign = 3});
  g.field({.name = "S3Line460", .at = {660, 623}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line460_Script, .tabIndex = 157, .vAlign = 2, .mesh = true});
  g.hidden({.name = "Error30010", .at = {787, 624}, .script = &S3BT22025::S3B_Error30010_Script});
  g.hidden({.name = "S3BLine455", .at = {1, 643}, .script = &S3BT22025::S3B_S3BLine455_Script});
  lineText(g, {.name = "seeLabel717", .at = {53, 643}, .size = {570, 16}, .text = "Total eligible dividends paid in the tax year (total of column Q plus line 455).", .frText = kPaidFr, .underline = true});
  lineNumberBox(g, {.name = "seeLabel718", .at = {626, 644}, .text = "465", .hAlign = 3});
  g.field({.name = "S3Line465", .at = {660, 643}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line465_Script, .tabIndex = 162, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S3BEligibleDividends", .at = {779, 643}, .script = &S3BT22025::S3B_S3BEligibleDividends_Script});
  g.hidden({.name = "S3B_124", .at = {1, 665}, .script = &S3BT22025::S3B_S3B_124_Script});
  lineText(g, {.name = "seeLabel719", .at = {53, 663}, .size = {570, 16}, .text = "Total non-eligible taxable dividends paid in the tax year (line 460 minus line 465) ", .frText = kPaidFr, .underline = true});
  lineNumberBox(g, {.name = "seeLabel720", .at = {626, 664}, .text = "470", .hAlign = 3});
  g.field({.name = "S3Line470", .at = {660, 663}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line470_Script, .tabIndex = 167, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S3B_127", .at = {1, 688}, .script = &S3BT22025::S3B_S3B_127_Script});
  g.label({.name = "seeLabel123", .at = {53, 686}, .size = {595, 15}, .text = "Complete this part to determine the following amounts in order to calculate the dividend refund.", .frText = "Moins :"});
  g.hidden({.name = "S3BLine470", .at = {1, 706}, .script = &S3BT22025::S3B_S3BLine470_Script});
  lineText(g, {.name = "seeLabel721", .at = {53, 708}, .size = {595, 16}, .text = "Line 465 multiplied by 38 1/3% (enter at amount AA on page 7 of the T2 return)", .frText = kPaidFr, .underline = true});
  g.field({.name = "S3BLine3A", .at = {660, 708}, .size = {81, 16}, .script = &S3BT22025::S3B_S3BLine3A_Script, .tabIndex = 172, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel644", .at = {744, 708}, .text = "3A"});
  g.hidden({.name = "S3DividendsPaidB", .at = {1, 723}, .script = &S3BT22025::S3B_S3DividendsPaidB_Script});
  lineText(g, {.name = "seeLabel722", .at = {53, 728}, .size = {595, 16}, .text = "Line 470 multiplied by 38 1/3% (enter at amount DD on page 7 of the T2 return)", .frText = kPaidFr, .underline = true});
  g.field({.name = "S3BLine3B", .at = {660, 728}, .size = {81, 16}, .script = &S3BT22025::S3B_S3BLine3B_Script, .tabIndex = 176, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel650", .at = {744, 728}, .text = "3B"});
}

void addPart4(PageBuilder& g) {
  g.box({.at = {47, 773}, .size = {725, 235}, .caption = "Part 4 – Total dividends paid in the tax year", .frCaption = ""});
  g.label({.name = "S3B_222", .at = {53, 794}, .size = {710, 32}, .text = "Complete this part if the total taxable dividends paid in the tax year that qualify for a dividend refund (line 460) is different from the total dividends paid in the tax year.", .frText = "Remplir cette section si le total des dividendes imposables versé pour le remboursement au titre de  dividendes (ligne 460) diffère du total des dividendes versés dans l'année d'imposition. "});
  lineText(g, {.name = "S3B_225", .at = {53, 833}, .size = {570, 16}, .text = "Total dividends paid in the tax year", .frText = "Total des dividendes versés dans l'année d'imposition", .underline = true});
  lineNumberBox(g, {.name = "S3B_226", .at = {626, 834}, .text = "500", .hAlign = 3});
  g.field({.name = "S3Line500", .at = {660, 833}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line500_Script, .tabIndex = 184, .vAlign = 2, .mesh = true});
  g.label({.name = "S3B_227", .at = {53, 852}, .size = {49, 15}, .frSize = Size{46, 15}, .text = "Deduct:", .frText = "Moins :"});
  lineText(g, {.name = "S3B_229", .at = {53, 872}, .size = {475, 16}, .text = "Dividends paid out of capital dividend account ", .frText = "Dividendes versés du compte de dividende en capital", .underline = true});
  lineNumberBox(g, {.name = "S3B_230", .at = {529, 873}, .text = "510", .hAlign = 3});
  g.field({.name = "S3Line510", .at = {563, 872}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line510_Script, .tabIndex = 188, .dataEntry = true, .mesh = true});
  g.hidden({.name = "S3BPageNo", .at = {779, 866}, .script = &S3BT22025::S3B_S3BPageNo_Script});
  lineText(g, {.name = "S3B_231", .at = {53, 891}, .size = {475, 16}, .text = "Capital gains dividends ", .frText = "Dividendes sur les gains en capital", .underline = true});
  lineNumberBox(g, {.name = "S3B_232", .at = {529, 892}, .text = "520", .hAlign = 3});
  g.field({.name = "S3Line520", .at = {563, 891}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line520_Script, .tabIndex = 192, .dataEntry = true, .mesh = true});
  g.hidden({.name = "IncludeT2S3B", .at = {779, 895}, .script = &S3BT22025::S3B_IncludeT2S3B_Script});
  lineText(g, {.name = "S3B_233", .at = {53, 909}, .size = {475, 16}, .text = "Dividends paid on shares described in subsection 129(1.2)", .frText = "Dividendes versés sur des actions décrites au paragraphe 129(1.2)", .underline = true});
  lineNumberBox(g, {.name = "S3B_234", .at = {529, 910}, .text = "530", .hAlign = 3});
  g.field({.name = "S3Line530", .at = {563, 909}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line530_Script, .tabIndex = 196, .dataEntry = true, .mesh = true});
  g.label({.name = "S3B_235", .at = {53, 927}, .size = {475, 32}, .text = "Taxable dividends paid to a controlling corporation that was bankrupt at\nany time in the year ", .frText = "Dividendes imposables versés à une société détenant le contrôle  qui était en faillite durant l'année ", .underline = true});
  g.hidden({.name = "S3B_143", .at = {777, 923}, .script = &S3BT22025::S3B_S3B_143_Script});
  lineNumberBox(g, {.name = "S3B_237", .at = {529, 944}, .text = "540", .hAlign = 3});
  g.field({.name = "S3Line540", .at = {563, 943}, .size = {81, 16}, .script = &S3BT22025::S3B_S3Line540_Script, .tabIndex = 201, .dataEntry = true, .mesh = true});
  lineText(g, {.name = "S3B_238", .at = {83, 965}, .size = {475, 16}, .text = "Subtotal (total of lines 510 to 540)", .frText = "Total partiel", .hAlign = 3, .underline = false});
  g.field({.name = "S3B_138", .at = {563, 965}, .size = {81, 16}, .script = &S3BT22025::S3B_S3B_138_Script, .tabIndex = 203, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc113", .at = {660, 965}, .size = {81, 16}, .script = &S3BT22025::S3B_sanCalc113_Script, .tabIndex = 204, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel654", .at = {744, 965}, .text = "4A"});
  lineText(g, {.name = "S3B_239", .at = {53, 986}, .size = {595, 16}, .text = "Total taxable dividends paid in the tax year that qualify for a dividend refund (Line 500 minus amount 4A)", .frText = "Dividendes imposables versés aux fins du remboursement au titre de dividendes", .hAlign = 3, .underline = true});
  g.field({.name = "S3B_139", .at = {660, 986}, .size = {81, 16}, .script = &S3BT22025::S3B_S3B_139_Script, .tabIndex = 207, .vAlign = 2, .mesh = true});
  amountLetter(g, {.name = "seeLabel653", .at = {744, 986}, .text = "4B"});
}

void addFoot(PageBuilder& g) {
  g.label({.name = "seeLabel3452", .at = {50, 1018}, .size = {130, 15}, .font = Fonts::Font12(), .text = "T2S(3) E (22)", .frText = "Orvanta T2S(3) F (04)"});
  g.field({.name = "S3B_144", .at = {261, 1018}, .size = {323, 16}, .script = &S3BT22025::S3B_S3B_144_Script, .tabIndex = 210, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.name = "S3B_242", .at = {700, 1018}, .size = {69, 15}, .frSize = Size{73, 15}, .text = "Page 3 of 3", .frText = "Page 2 de 2", .hAlign = 3});
  g.hidden({.name = "S3B_3", .at = {781, 1017}, .script = &S3BT22025::S3B_S3B_3_Script});
}

// The base line of every amount, date and row-number box.
void addBaseLines(PageBuilder& g) {
  for (int y : {111, 134, 158}) g.line({.from = {660, y}, .to = {741, y}});
  for (const PayeeRow& row : kPayeeRows) {
    const int y = row.y + 15;
    g.line({.from = {51, y}, .to = {81, y}});
    g.line({.from = {473, y}, .to = {553, y}});
    g.line({.from = {580, y}, .to = {661, y}});
    g.line({.from = {685, y}, .to = {766, y}});
  }
  g.line({.from = {579, 555}, .to = {660, 555}});
  g.line({.from = {685, 555}, .to = {766, 555}});
  const At fields[] = {{660, 581}, {563, 602}, {660, 623}, {660, 643}, {660, 663}, {660, 708}, {660, 728}, {660, 833},
                       {563, 872}, {563, 891}, {563, 909}, {563, 943}, {563, 965}, {660, 965}, {660, 986}};
  for (At at : fields) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
}

}  // namespace

morvane::Page* S3BT22025::S3B_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S3B_143", .Name = "S3B",
                      .Title = "S3B Div-Paid", .FTitle = "A3B Div-payées", .Tooltip = "S3B Div-Paid", .FTooltip = "A3B Div-payées"});
  addPart2(g);
  addPart3Heading(g);
  addPayeeRows(g);
  addPart3Lines(g);
  addPart4(g);
  addFoot(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S3B());
  addBaseLines(g);
  return g.page();
}

}  // namespace sabrenix
