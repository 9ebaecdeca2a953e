// Schedule 2 page 2, "S2 Gifts continued": Part 1 continued (the farmers'
// food donation credits) and Part 2 (the maximum allowable deduction).
#include "federal/S2_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Amount columns: the outer one and three inner ones, each box 80 wide.
constexpr int kOuterX = 670;
constexpr int kInner1X = 571;
constexpr int kInner2X = 478;
constexpr int kInner3X = 347;

// A caption with its box's code or letter; `x` is the amount's column.
struct Caption {
  int x;
  int y;
  int captionX;
  int captionY;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  bool subtotal;  // right-aligned, not underlined
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Caption kCaptions[] = {
  { kOuterX,  102,  54,  88, 30, "262", "",   false, "Amount of qualifying donations for the Ontario community food program donation tax credit for farmers included in the amount on line 260 (for donations made after December 31, 2013)",
                                                     "Montant des dons admissibles au crédit d'impôt de l'Ontario pour dons à un programme alimentaire communautaire faits par des agriculteurs inclus à la ligne 260 (dons faits après le 31 décembre 2013)" },
  { kOuterX,  136,  54, 122, 30, "",    "1",  false, "Ontario community food program donation tax credit for farmers (amount on line 262 multiplied by 25%) ",
                                                     "Crédit d'impôt de l'Ontario pour dons à un programme alimentaire communautaire faits par des agriculteurs (ligne 262 multipliée par 25 %) " },
  { kOuterX,  220,  54, 206, 30, "263", "",   false, "Amount of qualifying donations for the Nova Scotia food bank tax credit for farmers included in the amount on line 260 (for donations made after December 31, 2015)",
                                                     "Montant des dons admissibles au crédit d'impôt de la Nouvelle-Écosse pour dons aux banques alimentaires faits par des agriculteurs inclus à la ligne 260 (dons faits après le 31 décembre 2015)" },
  { kOuterX,  254,  54, 240, 30, "",    "2",  false, "Nova Scotia food bank tax credit for farmers (amount on line 263 multiplied by 25%)",
                                                     "Crédit d'impôt de la Nouvelle-Écosse pour dons aux banques alimentaires faits par des agriculteurs (ligne 263 multipliée par 25 %)" },
  { kOuterX,  338,  54, 324, 30, "265", "",   false, "Amount of qualifying gifts for the British Columbia farmers' food donation tax credit included in the amount on line 260 (for donations made after February 16, 2016, and before January 1, 2024)",
                                                     "Montant des dons admissibles au crédit d'impôt de la Colombie-Britannique pour dons d'aliments faits par des agriculteurs inclus à la ligne 260 (dons faits après le 16 février 2016 et avant le 1er janvier 2024)" },
  { kOuterX,  372,  54, 358, 30, "",    "3",  false, "British Columbia farmers' food donation tax credit (amount on line 265 multiplied by 25%)",
                                                     "Crédit d'impôt de la Colombie-Britannique pour dons d'aliments faits par des agriculteurs (ligne 265 multipliée par 25 %)" },
  { kOuterX,  520,  54, 520, 16, "",    "2A", false, "Net income for tax purposes * multiplied by 75%",
                                                     "Revenu net aux fins de l'impôt * multiplié par 75 %" },
  { kInner1X, 558,  60, 544, 30, "225", "",   false, "Taxable capital gains arising in respect of gifts of capital property included in Part 1**",
                                                     "Gains en capital imposables relatifs aux dons d'immobilisations inclus dans la partie 1**" },
  { kInner1X, 594,  60, 580, 30, "227", "",   false, "Taxable capital gain in respect of a disposition of a non-qualifying security under subsection 40(1.01)",
                                                     "Gain en capital imposable relatif à la disposition d'un titre non admissible selon le paragraphe 40(1.01)" },
  { kInner2X, 630,  88, 616, 30, "230", "",   false, "The amount of the recapture of capital cost allowance in respect of charitable donations ",
                                                     "Montant de la récupération de la déduction pour amortissement relative aux dons de bienfaisance " },
  { kInner3X, 656,  88, 656, 16, "",    "2B", false, "Proceeds of dispositions less outlays and expenses** ",
                                                     "Produit de disposition moins débours** " },
  { kInner3X, 680,  88, 680, 16, "",    "2C", false, "Capital cost**",
                                                     "Coût en capital**" },
  { kInner2X, 704,  88, 704, 16, "235", "",   false, "Amount 2B OR 2C, whichever is less",
                                                     "Montant 2B OU 2C, selon le moins élevé" },
  { kInner1X, 728,  54, 728, 16, "",    "2D", false, "Amount on line 230 or 235, whichever is less ",
                                                     "Montant de la ligne 230 ou 235, selon le moins élevé " },
  { kInner1X, 752,  54, 752, 16, "",    "2E", true,  "Subtotal (add lines 225,227 and amount 2D) ",
                                                     "Sous-total (additionnez les lignes 225 et 227 et le montant 2D) " },
  { kOuterX,  776,  54, 776, 16, "",    "2F", true,  "Amount 2E multiplied by 25%",
                                                     "Montant 2E multiplié par 25 %" },
  { kOuterX,  800,  54, 800, 16, "",    "2G", true,  "Subtotal (amount 2A plus amount 2F)",
                                                     "Sous-total (montant 2A plus montant 2F)" },
};
// clang-format on

int letterX(int x) {
  if (x == kOuterX) return 751;
  if (x == kInner1X) return 653;
  return 430;
}

int codeX(int x) {
  if (x == kOuterX) return 633;
  if (x == kInner1X) return 535;
  return 444;
}

void addCaptions(PageBuilder& g) {
  for (const Caption& c : kCaptions) {
    const int right = c.code.empty() ? c.x - 4 : codeX(c.x) - 4;
    g.label({.at = {c.captionX, c.captionY}, .size = {right - c.captionX, c.captionHeight}, .text = c.text, .frText = c.frText,
             .hAlign = c.subtotal ? 3 : 1, .underline = !c.subtotal});
    if (!c.code.empty()) {
      g.label({.at = {codeX(c.x), c.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.code, .frText = c.code, .hAlign = c.code == "235" ? 2 : 3});
    }
    if (!c.letter.empty()) g.label({.at = {letterX(c.x), c.y}, .size = {20, 16}, .text = c.letter, .frText = c.letter, .hAlign = 2});
  }
}

// The notes under each credit: where it is claimed and the provincial law.
void addCreditNotes(PageBuilder& g) {
  g.label({.at = {54, 156}, .size = {600, 42}, .font = Fonts::Font7(),
           .text = "Enter amount 1 on line 420 of Schedule 5, Tax Calculation Supplementary – Corporations. The maximum that can be claimed in the current year is the lesser of the Ontario income tax otherwise payable and amount 1 (section 103.1.2 of the Taxation Act, 2007 (Ontario)).",
           .frText = "Inscrivez le montant 1 à la ligne 420 de l'annexe 5, Calcul de l'impôt – Renseignements supplémentaires – Sociétés. Le montant maximal qui peut être demandé dans l'année est le moins élevé de l'impôt de l'Ontario autrement à payer et du montant 1 (article 103.1.2 de la Loi de 2007 sur les impôts (Ontario))."});
  g.label({.at = {54, 274}, .size = {600, 42}, .font = Fonts::Font7(),
           .text = "Enter amount 2 on line 570 of Schedule 5, Tax Calculation Supplementary – Corporations. The maximum that can be claimed in the current year is the lesser of the Nova Scotia income tax otherwise payable and amount 2 (section 50A of the Nova Scotia Income Tax Act).",
           .frText = "Inscrivez le montant 2 à la ligne 570 de l'annexe 5, Calcul de l'impôt – Renseignements supplémentaires – Sociétés. Le montant maximal qui peut être demandé dans l'année est le moins élevé de l'impôt de la Nouvelle-Écosse autrement à payer et du montant 2 (article 50A de la Income Tax Act de la Nouvelle-Écosse)."});
  g.label({.at = {54, 392}, .size = {600, 42}, .font = Fonts::Font7(),
           .text = "Enter amount 3 on line 683 of Schedule 5, Tax Calculation Supplementary – Corporations. The maximum that can be claimed in the current year is the lesser of the British Columbia income tax otherwise payable and amount 3 (section 20.1 of the British Columbia Income Tax Act).",
           .frText = "Inscrivez le montant 3 à la ligne 683 de l'annexe 5, Calcul de l'impôt – Renseignements supplémentaires – Sociétés. Le montant maximal qui peut être demandé dans l'année est le moins élevé de l'impôt de la Colombie-Britannique autrement à payer et du montant 3 (article 20.1 de la Income Tax Act de la Colombie-Britannique)."});
}

void addDeductionLabels(PageBuilder& g) {
  g.label({.at = {54, 824}, .size = {575, 16}, .font = Fonts::Font2(), .text = "Maximum allowable deduction for charitable donations",
           .frText = "Déduction maximale permise pour les dons de bienfaisance", .underline = true});
  g.label({.at = {54, 840}, .size = {575, 16}, .text = " (amount 1D from Part 1, amount 2G, or net income for tax purposes, whichever is the least)",
           .frText = " (montant 1D de la partie 1, montant 2G ou revenu net aux fins de l'impôt, selon le moins élevé)"});
  g.label({.at = {751, 824}, .size = {20, 16}, .text = "2H", .frText = "2H", .hAlign = 2});
  g.label({.at = {54, 868}, .size = {712, 30}, .font = Fonts::Font7(),
           .text = "* For credit unions, subsection 137(2) states that this amount is before the deduction of payments pursuant to allocations in proportion to borrowing and bonus interest.",
           .frText = "* Pour les caisses de crédit, le paragraphe 137(2) prévoit que ce montant est calculé avant la déduction des paiements de répartitions proportionnelles aux emprunts et des intérêts en prime."});
  g.label({.at = {54, 902}, .size = {712, 30}, .font = Fonts::Font7(),
           .text = "** This amount must be prorated by the following calculation: eligible amount of the gift divided by the proceeds of disposition of the gift.",
           .frText = "** Ce montant doit être calculé au prorata selon le calcul suivant : montant admissible du don divisé par le produit de disposition du don."});
}

}  // namespace

morvane::Page* S2_2T22025::S2_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S2_2_33", .Name = "S2_2",
                      .Title = "S2 Gifts continued", .FTitle = "A2 Dons suite", .Tooltip = "S2 Gifts continued", .FTooltip = "A2 Dons suite", .HelpID = "87000002"});

  g.hidden({.name = "IncludeT2S2p2", .at = {1, 20}, .script = &S2_2_IncludeT2S2p2_Script});
  g.label({.at = {597, 30}, .size = {171, 15}, .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 2});

  // --- Part 1 continued: the farmers' food donation credits.
  g.box({.at = {48, 64}, .size = {725, 408}, .caption = "Part 1 – Charitable donations (continued)", .frCaption = ""});
  g.box({.at = {48, 496}, .size = {725, 445}, .caption = "Part 2 - Maximum allowable deduction for charitable donations", .frCaption = ""});
  addCaptions(g);
  addCreditNotes(g);
  g.field({.name = "S2Line262", .at = {kOuterX, 102}, .size = {80, 16}, .copyOf = "S2_S.ONFoodProg", .vAlign = 2, .mesh = true});
  g.field({.name = "S2ONCredit", .at = {kOuterX, 136}, .size = {80, 16}, .script = &S2_2_S2ONCredit_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line263", .at = {kOuterX, 220}, .size = {80, 16}, .copyOf = "S2_S.NSFoodProg", .vAlign = 2, .mesh = true});
  g.field({.name = "S2NSCredit", .at = {kOuterX, 254}, .size = {80, 16}, .script = &S2_2_S2NSCredit_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line265", .at = {kOuterX, 338}, .size = {80, 16}, .copyOf = "S2_S.BCFoodProg", .vAlign = 2, .mesh = true});
  g.field({.name = "S2BCCredit", .at = {kOuterX, 372}, .size = {80, 16}, .script = &S2_2_S2BCCredit_Script, .vAlign = 2, .mesh = true});

  // --- Part 2: amounts 2A to 2H.
  g.field({.name = "S2_14", .at = {kOuterX, 520}, .size = {80, 16}, .script = &S2_2_S2_14_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2CGains", .at = {kInner1X, 558}, .size = {80, 16}, .tabIndex = 33, .mesh = true});
  g.field({.name = "S2Line227", .at = {kInner1X, 594}, .size = {80, 16}, .tabIndex = 37, .mesh = true});
  g.field({.name = "S2Line230", .at = {kInner2X, 630}, .size = {80, 16}, .tabIndex = 40, .mesh = true});
  g.field({.name = "S2LineL", .at = {kInner3X, 656}, .size = {80, 16}, .tabIndex = 43, .mesh = true});
  g.field({.name = "S2LineM", .at = {kInner3X, 680}, .size = {80, 16}, .tabIndex = 47, .mesh = true});
  g.field({.name = "S2Line235", .at = {kInner2X, 704}, .size = {80, 16}, .script = &S2_2_S2Line235_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_21", .at = {kInner1X, 728}, .size = {80, 16}, .script = &S2_2_S2_21_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_22", .at = {kInner1X, 752}, .size = {80, 16}, .script = &S2_2_S2_22_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_23", .at = {kOuterX, 776}, .size = {80, 16}, .script = &S2_2_S2_23_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_24", .at = {kOuterX, 800}, .size = {80, 16}, .script = &S2_2_S2_24_Script, .vAlign = 2, .mesh = true});
  addDeductionLabels(g);
  g.field({.name = "S2_25", .at = {kOuterX, 824}, .size = {80, 16}, .script = &S2_2_S2_25_Script, .tabIndex = 68, .dataEntry = true, .calculated = false, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.hidden({.name = "Diag_2HAboveLimit", .at = {1, 824}, .script = &S2_2_Diag_2HAboveLimit_Script});

  // --- Print flag and footer.
  g.hidden({.name = "S2_2_33", .at = {776, 1019}, .script = &S2_2_S2_2_33_Script});
  g.field({.name = "S2_2_32", .at = {265, 1021}, .size = {287, 16}, .font = Fonts::Font7(), .script = &S2_2_S2_2_32_Script, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {701, 1021}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 2 of 4", .frText = "Page 2 de 4", .hAlign = 3});

  for (const Caption& c : kCaptions) g.line({.from = {c.x, c.y + 15}, .to = {c.x + 80, c.y + 15}});
  g.line({.from = {kOuterX, 839}, .to = {kOuterX + 80, 839}});
  return g.page();
}

}  // namespace sabrenix
