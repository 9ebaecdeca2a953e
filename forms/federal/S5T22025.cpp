// Schedule 5 Part 1, "S5 Prov Tax": the heading, the regulation, the table
// allocating taxable income among the jurisdictions and its notes.
#include "federal/S5T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Columns of the allocation table: the row caption, the line box and tick of
// column A, and the fields of columns B to F with the line boxes of B and D.
constexpr int kCaptionX = 50;
constexpr int kBoxLineX = 118;
constexpr int kCheckX = 158;
constexpr int kSalariesLineX = 180;
constexpr int kSalariesX = 208;
constexpr int kSalariesShareX = 294;
constexpr int kRevenueLineX = 382;
constexpr int kRevenueX = 410;
constexpr int kRevenueShareX = 496;
constexpr int kAllocationX = 600;
constexpr int kHiddenX = 700;
constexpr int kFirstRowY = 300;
constexpr int kRowStep = 24;
constexpr int kTotalY = kFirstRowY + 16 * kRowStep;
constexpr int kFooterY = 1030;

constexpr int rowY(int row) { return kFirstRowY + row * kRowStep; }

// One jurisdiction row's captions (French width where it differs) and line numbers.
struct RowLabels {
  std::string_view text;
  std::string_view frText;
  int frWidth;
  std::string_view boxLine;
  std::string_view salariesLine;
  std::string_view revenueLine;
};

constexpr int kCaptionWidth = 66;

// clang-format off
constexpr RowLabels kRowLabels[] = {
  { "NL",          "TNL",       60, "003", "103", "143" },
  { "NL Offshore", "Extra-",    60, "004", "104", "144" },
  { "PEI",         "I.-P.-E.",  60, "005", "105", "145" },
  { "NS",          "N.-E.",     60, "007", "107", "147" },
  { "NS Offshore", "Extra-",    60, "008", "108", "148" },
  { "NB",          "N.-B.",     60, "009", "109", "149" },
  { "Que",         "Qué.",      60, "011", "111", "151" },
  { "Ont",         "Ont.",      60, "013", "113", "153" },
  { "Man.",        "Man.",      kCaptionWidth, "015", "115", "155" },
  { "Sask.",       "Sask.",     kCaptionWidth, "017", "117", "157" },
  { "Alta.",       "Alb.",      60, "019", "119", "159" },
  { "BC",          "C.-B.",     60, "021", "121", "161" },
  { "Yukon",       "Yukon",     kCaptionWidth, "023", "123", "163" },
  { "NWT",         "T.N.-O.",   60, "025", "125", "165" },
  { "Nvt.",        "Nun.",      60, "026", "126", "166" },
  { "Outside",     "Extérieur", 60, "027", "127", "167" },
};
constexpr int kNovaScotiaOffshoreRow = 4;

// Column letters and headings.
struct ColumnHeading {
  int x;
  int width;
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
};

constexpr ColumnHeading kColumnHeadings[] = {
  { kCaptionX,       120, "A", "Jurisdiction (tick yes if corporation had a permanent establishment in the jurisdiction) Note 1", "istration" },
  { kSalariesLineX,  110, "B", "Total salaries & wages paid in jurisdiction ",                                                  "Salaires et traitements  payés dans l'admin " },
  { kSalariesShareX,  84, "C", "B multiplied by taxable income, divided by G",                                                  "(B x revenu imposable) ÷ I " },
  { kRevenueLineX,   110, "D", "Gross revenue attributable to jurisdiction ",                                                    "Recettes brutes attribuables à l'admin " },
  { kRevenueShareX,   84, "E", "D multiplied by taxable income, divided by H",                                                  "(D x revenu imposable) ÷ J " },
  { kAllocationX,    170, "F", "Allocation of taxable income (C plus E, multiplied by 1/2) Note 2 (Where either G or H is nil, don't multiply by 1/2)", "Répartition du revenu impos. (C + E) ÷ 2 " },
};

// The left edges of the amount columns B to F, each ruled under its amount.
constexpr int kAmountColumnsX[] = { kSalariesX, kSalariesShareX, kRevenueX, kRevenueShareX, kAllocationX };
// The rules between the table's columns.
constexpr int kColumnRulesX[] = { 177, 291, 379, 493, 588 };
// clang-format on

constexpr int kHeadingBottomY = 290;
constexpr int kAmountWidth = 81;

// The rule under an amount of the table.
void amountRule(PageBuilder& g, int x, int y) { g.line({.from = {x, y + 17}, .to = {x + kAmountWidth, y + 17}}); }

void addHeading(PageBuilder& g) {
  g.label({.at = {620, 8}, .size = {150, 16}, .font = Fonts::Font18(), .text = "Schedule 5", .frText = "Annexe 5", .hAlign = 3});
  g.label({.at = {620, 26}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Code 2501", .frText = "Annexe 5", .hAlign = 3});
  g.label({.at = {600, 40}, .size = {170, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.label({.at = {150, 26}, .size = {440, 38}, .font = Fonts::Font4(), .text = "Tax Calculation Supplementary - Corporations\n(2024 and later tax years)",
           .frText = "Calcul supplémentaire de l'impôt - Sociétés (2009 et après)", .hAlign = 2});
  g.line({.from = {50, 68}, .to = {777, 68}});
  g.label({.at = {50, 72}, .size = {425, 14}, .font = Fonts::Font7(), .text = "Corporation's name", .frText = ""});
  g.label({.at = {480, 72}, .size = {139, 14}, .font = Fonts::Font7(), .text = "Business Number", .frText = ""});
  g.label({.at = {624, 72}, .size = {153, 14}, .font = Fonts::Font7(), .text = "Tax year end", .frText = ""});
  g.line({.from = {50, 105}, .to = {475, 105}});
  g.line({.from = {480, 105}, .to = {619, 105}});
  g.line({.from = {624, 106}, .to = {777, 106}});
  g.label({.at = {50, 116}, .size = {520, 16}, .text = "Enter the regulation that applies (402 to 413) from page 1.",
           .frText = "Inscrire l'article du Règlement qui s'applique (402 à 413)"});
  lineNumberBox(g, {580, 116}, "100", {26, 16});
}

void addTableLabels(PageBuilder& g) {
  g.box({.at = {44, 148}, .size = {730, 578}, .caption = "Part 1-Allocation of taxable income", .frCaption = "Section 1"});
  for (const ColumnHeading& heading : kColumnHeadings) {
    g.label({.at = {heading.x, 172}, .size = {heading.width, 14}, .font = Fonts::Font2(), .text = heading.letter, .frText = heading.letter, .hAlign = 2});
    g.label({.at = {heading.x, 188}, .size = {heading.width, 96}, .font = Fonts::Font7(), .text = heading.text, .frText = heading.frText, .hAlign = 2, .vAlign = 1});
  }
  g.line({.from = {44, kHeadingBottomY}, .to = {774, kHeadingBottomY}});
  for (int x : kColumnRulesX) g.line({.from = {x, 170}, .to = {x, kTotalY + 20}});
  int row = 0;
  for (const RowLabels& labels : kRowLabels) {
    const int y = rowY(row);
    const bool twoLineFrench = row == kNovaScotiaOffshoreRow;
    ++row;
    // The French caption of the Nova Scotia offshore row takes two lines.
    const int captionY = twoLineFrench ? y - 4 : y;
    if (labels.frWidth == kCaptionWidth) {
      g.label({.at = {kCaptionX, captionY}, .size = {kCaptionWidth, 16}, .text = labels.text, .frText = labels.frText});
    } else {
      g.label({.at = {kCaptionX, captionY}, .size = {kCaptionWidth, 16}, .frSize = Size{labels.frWidth, 16}, .text = labels.text, .frText = labels.frText});
    }
    if (twoLineFrench) {
      g.label({.at = {kCaptionX, y + 10}, .size = {kCaptionWidth, 12}, .frSize = Size{60, 12}, .font = Fonts::Font7(), .text = "", .frText = "côtière N.-E."});
    }
    lineNumberBox(g, {kBoxLineX, y}, labels.boxLine, {26, 16});
    g.label({.at = {kBoxLineX + 28, y}, .size = {10, 16}, .font = Fonts::Font7(), .text = "1", .frText = "1"});
    lineNumberBox(g, {kSalariesLineX, y}, labels.salariesLine, {26, 16});
    lineNumberBox(g, {kRevenueLineX, y}, labels.revenueLine, {26, 16});
    g.line({.from = {kCaptionX, y + 20}, .to = {kColumnRulesX[0] - 1, y + 20}});
    for (int x : kAmountColumnsX) amountRule(g, x, y);
  }
  g.label({.at = {kCaptionX, kTotalY}, .size = {60, 16}, .font = Fonts::Font4(), .text = "Total", .frText = "Total"});
  lineNumberBox(g, {kSalariesLineX, kTotalY}, "129", {26, 16});
  lineNumberBox(g, {kRevenueLineX, kTotalY}, "169", {26, 16});
  g.label({.at = {kSalariesX + 34, kTotalY + 18}, .size = {12, 14}, .frSize = Size{14, 14}, .font = Fonts::Font2(), .text = "G", .frText = "I"});
  g.label({.at = {kRevenueX + 34, kTotalY + 18}, .size = {12, 14}, .frSize = Size{14, 14}, .font = Fonts::Font2(), .text = "H", .frText = "J"});
  for (int x : kAmountColumnsX) amountRule(g, x, kTotalY);
}

void addNotesAndFooter(PageBuilder& g) {
  // The French form words its notes as one sentence on section 402, which
  // each of the three note texts carries.
  constexpr std::string_view kFrenchNote = "Le revenu imposable est réparti selon l'article 402 du Règlement, sauf pour les sociétés visées aux articles 403 à 413.";
  g.label({.at = {50, 736}, .size = {720, 14}, .font = Fonts::Font36(), .text = "Note 1: Permanent establishment is defined in subsection 400(2).", .frText = kFrenchNote});
  g.label({.at = {50, 752}, .size = {720, 28}, .font = Fonts::Font36(), .text = "Note 2: For corporations other than those described under section 402, use the appropriate calculation described in the Regulations to allocate taxable income.",
           .frText = kFrenchNote});
  g.label({.at = {50, 786}, .size = {720, 100}, .font = Fonts::Font36(),
           .text = "Notes:\n"
                   "1. Enter the regulation that applies on line 100; a corporation described in none of sections 403 to 413 allocates under section 402.\n"
                   "2. Under section 402, taxable income is allocated by the average of the salaries and the gross revenue of each jurisdiction; where either total is nil, by the other alone.\n"
                   "3. Income allocated to Quebec and Alberta is taxed on those provinces' own returns; income allocated outside Canada is excluded from taxable income earned in Canada.",
           .frText = kFrenchNote, .vAlign = 1});
  g.label({.at = {50, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "T2 SCH 5 E (25)"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .frSize = Size{96, 15}, .font = Fonts::Font7(), .text = "Page 2 of 8", .frText = "Page 1 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5T22025::S5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S5_387", .Name = "S5",
                      .Title = "S5 Prov Tax", .FTitle = "A5 Impôt prov", .Tooltip = "S5 Prov Tax", .FTooltip = "A5 Impôt prov", .HelpID = "87000004"});
  addHeading(g);
  addTableLabels(g);
  addNotesAndFooter(g);

  // --- Heading fields and the regulation.
  g.field({.name = "seeCalc218", .at = {50, 88}, .size = {425, 16}, .script = &S5_seeCalc218_Script, .tabIndex = 16, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc226", .at = {480, 88}, .size = {139, 16}, .script = &S5_seeCalc226_Script, .tabIndex = 17, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc228", .at = {624, 88}, .size = {153, 17}, .script = &S5_seeCalc228_Script, .tabIndex = 18, .zeroSuppress = false, .kerning = 10, .hAlign = 1, .mesh = true, .format = Formats::DateFormatter1()});
  g.combo({.name = "S5Line100", .collection = "Regulation", .at = {610, 112}, .size = {53, 23}, .script = &S5_S5Line100_Script, .tabIndex = 22, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S5_393", .at = {kHiddenX, 112}, .script = &S5_S5_393_Script});
  g.hidden({.name = "S5Line100N", .at = {kHiddenX + 32, 112}, .script = &S5_S5Line100N_Script});
  g.hidden({.name = "S5_400", .at = {kHiddenX + 64, 112}, .script = &S5_S5_400_Script});
  g.hidden({.name = "S5Line100report", .at = {kHiddenX, 130}, .size = {26, 16}, .script = &S5_S5Line100report_Script});
  g.function({.name = "TIAllocation", .at = {780, 160}, .script = &S5_TIAllocation_Script, .registered = false, .format = Formats::NumericFormatter9()});

  // --- Jurisdiction rows: the tick of column A shows whether salaries or
  // revenue are entered; B and D are entered, C, E and F calculated.
  // NL
  g.hidden({.name = "S5_13", .at = {kHiddenX, rowY(0)}, .script = &S5_S5_13_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line003", .at = {kCheckX, rowY(0)}, .copyOf = "S5.S5_13", .tabIndex = 57, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_18", .at = {kHiddenX + 32, rowY(0)}, .script = &S5_S5_18_Script});
  g.field({.name = "S5Line103", .at = {kSalariesX, rowY(0)}, .size = {81, 16}, .tabIndex = 64});
  g.field({.name = "S5_20", .at = {kSalariesShareX, rowY(0)}, .size = {81, 16}, .script = &S5_S5_20_Script, .tabIndex = 65, .vAlign = 2});
  g.field({.name = "S5Line143", .at = {kRevenueX, rowY(0)}, .size = {81, 16}, .tabIndex = 66});
  g.field({.name = "S5_22", .at = {kRevenueShareX, rowY(0)}, .size = {81, 16}, .script = &S5_S5_22_Script, .tabIndex = 67, .vAlign = 2});
  g.hidden({.name = "S5_23", .at = {kHiddenX + 64, rowY(0)}, .script = &S5_S5_23_Script});
  g.field({.name = "S5_35", .at = {kAllocationX, rowY(0)}, .size = {81, 16}, .script = &S5_S5_35_Script, .tabIndex = 69, .vAlign = 2});
  g.hidden({.name = "NfdTaxableIncome", .at = {kHiddenX + 96, rowY(0)}, .copyOf = "S5.S5_35"});
  g.function({.name = "seePageFunctionField2", .at = {kAllocationX + 84, rowY(0)}, .script = &S5_seePageFunctionField2_Script});
  // NL Offshore
  g.hidden({.name = "S5_42", .at = {kHiddenX, rowY(1)}, .script = &S5_S5_42_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line004", .at = {kCheckX, rowY(1)}, .copyOf = "S5.S5_42", .tabIndex = 74, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_48", .at = {kHiddenX + 32, rowY(1)}, .script = &S5_S5_48_Script});
  g.field({.name = "S5Line104", .at = {kSalariesX, rowY(1)}, .size = {81, 16}, .tabIndex = 81});
  g.field({.name = "S5_50", .at = {kSalariesShareX, rowY(1)}, .size = {81, 16}, .script = &S5_S5_50_Script, .tabIndex = 82, .vAlign = 2});
  g.field({.name = "S5Line144", .at = {kRevenueX, rowY(1)}, .size = {81, 16}, .tabIndex = 83});
  g.field({.name = "S5_52", .at = {kRevenueShareX, rowY(1)}, .size = {81, 16}, .script = &S5_S5_52_Script, .tabIndex = 84, .vAlign = 2});
  g.hidden({.name = "S5_53", .at = {kHiddenX + 64, rowY(1)}, .script = &S5_S5_53_Script});
  g.field({.name = "S5_62", .at = {kAllocationX, rowY(1)}, .size = {81, 16}, .script = &S5_S5_62_Script, .tabIndex = 85, .vAlign = 2});
  g.hidden({.name = "XOTaxableIncome", .at = {kHiddenX + 96, rowY(1)}, .copyOf = "S5.S5_62"});
  // PEI
  g.hidden({.name = "S5_70", .at = {kHiddenX, rowY(2)}, .script = &S5_S5_70_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line005", .at = {kCheckX, rowY(2)}, .copyOf = "S5.S5_70", .tabIndex = 94, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_75", .at = {kHiddenX + 32, rowY(2)}, .script = &S5_S5_75_Script});
  g.field({.name = "S5Line105", .at = {kSalariesX, rowY(2)}, .size = {81, 16}, .tabIndex = 96});
  g.field({.name = "S5_77", .at = {kSalariesShareX, rowY(2)}, .size = {81, 16}, .script = &S5_S5_77_Script, .tabIndex = 98, .vAlign = 2});
  g.field({.name = "S5Line145", .at = {kRevenueX, rowY(2)}, .size = {81, 16}, .tabIndex = 99});
  g.field({.name = "S5_79", .at = {kRevenueShareX, rowY(2)}, .size = {81, 16}, .script = &S5_S5_79_Script, .tabIndex = 100, .vAlign = 2});
  g.hidden({.name = "S5_80", .at = {kHiddenX + 64, rowY(2)}, .script = &S5_S5_80_Script});
  g.field({.name = "S5_89", .at = {kAllocationX, rowY(2)}, .size = {81, 16}, .script = &S5_S5_89_Script, .tabIndex = 102, .vAlign = 2});
  g.hidden({.name = "PEITaxableIncome", .at = {kHiddenX + 96, rowY(2)}, .copyOf = "S5.S5_89"});
  g.function({.name = "seePageFunctionField3", .at = {kAllocationX + 84, rowY(2)}, .script = &S5_seePageFunctionField3_Script});
  // NS
  g.hidden({.name = "S5_96", .at = {kHiddenX, rowY(3)}, .script = &S5_S5_96_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line007", .at = {kCheckX, rowY(3)}, .copyOf = "S5.S5_96", .tabIndex = 108, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_101", .at = {kHiddenX + 32, rowY(3)}, .script = &S5_S5_101_Script});
  g.field({.name = "S5Line107", .at = {kSalariesX, rowY(3)}, .size = {81, 16}, .tabIndex = 113});
  g.field({.name = "S5_103", .at = {kSalariesShareX, rowY(3)}, .size = {81, 16}, .script = &S5_S5_103_Script, .tabIndex = 114, .vAlign = 2});
  g.field({.name = "S5Line147", .at = {kRevenueX, rowY(3)}, .size = {81, 16}, .tabIndex = 115});
  g.field({.name = "S5_105", .at = {kRevenueShareX, rowY(3)}, .size = {81, 16}, .script = &S5_S5_105_Script, .tabIndex = 116, .vAlign = 2});
  g.hidden({.name = "S5_106", .at = {kHiddenX + 64, rowY(3)}, .script = &S5_S5_106_Script});
  g.field({.name = "S5_115", .at = {kAllocationX, rowY(3)}, .size = {81, 16}, .script = &S5_S5_115_Script, .tabIndex = 118, .vAlign = 2});
  g.hidden({.name = "NSTaxableIncome", .at = {kHiddenX + 96, rowY(3)}, .copyOf = "S5.S5_115"});
  g.function({.name = "S5_392", .at = {kAllocationX + 84, rowY(3)}, .script = &S5_S5_392_Script});
  // NS Offshore
  g.hidden({.name = "S5_121", .at = {kHiddenX, rowY(4)}, .script = &S5_S5_121_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line008", .at = {kCheckX, rowY(4)}, .copyOf = "S5.S5_121", .tabIndex = 124, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_126", .at = {kHiddenX + 32, rowY(4)}, .script = &S5_S5_126_Script});
  g.field({.name = "S5Line108", .at = {kSalariesX, rowY(4)}, .size = {81, 16}, .tabIndex = 130});
  g.field({.name = "S5_128", .at = {kSalariesShareX, rowY(4)}, .size = {81, 16}, .script = &S5_S5_128_Script, .tabIndex = 131, .vAlign = 2});
  g.field({.name = "S5Line148", .at = {kRevenueX, rowY(4)}, .size = {81, 16}, .tabIndex = 132});
  g.field({.name = "S5_130", .at = {kRevenueShareX, rowY(4)}, .size = {81, 16}, .script = &S5_S5_130_Script, .tabIndex = 133, .vAlign = 2});
  g.hidden({.name = "S5_131", .at = {kHiddenX + 64, rowY(4)}, .script = &S5_S5_131_Script});
  g.field({.name = "S5_140", .at = {kAllocationX, rowY(4)}, .size = {81, 16}, .script = &S5_S5_140_Script, .tabIndex = 135, .vAlign = 2});
  g.hidden({.name = "NSOffshore", .at = {kHiddenX + 96, rowY(4)}, .copyOf = "S5.S5_140"});
  // NB
  g.hidden({.name = "S5_146", .at = {kHiddenX, rowY(5)}, .script = &S5_S5_146_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line009", .at = {kCheckX, rowY(5)}, .copyOf = "S5.S5_146", .tabIndex = 141, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_151", .at = {kHiddenX + 32, rowY(5)}, .script = &S5_S5_151_Script});
  g.field({.name = "S5Line109", .at = {kSalariesX, rowY(5)}, .size = {81, 16}, .tabIndex = 145});
  g.field({.name = "S5_153", .at = {kSalariesShareX, rowY(5)}, .size = {81, 16}, .script = &S5_S5_153_Script, .tabIndex = 146, .vAlign = 2});
  g.field({.name = "S5Line149", .at = {kRevenueX, rowY(5)}, .size = {81, 16}, .tabIndex = 147});
  g.field({.name = "S5_155", .at = {kRevenueShareX, rowY(5)}, .size = {81, 16}, .script = &S5_S5_155_Script, .tabIndex = 148, .vAlign = 2});
  g.hidden({.name = "S5_156", .at = {kHiddenX + 64, rowY(5)}, .script = &S5_S5_156_Script});
  g.field({.name = "S5_165", .at = {kAllocationX, rowY(5)}, .size = {81, 16}, .script = &S5_S5_165_Script, .tabIndex = 151, .vAlign = 2});
  g.hidden({.name = "NBTaxableIncome", .at = {kHiddenX + 96, rowY(5)}, .copyOf = "S5.S5_165"});
  g.function({.name = "S5_396", .at = {kAllocationX + 84, rowY(5)}, .script = &S5_S5_396_Script});
  // Que
  g.hidden({.name = "S5_171", .at = {kHiddenX, rowY(6)}, .script = &S5_S5_171_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line011", .at = {kCheckX, rowY(6)}, .copyOf = "S5.S5_171", .tabIndex = 155, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_173", .at = {kHiddenX + 32, rowY(6)}, .script = &S5_S5_173_Script});
  g.field({.name = "S5Line111", .at = {kSalariesX, rowY(6)}, .size = {81, 16}, .tabIndex = 162});
  g.field({.name = "S5_175", .at = {kSalariesShareX, rowY(6)}, .size = {81, 16}, .script = &S5_S5_175_Script, .tabIndex = 163, .vAlign = 2});
  g.field({.name = "S5Line151", .at = {kRevenueX, rowY(6)}, .size = {81, 16}, .tabIndex = 164});
  g.field({.name = "S5_177", .at = {kRevenueShareX, rowY(6)}, .size = {81, 16}, .script = &S5_S5_177_Script, .tabIndex = 165, .vAlign = 2});
  g.field({.name = "S5_178", .at = {kAllocationX, rowY(6)}, .size = {81, 16}, .script = &S5_S5_178_Script, .tabIndex = 166, .vAlign = 2});
  g.hidden({.name = "QUETaxableIncome", .at = {kHiddenX + 96, rowY(6)}, .copyOf = "S5.S5_178"});
  // Ont
  g.hidden({.name = "S5_180", .at = {kHiddenX, rowY(7)}, .script = &S5_S5_180_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line013", .at = {kCheckX, rowY(7)}, .copyOf = "S5.S5_180", .tabIndex = 172, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_182", .at = {kHiddenX + 32, rowY(7)}, .script = &S5_S5_182_Script});
  g.field({.name = "S5Line113", .at = {kSalariesX, rowY(7)}, .size = {81, 16}, .tabIndex = 178});
  g.field({.name = "S5_184", .at = {kSalariesShareX, rowY(7)}, .size = {81, 16}, .script = &S5_S5_184_Script, .tabIndex = 180, .vAlign = 2});
  g.field({.name = "S5Line153", .at = {kRevenueX, rowY(7)}, .size = {81, 16}, .tabIndex = 181});
  g.field({.name = "S5_186", .at = {kRevenueShareX, rowY(7)}, .size = {81, 16}, .script = &S5_S5_186_Script, .tabIndex = 182, .vAlign = 2});
  g.hidden({.name = "S5_187", .at = {kHiddenX + 64, rowY(7)}, .script = &S5_S5_187_Script});
  g.field({.name = "S5_195", .at = {kAllocationX, rowY(7)}, .size = {81, 16}, .script = &S5_S5_195_Script, .tabIndex = 184, .vAlign = 2});
  g.hidden({.name = "ONTaxableIncome", .at = {kHiddenX + 96, rowY(7)}, .copyOf = "S5.S5_195"});
  g.function({.name = "S5_399", .at = {kAllocationX + 84, rowY(7)}, .script = &S5_S5_399_Script});
  // Man.
  g.hidden({.name = "S5_198", .at = {kHiddenX, rowY(8)}, .script = &S5_S5_198_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line015", .at = {kCheckX, rowY(8)}, .copyOf = "S5.S5_198", .tabIndex = 190, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_203", .at = {kHiddenX + 32, rowY(8)}, .script = &S5_S5_203_Script});
  g.field({.name = "S5Line115", .at = {kSalariesX, rowY(8)}, .size = {81, 16}, .tabIndex = 196});
  g.field({.name = "S5_205", .at = {kSalariesShareX, rowY(8)}, .size = {81, 16}, .script = &S5_S5_205_Script, .tabIndex = 197, .vAlign = 2});
  g.field({.name = "S5Line155", .at = {kRevenueX, rowY(8)}, .size = {81, 16}, .tabIndex = 198});
  g.field({.name = "S5_207", .at = {kRevenueShareX, rowY(8)}, .size = {81, 16}, .script = &S5_S5_207_Script, .tabIndex = 199, .vAlign = 2});
  g.hidden({.name = "S5_208", .at = {kHiddenX + 64, rowY(8)}, .script = &S5_S5_208_Script});
  g.field({.name = "S5_217", .at = {kAllocationX, rowY(8)}, .size = {81, 16}, .script = &S5_S5_217_Script, .tabIndex = 200, .vAlign = 2});
  g.hidden({.name = "ManTaxableIncome", .at = {kHiddenX + 96, rowY(8)}, .copyOf = "S5.S5_217"});
  g.function({.name = "S5_402", .at = {kAllocationX + 84, rowY(8)}, .script = &S5_S5_402_Script});
  // Sask.
  g.hidden({.name = "S5_223", .at = {kHiddenX, rowY(9)}, .script = &S5_S5_223_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line017", .at = {kCheckX, rowY(9)}, .copyOf = "S5.S5_223", .tabIndex = 206, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_228", .at = {kHiddenX + 32, rowY(9)}, .script = &S5_S5_228_Script});
  g.field({.name = "S5Line117", .at = {kSalariesX, rowY(9)}, .size = {81, 16}, .tabIndex = 214});
  g.field({.name = "S5_230", .at = {kSalariesShareX, rowY(9)}, .size = {81, 16}, .script = &S5_S5_230_Script, .tabIndex = 215, .vAlign = 2});
  g.field({.name = "S5Line157", .at = {kRevenueX, rowY(9)}, .size = {81, 16}, .tabIndex = 216});
  g.field({.name = "S5_232", .at = {kRevenueShareX, rowY(9)}, .size = {81, 16}, .script = &S5_S5_232_Script, .tabIndex = 217, .vAlign = 2});
  g.hidden({.name = "S5_233", .at = {kHiddenX + 64, rowY(9)}, .script = &S5_S5_233_Script});
  g.field({.name = "S5_242", .at = {kAllocationX, rowY(9)}, .size = {81, 16}, .script = &S5_S5_242_Script, .tabIndex = 218, .vAlign = 2});
  g.hidden({.name = "SSKTaxableIncome", .at = {kHiddenX + 96, rowY(9)}, .copyOf = "S5.S5_242"});
  g.function({.name = "S5_405", .at = {kAllocationX + 84, rowY(9)}, .script = &S5_S5_405_Script});
  // Alta.
  g.hidden({.name = "S5_248", .at = {kHiddenX, rowY(10)}, .script = &S5_S5_248_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line019", .at = {kCheckX, rowY(10)}, .copyOf = "S5.S5_248", .tabIndex = 224, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_250", .at = {kHiddenX + 32, rowY(10)}, .script = &S5_S5_250_Script});
  g.field({.name = "S5Line119", .at = {kSalariesX, rowY(10)}, .size = {81, 16}, .tabIndex = 233});
  g.field({.name = "S5_252", .at = {kSalariesShareX, rowY(10)}, .size = {81, 16}, .script = &S5_S5_252_Script, .tabIndex = 234, .vAlign = 2});
  g.field({.name = "S5Line159", .at = {kRevenueX, rowY(10)}, .size = {81, 16}, .tabIndex = 235});
  g.field({.name = "S5_254", .at = {kRevenueShareX, rowY(10)}, .size = {81, 16}, .script = &S5_S5_254_Script, .tabIndex = 236, .vAlign = 2});
  g.field({.name = "AlbTaxableIncome", .at = {kAllocationX, rowY(10)}, .size = {81, 16}, .script = &S5_AlbTaxableIncome_Script, .tabIndex = 237, .vAlign = 2});
  g.function({.name = "seePageFunctionField11", .at = {kAllocationX + 84, rowY(10)}, .script = &S5_seePageFunctionField11_Script});
  // BC
  g.hidden({.name = "S5_258", .at = {kHiddenX, rowY(11)}, .script = &S5_S5_258_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line021", .at = {kCheckX, rowY(11)}, .copyOf = "S5.S5_258", .tabIndex = 242, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_265", .at = {kHiddenX + 32, rowY(11)}, .script = &S5_S5_265_Script});
  g.field({.name = "S5Line121", .at = {kSalariesX, rowY(11)}, .size = {81, 16}, .tabIndex = 247});
  g.field({.name = "S5_267", .at = {kSalariesShareX, rowY(11)}, .size = {81, 16}, .script = &S5_S5_267_Script, .tabIndex = 249, .vAlign = 2});
  g.field({.name = "S5Line161", .at = {kRevenueX, rowY(11)}, .size = {81, 16}, .tabIndex = 250});
  g.field({.name = "S5_269", .at = {kRevenueShareX, rowY(11)}, .size = {81, 16}, .script = &S5_S5_269_Script, .tabIndex = 251, .vAlign = 2});
  g.hidden({.name = "S5_270", .at = {kHiddenX + 64, rowY(11)}, .script = &S5_S5_270_Script});
  g.field({.name = "S5_279", .at = {kAllocationX, rowY(11)}, .size = {81, 16}, .script = &S5_S5_279_Script, .tabIndex = 252, .vAlign = 2});
  g.hidden({.name = "BCTaxableIncome", .at = {kHiddenX + 96, rowY(11)}, .copyOf = "S5.S5_279"});
  g.function({.name = "S5_408", .at = {kAllocationX + 84, rowY(11)}, .script = &S5_S5_408_Script});
  // Yukon
  g.hidden({.name = "S5_285", .at = {kHiddenX, rowY(12)}, .script = &S5_S5_285_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line023", .at = {kCheckX, rowY(12)}, .copyOf = "S5.S5_285", .tabIndex = 257, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_290", .at = {kHiddenX + 32, rowY(12)}, .script = &S5_S5_290_Script});
  g.field({.name = "S5Line123", .at = {kSalariesX, rowY(12)}, .size = {81, 16}, .tabIndex = 264});
  g.field({.name = "S5_292", .at = {kSalariesShareX, rowY(12)}, .size = {81, 16}, .script = &S5_S5_292_Script, .tabIndex = 265, .vAlign = 2});
  g.field({.name = "S5Line163", .at = {kRevenueX, rowY(12)}, .size = {81, 16}, .tabIndex = 266});
  g.field({.name = "S5_294", .at = {kRevenueShareX, rowY(12)}, .size = {81, 16}, .script = &S5_S5_294_Script, .tabIndex = 267, .vAlign = 2});
  g.hidden({.name = "S5_295", .at = {kHiddenX + 64, rowY(12)}, .script = &S5_S5_295_Script});
  g.field({.name = "S5_304", .at = {kAllocationX, rowY(12)}, .size = {81, 16}, .script = &S5_S5_304_Script, .tabIndex = 268, .vAlign = 2});
  g.hidden({.name = "YUKTaxableIncome", .at = {kHiddenX + 96, rowY(12)}, .copyOf = "S5.S5_304"});
  g.function({.name = "S5_410", .at = {kAllocationX + 84, rowY(12)}, .script = &S5_S5_410_Script});
  // NWT
  g.hidden({.name = "S5_311", .at = {kHiddenX, rowY(13)}, .script = &S5_S5_311_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line025", .at = {kCheckX, rowY(13)}, .copyOf = "S5.S5_311", .tabIndex = 275, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_316", .at = {kHiddenX + 32, rowY(13)}, .script = &S5_S5_316_Script});
  g.field({.name = "S5Line125", .at = {kSalariesX, rowY(13)}, .size = {81, 16}, .tabIndex = 282});
  g.field({.name = "S5_318", .at = {kSalariesShareX, rowY(13)}, .size = {81, 16}, .script = &S5_S5_318_Script, .tabIndex = 283, .vAlign = 2});
  g.field({.name = "S5Line165", .at = {kRevenueX, rowY(13)}, .size = {81, 16}, .tabIndex = 284});
  g.field({.name = "S5_320", .at = {kRevenueShareX, rowY(13)}, .size = {81, 16}, .script = &S5_S5_320_Script, .tabIndex = 285, .vAlign = 2});
  g.hidden({.name = "S5_321", .at = {kHiddenX + 64, rowY(13)}, .script = &S5_S5_321_Script});
  g.field({.name = "S5_330", .at = {kAllocationX, rowY(13)}, .size = {81, 16}, .script = &S5_S5_330_Script, .tabIndex = 286, .vAlign = 2});
  g.hidden({.name = "NWTTaxableIncome", .at = {kHiddenX + 96, rowY(13)}, .copyOf = "S5.S5_330"});
  g.function({.name = "seePageFunctionField6", .at = {kAllocationX + 84, rowY(13)}, .script = &S5_seePageFunctionField6_Script});
  // Nvt.
  g.hidden({.name = "S5_337", .at = {kHiddenX, rowY(14)}, .script = &S5_S5_337_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line026", .at = {kCheckX, rowY(14)}, .copyOf = "S5.S5_337", .tabIndex = 291, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_342", .at = {kHiddenX + 32, rowY(14)}, .script = &S5_S5_342_Script});
  g.field({.name = "S5Line126", .at = {kSalariesX, rowY(14)}, .size = {81, 16}, .tabIndex = 297});
  g.field({.name = "S5_344", .at = {kSalariesShareX, rowY(14)}, .size = {81, 16}, .script = &S5_S5_344_Script, .tabIndex = 298, .vAlign = 2});
  g.field({.name = "S5Line166", .at = {kRevenueX, rowY(14)}, .size = {81, 16}, .tabIndex = 299});
  g.field({.name = "S5_346", .at = {kRevenueShareX, rowY(14)}, .size = {81, 16}, .script = &S5_S5_346_Script, .tabIndex = 300, .vAlign = 2});
  g.hidden({.name = "S5_347", .at = {kHiddenX + 64, rowY(14)}, .script = &S5_S5_347_Script});
  g.field({.name = "S5_356", .at = {kAllocationX, rowY(14)}, .size = {81, 16}, .script = &S5_S5_356_Script, .tabIndex = 301, .vAlign = 2});
  g.hidden({.name = "NUTaxableIncome", .at = {kHiddenX + 96, rowY(14)}, .copyOf = "S5.S5_356"});
  g.function({.name = "seePageFunctionField7", .at = {kAllocationX + 84, rowY(14)}, .script = &S5_seePageFunctionField7_Script});
  // Outside
  g.hidden({.name = "S5_363", .at = {kHiddenX, rowY(15)}, .script = &S5_S5_363_Script, .format = Formats::NumericFormatter3()});
  g.check({.name = "S5Line027", .at = {kCheckX, rowY(15)}, .copyOf = "S5.S5_363", .tabIndex = 307, .dataEntry = false, .calculated = true});
  g.hidden({.name = "S5_365", .at = {kHiddenX + 32, rowY(15)}, .script = &S5_S5_365_Script});
  g.field({.name = "S5Line127", .at = {kSalariesX, rowY(15)}, .size = {81, 16}, .tabIndex = 314});
  g.field({.name = "S5_367", .at = {kSalariesShareX, rowY(15)}, .size = {81, 16}, .script = &S5_S5_367_Script, .tabIndex = 315, .vAlign = 2});
  g.field({.name = "S5Line167", .at = {kRevenueX, rowY(15)}, .size = {81, 16}, .tabIndex = 316});
  g.field({.name = "S5_369", .at = {kRevenueShareX, rowY(15)}, .size = {81, 16}, .script = &S5_S5_369_Script, .tabIndex = 317, .vAlign = 2});
  g.field({.name = "ForeignTaxableIncome", .at = {kAllocationX, rowY(15)}, .size = {81, 16}, .script = &S5_ForeignTaxableIncome_Script, .tabIndex = 318, .vAlign = 2});

  // --- Totals G and H, and of columns C, E and F.
  g.field({.name = "S5Line129", .at = {kSalariesX, kTotalY}, .size = {81, 16}, .script = &S5_S5Line129_Script, .tabIndex = 327, .vAlign = 2});
  g.field({.name = "S5_374", .at = {kSalariesShareX, kTotalY}, .size = {81, 16}, .script = &S5_S5_374_Script, .tabIndex = 328, .vAlign = 2});
  g.field({.name = "S5Line169", .at = {kRevenueX, kTotalY}, .size = {81, 16}, .script = &S5_S5Line169_Script, .tabIndex = 329, .vAlign = 2});
  g.field({.name = "S5_376", .at = {kRevenueShareX, kTotalY}, .size = {81, 16}, .script = &S5_S5_376_Script, .tabIndex = 330, .vAlign = 2});
  g.field({.name = "AllocIncome", .at = {kAllocationX, kTotalY}, .size = {81, 16}, .script = &S5_AllocIncome_Script, .tabIndex = 331, .vAlign = 2});
  g.hidden({.name = "CdnTaxableIncome", .at = {kHiddenX, kTotalY + 24}, .size = {81, 16}, .script = &S5_CdnTaxableIncome_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MultipleAlloc", .at = {kHiddenX, kTotalY + 42}, .script = &S5_MultipleAlloc_Script});
  g.hidden({.name = "Diag_AllocationNotWhole", .at = {kHiddenX + 32, kTotalY + 42}, .script = &S5_Diag_AllocationNotWhole_Script});

  // --- Line 255, inclusion and printing, Nova Scotia offshore tax.
  g.hidden({.name = "S5Line255", .at = {kHiddenX, 860}, .script = &S5_S5Line255_Script});
  g.hidden({.name = "IncludeT2S5", .at = {kHiddenX + 32, 860}, .script = &S5_IncludeT2S5_Script});
  g.hidden({.name = "S5_387", .at = {kHiddenX + 64, 860}, .script = &S5_S5_387_Script});
  g.hidden({.name = "NSOSTax", .at = {kHiddenX, 878}, .script = &S5_NSOSTax_Script});
  g.hidden({.name = "NSTax", .at = {kHiddenX + 32, 878}, .script = &S5_NSTax_Script});

  // --- E-filing flags and copies.
  g.hidden({.name = "S5_413", .at = {kHiddenX, 896}, .script = &S5_S5_413_Script});
  g.hidden({.name = "S5_416", .at = {kHiddenX + 32, 896}, .script = &S5_S5_416_Script});
  g.hidden({.name = "S5_433", .at = {kHiddenX + 64, 896}, .script = &S5_S5_433_Script});
  g.hidden({.name = "S5_451", .at = {kHiddenX, 914}, .script = &S5_S5_451_Script});
  g.hidden({.name = "S5_454", .at = {kHiddenX + 32, 914}, .copyOf = "S5.S5Line145", .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S5_455", .at = {kHiddenX + 64, 914}, .copyOf = "S5.S5Line147", .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S5_469", .at = {kHiddenX, 932}, .script = &S5_S5_469_Script});
  g.hidden({.name = "S5_470", .at = {kHiddenX + 32, 932}, .copyOf = "S5.S5Line255"});

  // --- Days of the tax year in the periods of earlier rate changes.
  g.hidden({.name = "S5_477", .at = {kHiddenX + 0, 950}, .script = &S5_S5_477_Script});
  g.hidden({.name = "S5_479", .at = {kHiddenX + 32, 950}, .script = &S5_S5_479_Script});
  g.hidden({.name = "S5_481", .at = {kHiddenX + 64, 950}, .script = &S5_S5_481_Script});
  g.hidden({.name = "S5_485", .at = {kHiddenX + 0, 968}, .script = &S5_S5_485_Script});
  g.hidden({.name = "S5_487", .at = {kHiddenX + 32, 968}, .script = &S5_S5_487_Script});
  g.hidden({.name = "S5_489", .at = {kHiddenX + 64, 968}, .script = &S5_S5_489_Script});
  g.hidden({.name = "S5_491", .at = {kHiddenX + 0, 986}, .script = &S5_S5_491_Script});
  g.hidden({.name = "S5_493", .at = {kHiddenX + 32, 986}, .script = &S5_S5_493_Script});
  g.hidden({.name = "S5_505", .at = {kHiddenX + 64, 986}, .script = &S5_S5_505_Script});
  g.hidden({.name = "S5_507", .at = {kHiddenX + 0, 1004}, .script = &S5_S5_507_Script});

  // --- Footer.
  g.field({.name = "S5_388", .at = {280, kFooterY}, .size = {253, 16}, .font = Fonts::Font7(), .script = &S5_S5_388_Script, .tabIndex = 346, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
