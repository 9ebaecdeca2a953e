// Schedule 1 page 2, "S1 Additions": lines 201 to 254, the other additions
// with the subsidy rows, line 296 and amount D.
#include "federal/S1_2T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// How an amount line gets its value: typed, never given one, or drawn from
// another page by a script or a copy (described one by one in the builder).
enum class RowKind { Entry, Blank, Drawn };

struct AmountLine {
  int line;
  int y;
  std::string_view field;
  RowKind kind;
  std::string_view text;
  std::string_view frText;
};

constexpr int kAmountX = 692;
constexpr int kOtherAmountX = 512;
constexpr int kFooterY = 1039;

// clang-format off
constexpr AmountLine kAmountLines[] = {
  { 201,  21, "S1Line201", RowKind::Entry, "Accounts payable and accruals for cash basis - closing", "Créditeurs et charges à payer pour la comptabilité de caisse - clôture" },
  { 202,  38, "S1Line202", RowKind::Entry, "Accounts receivable and prepaid for cash basis - opening", "Débiteurs et frais payés d'avance pour la comptabilité de caisse - ouverture" },
  { 203,  54, "S1Line203", RowKind::Entry, "Accrual inventory - opening", "Inventaire selon la comptabilité d'exercice - ouverture" },
  { 204,  71, "S1Line204", RowKind::Blank, "Accrued dividends - prior year", "Dividendes courus - année précédente" },
  { 206,  87, "S1Line206", RowKind::Entry, "Capital items expensed", "Éléments de capital passés en charges" },
  { 208, 104, "S1Line208", RowKind::Entry, "Debt issue expense", "Frais d'émission de titres de créance" },
  { 209, 121, "S1Line209", RowKind::Entry, "Deemed dividend income", "Revenu de dividendes réputés" },
  { 210, 137, "S1Line210", RowKind::Entry, "Deemed interest on loans to non-residents ", "Intérêts réputés sur les prêts consentis à des non-résidents " },
  { 211, 154, "S1Line211", RowKind::Entry, "Deemed interest received", "Intérêts réputés reçus" },
  { 212, 170, "S1Line212", RowKind::Entry, "Development expenses claimed in current year", "Frais d'aménagement déduits dans l'année courante" },
  { 213, 187, "S1Line213", RowKind::Entry, "Dividend stop-loss adjustment", "Redressement pour minimiser les pertes sur dividendes" },
  { 214, 203, "S1Line214", RowKind::Entry, "Dividends credited to the investment account", "Dividendes crédités au compte de placement" },
  { 215, 220, "S1Line215", RowKind::Entry, "Exploration expenses claimed in current year", "Frais d'exploration déduits dans l'année courante" },
  { 216, 237, "S1Line216", RowKind::Entry, "Financing fees deducted in books", "Frais de financement déduits dans les livres" },
  { 217, 253, "S1Line217", RowKind::Entry, "Foreign accrual property income", "Revenu étranger accumulé, tiré de biens" },
  { 218, 270, "S1Line218", RowKind::Entry, "Foreign affiliate property income", "Revenu de biens d'une société étrangère affiliée" },
  { 219, 286, "S1Line219", RowKind::Entry, "Foreign exchange included in retained earnings", "Change étranger inclus dans les bénéfices non répartis" },
  { 220, 303, "S1Line220", RowKind::Entry, "Gain on settlement of debt", "Gain sur règlement de dettes" },
  { 221, 320, "S1Line221", RowKind::Entry, "Interest paid on income debentures", "Intérêts payés sur des obligations à intérêt conditionnel" },
  { 222, 336, "S1Line222", RowKind::Drawn, "Limited partnership losses - Schedule 4", "Pertes de sociétés en commandite selon l'annexe 4" },
  { 224, 353, "S1Line224", RowKind::Entry, "Mandatory inventory adjustment - included in current year", "Redressement obligatoire de l'inventaire inclus dans l'année courante" },
  { 226, 369, "S1Line226", RowKind::Entry, "Non-deductible advertising", "Frais de publicité non déductibles" },
  { 227, 386, "S1Line227", RowKind::Entry, "Non-deductible interest", "Intérêts non déductibles" },
  { 228, 402, "S1Line228", RowKind::Entry, "Non-deductible legal and accounting fees", "Frais juridiques et comptables non déductibles" },
  { 229, 419, "S1Line229", RowKind::Entry, "Optional value of inventory - included in current year", "Valeur facultative de l'inventaire incluse dans l'année courante" },
  { 230, 436, "S1Line230", RowKind::Entry, "Other expenses from financial statements", "Autres dépenses selon les états financiers" },
  { 231, 452, "S1Line231", RowKind::Drawn, "Recapture of SR&ED expenditures - Form T661", "Récupération des dépenses de RS&DE selon le formulaire T661" },
  { 232, 469, "S1Line232", RowKind::Entry, "Resource amounts deducted", "Montants relatifs aux ressources déduits" },
  { 233, 485, "S1Line233", RowKind::Drawn, "Restricted farm losses - current year - Schedule 4", "Pertes agricoles restreintes de l'année courante selon l'annexe 4" },
  { 234, 502, "S1Line234", RowKind::Entry, "Sales tax assessments", "Cotisations de taxe de vente" },
  { 235, 519, "S1Line235", RowKind::Entry, "Share issue expense", "Frais d'émission d'actions" },
  { 236, 535, "S1Line236", RowKind::Entry, "Write-down of capital property", "Réduction de valeur d'immobilisations" },
  { 237, 552, "S1Line237", RowKind::Entry, "Amounts received in respect of qualifying environment trust per paragraphs 12(1)(z.1) and 12(1)(z.2)", "Montants reçus d'une fiducie pour l'environnement admissible (al. 12(1)z.1) et 12(1)z.2))" },
  { 238, 568, "S1Line238", RowKind::Entry, "Contractor's completion method adjustment - revenue net of costs on contracts under 2 years (previous year)", "Méthode de l'achèvement des travaux - revenus nets, contrats de moins de 2 ans (année précédente)" },
  { 239, 585, "S1Line239", RowKind::Entry, "Taxable/non-deductible other comprehensive income items", "Éléments des autres éléments du résultat étendu imposables ou non déductibles" },
  { 248, 601, "S1Line248", RowKind::Drawn, "Book loss on joint ventures", "Perte comptable sur des coentreprises" },
  { 249, 618, "S1Line249", RowKind::Drawn, "Book loss on partnerships", "Perte comptable sur des sociétés de personnes" },
  { 250, 635, "S1Line250", RowKind::Entry, "Hybrid mismatch amount under subsection 18.4(4) or 12.7(3)", "Montant de dispositif hybride selon le paragraphe 18.4(4) ou 12.7(3)" },
  { 251, 651, "S1Line251", RowKind::Blank, "Excess IFE under subsection 18.2(2) from Schedule 130 ", "DIRF excédentaires selon le paragraphe 18.2(2) de l'annexe 130 " },
  { 252, 668, "S1Line252", RowKind::Drawn, "Partnership IFE add-back under paragraph 12(1)(l.2) from Schedule 130", "Réintégration des DIRF d'une société de personnes selon l'alinéa 12(1)l.2) de l'annexe 130" },
  { 253, 684, "S1Line253", RowKind::Blank, "Non-deductible interest under subsection 18(4)", "Intérêts non déductibles selon le paragraphe 18(4)" },
  { 254, 701, "S1Line254", RowKind::Blank, "Partnership interest deduction add-back under paragraph 12(1)(l.1) ", "Réintégration de la déduction d'intérêts d'une société de personnes selon l'alinéa 12(1)l.1) " },
};
// clang-format on

// Rows of the other additions: the rentals row, five typed rows, five subsidy rows.
constexpr int kRentalsY = 767;
constexpr int kTypedRowY[] = {784, 800, 816, 832, 848};
constexpr int kSubsidyRowY[] = {868, 891, 915, 938, 962};
constexpr int kLine296Y = 983;
constexpr int kAmountDY = 1000;

// The inverted box of a line code.
void lineBox(PageBuilder& g, std::string_view code, At at, int hAlign) {
  g.label({.at = at, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = hAlign});
}

// Captions, code boxes and, for typed and blank lines, the amount fields.
void addAmountLines(PageBuilder& g) {
  int tab = 10;
  for (const AmountLine& row : kAmountLines) {
    const bool secondHalf = row.line >= 233;
    g.label({.at = {98, row.y}, .size = {556, 15}, .font = secondHalf ? Fonts::Font11() : Fonts::Font7(), .text = row.text, .frText = row.frText, .underline = true});
    lineBox(g, std::to_string(row.line), {660, row.y}, 3);
    tab += 2;
    if (row.kind == RowKind::Entry) {
      g.field({.name = row.field, .at = {kAmountX, row.y}, .size = {81, 16}, .tabIndex = tab, .mesh = row.line != 235});
    } else if (row.kind == RowKind::Blank) {
      g.field({.name = row.field, .at = {kAmountX, row.y}, .size = {81, 16}, .tabIndex = tab, .dataEntry = false, .calculated = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
    }
  }
}

void addOtherAdditionsLabels(PageBuilder& g) {
  g.label({.at = {98, 724}, .size = {106, 16}, .font = Fonts::Font2(), .text = "Other additions:", .frText = "Autres additions :"});
  lineBox(g, "605", {98, 744}, 1);
  lineBox(g, "295", {531, 744}, 3);
  g.label({.at = {98, kRentalsY}, .size = {409, 15}, .font = Fonts::Font7(), .text = "Non-compliant short-term rentals expenses deducted from income",
           .frText = "Dépenses de location à court terme non conformes déduites du revenu", .underline = true});
}

void addTotalsLabels(PageBuilder& g) {
  g.label({.at = {158, 982}, .size = {491, 15}, .text = "Total", .frText = "Total", .hAlign = 3});
  lineBox(g, "296", {655, kLine296Y}, 3);
  g.label({.at = {98, kAmountDY}, .size = {491, 15}, .font = Fonts::Font7(), .text = "Total of lines 201 to 250 and line 296. Enter amount D on line 199 on page 1",
           .frText = "Total des lignes 201 à 250 et de la ligne 296. Inscrivez le montant D à la ligne 199 de la page 1", .underline = true});
  g.label({.at = {777, kAmountDY}, .size = {18, 16}, .font = Fonts::Font2(), .text = "D", .frText = "D", .hAlign = 2});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {50, kFooterY}, .size = {142, 15}, .frSize = Size{141, 15}, .font = Fonts::Font7(), .text = "T2 SCH 1 E (25)", .frText = "Orvanta T2 Sch 1 F (09)"});
  g.label({.at = {661, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "Page 2 of 3", .frText = "Page 2 de 3", .hAlign = 3});
}

void addRules(PageBuilder& g) {
  for (const AmountLine& row : kAmountLines) g.line({.from = {kAmountX, row.y + 15}, .to = {773, row.y + 15}});
  g.line({.from = {kOtherAmountX, kRentalsY + 14}, .to = {593, kRentalsY + 14}});
  for (int y : kTypedRowY) g.line({.from = {kOtherAmountX, y + 15}, .to = {593, y + 15}});
  for (int y : kSubsidyRowY) g.line({.from = {kOtherAmountX, y + 15}, .to = {593, y + 15}});
  g.line({.from = {kAmountX, 998}, .to = {773, 998}});
  g.line({.from = {kAmountX, 1015}, .to = {773, 1015}});
}

}  // namespace

morvane::Page* S1_2T22025::S1_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S1_2_52", .Name = "S1_2",
                      .Title = "S1 Additions", .FTitle = "A1 Additions", .Tooltip = "S1 Additions", .FTooltip = "A1 Additions", .HelpID = "87000001"});
  const morvane::Formatter* text = Formats::TextFormatter1();

  g.hidden({.name = "S1_2_52", .at = {1, 6}, .script = &S1_2_S1_2_52_Script});
  g.label({.at = {52, 20}, .frAt = At{36, 20}, .size = {40, 15}, .frSize = Size{60, 15}, .font = Fonts::Font7(), .text = "Add", .frText = "Additionner :"});
  addAmountLines(g);

  // --- Lines drawn from other pages.
  g.field({.name = "S1Line222", .at = {kAmountX, 336}, .size = {81, 16}, .copyOf = "Sch4_6.LPLosses", .tabIndex = 51, .vAlign = 2, .mesh = true});
  g.field({.name = "S1Line231", .at = {kAmountX, 452}, .size = {81, 16}, .script = &S1_2_S1Line231_Script, .tabIndex = 65, .vAlign = 2, .mesh = true});
  g.field({.name = "S1Line233", .at = {kAmountX, 485}, .size = {81, 16}, .copyOf = "S4_4.S4Line410", .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.field({.name = "S1Line248", .at = {kAmountX, 601}, .size = {81, 16}, .script = &S1_2_S1Line248_Script, .tabIndex = 83, .vAlign = 2, .jump = "G8299_1.G8299_8234,G8299_1.G8299_8235", .mesh = true});
  g.field({.name = "S1Line249", .at = {kAmountX, 618}, .size = {81, 16}, .script = &S1_2_S1Line249_Script, .tabIndex = 85, .vAlign = 2, .jump = "G8299_1.G8299_8234,G8299_1.G8299_8235", .mesh = true});
  g.field({.name = "S1Line252", .at = {kAmountX, 668}, .size = {81, 16}, .copyOf = "S130_14.S130Part2M_LineC", .tabIndex = 91, .vAlign = 2, .mesh = true});

  // --- Other additions: the rentals row and five typed rows.
  addOtherAdditionsLabels(g);
  g.field({.name = "S1Line295NCExp", .at = {kOtherAmountX, 766}, .size = {81, 16}, .tabIndex = 110, .mesh = true});
  g.hidden({.name = "L605Cond", .at = {1, 783}, .size = {31, 16}, .script = &S1_2_L605Cond_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S1Line600", .at = {98, 784}, .size = {409, 16}, .script = &S1_2_S1Line600_Script, .tabIndex = 112, .dataEntry = true, .calculated = false, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
  g.field({.name = "S1Line290", .at = {kOtherAmountX, 784}, .size = {81, 16}, .script = &S1_2_S1Line290_Script, .tabIndex = 113, .dataEntry = true, .calculated = false, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S1Line601", .at = {98, 800}, .size = {409, 16}, .tabIndex = 114, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
  g.field({.name = "S1Line291", .at = {kOtherAmountX, 800}, .size = {81, 16}, .tabIndex = 115, .mesh = true});
  g.field({.name = "S1Line602", .at = {98, 816}, .size = {409, 16}, .tabIndex = 116, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
  g.field({.name = "S1Line292", .at = {kOtherAmountX, 816}, .size = {81, 16}, .tabIndex = 117, .mesh = true});
  g.field({.name = "S1Line603", .at = {98, 832}, .size = {409, 16}, .tabIndex = 118, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
  g.field({.name = "S1Line293", .at = {kOtherAmountX, 832}, .size = {81, 16}, .tabIndex = 119, .mesh = true});
  g.field({.name = "S1Line604", .at = {98, 848}, .size = {409, 16}, .tabIndex = 120, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
  g.field({.name = "S1Line294", .at = {kOtherAmountX, 848}, .size = {81, 16}, .tabIndex = 121, .mesh = true});

  // --- Subsidy rows, each in its band: described in words, amount always 0.
  g.band({.name = "seeFlexDoNotPrintLine27", .y = 865, .script = &S1_2_seeFlexDoNotPrintLine27_Script});
  g.field({.name = "S1L605_CEWS", .at = {98, 868}, .size = {409, 16}, .script = &S1_2_S1L605_CEWS_Script, .tabIndex = 123, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1L295_CEWS", .at = {kOtherAmountX, 868}, .size = {81, 16}, .script = &S1_2_S1L295_CEWS_Script, .tabIndex = 124, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.y = 886});
  g.band({.name = "seeFlexDoNotPrintLine29", .y = 888, .script = &S1_2_seeFlexDoNotPrintLine29_Script});
  g.field({.name = "S1L605_CRHP", .at = {98, 891}, .size = {409, 16}, .script = &S1_2_S1L605_CRHP_Script, .tabIndex = 126, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1L295_CRHP", .at = {kOtherAmountX, 891}, .size = {81, 16}, .script = &S1_2_S1L295_CRHP_Script, .tabIndex = 127, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.name = "seeFlexDoNotPrintLine31", .y = 912, .script = &S1_2_seeFlexDoNotPrintLine31_Script});
  g.band({.y = 909});
  g.field({.name = "S1L605_CERS", .at = {98, 915}, .size = {409, 16}, .script = &S1_2_S1L605_CERS_Script, .tabIndex = 129, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1L295_CERS", .at = {kOtherAmountX, 915}, .size = {81, 16}, .script = &S1_2_S1L295_CERS_Script, .tabIndex = 130, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.name = "seeFlexDoNotPrintLine33", .y = 935, .script = &S1_2_seeFlexDoNotPrintLine33_Script});
  g.band({.y = 933});
  g.field({.name = "S1L605_CEBA", .at = {98, 938}, .size = {409, 16}, .script = &S1_2_S1L605_CEBA_Script, .tabIndex = 132, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1L295_CEBA", .at = {kOtherAmountX, 938}, .size = {81, 16}, .script = &S1_2_S1L295_CEBA_Script, .tabIndex = 133, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.y = 956});
  g.band({.name = "seeFlexDoNotPrintLine35", .y = 959, .script = &S1_2_seeFlexDoNotPrintLine35_Script});
  g.field({.name = "S1L605_Prov", .at = {98, 962}, .size = {409, 16}, .script = &S1_2_S1L605_Prov_Script, .tabIndex = 135, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1L295_Prov", .at = {kOtherAmountX, 962}, .size = {81, 16}, .script = &S1_2_S1L295_Prov_Script, .tabIndex = 136, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.band({.y = 979});

  // --- Line 296 and amount D.
  addTotalsLabels(g);
  g.field({.name = "S1Line296", .at = {kAmountX, kLine296Y}, .size = {81, 16}, .script = &S1_2_S1Line296_Script, .tabIndex = 140, .vAlign = 2, .mesh = true});
  g.field({.name = "S1Additions", .at = {kAmountX, kAmountDY}, .size = {81, 16}, .script = &S1_2_S1Additions_Script, .tabIndex = 142, .vAlign = 2, .mesh = true});

  // --- Footer.
  addFooter(g);
  g.field({.name = "S1_2_53", .at = {322, kFooterY}, .size = {193, 16}, .font = Fonts::Font7(), .script = &S1_2_S1_2_53_Script, .tabIndex = 150, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
