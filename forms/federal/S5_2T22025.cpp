// Schedule 5 Part 2, Newfoundland and Labrador and Prince Edward Island: tax, credits and net tax of each province.
#include "federal/S5_2T22025.h"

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
  { 88, 16, 0, "200", "", "", "Newfoundland and Labrador tax before credits (from Schedule 307)", "Impôt de Terre-Neuve-et-Labrador avant crédits (selon l'annexe 307)" },
  { 106, 16, 0, "205", "", "", "Newfoundland and Labrador offshore tax (from Schedule 307)", "Impôt de la zone extracôtière de Terre-Neuve-et-Labrador (selon l'annexe 307)" },
  { 124, 16, 1, "", "1A", "A1", "Gross Newfoundland and Labrador tax (line 200 plus line 205)", "Impôt brut de Terre-Neuve-et-Labrador (ligne 200 plus ligne 205)" },
  { 142, 16, 0, "500", "", "", "Newfoundland and Labrador political contribution tax credit", "Crédit d'impôt de Terre-Neuve-et-Labrador pour contributions politiques" },
  { 160, 16, 2, "891", "", "", "Contribution", "Contribution" },
  { 178, 16, 0, "501", "", "", "Newfoundland and Labrador foreign tax credit (Schedule 21)", "Crédit d'impôt étranger de Terre-Neuve-et-Labrador (annexe 21)" },
  { 196, 16, 0, "504", "", "", "Newfoundland and Labrador venture capital tax credit (S308)", "Crédit d'impôt de Terre-Neuve-et-Labrador pour capital de risque (annexe 308)" },
  { 214, 16, 0, "505", "", "", "Newfoundland and Labrador direct equity tax credit (S303)*", "Crédit d'impôt de Terre-Neuve-et-Labrador pour capitaux propres (annexe 303)*" },
  { 232, 29, 0, "507", "", "", "Newfoundland and Labrador resort property investment tax credit (S304)*", "Crédit d'impôt de Terre-Neuve-et-Labrador pour l'investissement dans les centres de villégiature (annexe 304)*" },
  { 263, 29, 0, "506", "", "", "Newfoundland and Labrador Non-Refundable Green Technology Tax Credit (from Schedule 311)", "Crédit d'impôt non remboursable de Terre-Neuve-et-Labrador pour les technologies vertes (annexe 311)" },
  { 294, 29, 0, "508", "", "", "Newfoundland and Labrador non-refundable manufacturing and processing investment tax credit (from Schedule 310) ", "Crédit d'impôt non remboursable de Terre-Neuve-et-Labrador pour l'investissement dans la fabrication et la transformation (annexe 310) " },
  { 325, 16, 1, "", "1B", "B1", "Newfoundland and Labrador non-refundable tax credits (total of lines 500, 501, 504, 505, 507, 506, and 508)", "Crédits d'impôt non remboursables de Terre-Neuve-et-Labrador (total des lignes 500, 501, 504, 505, 507, 506 et 508)" },
  { 343, 16, 1, "", "1C", "C1", "Subtotal (amount 1A minus amount 1B) (if negative, enter \"0\")", "Sous-total (montant A1 moins montant B1) (si le résultat est négatif, inscrivez « 0 »)" },
  { 361, 16, 1, "518", "", "", "Newfoundland and Labrador capital tax  on financial institutions (S305) ", "Impôt de Terre-Neuve-et-Labrador sur le capital des institutions financières (annexe 305) " },
  { 379, 16, 1, "", "1D", "D1", "Total Newfoundland and Labrador tax payable before refundable credits (amount 1C plus amount on Line 518) ", "Impôt total de Terre-Neuve-et-Labrador à payer avant les crédits remboursables (montant C1 plus ligne 518) " },
  { 397, 29, 0, "523", "", "", "Newfoundland and Labrador refundable manufacturing and processing investment tax credit (from Schedule 310)", "Crédit d'impôt remboursable de Terre-Neuve-et-Labrador pour l'investissement dans la fabrication et la transformation (annexe 310)" },
  { 428, 29, 0, "526", "", "", "Newfoundland and Labrador refundable green technology tax credit (from Schedule 311)", "Crédit d'impôt remboursable de Terre-Neuve-et-Labrador pour les technologies vertes (annexe 311)" },
  { 459, 16, 0, "520", "", "", "NL research and development tax credit (Schedule 301)", "Crédit d'impôt de T.-N.-L. pour la recherche et le développement (annexe 301)" },
  { 477, 16, 0, "521", "", "", "Newfoundland and Labrador film and video industry tax credit ", "Crédit d'impôt de Terre-Neuve-et-Labrador pour l'industrie du film et de la vidéo " },
  { 495, 16, 2, "821", "", "", "Certificate number (Note 3) ", "Numéro de certificat (note 3) " },
  { 513, 16, 0, "522", "", "", "Newfoundland and Labrador interactive digital media tax credit", "Crédit d'impôt de Terre-Neuve-et-Labrador pour les produits multimédias numériques interactifs" },
  { 531, 16, 2, "840", "", "", "Certificate number (Note 3) ", "Numéro de certificat (note 3) " },
  { 549, 16, 0, "524", "", "", "NL All-spend Film and Video Production tax credit* ", "Crédit d'impôt de T.-N.-L. pour toutes les dépenses de production de films et de vidéos* " },
  { 567, 16, 2, "842", "", "", "Certificate number (Note 3) ", "Numéro de certificat (note 3) " },
  { 585, 16, 1, "", "1E", "E1", "Newfoundland and Labrador refundable tax credits (total of lines 523, 526, 520, 521, 522, and 524)", "Crédits d'impôt remboursables de Terre-Neuve-et-Labrador (total des lignes 523, 526, 520, 521, 522 et 524)" },
  { 603, 60, 1, "209", "", "", "Net Newfoundland and Labrador tax payable or refundable credit ", "Impôt net de Terre-Neuve-et-Labrador à payer ou crédit remboursable" },
  { 702, 16, 1, "210", "", "", "Prince Edward Island tax before credits (from schedule 322)", "Impôt de l'Île-du-Prince-Édouard avant crédits (selon l'annexe 322)" },
  { 720, 16, 0, "528", "", "", "Prince Edward Island foreign tax credit (S21)", "Crédit d'impôt étranger de l'Île-du-Prince-Édouard (annexe 21)" },
  { 738, 16, 0, "530", "", "", "Prince Edward Island corporate investment tax credit (from Schedule 321)", "Crédit d'impôt de l'Île-du-Prince-Édouard à l'investissement des sociétés (annexe 321)" },
  { 756, 16, 1, "", "2A", "A2", "Prince Edward Island non-refundable tax credits (line 528 plus line 530)", "Crédits d'impôt non remboursables de l'Île-du-Prince-Édouard (ligne 528 plus ligne 530)" },
  { 774, 76, 1, "214", "", "", "Net Prince Edward Island tax payable", "Impôt net de l'Île-du-Prince-Édouard à payer" },
};

// The net lines close each province: their caption goes on over a second
// label, and notes under it say where the amount goes and how to claim.
struct ClosingTexts {
  std::string_view line;
  std::string_view texts[3];
  std::string_view frTexts[3];
};
constexpr ClosingTexts kClosingTexts[] = {
  { "209",
    { "(amount 1D minus amount 1E)", "(if a credit, enter amount in brackets) Include this amount on line 255 on page 8.", "" },
    { "(montant D1 moins montant E1)", "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8.", "" } },
  { "214",
    { "  (line 210 minus amount 2A) (if negative, enter \"0\")", "Note 3: To claim the credit, file the certificate with your T2 Corporation – Income Tax Return.", "Include this amount on line 255 on page 8." },
    { "(ligne 210 moins montant A2) (si le résultat est négatif, inscrivez « 0 »)", "Note 3 : Pour demander le crédit, joignez le certificat à votre Déclaration de revenus des sociétés T2.", "Incluez ce montant à la ligne 255 de la page 8." } },
};
// clang-format on

const ClosingTexts* closingTextsOf(std::string_view line) {
  for (const ClosingTexts& closing : kClosingTexts) {
    if (closing.line == line) return &closing;
  }
  return nullptr;
}

// Certificate numbers are texts in their own boxes: no amount rule under them.
constexpr std::string_view kCertificateLines[] = {"821", "840", "842"};

bool isCertificateLine(std::string_view line) {
  for (std::string_view certificate : kCertificateLines) {
    if (certificate == line) return true;
  }
  return false;
}

void addLabels(PageBuilder& g) {
  g.label({.at = {52, 8}, .size = {560, 18}, .font = Fonts::Font4(), .text = "Part 2:  Provincial and territorial tax payable, tax credits and rebates",
           .frText = "Section 2 : Crédits et dégrèvements d'impôts provinciaux et territoriaux"});
  g.label({.at = {620, 8}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.box({.at = {44, 64}, .size = {730, 606}, .caption = "Newfoundland and Labrador", .frCaption = "Terre-Neuve et Labrador"});
  g.box({.at = {44, 678}, .size = {730, 178}, .caption = "Prince Edward Island", .frCaption = "Ile-du-Prince-Edouard"});
  for (const AmountRow& row : kRows) {
    const int fieldY = row.y + row.height - 16;
    const int lineX = row.column == 1 ? kOuterLineX : row.column == 2 ? kLeftLineX : kInnerLineX;
    const int x = row.column == 1 ? kOuterX : row.column == 2 ? kLeftX : kInnerX;
    const int captionRight = lineX - 6;
    if (const ClosingTexts* closing = closingTextsOf(row.line)) {
      const Size lineSize{captionRight - kCaptionX, 14};
      g.label({.at = {kCaptionX, row.y}, .size = lineSize, .text = row.text, .frText = row.frText, .underline = true});
      int y = row.y + 14;
      for (int i = 0; i < 3 && !closing->texts[i].empty(); ++i, y += 14) {
        g.label({.at = {kCaptionX, y}, .size = lineSize, .text = closing->texts[i], .frText = closing->frTexts[i]});
      }
    } else {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, row.height}, .text = row.text, .frText = row.frText, .underline = !row.line.empty()});
    }
    if (!row.line.empty()) lineNumberBox(g, {lineX, fieldY}, row.line);
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    if (!isCertificateLine(row.line)) g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 3 of 8", .frText = "Page 1 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_2T22025::S5_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_2_41", .Name = "S5_2",
                      .Title = "S5 Prov Credits, NL, PE", .FTitle = "A5 Crédits prov. T-N, IPE", .Tooltip = "S5 Prov Credits, NL, PE", .FTooltip = "A5 Crédits prov. T-N, IPE", .HelpID = "87000004"});
  addLabels(g);

  g.hidden({.name = "S5_2_5", .at = {kHiddenX, 60}, .script = &S5_2_S5_2_5_Script});
  g.hidden({.name = "S5_2_6", .at = {kHiddenX, 78}, .script = &S5_2_S5_2_6_Script});
  g.hidden({.name = "S5_2_7", .at = {kHiddenX, 96}, .script = &S5_2_S5_2_7_Script});
  g.hidden({.name = "NFFTCLimit", .at = {kHiddenX, 114}, .script = &S5_2_NFFTCLimit_Script});
  g.field({.name = "S5Line200", .at = {kInnerX, 88}, .size = {81, 16}, .script = &S5_2_S5Line200_Script, .tabIndex = 11, .vAlign = 2, .jump = "S307_After.S307_After_2E", .mesh = true});
  g.field({.name = "S5Line205", .at = {kInnerX, 106}, .size = {81, 16}, .script = &S5_2_S5Line205_Script, .tabIndex = 15, .vAlign = 2, .jump = "S307_After.S307_After_2D", .mesh = true});
  g.hidden({.name = "PEFTCLimit", .at = {kHiddenX, 132}, .script = &S5_2_PEFTCLimit_Script});
  g.field({.name = "S5_2_4", .at = {kOuterX, 124}, .size = {81, 16}, .script = &S5_2_S5_2_4_Script, .tabIndex = 18, .vAlign = 2, .mesh = true});
  g.hidden({.name = "ProvTaxa", .at = {kHiddenX, 150}, .script = &S5_2_ProvTaxa_Script});
  g.field({.name = "S5Line500", .at = {kInnerX, 142}, .size = {81, 16}, .script = &S5_2_S5Line500_Script, .tabIndex = 23, .vAlign = 2, .mesh = true});
  g.function({.name = "S5_2_39", .at = {kHiddenX, 168}, .script = &S5_2_S5_2_39_Script});
  g.field({.name = "S5Line891", .at = {kLeftX, 160}, .size = {107, 16}, .tabIndex = 29, .mesh = true});
  g.field({.name = "S5Line501", .at = {kInnerX, 178}, .size = {81, 16}, .copyOf = "FTC_NB.NFLDClaim", .tabIndex = 32, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line504", .at = {kInnerX, 196}, .size = {81, 16}, .tabIndex = 35, .mesh = true});
  g.field({.name = "S5Line505", .at = {kInnerX, 214}, .size = {81, 16}, .copyOf = "S303_1.S303_Line160", .tabIndex = 38, .vAlign = 2, .jump = "S303_1.S303_Line160", .mesh = true});
  g.field({.name = "S5Line507", .at = {kInnerX, 245}, .size = {81, 16}, .copyOf = "S304_1.S304_Line2C", .tabIndex = 41, .vAlign = 2, .jump = "S304_1.S304_Line2C", .mesh = true});
  g.field({.name = "S5Line506", .at = {kInnerX, 276}, .size = {81, 16}, .tabIndex = 45, .mesh = true});
  g.field({.name = "S5Line508", .at = {kInnerX, 307}, .size = {81, 16}, .tabIndex = 48, .mesh = true});
  g.field({.name = "S5_2_17", .at = {kOuterX, 325}, .size = {81, 16}, .script = &S5_2_S5_2_17_Script, .tabIndex = 50, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC1", .at = {kOuterX, 343}, .size = {81, 16}, .script = &S5_2_S5LineC1_Script, .tabIndex = 53, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_2_19", .at = {kOuterX, 361}, .size = {81, 16}, .tabIndex = 57, .mesh = true});
  g.field({.name = "S5LineD1", .at = {kOuterX, 379}, .size = {81, 16}, .script = &S5_2_S5LineD1_Script, .tabIndex = 60, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line523", .at = {kInnerX, 410}, .size = {81, 16}, .tabIndex = 64, .mesh = true});
  g.field({.name = "S5Line526", .at = {kInnerX, 441}, .size = {81, 16}, .tabIndex = 69, .mesh = true});
  g.field({.name = "S5Line520", .at = {kInnerX, 459}, .size = {81, 16}, .copyOf = "S301.S301Line160", .tabIndex = 72, .vAlign = 2, .jump = "S301.S301Line160", .mesh = true});
  g.hidden({.name = "IncludeS5NLPE", .at = {kHiddenX, 190}, .script = &S5_2_IncludeS5NLPE_Script});
  g.field({.name = "S5Line521", .at = {kInnerX, 477}, .size = {81, 16}, .tabIndex = 76, .mesh = true});
  g.field({.name = "S5Line821", .at = {kLeftX, 495}, .size = {107, 16}, .tabIndex = 79, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5Line522", .at = {kInnerX, 513}, .size = {81, 16}, .tabIndex = 83, .mesh = true});
  g.field({.name = "S5Line840", .at = {kLeftX, 531}, .size = {107, 16}, .tabIndex = 86, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5Line524", .at = {kInnerX, 549}, .size = {81, 16}, .tabIndex = 91, .mesh = true});
  g.field({.name = "S5Line842", .at = {kLeftX, 567}, .size = {107, 16}, .tabIndex = 95, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5_2_24", .at = {kOuterX, 585}, .size = {81, 16}, .script = &S5_2_S5_2_24_Script, .tabIndex = 97, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line209", .at = {kOuterX, 647}, .size = {81, 16}, .script = &S5_2_S5Line209_Script, .tabIndex = 103, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line210", .at = {kOuterX, 702}, .size = {81, 16}, .script = &S5_2_S5Line210_Script, .tabIndex = 109, .vAlign = 2, .jump = "S322_3.S322_L", .mesh = true});
  g.field({.name = "S5Line528", .at = {kInnerX, 720}, .size = {81, 16}, .copyOf = "FTC_NB.PEIClaim", .tabIndex = 112, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line530", .at = {kInnerX, 738}, .size = {81, 16}, .tabIndex = 115, .mesh = true});
  g.field({.name = "S5_2_35", .at = {kOuterX, 756}, .size = {81, 16}, .script = &S5_2_S5_2_35_Script, .tabIndex = 118, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line214", .at = {kOuterX, 834}, .size = {81, 16}, .script = &S5_2_S5Line214_Script, .tabIndex = 123, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_2_41", .at = {kHiddenX, 208}, .script = &S5_2_S5_2_41_Script});
  g.field({.name = "S5_2_40", .at = {312, kFooterY}, .size = {193, 16}, .font = Fonts::Font7(), .script = &S5_2_S5_2_40_Script, .tabIndex = 127, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
