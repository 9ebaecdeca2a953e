// T2 page 5, "T2 Tax reduction": the table of specified corporate income and
// business limit assigned under subsection 125(3.2), and the general tax reductions.
#include "t2/T2_5T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One amount of a general tax reduction: caption from x 52, the letter
// beside the amount's column (x 602 for the inner column, x 750 for the outer one).
struct ReductionRow {
  int y;
  int height;  // the amount sits on the caption's last line
  int letterX;
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
};

// The five rows of the assignment table.
constexpr int kTableRowY[] = {136, 156, 176, 196, 216};
constexpr int kTotalsY = 240;

// Rows of the CCPC section (A to I) and of the other corporations' section (J to P).
constexpr int kAmountAY = 396;
constexpr int kAmountBY = 416;
constexpr int kAmountCY = 434;
constexpr int kLine432Y = 452;
constexpr int kAmountEY = 486;
constexpr int kAmountFY = 506;
constexpr int kAmountGY = 526;
constexpr int kAmountHY = 546;
constexpr int kAmountIY = 570;
constexpr int kAmountJY = 758;
constexpr int kAmountKY = 778;
constexpr int kAmountLY = 796;
constexpr int kLine434Y = 814;
constexpr int kAmountNY = 836;
constexpr int kAmountOY = 856;
constexpr int kAmountPY = 882;
constexpr int kFooterY = 1030;

// clang-format off
constexpr ReductionRow kReductionRows[] = {
  // y            h   letter  English                                                                                                                                      French
  { kAmountAY,   16, 750, "A", "Taxable income from page 3 ( line 360 or amount Z, whichever applies) ",                                                                    "Revenu imposable (ligne 360 ou montant Z, page 3)" },
  { kAmountBY,   16, 602, "B", "Lesser of amounts 9B and 9H from Part 9 of Schedule 27",                                                                                    "Le moins élevé des montants V et Y de la section 9 de l'annexe 27" },
  { kAmountCY,   16, 602, "C", "Amount 13K from Part 13 of Schedule 27",                                                                                                    "Montant 13K de la section 13 de l'annexe 27" },
  { kLine432Y,   16, 602, "D", "Personal services business income",                                                                                                         "Revenu d'une entreprise de prestation de services personnels" },
  { kAmountEY - 16, 32, 602, "E", "Amount from line 400, 405, 410, or 427 (428 instead of 427 for tax years starting after 2018) on page 4, whichever is the least *",      "Montant de la ligne 400, 405, 410 ou 427 (428 au lieu de 427 pour les années d'imposition commençant après 2018) de la page 4, selon le moins élevé *" },
  { kAmountFY,   16, 602, "F", "Aggregate investment income from line 440 of page 6 *",                                                                                     "Revenu de placement total de la ligne 440 de la page 6 *" },
  { kAmountGY,   16, 750, "G", "Subtotal ( add amounts B to F) ",                                                                                                           "Sous-total (additionnez les montants B à F) " },
  { kAmountHY,   16, 750, "H", "Amount A minus amount G (if negative, enter 0)",                                                                                            "Montant A moins montant G (si négatif, inscrivez « 0 »)" },
  { kAmountJY,   16, 750, "J", "Taxable income from page 3",                                                                                                                "Revenu imposable de la page 3" },
  { kAmountKY,   16, 602, "K", "Lesser of amounts 9B and 9H from Part 9 of Schedule 27",                                                                                    "Le moins élevé des montants V et Y de la section 9 de l'annexe 27" },
  { kAmountLY,   16, 602, "L", "Amount 13K from Part 13 of Schedule 27",                                                                                                    "Montant 13K de la section 13 de l'annexe 27" },
  { kLine434Y,   16, 602, "M", "Personal services business income",                                                                                                         "Revenu d'une entreprise de prestation de services personnels" },
  { kAmountNY,   16, 750, "N", "Subtotal (add amounts K to M)",                                                                                                             "Sous-total (additionnez les montants K à M)" },
  { kAmountOY,   16, 750, "O", "Amount J minus amount N (if negative, enter 0)",                                                                                            "Montant J moins montant N (si négatif, inscrivez « 0 »)" },
};
// clang-format on

// The inverted box of a T2 line number.
void lineBox(PageBuilder& g, std::string_view line, At at, const morvane::Font* font, int width = 28) {
  g.label({.at = at, .size = {width, 16}, .font = font, .inverted = true, .text = line, .frText = line, .hAlign = 2});
}

void addTableLabels(PageBuilder& g) {
  g.label({.at = {90, 70}, .size = {220, 44}, .font = Fonts::Font7(), .text = "L\nBusiness number of the corporation receiving the assigned amount", .frText = "L\nNuméro d'entreprise de la société qui reçoit le montant attribué", .hAlign = 2});
  g.label({.at = {330, 70}, .size = {220, 44}, .font = Fonts::Font11(), .text = "M\nIncome paid under clause 125(1)(a)(i)(B) to the corporation identified in column L3", .frText = "M\nRevenu payé selon la division 125(1)a)(i)(B) à la société indiquée dans la colonne L3", .hAlign = 2});
  g.label({.at = {560, 70}, .size = {200, 44}, .font = Fonts::Font11(), .text = "N\nBusiness limit assigned to corporation identified in column L4", .frText = "N\nPlafond des affaires attribué à la société indiquée dans la colonne L4", .hAlign = 2});
  lineBox(g, "490", {136, 116}, Fonts::Font18());
  lineBox(g, "500", {406, 116}, Fonts::Font18());
  lineBox(g, "505", {646, 116}, Fonts::Font18());
  constexpr std::string_view kRowNumbers[] = {"1", "2", "3", "4", "5"};
  for (int row = 0; row < 5; ++row) {
    g.label({.at = {62, kTableRowY[row]}, .size = {20, 16}, .font = Fonts::Font7(), .text = kRowNumbers[row], .frText = kRowNumbers[row], .hAlign = 2});
  }
  g.label({.at = {300, kTotalsY}, .size = {40, 16}, .font = Fonts::Font7(), .text = "Total", .frText = "Total", .hAlign = 3});
  lineBox(g, "510", {344, kTotalsY}, Fonts::Font18());
  g.label({.at = {540, kTotalsY}, .size = {40, 16}, .font = Fonts::Font7(), .text = "Total", .frText = "Total", .hAlign = 3});
  lineBox(g, "515", {584, kTotalsY}, Fonts::Font3());
  g.label({.at = {60, 262}, .size = {60, 14}, .font = Fonts::Font18(), .text = "Notes:", .frText = "Notes :"});
  g.label({.at = {60, 276}, .size = {700, 58}, .font = Fonts::Font7(),
           .text = "3.This amount is [as defined in subsection 125(7) specified corporate income (a)(i)] the total of all amounts each of which is income from an active business of the corporation for the year from the provision of services or property to a private corporation (directly or indirectly, in any manner whatever) if the corporation, one of its shareholders or a person who does not deal at arm's length with the corporation or one of its shareholders holds a direct or indirect interest in the private corporation.\n"
                   "4. Assign an amount not more than the corporation's business limit reduced by the taxable capital and passive income reductions. The amount on line 515 cannot be greater than the amount on line 425.",
           .frText = "3.Ce montant est [tel qu'il est défini au paragraphe 125(7) revenu de société déterminé a)(i)] le total des montants dont chacun représente un revenu d'une entreprise active de la société pour l'année provenant de la fourniture de services ou de biens à une société privée (directement ou indirectement, de quelque manière que ce soit) si la société, un de ses actionnaires ou une personne avec qui la société ou un de ses actionnaires a un lien de dépendance détient une participation directe ou indirecte dans la société privée.\n"
                     "4. Attribuez un montant qui ne dépasse pas le plafond des affaires de la société réduit selon le capital imposable et le revenu passif. Le montant de la ligne 515 ne peut pas dépasser le montant de la ligne 425.",
           .vAlign = 1});
}

void addReductionLabels(PageBuilder& g) {
  g.label({.at = {52, 374}, .size = {600, 16}, .font = Fonts::Font2(), .text = "Canadian-controlled private corporations throughout the tax year", .frText = "Sociétés privées sous contrôle canadien tout au long de l'année d'imposition"});
  for (const ReductionRow& row : kReductionRows) {
    const int amountY = row.y + row.height - 16;
    g.label({.at = {52, row.y}, .size = {row.letterX == 602 ? 440 : 580, row.height}, .font = Fonts::Font7(), .text = row.text, .frText = row.frText});
    g.label({.at = {row.letterX, amountY}, .size = {14, 16}, .text = row.letter, .frText = row.letter, .hAlign = 2});
  }
  lineBox(g, "432", {467, kLine432Y}, Fonts::Font2(), 31);
  g.label({.at = {52, kAmountIY}, .size = {330, 16}, .frSize = Size{430, 16}, .font = Fonts::Font18(), .text = "General tax reduction for Canadian-controlled private corporations", .frText = "Réduction d'impôt générale pour les sociétés privées sous contrôle canadien"});
  g.label({.at = {400, kAmountIY}, .frAt = At{490, kAmountIY}, .size = {230, 16}, .frSize = Size{140, 16}, .font = Fonts::Font7(), .text = "Amount H multiplied by 13%", .frText = "Montant H multiplié par 13 %", .hAlign = 3});
  g.label({.at = {750, kAmountIY}, .size = {14, 16}, .text = "I", .frText = "I", .hAlign = 2});
  g.label({.at = {52, 590}, .size = {580, 14}, .font = Fonts::Font7(), .text = "Enter amount I on line 638 on page 8.", .frText = "Inscrivez le montant I à la ligne 638 de la page 8."});
  g.label({.at = {52, 610}, .size = {700, 30}, .font = Fonts::Font20(), .text = " * This is not applicable to substantive CCPCs.\n **Except for a corporation that is, throughout the year, a cooperative corporation (within the meaning assigned by subsection 136(2)) or a credit union.", .frText = " * Ne s'applique pas aux SPCC en substance.\n **Sauf pour une société qui est, tout au long de l'année, une société coopérative (au sens du paragraphe 136(2)) ou une caisse de crédit."});
  g.label({.at = {52, 712}, .size = {700, 40}, .font = Fonts::Font2(), .text = "Do not complete this area if you are a Canadian-controlled private corporation, an investment corporation, a mortgage investment corporation, mutual fund corporation, or any corporation with taxable income that is not subject to the corporation tax rate of 38%.", .frText = "Ne remplissez pas cette partie si vous êtes une société privée sous contrôle canadien, une société de placement, une société de placement hypothécaire, une société de placement à capital variable ou toute société dont le revenu imposable n'est pas assujetti au taux d'imposition des sociétés de 38 %."});
  lineBox(g, "434", {475, kLine434Y}, Fonts::Font18(), 31);
  g.label({.at = {52, kAmountPY}, .size = {200, 16}, .font = Fonts::Font18(), .text = "General tax reduction", .frText = "Réduction d'impôt générale"});
  g.label({.at = {400, kAmountPY}, .size = {230, 16}, .font = Fonts::Font7(), .text = "Amount O multiplied by 13%", .frText = "Montant O multiplié par 13 %", .hAlign = 3});
  g.label({.at = {750, kAmountPY}, .size = {14, 16}, .text = "P", .frText = "P", .hAlign = 2});
  g.label({.at = {52, 902}, .size = {580, 14}, .font = Fonts::Font7(), .text = "Enter amount P on line 639 on page 8.", .frText = "Inscrivez le montant P à la ligne 639 de la page 8."});
}

// The rules of the table (two vertical, one horizontal a row) and the rule
// under each amount.
void addRules(PageBuilder& g) {
  for (int y : kTableRowY) {
    g.line({.from = {330, y - 2}, .to = {330, y + 18}});
    g.line({.from = {560, y - 2}, .to = {560, y + 18}});
    g.line({.from = {56, y + 18}, .to = {762, y + 18}});
  }
  g.line({.from = {380, kTotalsY + 16}, .to = {460, kTotalsY + 16}});
  g.line({.from = {620, kTotalsY + 16}, .to = {700, kTotalsY + 16}});
  const int innerRows[] = {kAmountBY, kAmountCY, kLine432Y, kAmountEY, kAmountFY};
  for (int y : innerRows) g.line({.from = {500, y + 16}, .to = {600, y + 16}});
  const int outerRows[] = {kAmountAY, kAmountGY, kAmountHY, kAmountIY, kAmountJY, kAmountNY, kAmountOY, kAmountPY};
  for (int y : outerRows) g.line({.from = {646, y + 16}, .to = {746, y + 16}});
  const int otherInnerRows[] = {kAmountKY, kAmountLY, kLine434Y};
  for (int y : otherInnerRows) g.line({.from = {509, y + 16}, .to = {609, y + 16}});
}

const morvane::TableCell kBusinessNumberCell{.DataGroupName = "S50List", .FieldIndex = 15, .GroupOrigin = false, .RecordNumber = 0};

}  // namespace

morvane::Page* T2_5T22025::T2_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "T2_5_67", .Name = "T2_5",
                      .Title = "T2 Tax reduction", .FTitle = "T2 réduction d'impôt",
                      .Tooltip = "T2 Tax reduction", .FTooltip = "T2 réduction d'impôt", .HelpID = "87000014"});

  // --- Section boxes and static texts.
  g.box({.at = {44, 24}, .size = {730, 318}, .caption = "Small business deduction (continued)", .frCaption = "Déduction accordée aux petites entreprises (suite)"});
  g.box({.at = {52, 46}, .size = {714, 290}, .caption = "Specified corporate income and assignment under subsection 125(3.2)", .frCaption = "Revenu de société déterminé et attribution selon le paragraphe 125(3.2)"});
  g.box({.at = {44, 350}, .size = {730, 330}, .caption = "General tax reduction for Canadian-controlled private corporations", .frCaption = "Réduction d'impôt générale pour les sociétés privées sous contrôle canadien"});
  g.box({.at = {44, 690}, .size = {730, 320}, .caption = "General tax reduction", .frCaption = "Réduction d'impôt générale"});
  g.label({.at = {600, 4}, .size = {170, 16}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 3});
  addTableLabels(g);
  addReductionLabels(g);
  g.label({.at = {52, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 5 of 9", .frText = "Page 5 de 9", .hAlign = 3});

  // --- Which section applies.
  g.hidden({.name = "T2_5_1", .at = {1, 30}, .script = &T2_5_T2_5_1_Script});
  g.hidden({.name = "T2_5_35", .at = {1, 46}, .script = &T2_5_T2_5_35_Script});

  // --- Assignment table: L business number, M income paid, N business limit assigned.
  g.hidden({.name = "T2Line495rep_1", .at = {778, kTableRowY[0]}, .script = &T2_5_T2Line495rep_1_Script, .cell = kBusinessNumberCell, .format = Formats::TextFormatter1()});
  g.hidden({.name = "T2Line495rep_2", .at = {778, kTableRowY[1]}, .script = &T2_5_T2Line495rep_2_Script, .cell = kBusinessNumberCell, .format = Formats::TextFormatter1()});
  g.hidden({.name = "T2Line495rep_3", .at = {778, kTableRowY[2]}, .script = &T2_5_T2Line495rep_3_Script, .cell = kBusinessNumberCell, .format = Formats::TextFormatter1()});
  g.hidden({.name = "T2Line495rep_4", .at = {778, kTableRowY[3]}, .script = &T2_5_T2Line495rep_4_Script, .cell = kBusinessNumberCell, .format = Formats::TextFormatter1()});
  g.field({.name = "T2Line4951", .at = {90, kTableRowY[0]}, .size = {120, 16}, .tabIndex = 22, .hAlign = 2, .format = Formats::FederalBusinessNumberFormatter2()});
  g.field({.name = "T2Line5001", .at = {380, kTableRowY[0]}, .size = {81, 16}, .tabIndex = 23});
  g.field({.name = "T2Line5051", .at = {620, kTableRowY[0]}, .size = {81, 16}, .tabIndex = 24});
  g.hidden({.name = "T2Line495rep_5", .at = {778, kTableRowY[4]}, .script = &T2_5_T2Line495rep_5_Script, .cell = kBusinessNumberCell, .format = Formats::TextFormatter1()});
  g.field({.name = "T2Line4952", .at = {90, kTableRowY[1]}, .size = {120, 16}, .tabIndex = 28, .hAlign = 2, .format = Formats::FederalBusinessNumberFormatter2()});
  g.field({.name = "T2Line5002", .at = {380, kTableRowY[1]}, .size = {81, 16}, .tabIndex = 29});
  g.field({.name = "T2Line5052", .at = {620, kTableRowY[1]}, .size = {81, 16}, .tabIndex = 30});
  g.field({.name = "T2Line4953", .at = {90, kTableRowY[2]}, .size = {120, 16}, .tabIndex = 33, .hAlign = 2, .format = Formats::FederalBusinessNumberFormatter2()});
  g.field({.name = "T2Line5003", .at = {380, kTableRowY[2]}, .size = {81, 16}, .tabIndex = 34});
  g.field({.name = "T2Line5053", .at = {620, kTableRowY[2]}, .size = {81, 16}, .tabIndex = 35});
  g.field({.name = "T2Line4954", .at = {90, kTableRowY[3]}, .size = {120, 16}, .tabIndex = 38, .hAlign = 2, .format = Formats::FederalBusinessNumberFormatter2()});
  g.field({.name = "T2Line5004", .at = {380, kTableRowY[3]}, .size = {81, 16}, .tabIndex = 39});
  g.field({.name = "T2Line5054", .at = {620, kTableRowY[3]}, .size = {81, 16}, .tabIndex = 40});
  g.field({.name = "T2Line4955", .at = {90, kTableRowY[4]}, .size = {120, 16}, .tabIndex = 43, .hAlign = 2, .format = Formats::FederalBusinessNumberFormatter2()});
  g.field({.name = "T2Line5005", .at = {380, kTableRowY[4]}, .size = {81, 16}, .tabIndex = 44});
  g.field({.name = "T2Line5055", .at = {620, kTableRowY[4]}, .size = {81, 16}, .tabIndex = 45});
  g.field({.name = "T2Line510", .at = {380, kTotalsY}, .size = {80, 16}, .script = &T2_5_T2Line510_Script, .tabIndex = 48, .vAlign = 2, .mesh = true});
  g.field({.name = "T2Line515", .at = {620, kTotalsY}, .size = {80, 16}, .script = &T2_5_T2Line515_Script, .tabIndex = 51, .vAlign = 2, .mesh = true});

  // --- General tax reduction for CCPCs, amounts A to I.
  g.field({.name = "T2_5_2", .at = {644, kAmountAY}, .size = {100, 16}, .script = &T2_5_T2_5_2_Script, .tabIndex = 59, .vAlign = 2, .jump = "T2_3.Line360", .mesh = true});
  g.field({.name = "T2_5_3", .at = {500, kAmountBY}, .size = {100, 16}, .frSize = Size{81, 16}, .script = &T2_5_T2_5_3_Script, .tabIndex = 62, .vAlign = 2, .jump = "S27_4.S27LineV", .mesh = true});
  // C: amount 13K of Schedule 27, Part 13, shown whichever section applies.
  g.field({.name = "T2_5_4", .at = {500, kAmountCY}, .size = {100, 16}, .frSize = Size{81, 16}, .copyOf = "S27_6.S27_6_27", .tabIndex = 66, .vAlign = 2, .mesh = true});
  g.field({.name = "T2Line432", .at = {500, kLine432Y}, .size = {100, 16}, .script = &T2_5_T2Line432_Script, .tabIndex = 71, .vAlign = 2, .mesh = true});
  g.hidden({.name = "vT2Line432", .at = {778, kLine432Y}, .size = {28, 16}, .script = &T2_5_vT2Line432_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "T2_5_6", .at = {500, kAmountEY}, .size = {100, 16}, .frSize = Size{81, 16}, .script = &T2_5_T2_5_6_Script, .tabIndex = 75, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_5_7", .at = {500, kAmountFY}, .size = {100, 16}, .frSize = Size{81, 16}, .script = &T2_5_T2_5_7_Script, .tabIndex = 79, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_5_8", .at = {646, kAmountGY}, .size = {100, 16}, .script = &T2_5_T2_5_8_Script, .tabIndex = 82, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_5_9", .at = {646, kAmountHY}, .size = {100, 16}, .script = &T2_5_T2_5_9_Script, .tabIndex = 85, .vAlign = 2, .mesh = true});
  g.field({.name = "GTRCLineL", .at = {646, kAmountIY}, .size = {100, 16}, .script = &T2_5_GTRCLineL_Script, .tabIndex = 89, .vAlign = 2, .mesh = true});

  // --- General tax reduction for other corporations, amounts J to P.
  g.field({.name = "T2_5_36", .at = {644, kAmountJY}, .size = {100, 16}, .script = &T2_5_T2_5_36_Script, .tabIndex = 102, .vAlign = 2, .jump = "T2_3.Line360", .mesh = true});
  g.field({.name = "T2_5_37", .at = {509, kAmountKY}, .size = {100, 16}, .frSize = Size{81, 16}, .script = &T2_5_T2_5_37_Script, .tabIndex = 105, .vAlign = 2, .mesh = true});
  // L: amount 13K of Schedule 27, shown whichever section applies.
  g.field({.name = "T2_5_38", .at = {509, kAmountLY}, .size = {100, 16}, .frSize = Size{81, 16}, .copyOf = "S27_6.S27_6_27", .tabIndex = 110, .vAlign = 2, .mesh = true});
  g.hidden({.name = "vT2Line434", .at = {778, kLine434Y}, .size = {28, 16}, .script = &T2_5_vT2Line434_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "T2Line434", .at = {509, kLine434Y}, .size = {100, 16}, .script = &T2_5_T2Line434_Script, .tabIndex = 116, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_5_40", .at = {644, kAmountNY}, .size = {100, 16}, .script = &T2_5_T2_5_40_Script, .tabIndex = 119, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_5_41", .at = {644, kAmountOY}, .size = {100, 16}, .script = &T2_5_T2_5_41_Script, .tabIndex = 123, .vAlign = 2, .mesh = true});
  g.field({.name = "GTRLineV", .at = {644, kAmountPY}, .size = {100, 16}, .script = &T2_5_GTRLineV_Script, .tabIndex = 128, .vAlign = 2, .mesh = true});

  // --- Footer and print flag.
  g.field({.name = "T2_5_68", .at = {322, kFooterY}, .size = {172, 16}, .font = Fonts::Font7(), .script = &T2_5_T2_5_68_Script, .tabIndex = 134, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "T2_5_67", .at = {1, kFooterY}, .copyOf = "T2_1.PrintT200"});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
