// Schedule 33 page 1, "S33 Taxable Capital": the heading, the instructions
// and Part 1, the capital for the year, drawn by the page itself.
#include "federal/SCH33T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH33T22025;

namespace {

constexpr int kAmountX = 595;
constexpr int kTotalX = 689;
constexpr int kBoxX = 561;

// A numbered line of Part 1: its text (rows high, the amount on the last
// row), its number and its field, entered or proposed from the GIFI.
struct PartOneLine {
  std::string_view number;
  std::string_view field;
  morvane::ScriptFn proposal;
  int tabIndex;
  int y;
  int rows;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr PartOneLine kAddedLines[] = {
  { "101", "S33Line101", &S::SCH33_S33Line101_Script, 33, 282, 1, "Reserves that have not been deducted in computing income for the year under Part I",
                                                                   "Réserves non déduites pour l'année en vertu de la partie I" },
  { "103", "S33Line103", &S::SCH33_S33Line103_Script, 38, 306, 1, "Capital stock (or members' contributions if incorporated without share capital)",
                                                                   "Capital-actions (ou l'apport des membres selon le cas)" },
  { "104", "S33Line104", &S::SCH33_S33Line104_Script, 42, 330, 1, "Retained earnings", "Bénéfices non répartis" },
  { "105", "S33Line105", &S::SCH33_S33Line105_Script, 47, 354, 1, "Contributed Surplus", "Surplus d'apport" },
  { "106", "S33Line106", &S::SCH33_S33Line106_Script, 50, 378, 1, "Any other surpluses", "Tout autre surplus" },
  { "107", "S33Line107", nullptr,                     53, 402, 1, "Deferred unrealized foreign exchange gains",
                                                                   "Gains de change différés non réalisés à la fin de l'année" },
  { "108", "S33Line108", &S::SCH33_S33Line108_Script, 56, 426, 1, "All loans and advances to the corporation", "Prêts et avances consentis à la société" },
  { "109", "S33Line109", &S::SCH33_S33Line109_Script, 59, 466, 2,
    "All indebtedness of the corporation represented by bonds, debentures, notes, mortgages, hypothecary claims, bankers' acceptances, or similar obligations",
    "Dettes de la société constatées par des obligations, débentures, billets, hypothèques, créances hypothécaires, acceptations bancaires ou titres semblables" },
  { "110", "S33Line110", &S::SCH33_S33Line110_Script, 62, 490, 1, "Any dividends declared but not paid by the corporation before the end of the year.",
                                                                   "Dividendes déclarés mais ne sont pas versés avant la fin de l'année" },
  { "111", "S33Line111", nullptr,                     65, 530, 2,
    "All other indebtedness of the corporation (other than any indebtedness for a lease) that has been outstanding for more than 365 days before the end of the year",
    "Toutes les autres dettes de la société (sauf les dettes relatives à un bail) en souffrance depuis plus de 365 jours avant la fin de l'année" },
  { "112", "S33Line112", nullptr,                     68, 578, 3,
    "The total of all amounts, each of which is the amount, if any, in respect of a partnership in which the corporation held a membership interest at the end of the year, either directly or indirectly through another partnership (see note below)",
    "Le total des montants représentant chacun l'excédent relatif à une société de personnes dont la société était un associé à la fin de l'année, directement ou par l'intermédiaire d'une autre société de personnes (voir la remarque ci-dessous)" },
};

constexpr PartOneLine kDeductedLines[] = {
  { "121", "S33Line121", nullptr,                     76, 643, 1, "Deferred tax debit balance at end of the year",
                                                                   "Solde débiteur de l'impôt différé à la fin de l'année" },
  { "122", "S33Line122", nullptr,                     79, 684, 2,
    "Any deficit deducted in computing its shareholders' equity (including, for this purpose, the amount of any provision for the redemption of preferred shares) at the end of the yr",
    "Tout déficit déduit dans le calcul de l'avoir des actionnaires" },
  { "123", "S33Line123", nullptr,                     82, 737, 3,
    "Any amount deducted under subsection 135(1) in computing income under Part I for the year, as long as the amount may reasonably be regarded as being included in any of lines 101 to 112 above",
    "Tout montant déduit en vertu du paragraphe 135(1) dans le calcul du revenu de l'année selon la partie I, dans la mesure où il est raisonnable de considérer qu'il est inclus à l'une des lignes 101 à 112 ci-dessus" },
  { "124", "S33Line124", &S::SCH33_S33Line124_Script, 85, 761, 1, "The amount of deferred unrealized foreign exchange losses at the end of the year",
                                                                   "Pertes sur change étranger non réalisées différées" },
};

// The instructions, then the note for non-residents.
struct Instruction {
  int y;
  int height;
  std::string_view text;
  std::string_view frText;
};

constexpr Instruction kInstructions[] = {
  { 90, 31, "• Use this schedule to determine if the total taxable capital employed in Canada of the corporation (other than a financial institution or an insurance corporation) and its related corporations is greater than $10,000,000.",
            "• Utilisez cette annexe pour déterminer si le total du capital imposable utilisé au Canada de la société (autre qu'une institution financière ou une compagnie d'assurance) et des sociétés liées est supérieur à 10 000 000 $." },
  { 121, 30, "• If the total taxable capital employed in Canada is greater than $10,000,000, file a completed Schedule 33 with your T2 return no later than six months from the end of the tax year.",
             "• Les renvois législatifs visent la Loi de l'impôt sur le revenu et le Règlement de l'impôt sur le revenu." },
  { 151, 16, "• All legislative references are to the Income Tax Act and the Income Tax Regulations.",
             "• Les termes utilisés ont le sens que leur donne le paragraphe 181(1)." },
  { 167, 20, "• This schedule uses the terms defined by subsection 181(1).",
             "• Les montants sont déterminés selon les valeurs comptables prévues au paragraphe 181(3)." },
  { 187, 30, "• The carrying values of the amounts are determined on the basis described in subsection 181(3).",
             "• Si le total dépasse 10 000 000 $, produisez l'annexe 33 remplie avec la déclaration T2 au plus tard six mois après la fin de l'année d'imposition." },
};
// clang-format on

void addHeading(PageBuilder& g) {
  g.label({.name = "seeLabel867", .at = {48, 24}, .size = {535, 40}, .font = Fonts::Font4(),
           .text = "Taxable Capital Employed In Canada -- Large Corporations (2014 and later tax years)",
           .frText = "CAPITAL IMPOSABLE DES GRANDES SOCIETES "});
  g.label({.at = {599, 22}, .size = {171, 45}, .font = Fonts::Font7(), .text = "Schedule 33\nCode 1402\nProtected B when completed",
           .frText = "Annexe 33", .hAlign = 3});
  g.scriptLabel({.name = "SCH33_42", .at = {49, 69}, .size = {337, 16}, .text = "Corporation:  {0}", .frText = "Raison sociale :  {0}",
                 .script = &S::SCH33_SCH33_42_Script});
  g.scriptLabel({.name = "SCH33_43", .at = {450, 69}, .size = {126, 16}, .frSize = Size{115, 16}, .text = "Business Number: {0}",
                 .frText = "No d'entreprise : {0}", .hAlign = 3, .script = &S::SCH33_SCH33_43_Script});
  g.scriptLabel({.name = "SCH33_44", .at = {683, 69}, .size = {83, 16}, .frSize = Size{112, 16}, .text = "Year End:  {0}",
                 .frText = "Fin de l'année :  {0}", .hAlign = 3, .script = &S::SCH33_SCH33_44_Script});
  for (const Instruction& instruction : kInstructions) {
    g.label({.at = {60, instruction.y}, .size = {710, instruction.height}, .font = Fonts::Font48(), .text = instruction.text,
             .frText = instruction.frText});
  }
  g.label({.at = {49, 217}, .size = {720, 26}, .font = Fonts::Font48(),
           .text = "A corporation that was a non-resident of Canada throughout the year and carried on business through a permanent establishment in Canada should go to Part 4, \"Taxable Capital Employed in Canada\".",
           .frText = "Une société qui n'a pas résidé au Canada tout au long de l'année et qui exploitait une entreprise par l'entremise d'un établissement stable au Canada doit passer à la section 4, « Capital imposable utilisé au Canada »."});
}

void addLine(PageBuilder& g, const PartOneLine& line, int textX) {
  const int top = line.y - 16 * (line.rows - 1);
  g.label({.at = {textX, top}, .size = {499, 16 * line.rows}, .text = line.text, .frText = line.frText, .underline = true});
  lineNumberBox(g, {kBoxX, line.y}, line.number, {31, 15});
  g.line({{kAmountX, line.y + 15}, {kAmountX + 81, line.y + 15}});
}

void addNotesAndFooter(PageBuilder& g) {
  g.label({.at = {55, 831}, .size = {710, 32}, .font = Fonts::Font7(),
           .text = "Note: Line 112 is determined by the formula (A – B) x C/D (as per paragraph 181.2(3)(g)) where: A) is the total of the partnership's amounts that would be determined for lines 101, 107, 108, 109 and 111 if those lines applied to partnerships, without amounts owing to member corporations or partnerships;",
           .frText = "Remarque : Le montant de la ligne 112 est déterminé selon la formule (A – B) x C/D (alinéa 181.2(3)g)), où : A) est le total des montants de la société de personnes qui seraient déterminés aux lignes 101, 107, 108, 109 et 111 si ces lignes s'appliquaient aux sociétés de personnes;"});
  g.label({.at = {55, 866}, .size = {710, 32}, .font = Fonts::Font7(),
           .text = "B) is the partnership's deferred unrealized foreign exchange losses at the end of the period; C) is the corporation's share of the partnership's income or loss for the period;",
           .frText = "B) représente les pertes de change différées non réalisées de la société de personnes à la fin de l'exercice; C) est la part du revenu ou de la perte de la société de personnes revenant à la société;"});
  g.label({.at = {55, 901}, .size = {710, 16}, .font = Fonts::Font7(), .text = "D) is the partnership's income or loss for the period.",
           .frText = "D) est le revenu ou la perte de la société de personnes pour l'exercice."});
  g.label({.at = {8, 1030}, .size = {160, 14}, .font = Fonts::Font7(), .text = "Orvanta T2S(33) E (15)", .frText = "Orvanta T2S(33) F (10)"});
  g.label({.at = {176, 1030}, .size = {500, 14}, .font = Fonts::Font20(),
           .text = "Vous pouvez obtenir ce formulaire en français à canada.ca/arc-formulaires ou au 1-800-959-7775.",
           .frText = "Orvanta T2 SCH 2 F (07)"});
  g.label({.at = {727, 1030}, .size = {69, 14}, .frSize = Size{73, 14}, .font = Fonts::Font7(), .text = "Page 1 of 3", .frText = "Page 1 de 3",
           .hAlign = 3});
}

}  // namespace

morvane::Page* SCH33T22025::SCH33_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "SCH33_39", .Name = "SCH33",
                      .Title = "S33 Taxable Capital", .FTitle = "A33 Capital imposable", .Tooltip = "S33 Taxable Capital",
                      .FTooltip = "A33 Capital imposable"});
  addHeading(g);
  // Hidden: the schedule-required flag for filing, residence, the filing
  // copies, the print flag and the Nova Scotia page function.
  g.hidden({.name = "SCH33_1", .at = {1, 5}, .script = &SCH33_SCH33_1_Script});
  g.hidden({.name = "SCH33_2", .at = {1, 22}, .script = &SCH33_SCH33_2_Script});
  g.hidden({.name = "SCH33_3", .at = {1, 39}, .script = &SCH33_SCH33_3_Script});
  g.hidden({.name = "SCH33_4", .at = {1, 56}, .script = &SCH33_SCH33_4_Script});
  g.hidden({.name = "SCH33_6", .at = {1, 73}, .script = &SCH33_SCH33_6_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_8", .at = {1, 90}, .script = &SCH33_SCH33_8_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_10", .at = {1, 107}, .script = &SCH33_SCH33_10_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_12", .at = {1, 124}, .script = &SCH33_SCH33_12_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_14", .at = {1, 141}, .script = &SCH33_SCH33_14_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_16", .at = {1, 158}, .script = &SCH33_SCH33_16_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_18", .at = {1, 175}, .script = &SCH33_SCH33_18_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_20", .at = {1, 192}, .script = &SCH33_SCH33_20_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_22", .at = {1, 209}, .script = &SCH33_SCH33_22_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_24", .at = {1, 226}, .script = &SCH33_SCH33_24_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_26", .at = {1, 243}, .script = &SCH33_SCH33_26_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_29", .at = {1, 260}, .script = &SCH33_SCH33_29_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_31", .at = {1, 277}, .script = &SCH33_SCH33_31_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_33", .at = {1, 294}, .script = &SCH33_SCH33_33_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_35", .at = {1, 311}, .script = &SCH33_SCH33_35_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_38", .at = {1, 328}, .script = &SCH33_SCH33_38_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "SCH33_39", .at = {1, 345}, .copyOf = "SCH33_3.PrintT2147"});
  g.function({.name = "SCH33_41", .at = {1, 362}, .script = &SCH33_SCH33_41_Script});

  g.box({.at = {48, 246}, .size = {727, 755}, .caption = "Part 1 - Capital", .frCaption = "Partie 1 - Capital"});
  g.label({.at = {55, 266}, .size = {499, 16}, .text = "Add:  the following year-end amount",
           .frText = "Additionner les montants suivants à fin de l'année:"});
  for (const PartOneLine& line : kAddedLines) {
    addLine(g, line, 55);
    g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .font = Fonts::Font3(), .script = line.proposal,
             .tabIndex = line.tabIndex, .dataEntry = true, .calculated = false, .format = Formats::CurrencyFormatter1()});
  }
  g.label({.at = {417, 610}, .size = {172, 16}, .text = "Subtotal (add lines 101 to 112)", .frText = "Total partiel", .hAlign = 3});
  g.field({.name = "seeCalc148", .at = {kAmountX, 610}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_seeCalc148_Script,
           .tabIndex = 70, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S33LineA", .at = {kTotalX, 610}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_S33LineA_Script,
           .tabIndex = 71, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.at = {781, 610}, .size = {12, 16}, .text = "A", .frText = "A"});
  g.line({{kAmountX, 625}, {kAmountX + 81, 625}});
  g.line({{kTotalX, 625}, {kTotalX + 81, 625}});

  g.label({.at = {56, 627}, .size = {499, 16}, .text = "Deduct the following amounts:", .frText = "Moins:"});
  for (const PartOneLine& line : kDeductedLines) {
    addLine(g, line, 56);
    g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .font = Fonts::Font3(), .script = line.proposal,
             .tabIndex = line.tabIndex, .dataEntry = true, .calculated = false, .format = Formats::CurrencyFormatter1()});
  }
  g.label({.at = {417, 785}, .size = {172, 16}, .text = "Subtotal (add lines 121 to 124)", .frText = "Total partiel", .hAlign = 3});
  g.field({.name = "seeCalc149", .at = {kAmountX, 785}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_seeCalc149_Script,
           .tabIndex = 87, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S33LineB", .at = {kTotalX, 785}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_S33LineB_Script,
           .tabIndex = 88, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.at = {781, 785}, .size = {12, 16}, .text = "B", .frText = "B"});
  g.line({{kAmountX, 800}, {kAmountX + 81, 800}});
  g.line({{kTotalX, 800}, {kTotalX + 81, 800}});

  g.label({.at = {55, 809}, .size = {595, 16}, .font = Fonts::Font2(),
           .text = "Capital for the year  (amount A minus amount B) (if negative, enter 0)",
           .frText = "Capital pour l'année d'imposition (montant A moins montant B; zéro si négatif) "});
  lineNumberBox(g, {655, 809}, "190", {31, 15});
  g.field({.name = "S33Line190", .at = {kTotalX, 809}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_S33Line190_Script,
           .tabIndex = 92, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.line({{kTotalX, 824}, {kTotalX + 81, 824}});
  addNotesAndFooter(g);
  g.field({.name = "SCH33_40", .at = {322, 1006}, .size = {228, 16}, .font = Fonts::Font7(), .script = &SCH33_SCH33_40_Script, .tabIndex = 99,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
