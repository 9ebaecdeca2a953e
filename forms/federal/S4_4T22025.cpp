// Schedule 4 page 4, Part 4: the current-year restricted farm loss, the
// continuity of restricted farm losses and the request to carry one back.
#include "federal/S4_4T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 545;
constexpr int kOuterX = 660;

// A captioned row: the column of its line number, the caption's top and
// height (the amount stands on its last line), the line number, the amount
// letter beside the outer column and its French letter as the form stores it.
struct Row {
  int x;
  int y;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  std::string_view frLetter;
  bool subtotal;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Row kRows[] = {
  { kInnerX,  80, 16, "485", "",   "",  false, "Total losses for the year from farming business", "Pertes totales de l'année provenant d'entreprises agricoles" },
  { kInnerX, 102, 16, "",    "4A", "D", false, "(line 485 - $2,500) divided by 2", "(ligne 485 - 2 500 $) divisé par 2" },
  { kInnerX, 124, 16, "",    "4B", "C", false, "Amount 4A or $15,000, whichever is less", "Montant 4A ou 15 000 $, selon le moins élevé" },
  { kInnerX, 168, 16, "",    "4D", "B", true,  "Subtotal (amount 4B plus amount 4C)", "Total partiel" },
  { kOuterX, 190, 16, "",    "4E", "C", true,  "Current-year restricted farm loss (line 485 minus amount 4D)", "Perte agricole restreinte de l'année courante (ligne 485 moins montant 4D)" },
  { kInnerX, 244, 16, "",    "4F", "C", false, "Restricted farm losses at end of previous taxation year", "Pertes agricoles restreintes à la fin de l'année d'imposition précédente" },
  { kInnerX, 266, 16, "400", "",   "",  false, "Deduct: Restricted farm loss expired 11", "Moins : Perte agricole restreinte expirée après dix années" },
  { kInnerX, 288, 30, "402", "",   "",  false, "Restricted farm losses at the beginning of the tax year (amount 4F minus line 400)",
                                              "Pertes agricoles restreintes au début de l'année d'imposition (montant 4F moins ligne 400)" },
  { kInnerX, 324, 30, "405", "",   "",  false, "Restricted farm losses transferred on an amalgamation or on the wind-up of a subsidiary corporation",
                                              "Pertes agricoles restreintes transférées lors d'une fusion ou de la liquidation d'une filiale" },
  { kInnerX, 360, 16, "410", "",   "",  false, "Current year restricted farm loss (from amount 4E)", "Perte agricole restreinte de l'année courante (du montant 4E)" },
  { kInnerX, 400, 16, "",    "4G", "E", true,  "Subtotal (line 405 plus line 410)", "Total partiel" },
  { kOuterX, 422, 16, "",    "4H", "F", true,  "Subtotal (line 402 plus amount 4G)", "Total partiel" },
  { kInnerX, 444, 44, "430", "",   "",  false, "Restricted farm losses from previous tax years applied against current farming income. Enter the amount from line 430 on line 333 of the T2 return.",
                                              "Pertes agricoles restreintes des années précédentes appliquées au revenu agricole de l'année courante. Inscrivez le montant de la ligne 430 à la ligne 333 de la déclaration T2." },
  { kInnerX, 494, 16, "440", "",   "",  false, "Section 80 - adjustments for forgiven amounts", "Article 80 - ajustements pour montants remis" },
  { kInnerX, 516, 16, "450", "",   "",  false, "Other adjustments", "Autres ajustements" },
  { kInnerX, 538, 16, "",    "4I", "F", true,  "Subtotal (total of lines 430 to 450)", "Total partiel" },
  { kOuterX, 560, 30, "",    "4J", "F", true,  "Restricted farm losses before any request for a carryback (amount 4H minus amount 4I)", "Total partiel" },
  { kOuterX, 728, 16, "",    "4K", "I", true,  "Subtotal (total of lines 941 to 943)", "Total partiel" },
  { kOuterX, 750, 30, "480", "",   "",  false, "Closing balance of restricted farm losses to be carried forward to future tax years (amount 4J minus amount 4K)",
                                              "Pertes agricoles restreintes - solde de fermeture" },
};

struct YearRow {
  int y;
  std::string_view code;
  std::string_view text;
  std::string_view frText;
};

constexpr YearRow kYears[] = {
  { 656, "943", "Third previous tax year to reduce farming income", "3e année d'imposition précédente pour réduire le revenu agricole" },
  { 680, "942", "Second previous tax year to reduce farming income", "2e année d'imposition précédente pour réduire le revenu agricole" },
  { 704, "941", "First previous tax year to reduce farming income", "1re année d'imposition précédente pour réduire le revenu agricole" },
};
// clang-format on

constexpr int kAvailableX = 360;
constexpr int kRequestX = 480;

int fieldY(const Row& row) { return row.y + row.captionHeight - 16; }

void codeBox(PageBuilder& g, std::string_view code, int x, int y) {
  g.label({.at = {x, y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = 2});
}

void addRow(PageBuilder& g, const Row& row) {
  const int right = (row.code.empty() ? row.x : row.x - 36) - 6;
  g.label({.at = {54, row.y}, .size = {(row.x == kOuterX && !row.subtotal ? kInnerX - 6 : right) - 54, row.captionHeight}, .text = row.text,
           .frText = row.frText, .hAlign = row.subtotal ? 3 : 1, .underline = !row.subtotal});
  if (!row.code.empty()) codeBox(g, row.code, row.x - 36, fieldY(row));
  if (!row.letter.empty()) {
    g.label({.at = {kOuterX + 85, fieldY(row)}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.frLetter});
  }
}

void addYear(PageBuilder& g, const YearRow& row) {
  g.label({.at = {54, row.y}, .size = {300, 16}, .text = row.text, .frText = row.frText, .underline = true});
  codeBox(g, row.code, kRequestX - 36, row.y);
}

void addFixed2500(PageBuilder& g) {
  g.label({.at = {kOuterX, 146}, .size = {81, 16}, .text = "2,500", .frText = "2500", .hAlign = 3});
  g.label({.at = {kOuterX + 85, 146}, .size = {22, 16}, .font = Fonts::Font2(), .text = "4C", .frText = "C"});
}

void addNotes(PageBuilder& g) {
  g.label({.at = {54, 800}, .size = {60, 16}, .font = Fonts::Font2(), .text = "Note", .frText = "Remarque"});
  g.label({.at = {54, 818}, .size = {712, 30},
           .text = "The total losses for the year from all farming businesses are calculated without including scientific research expenses.",
           .frText = "Pertes agricoles restreintes - solde de fermeture"});
  g.label({.at = {54, 856}, .size = {712, 16}, .text = "11 A restricted farm loss expires after 20 tax years",
           .frText = "Perte autre qu'une perte en capital de l'année courante"});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "Perte autre qu'une perte en capital de l'année courante"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 4 of 7", .frText = "Page 4 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S4_4T22025::S4_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "PrintS4_4", .Name = "S4_4",
                      .Title = "S4 Partnerships", .FTitle = "A4 Membre de sociétés", .Tooltip = "S4 Partnerships", .FTooltip = "A4 Membre de sociétés",
                      .HelpID = "87000003"});
  const morvane::Formatter* lineValue = Formats::DefaultFormatter2();
  g.box({.at = {44, 36}, .size = {725, 874}, .caption = "Part 4 - Restricted farm loss", .frCaption = ""});

  // --- Current-year restricted farm loss.
  g.label({.at = {54, 60}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Current year restricted farm loss ",
           .frText = "Section 4 - Pertes agricoles restreintes Perte agricole restreinte de l'année courante "});
  addRow(g, kRows[0]);
  g.field({.name = "S4Line485", .at = {kInnerX, 80}, .size = {81, 16}, .script = &S4_4_S4Line485_Script, .tabIndex = 6, .vAlign = 2, .jump = "S1.FarmIncome", .mesh = true});
  addRow(g, kRows[1]);
  g.field({.name = "SCH4_2_50", .at = {kInnerX, 102}, .size = {81, 16}, .script = &S4_4_SCH4_2_50_Script, .tabIndex = 8, .vAlign = 2, .mesh = true});
  addRow(g, kRows[2]);
  g.field({.name = "SCH4_2_51", .at = {kInnerX, 124}, .size = {81, 16}, .script = &S4_4_SCH4_2_51_Script, .tabIndex = 13, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc62", .at = {kOuterX, 124}, .size = {81, 16}, .copyOf = "S4_4.SCH4_2_51", .tabIndex = 14, .vAlign = 2, .mesh = true});
  addFixed2500(g);
  addRow(g, kRows[3]);
  g.field({.name = "SCH4_2_52", .at = {kInnerX, 168}, .size = {81, 16}, .script = &S4_4_SCH4_2_52_Script, .tabIndex = 20, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc63", .at = {kOuterX, 168}, .size = {81, 16}, .copyOf = "S4_4.SCH4_2_52", .tabIndex = 22, .vAlign = 2, .mesh = true});
  addRow(g, kRows[4]);
  g.field({.name = "RFLoss", .at = {kOuterX, 190}, .size = {81, 16}, .script = &S4_4_RFLoss_Script, .tabIndex = 25, .vAlign = 2, .mesh = true});

  // --- Continuity of restricted farm losses.
  g.label({.at = {54, 220}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Continuity of restricted farm losses and request for a carryback ",
           .frText = "Section 4 - Pertes agricoles restreintes (suite) Continuité des pertes agricoles restreintes et demande de report "});
  addRow(g, kRows[5]);
  g.field({.name = "SCH4_3_1", .at = {kInnerX, 244}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_OpeningTotal", .tabIndex = 30, .vAlign = 2,
           .jump = "RestrictedFarmLosses.RestrictedFarm_OpeningTotal", .mesh = true});
  addRow(g, kRows[6]);
  g.field({.name = "S4Line400", .at = {kInnerX, 266}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_ExpiredTotal", .tabIndex = 34, .vAlign = 2,
           .jump = "RestrictedFarmLosses.RestrictedFarm_ExpiredTotal", .mesh = true});
  addRow(g, kRows[7]);
  g.field({.name = "S4Line402", .at = {kInnerX, 302}, .size = {81, 16}, .script = &S4_4_S4Line402_Script, .tabIndex = 38, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc64", .at = {kOuterX, 302}, .size = {81, 16}, .copyOf = "S4_4.S4Line402", .tabIndex = 39, .vAlign = 2, .mesh = true});
  addRow(g, kRows[8]);
  g.field({.name = "S4Line405", .at = {kInnerX, 338}, .size = {81, 16}, .tabIndex = 43});
  addRow(g, kRows[9]);
  g.field({.name = "S4Line410", .at = {kInnerX, 360}, .size = {81, 16}, .copyOf = "S4_4.RFLoss", .tabIndex = 46, .vAlign = 2, .jump = "S4_4.RFLoss", .mesh = true});
  g.label({.at = {54, 378}, .size = {700, 16}, .text = "Enter the amount from line 410 on line 233 of Schedule 1, Net Income (Loss) for Income Tax Purposes.",
           .frText = "Inscrivez le montant de la ligne 410 à la ligne 233 de l'annexe 1, Revenu net (perte nette) aux fins de l'impôt."});
  addRow(g, kRows[10]);
  g.field({.name = "S4_4Part4LineE", .at = {kInnerX, 400}, .size = {81, 16}, .script = &S4_4_S4_4Part4LineE_Script, .tabIndex = 50, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc65", .at = {kOuterX, 400}, .size = {81, 16}, .copyOf = "S4_4.S4_4Part4LineE", .tabIndex = 51, .vAlign = 2, .mesh = true});
  addRow(g, kRows[11]);
  g.field({.name = "SCH4_3_6", .at = {kOuterX, 422}, .size = {81, 16}, .script = &S4_4_SCH4_3_6_Script, .tabIndex = 54, .vAlign = 2, .mesh = true});
  addRow(g, kRows[12]);
  g.field({.name = "S4Line430", .at = {kInnerX, 472}, .size = {81, 16}, .script = &S4_4_S4Line430_Script, .tabIndex = 58, .dataEntry = true, .calculated = false});
  addRow(g, kRows[13]);
  g.field({.name = "S4Line440", .at = {kInnerX, 494}, .size = {81, 16}, .tabIndex = 61});
  addRow(g, kRows[14]);
  g.field({.name = "S4Line450", .at = {kInnerX, 516}, .size = {81, 16}, .tabIndex = 64});
  addRow(g, kRows[15]);
  g.field({.name = "SCH4_3_10", .at = {kInnerX, 538}, .size = {81, 16}, .script = &S4_4_SCH4_3_10_Script, .tabIndex = 67, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc108", .at = {kOuterX, 538}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_10", .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line943", .at = {1, 560}, .script = &S4_4_S4Line943_Script, .format = lineValue});
  addRow(g, kRows[16]);
  g.field({.name = "SCH4_3_11", .at = {kOuterX, 574}, .size = {81, 16}, .script = &S4_4_SCH4_3_11_Script, .tabIndex = 73, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line942", .at = {1, 584}, .script = &S4_4_S4Line942_Script, .format = lineValue});
  g.hidden({.name = "S4Line941", .at = {1, 608}, .script = &S4_4_S4Line941_Script, .format = lineValue});

  // --- Request to carry back: third, second and first previous year.
  g.label({.at = {54, 600}, .size = {500, 16}, .font = Fonts::Font2(), .text = "Request to carry back farm loss to:",
           .frText = "Moins - Demande de report des pertes agricoles restreintes aux années précédentes"});
  g.label({.at = {kAvailableX - 10, 618}, .size = {101, 32}, .font = Fonts::Font2(), .text = "Available loss to carry back", .frText = "", .hAlign = 2});
  g.label({.at = {kRequestX - 40, 618}, .size = {125, 32}, .font = Fonts::Font2(), .text = "To reduce taxable income", .frText = "", .hAlign = 2});
  addYear(g, kYears[0]);
  g.field({.name = "RFLoosvavail3", .at = {kAvailableX, 656}, .size = {81, 16}, .script = &S4_4_RFLoosvavail3_Script, .tabIndex = 82, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line943DE", .at = {kRequestX, 656}, .size = {81, 16}, .tabIndex = 83});
  addYear(g, kYears[1]);
  g.field({.name = "RFLoosvavail2", .at = {kAvailableX, 680}, .size = {81, 16}, .script = &S4_4_RFLoosvavail2_Script, .tabIndex = 86, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line942DE", .at = {kRequestX, 680}, .size = {81, 16}, .tabIndex = 87});
  addYear(g, kYears[2]);
  g.field({.name = "RFLoosvavail1", .at = {kAvailableX, 704}, .size = {81, 16}, .script = &S4_4_RFLoosvavail1_Script, .tabIndex = 90, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line941DE", .at = {kRequestX, 704}, .size = {81, 16}, .tabIndex = 91});
  addRow(g, kRows[17]);
  g.field({.name = "SCH4_3_15", .at = {kOuterX, 728}, .size = {81, 16}, .script = &S4_4_SCH4_3_15_Script, .tabIndex = 94, .vAlign = 2, .mesh = true});
  addRow(g, kRows[18]);
  g.field({.name = "S4Line480", .at = {kOuterX, 764}, .size = {81, 16}, .script = &S4_4_S4Line480_Script, .tabIndex = 99, .vAlign = 2, .mesh = true});
  addNotes(g);
  addFooter(g);
  g.hidden({.name = "PrintS4_4", .at = {776, 1023}, .script = &S4_4_PrintS4_4_Script, .format = Formats::NumericFormatter2()});

  // --- Rules under the amount boxes.
  for (const Row& row : kRows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (int y : {124, 168, 302, 400, 538}) g.line({.from = {kOuterX, y + 15}, .to = {kOuterX + 81, y + 15}});
  for (const YearRow& row : kYears) {
    for (int x : {kAvailableX, kRequestX}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
