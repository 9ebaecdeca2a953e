// Schedule 2 page 4: Part 5 (the additional deduction for gifts of
// medicine) and Part 6 (the amounts carried forward by year of origin).
#include "federal/S2_4T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kOuterX = 662;
constexpr int kMiddleX = 577;
constexpr int kCalcX = 409;

// A caption of Part 5 with its box's code or letter; `x` is the amount's column.
struct Caption {
  int x;
  int y;
  int captionX;
  int captionY;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  bool subtotal;  // not underlined, ending before its box
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Caption kCaptions[] = {
  { 664,      50,  51,  50, 16, "",    "5A", false, "Additional deduction for gifts of medicine at the end of the previous tax year",
                                                    "Déduction supplémentaire pour dons de médicaments à la fin de l'année d'imposition précédente" },
  { 664,      74,  51,  74, 16, "639", "",   false, "Additional deduction for gifts of medicine expired after five tax years ",
                                                    "Déduction supplémentaire pour dons de médicaments expirée après cinq années d'imposition " },
  { 664,     111,  51,  97, 30, "640", "",   false, "Additional deduction for gifts of medicine at the beginning of the current tax year (amount 5A minus line 639)",
                                                    "Déduction supplémentaire pour dons de médicaments au début de l'année d'imposition courante (montant 5A moins ligne 639)" },
  { kMiddleX, 153,  51, 139, 30, "650", "",   false, "Additional deduction for gifts of medicine made before March 22, 2017 transferred on an amalgamation or the wind-up of a subsidiary",
                                                    "Déduction supplémentaire pour dons de médicaments faits avant le 22 mars 2017 transférée lors d'une fusion ou de la liquidation d'une filiale" },
  { kCalcX,  201,  68, 201, 16, "602", "",   false, "Proceeds of disposition", "Produit de disposition" },
  { kCalcX,  225,  68, 225, 16, "601", "",   false, "Cost of gifts of medicine made before March 22, 2017", "Coût des dons de médicaments faits avant le 22 mars 2017" },
  { kCalcX,  249,  68, 249, 16, "",    "5B", true,  "Subtotal (line 602 minus line 601)", "Sous-total (ligne 602 moins ligne 601)" },
  { kCalcX,  273,  68, 273, 16, "",    "5C", false, "Line 5B multiplied by 50%", "Montant 5B multiplié par 50 %" },
  { kCalcX,  297,  68, 297, 16, "600", "",   false, "Eligible amount of gifts", "Montant admissible des dons" },
  { kMiddleX, 388,  51, 388, 16, "",    "5D", true,  "Subtotal (line 650 plus line 610)", "Sous-total (ligne 650 plus ligne 610)" },
  { kOuterX, 412,  51, 412, 16, "",    "5E", true,  "Subtotal (line 640 plus amount 5D)", "Sous-total (ligne 640 plus montant 5D)" },
  { kMiddleX, 442,  51, 442, 16, "655", "",   false, "Adjustment for an acquisition of control ", "Redressement pour acquisition de contrôle " },
  { kMiddleX, 478,  51, 464, 30, "660", "",   false, "Amount applied in the current year against taxable income (enter this amount on line 315 of the T2 return) ",
                                                    "Montant appliqué dans l'année courante en réduction du revenu imposable (inscrivez ce montant à la ligne 315 de la déclaration T2) " },
  { kMiddleX, 504, 391, 504, 16, "",    "5F", true,  "Subtotal (line 655 plus line 660)", "Sous-total (ligne 655 plus ligne 660)" },
  { kOuterX, 528,  51, 528, 16, "680", "",   false, "Additional deduction for gifts of medicine closing balance (amount 5E minus amount 5F)",
                                                    "Solde de fermeture de la déduction supplémentaire pour dons de médicaments (montant 5E moins montant 5F)" },
};
// clang-format on

int codeX(int x) {
  if (x == kCalcX) return 374;
  if (x == kMiddleX) return 542;
  return 628;
}

int letterX(int x) { return x == kCalcX ? 496 : 746; }

void addCaptions(PageBuilder& g) {
  for (const Caption& c : kCaptions) {
    const int right = c.code.empty() ? c.x - 4 : codeX(c.x) - 4;
    const bool leftSubtotal = c.captionX == 391;
    g.label({.at = {c.captionX, c.captionY}, .size = {right - c.captionX, c.captionHeight}, .text = c.text, .frText = c.frText,
             .hAlign = c.subtotal && !leftSubtotal ? 3 : 1, .underline = !c.subtotal});
    if (!c.code.empty()) {
      g.label({.at = {codeX(c.x), c.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.code, .frText = c.code, .hAlign = 2});
    }
    if (!c.letter.empty()) g.label({.at = {letterX(c.x), c.y}, .size = {20, 16}, .text = c.letter, .frText = c.letter, .hAlign = 2});
  }
}

// The formula of line 610: a x (b / c) = line 610, with its note.
void addFormulaLabels(PageBuilder& g) {
  g.label({.at = {51, 180}, .size = {600, 16}, .text = "Additional deduction for gifts of medicine made before March 22, 2017:",
           .frText = "Déduction supplémentaire pour dons de médicaments faits avant le 22 mars 2017 :"});
  g.label({.at = {68, 337}, .size = {12, 16}, .text = "a", .frText = "a"});
  g.label({.at = {173, 337}, .size = {10, 16}, .text = "X", .frText = "X"});
  g.label({.at = {183, 318}, .size = {26, 56}, .font = Fonts::Font42(), .text = "(", .frText = "("});
  g.label({.at = {219, 328}, .size = {14, 16}, .text = "b", .frText = "b"});
  g.label({.at = {219, 345}, .size = {14, 16}, .text = "c", .frText = "c"});
  g.label({.at = {316, 318}, .size = {26, 56}, .font = Fonts::Font42(), .text = ")", .frText = ")"});
  g.label({.at = {350, 337}, .size = {12, 16}, .text = "=", .frText = "="});
  g.label({.at = {367, 312}, .size = {163, 48}, .text = "Additional deduction for gifts of medicine made before March 22, 2017",
           .frText = "Déduction supplémentaire pour dons de médicaments faits avant le 22 mars 2017"});
  g.label({.at = {542, 345}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "610", .frText = "610", .hAlign = 2});
  g.label({.at = {51, 374}, .size = {253, 64}, .font = Fonts::Font7(),
           .text = "where:\na is the lesser of line 601 and amount 5C\nb is the eligible amount of gifts (line 600)\nc is the proceeds of disposition (line 602)",
           .frText = "où :\na est le moins élevé de la ligne 601 et du montant 5C\nb est le montant admissible des dons (ligne 600)\nc est le produit de disposition (ligne 602)"});
}

void addWorksheetFrame(PageBuilder& g) {
  g.box({.at = {48, 568}, .size = {720, 450}, .caption = "Part 6 - Amount available for carry forward by year of origin Worksheet", .frCaption = ""});
  g.label({.at = {49, 588}, .size = {715, 28}, .font = Fonts::Font7(),
           .text = "You may complete this part to show all the donations and gifts from previous years available for carryforward by year of origin. This will help you determine the amount that could expire in following years.",
           .frText = "Vous pouvez remplir cette partie pour indiquer tous les dons des années précédentes disponibles pour report selon l'année d'origine. Cela vous aidera à déterminer le montant qui pourrait expirer dans les années suivantes."});
  g.line({.from = {50, 617}, .to = {765, 617}});
  g.line({.from = {50, 705}, .to = {765, 705}});
  for (int x : {167, 284, 406, 639}) g.line({.from = {x, 619}, .to = {x, 1017}});
  g.line({.from = {521, 658}, .to = {521, 1016}});
  g.line({.from = {408, 655}, .to = {638, 655}});
  const morvane::Font* heading = Fonts::Font2();
  g.label({.at = {52, 630}, .size = {112, 32}, .font = heading, .text = "Year\nyyyy/mm/dd", .frText = "Année\naaaa/mm/jj", .hAlign = 2});
  g.label({.at = {169, 620}, .size = {113, 80}, .font = heading, .text = "Charitable donations available for carryforward", .frText = "Dons de bienfaisance disponibles pour report", .hAlign = 2});
  g.label({.at = {286, 620}, .size = {118, 80}, .font = heading, .text = "Gifts of certified cultural property available for carryforward", .frText = "Dons de biens culturels certifiés disponibles pour report", .hAlign = 2});
  g.label({.at = {408, 620}, .size = {230, 34}, .font = heading, .text = "Gifts of certified ecologically sensitive land available for carryforward", .frText = "Dons de fonds de terre écosensibles certifiés disponibles pour report", .hAlign = 2});
  g.label({.at = {408, 658}, .size = {112, 44}, .font = heading, .text = "Gifts made before February 11, 2014", .frText = "Dons faits avant le 11 février 2014", .hAlign = 2});
  g.label({.at = {523, 658}, .size = {115, 44}, .font = heading, .text = "Gifts made after February 10, 2014", .frText = "Dons faits après le 10 février 2014", .hAlign = 2});
  g.label({.at = {641, 620}, .size = {124, 80}, .font = heading, .text = "Additional deduction for gifts of medicine available for carryforward", .frText = "Déduction supplémentaire pour dons de médicaments disponible pour report", .hAlign = 2});
}

// clang-format off
constexpr At kWorksheetCells[] = {
  {68, 709},
  {542, 709},
  {68, 733},
  {542, 733},
  {68, 757},
  {542, 757},
  {68, 781},
  {542, 781},
  {68, 805},
  {542, 805},
  {68, 829},
  {186, 829},
  {306, 829},
  {427, 829},
  {542, 829},
  {667, 829},
  {68, 853},
  {186, 853},
  {306, 853},
  {427, 853},
  {542, 853},
  {667, 853},
  {68, 877},
  {186, 877},
  {306, 877},
  {427, 877},
  {542, 877},
  {667, 877},
  {68, 901},
  {186, 901},
  {306, 901},
  {427, 901},
  {542, 901},
  {667, 901},
  {68, 925},
  {186, 925},
  {306, 925},
  {427, 925},
  {542, 925},
  {667, 925},
  {186, 949},
  {306, 949},
  {427, 949},
  {542, 949},
  {667, 949},
  {68, 973},
  {186, 973},
  {306, 973},
  {427, 973},
  {542, 973},
  {667, 973},
  {186, 996},
  {306, 996},
  {427, 996},
  {542, 996},
  {667, 996},
};
// clang-format on

}  // namespace

morvane::Page* S2_4T22025::S2_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS2_4", .Name = "S2_4"});

  g.label({.at = {597, 14}, .size = {171, 15}, .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 2});
  g.box({.at = {47, 31}, .size = {725, 530}, .caption = "Part 5 - Additional deduction for gifts of medicine", .frCaption = ""});
  addCaptions(g);
  addFormulaLabels(g);

  // --- Part 5.
  g.field({.name = "S2_3_1", .at = {664, 50}, .size = {81, 16}, .script = &S2_4_S2_3_1_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line639", .at = {664, 74}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMExpired", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line640", .at = {664, 111}, .size = {81, 16}, .script = &S2_4_S2Line640_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line650", .at = {kMiddleX, 153}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMLine650", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line602", .at = {kCalcX, 201}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMLine602", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line601", .at = {kCalcX, 225}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMLine601", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_7", .at = {kCalcX, 249}, .size = {81, 16}, .script = &S2_4_S2_3_7_Script, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S2_3_8", .at = {kCalcX, 273}, .size = {81, 16}, .script = &S2_4_S2_3_8_Script, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S2Line600", .at = {kCalcX, 297}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMLine600", .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc26", .at = {235, 328}, .size = {81, 16}, .script = &S2_4_seeCalc26_Script, .vAlign = 2});
  g.field({.name = "seeCalc25", .at = {82, 337}, .size = {81, 16}, .script = &S2_4_seeCalc25_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc27", .at = {235, 345}, .size = {81, 16}, .copyOf = "S2_4.S2Line602", .vAlign = 2});
  g.field({.name = "S2Line610", .at = {kMiddleX, 345}, .size = {81, 16}, .script = &S2_4_S2Line610_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc436", .at = {kMiddleX, 388}, .size = {81, 16}, .script = &S2_4_seeCalc436_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineR", .at = {kOuterX, 388}, .size = {81, 16}, .script = &S2_4_S2LineR_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_11", .at = {kOuterX, 412}, .size = {81, 16}, .script = &S2_4_S2_3_11_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line655", .at = {kMiddleX, 442}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMLine655", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Medicines", .at = {kMiddleX, 478}, .size = {81, 16}, .script = &S2_4_S2Medicines_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc438", .at = {kMiddleX, 504}, .size = {81, 16}, .script = &S2_4_seeCalc438_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineT", .at = {kOuterX, 504}, .size = {81, 16}, .script = &S2_4_S2LineT_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line680", .at = {kOuterX, 528}, .size = {81, 16}, .script = &S2_4_S2Line680_Script, .vAlign = 2, .mesh = true});

  // --- Part 6, row by row from the 10th preceding year down.
  addWorksheetFrame(g);
  g.field({.name = "seeCalc431", .at = {68, 709}, .size = {81, 16}, .script = &S2_4_seeCalc431_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "seeCalc425", .at = {542, 709}, .size = {81, 16}, .script = &S2_4_seeCalc425_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc432", .at = {68, 733}, .size = {81, 16}, .script = &S2_4_seeCalc432_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "seeCalc426", .at = {542, 733}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr9", .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc433", .at = {68, 757}, .size = {81, 16}, .script = &S2_4_seeCalc433_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "seeCalc427", .at = {542, 757}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr8", .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc434", .at = {68, 781}, .size = {81, 16}, .script = &S2_4_seeCalc434_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "seeCalc428", .at = {542, 781}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr7", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_16", .at = {68, 805}, .size = {81, 16}, .script = &S2_4_S2_3_16_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "seeCalc400", .at = {542, 805}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr6", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_21", .at = {68, 829}, .size = {81, 16}, .script = &S2_4_S2_3_21_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_22", .at = {186, 829}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdYr5", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_79", .at = {306, 829}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdYr5", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_82", .at = {427, 829}, .size = {81, 16}, .script = &S2_4_S2_3_82_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc404", .at = {542, 829}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr5", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_134", .at = {667, 829}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdYr5", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_28", .at = {68, 853}, .size = {81, 16}, .script = &S2_4_S2_3_28_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_29", .at = {186, 853}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdYr4", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_86", .at = {306, 853}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdYr4", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_89", .at = {427, 853}, .size = {81, 16}, .script = &S2_4_S2_3_89_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc405", .at = {542, 853}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr4", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_138", .at = {667, 853}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdYr4", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_35", .at = {68, 877}, .size = {81, 16}, .script = &S2_4_S2_3_35_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_36", .at = {186, 877}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdYr3", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_93", .at = {306, 877}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdYr3", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_96", .at = {427, 877}, .size = {81, 16}, .script = &S2_4_S2_3_96_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc406", .at = {542, 877}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr3", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_142", .at = {667, 877}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdYr3", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_42", .at = {68, 901}, .size = {81, 16}, .script = &S2_4_S2_3_42_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_43", .at = {186, 901}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdYr2", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_100", .at = {306, 901}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdYr2", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_103", .at = {427, 901}, .size = {81, 16}, .script = &S2_4_S2_3_103_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc407", .at = {542, 901}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr2", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_146", .at = {667, 901}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdYr2", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_49", .at = {68, 925}, .size = {81, 16}, .script = &S2_4_S2_3_49_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_50", .at = {186, 925}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdYr1", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_107", .at = {306, 925}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdYr1", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_110", .at = {427, 925}, .size = {81, 16}, .script = &S2_4_S2_3_110_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc408", .at = {542, 925}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdYr1", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_150", .at = {667, 925}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdYr1", .vAlign = 2, .mesh = true});
  g.label({.at = {69, 949}, .size = {81, 15}, .text = "Total", .frText = "Total", .hAlign = 2});
  g.field({.name = "S2Part1CF", .at = {186, 949}, .size = {81, 16}, .script = &S2_4_S2Part1CF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Part4CF", .at = {306, 949}, .size = {81, 16}, .script = &S2_4_S2Part4CF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Part5CF", .at = {427, 949}, .size = {81, 16}, .script = &S2_4_S2Part5CF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc409", .at = {542, 949}, .size = {81, 16}, .script = &S2_4_seeCalc409_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Part6CF", .at = {667, 949}, .size = {81, 16}, .script = &S2_4_S2Part6CF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_58", .at = {68, 973}, .size = {81, 16}, .script = &S2_4_S2_3_58_Script, .zeroSuppress = false, .hAlign = 1, .format = Formats::DateFormatter1()});
  g.field({.name = "S2_3_59", .at = {186, 973}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CDCfdCurrent", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_116", .at = {306, 973}, .size = {81, 16}, .copyOf = "DonationsWorkchart.CCPCfdCurrent", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_119", .at = {427, 973}, .size = {81, 16}, .script = &S2_4_S2_3_119_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc410", .at = {542, 973}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLaterCfdCurrent", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_155", .at = {667, 973}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.GMCfdCurrent", .vAlign = 2, .mesh = true});
  g.label({.at = {69, 996}, .size = {81, 15}, .text = "Totals", .frText = "Totaux", .hAlign = 2});
  g.field({.name = "S2_3_65", .at = {186, 996}, .size = {81, 16}, .script = &S2_4_S2_3_65_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_122", .at = {306, 996}, .size = {81, 16}, .script = &S2_4_S2_3_122_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_126", .at = {427, 996}, .size = {81, 16}, .script = &S2_4_S2_3_126_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc411", .at = {542, 996}, .size = {81, 16}, .script = &S2_4_seeCalc411_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_3_158", .at = {667, 996}, .size = {81, 16}, .script = &S2_4_S2_3_158_Script, .vAlign = 2, .mesh = true});

  // --- Footer and print flag.
  g.field({.name = "seeCalc398", .at = {284, 1023}, .size = {249, 16}, .font = Fonts::Font7(), .script = &S2_4_seeCalc398_Script, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {699, 1023}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 4 of 4", .frText = "Page 4 de 4", .hAlign = 3});
  g.hidden({.name = "PrintS2_4", .at = {773, 1023}, .script = &S2_4_PrintS2_4_Script});

  // --- Rules under the boxes; the rule under b is the fraction bar, drawn once more.
  for (const Caption& c : kCaptions) g.line({.from = {c.x, c.y + 15}, .to = {c.x + 81, c.y + 15}});
  g.line({.from = {82, 352}, .to = {163, 352}});   // a
  g.line({.from = {235, 343}, .to = {316, 343}});  // b
  g.line({.from = {235, 343}, .to = {316, 343}});  // the fraction bar
  g.line({.from = {235, 360}, .to = {316, 360}});  // c
  g.line({.from = {kMiddleX, 360}, .to = {kMiddleX + 81, 360}});
  g.line({.from = {kOuterX, 403}, .to = {kOuterX + 81, 403}});
  g.line({.from = {kOuterX, 519}, .to = {kOuterX + 81, 519}});
  for (const At& cell : kWorksheetCells) g.line({.from = {cell.x, cell.y + 15}, .to = {cell.x + 81, cell.y + 15}});
  return g.page();
}

}  // namespace sabrenix
