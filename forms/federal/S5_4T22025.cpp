// Schedule 5 Part 2, Ontario: basic tax, credits in the form's order and net Ontario tax.
#include "federal/S5_4T22025.h"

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
  { 64, 16, 0, "270", "", "", "Ontario basic income tax (from Schedule 500)", "Impôt de base de l'Ontario (selon l'annexe 500)" },
  { 82, 16, 0, "402", "", "", "Ontario small business deduction (from Schedule 500) ", "Déduction accordée aux petites entreprises de l'Ontario (selon l'annexe 500) " },
  { 100, 16, 1, "", "5A", "A6", "Subtotal (line 270 minus line 402) ", "Sous-total (ligne 270 moins ligne 402) " },
  { 118, 16, 0, "276", "", "", "Ontario transitional tax debits and credits (from Schedule 506)", "Débits et crédits d'impôt transitoires de l'Ontario ­ annexe 506" },
  { 136, 16, 0, "277", "", "", "Recapture of ON research and development tax credit (from Schedule 508)", "Récupération du crédit d'impôt de l'Ontario pour la recherche et le développement ­ annexe 508" },
  { 154, 16, 0, "281", "", "", "Repayment of Ontario made manufacturing investment tax credit", "Remboursement du crédit d'impôt de l'Ontario pour l'investissement dans la fabrication" },
  { 172, 16, 1, "", "5B", "B6", "Subtotal (line 276 plus line 277 plus line 281)", "Sous-total (ligne 276 plus ligne 277 plus ligne 281)" },
  { 190, 16, 1, "", "5C", "C6", "Gross Ontario tax (amount 5A plus amount 5B)", "Impôt brut de l'Ontario (montant A6 plus montant B6)" },
  { 208, 16, 0, "406", "", "", "Ontario tax credit for manufacturing and processing (Schedule 502)", "Crédit d'impôt de l'Ontario pour la fabrication et la transformation ­ annexe 502" },
  { 226, 16, 0, "408", "", "", "Ontario foreign tax credit (from Schedule 21)", "Crédit d'impôt étranger de l'Ontario ­ annexe 21" },
  { 244, 16, 0, "410", "", "", "Ontario credit union tax reduction (from Schedule 500)", "Réduction d'impôt de l'Ontario pour les caisses de crédit ­ annexe 500" },
  { 262, 16, 0, "415", "", "", "Ontario political contributions tax credit (from Schedule 525)", "Crédit d'impôt de l'Ontario pour contributions politiques ­ annexe 525" },
  { 280, 16, 1, "", "5D", "D6", "Ontario non-refundable tax credits (total of lines 404 to 415) ", "Crédits d'impôt non remboursables de l'Ontario (total des lignes 404 à 415) " },
  { 298, 16, 1, "", "5E", "E6", "Subtotal (amount 5C minus amount 5D) (if negative, enter \"0\") ", "Sous-total (montant C6 moins montant D6) (si le résultat est négatif, inscrivez « 0 ») " },
  { 316, 16, 1, "416", "", "", "Ontario research and development tax credit (from Schedule 508)", "Crédit d'impôt de l'Ontario pour la recherche et le développement ­ annexe 508" },
  { 334, 42, 1, "", "5F", "F6", "Ontario corporate income tax payable before Ontario corporate minimum tax credit and Ontario community food program donation tax credit for farmers (amount 5E minus line 416) (if negative, enter \"0\")", "Impôt de l'Ontario sur le revenu des sociétés à payer avant le crédit pour l'impôt minimum sur les sociétés de l'Ontario et le crédit d'impôt pour dons aux programmes alimentaires communautaires de l'Ontario (montant E6 moins ligne 416) (si le résultat est négatif, inscrivez « 0 »)" },
  { 378, 16, 1, "418", "", "", "Ontario corporate minimum tax credit (from Schedule 510)", "Crédit pour l'impôt minimum sur les sociétés de l'Ontario ­ annexe 510" },
  { 396, 16, 1, "420", "", "", "Ontario community food program donation tax credit for farmers (from Schedule 2)", "Crédit d'impôt de l'Ontario pour dons aux programmes alimentaires communautaires ­ annexe 2" },
  { 414, 29, 1, "", "5G", "G6", "ON corporate income tax payable (amount 5F minus the total of lines 418 and 420) (if negative enter \"0\")", "Impôt de l'Ontario sur le revenu des sociétés à payer (montant F6 moins le total des lignes 418 et 420) (si le résultat est négatif, inscrivez « 0 »)" },
  { 445, 16, 0, "278", "", "", "Ontario corporate minimum tax (from Schedule 510)", "Impôt minimum sur les sociétés de l'Ontario ­ annexe 510" },
  { 463, 16, 0, "280", "", "", "Ontario special additional tax on life insurance corporations (from Schedule 512)", "Impôt supplémentaire spécial de l'Ontario sur les sociétés d'assurance-vie ­ annexe 512" },
  { 481, 16, 1, "", "5H", "H6", "Subtotal (line 278 plus line 280) ", "Sous-total (ligne 278 plus ligne 280) " },
  { 499, 16, 1, "", "5I", "I6", "Total Ontario tax payable before refundable tax credits (amount 5G plus amount 5H)", "Impôt total de l'Ontario à payer avant les crédits d'impôt remboursables (montant G6 plus montant H6)" },
  { 517, 16, 0, "450", "", "", "Ontario qualifying environmental trust tax credit", "Crédit d'impôt de l'Ontario pour fiducies pour l'environnement admissibles" },
  { 535, 16, 0, "452", "", "", "Ontario co-operative education tax credit (from Schedule 550)", "Crédit d'impôt de l'Ontario pour l'éducation coopérative ­ annexe 550" },
  { 553, 16, 0, "456", "", "", "Ontario computer animation and special effects tax credit (from Schedule 554) ", "Crédit d'impôt de l'Ontario pour les effets spéciaux et l'animation informatiques ­ annexe 554" },
  { 571, 16, 0, "458", "", "", "Ontario film and television tax credit (from Schedule 556)", "Crédit d'impôt de l'Ontario pour la production cinématographique et télévisuelle ­ annexe 556" },
  { 589, 16, 0, "460", "", "", "Ontario production services tax credit (from Schedule 558)", "Crédit d'impôt de l'Ontario pour les services de production ­ annexe 558" },
  { 607, 16, 0, "462", "", "", "Ontario interactive digital media tax credit (from Schedule 560)", "Crédit d'impôt de l'Ontario pour les produits multimédias numériques interactifs ­ annexe 560" },
  { 625, 16, 0, "466", "", "", "Ontario book publishing tax credit (from Schedule 564)", "Crédit d'impôt de l'Ontario pour les maisons d'édition ­ annexe 564" },
  { 643, 16, 0, "468", "", "", "Ontario innovation tax credit (from Schedule 566)", "Crédit d'impôt de l'Ontario à l'innovation ­ annexe 566" },
  { 661, 16, 0, "470", "", "", "Ontario business-research institute tax credit (from Schedule 568)", "Crédit d'impôt de l'Ontario pour les instituts de recherche ­ annexe 568" },
  { 679, 29, 0, "472", "", "", "Ontario regional opportunities investment tax credit (from Schedule 570)", "Crédit d'impôt de l'Ontario pour l'investissement dans les possibilités régionales ­ annexe 570" },
  { 710, 16, 0, "474", "", "", "Ontario Made Manufacturing Investment Tax Credit (from Schedule 572)", "Crédit d'impôt de l'Ontario pour l'investissement dans la fabrication ­ annexe 572" },
  { 728, 16, 1, "", "5J", "J6", "Ontario refundable tax credits (total of lines 450 to 474) ", "Crédits d'impôt remboursables de l'Ontario (total des lignes 450 à 474) " },
  { 746, 44, 1, "290", "", "", "Net Ontario tax payable or refundable credit (amount 5I minus amount 5J)", "Impôt net de l'Ontario à payer ou crédit remboursable" },
};
// clang-format on

// Line 290 closes the page: its caption stands out, and a note under it says
// where the net amount goes.
constexpr std::string_view kNetLine = "290";
constexpr std::string_view kNetNote = "(if a credit, enter amount in brackets). Include this amount on line 255 on page 8.";
constexpr std::string_view kNetFrNote =
    "(montant I6 moins montant J6 - s'il s'agit d'un crédit, inscrivez-le entre parenthèses) Incluez ce montant à la ligne 255 de la page 8. ";

constexpr int kBoxBottom = 800;

void addLabels(PageBuilder& g) {
  g.label({.at = {52, 8}, .size = {560, 18}, .font = Fonts::Font4(), .text = "Part 2:   Provincial and territorial tax payable, tax credits, and rebates (continued)",
           .frText = "Section 2 : Crédits et dégrèvements d'impôts provinciaux et territoriaux"});
  g.label({.at = {620, 8}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.box({.at = {44, 40}, .size = {730, kBoxBottom - 40}, .caption = "Ontario", .frCaption = "Ontario"});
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
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 5 of 8", .frText = "Page 4 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_4T22025::S5_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_4_48", .Name = "S5_4",
                      .Title = "S5 Prov Credits - ON", .FTitle = "A5 Crédits prov. - ON", .Tooltip = "S5 Prov Credits - ON", .FTooltip = "A5 Crédits prov. - ON", .HelpID = "87000004"});
  addLabels(g);

  g.hidden({.name = "ONFTCLimit", .at = {kHiddenX, 60}, .script = &S5_4_ONFTCLimit_Script});
  g.hidden({.name = "S5ONTaxPrePTC", .at = {kHiddenX, 78}, .script = &S5_4_S5ONTaxPrePTC_Script});
  g.hidden({.name = "ProvTaxc", .at = {kHiddenX, 96}, .copyOf = "S5_4.S5Line290"});
  g.function({.name = "S5_4_45", .at = {kHiddenX, 114}, .script = &S5_4_S5_4_45_Script});
  g.function({.name = "S5_4_46", .at = {kHiddenX, 136}, .script = &S5_4_S5_4_46_Script});
  g.field({.name = "S5Line270", .at = {kInnerX, 64}, .size = {81, 16}, .script = &S5_4_S5Line270_Script, .tabIndex = 12, .vAlign = 2, .jump = "S500.S500LineC", .mesh = true});
  g.hidden({.name = "IncludeS5ON", .at = {kHiddenX, 158}, .script = &S5_4_IncludeS5ON_Script});
  g.field({.name = "S5Line402", .at = {kInnerX, 82}, .size = {81, 16}, .copyOf = "S500.S500p2l2n", .tabIndex = 15, .vAlign = 2, .jump = "S500.S500p2l2n", .mesh = true});
  g.field({.name = "S5_4_5", .at = {kOuterX, 100}, .size = {81, 16}, .script = &S5_4_S5_4_5_Script, .tabIndex = 18, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line276", .at = {kInnerX, 118}, .size = {81, 16}, .script = &S5_4_S5Line276_Script, .tabIndex = 21, .vAlign = 2, .jump = "S506_6.S506LineM", .mesh = true});
  g.field({.name = "S5Line277", .at = {kInnerX, 136}, .size = {81, 16}, .copyOf = "S508_5.S508LineOO", .tabIndex = 24, .vAlign = 2, .jump = "S508_5.S508LineOO", .mesh = true});
  g.field({.name = "S5Line281", .at = {kInnerX, 154}, .size = {81, 16}, .tabIndex = 27, .mesh = true});
  g.field({.name = "S5_4_10", .at = {kOuterX, 172}, .size = {81, 16}, .script = &S5_4_S5_4_10_Script, .tabIndex = 30, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC6", .at = {kOuterX, 190}, .size = {81, 16}, .script = &S5_4_S5LineC6_Script, .tabIndex = 33, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line406", .at = {kInnerX, 208}, .size = {81, 16}, .script = &S5_4_S5Line406_Script, .tabIndex = 36, .vAlign = 2, .jump = "S502_2.S502LineH", .mesh = true});
  g.field({.name = "S5Line408", .at = {kInnerX, 226}, .size = {81, 16}, .script = &S5_4_S5Line408_Script, .tabIndex = 39, .vAlign = 2, .jump = "FTC_NB.FTC_NB_76", .mesh = true});
  g.field({.name = "S5Line410", .at = {kInnerX, 244}, .size = {81, 16}, .tabIndex = 42, .mesh = true});
  g.field({.name = "S5Line415", .at = {kInnerX, 262}, .size = {81, 16}, .copyOf = "S525.S525LineL", .tabIndex = 45, .vAlign = 2, .jump = "S525.S525LineL", .mesh = true});
  g.field({.name = "S5_4_20", .at = {kOuterX, 280}, .size = {81, 16}, .script = &S5_4_S5_4_20_Script, .tabIndex = 48, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineE6", .at = {kOuterX, 298}, .size = {81, 16}, .script = &S5_4_S5LineE6_Script, .tabIndex = 51, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line416", .at = {kOuterX, 316}, .size = {81, 16}, .script = &S5_4_S5Line416_Script, .tabIndex = 54, .vAlign = 2, .jump = "S508_3.S508LineU", .mesh = true});
  g.field({.name = "S5LineF6", .at = {kOuterX, 360}, .size = {81, 16}, .script = &S5_4_S5LineF6_Script, .tabIndex = 57, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line418", .at = {kOuterX, 378}, .size = {81, 16}, .script = &S5_4_S5Line418_Script, .tabIndex = 60, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line420", .at = {kOuterX, 396}, .size = {81, 16}, .script = &S5_4_S5Line420_Script, .tabIndex = 63, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineG6", .at = {kOuterX, 427}, .size = {81, 16}, .script = &S5_4_S5LineG6_Script, .tabIndex = 66, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line278", .at = {kInnerX, 445}, .size = {81, 16}, .script = &S5_4_S5Line278_Script, .tabIndex = 69, .vAlign = 2, .jump = "S510_4.S510LineP", .mesh = true});
  g.field({.name = "S5Line280", .at = {kInnerX, 463}, .size = {81, 16}, .tabIndex = 72, .mesh = true});
  g.field({.name = "S5_4_29", .at = {kOuterX, 481}, .size = {81, 16}, .script = &S5_4_S5_4_29_Script, .tabIndex = 75, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineI6", .at = {kOuterX, 499}, .size = {81, 16}, .script = &S5_4_S5LineI6_Script, .tabIndex = 78, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line450", .at = {kInnerX, 517}, .size = {81, 16}, .tabIndex = 81, .mesh = true});
  g.field({.name = "S5Line452", .at = {kInnerX, 535}, .size = {81, 16}, .script = &S5_4_S5Line452_Script, .tabIndex = 84, .vAlign = 2, .jump = "S550_3.S550LineL", .mesh = true});
  g.field({.name = "S5Line456", .at = {kInnerX, 553}, .size = {81, 16}, .tabIndex = 87, .mesh = true});
  g.field({.name = "S5Line458", .at = {kInnerX, 571}, .size = {81, 16}, .tabIndex = 90, .mesh = true});
  g.field({.name = "S5Line460", .at = {kInnerX, 589}, .size = {81, 16}, .tabIndex = 93, .mesh = true});
  g.field({.name = "S5Line462", .at = {kInnerX, 607}, .size = {81, 16}, .tabIndex = 96, .mesh = true});
  g.field({.name = "S5Line466", .at = {kInnerX, 625}, .size = {81, 16}, .script = &S5_4_S5Line466_Script, .tabIndex = 99, .vAlign = 2, .jump = "S564_2.S564_2_31", .mesh = true});
  g.field({.name = "S5Line468", .at = {kInnerX, 643}, .size = {81, 16}, .script = &S5_4_S5Line468_Script, .tabIndex = 102, .vAlign = 2, .jump = "S566_5a.S566LineHH", .mesh = true});
  g.field({.name = "S5Line470", .at = {kInnerX, 661}, .size = {81, 16}, .script = &S5_4_S5Line470_Script, .tabIndex = 105, .vAlign = 2, .jump = "S568_2.S568LineG", .mesh = true});
  g.field({.name = "S5Line472", .at = {kInnerX, 692}, .size = {81, 16}, .copyOf = "S570_2.ROITC_Line340", .tabIndex = 108, .vAlign = 2, .jump = "S570_2.SYROITC_Cost1", .mesh = true});
  g.field({.name = "S5Line474", .at = {kInnerX, 710}, .size = {81, 16}, .copyOf = "S572_2.S572Line106", .tabIndex = 111, .vAlign = 2, .jump = "S572_2.S572Line106", .useExtraSpace = true, .mesh = true});
  g.field({.name = "S5LineJ6", .at = {kOuterX, 728}, .size = {81, 16}, .script = &S5_4_S5LineJ6_Script, .tabIndex = 114, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line290", .at = {kOuterX, 774}, .size = {81, 16}, .script = &S5_4_S5Line290_Script, .tabIndex = 117, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_4_48", .at = {kHiddenX, 176}, .script = &S5_4_S5_4_48_Script});
  g.field({.name = "S5_4_47", .at = {268, kFooterY}, .size = {280, 16}, .font = Fonts::Font7(), .script = &S5_4_S5_4_47_Script, .tabIndex = 120, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
