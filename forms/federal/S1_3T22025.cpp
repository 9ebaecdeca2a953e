// Schedule 1 page 3, "S1 Deductions": lines 300 to 350, the resource
// deductions, the other deductions with line 396, and amount E.
#include "federal/S1_3T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// How a deduction line gets its value: typed, or drawn from the GIFI by a
// script (described one by one in the builder).
enum class RowKind { Entry, Drawn };

struct DeductionLine {
  int line;
  int y;
  int height;
  std::string_view field;
  int tab;
  RowKind kind;
  std::string_view text;
  std::string_view frText;
};

constexpr int kAmountX = 674;
constexpr int kFooterY = 1020;

// clang-format off
constexpr DeductionLine kDeductionLines[] = {
  { 300,  30, 15, "S1Line300",  6, RowKind::Entry, "Accounts payable and accruals for cash basis - opening", "Créditeurs et charges à payer pour la comptabilité de caisse - ouverture" },
  { 301,  48, 15, "S1Line301",  9, RowKind::Entry, "Accounts receivable and prepaid for cash basis - closing", "Débiteurs et frais payés d'avance pour la comptabilité de caisse - clôture" },
  { 302,  65, 15, "S1Line302", 14, RowKind::Entry, "Accrual inventory - closing", "Inventaire selon la comptabilité d'exercice - clôture" },
  { 303,  83, 15, "S1Line303", 17, RowKind::Entry, "Accrued dividends - current year", "Dividendes courus - année courante" },
  { 304, 101, 15, "S1Line304", 20, RowKind::Entry, "Bad debt", "Créances irrécouvrables" },
  { 306, 118, 15, "S1Line306", 23, RowKind::Drawn, "Equity in income from subsidiaries or affiliates", "Participation dans le revenu de filiales ou de sociétés affiliées" },
  { 307, 136, 15, "S1Line307", 26, RowKind::Entry, "Exempt income under section 81", "Revenu exonéré selon l'article 81" },
  { 309, 154, 15, "S1Line309", 29, RowKind::Entry, "Mandatory inventory adjustment - included in prior year", "Redressement obligatoire de l'inventaire inclus dans l'année précédente" },
  { 310, 171, 15, "S1Line310", 32, RowKind::Entry, "Contributions to a qualifying environmental trust", "Contributions à une fiducie pour l'environnement admissible" },
  { 311, 189, 15, "S1Line311", 35, RowKind::Entry, "Non-Canadian advertising expenses - broadcasting", "Frais de publicité non canadienne - radiodiffusion" },
  { 312, 207, 15, "S1Line312", 38, RowKind::Entry, "Non-Canadian advertising expenses - printed materials", "Frais de publicité non canadienne - imprimés" },
  { 313, 224, 15, "S1Line313", 41, RowKind::Entry, "Optional value of inventory- included in prior year", "Valeur facultative de l'inventaire incluse dans l'année précédente" },
  { 314, 242, 15, "S1Line314", 44, RowKind::Entry, "Other income from financial statements", "Autres revenus selon les états financiers" },
  { 315, 260, 14, "S1Line315", 47, RowKind::Entry, "Payments made for allocations in proportion to borrowing and bonus interest payments from Schedule 17", "Paiements de répartitions proportionnelles aux emprunts et paiements d'intérêts en prime selon l'annexe 17" },
  { 316, 277, 14, "S1Line316", 50, RowKind::Entry, "Contractor's completion method adjustment - revenue net of costs on contracts under 2 years (current year)", "Méthode de l'achèvement des travaux - revenus nets, contrats de moins de 2 ans (année courante)" },
  { 347, 295, 15, "S1Line347", 53, RowKind::Entry, "Non-taxable/deductible other comprehensive income items", "Éléments des autres éléments du résultat étendu non imposables ou déductibles" },
  { 348, 313, 15, "S1Line348", 56, RowKind::Drawn, "Book income of joint venture ", "Revenu comptable d'une coentreprise " },
  { 349, 330, 15, "S1Line349", 59, RowKind::Drawn, "Book income of partnership", "Revenu comptable d'une société de personnes" },
  { 350, 348, 15, "S1Line350", 62, RowKind::Entry, "Adjustment for hybrid mismatch amount under paragraph 20(1)(yy)", "Redressement pour montant de dispositif hybride selon l'alinéa 20(1)yy)" },
};
// clang-format on

constexpr int kResourceY[] = {407, 425, 443, 461, 479};
constexpr int kOtherRowY[] = {566, 584, 602, 620, 638};
constexpr int kLine396Y = 659;
constexpr int kAmountEY = 679;

void lineBox(PageBuilder& g, std::string_view code, At at) {
  g.label({.at = at, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = 3});
}

void caption(PageBuilder& g, int y, int height, std::string_view text, std::string_view frText) {
  g.label({.at = {98, y}, .size = {535, height}, .font = Fonts::Font7(), .text = text, .frText = frText, .underline = true});
}

void addResourceLabels(PageBuilder& g) {
  g.label({.at = {98, 380}, .size = {158, 16}, .font = Fonts::Font2(), .text = "Resource deductions:", .frText = "Déductions pour ressources :"});
  caption(g, kResourceY[0], 15, "Canadian development expenses - Schedule 12", "Frais d'aménagement au Canada selon l'annexe 12");
  lineBox(g, "340", {639, kResourceY[0]});
  caption(g, kResourceY[1], 15, "Canadian exploration expenses - Schedule 12", "Frais d'exploration au Canada selon l'annexe 12");
  lineBox(g, "341", {639, kResourceY[1]});
  caption(g, kResourceY[2], 15, "Canadian oil and gas property expenses - Schedule 12", "Frais à l'égard de biens canadiens relatifs au pétrole et au gaz selon l'annexe 12");
  lineBox(g, "342", {639, kResourceY[2]});
  caption(g, kResourceY[3], 15, "Depletion - Schedule 12", "Épuisement selon l'annexe 12");
  lineBox(g, "344", {639, kResourceY[3]});
  caption(g, kResourceY[4], 15, "Foreign exploration and development expenses - Schedule 12", "Frais d'exploration et d'aménagement à l'étranger selon l'annexe 12");
  lineBox(g, "345", {639, kResourceY[4]});
}

void addOtherDeductionsLabels(PageBuilder& g) {
  g.label({.at = {98, 516}, .size = {125, 16}, .frSize = Size{158, 16}, .font = Fonts::Font2(), .text = "Other deductions:", .frText = "Autre déductions"});
  g.label({.at = {240, 543}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "705", .frText = "705"});
  g.label({.at = {561, 543}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "395", .frText = "395", .hAlign = 3});
}

void addTotalsLabels(PageBuilder& g) {
  g.label({.at = {142, kLine396Y}, .size = {491, 15}, .text = "Total of column 2", .frText = "Total de la colonne 2", .hAlign = 3});
  lineBox(g, "396", {639, kLine396Y});
  g.label({.at = {98, 678}, .size = {535, 15}, .font = Fonts::Font7(), .text = "Total of lines 300 to 350 and line 396 (Enter amount E at line 499 on page 1)",
           .frText = "Total des lignes 300 à 350 et de la ligne 396 (inscrivez le montant E à la ligne 499 de la page 1)", .underline = true});
  g.label({.at = {761, kAmountEY}, .size = {18, 16}, .font = Fonts::Font2(), .text = "E", .frText = "E", .hAlign = 2});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {48, kFooterY}, .size = {142, 15}, .frSize = Size{141, 15}, .font = Fonts::Font7(), .text = "T2 SCH 1 E (25)", .frText = "Orvanta T2 Sch 1 F (09)"});
  g.label({.at = {681, kFooterY}, .size = {85, 15}, .font = Fonts::Font7(), .text = "Page 3 of 3", .frText = "Page 3 de 3", .hAlign = 3});
}

void addRules(PageBuilder& g) {
  for (const DeductionLine& row : kDeductionLines) g.line({.from = {kAmountX, row.y + 15}, .to = {755, row.y + 15}});
  for (int y : kResourceY) g.line({.from = {kAmountX, y + 15}, .to = {755, y + 15}});
  for (int y : kOtherRowY) g.line({.from = {540, y + 15}, .to = {621, y + 15}});
  g.line({.from = {kAmountX, kLine396Y + 15}, .to = {755, kLine396Y + 15}});
  g.line({.from = {kAmountX, kAmountEY + 15}, .to = {755, kAmountEY + 15}});
}

}  // namespace

morvane::Page* S1_3T22025::S1_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S1_3_39", .Name = "S1_3",
                      .Title = "S1 Deductions", .FTitle = "A1 déductions", .Tooltip = "S1 Deductions", .FTooltip = "A1 déductions", .HelpID = "87000001"});
  const morvane::Formatter* text = Formats::TextFormatter1();
  const morvane::Formatter* signedAmount = Formats::CurrencyFormatter14();

  g.hidden({.name = "NIPreResource", .at = {1, 5}, .script = &S1_3_NIPreResource_Script});
  g.hidden({.name = "S1nPages", .at = {1, 22}, .script = &S1_3_S1nPages_Script});
  g.label({.at = {48, 30}, .size = {45, 15}, .font = Fonts::Font7(), .text = "Deduct:", .frText = "Déduire :"});
  for (const DeductionLine& row : kDeductionLines) {
    caption(g, row.y, row.height, row.text, row.frText);
    lineBox(g, std::to_string(row.line), {639, row.y});
    if (row.kind == RowKind::Entry) g.field({.name = row.field, .at = {kAmountX, row.y}, .size = {81, 16}, .tabIndex = row.tab, .mesh = true});
  }
  g.hidden({.name = "S1_3_39", .at = {1, 40}, .script = &S1_3_S1_3_39_Script});
  g.field({.name = "S1Line306", .at = {kAmountX, 118}, .size = {81, 16}, .script = &S1_3_S1Line306_Script, .tabIndex = 23, .jump = "G8299_1.G8299_8232", .mesh = true});
  g.field({.name = "S1Line348", .at = {kAmountX, 313}, .size = {81, 16}, .script = &S1_3_S1Line348_Script, .tabIndex = 56, .jump = "G8299_1.G8299_8234,G8299_1.G8299_8235", .mesh = true});
  g.field({.name = "S1Line349", .at = {kAmountX, 330}, .size = {81, 16}, .script = &S1_3_S1Line349_Script, .tabIndex = 59, .jump = "G8299_1.G8299_8234,G8299_1.G8299_8235", .mesh = true});

  // --- Resource deductions from Schedule 12.
  addResourceLabels(g);
  g.field({.name = "S1Line340", .at = {kAmountX, kResourceY[0]}, .size = {81, 16}, .script = &S1_3_S1Line340_Script, .tabIndex = 66, .mesh = true, .format = signedAmount});
  g.field({.name = "S1Line341", .at = {kAmountX, kResourceY[1]}, .size = {81, 16}, .script = &S1_3_S1Line341_Script, .tabIndex = 69, .mesh = true, .format = signedAmount});
  g.field({.name = "S1Line342", .at = {kAmountX, kResourceY[2]}, .size = {81, 16}, .script = &S1_3_S1Line342_Script, .tabIndex = 72, .mesh = true, .format = signedAmount});
  g.field({.name = "S1Line344", .at = {kAmountX, kResourceY[3]}, .size = {81, 16}, .script = &S1_3_S1Line344_Script, .tabIndex = 75, .mesh = true, .format = signedAmount});
  g.field({.name = "S1Line345", .at = {kAmountX, kResourceY[4]}, .size = {81, 16}, .copyOf = "SCH12_5.S12Linekk", .tabIndex = 78, .mesh = true, .format = signedAmount});

  // --- Other deductions: description (column 705) and amount (column 395).
  addOtherDeductionsLabels(g);
  g.field({.name = "S1Line700", .at = {98, kOtherRowY[0]}, .size = {435, 16}, .tabIndex = 83, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1Line390", .at = {540, kOtherRowY[0]}, .size = {81, 16}, .tabIndex = 84, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1Line701", .at = {98, kOtherRowY[1]}, .size = {435, 16}, .tabIndex = 86, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1Line391", .at = {540, kOtherRowY[1]}, .size = {81, 16}, .tabIndex = 87, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1Line702", .at = {98, kOtherRowY[2]}, .size = {435, 16}, .tabIndex = 88, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1Line392", .at = {540, kOtherRowY[2]}, .size = {81, 16}, .tabIndex = 89, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1Line703", .at = {98, kOtherRowY[3]}, .size = {435, 16}, .tabIndex = 91, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1Line393", .at = {540, kOtherRowY[3]}, .size = {81, 16}, .tabIndex = 92, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1Line704", .at = {98, kOtherRowY[4]}, .size = {435, 16}, .tabIndex = 93, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = text});
  g.field({.name = "S1Line394", .at = {540, kOtherRowY[4]}, .size = {81, 16}, .tabIndex = 94, .mesh = true, .format = Formats::CurrencyFormatter20()});

  // --- Totals and footer.
  addTotalsLabels(g);
  g.field({.name = "S1Line396", .at = {kAmountX, kLine396Y}, .size = {81, 16}, .script = &S1_3_S1Line396_Script, .tabIndex = 97, .mesh = true, .format = signedAmount});
  g.field({.name = "S1Deductions", .at = {kAmountX, kAmountEY}, .size = {81, 16}, .script = &S1_3_S1Deductions_Script, .tabIndex = 99, .mesh = true});
  addFooter(g);
  g.field({.name = "S1_3_40", .at = {297, kFooterY}, .size = {250, 16}, .script = &S1_3_S1_3_40_Script, .tabIndex = 102, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
