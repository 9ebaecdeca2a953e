// Schedule 1 page 1, "S1 Net Income": amount A, the addition lines 101 to
// 199, the deduction lines 401 to 499, amounts B and C, the Miscellaneous
// band, and the hidden fields of attachment, filing and diagnostics.
#include "federal/S1T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One line of the schedule: caption at x 98, line-code box at x 500, the
// amount at x 540 with its rule underneath.
struct LineRow {
  int line;
  int y;
  std::string_view text;
  std::string_view frText;
};

constexpr int kAmountX = 540;
constexpr int kRightX = 671;

// clang-format off
constexpr LineRow kAdditionRows[] = {
  { 101, 140, "Provision for income taxes - current",                                  "Provision pour impôts sur le revenu - exigibles" },
  { 102, 156, "Provision for income taxes - deferred",                                 "Provision pour impôts sur le revenu - reportés" },
  { 103, 172, "Interest and penalties on taxes",                                       "Intérêts et pénalités sur les impôts" },
  { 104, 188, "Amortization of tangible assets",                                       "Amortissement des immobilisations corporelles" },
  { 105, 204, "Amortization of natural resource assets",                               "Amortissement des avoirs miniers" },
  { 106, 220, "Amortization of intangible assets",                                     "Amortissement des immobilisations incorporelles" },
  { 107, 236, "Recapture of capital cost allowance - Schedule 8",                      "Récupération de la déduction pour amortissement selon l'annexe 8" },
  { 108, 252, "Income inclusion under subparagraph 13(38)(d)(iii) from Schedule 10.",  "Montant à inclure selon le sous-alinéa 13(38)d)(iii) de l'annexe 10" },
  { 110, 268, "Loss in equity of subsidiaries and affiliates",                         "Perte relative à la participation dans des filiales et des sociétés affiliées" },
  { 111, 284, "Loss on disposal of assets",                                            "Perte sur disposition d'actifs" },
  { 112, 300, "Charitable donations and gifts - Schedule 2",                           "Dons de bienfaisance et autres dons selon l'annexe 2" },
  { 113, 316, "Taxable capital gains - Schedule 6",                                    "Gains en capital imposables selon l'annexe 6" },
  { 114, 332, "Political contributions",                                               "Contributions politiques" },
  { 115, 348, "Holdbacks",                                                             "Retenues" },
  { 116, 364, "Deferred and prepaid expenses",                                         "Dépenses reportées et payées d'avance" },
  { 117, 380, "Depreciation in inventory - end of year",                               "Amortissement compris dans l'inventaire - fin de l'année" },
  { 118, 396, "Scientific research expenditures deducted per financial statements",    "Dépenses de recherche scientifique déduites selon les états financiers" },
  { 119, 412, "Capitalized interest",                                                  "Intérêts capitalisés" },
  { 120, 428, "Non-deductible club dues & fees",                                       "Cotisations et droits non déductibles à des clubs" },
  { 122, 475, "Non-deductible automobile expenses",                                    "Frais d'automobile non déductibles" },
  { 123, 491, "Non-deductible life insurance premiums",                                "Primes d'assurance-vie non déductibles" },
  { 124, 507, "Non-deductible company pension plans",                                  "Régimes de pension d'entreprise non déductibles" },
  { 125, 523, "Other reserves on lines 270 and 275 from Schedule 13",                  "Autres provisions des lignes 270 et 275 de l'annexe 13" },
  { 126, 539, "Reserves from financial statements - balance at end of the year",       "Provisions selon les états financiers - solde à la fin de l'année" },
  { 127, 555, "Soft costs on construction and renovation of buildings",                "Coûts accessoires de construction et de rénovation d'immeubles" },
  { 128, 571, "Non-deductible fines and penalties under section 67.6",                 "Amendes et pénalités non déductibles selon l'article 67.6" },
  { 129, 587, "Income or loss for tax purposes – partnerships",                        "Revenu ou perte aux fins de l'impôt - sociétés de personnes" },
  { 130, 603, "Amounts calculated under section 34.2 - Schedule 73",                   "Montants calculés selon l'article 34.2 - annexe 73" },
  { 131, 619, "Income shortfall adjustment and additional amount from schedule 73",   "Redressement pour insuffisance de revenu et montant suppl. (annexe 73)" },
  { 132, 635, "Income or loss for tax purposes - joint ventures",                      "Revenu ou perte aux fins de l'impôt - coentreprises" },
  { 199, 651, "Amount D on page 2",                                                    "Total partiel des zones 201 à 294 (page 2)" },
};

constexpr LineRow kDeductionRows[] = {
  { 401, 704, "Gain on disposal of assets per financial statements",                   "Gain sur disposition d'actifs selon les états financiers" },
  { 402, 720, "Non-taxable dividend under section 83 from Schedule 3",                 "Dividendes non imposables selon l'article 83 de l'annexe 3" },
  { 403, 736, "Capital cost allowance - Schedule 8",                                   "Déduction pour amortissement selon l'annexe 8" },
  { 404, 752, "Terminal loss - Schedule 8",                                            "Perte finale selon l'annexe 8" },
  { 406, 768, "Allowable business investment loss - Schedule 6",                      "Perte déductible au titre d'un placement d'entreprise selon l'annexe 6" },
  { 407, 784, "Foreign non-business tax deduction (section 20(12))",                   "Déduction pour impôt étranger non tiré d'une entreprise (par. 20(12))" },
  { 408, 800, "Holdbacks",                                                             "Retenues" },
  { 409, 816, "Deferred and prepaid expenses",                                         "Dépenses reportées et payées d'avance" },
  { 410, 832, "Depreciation in inventory - end of prior year",                         "Amortissement compris dans l'inventaire - fin de l'année précédente" },
  { 411, 848, "SR&ED expenditures claimed in the year from Form T661 (line 460)",      "Dépenses de RS&DE déduites dans l'année selon le formulaire T661 (ligne 460)" },
  { 413, 864, "Other reserves on line 280 from Schedule 13",                           "Autres provisions de la ligne 280 de l'annexe 13" },
  { 414, 880, "Reserves from financial statements - balance at start of the year",     "Provisions selon les états financiers - solde au début de l'année" },
  { 416, 896, "Patronage dividend deduction from Schedule 16",                         "Déduction pour ristournes selon l'annexe 16" },
  { 417, 912, "Contributions to deferred income plans - Schedule 15",                  "Cotisations à des régimes de revenu différé selon l'annexe 15" },
  { 418, 928, "Incorporation expenses under paragraph 20(1)(b) ",                      "Frais de constitution selon l'alinéa 20(1)b) " },
  { 499, 946, "Amount E on page 3",                                                    "Total partiel des zones 300 à 394 (page 3)" },
};
// clang-format on

constexpr int kMealsY = 443;
constexpr int kLine121Y = 459;
constexpr int kLine500Y = 667;
constexpr int kAmountBY = 684;
constexpr int kLine510Y = 963;
constexpr int kAmountCY = 994;
constexpr int kFooterY = 1115;

// The inverted box of a line code.
void lineBox(PageBuilder& g, int line, At at) {
  const std::string number = std::to_string(line);
  g.label({.at = at, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// The letter of an amount in the right-hand column.
void amountLetter(PageBuilder& g, int x, int y, std::string_view letter) {
  g.label({.at = {x, y}, .size = {18, 16}, .font = Fonts::Font2(), .text = letter, .frText = letter, .hAlign = 2});
}

void addLineRowLabels(PageBuilder& g, const LineRow* begin, const LineRow* end) {
  for (const LineRow* row = begin; row != end; ++row) {
    g.label({.at = {98, row->y}, .size = {394, 15}, .font = Fonts::Font7(), .text = row->text, .frText = row->frText, .underline = true});
    lineBox(g, row->line, {500, row->y});
  }
}

void addHead(PageBuilder& g) {
  g.label({.at = {47, 19}, .size = {720, 16}, .font = Fonts::Font4(), .text = "Net Income (Loss) for Income Tax Purposes (2023 and later tax years)",
           .frText = "Revenu net (perte nette) aux fins de l'impôt sur le revenu (Années d'imposition 2008 et suivantes) ", .hAlign = 2});
  g.label({.at = {716, 19}, .size = {68, 30}, .font = Fonts::Font12(), .text = "Schedule 1\nCode 2301", .frText = "Annexe 1", .hAlign = 3});
  g.label({.at = {48, 37}, .size = {640, 45}, .font = Fonts::Font12(),
           .text = "• Use this schedule to reconcile the corporation's net income (loss) as reported on the financial statements and its net income (loss) for tax purposes. For more information, see Guide T4012, T2 Corporation – Income Tax Guide.\n"
                   "• All legislative references are to the Income Tax Act.\n"
                   "• If you need more space, attach additional schedules.",
           .frText = "• Utilisez cette annexe pour faire le rapprochement entre le revenu net (perte nette) de la société selon les états financiers et son revenu net (perte nette) aux fins de l'impôt. Pour en savoir plus, consultez le guide T4012, Guide T2 – Déclaration de revenus des sociétés.\n"
                     "• Tous les renvois législatifs se rapportent à la Loi de l'impôt sur le revenu.\n"
                     "• Si vous avez besoin de plus d'espace, joignez des annexes supplémentaires."});
  g.label({.at = {690, 48}, .size = {92, 31}, .font = Fonts::Font12(), .text = "Protected B\n when completed", .frText = "Protégé B\n une fois rempli", .hAlign = 3});
  g.label({.at = {47, 84}, .size = {200, 15}, .font = Fonts::Font12(), .text = "Corporation's name", .frText = "Nom de la société"});
  g.label({.at = {479, 84}, .size = {139, 15}, .font = Fonts::Font12(), .text = "Business Number", .frText = "Numéro d'entreprise", .hAlign = 2});
  g.label({.at = {624, 84}, .size = {153, 15}, .font = Fonts::Font12(), .text = "Tax year end", .frText = "Fin de l'année d'imposition", .hAlign = 2});
  g.label({.at = {47, 122}, .size = {580, 15}, .font = Fonts::Font7(), .text = "Net income (loss) after taxes and extraordinary items per financial statements",
           .frText = "Revenu net (perte nette) après impôt et éléments extraordinaires selon les états financiers", .underline = true});
  amountLetter(g, 754, 121, "A");
  g.label({.at = {48, 139}, .size = {32, 15}, .frSize = Size{50, 15}, .font = Fonts::Font7(), .text = "Add", .frText = "Ajoutez :"});
}

void addTotalsLabels(PageBuilder& g) {
  g.label({.at = {98, kMealsY}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Total meals and entertainment expenses", .frText = "Total des frais de repas et de représentation", .underline = true});
  g.label({.at = {118, kLine121Y}, .size = {374, 15}, .font = Fonts::Font7(), .text = "Non-deductible meals and entertainment expenses (50%)", .frText = "Frais de repas et de représentation non déductibles (50 %)", .underline = true});
  lineBox(g, 121, {500, kLine121Y});
  g.label({.at = {351, kLine500Y}, .frAt = At{303, kLine500Y}, .size = {141, 15}, .frSize = Size{189, 15}, .font = Fonts::Font7(), .text = "Total of fields 101 to 199", .frText = "Total partiel des zones 101 à 199", .hAlign = 3});
  lineBox(g, 500, {500, kLine500Y});
  g.label({.at = {48, kAmountBY}, .size = {580, 15}, .font = Fonts::Font7(), .text = "Amount A plus line 500", .frText = "Montant A plus ligne 500", .hAlign = 3});
  amountLetter(g, 754, kAmountBY, "B");
  g.label({.at = {47, 705}, .size = {50, 15}, .font = Fonts::Font7(), .text = "Deduct", .frText = "Déduisez :"});
}

void addNetIncomeLabels(PageBuilder& g) {
  g.label({.at = {351, kLine510Y}, .frAt = At{303, kLine510Y}, .size = {141, 15}, .frSize = Size{189, 15}, .font = Fonts::Font7(), .text = "Total of fields 401 to 499", .frText = "Total partiel des zones 401 à 499", .hAlign = 3});
  lineBox(g, 510, {500, kLine510Y});
  g.label({.at = {47, 982}, .size = {601, 28}, .frSize = Size{617, 28}, .font = Fonts::Font7(),
           .text = "Net income (loss) for income tax purposes (amount B minus line 510)\nEnter amount C on line 300 on page 3 of the T2 return.",
           .frText = "Revenu net (perte nette) aux fins de l'impôt sur le revenu", .hAlign = 3});
  amountLetter(g, 758, kAmountCY, "C");
}

void addMiscellaneousLabels(PageBuilder& g) {
  g.label({.at = {47, 1022}, .size = {88, 15}, .frSize = Size{48, 15}, .text = "Miscellaneous:", .frText = "Divers :"});
  g.label({.at = {160, 1022}, .size = {503, 15}, .text = "Gross Revenue", .frText = "Revenu brut"});
  g.label({.at = {160, 1054}, .size = {503, 15}, .text = "Total Assets", .frText = "Total de l'actif"});
  g.label({.at = {160, 1070}, .size = {503, 15}, .text = "Farm income (or loss) included in Net Income above", .frText = "Revenu (ou perte) d'agriculture inclus dans le revenu net ci-dessus"});
  g.label({.at = {160, 1089}, .size = {410, 15}, .text = "Indicate, if a loss, if it qualifies as a restricted farm loss", .frText = "Indiquez, s'il s'agit d'une perte, si elle est une perte agricole restreinte"});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {38, kFooterY}, .size = {142, 15}, .frSize = Size{141, 15}, .font = Fonts::Font7(), .text = "T2 SCH 1 E (25)", .frText = "Orvanta T2 Sch 1 F (09)"});
  g.label({.at = {171, kFooterY}, .size = {250, 15}, .font = Fonts::Font7(), .text = "(Ce formulaire est disponible en français.)", .frText = "Orvanta T2 Sch 1 F (09)", .hAlign = 2});
  g.label({.at = {700, kFooterY}, .size = {84, 15}, .font = Fonts::Font7(), .text = "Page 1 of 3", .frText = "Page 1 de 3", .hAlign = 3});
}

void addRules(PageBuilder& g) {
  g.line({.from = {624, 116}, .to = {777, 116}});
  g.line({.from = {kRightX, 136}, .to = {752, 136}});
  for (const LineRow& row : kAdditionRows) g.line({.from = {kAmountX, row.y + 15}, .to = {621, row.y + 15}});
  g.line({.from = {407, kMealsY + 15}, .to = {488, kMealsY + 15}});
  g.line({.from = {kAmountX, kLine121Y + 15}, .to = {621, kLine121Y + 15}});
  for (const LineRow& row : kDeductionRows) g.line({.from = {kAmountX, row.y + 15}, .to = {621, row.y + 15}});
  for (int y : {682, 699, 978, 1009}) g.line({.from = {kRightX, y}, .to = {752, y}});
  for (int y : {682, 978}) g.line({.from = {kAmountX, y}, .to = {621, y}});
  for (int y : {1037, 1069, 1104}) g.line({.from = {kRightX, y}, .to = {752, y}});
}

}  // namespace

morvane::Page* S1T22025::S1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1153, .PrnDepth = 1056,
                      .PrintSelector = "PrintS1_1", .Name = "S1",
                      .Title = "S1 Net Income", .FTitle = "A1 Revenu net", .Tooltip = "S1 Net Income", .FTooltip = "A1 Revenu net", .HelpID = "87000001"});
  const morvane::Formatter* number = Formats::NumericFormatter2();

  // --- Head, header fields and amount A.
  addHead(g);
  addLineRowLabels(g, std::begin(kAdditionRows), std::end(kAdditionRows));
  addTotalsLabels(g);
  addLineRowLabels(g, std::begin(kDeductionRows), std::end(kDeductionRows));
  addNetIncomeLabels(g);
  g.hidden({.name = "S1_1", .at = {1, 6}, .script = &S1_S1_1_Script});
  g.hidden({.name = "S1_2", .at = {1, 22}, .script = &S1_S1_2_Script});
  g.hidden({.name = "S1_4", .at = {1, 38}, .script = &S1_S1_4_Script});
  g.function({.name = "S1_23", .at = {1, 54}, .script = &S1_S1_23_Script, .format = number});
  g.hidden({.name = "LastT2S8PageNo", .at = {1, 70}, .copyOf = "S8.T2S8PageNo"});
  g.hidden({.name = "NIPrePatronage", .at = {1, 86}, .script = &S1_NIPrePatronage_Script});
  g.hidden({.name = "NIPreLine499", .at = {1, 102}, .script = &S1_NIPreLine499_Script});
  g.field({.name = "seeCalc1148", .at = {48, 100}, .size = {425, 16}, .script = &S1_seeCalc1148_Script, .tabIndex = 16, .zeroSuppress = false, .hAlign = 1, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc1149", .at = {479, 100}, .size = {139, 16}, .script = &S1_seeCalc1149_Script, .tabIndex = 17, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc1150", .at = {624, 100}, .size = {153, 17}, .script = &S1_seeCalc1150_Script, .tabIndex = 19, .zeroSuppress = false, .kerning = 10, .hAlign = 1, .mesh = true, .format = Formats::DateFormatter1()});
  // Amount A proposes the GIFI figure; a return without GIFI statements types it.
  g.field({.name = "NetEarnings", .at = {kRightX, 121}, .size = {81, 16}, .script = &S1_NetEarnings_Script, .tabIndex = 23, .dataEntry = true, .calculated = false, .zeroSuppress = false, .jump = "G140.G140_G9999", .mesh = true, .format = Formats::CurrencyFormatter20()});

  // --- Additions, lines 101 to 199.
  g.field({.name = "S1Line101", .at = {kAmountX, 140}, .size = {81, 16}, .copyOf = "G140.G140_G9990", .tabIndex = 28, .jump = "G140.G140_G9990", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1Line102", .at = {kAmountX, 156}, .size = {81, 16}, .copyOf = "G140.G140_G9995", .tabIndex = 32, .jump = "G140.G140_G9995", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1Line103", .at = {kAmountX, 172}, .size = {81, 16}, .tabIndex = 35, .mesh = true});
  g.field({.name = "S1Line104", .at = {kAmountX, 188}, .size = {81, 16}, .script = &S1_S1Line104_Script, .tabIndex = 38, .jump = "G9367.G9367_8670", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1Line105", .at = {kAmountX, 204}, .size = {81, 16}, .script = &S1_S1Line105_Script, .tabIndex = 41, .jump = "G9367.G9367_8650", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1Line106", .at = {kAmountX, 220}, .size = {81, 16}, .script = &S1_S1Line106_Script, .tabIndex = 44, .jump = "G9367.G9367_8570", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1Line107", .at = {kAmountX, 236}, .size = {81, 16}, .copyOf = "S8_2.CCARecapture", .tabIndex = 47, .immutable = true, .jump = "S8_2.CCARecapture", .mesh = true});
  // Line 108 is drawn and filed but nothing gives it a value.
  g.field({.name = "seeCalc300", .at = {kAmountX, 252}, .size = {81, 16}, .tabIndex = 50, .dataEntry = false, .calculated = true, .immutable = true, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S1Line110", .at = {kAmountX, 268}, .size = {81, 16}, .script = &S1_S1Line110_Script, .tabIndex = 53, .jump = "G8299_1.G8299_8232", .mesh = true});
  g.field({.name = "S1Line111", .at = {kAmountX, 284}, .size = {81, 16}, .script = &S1_S1Line111_Script, .tabIndex = 56, .jump = "G8299_1.G8299_8210", .mesh = true});
  g.field({.name = "S1Line112", .at = {kAmountX, 300}, .size = {81, 16}, .script = &S1_S1Line112_Script, .tabIndex = 59, .jump = "S2.S2Line210,S2_3.S2Line410,S2_3.S2Line520", .mesh = true});
  g.hidden({.name = "Diag_Line113", .at = {1, 316}, .script = &S1_Diag_Line113_Script});
  g.field({.name = "S1CapitalGains", .at = {kAmountX, 316}, .size = {81, 16}, .copyOf = "S6_4.NetCapitalGains", .tabIndex = 63, .jump = "S6_4.NetCapitalGains", .mesh = true});
  g.field({.name = "S1Line114", .at = {kAmountX, 332}, .size = {81, 16}, .script = &S1_S1Line114_Script, .tabIndex = 66, .dataEntry = true, .calculated = false, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S1Line115", .at = {kAmountX, 348}, .size = {81, 16}, .tabIndex = 69, .mesh = true});
  g.field({.name = "S1Line116", .at = {kAmountX, 364}, .size = {81, 16}, .tabIndex = 72, .mesh = true});
  g.field({.name = "S1Line117", .at = {kAmountX, 380}, .size = {81, 16}, .tabIndex = 75, .mesh = true});
  g.field({.name = "S1Line118", .at = {kAmountX, 396}, .size = {81, 16}, .script = &S1_S1Line118_Script, .tabIndex = 78, .jump = "G9367_2.G9367_9282,T661_4.S32Line380", .mesh = true});
  g.field({.name = "S1Line119", .at = {kAmountX, 412}, .size = {81, 16}, .tabIndex = 81, .mesh = true});
  g.field({.name = "S1Line120", .at = {kAmountX, 428}, .size = {81, 16}, .tabIndex = 85, .mesh = true});
  g.field({.name = "S1_26", .at = {407, kMealsY}, .size = {81, 16}, .script = &S1_S1_26_Script, .tabIndex = 87, .dataEntry = true, .calculated = false, .jump = "G9367.G9367_8523", .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S1Meals", .at = {kAmountX, kLine121Y}, .size = {81, 16}, .script = &S1_S1Meals_Script, .tabIndex = 91, .mesh = true});
  g.field({.name = "S1Line122", .at = {kAmountX, 475}, .size = {81, 16}, .tabIndex = 94, .mesh = true});
  g.field({.name = "S1Line123", .at = {kAmountX, 491}, .size = {81, 16}, .tabIndex = 97, .mesh = true});
  g.field({.name = "S1Line124", .at = {kAmountX, 507}, .size = {81, 16}, .tabIndex = 100, .mesh = true});
  g.field({.name = "S1Line125", .at = {kAmountX, 523}, .size = {81, 16}, .copyOf = "S13.AddOtherReserves", .tabIndex = 103, .jump = "S13.S13_125", .mesh = true});
  g.field({.name = "S1AddReserves", .at = {kAmountX, 539}, .size = {81, 16}, .tabIndex = 106, .mesh = true});
  g.field({.name = "S1Line127", .at = {kAmountX, 555}, .size = {81, 16}, .tabIndex = 109, .mesh = true});
  g.field({.name = "S1Line128", .at = {kAmountX, 571}, .size = {81, 16}, .tabIndex = 112, .mesh = true});
  g.field({.name = "S1_129", .at = {kAmountX, 587}, .size = {81, 16}, .tabIndex = 116, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.hidden({.name = "S1_S7Line012", .at = {1, 587}, .script = &S1_S1_S7Line012_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S1_S7Line002", .at = {1, 603}, .script = &S1_S1_S7Line002_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S1_130", .at = {kAmountX, 603}, .size = {81, 16}, .tabIndex = 121, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1_131", .at = {kAmountX, 619}, .size = {81, 16}, .tabIndex = 124, .mesh = true});
  g.field({.name = "S1_132", .at = {kAmountX, 635}, .size = {81, 16}, .tabIndex = 127, .mesh = true, .format = Formats::CurrencyFormatter20()});
  g.field({.name = "S1Line199", .at = {kAmountX, 651}, .size = {81, 16}, .copyOf = "S1_2.S1Additions", .tabIndex = 130, .mesh = true});
  g.function({.name = "S1_175", .at = {1, 651}, .script = &S1_S1_175_Script, .format = number});
  g.field({.name = "S1Line500", .at = {kAmountX, kLine500Y}, .size = {81, 16}, .script = &S1_S1Line500_Script, .tabIndex = 134, .mesh = true});
  g.field({.name = "S1_38", .at = {kRightX, kLine500Y}, .size = {81, 16}, .copyOf = "S1.S1Line500", .tabIndex = 135, .mesh = true});
  g.field({.name = "seeCalc567", .at = {kRightX, kAmountBY}, .size = {81, 16}, .script = &S1_seeCalc567_Script, .tabIndex = 137, .zeroSuppress = false, .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Deductions, lines 401 to 499.
  g.field({.name = "S1Line401", .at = {kAmountX, 704}, .size = {81, 16}, .script = &S1_S1Line401_Script, .tabIndex = 142, .jump = "G8299_1.G8299_8210", .mesh = true});
  g.field({.name = "S1Line402", .at = {kAmountX, 720}, .size = {81, 16}, .copyOf = "S3A.Section83Dividends", .tabIndex = 146, .immutable = true, .jump = "S3A.Section83Dividends", .mesh = true});
  g.hidden({.name = "Diag_Line403", .at = {1, 736}, .script = &S1_Diag_Line403_Script});
  g.field({.name = "S1CCA", .at = {kAmountX, 736}, .size = {81, 16}, .copyOf = "S8_2.CCA", .tabIndex = 150, .mesh = true});
  g.hidden({.name = "S1_164", .at = {32, 736}, .script = &S1_S1_164_Script});
  g.field({.name = "S1Line404", .at = {kAmountX, 752}, .size = {81, 16}, .copyOf = "S8_2.CCALosses", .tabIndex = 154, .jump = "S8_2.CCALosses", .mesh = true});
  g.hidden({.name = "S1_165", .at = {1, 752}, .script = &S1_S1_165_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1Line406", .at = {kAmountX, 768}, .size = {81, 16}, .script = &S1_S1Line406_Script, .tabIndex = 158, .immutable = true, .jump = "S6_3.ABIL", .mesh = true});
  g.hidden({.name = "Diag_Line407", .at = {1, 768}, .script = &S1_Diag_Line407_Script});
  g.hidden({.name = "S1_166", .at = {32, 768}, .copyOf = "S1_3.S1Line390", .format = Formats::DefaultFormatter2()});
  g.field({.name = "Section2012", .at = {kAmountX, 784}, .size = {81, 16}, .copyOf = "FTC_NB.Used2012", .tabIndex = 163, .mesh = true});
  g.hidden({.name = "Diag_0210001", .at = {1, 784}, .script = &S1_Diag_0210001_Script});
  g.hidden({.name = "S1_167", .at = {32, 784}, .script = &S1_S1_167_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1Line408", .at = {kAmountX, 800}, .size = {81, 16}, .tabIndex = 168, .mesh = true});
  g.field({.name = "S1Line409", .at = {kAmountX, 816}, .size = {81, 16}, .tabIndex = 171, .mesh = true});
  g.hidden({.name = "S1_169", .at = {1, 816}, .script = &S1_S1_169_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1Line410", .at = {kAmountX, 832}, .size = {81, 16}, .tabIndex = 175, .mesh = true});
  g.hidden({.name = "S1_112", .at = {1, 832}, .script = &S1_S1_112_Script});
  g.field({.name = "S1Line411", .at = {kAmountX, 848}, .size = {81, 16}, .script = &S1_S1Line411_Script, .tabIndex = 179, .jump = "T661_4.S32Line455,T661_4.S32Line460", .mesh = true});
  g.field({.name = "S1Line413", .at = {kAmountX, 864}, .size = {81, 16}, .copyOf = "S13.LessOtherReserves", .tabIndex = 182, .jump = "S13.S13_127", .mesh = true});
  g.hidden({.name = "S1_171", .at = {1, 864}, .script = &S1_S1_171_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S1_113", .at = {32, 864}, .script = &S1_S1_113_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1LessReserves", .at = {kAmountX, 880}, .size = {81, 16}, .tabIndex = 187, .mesh = true});
  g.hidden({.name = "S1_114", .at = {1, 880}, .copyOf = "S1_2.S1Line290", .format = Formats::DefaultFormatter2()});
  g.field({.name = "S1Line416", .at = {kAmountX, 896}, .size = {81, 16}, .copyOf = "S16_2.Patronage", .tabIndex = 191, .jump = "S16_2.S16Line116", .mesh = true});
  g.hidden({.name = "S1_115", .at = {1, 896}, .script = &S1_S1_115_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1Line417", .at = {kAmountX, 912}, .size = {81, 16}, .copyOf = "S15.DPSP15", .tabIndex = 195, .jump = "S15.DPSP15", .mesh = true});
  g.hidden({.name = "S1_116", .at = {1, 912}, .copyOf = "S1_2.S1Line291", .format = Formats::DefaultFormatter2()});
  g.field({.name = "S1Line418", .at = {kAmountX, 928}, .size = {81, 16}, .tabIndex = 199, .mesh = true});
  g.hidden({.name = "S1_117", .at = {1, 928}, .script = &S1_S1_117_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S1_121", .at = {32, 928}, .script = &S1_S1_121_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "S1Line499", .at = {kAmountX, 946}, .size = {81, 16}, .copyOf = "S1_3.S1Deductions", .tabIndex = 204, .jump = "S1_3.S1Deductions", .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.hidden({.name = "S1_122", .at = {1, 946}, .copyOf = "S1_2.S1Line294", .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S1_118", .at = {32, 946}, .copyOf = "S1_2.S1Line292", .format = Formats::DefaultFormatter2()});
  g.field({.name = "S1Line510", .at = {kAmountX, kLine510Y}, .size = {81, 16}, .script = &S1_S1Line510_Script, .tabIndex = 209, .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S1_62", .at = {kRightX, kLine510Y}, .size = {81, 16}, .copyOf = "S1.S1Line510", .tabIndex = 210, .mesh = true, .format = Formats::CurrencyFormatter18()});
  g.hidden({.name = "S1_119", .at = {1, 963}, .script = &S1_S1_119_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S1_123", .at = {32, 963}, .script = &S1_S1_123_Script});
  g.hidden({.name = "S1_120", .at = {1, 979}, .copyOf = "S1_2.S1Line293", .format = Formats::DefaultFormatter2()});
  g.field({.name = "NetIncome", .at = {kRightX, kAmountCY}, .size = {81, 16}, .script = &S1_NetIncome_Script, .tabIndex = 216, .mesh = true, .format = Formats::CurrencyFormatter3()});

  // --- Miscellaneous band: shown on screen, never printed.
  g.band({.name = "seeFlexDoNotPrintLine17", .y = 1016, .script = &S1_seeFlexDoNotPrintLine17_Script});
  addMiscellaneousLabels(g);
  g.field({.name = "GrossRevenue", .at = {kRightX, 1022}, .size = {81, 16}, .script = &S1_GrossRevenue_Script, .tabIndex = 221, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "TotalAssets", .at = {kRightX, 1054}, .size = {81, 16}, .copyOf = "G100.G100_2599", .tabIndex = 224, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "IncludeT2S1", .at = {1, 1054}, .script = &S1_IncludeT2S1_Script});
  g.check({.name = "S1_67", .at = {578, 1088}, .tabIndex = 228});
  g.hidden({.name = "RFL", .at = {1, 1088}, .script = &S1_RFL_Script});
  g.field({.name = "FarmIncome", .at = {kRightX, 1089}, .size = {81, 16}, .script = &S1_FarmIncome_Script, .tabIndex = 230, .jump = "G125.G125_9899", .mesh = true, .format = Formats::CurrencyFormatter18()});
  g.hidden({.name = "PrintS1_1", .at = {32, 1088}, .script = &S1_PrintS1_1_Script});
  g.band({.y = 1110});

  // --- Footer.
  addFooter(g);
  g.field({.name = "S1_71", .at = {404, kFooterY}, .size = {215, 16}, .font = Fonts::Font7(), .script = &S1_S1_71_Script, .tabIndex = 235, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
