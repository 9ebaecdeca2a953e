// The Schedule 27 workchart: the three choices (small manufacturer,
// electrical energy or steam for sale, zero-emission technology
// manufacturing) and Part 1 of a small manufacturing corporation.
#include "federal/S27_WST22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S27_WST22025;

namespace {

constexpr int kCheckX = 748;
constexpr int kIncomeX = 536;
constexpr int kTotalX = 635;

// A line text of the workchart, underlined, in English and French.
struct LineText {
  int x;
  int y;
  int width;
  int height;
  std::string_view text;
  std::string_view frText;
  bool bold;
};

// clang-format off
constexpr LineText kLineTexts[] = {
  { 48,  87, 690, 32, "Your activities during the year were mainly manufacturing or processing in Canada of goods for sale or lease;",
                      "Vos activités de l'année consistaient principalement en la fabrication ou la transformation au Canada de biens destinés à la vente ou à la location;", false },
  { 48, 155, 690, 16, "Generation of electrical energy for sale or production of steam for sale",
                      "Production d'énergie électrique ou de vapeur destinée à la vente", false },
  { 48, 219, 690, 16, "Zero-emission technology manufacturing (ZETM) deduction.",
                      "Déduction pour la fabrication de technologies à zéro émission (FTZE).", false },
  { 167, 314, 360, 16, "Active business income - line 400 of T2",
                       "Revenu tiré d'une entreprise exploitée activement - ligne 400", false },
  { 167, 338, 360, 16, "Active business losses",
                       "Pertes subies d'une telle entreprise", false },
  { 48, 362, 575, 48, "Your active business income minus active business losses for the year (this includes your share of active business income and active business loss for the fiscal period of each partnership of which you were a member at any time in the year ).",
                      "Votre revenu tiré d'une entreprise exploitée activement moins les pertes d'une telle entreprise pour l'année (y compris votre part du revenu et des pertes de chaque société de personnes dont vous étiez un associé au cours de l'année).", false },
  { 48, 414, 575, 32, "The active business income for the tax year of each Canadian corporation with which you were associated in the year ",
                      "Le revenu tiré d'une entreprise exploitée activement pour l'année de chaque société canadienne à laquelle vous étiez associée dans l'année", false },
  { 48, 448, 575, 32, "Total (line 100 plus line 105) (cannot exceed $200,000 under section 5201 of the regulations)",
                      "Total (ligne 100 plus ligne 105) (ne peut dépasser 200 000 $ selon l'article 5201 du règlement)", false },
  { 48, 485, 690, 16, "You were not engaged at any time during the year in any activities as set out in subsections 5201 (c) to (c.3) of the regulations; and",
                      "Vous n'exerciez aucune des activités visées aux alinéas 5201c) à c.3) du règlement; et", false },
  { 48, 509, 690, 16, "You did not carry on any active business outside Canada at any time during the year.",
                      "Vous n'avez exploité aucune entreprise active hors du Canada dans l'année.", false },
  { 48, 533, 690, 16, "Corporation qualifies for small manufacturing corporation",
                      "Admissible aux bénéfices de fabrication et de transformation au Canada", true },
  { 48, 671, 575, 16, "Adjusted MPP business Income",
                      "BFT - Revenu tiré d'une entreprise rajusté de l'item b)", false },
  { 48, 695, 690, 16, "Corporation does not qualifiy as small manufacturer",
                      "La société est-elle éligible au crédit d'impôt pour F&T ?", true },
};

// Rules under the amount cells.
constexpr morvane::builder::Line kRules[] = {
  {{kIncomeX, 329}, {617, 329}}, {{kIncomeX, 353}, {617, 353}},
  {{kTotalX, 409}, {716, 409}}, {{kTotalX, 445}, {716, 445}}, {{kTotalX, 469}, {716, 469}},
  {{633, 686}, {714, 686}},
};
// clang-format on

void addHeadings(PageBuilder& g) {
  g.label({.at = {48, 24}, .size = {716, 20}, .font = Fonts::Font4(), .text = "Canadian Manufacturing and Processing Profits Deduction",
           .frText = "Déduction pour bénéfices de fabrication et de transformation au Canada", .hAlign = 2});
  g.label({.at = {48, 70}, .size = {690, 18}, .font = Fonts::Font4(), .text = "– Small manufacturing corporations",
           .frText = "– Petites sociétés de fabrication"});
  g.label({.at = {48, 130}, .size = {690, 18}, .font = Fonts::Font4(), .text = "– Only generate electrical energy for sale or produce steam for sale",
           .frText = "– Production seulement d'énergie électrique ou de vapeur destinée à la vente"});
  g.label({.at = {48, 194}, .size = {690, 18}, .font = Fonts::Font4(), .text = "– Zero-emission technology manufacturing (ZETM) deduction",
           .frText = "– Déduction pour la fabrication de technologies à zéro émission (FTZE)"});
}

}  // namespace

morvane::Page* S27_WST22025::S27_WS_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S27_WS",
                      .Title = "S27 MPPD page 1", .FTitle = "A27 DPFP page 1", .Tooltip = "S27 MPPD page 1", .FTooltip = "A27 DPFP page 1"});
  addHeadings(g);
  g.box({.at = {47, 264}, .size = {723, 313}, .caption = "Part 1 – Small manufacturing corporations",
         .frCaption = "Partie 1 – Petites sociétés de fabrication"});
  g.label({.at = {50, 290}, .size = {480, 16}, .text = "The following calculation totals $200,000 or less:",
           .frText = "Le calcul suivant totalise 200 000 $ ou moins :"});
  for (const LineText& line : kLineTexts) {
    g.label({.at = {line.x, line.y}, .size = {line.width, line.height}, .font = line.bold ? Fonts::Font2() : Fonts::Font3(),
             .text = line.text, .frText = line.frText, .underline = true});
  }
  for (const morvane::builder::Line& rule : kRules) g.line(rule);

  g.check({.name = "S27_6", .at = {kCheckX, 95}, .tabIndex = 4, .dataEntry = true});
  g.check({.name = "S27_Steam", .at = {kCheckX, 155}, .tabIndex = 7, .dataEntry = true});
  g.check({.name = "S27_ZETM", .at = {kCheckX, 219}, .tabIndex = 10, .dataEntry = true});
  g.field({.name = "S27ABIncome", .at = {kIncomeX, 314}, .size = {81, 16}, .script = &S::S27_WS_S27ABIncome_Script, .tabIndex = 14,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27ABLosses", .at = {kIncomeX, 338}, .size = {81, 16}, .tabIndex = 16, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "seeCalc348", .at = {kTotalX, 394}, .size = {81, 16}, .script = &S::S27_WS_seeCalc348_Script, .tabIndex = 18,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27Line105DE", .at = {kTotalX, 430}, .size = {81, 16}, .script = &S::S27_WS_S27Line105DE_Script, .tabIndex = 20,
           .dataEntry = true, .calculated = false, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S27Tot", .at = {kTotalX, 454}, .size = {81, 16}, .script = &S::S27_WS_S27Tot_Script, .tabIndex = 22, .vAlign = 2,
           .format = Formats::CurrencyFormatter2()});
  g.check({.name = "S27_7", .at = {kCheckX, 454}, .script = &S::S27_WS_S27_7_Script, .tabIndex = 23, .calculated = true});
  g.check({.name = "S27_17", .at = {kCheckX, 485}, .tabIndex = 25, .dataEntry = true});
  g.check({.name = "S27_18", .at = {kCheckX, 509}, .tabIndex = 27, .dataEntry = true});
  g.check({.name = "MPPDSmallEligible", .at = {kCheckX, 533}, .script = &S::S27_WS_MPPDSmallEligible_Script, .tabIndex = 29,
           .calculated = true});
  g.field({.name = "S27_5", .at = {633, 671}, .size = {81, 16}, .script = &S::S27_WS_S27_5_Script, .tabIndex = 31, .vAlign = 2,
           .format = Formats::CurrencyFormatter2()});
  g.check({.name = "MPPDLarge", .at = {kCheckX, 695}, .script = &S::S27_WS_MPPDLarge_Script, .tabIndex = 33, .dataEntry = true,
           .calculated = true});
  return g.page();
}

}  // namespace sabrenix
