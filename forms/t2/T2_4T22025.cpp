// T2 page 4, "T2 SBD": the small business deduction, the business limit and
// its reductions, and the large-corporation notes.
#include "t2/T2_4T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One row of the main amount column: caption from x 52, line-number box at
// x 617 (none when `line` is 0), amount letter at x 750.
struct AmountRow {
  int line;
  int y;
  int height;  // 16 for one line of caption, more for a wrapped one
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
};

// Rows of the amounts; the field of each row sits at x 648 on the row's last line.
constexpr int kLine400Y = 70;
constexpr int kLine405Y = 92;
constexpr int kLine410Y = 140;
constexpr int kTaxableCapitalY = 268;
constexpr int kLine417Y = 336;
constexpr int kAmountGY = 372;
constexpr int kLine422Y = 410;
constexpr int kLine426Y = 430;
constexpr int kAmountJY = 450;
constexpr int kLine428Y = 476;
constexpr int kLine430Y = 526;
constexpr int kPriorYearY = 676;
constexpr int kCurrentYearY = 744;
constexpr int kFooterY = 1030;

// clang-format off
constexpr AmountRow kAmountRows[] = {
  // line  y                 h   letter English                                                                                                                                                                                                         French
  { 400, kLine400Y,         16, "A", "Income eligible for the small business deduction from Schedule 7",                                                                                                                                               "Revenu admissible à la déduction accordée aux petites entreprises selon l'annexe 7" },
  { 405, kLine405Y,         40, "B", "Taxable income from line 360 on page 3, minus 100/28 of the amount on line 632* on page 8, minus 4 times the amount on line 636** on page 8, and minus any amount that, because of federal law, is exempt from Part I tax", "Revenu imposable de la ligne 360 de la page 3, moins 100/28 du montant de la ligne 632* de la page 8, moins 4 fois le montant de la ligne 636** de la page 8, et moins tout montant exonéré de l'impôt de la partie I en vertu d'une loi fédérale" },
  { 410, kLine410Y,         16, "C", "Business limit (see notes 1 and 2 below)",                                                                                                                                                                       "Plafond des affaires (voir les notes 1 et 2 ci-dessous)" },
  { 422, kLine422Y,         16, "H", "The greater of amount E and amount G",                                                                                                                                                                           "Le plus élevé du montant E et du montant G" },
  { 426, kLine426Y,         16, "I", "Reduced business limit (amount C minus amount H) (if negative, enter \"0\")",                                                                                                                                     "Plafond des affaires réduit (montant C moins montant H) (si négatif, inscrivez « 0 »)" },
  {   0, kAmountJY,         26, "J", "Business limit the CCPC assigns under subsection 125(3.2) (from line 515 from page 5)",                                                                                                                          "Plafond des affaires que la SPCC attribue selon le paragraphe 125(3.2) (ligne 515 de la page 5)" },
  { 428, kLine428Y,         16, "K", "Reduced business limit after assignment (amount I minus amount J)",                                                                                                                                              "Plafond des affaires réduit après l'attribution (montant I moins montant J)" },
};
// clang-format on

// The inverted box of a T2 line number.
void lineBox(PageBuilder& g, int line, At at) {
  const std::string number = std::to_string(line);
  g.label({.at = at, .size = {28, 16}, .font = Fonts::Font18(), .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// The letter of an amount, in the font of the amounts.
void amountLetter(PageBuilder& g, At at, std::string_view letter) {
  g.label({.at = at, .size = {14, 16}, .text = letter, .frText = letter, .hAlign = 2});
}

// The field of a row sits on its last line of caption.
constexpr int fieldY(const AmountRow& row) { return row.y + row.height - 16; }

void addAmountRowLabels(PageBuilder& g) {
  for (const AmountRow& row : kAmountRows) {
    g.label({.at = {52, row.y}, .size = {555, row.height}, .font = Fonts::Font7(), .text = row.text, .frText = row.frText, .underline = true});
    if (row.line != 0) lineBox(g, row.line, {617, fieldY(row)});
    amountLetter(g, {750, fieldY(row)}, row.letter);
  }
}

void addHeadingsAndNotes(PageBuilder& g) {
  g.label({.at = {600, 4}, .size = {170, 16}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {52, 48}, .size = {600, 18}, .font = Fonts::Font57(), .text = "Canadian-controlled private corporations (CCPCs) throughout the tax year", .frText = "Société qui pendant toute l'année, était une société privée sous contrôle canadien"});
  g.label({.at = {52, 162}, .size = {60, 14}, .font = Fonts::Font7(), .text = "Notes: ", .frText = "Notes : "});
  g.label({.at = {52, 176}, .size = {700, 26}, .font = Fonts::Font7(), .text = "1. For CCPCs that are not associated, enter $ 500,000 on line 410. However, if the corporation's tax year is less than 51 weeks, prorate this amount by the number of days in the tax year divided by 365, and enter the result on line 410.", .frText = "1. Pour les SPCC qui ne sont pas associées, inscrivez 500 000 $ à la ligne 410. Toutefois, si l'année d'imposition de la société compte moins de 51 semaines, calculez ce montant au prorata du nombre de jours de l'année d'imposition divisé par 365, et inscrivez le résultat à la ligne 410."});
  g.label({.at = {52, 204}, .size = {700, 14}, .font = Fonts::Font7(), .text = "2.  For associated CCPCs, use Schedule 23 to calculate the amount to be entered at line 410", .frText = "2.  Si la SPCC était associé à d'autres sociétés, utilisez l'annexe 23 pour calculer le montant à inscrire à la ligne 410."});
  g.label({.at = {52, 226}, .size = {400, 16}, .font = Fonts::Font8(), .text = "Business limit reduction:", .frText = "Calcul de la réduction du plafond des affaires :"});
  g.label({.at = {52, 246}, .size = {400, 16}, .font = Fonts::Font2(), .text = "Taxable capital business limit reduction ", .frText = "Réduction du plafond des affaires selon le capital imposable "});
  g.label({.at = {52, 314}, .size = {400, 16}, .font = Fonts::Font2(), .text = "Passive income business limit reduction", .frText = "Réduction du plafond des affaires selon le revenu passif"});
  g.label({.at = {52, 504}, .size = {400, 16}, .font = Fonts::Font8(), .text = "Small business deduction", .frText = "Déduction accordée aux petites entreprises"});
  g.label({.at = {52, 546}, .size = {555, 14}, .font = Fonts::Font7(), .text = "Enter amount from line 430 at amount L on page 8.", .frText = "Inscrivez le montant de la ligne 430 au montant L de la page 8."});
  g.label({.at = {52, 566}, .size = {700, 26}, .font = Fonts::Font20(), .text = "*  Calculate the amount of foreign non-business income tax credit deductible on line 632 without reference to the refundable tax on the CCPC's investment income (line 604) and without reference to the corporate tax reductions under section 123.4.", .frText = "*  Calculez le crédit pour impôt étranger sur le revenu ne provenant pas d'une entreprise déductible à la ligne 632 sans tenir compte de l'impôt remboursable sur le revenu de placement de la SPCC (ligne 604) ni des réductions de l'impôt des sociétés (article 123.4)."});
  g.label({.at = {52, 594}, .size = {700, 14}, .font = Fonts::Font20(), .text = "** Calculate the amount of foreign business income tax credit deductible on line 636 without reference to the corporate tax reductions under section 123.4.", .frText = "**  Calculez le montant de la ligne 636, sans tenir compte des réductions de l'impôt des sociétés (article 123.4)."});
  g.label({.at = {52, 618}, .size = {300, 16}, .font = Fonts::Font8(), .text = "***  Large corporations:  ", .frText = "***  Impôt des grandes sociétés :  "});
  g.label({.at = {60, 638}, .size = {690, 36}, .font = Fonts::Font7(), .text = "•  If the corporation was not associated with any corporations in both the current and the previous tax years, the amount to be entered on line 415 is: (total taxable capital employed in Canada for the PRIOR year minus   $10,000,000) x 0.225%. ", .frText = "•  Si la société n'était associée à aucune société dans l'année d'imposition courante et dans l'année précédente, le montant à inscrire à la ligne 415 est : (capital imposable total utilisé au Canada de l'année PRÉCÉDENTE moins 10 000 000 $) x 0,225 %. "});
  g.label({.at = {80, kPriorYearY}, .size = {560, 16}, .font = Fonts::Font7(), .text = withDotLeader("Check if so and enter Total taxable capital employed in Canada for the prior year:", 6), .frText = withDotLeader("Cochez si c'est le cas et inscrivez le capital imposable total utilisé au Canada de l'année précédente :", 4)});
  g.label({.at = {60, 700}, .size = {690, 40}, .font = Fonts::Font7(), .text = "•  If the corporation was not associated with any corporations in the current tax year, but was associated in the previous tax year, the amount to be entered on line 415 is: (total taxable capital employed in Canada for   the CURRENT year minus $10,000,000) x 0.225%. ", .frText = "•  Si la société n'était associée à aucune société dans l'année d'imposition courante, mais l'était dans l'année précédente, le montant à inscrire à la ligne 415 est : (capital imposable total utilisé au Canada de l'année COURANTE moins 10 000 000 $) x 0,225 %. "});
  g.label({.at = {80, kCurrentYearY}, .size = {560, 16}, .font = Fonts::Font7(), .text = withDotLeader("Check if so and use Schedule 33 to calculate total taxable capital used in Canada for the current year", 4), .frText = withDotLeader("Cochez si c'est le cas et utilisez l'annexe 33 pour calculer le capital imposable total utilisé au Canada de l'année courante", 2)});
  g.label({.at = {60, 770}, .size = {690, 16}, .font = Fonts::Font7(), .text = "•  For corporations associated in the current tax year, see Schedule 23 for the special rules that apply. ", .frText = "•  Pour les sociétés associées dans l'année d'imposition courante, consultez l'annexe 23 pour connaître les règles particulières qui s'appliquent. "});
  g.label({.at = {52, 796}, .size = {700, 52}, .font = Fonts::Font7(), .text = "**** Enter the total adjusted aggregate investment income of the corporation and all associated corporations for each tax year that ended in the preceding calendar year. For a corporation's first tax year that starts after 2018, enter the amount from line 744 of Schedule 7; otherwise, enter the total of the amounts on line 745 of Schedule 7.", .frText = "**** Inscrivez le total du revenu de placement total ajusté de la société et de toutes les sociétés associées pour chaque année d'imposition terminée dans l'année civile précédente. Pour la première année d'imposition d'une société commençant après 2018, inscrivez le montant de la ligne 744 de l'annexe 7; sinon, inscrivez le total des montants de la ligne 745 de l'annexe 7."});
}

// The taxable-capital row (C x D / 90,000 = E) and the passive-income rows
// (line 417 - 50,000 = F; C / 100,000 x F = G).
void addReductionRowLabels(PageBuilder& g) {
  g.label({.at = {138, kTaxableCapitalY - 16}, .size = {92, 14}, .font = Fonts::Font7(), .text = "Amount C", .frText = "Montant C", .hAlign = 2});
  g.label({.at = {236, kTaxableCapitalY}, .size = {14, 16}, .text = "x", .frText = "x", .hAlign = 2});
  lineBox(g, 415, {254, kTaxableCapitalY});
  g.label({.at = {284, kTaxableCapitalY}, .size = {40, 16}, .font = Fonts::Font7(), .text = "***", .frText = "***"});
  amountLetter(g, {423, kTaxableCapitalY}, "D");
  g.label({.at = {329, kTaxableCapitalY + 20}, .size = {92, 16}, .text = "90,000", .frText = "90 000", .hAlign = 2});
  g.label({.at = {445, kTaxableCapitalY + 10}, .size = {200, 16}, .font = Fonts::Font7(), .text = "= . . . . . . . . . . . . . . . . . . . . . . . . . . . .", .frText = "= . . . . . . . . . . . . . . . . . . . . . . . . . . . ."});
  amountLetter(g, {750, kTaxableCapitalY + 10}, "E");
  g.label({.at = {52, kLine417Y}, .size = {210, 26}, .font = Fonts::Font7(), .text = "Adjusted aggregate investment income from Schedule 7 ****", .frText = "Revenu de placement total ajusté selon l'annexe 7 ****", .underline = true});
  lineBox(g, 417, {375, kLine417Y});
  g.label({.at = {505, kLine417Y}, .size = {140, 16}, .font = Fonts::Font7(), .text = "- 50,000 = . . . . . . . . . . .", .frText = "- 50 000 = . . . . . . . . . . ."});
  amountLetter(g, {750, kLine417Y}, "F");
  g.label({.at = {138, kAmountGY - 16}, .size = {92, 14}, .font = Fonts::Font7(), .text = "Amount C", .frText = "Montant C", .hAlign = 2});
  g.label({.at = {138, kAmountGY + 20}, .size = {92, 16}, .text = "$ 100,000", .frText = "100 000 $", .hAlign = 2});
  g.label({.at = {240, kAmountGY}, .size = {85, 16}, .font = Fonts::Font7(), .text = "x  Amount F", .frText = "x  Montant F"});
  g.label({.at = {425, kAmountGY}, .size = {220, 16}, .font = Fonts::Font7(), .text = "= . . . . . . . . . . . . . . . . . .", .frText = "= . . . . . . . . . . . . . . . . . ."});
  amountLetter(g, {750, kAmountGY}, "G");
}

void addDeductionRowLabels(PageBuilder& g) {
  g.label({.at = {52, kLine430Y}, .size = {410, 16}, .font = Fonts::Font7(), .text = "Amount A, B, C, or K, whichever is the least", .frText = "Montant A, B, C ou K, selon le moins élevé", .underline = true});
  g.label({.at = {560, kLine430Y}, .size = {55, 16}, .text = " X 19%", .frText = " X 19 %"});
  lineBox(g, 430, {617, kLine430Y});
  g.label({.at = {52, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 4 of 9", .frText = "Page 4 de 9", .hAlign = 3});
}

// The rule under each amount box.
void addRules(PageBuilder& g) {
  const int mainRows[] = {kLine400Y, kLine405Y + 24, kLine410Y, kTaxableCapitalY + 10, kLine417Y, kAmountGY,
                          kLine422Y, kLine426Y, kAmountJY + 10, kLine428Y, kLine430Y, kPriorYearY};
  for (int y : mainRows) g.line({.from = {648, y + 16}, .to = {748, y + 16}});
  g.line({.from = {138, kTaxableCapitalY + 16}, .to = {230, kTaxableCapitalY + 16}});
  g.line({.from = {329, kTaxableCapitalY + 16}, .to = {421, kTaxableCapitalY + 16}});
  g.line({.from = {409, kLine417Y + 16}, .to = {501, kLine417Y + 16}});
  g.line({.from = {138, kAmountGY + 16}, .to = {230, kAmountGY + 16}});
  g.line({.from = {329, kAmountGY + 16}, .to = {421, kAmountGY + 16}});
  g.line({.from = {470, kLine430Y + 16}, .to = {555, kLine430Y + 16}});
}

}  // namespace

morvane::Page* T2_4T22025::T2_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "T2_4_27", .Name = "T2_4",
                      .Title = "T2 SBD", .FTitle = "T2 DPE", .Tooltip = "T2 SBD", .FTooltip = "T2 DPE", .HelpID = "87000014"});

  // --- Section box and static texts.
  g.box({.at = {44, 24}, .size = {730, 996}, .caption = "Small business deduction", .frCaption = "Déduction accordée aux petites entreprises"});
  addHeadingsAndNotes(g);
  addAmountRowLabels(g);
  addReductionRowLabels(g);
  addDeductionRowLabels(g);

  // --- Status flags and lines 400 to 410.
  g.hidden({.name = "S7EligibleAllYear", .at = {1, 48}, .script = &T2_4_S7EligibleAllYear_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "substantive", .at = {1, 64}, .script = &T2_4_substantive_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "S33PGI", .at = {778, 2}, .size = {25, 20}, .script = &T2_4_S33PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "T2_4_1", .at = {3, kLine400Y}, .script = &T2_4_T2_4_1_Script});
  g.hidden({.name = "CCPCAllYear", .at = {3, 86}, .script = &T2_4_CCPCAllYear_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Line400", .at = {648, kLine400Y}, .size = {100, 16}, .script = &T2_4_Line400_Script, .tabIndex = 14, .vAlign = 2, .jump = "S7_4.CanadianABI", .mesh = true});
  g.hidden({.name = "Line400Alberta", .at = {778, kLine400Y}, .script = &T2_4_Line400Alberta_Script});
  // Print flag: T2 page 1's, which is always set.
  g.hidden({.name = "T2_4_27", .at = {1, kLine405Y}, .copyOf = "T2_1.PrintT200"});
  g.field({.name = "Line405", .at = {648, kLine405Y + 24}, .size = {100, 16}, .script = &T2_4_Line405_Script, .tabIndex = 20, .vAlign = 2, .mesh = true});
  g.function({.name = "seePageFunctionField21", .at = {778, kLine405Y + 24}, .size = {25, 20}, .script = &T2_4_seePageFunctionField21_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Line410", .at = {648, kLine410Y}, .size = {100, 16}, .script = &T2_4_Line410_Script, .tabIndex = 26, .vAlign = 2, .mesh = true});
  g.function({.name = "seePageFunctionField8", .at = {778, 176}, .size = {25, 20}, .script = &T2_4_seePageFunctionField8_Script, .format = Formats::DefaultFormatter1()});

  // --- Taxable-capital reduction: C x D / 90,000 = E.
  g.field({.name = "T2_4_8", .at = {138, kTaxableCapitalY}, .size = {92, 16}, .script = &T2_4_T2_4_8_Script, .tabIndex = 49, .vAlign = 2, .mesh = true});
  g.field({.name = "Line415", .at = {329, kTaxableCapitalY}, .size = {92, 16}, .script = &T2_4_Line415_Script, .tabIndex = 53, .vAlign = 2, .mesh = true});
  g.field({.name = "T2LineE", .at = {648, kTaxableCapitalY + 10}, .size = {100, 16}, .script = &T2_4_T2LineE_Script, .tabIndex = 56, .vAlign = 2, .mesh = true});
  g.hidden({.name = "T2LineE2", .at = {778, kTaxableCapitalY}, .script = &T2_4_T2LineE2_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "T2LineE1", .at = {778, kTaxableCapitalY + 18}, .script = &T2_4_T2LineE1_Script, .format = Formats::DefaultFormatter1()});

  // --- Passive-income reduction: line 417 - 50,000 = F; C / 100,000 x F = G.
  g.field({.name = "T2Line417", .at = {409, kLine417Y}, .size = {92, 16}, .script = &T2_4_T2Line417_Script, .tabIndex = 70, .vAlign = 2, .jump = "S7_WorkChart.S7Line032DE", .mesh = true});
  g.field({.name = "T2_417PIReduction", .at = {648, kLine417Y}, .size = {100, 16}, .script = &T2_4_T2_417PIReduction_Script, .tabIndex = 72, .vAlign = 2, .mesh = true});
  // Amounts C and F repeated in the formula of amount G.
  g.field({.name = "T2_4_Line410_Copy", .at = {138, kAmountGY}, .size = {92, 16}, .copyOf = "T2_4.Line410", .tabIndex = 76, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc181", .at = {329, kAmountGY}, .size = {92, 16}, .copyOf = "T2_4.T2_417PIReduction", .tabIndex = 78, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_417PIReductionG", .at = {648, kAmountGY}, .size = {100, 16}, .script = &T2_4_T2_417PIReductionG_Script, .tabIndex = 80, .vAlign = 2, .mesh = true});

  // --- Reduced business limit, lines 422 to 428.
  g.field({.name = "Line422", .at = {648, kLine422Y}, .size = {100, 16}, .script = &T2_4_Line422_Script, .tabIndex = 90, .vAlign = 2, .mesh = true});
  g.field({.name = "Line426", .at = {648, kLine426Y}, .size = {100, 16}, .script = &T2_4_Line426_Script, .tabIndex = 95, .vAlign = 2, .mesh = true});
  // Amount J: the business limit assigned to other corporations (page 5, line 515).
  g.field({.name = "T2_4_lineG", .at = {648, kAmountJY + 10}, .size = {100, 16}, .copyOf = "T2_5.T2Line515", .tabIndex = 99, .vAlign = 2, .mesh = true});
  g.field({.name = "T2Line428", .at = {648, kLine428Y}, .size = {100, 16}, .script = &T2_4_T2Line428_Script, .tabIndex = 104, .vAlign = 2, .mesh = true});

  // --- The deduction, line 430.
  g.hidden({.name = "SBDBasis", .at = {778, kLine430Y}, .script = &T2_4_SBDBasis_Script});
  g.field({.name = "SBDBasisAfter18", .at = {470, kLine430Y}, .size = {85, 16}, .script = &T2_4_SBDBasisAfter18_Script, .tabIndex = 112, .vAlign = 2, .mesh = true});
  g.field({.name = "Line430", .at = {648, kLine430Y}, .size = {100, 16}, .script = &T2_4_Line430_Script, .tabIndex = 115, .vAlign = 2, .mesh = true});

  // --- Large corporations: the taxable capital choices.
  g.check({.name = "T2_4_24", .at = {60, kPriorYearY}, .tabIndex = 133});
  g.field({.name = "T2_4_25", .at = {648, kPriorYearY}, .size = {100, 16}, .tabIndex = 134, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.check({.name = "T2_4_26", .at = {60, kCurrentYearY}, .tabIndex = 139});

  // --- Footer.
  g.field({.name = "T2_4_28", .at = {306, kFooterY}, .size = {204, 16}, .font = Fonts::Font7(), .script = &T2_4_T2_4_28_Script, .tabIndex = 143, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
