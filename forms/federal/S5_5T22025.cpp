// Schedule 5 Part 2, Manitoba and Saskatchewan: tax before credits, credits and net tax of each province.
#include "federal/S5_5T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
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
  { 88, 16, 1, "230", "", "", "Manitoba tax before credits (from Schedule 383)", "Impôt du Manitoba avant crédits (selon l'annexe 383)" },
  { 106, 16, 0, "601", "", "", "Manitoba foreign tax credit (Schedule 21)", "Crédit d'impôt étranger du Manitoba (annexe 21)" },
  { 124, 16, 0, "602", "", "", "Manitoba rental housing construction tax credit (Schedule 394)", "Crédit d'impôt du Manitoba pour la construction de logements locatifs (annexe 394)" },
  { 142, 29, 0, "605", "", "", "Manitoba non-refundable manufacturing investment tax credit (from S381) ", "Crédit d'impôt non remboursable du Manitoba pour l'investissement dans la fabrication (annexe 381) " },
  { 173, 16, 0, "606", "", "", "Manitoba non-refundable research and development tax credit (Schedule 380)", "Crédit d'impôt non remboursable du Manitoba pour la recherche et le développement (annexe 380)" },
  { 191, 16, 0, "607", "", "", "Manitoba non-refundable odour control tax credit (Schedule 385)", "Crédit d'impôt non remboursable du Manitoba pour la réduction des odeurs (annexe 385)" },
  { 209, 16, 0, "608", "", "", "Manitoba small business venture capital tax credit (Schedule 387)", "Crédit d'impôt du Manitoba pour le capital de risque des petites entreprises (annexe 387)" },
  { 227, 29, 0, "609", "", "", "Manitoba non-refundable cooperative development tax credit (Schedule 390)", "Crédit d'impôt non remboursable du Manitoba pour le développement des coopératives (annexe 390)" },
  { 258, 16, 1, "", "6A", "B7", "Manitoba non-refundable tax credits (total of lines 601 to 609) ", "Crédits d'impôt non remboursables du Manitoba (total des lignes 601 à 609) " },
  { 276, 29, 1, "", "6B", "C7", "Total Manitoba tax payable before refundable tax credits (line 230 minus amount 6A) (if negative enter \"0\")", "Impôt total du Manitoba à payer avant les crédits d'impôt remboursables (ligne 230 moins montant B7) (si le résultat est négatif, inscrivez « 0 »)" },
  { 307, 16, 0, "611", "", "", "Manitoba cultural industries printing tax credit", "Crédit d'impôt du Manitoba pour l'impression dans les industries culturelles" },
  { 325, 16, 0, "613", "", "", "Manitoba refundable R&D tax credit (Schedule 380)", "Crédit d'impôt remboursable du Manitoba pour la R&D (annexe 380)" },
  { 343, 16, 0, "614", "", "", "Manitoba interactive digital media tax credit", "Crédit d'impôt du Manitoba pour les produits multimédias numériques interactifs" },
  { 361, 16, 0, "615", "", "", "Manitoba book publishing tax credit (Schedule 389)", "Crédit d'impôt du Manitoba pour l'édition de livres (annexe 389)" },
  { 379, 16, 0, "619", "", "", "Manitoba green energy equipment tax credit", "Crédit d'impôt du Manitoba pour le matériel de production d'énergie verte" },
  { 397, 16, 0, "620", "", "", "Manitoba film and video production tax credit (from Schedule 388)", "Crédit d'impôt du Manitoba pour la production de films et de vidéos (annexe 388)" },
  { 415, 16, 0, "621", "", "", "Manitoba refundable manufacturing investment tax credit (Schedule 381)", "Crédit d'impôt remboursable du Manitoba pour l'investissement dans la fabrication (annexe 381)" },
  { 433, 16, 0, "622", "", "", "Manitoba paid work experience tax credit (Schedule 384)", "Crédit d'impôt du Manitoba pour l'expérience de travail rémunérée (annexe 384)" },
  { 451, 16, 0, "324", "", "", "Manitoba data processing investment tax credits (from Schedule 392) ", "Crédits d'impôt du Manitoba pour l'investissement dans le traitement des données (annexe 392) " },
  { 469, 16, 0, "327", "", "", "Manitoba community enterprise development tax credit ", "Crédit d'impôt du Manitoba pour le développement des entreprises communautaires " },
  { 487, 16, 0, "328", "", "", "Manitoba child care centre development tax credit ", "Crédit d'impôt du Manitoba pour la création de garderies " },
  { 505, 16, 0, "889", "", "", "Certificate number", "Numéro de certificat" },
  { 523, 16, 0, "329", "", "", "Manitoba rental housing construction incentive tax credit", "Crédit d'impôt incitatif du Manitoba pour la construction de logements locatifs" },
  { 541, 16, 0, "887", "", "", "Certificate number", "Numéro de certificat" },
  { 559, 16, 1, "", "6C", "D7", "Manitoba refundable tax credits (total of lines 611 to 622 plus lines 324 to 329)", "Crédits d'impôt remboursables du Manitoba (total des lignes 611 à 622 plus lignes 324 à 329)" },
  { 577, 44, 1, "234", "", "", "Net Manitoba tax payable or refundable credit (amount 6B minus amount 6C)  ", "Impôt net du Manitoba à payer ou crédit remboursable (montant C7 moins montant D7)" },
  { 660, 16, 1, "235", "", "", "Saskatchewan tax before credits (from Schedule 411)", "Impôt de la Saskatchewan avant crédits (selon l'annexe 411)" },
  { 678, 16, 0, "624", "", "", "Saskatchewan political contribution tax credit", "Crédit d'impôt de la Saskatchewan pour contributions politiques" },
  { 696, 16, 0, "890", "", "", "Contribution", "Contribution" },
  { 714, 16, 0, "625", "", "", "Saskatchewan foreign tax credit (Schedule 21)", "Crédit d'impôt étranger de la Saskatchewan (annexe 21)" },
  { 732, 16, 0, "626", "", "", "Saskatchewan M&P profits tax reduction (Schedule 404)", "Réduction d'impôt de la Saskatchewan sur les bénéfices de F&T (annexe 404)" },
  { 750, 29, 0, "631", "", "", "Saskatchewan non-refundable research and development tax credit (S403)", "Crédit d'impôt non remboursable de la Saskatchewan pour la recherche et le développement (annexe 403)" },
  { 781, 16, 1, "", "7A", "B8", "Saskatchewan non-refundable tax credits (total of lines 624 to 631) ", "Crédits d'impôt non remboursables de la Saskatchewan (total des lignes 624 à 631) " },
  { 799, 29, 1, "", "7B", "C8", "Total Saskatchewan tax payable before refundable tax credits (line 235 minus amount 7A) (if negative enter \"0\") ", "Impôt total de la Saskatchewan à payer avant les crédits d'impôt remboursables (ligne 235 moins montant B8) (si le résultat est négatif, inscrivez « 0 ») " },
  { 830, 16, 0, "641", "", "", "Saskatchewan qualifying environmental trust tax credit", "Crédit d'impôt de la Saskatchewan pour fiducies pour l'environnement admissibles" },
  { 848, 16, 0, "644", "", "", "Saskatchewan refundable M&P investment tax credit (Schedule 402)", "Crédit d'impôt remboursable de la Saskatchewan pour l'investissement dans la F&T (annexe 402)" },
  { 866, 16, 0, "645", "", "", "Saskatchewan refundable R&D tax credit (Schedule 403)", "Crédit d'impôt remboursable de la Saskatchewan pour la R&D (annexe 403)" },
  { 884, 16, 1, "", "7C", "D8", "Saskatchewan refundable tax credits (total of lines 641 to 645) ", "Crédits d'impôt remboursables de la Saskatchewan (total des lignes 641 à 645) " },
  { 902, 44, 1, "239", "", "", "Net Saskatchewan tax payable or refundable credit (amount 7B minus amount 7C) ", "Impôt net de la Saskatchewan à payer ou crédit remboursable (montant C8 moins montant D8)" },
};
// clang-format on

// The net lines close each province: their captions stand out, and a note
// under each says where the net amount goes.
struct NetNote {
  std::string_view line;
  std::string_view text;
  std::string_view frText;
};
constexpr NetNote kNetNotes[] = {
  {"234", "(if a credit, enter amount in brackets). Include this amount on line 255 on page 8.",
   "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8."},
  {"239", "(if a credit, enter amount in brackets) Include this amount on line 255 on page 8.",
   "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8."},
};

const NetNote* netNoteOf(std::string_view line) {
  for (const NetNote& note : kNetNotes) {
    if (note.line == line) return &note;
  }
  return nullptr;
}

// Certificate numbers are texts in their own boxes: no amount rule under them.
constexpr std::string_view kCertificateLines[] = {"889", "887"};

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
  g.box({.at = {44, 64}, .size = {730, 564}, .caption = "Manitoba", .frCaption = "Manitoba"});
  g.box({.at = {44, 636}, .size = {730, 316}, .caption = "Saskatchewan", .frCaption = "Saskatchewan"});
  for (const AmountRow& row : kRows) {
    const int fieldY = row.y + row.height - 16;
    const int lineX = row.column == 1 ? kOuterLineX : row.column == 2 ? kLeftLineX : kInnerLineX;
    const int x = row.column == 1 ? kOuterX : row.column == 2 ? kLeftX : kInnerX;
    const int captionRight = lineX - 6;
    if (const NetNote* note = netNoteOf(row.line)) {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, 14}, .font = Fonts::Font2(), .text = row.text, .frText = row.frText, .underline = true});
      g.label({.at = {kCaptionX, row.y + 14}, .size = {captionRight - kCaptionX, row.height - 14}, .text = note->text, .frText = note->frText, .vAlign = 1});
    } else {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, row.height}, .text = row.text, .frText = row.frText, .underline = !row.line.empty()});
    }
    if (!row.line.empty()) lineNumberBox(g, {lineX, fieldY}, row.line);
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    if (!isCertificateLine(row.line)) g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 6 of 8", .frText = "Page 3 de 5", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_5T22025::S5_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_5_50", .Name = "S5_5",
                      .Title = "S5 Prov Credits - MB,SK", .FTitle = "A5 Crédits prov. - MB, SK", .Tooltip = "S5 Prov Credits - MB,SK", .FTooltip = "A5 Crédits prov. - MB, SK"});
  addLabels(g);

  g.hidden({.name = "MBFTCLimit", .at = {kHiddenX, 60}, .copyOf = "S5_5.S5Line230"});
  g.hidden({.name = "SKFTCLimit", .at = {kHiddenX, 78}, .script = &S5_5_SKFTCLimit_Script});
  g.hidden({.name = "ProvTaxd", .at = {kHiddenX, 96}, .script = &S5_5_ProvTaxd_Script});
  g.function({.name = "S5_5_49", .at = {kHiddenX, 114}, .script = &S5_5_S5_5_49_Script});
  g.field({.name = "S5Line230", .at = {kOuterX, 88}, .size = {81, 16}, .script = &S5_5_S5Line230_Script, .tabIndex = 12, .vAlign = 2, .jump = "S383.MBTax383", .mesh = true});
  g.field({.name = "S5Line601", .at = {kInnerX, 106}, .size = {81, 16}, .copyOf = "FTC_NB.ManClaim", .tabIndex = 15, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line602", .at = {kInnerX, 124}, .size = {81, 16}, .tabIndex = 18, .dataEntry = false, .calculated = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S5Line605", .at = {kInnerX, 155}, .size = {81, 16}, .copyOf = "S381_2.S381Line160", .tabIndex = 21, .vAlign = 2, .jump = "S381_2.S381Line160", .mesh = true});
  g.field({.name = "S5Line606", .at = {kInnerX, 173}, .size = {81, 16}, .tabIndex = 24, .mesh = true});
  g.field({.name = "S5Line607", .at = {kInnerX, 191}, .size = {81, 16}, .tabIndex = 27, .dataEntry = false, .calculated = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S5Line608", .at = {kInnerX, 209}, .size = {81, 16}, .tabIndex = 30, .mesh = true});
  g.field({.name = "s5_5_Line609", .at = {kInnerX, 240}, .size = {81, 16}, .copyOf = "S390.S390Line220", .tabIndex = 33, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_5_10", .at = {kOuterX, 258}, .size = {81, 16}, .script = &S5_5_S5_5_10_Script, .tabIndex = 36, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC7", .at = {kOuterX, 289}, .size = {81, 16}, .script = &S5_5_S5LineC7_Script, .tabIndex = 39, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line611", .at = {kInnerX, 307}, .size = {81, 16}, .tabIndex = 42, .mesh = true});
  g.field({.name = "S5_5_12", .at = {kInnerX, 325}, .size = {81, 16}, .tabIndex = 45, .mesh = true, .format = Formats::CurrencyFormatter16()});
  g.field({.name = "S5_5_13", .at = {kInnerX, 343}, .size = {81, 16}, .tabIndex = 48, .mesh = true});
  g.field({.name = "S5_5_14", .at = {kInnerX, 361}, .size = {81, 16}, .tabIndex = 51, .mesh = true});
  g.field({.name = "S5Line619", .at = {kInnerX, 379}, .size = {81, 16}, .tabIndex = 54, .mesh = true});
  g.field({.name = "S5Line620", .at = {kInnerX, 397}, .size = {81, 16}, .tabIndex = 57, .mesh = true});
  g.field({.name = "S5Line621", .at = {kInnerX, 415}, .size = {81, 16}, .copyOf = "S381_2.S381Line125", .tabIndex = 60, .vAlign = 2, .jump = "S381_2.S381Line125", .mesh = true});
  g.field({.name = "S5Line622", .at = {kInnerX, 433}, .size = {81, 16}, .tabIndex = 63, .mesh = true});
  g.field({.name = "S5Line324", .at = {kInnerX, 451}, .size = {81, 16}, .tabIndex = 66, .dataEntry = false, .calculated = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S5Line327", .at = {kInnerX, 469}, .size = {81, 16}, .tabIndex = 69, .mesh = true});
  g.field({.name = "S5Line328", .at = {kInnerX, 487}, .size = {81, 16}, .script = &S5_5_S5Line328_Script, .tabIndex = 72, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line889", .at = {kInnerX, 505}, .size = {107, 16}, .tabIndex = 75, .hAlign = 1, .mesh = true, .format = Formats::TextFormatter1()});
  g.hidden({.name = "IncludeS5MBSK", .at = {kHiddenX, 136}, .script = &S5_5_IncludeS5MBSK_Script});
  g.field({.name = "S5Line329", .at = {kInnerX, 523}, .size = {81, 16}, .tabIndex = 78, .mesh = true});
  g.hidden({.name = "MB_RentalHousingCertificate", .at = {kHiddenX, 154}, .script = &S5_5_MB_RentalHousingCertificate_Script});
  g.field({.name = "S5Line887", .at = {kInnerX, 541}, .size = {107, 16}, .tabIndex = 81, .hAlign = 1, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S5LineD7", .at = {kOuterX, 559}, .size = {81, 16}, .script = &S5_5_S5LineD7_Script, .tabIndex = 84, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line234", .at = {kOuterX, 605}, .size = {81, 16}, .script = &S5_5_S5Line234_Script, .tabIndex = 87, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line235", .at = {kOuterX, 660}, .size = {81, 16}, .script = &S5_5_S5Line235_Script, .tabIndex = 90, .vAlign = 2, .jump = "S411_3.SKTax411", .mesh = true});
  g.field({.name = "S5Line624", .at = {kInnerX, 678}, .size = {81, 16}, .script = &S5_5_S5Line624_Script, .tabIndex = 93, .vAlign = 2, .mesh = true});
  g.hidden({.name = "SkTaxOtherwise", .at = {kHiddenX, 172}, .script = &S5_5_SkTaxOtherwise_Script});
  g.field({.name = "S5Line890", .at = {kInnerX, 696}, .size = {107, 16}, .tabIndex = 96, .mesh = true});
  g.field({.name = "S5Line625", .at = {kInnerX, 714}, .size = {81, 16}, .copyOf = "FTC_NB.SaskClaim", .tabIndex = 99, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line626", .at = {kInnerX, 732}, .size = {81, 16}, .copyOf = "S404.S404_LineN", .tabIndex = 102, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line631", .at = {kInnerX, 763}, .size = {81, 16}, .copyOf = "S403_4.S403LineKK", .tabIndex = 105, .vAlign = 2, .jump = "S403_4.S403LineKK", .mesh = true});
  g.field({.name = "S5_5_36", .at = {kOuterX, 781}, .size = {81, 16}, .script = &S5_5_S5_5_36_Script, .tabIndex = 108, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC8", .at = {kOuterX, 812}, .size = {81, 16}, .script = &S5_5_S5LineC8_Script, .tabIndex = 111, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line641", .at = {kInnerX, 830}, .size = {81, 16}, .tabIndex = 114, .mesh = true});
  g.field({.name = "S5Line644", .at = {kInnerX, 848}, .size = {81, 16}, .tabIndex = 117, .mesh = true});
  g.field({.name = "S5Line645", .at = {kInnerX, 866}, .size = {81, 16}, .copyOf = "S403_3.S403Line221", .tabIndex = 120, .vAlign = 2, .jump = "S403_3.S403Line221", .mesh = true});
  g.field({.name = "S5_5_44", .at = {kOuterX, 884}, .size = {81, 16}, .script = &S5_5_S5_5_44_Script, .tabIndex = 123, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line239", .at = {kOuterX, 930}, .size = {81, 16}, .script = &S5_5_S5Line239_Script, .tabIndex = 126, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_5_46", .at = {316, kFooterY}, .size = {184, 16}, .font = Fonts::Font7(), .script = &S5_5_S5_5_46_Script, .tabIndex = 129, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S5_5_50", .at = {kHiddenX, 190}, .script = &S5_5_S5_5_50_Script});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S5_5());
  return g.page();
}

}  // namespace sabrenix
