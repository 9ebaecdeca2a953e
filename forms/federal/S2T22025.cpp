// Schedule 2 page 1, "S2 Charities": heading, identification, the notes of
// the form and Part 1, the continuity of charitable donations.
#include "federal/S2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A line of Part 1: caption, optional code box and amount letter.
struct ContinuityRow {
  int y;          // the amount's row
  int captionY;   // a two-line caption starts above the row
  int captionHeight;
  int x;          // the amount's column: 671 outer, 581 inner
  std::string_view code;
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
};

constexpr int kOuterX = 671;
constexpr int kInnerX = 581;

// clang-format off
constexpr ContinuityRow kRows[] = {
  { 575, 575, 16, kOuterX, "",    "1A", "Charitable donations at the end of the previous tax year ",                                             "Dons de bienfaisance à la fin de l'année d'imposition précédente " },
  { 599, 599, 16, kOuterX, "239", "",   "Charitable donations expired after 5 taxation years",                                                   "Dons de bienfaisance expirés après cinq années d'imposition" },
  { 623, 623, 16, kOuterX, "240", "",   "Charitable donations at beginning of taxation year (amount 1A minus line 239)",                         "Dons de bienfaisance au début de l'année d'imposition (montant 1A moins ligne 239)" },
  { 647, 647, 16, kInnerX, "250", "",   "Charitable donations transferred on an amalgamation or the wind-up of a subsidiary",                   "Dons de bienfaisance transférés lors d'une fusion ou de la liquidation d'une filiale" },
  { 683, 669, 30, kInnerX, "210", "",   "Total charitable donations made in the current year (include this amount on line 112 of Sch 1 Net Income (Loss) for Income Tax Purposes)",
                                        "Total des dons de bienfaisance faits dans l'année courante (incluez ce montant à la ligne 112 de l'annexe 1, Revenu net (perte nette) aux fins de l'impôt sur le revenu)" },
  { 707, 707, 16, kOuterX, "",    "1B", "Subtotal (line 250 plus line 210)",                                                                     "Sous-total (ligne 250 plus ligne 210)" },
  { 731, 731, 16, kOuterX, "",    "1C", "Subtotal (line 240 plus amount 1B)",                                                                    "Sous-total (ligne 240 plus montant 1B)" },
  { 755, 755, 16, kOuterX, "255", "",   "Adjustment for an acquisition of control  ",                                                             "Redressement pour acquisition de contrôle  " },
  { 779, 779, 16, kOuterX, "",    "1D", "Total charitable donations available (amount 1C minus amount on line 255) ",                            "Total des dons de bienfaisance disponibles (montant 1C moins ligne 255) " },
  { 816, 804, 28, kOuterX, "260", "",   "Amount applied in the current year against taxable income (cannot be more than amount 2H in Part 2)\n(enter on line 311 of the T2 return)",
                                        "Montant appliqué dans l'année courante en réduction du revenu imposable (ne peut pas dépasser le montant 2H de la partie 2)\n(inscrivez-le à la ligne 311 de la déclaration T2)" },
  { 840, 840, 16, kOuterX, "280", "",   "Charitable donations closing balance (amount 1D minus line 260)",                                      "Solde de fermeture des dons de bienfaisance (montant 1D moins ligne 260)" },
};

// The notes of the form, from y 130 down.
struct Note {
  int x;
  int y;
  int height;
  std::string_view text;
  std::string_view frText;
};

constexpr Note kNotes[] = {
  { 47, 130, 16, "•  For use by corporations to claim any of the following:", "•  Les sociétés utilisent cette annexe pour demander l'un des montants suivants :" },
  { 64, 146, 16, "- the eligible amount of charitable donations to qualified donees;", "- le montant admissible des dons de bienfaisance faits à des donataires reconnus;" },
  { 64, 162, 16, "- the Ontario, Nova Scotia, and British Columbia food donation tax credits for farmers", "- les crédits d'impôt de l'Ontario, de la Nouvelle-Écosse et de la Colombie-Britannique pour dons d'aliments faits par des agriculteurs" },
  { 64, 178, 16, "- the eligible amount of gifts of certified cultural property;", "- le montant admissible des dons de biens culturels certifiés;" },
  { 64, 194, 16, "– the eligible amount of gifts of certified ecologically sensitive land; or", "– le montant admissible des dons de fonds de terre écosensibles certifiés;" },
  { 64, 210, 16, "– the additional deduction for gifts of medicine made before March 22, 2017. ", "– la déduction supplémentaire pour dons de médicaments faits avant le 22 mars 2017. " },
  { 47, 230, 16, "•  All legislative references are to the federal Income Tax Act, unless stated otherwise", "•  Sauf indication contraire, tous les renvois législatifs se rapportent à la Loi de l'impôt sur le revenu fédérale" },
  { 47, 250, 30, "•  The eligible amount of a gift is the amount by which the fair market value of the gifted property exceeds the amount of an advantage, if any, for the gift.",
                 "•  Le montant admissible d'un don est l'excédent de la juste valeur marchande du bien donné sur le montant de l'avantage, s'il y a lieu, relatif au don." },
  { 47, 284, 44, "•  Donations and gifts are deductible and may be carried forward for five years. Gifts of certified ecologically sensitive land made after February 10, 2014, may be carried forward for ten years. The provincial food donation tax credits for farmers must be applied in the current year.",
                 "•  Les dons sont déductibles et peuvent être reportés sur les cinq années suivantes. Les dons de fonds de terre écosensibles faits après le 10 février 2014 peuvent être reportés sur dix ans. Les crédits d'impôt provinciaux pour dons d'aliments doivent être appliqués dans l'année courante." },
  { 47, 332, 30, "•  Use this schedule to show a transfer of unused amounts on an amalgamation or the wind-up of a subsidiary under subsections 87(1) and 88(1).",
                 "•  Utilisez cette annexe pour indiquer un transfert de montants inutilisés lors d'une fusion ou de la liquidation d'une filiale selon les paragraphes 87(1) et 88(1)." },
  { 47, 366, 16, "•  Subsection 110.1(1.2) provides as follows:", "•  Le paragraphe 110.1(1.2) prévoit ce qui suit :" },
  { 87, 382, 44, "– Where a particular corporation has undergone an acquisition of control, no corporation can claim a deduction for a gift made by the particular corporation before the acquisition of control.",
                 "– Si une société a fait l'objet d'une acquisition de contrôle, aucune société ne peut déduire un don fait par cette société avant l'acquisition de contrôle." },
  { 87, 428, 44, "– No corporation can claim a deduction for a gift made by a particular corporation after the acquisition of control under an arrangement that expected both the gift and the acquisition of control, unless the person acquiring control is the donee.",
                 "– Aucune société ne peut déduire un don fait après l'acquisition de contrôle selon un arrangement qui prévoyait le don et l'acquisition de contrôle, sauf si la personne qui acquiert le contrôle est le donataire." },
  { 47, 474, 30, "•  An eligible medical gift made before March 22, 2017, to a qualifying organization for activities outside Canada may qualify for an additional deduction, calculated in Part 5.",
                 "•  Un don de médicaments admissible fait avant le 22 mars 2017 à un organisme admissible pour des activités à l'étranger peut donner droit à une déduction supplémentaire, calculée à la partie 5." },
  { 47, 505, 16, "•  File one completed copy of this schedule with your T2 Corporation Income Tax Return.", "•  Produisez une copie remplie de cette annexe avec votre Déclaration de revenus des sociétés T2." },
  { 47, 521, 16, "•  For more information see the T2 Corporation Income Tax Guide.", "•  Pour en savoir plus, consultez le Guide T2 – Déclaration de revenus des sociétés." },
};
// clang-format on

void addHeading(PageBuilder& g) {
  g.label({.name = "seeLabel456", .at = {47, 8}, .size = {250, 16}, .text = "Canada Revenue Agency ", .frText = "Agence du revenu du Canada "});
  g.label({.name = "S2_33", .at = {160, 30}, .size = {480, 20}, .font = Fonts::Font4(), .text = "Charitable Donations And Gifts (2020 and later tax years) ",
           .frText = "Dons de bienfaisance et autres dons (années d'imposition 2020 et suivantes) ", .hAlign = 2});
  g.label({.name = "S2_34", .at = {640, 8}, .size = {132, 44}, .font = Fonts::Font12(), .text = "Schedule 2\nCode 2001\nProtected B when completed",
           .frText = "Annexe 2\nCode 2001\nProtégé B une fois rempli", .hAlign = 3});
}

void addIdentification(PageBuilder& g) {
  g.box({.at = {47, 60}, .size = {725, 62}, .caption = "", .frCaption = "", .rectType = 1});
  g.scriptLabel({.name = "seeScrLabel6", .at = {53, 66}, .size = {330, 50}, .text = "Corporation:\n  {0}", .frText = "Raison sociale :  {0}", .script = &S2T22025::S2_seeScrLabel6_Script});
  g.scriptLabel({.name = "seeScrLabel7", .at = {390, 66}, .size = {200, 50}, .text = "Business Number:\n {0}", .frText = "No d'entreprise : {0}", .script = &S2T22025::S2_seeScrLabel7_Script});
  g.scriptLabel({.name = "seeScrLabel9", .at = {600, 66}, .size = {165, 50}, .text = "Year End: \n {0}", .frText = "Fin de l'année:  {0}", .script = &S2T22025::S2_seeScrLabel9_Script});
}

void addNotes(PageBuilder& g) {
  bool first = true;
  for (const Note& note : kNotes) {
    const int width = 770 - note.x;
    g.label({.at = {note.x, note.y}, .size = {first ? 305 : width, note.height}, .frSize = Size{first ? 437 : width, note.height}, .text = note.text, .frText = note.frText});
    first = false;
  }
}

void addContinuityLabels(PageBuilder& g) {
  g.box({.at = {47, 554}, .size = {725, 320}, .caption = "Part 1 - Charitable donations", .frCaption = ""});
  for (const ContinuityRow& row : kRows) {
    const bool subtotal = row.letter == "1B" || row.letter == "1C";
    const int captionRight = (row.x == kInnerX ? 546 : 636) - 4;
    g.label({.at = {53, row.captionY}, .size = {captionRight - 53, row.captionHeight}, .text = row.text, .frText = row.frText, .hAlign = subtotal ? 3 : 1, .underline = !subtotal});
    if (!row.code.empty()) {
      g.label({.at = {row.x == kInnerX ? 546 : 636, row.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = row.code, .frText = row.code, .hAlign = 2});
    }
    if (!row.letter.empty()) g.label({.at = {750, row.y}, .size = {20, 16}, .text = row.letter, .frText = row.letter, .hAlign = 2});
  }
}

void addFooter(PageBuilder& g) {
  g.label({.name = "S2_124", .at = {47, 1022}, .size = {200, 15}, .font = Fonts::Font7(), .text = "Orvanta T2 SCH 2 E (20)", .frText = "Orvanta T2 SCH 2 F (07)"});
  g.label({.name = "seeLabel828", .at = {290, 1022}, .size = {250, 15}, .font = Fonts::Font7(), .text = "(Ce formulaire est disponible en français.) ", .frText = "Orvanta T2 SCH 2 F (07)", .hAlign = 2});
  g.label({.name = "S2_125", .at = {702, 1022}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 1 of 4", .frText = "Page 1 de 4", .hAlign = 3});
}

}  // namespace

morvane::Page* S2T22025::S2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "PrintT2S2", .Name = "S2",
                      .Title = "S2 Charities", .FTitle = "A2 Charités", .Tooltip = "S2 Charities", .FTooltip = "A2 Charités", .HelpID = "87000002"});
  const morvane::Formatter* number = Formats::NumericFormatter2();

  g.hidden({.name = "S2_1", .at = {1, 25}, .script = &S2_S2_1_Script});
  addHeading(g);
  g.hidden({.name = "S2_2", .at = {1, 42}, .script = &S2_S2_2_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S2_3", .at = {1, 59}, .script = &S2_S2_3_Script});
  g.function({.name = "S2_27", .at = {1, 76}, .script = &S2_S2_27_Script, .format = number});
  addIdentification(g);
  g.hidden({.name = "IncludeT2S2", .at = {1, 106}, .script = &S2_IncludeT2S2_Script});
  addNotes(g);

  // --- Part 1: every amount calculated.
  addContinuityLabels(g);
  g.field({.name = "S2_4", .at = {kOuterX, 575}, .size = {80, 16}, .script = &S2_S2_4_Script, .tabIndex = 33, .vAlign = 2, .jump = "DonationsWorkchart.CDUnusedYr6", .mesh = true});
  g.field({.name = "S2Line239", .at = {kOuterX, 599}, .size = {80, 16}, .script = &S2_S2Line239_Script, .tabIndex = 37, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line240", .at = {kOuterX, 623}, .size = {80, 16}, .script = &S2_S2Line240_Script, .tabIndex = 41, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line250", .at = {kInnerX, 647}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CDLine250", .tabIndex = 44, .vAlign = 2, .jump = "DonationsWorkchart.CDLine250", .mesh = true});
  g.field({.name = "S2Line210", .at = {kInnerX, 683}, .size = {80, 16}, .copyOf = "S2_S.CYCharities", .tabIndex = 48, .vAlign = 2, .jump = "S2_S.CYCharities", .mesh = true});
  g.field({.name = "S2LineC", .at = {kOuterX, 707}, .size = {80, 16}, .script = &S2_S2LineC_Script, .tabIndex = 50, .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineD", .at = {kOuterX, 731}, .size = {80, 16}, .script = &S2_S2LineD_Script, .tabIndex = 53, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line255", .at = {kOuterX, 755}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CDLine255", .tabIndex = 57, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_11", .at = {kOuterX, 779}, .size = {80, 16}, .script = &S2_S2_11_Script, .tabIndex = 59, .vAlign = 2, .mesh = true});
  // Line 260 is amount 2H of page 2, limited there.
  g.field({.name = "Charities", .at = {672, 816}, .size = {80, 16}, .copyOf = "S2_2.S2_25", .tabIndex = 63, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line280", .at = {kOuterX, 840}, .size = {80, 16}, .script = &S2_S2Line280_Script, .tabIndex = 66, .vAlign = 2, .mesh = true});

  // --- Footer.
  g.field({.name = "S2_26", .at = {309, 998}, .size = {198, 16}, .font = Fonts::Font7(), .script = &S2_S2_26_Script, .tabIndex = 67, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  addFooter(g);
  g.hidden({.name = "PrintT2S2", .at = {776, 1019}, .script = &S2_PrintT2S2_Script});

  for (const ContinuityRow& row : kRows) {
    const int x = row.y == 816 ? 672 : row.x;
    g.line({.from = {x, row.y + 15}, .to = {x + 80, row.y + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
