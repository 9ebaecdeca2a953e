// Schedule 5 Part 2, Nova Scotia and New Brunswick: tax, credits and net tax of each province.
#include "federal/S5_3T22025.h"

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
  { 88, 16, 0, "215", "", "", "Nova Scotia tax before credits (Schedule 346)", "Impôt de la Nouvelle-Écosse avant crédits (annexe 346)" },
  { 106, 16, 0, "220", "", "", "Nova Scotia offshore tax (Schedule 346)", "Impôt de la zone extracôtière de la Nouvelle-Écosse (annexe 346)" },
  { 124, 16, 0, "221", "", "", "Recapture of Nova Scotia R&D tax credit (Schedule 340)", "Récupération du crédit d'impôt de la Nouvelle-Écosse pour la R&D (annexe 340)" },
  { 142, 16, 1, "", "3A", "A3", "Gross Nova Scotia tax (total of lines 215 to 221) ", "Impôt brut de la Nouvelle-Écosse (total des lignes 215 à 221) " },
  { 160, 16, 0, "550", "", "", "Nova Scotia political contribution tax credit", "Crédit d'impôt de la Nouvelle-Écosse pour contributions politiques" },
  { 178, 16, 2, "893", "", "", "Contribution", "Contribution" },
  { 196, 16, 0, "554", "", "", "Nova Scotia foreign tax credit (Schedule 21)", "Crédit d'impôt étranger de la Nouvelle-Écosse (annexe 21)" },
  { 214, 16, 0, "562", "", "", "Nova Scotia innovation equity tax credit (from Schedule 349) ", "Crédit d'impôt de la Nouvelle-Écosse pour l'investissement dans l'innovation (annexe 349) " },
  { 232, 16, 0, "563", "", "", "Nova Scotia venture capital tax credit (from Schedule 350)", "Crédit d'impôt de la Nouvelle-Écosse pour capital de risque (annexe 350)" },
  { 250, 29, 0, "570", "", "", "Nova Scotia food bank tax credit for farmers (from Schedule 2) ", "Crédit d'impôt de la Nouvelle-Écosse pour dons aux banques alimentaires faits par des agriculteurs (annexe 2) " },
  { 281, 16, 0, "556", "", "", "Nova Scotia corporate tax reduction for new small businesses (Schedule 341)", "Réduction d'impôt de la Nouvelle-Écosse pour les nouvelles petites entreprises (annexe 341)" },
  { 299, 16, 2, "834", "", "", "Certificate number Note 5", "Numéro de certificat note 5" },
  { 317, 16, 1, "", "3B", "B3", "Nova Scotia non-refundable tax credits (total of lines 550, 554, 562, 563 , 570, and 556)", "Crédits d'impôt non remboursables de la Nouvelle-Écosse (total des lignes 550, 554, 562, 563, 570 et 556)" },
  { 335, 16, 1, "", "3C", "C3", "Subtotal (amount 3A minus amount 3B) (if negative, enter \"0\")", "Sous-total (montant A3 moins montant B3) (si le résultat est négatif, inscrivez « 0 »)" },
  { 353, 16, 1, "222", "", "", "Nova Scotia financial institutions capital tax (from Schedule 352)", "Impôt de la Nouvelle-Écosse sur le capital des institutions financières (annexe 352)" },
  { 371, 16, 1, "", "3D", "D3", "Total Nova Scotia tax payable before refundable tax credits (amount 3C plus line 222)", "Impôt total de la Nouvelle-Écosse à payer avant les crédits d'impôt remboursables (montant C3 plus ligne 222)" },
  { 389, 16, 0, "566", "", "", "Nova Scotia research and development tax credit (S340)", "Crédit d'impôt de la Nouvelle-Écosse pour la recherche et le développement (annexe 340)" },
  { 407, 16, 0, "567", "", "", "Nova Scotia digital media tax credit", "Crédit d'impôt de la Nouvelle-Écosse pour les médias numériques" },
  { 425, 16, 2, "838", "", "", "Certificate number Note 5", "Numéro de certificat note 5" },
  { 443, 16, 0, "568", "", "", "Nova Scotia capital investment tax credit", "Crédit d'impôt de la Nouvelle-Écosse pour l'investissement de capitaux" },
  { 461, 16, 2, "841", "", "", "Certificate number Note 5", "Numéro de certificat note 5" },
  { 479, 16, 0, "569", "", "", "Nova Scotia digital animation tax credit", "Crédit d'impôt de la Nouvelle-Écosse pour l'animation numérique" },
  { 497, 16, 2, "839", "", "", "Certificate number Note 5", "Numéro de certificat note 5" },
  { 515, 16, 1, "", "3E", "E3", "Nova Scotia refundable tax credits (total of lines 565 to 569) ", "Crédits d'impôt remboursables de la Nouvelle-Écosse (total des lignes 565 à 569) " },
  { 533, 86, 1, "224", "", "", "Net Nova Scotia tax payable or refundable tax credit (amount 3D minus amount 3E)", "Impôt net de la Nouvelle-Écosse à payer ou crédit d'impôt remboursable (montant D3 moins montant E3)" },
  { 657, 16, 1, "225", "", "", "New Brunswick tax before credits (from Schedule 366)", "Impôt du Nouveau-Brunswick avant crédits (selon l'annexe 366)" },
  { 675, 16, 1, "573", "", "", "Recapture of New Brunswick research and development  tax credit (Schedule 360) ", "Récupération du crédit d'impôt du Nouveau-Brunswick pour la recherche et le développement (annexe 360) " },
  { 693, 16, 1, "", "4A", "A4", "Gross New Brunswick tax (line 225 plus line 573) ", "Impôt brut du Nouveau-Brunswick (ligne 225 plus ligne 573) " },
  { 711, 16, 0, "576", "", "", "New Brunswick foreign tax credit (Schedule 21)", "Crédit d'impôt étranger du Nouveau-Brunswick (annexe 21)" },
  { 729, 29, 0, "578", "", "", "New Brunswick small business investor tax credit (S367)", "Crédit d'impôt du Nouveau-Brunswick pour les investisseurs dans les petites entreprises (annexe 367)" },
  { 760, 16, 1, "", "4B", "B4", "New Brunswick non-refundable tax credits (total of lines 575 to 578)", "Crédits d'impôt non remboursables du Nouveau-Brunswick (total des lignes 575 à 578)" },
  { 778, 29, 1, "", "4C", "C4", "Total New Brunswick tax payable before refundable tax credits (amount 4A minus amount 4B) (if negative enter \"0\")", "Impôt total du Nouveau-Brunswick à payer avant les crédits d'impôt remboursables (montant A4 moins montant B4) (si le résultat est négatif, inscrivez « 0 »)" },
  { 809, 16, 0, "597", "", "", "New Brunswick research and development  tax credit (Schedule 360) ", "Crédit d'impôt du Nouveau-Brunswick pour la recherche et le développement (annexe 360) " },
  { 827, 16, 1, "", "4D", "D4", "New Brunswick refundable tax credits (line 595 plus line 597)", "Crédits d'impôt remboursables du Nouveau-Brunswick (ligne 595 plus ligne 597)" },
  { 845, 60, 1, "229", "", "", "Net New Brunswick tax payable or refundable tax credit", "Impôt net du Nouveau-Brunswick à payer ou crédit d'impôt remboursable" },
};

// The net lines close each province: notes under the caption say where the
// amount goes and, for Nova Scotia, how the credits are limited and claimed.
struct ClosingText {
  std::string_view text;
  std::string_view frText;
  int height;
};
struct ClosingTexts {
  std::string_view line;
  ClosingText texts[3];
};
constexpr std::string_view kCreditNote = "(if a credit, enter amount in brackets). Include this amount on line 255 on page 8.";
constexpr std::string_view kFrCreditNote = "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8.";
constexpr ClosingTexts kClosingTexts[] = {
  { "224", {
    { kCreditNote, kFrCreditNote, 14 },
    { "Note 4: The amount of Nova Scotia corporate tax reduction for new small businesses cannot be more than the gross Nova Scotia tax minus all other Nova Scotia tax credits (including the refundable credits).",
      "Note 4 : La réduction d'impôt de la Nouvelle-Écosse pour les nouvelles petites entreprises ne peut pas dépasser l'impôt brut de la Nouvelle-Écosse moins tous les autres crédits d'impôt de la Nouvelle-Écosse (y compris les crédits remboursables).", 28 },
    { "Note 5: To claim the credit, file the certificate with your T2 return.", "Note 5 : Pour demander le crédit, joignez le certificat à votre déclaration T2.", 14 } } },
  { "229", {
    { "(amount 4C minus amount 4D)", "(montant C4 moins montant D4)", 14 },
    { kCreditNote, kFrCreditNote, 14 },
    { "", "", 0 } } },
};
// clang-format on

const ClosingTexts* closingTextsOf(std::string_view line) {
  for (const ClosingTexts& closing : kClosingTexts) {
    if (closing.line == line) return &closing;
  }
  return nullptr;
}

// Certificate numbers are texts in their own boxes: no amount rule under them.
constexpr std::string_view kCertificateLines[] = {"834", "838", "841", "839"};

bool isCertificateLine(std::string_view line) {
  for (std::string_view certificate : kCertificateLines) {
    if (certificate == line) return true;
  }
  return false;
}

void addLabels(PageBuilder& g) {
  g.label({.at = {52, 8}, .size = {560, 18}, .font = Fonts::Font4(), .text = "Part 2:  Provincial and territorial tax payable, tax  credits and rebates (continued)",
           .frText = "Section 2 : Crédits et dégrèvements d'impôts provinciaux et territoriaux"});
  g.label({.at = {620, 8}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.box({.at = {44, 64}, .size = {730, 561}, .caption = "Nova Scotia", .frCaption = "Nouvelle-Ecosse"});
  g.box({.at = {44, 633}, .size = {730, 278}, .caption = "New Brunswick", .frCaption = "Nouveau-Brunswick"});
  for (const AmountRow& row : kRows) {
    const int fieldY = row.y + row.height - 16;
    const int lineX = row.column == 1 ? kOuterLineX : row.column == 2 ? kLeftLineX : kInnerLineX;
    const int x = row.column == 1 ? kOuterX : row.column == 2 ? kLeftX : kInnerX;
    const int captionRight = lineX - 6;
    if (const ClosingTexts* closing = closingTextsOf(row.line)) {
      const int width = captionRight - kCaptionX;
      g.label({.at = {kCaptionX, row.y}, .size = {width, 14}, .text = row.text, .frText = row.frText, .underline = true});
      int y = row.y + 14;
      for (const ClosingText& text : closing->texts) {
        if (text.text.empty()) continue;
        g.label({.at = {kCaptionX, y}, .size = {width, text.height}, .text = text.text, .frText = text.frText, .vAlign = 1});
        y += text.height;
      }
    } else {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, row.height}, .text = row.text, .frText = row.frText, .underline = !row.line.empty()});
    }
    if (!row.line.empty()) lineNumberBox(g, {lineX, fieldY}, row.line);
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    if (!isCertificateLine(row.line)) g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 4 of 8", .frText = "Page 1 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_3T22025::S5_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_3_47", .Name = "S5_3",
                      .Title = "S5 Prov Credits - NS, NB", .FTitle = "A5 Crédits prov. - NÉ, NB", .Tooltip = "S5 Prov Credits - NS, NB", .FTooltip = "A5 Crédits prov. - NÉ, NB", .HelpID = "87000004"});
  addLabels(g);

  g.field({.name = "S5Line215", .at = {kInnerX, 88}, .size = {81, 16}, .script = &S5_3_S5Line215_Script, .tabIndex = 6, .vAlign = 2, .jump = "S346_2.S346LineEE", .mesh = true});
  g.hidden({.name = "NSFTCLimit", .at = {kHiddenX, 60}, .script = &S5_3_NSFTCLimit_Script});
  g.field({.name = "S5Line220", .at = {kInnerX, 106}, .size = {81, 16}, .script = &S5_3_S5Line220_Script, .tabIndex = 11, .vAlign = 2, .jump = "S346_2.S346LineDD", .mesh = true});
  g.field({.name = "S5Line221", .at = {kInnerX, 124}, .size = {81, 16}, .script = &S5_3_S5Line221_Script, .tabIndex = 15, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_3_5", .at = {kOuterX, 142}, .size = {81, 16}, .script = &S5_3_S5_3_5_Script, .tabIndex = 17, .vAlign = 2, .mesh = true});
  g.hidden({.name = "NBFTCLimit", .at = {kHiddenX, 78}, .script = &S5_3_NBFTCLimit_Script});
  g.field({.name = "S5Line550", .at = {kInnerX, 160}, .size = {81, 16}, .script = &S5_3_S5Line550_Script, .tabIndex = 22, .vAlign = 2, .mesh = true});
  g.hidden({.name = "ProvTaxb", .at = {kHiddenX, 96}, .script = &S5_3_ProvTaxb_Script});
  g.function({.name = "S5_3_45", .at = {kHiddenX, 114}, .script = &S5_3_S5_3_45_Script});
  g.field({.name = "S5Line893", .at = {kLeftX, 178}, .size = {107, 16}, .tabIndex = 28, .mesh = true});
  g.field({.name = "S5Line554", .at = {kInnerX, 196}, .size = {81, 16}, .copyOf = "FTC_NB.NSClaim", .tabIndex = 32, .vAlign = 2, .mesh = true});
  g.hidden({.name = "IncludeS5NSNB", .at = {kHiddenX, 136}, .script = &S5_3_IncludeS5NSNB_Script});
  g.field({.name = "S5Line562", .at = {kInnerX, 214}, .size = {81, 16}, .tabIndex = 38, .mesh = true});
  g.field({.name = "S5Line563", .at = {kInnerX, 232}, .size = {81, 16}, .tabIndex = 41, .mesh = true});
  g.field({.name = "NSFoodBank", .at = {kInnerX, 263}, .size = {81, 16}, .script = &S5_3_NSFoodBank_Script, .tabIndex = 45, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line556", .at = {kInnerX, 281}, .size = {81, 16}, .script = &S5_3_S5Line556_Script, .tabIndex = 48, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line834", .at = {kLeftX, 299}, .size = {107, 16}, .tabIndex = 52, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::NumericTextFormatter2()});
  g.field({.name = "S5_3_16", .at = {kOuterX, 317}, .size = {81, 16}, .script = &S5_3_S5_3_16_Script, .tabIndex = 55, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC3", .at = {kOuterX, 335}, .size = {81, 16}, .script = &S5_3_S5LineC3_Script, .tabIndex = 58, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line222", .at = {kOuterX, 353}, .size = {81, 16}, .tabIndex = 62, .mesh = true});
  g.field({.name = "seeCalc47", .at = {kOuterX, 371}, .size = {81, 16}, .script = &S5_3_seeCalc47_Script, .tabIndex = 64, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line566", .at = {kInnerX, 389}, .size = {81, 16}, .copyOf = "S340.NSRDCredit", .tabIndex = 68, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line567", .at = {kInnerX, 407}, .size = {81, 16}, .tabIndex = 71, .mesh = true});
  g.field({.name = "S5Line838", .at = {kLeftX, 425}, .size = {107, 16}, .tabIndex = 74, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5Line568", .at = {kInnerX, 443}, .size = {81, 16}, .tabIndex = 78, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter16()});
  g.field({.name = "S5Line841", .at = {kLeftX, 461}, .size = {107, 16}, .tabIndex = 81, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5Line569", .at = {kInnerX, 479}, .size = {81, 16}, .tabIndex = 85, .mesh = true});
  g.field({.name = "S5Line839", .at = {kLeftX, 497}, .size = {107, 16}, .tabIndex = 88, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5_3_23", .at = {kOuterX, 515}, .size = {81, 16}, .script = &S5_3_S5_3_23_Script, .tabIndex = 91, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line224", .at = {kOuterX, 603}, .size = {81, 16}, .script = &S5_3_S5Line224_Script, .tabIndex = 95, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line225", .at = {kOuterX, 657}, .size = {81, 16}, .script = &S5_3_S5Line225_Script, .tabIndex = 102, .vAlign = 2, .jump = "S366.NBTax366", .mesh = true});
  g.field({.name = "S5Line573", .at = {kOuterX, 675}, .size = {81, 16}, .tabIndex = 107, .mesh = true});
  g.field({.name = "S5_3_27", .at = {kOuterX, 693}, .size = {81, 16}, .script = &S5_3_S5_3_27_Script, .tabIndex = 109, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line576", .at = {kInnerX, 711}, .size = {81, 16}, .copyOf = "FTC_NB.NBClaim", .tabIndex = 113, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line578", .at = {kInnerX, 742}, .size = {81, 16}, .copyOf = "S367_1.S367Line150", .tabIndex = 117, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_3_36", .at = {kOuterX, 760}, .size = {81, 16}, .script = &S5_3_S5_3_36_Script, .tabIndex = 121, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC4", .at = {kOuterX, 791}, .size = {81, 16}, .script = &S5_3_S5LineC4_Script, .tabIndex = 124, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line597", .at = {kInnerX, 809}, .size = {81, 16}, .tabIndex = 128, .mesh = true});
  g.field({.name = "S5_3_41", .at = {kOuterX, 827}, .size = {81, 16}, .copyOf = "S5_3.S5Line597", .tabIndex = 131, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line229", .at = {kOuterX, 889}, .size = {81, 16}, .script = &S5_3_S5Line229_Script, .tabIndex = 136, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_3_47", .at = {kHiddenX, 154}, .script = &S5_3_S5_3_47_Script});
  g.field({.name = "S5_3_46", .at = {283, kFooterY}, .size = {250, 16}, .font = Fonts::Font7(), .script = &S5_3_S5_3_46_Script, .tabIndex = 140, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
