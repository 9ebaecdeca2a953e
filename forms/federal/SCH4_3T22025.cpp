// Schedule 4 page 3, "S4 Analysis of losses": Part 2 continued (capital
// losses applied and carried back, line 280) and Part 3, farm losses.
#include "federal/SCH4_3T22025.h"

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

// A captioned row: the column of its amount, the caption's top and height
// (the amount stands on its last line), the line number or amount letter.
struct Row {
  int x;
  int y;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  bool subtotal;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Row kCapitalRows[] = {
  { kInnerX,  62, 30, "225", "",   false, "Capital losses from previous tax years applied against the current year net capital gain 6",
                                          "Pertes en capital des années précédentes appliquées en réduction du gain en capital net de l'année courante 6" },
  { kOuterX,  98, 16, "",    "2G", true,  "Capital losses before any request for a carryback (amount 2F minus line 225)",
                                          "Pertes en capital avant toute demande de report rétrospectif (montant 2F moins ligne 225)" },
  { kOuterX, 244, 16, "",    "2H", true,  "Subtotal (total of lines 951 to 953)", "Sous-total (total des lignes 951 à 953)" },
  { kOuterX, 266, 30, "280", "",   false, "Closing balance of capital losses to be carried forward to future tax years (amount 2G minus amount 2H) (note 8)",
                                          "Solde de fermeture des pertes en capital à reporter aux années d'imposition futures (montant 2G moins montant 2H) (note 8)" },
};

constexpr Row kFarmRows[] = {
  { kInnerX, 416, 16, "",    "3A", false, "Farm losses at end of preceding taxation year", "Pertes agricoles à la fin de l'année d'imposition précédente" },
  { kInnerX, 438, 16, "300", "",   false, "Farm loss expired 9", "Pertes agricoles expirées 9" },
  { kInnerX, 460, 16, "302", "",   false, "Farm losses at the beginning of the tax year (amount 3A minus line 300)",
                                          "Pertes agricoles au début de l'année d'imposition (montant 3A moins ligne 300)" },
  { kInnerX, 482, 30, "305", "",   false, "Farm losses transferred on an amalgamation or on the wind–up of a subsidiary corporation",
                                          "Pertes agricoles transférées lors d'une fusion ou de la liquidation d'une filiale" },
  { kInnerX, 518, 16, "310", "",   false, "Current-year farm loss (amount 1L in Part 1)", "Perte agricole de l'année courante (montant 1L de la partie 1)" },
  { kOuterX, 540, 16, "",    "3B", true,  "Subtotal (line 305 plus line 310)", "Sous-total (ligne 305 plus ligne 310)" },
  { kOuterX, 562, 16, "",    "3C", true,  "Subtotal (line 302 plus amount 3B)", "Sous-total (ligne 302 plus montant 3B)" },
  { kInnerX, 584, 30, "350", "",   false, "Other adjustments (includes adjustments for an acquisition of control)",
                                          "Autres ajustements (comprend les ajustements pour une acquisition de contrôle)" },
  { kInnerX, 620, 16, "340", "",   false, "Section 80 – Adjustments for forgiven amounts", "Article 80 – Ajustements pour montants remis" },
  { kInnerX, 642, 30, "330", "",   false, "Farm losses of previous tax years applied in the current tax year.\nEnter the amount from line 330 on line 334 of the T2 Return.",
                                          "Pertes agricoles des années précédentes appliquées dans l'année courante.\nInscrivez le montant de la ligne 330 à la ligne 334 de la déclaration T2." },
  { kInnerX, 678, 30, "335", "",   false, "Current and previous year farm losses applied against current-year taxable dividends subject to Part IV tax 10",
                                          "Pertes agricoles de l'année courante et des années précédentes appliquées aux dividendes imposables assujettis à l'impôt de la partie IV 10" },
  { kOuterX, 714, 16, "",    "3D", true,  "Subtotal (total of lines 350, 340, 330 and 335)", "Sous-total (total des lignes 350, 340, 330 et 335)" },
  { kOuterX, 736, 16, "",    "3E", true,  "Farm losses before any request for a carryback (amount 3C minus amount 3D)",
                                          "Pertes agricoles avant toute demande de report rétrospectif (montant 3C moins montant 3D)" },
  { kOuterX, 882, 16, "",    "3F", true,  "Subtotal (total of lines 921 to 933)", "Sous-total (total des lignes 921 à 933)" },
  { kOuterX, 904, 30, "380", "",   false, "Closing balance of farm losses to be carried forward to future tax years (amount 3E minus amount 3F)",
                                          "Solde de fermeture des pertes agricoles à reporter aux années d'imposition futures (montant 3E moins montant 3F)" },
};

// The year rows of the two carryback requests: caption, line numbers and top.
struct YearRow {
  int y;
  std::string_view code;
  std::string_view partIVCode;
  std::string_view text;
  std::string_view frText;
};

constexpr YearRow kCapitalYears[] = {
  { 170, "953", "", "Third previous tax year", "3e année précédente" },
  { 194, "952", "", "Second previous tax year", "2e année précédente" },
  { 218, "951", "", "First previous tax year", "1re année précédente" },
};

constexpr YearRow kFarmYears[] = {
  { 810, "923", "933", "Third previous tax year to", "3e année précédente" },
  { 834, "922", "932", "Second previous tax year to", "2e année précédente" },
  { 858, "921", "931", "First previous tax year to", "1re année précédente" },
};
// clang-format on

// Columns of the farm request grid; the capital grid uses the first two.
constexpr int kAvailableX = 210;
constexpr int kRequestX = 342;
constexpr int kPartIVAvailableX = 458;
constexpr int kPartIVRequestX = 584;

int fieldY(const Row& row) { return row.y + row.captionHeight - 16; }

void codeBox(PageBuilder& g, std::string_view code, int x, int y) {
  g.label({.at = {x, y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = 2});
}

void addRow(PageBuilder& g, const Row& row) {
  const int right = row.x == kOuterX && !row.subtotal && row.code.empty() ? kInnerX - 6 : (row.code.empty() ? row.x : row.x - 36) - 6;
  g.label({.at = {54, row.y}, .size = {right - 54, row.captionHeight}, .text = row.text, .frText = row.frText, .hAlign = row.subtotal ? 3 : 1,
           .underline = !row.subtotal});
  if (!row.code.empty()) codeBox(g, row.code, row.x - 36, fieldY(row));
  if (!row.letter.empty()) {
    g.label({.at = {row.x + 85, fieldY(row)}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.letter});
  }
}

void addYear(PageBuilder& g, const YearRow& row) {
  g.label({.at = {54, row.y}, .size = {150, 16}, .text = row.text, .frText = row.frText, .underline = true});
  codeBox(g, row.code, kRequestX - 36, row.y);
  if (!row.partIVCode.empty()) codeBox(g, row.partIVCode, kPartIVRequestX - 36, row.y);
}

void addColumnHeading(PageBuilder& g, int x, int y, int width, std::string_view text) {
  g.label({.at = {x, y}, .size = {width, 32}, .font = Fonts::Font2(), .text = text, .frText = "", .hAlign = 2});
}

void addCapitalHeadings(PageBuilder& g) {
  g.label({.at = {54, 120}, .size = {500, 16}, .font = Fonts::Font2(), .text = "Request to carry back capital loss to: 7",
           .frText = "Demande de report rétrospectif d'une perte en capital : 7"});
  addColumnHeading(g, kAvailableX - 10, 136, 101, "Available loss to carry back");
  addColumnHeading(g, kRequestX - 40, 136, 125, "To reduce taxable income");
}

void addFarmHeadings(PageBuilder& g) {
  g.label({.at = {54, 397}, .size = {600, 16}, .font = Fonts::Font2(), .text = "Continuity of farm losses and request for a carryback ",
           .frText = "Continuité des pertes agricoles et demande de report rétrospectif "});
  g.label({.at = {54, 750}, .size = {500, 16}, .font = Fonts::Font2(), .text = "Request to carry back farm loss to:",
           .frText = "Demande de report rétrospectif d'une perte agricole :"});
  addColumnHeading(g, kAvailableX - 10, 770, 101, "Available loss to carry back");
  addColumnHeading(g, kRequestX - 40, 770, 125, "To reduce taxable income");
  addColumnHeading(g, kPartIVAvailableX - 10, 770, 101, "Available loss to carry back");
  addColumnHeading(g, kPartIVRequestX - 40, 770, 170, "Taxable dividends subject to Part IV tax");
}

void addCapitalNotes(PageBuilder& g) {
  g.label({.at = {54, 300}, .size = {712, 28},
           .text = "6 To get the net capital losses required to reduce the taxable capital gain included in the net income (loss) for the current tax year, enter the amount from line 225 divided by 2 at line 332 of the T2 return.",
           .frText = "6 Pour obtenir les pertes en capital nettes requises pour réduire le gain en capital imposable inclus dans le revenu net (perte nette) de l'année courante, inscrivez le montant de la ligne 225 divisé par 2 à la ligne 332 de la déclaration T2."});
  g.label({.at = {54, 330}, .size = {712, 28},
           .text = "7 On line 225, 951, 952, or 953, whichever applies, enter the actual amount of the loss. When the loss is applied, divide this amount by 2. The result represents the 50% inclusion rate.",
           .frText = "7 Inscrivez le montant réel de la perte à la ligne 225, 951, 952 ou 953, selon le cas. Lorsque la perte est appliquée, divisez ce montant par 2, soit le taux d'inclusion de 50 % de l'année où la perte est reportée."});
  g.label({.at = {54, 358}, .size = {712, 14}, .text = "8 Capital losses can be carried forward indefinitely.",
           .frText = "8 Les pertes en capital peuvent être reportées indéfiniment."});
}

void addFarmNotes(PageBuilder& g) {
  g.label({.at = {54, 940}, .size = {712, 16}, .text = "9 A farm loss expires after 20 tax years.", .frText = "9 Une perte agricole expire après 20 années d'imposition."});
  g.label({.at = {54, 958}, .size = {712, 16}, .text = "10 Line 335 is the total of lines 340 and 345 from Schedule 3.",
           .frText = "10 La ligne 335 est le total des lignes 340 et 345 de l'annexe 3."});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "T2 SCH 4 F (24)"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 3 of 7", .frText = "Page 3 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* SCH4_3T22025::SCH4_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS4_3", .Name = "SCH4_3",
                      .Title = "S4 Analysis of losses", .FTitle = "A4 Analyse des pertes", .Tooltip = "S4 Analysis of losses",
                      .FTooltip = "A4 Analyse des pertes", .HelpID = "87000003"});
  const morvane::Formatter* lineValue = Formats::DefaultFormatter2();
  g.label({.at = {640, 8}, .size = {130, 14}, .font = Fonts::Font18(), .text = "Protected B", .frText = "Annexe 4", .hAlign = 3});
  g.label({.at = {640, 20}, .size = {130, 14}, .font = Fonts::Font7(), .text = "when completed", .frText = "Annexe 4", .hAlign = 3});

  // --- Part 2 continued: capital losses applied and carried back.
  g.box({.at = {44, 38}, .size = {728, 336}, .caption = "Part 2 - Capital losses (continued)", .frCaption = ""});
  addRow(g, kCapitalRows[0]);
  g.field({.name = "S4Line225", .at = {kInnerX, 76}, .size = {81, 16}, .script = &SCH4_3_S4Line225_Script, .tabIndex = 6, .vAlign = 2, .mesh = true});
  addRow(g, kCapitalRows[1]);
  g.field({.name = "SCH4_2_17", .at = {kOuterX, 98}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_17_Script, .tabIndex = 8, .vAlign = 2, .mesh = true});
  addCapitalHeadings(g);
  addYear(g, kCapitalYears[0]);
  g.field({.name = "CLoosvavail3", .at = {kAvailableX, 170}, .size = {81, 16}, .script = &SCH4_3_CLoosvavail3_Script, .tabIndex = 16, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line953DE", .at = {kRequestX, 170}, .size = {81, 16}, .tabIndex = 18, .mesh = true});
  g.hidden({.name = "S4Line953", .at = {430, 170}, .script = &SCH4_3_S4Line953_Script, .format = lineValue});
  addYear(g, kCapitalYears[1]);
  g.field({.name = "CLoosvavail2", .at = {kAvailableX, 194}, .size = {81, 16}, .script = &SCH4_3_CLoosvavail2_Script, .tabIndex = 21, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line952DE", .at = {kRequestX, 194}, .size = {81, 16}, .tabIndex = 23, .mesh = true});
  g.hidden({.name = "S4Line952", .at = {430, 194}, .script = &SCH4_3_S4Line952_Script, .format = lineValue});
  g.hidden({.name = "sanFunctionField5", .at = {470, 194}, .script = &SCH4_3_sanFunctionField5_Script, .format = lineValue});
  addYear(g, kCapitalYears[2]);
  g.field({.name = "CLoosvavail1", .at = {kAvailableX, 218}, .size = {81, 16}, .script = &SCH4_3_CLoosvavail1_Script, .tabIndex = 27, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line951DE", .at = {kRequestX, 218}, .size = {81, 16}, .tabIndex = 29, .mesh = true});
  g.hidden({.name = "S4Line951", .at = {430, 218}, .script = &SCH4_3_S4Line951_Script, .format = lineValue});
  g.hidden({.name = "sanFunctionField4", .at = {470, 218}, .script = &SCH4_3_sanFunctionField4_Script, .format = lineValue});
  addRow(g, kCapitalRows[2]);
  g.field({.name = "SCH4_2_21", .at = {kOuterX, 244}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_21_Script, .tabIndex = 33, .vAlign = 2});
  addRow(g, kCapitalRows[3]);
  g.field({.name = "S4Line280", .at = {kOuterX, 280}, .size = {81, 16}, .script = &SCH4_3_S4Line280_Script, .tabIndex = 37, .vAlign = 2});
  g.hidden({.name = "WebCapLoss", .at = {1, 280}, .script = &SCH4_3_WebCapLoss_Script, .format = Formats::NumericFormatter2()});
  addCapitalNotes(g);

  // --- Part 3: farm losses.
  g.box({.at = {44, 376}, .size = {728, 602}, .caption = "Part 3 - Farm loss", .frCaption = ""});
  addFarmHeadings(g);
  addRow(g, kFarmRows[0]);
  g.field({.name = "SCH4_2_26", .at = {kInnerX, 416}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_OpeningTotal", .tabIndex = 46, .vAlign = 2,
           .jump = "FarmLosses.Farm_OpeningTotal", .mesh = true});
  addRow(g, kFarmRows[1]);
  g.field({.name = "S4Line300", .at = {kInnerX, 438}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_ExpiredTotal", .tabIndex = 51, .vAlign = 2,
           .jump = "FarmLosses.Farm_ExpiredTotal", .mesh = true});
  addRow(g, kFarmRows[2]);
  g.field({.name = "S4Line302", .at = {kInnerX, 460}, .size = {81, 16}, .script = &SCH4_3_S4Line302_Script, .tabIndex = 54, .vAlign = 2, .mesh = true});
  g.field({.name = "S4_Part3_FarmLosses", .at = {kOuterX, 460}, .size = {81, 16}, .script = &SCH4_3_S4_Part3_FarmLosses_Script, .tabIndex = 55, .vAlign = 2, .mesh = true});
  addRow(g, kFarmRows[3]);
  g.field({.name = "S4Line305", .at = {kInnerX, 496}, .size = {81, 16}, .tabIndex = 58, .mesh = true});
  addRow(g, kFarmRows[4]);
  g.field({.name = "S4Line310", .at = {kInnerX, 518}, .size = {81, 16}, .script = &SCH4_3_S4Line310_Script, .tabIndex = 62, .vAlign = 2, .jump = "S1.FarmIncome", .mesh = true});
  g.hidden({.name = "WebFarmLoss", .at = {1, 518}, .script = &SCH4_3_WebFarmLoss_Script, .format = Formats::NumericFormatter2()});
  addRow(g, kFarmRows[5]);
  g.field({.name = "SCH4_2_31", .at = {kOuterX, 540}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_31_Script, .tabIndex = 66, .vAlign = 2, .mesh = true});
  addRow(g, kFarmRows[6]);
  g.field({.name = "sanCalc61", .at = {kOuterX, 562}, .size = {81, 16}, .script = &SCH4_3_sanCalc61_Script, .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.hidden({.name = "sanCalc116", .at = {-1, 562}, .size = {17, 16}, .script = &SCH4_3_sanCalc116_Script, .format = Formats::DefaultFormatter1()});
  addRow(g, kFarmRows[7]);
  g.field({.name = "S4Line350", .at = {kInnerX, 598}, .size = {81, 16}, .tabIndex = 74, .mesh = true});
  addRow(g, kFarmRows[8]);
  g.field({.name = "S4Line340", .at = {kInnerX, 620}, .size = {81, 16}, .tabIndex = 77, .mesh = true});
  addRow(g, kFarmRows[9]);
  g.field({.name = "S4Line330", .at = {kInnerX, 656}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_TaxableIncomeTotal", .tabIndex = 81, .vAlign = 2,
           .jump = "FarmLosses.Farm_TaxableIncomeTotal", .mesh = true});
  addRow(g, kFarmRows[10]);
  g.field({.name = "S4Line335", .at = {kInnerX, 692}, .size = {81, 16}, .script = &SCH4_3_S4Line335_Script, .tabIndex = 84, .dataEntry = true, .calculated = false, .mesh = true});
  addRow(g, kFarmRows[11]);
  g.field({.name = "SCH4_2_36", .at = {kOuterX, 714}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_36_Script, .tabIndex = 87, .vAlign = 2, .mesh = true});
  addRow(g, kFarmRows[12]);
  g.field({.name = "SCH4_2_37", .at = {kOuterX, 736}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_37_Script, .tabIndex = 90, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line923", .at = {430, 794}, .script = &SCH4_3_S4Line923_Script, .format = lineValue});
  g.hidden({.name = "S4Line921", .at = {470, 794}, .script = &SCH4_3_S4Line921_Script, .format = lineValue});
  addYear(g, kFarmYears[0]);
  g.field({.name = "FLoosvavail3", .at = {kAvailableX, 810}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail3_Script, .tabIndex = 102, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line923DE", .at = {kRequestX, 810}, .size = {81, 16}, .tabIndex = 104, .mesh = true});
  g.field({.name = "FLoosvavail3a", .at = {kPartIVAvailableX, 810}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail3a_Script, .tabIndex = 105, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line933DE", .at = {kPartIVRequestX, 810}, .size = {81, 16}, .tabIndex = 107, .mesh = true});
  g.hidden({.name = "S4Line933", .at = {670, 794}, .script = &SCH4_3_S4Line933_Script, .format = lineValue});
  addYear(g, kFarmYears[1]);
  g.field({.name = "FLoosvavail2", .at = {kAvailableX, 834}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail2_Script, .tabIndex = 110, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line922DE", .at = {kRequestX, 834}, .size = {81, 16}, .tabIndex = 112, .mesh = true});
  g.field({.name = "FLoosvavail2a", .at = {kPartIVAvailableX, 834}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail2a_Script, .tabIndex = 113, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line932DE", .at = {kPartIVRequestX, 834}, .size = {81, 16}, .tabIndex = 115, .mesh = true});
  g.hidden({.name = "S4Line932", .at = {670, 818}, .script = &SCH4_3_S4Line932_Script, .format = lineValue});
  addYear(g, kFarmYears[2]);
  g.field({.name = "FLoosvavail1", .at = {kAvailableX, 858}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail1_Script, .tabIndex = 118, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line921DE", .at = {kRequestX, 858}, .size = {81, 16}, .tabIndex = 120, .mesh = true});
  g.field({.name = "FLoosvavail1a", .at = {kPartIVAvailableX, 858}, .size = {81, 16}, .script = &SCH4_3_FLoosvavail1a_Script, .tabIndex = 121, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line931DE", .at = {kPartIVRequestX, 858}, .size = {81, 16}, .tabIndex = 123, .mesh = true});
  g.hidden({.name = "S4Line931", .at = {670, 842}, .script = &SCH4_3_S4Line931_Script, .format = lineValue});
  g.hidden({.name = "S4Line922", .at = {430, 818}, .script = &SCH4_3_S4Line922_Script, .format = lineValue});
  addRow(g, kFarmRows[13]);
  g.field({.name = "SCH4_2_44", .at = {kOuterX, 882}, .size = {81, 16}, .script = &SCH4_3_SCH4_2_44_Script, .tabIndex = 127, .vAlign = 2, .mesh = true});
  addRow(g, kFarmRows[14]);
  g.field({.name = "S4Line380", .at = {kOuterX, 918}, .size = {81, 16}, .script = &SCH4_3_S4Line380_Script, .tabIndex = 131, .vAlign = 2, .mesh = true});
  addFarmNotes(g);
  g.hidden({.name = "PrintS4_3", .at = {776, 1023}, .script = &SCH4_3_PrintS4_3_Script, .format = Formats::NumericFormatter2()});
  addFooter(g);

  // --- Rules under the amount boxes.
  for (const Row& row : kCapitalRows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (const YearRow& row : kCapitalYears) {
    for (int x : {kAvailableX, kRequestX}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  for (const Row& row : kFarmRows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  g.line({.from = {kOuterX, 475}, .to = {kOuterX + 81, 475}});
  for (const YearRow& row : kFarmYears) {
    for (int x : {kAvailableX, kRequestX, kPartIVAvailableX, kPartIVRequestX}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
