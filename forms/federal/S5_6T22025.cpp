// Schedule 5 Part 2, British Columbia: tax before credits, credits and net British Columbia tax.
#include "federal/S5_6T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kCaptionX = 52;
constexpr int kInnerLineX = 530;
constexpr int kInnerX = 560;
constexpr int kOuterLineX = 640;
constexpr int kOuterX = 670;
constexpr int kLetterX = 752;
constexpr int kLeftLineX = 410;
constexpr int kLeftX = 440;
constexpr int kHiddenX = 780;
constexpr int kFooterY = 1030;

// One amount of the page: its caption, line number or letter, and column.
struct AmountRow {
  int y;
  int height;
  int column;  // 0 inner, 1 outer, 2 left of the inner one
  std::string_view line;
  std::string_view letter;
  std::string_view frLetter;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr AmountRow kRows[] = {
  { 64, 16, 0, "240", "", "", "British Columbia tax before credits (from Schedule 427)", "Impôt de la Colombie-Britannique avant crédits (selon l'annexe 427)" },
  { 82, 16, 0, "241", "", "", "Recapture of BC SR&ED tax credit (from Form T666)", "Récupération du crédit d'impôt de la C.-B. pour la RS&DE (formulaire T666)" },
  { 100, 16, 1, "", "8A", "A10", "Gross British Columbia tax (line 240 plus line 241)", "Impôt brut de la Colombie-Britannique (ligne 240 plus ligne 241)" },
  { 118, 16, 0, "650", "", "", "British Columbia foreign tax credit (Schedule 21)", "Crédit d'impôt étranger de la Colombie-Britannique (annexe 21)" },
  { 136, 16, 0, "651", "", "", "British Columbia logging tax credit", "Crédit d'impôt de la Colombie-Britannique pour l'exploitation forestière" },
  { 154, 29, 0, "683", "", "", "British Columbia farmer's food donation tax credit (from schedule 2)", "Crédit d'impôt de la Colombie-Britannique pour dons d'aliments faits par des agriculteurs (annexe 2)" },
  { 185, 16, 0, "656", "", "", "British Columbia small business venture capital tax credit", "Crédit d'impôt de la C.-B. pour le capital de risque des petites entreprises" },
  { 203, 16, 2, "880", "", "", "Credit at the end of previous tax year", "Crédit à la fin de l'année d'imposition précédente" },
  { 221, 16, 2, "883", "", "", "Credit transferred on an amalgamation .", "Crédit transféré lors d'une fusion" },
  { 239, 16, 2, "881", "", "", "Current year credit  ", "Crédit de l'année courante  " },
  { 257, 16, 2, "882", "", "", "Certificate number (from Form SBVC 10)", "Numéro de certificat (formulaire SBVC 10)" },
  { 275, 16, 0, "659", "", "", "British Columbia SR&ED non-refundable tax credit (from Form T666)", "Crédit d'impôt non remboursable de la C.-B. pour la RS&DE (formulaire T666)" },
  { 293, 16, 1, "", "8B", "B10", "British Columbia non-refundable tax credits (total of lines 650, 651, 653, 683, 656, and 659) ", "Crédits d'impôt non remboursables de la C.-B. (total des lignes 650, 651, 653, 683, 656 et 659) " },
  { 311, 29, 1, "", "8C", "C10", "Total BC tax payable before refundable tax credits (amount 8A minus amount 8B) (if negative enter \"0\") ", "Impôt total de la C.-B. à payer avant les crédits d'impôt remboursables (montant A10 moins montant B10) (si le résultat est négatif, inscrivez « 0 ») " },
  { 342, 16, 0, "670", "", "", "British Columbia qualifying environmental trust tax credit", "Crédit d'impôt de la C.-B. pour fiducies pour l'environnement admissibles" },
  { 360, 29, 0, "671", "", "", "British Columbia film and television tax credit (from Form T1196)", "Crédit d'impôt de la C.-B. pour la production cinématographique et télévisuelle (formulaire T1196)" },
  { 391, 16, 0, "672", "", "", "British Columbia production services tax credit (from Form T1197)", "Crédit d'impôt de la C.-B. pour services de production (formulaire T1197)" },
  { 409, 16, 0, "673", "", "", "British Columbia mining exploration tax credit (from Schedule 421)", "Crédit d'impôt de la C.-B. pour l'exploration minière (annexe 421)" },
  { 427, 16, 0, "674", "", "", "British Columbia SR&ED refundable tax credit (T666)", "Crédit d'impôt remboursable de la C.-B. pour la RS&DE (T666)" },
  { 445, 29, 0, "665", "", "", "British Columbia book publishing tax credit (amount on line 886 multiplied by 90%)", "Crédit d'impôt de la C.-B. pour l'édition de livres (montant de la ligne 886 multiplié par 90 %)" },
  { 476, 42, 2, "886", "", "", "Base amount of Publishing Support contributions received in the tax year (excluding other supplementary amounts such as the export and recovery supplement) ", "Montant de base des contributions d'aide à l'édition reçues dans l'année (sauf les suppléments comme celui pour l'exportation et la relance) " },
  { 520, 16, 0, "679", "", "", "British Columbia training tax credit (Schedule 428)", "Crédit d'impôt de la C.-B. pour la formation (annexe 428)" },
  { 538, 16, 0, "680", "", "", "British Columbia interactive digital media tax credit (from Schedule 429)", "Crédit d'impôt de la C.-B. pour les produits multimédias interactifs (annexe 429)" },
  { 556, 29, 0, "681", "", "", "British Columbia shipbuilding and ship repair industry tax credit (from S430)", "Crédit d'impôt de la C.-B. pour l'industrie de la construction et de la réparation navales (annexe 430)" },
  { 587, 16, 0, "685", "", "", "British Columbia clean buildings tax credit", "Crédit d'impôt de la C.-B. pour les bâtiments propres" },
  { 605, 16, 2, "884", "", "", "Certificate number", "Numéro de certificat" },
  { 623, 16, 1, "", "8D", "D10", "British Columbia refundable tax credits (total of lines 670 to 674, 679 to 681, 665 and 685)", "Crédits d'impôt remboursables de la C.-B. (total des lignes 670 à 674, 679 à 681, 665 et 685)" },
  { 641, 44, 1, "244", "", "", "Net British Columbia tax payable or refundable credit (amount 8C minus amount 8D) ", "Impôt net de la C.-B. à payer ou crédit remboursable (montant C10 moins montant D10)" },
};
// clang-format on

// Line 244 closes the page: its caption stands out, and a note under it says
// where the net amount goes.
constexpr std::string_view kNetLine = "244";
constexpr std::string_view kNetNote = "(if a credit, enter amount in brackets) Include this amount on line 255 on page 8.";
constexpr std::string_view kNetFrNote = "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8.";

constexpr int kBoxBottom = 696;

// Certificate numbers are texts in their own boxes: no amount rule under them.
constexpr std::string_view kCertificateLines[] = {"882", "884"};

bool isCertificateLine(std::string_view line) {
  for (std::string_view certificate : kCertificateLines) {
    if (certificate == line) return true;
  }
  return false;
}

void addLabels(PageBuilder& g) {
  g.label({.at = {52, 8}, .size = {560, 18}, .font = Fonts::Font4(), .text = "Part 2 – Provincial and territorial tax payable, tax credits, and rebates (continued)",
           .frText = "Section 2 : Crédits et dégrèvements d'impôts provinciaux et territoriaux - suite"});
  g.label({.at = {620, 8}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.box({.at = {44, 40}, .size = {730, kBoxBottom - 40}, .caption = "British Columbia", .frCaption = "British Columbia"});
  for (const AmountRow& row : kRows) {
    const int fieldY = row.y + row.height - 16;
    const int lineX = row.column == 1 ? kOuterLineX : row.column == 2 ? kLeftLineX : kInnerLineX;
    const int x = row.column == 1 ? kOuterX : row.column == 2 ? kLeftX : kInnerX;
    const int captionRight = lineX - 6;
    if (row.line == kNetLine) {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, 14}, .font = Fonts::Font2(), .text = row.text, .frText = row.frText, .underline = true});
      g.label({.at = {kCaptionX, row.y + 14}, .size = {captionRight - kCaptionX, row.height - 14}, .text = kNetNote, .frText = kNetFrNote, .vAlign = 1});
    } else {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, row.height}, .text = row.text, .frText = row.frText, .underline = !row.line.empty()});
    }
    if (!row.line.empty()) lineNumberBox(g, {lineX, fieldY}, row.line);
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    if (!isCertificateLine(row.line)) g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 7 of 8", .frText = "Page 6 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_6T22025::S5_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_6_34", .Name = "S5_6",
                      .Title = "S5 Prov Credits - BC", .FTitle = "A5 Crédits prov. - CB", .Tooltip = "S5 Prov Credits - BC", .FTooltip = "A5 Crédits prov. - CB", .HelpID = "87000004"});
  addLabels(g);

  g.hidden({.name = "BCFTCLimit", .at = {kHiddenX, 60}, .copyOf = "S5_6.S5_6_4"});
  g.hidden({.name = "ProvTaxe", .at = {kHiddenX, 78}, .copyOf = "S5_6.S5Line244"});
  g.function({.name = "S5_6_33", .at = {kHiddenX, 96}, .script = &S5_6_S5_6_33_Script});
  g.hidden({.name = "IncludeBCS5", .at = {kHiddenX, 118}, .script = &S5_6_IncludeBCS5_Script});
  g.field({.name = "S5Line240", .at = {kInnerX, 64}, .size = {81, 16}, .copyOf = "S427_After.BCLineC2_After", .tabIndex = 12, .vAlign = 2, .jump = "S427_After.BCLineC2_After", .mesh = true});
  g.field({.name = "S5Line241", .at = {kInnerX, 82}, .size = {81, 16}, .copyOf = "T666_4.BCSRED_Part10LineFF", .tabIndex = 15, .vAlign = 2, .jump = "T666_4.BCSRED_Part10LineFF", .mesh = true});
  g.field({.name = "S5_6_4", .at = {kOuterX, 100}, .size = {81, 16}, .script = &S5_6_S5_6_4_Script, .tabIndex = 18, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line650", .at = {kInnerX, 118}, .size = {81, 16}, .copyOf = "FTC_NB.BCClaim", .tabIndex = 21, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line651", .at = {kInnerX, 136}, .size = {81, 16}, .tabIndex = 24, .mesh = true});
  g.field({.name = "BCFarmerFood", .at = {kInnerX, 167}, .size = {81, 16}, .script = &S5_6_BCFarmerFood_Script, .tabIndex = 27, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line656", .at = {kInnerX, 185}, .size = {81, 16}, .script = &S5_6_S5Line656_Script, .tabIndex = 30, .dataEntry = true, .calculated = false, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S5Line880", .at = {kLeftX, 203}, .size = {107, 16}, .tabIndex = 33, .mesh = true});
  g.field({.name = "S5Line883", .at = {kLeftX, 221}, .size = {107, 16}, .tabIndex = 36, .mesh = true});
  g.field({.name = "S5Line881", .at = {kLeftX, 239}, .size = {107, 16}, .tabIndex = 39, .mesh = true});
  g.field({.name = "S5Line882", .at = {kLeftX, 257}, .size = {107, 16}, .tabIndex = 42, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::NumericTextFormatter5()});
  g.field({.name = "S5Line659", .at = {kInnerX, 275}, .size = {81, 16}, .copyOf = "T666_2.BCSRED_Part5LineP", .tabIndex = 45, .vAlign = 2, .jump = "T666_2.BCSRED_Part5LineP", .mesh = true});
  g.field({.name = "S5_6_19", .at = {kOuterX, 293}, .size = {81, 16}, .script = &S5_6_S5_6_19_Script, .tabIndex = 48, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC10", .at = {kOuterX, 324}, .size = {81, 16}, .script = &S5_6_S5LineC10_Script, .tabIndex = 51, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line670", .at = {kInnerX, 342}, .size = {81, 16}, .tabIndex = 54, .mesh = true});
  g.field({.name = "S5Line671", .at = {kInnerX, 373}, .size = {81, 16}, .tabIndex = 57, .mesh = true});
  g.field({.name = "S5Line672", .at = {kInnerX, 391}, .size = {81, 16}, .tabIndex = 60, .mesh = true});
  g.field({.name = "S5Line673", .at = {kInnerX, 409}, .size = {81, 16}, .tabIndex = 63, .mesh = true});
  g.field({.name = "S5Line674", .at = {kInnerX, 427}, .size = {81, 16}, .copyOf = "T666_2.BCSRED_Part4LineF", .tabIndex = 66, .vAlign = 2, .jump = "T666_2.BCSRED_Part4LineF", .mesh = true});
  g.field({.name = "S5Line665", .at = {kInnerX, 458}, .size = {81, 16}, .script = &S5_6_S5Line665_Script, .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line886", .at = {kLeftX, 502}, .size = {84, 16}, .tabIndex = 72, .mesh = true});
  g.field({.name = "S5Line679", .at = {kInnerX, 520}, .size = {81, 16}, .tabIndex = 75, .mesh = true});
  g.field({.name = "S5Line680", .at = {kInnerX, 538}, .size = {81, 16}, .tabIndex = 78, .mesh = true});
  g.field({.name = "S5Line681", .at = {kInnerX, 569}, .size = {81, 16}, .tabIndex = 81, .mesh = true});
  g.field({.name = "S5Line685", .at = {kInnerX, 587}, .size = {81, 16}, .tabIndex = 84, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter16()});
  g.field({.name = "S5Line884", .at = {kLeftX, 605}, .size = {84, 16}, .tabIndex = 87, .hAlign = 3, .mesh = true, .format = Formats::TextFormatter5()});
  g.field({.name = "S5_6_29", .at = {kOuterX, 623}, .size = {81, 16}, .script = &S5_6_S5_6_29_Script, .tabIndex = 90, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line244", .at = {kOuterX, 669}, .size = {81, 16}, .script = &S5_6_S5Line244_Script, .tabIndex = 93, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_6_34", .at = {kHiddenX, 136}, .script = &S5_6_S5_6_34_Script});
  g.field({.name = "S5_6_35", .at = {256, kFooterY}, .size = {303, 16}, .font = Fonts::Font7(), .script = &S5_6_S5_6_35_Script, .tabIndex = 96, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
