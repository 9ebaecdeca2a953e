// Schedule 4 page 5, Part 5: the continuity of listed personal property
// losses and the request to carry the year's loss back.
#include "federal/Sch4_5T22025.h"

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
  { kInnerX,  84, 16, "",    "5A", "C", false, "Listed personal property losses at end of preceding taxation year",
                                              "Pertes sur des biens meubles déterminés à la fin de l'année d'imposition précédente" },
  { kInnerX, 106, 16, "500", "",   "",  false, "Listed personal property loss expired 12", "Moins : Perte sur des biens meubles déterminés expirée après sept années" },
  { kInnerX, 128, 30, "502", "",   "",  false, "Listed personal property losses at the beginning of the tax year (amount 5A minus line 500)",
                                              "Pertes sur des biens meubles déterminés au début de l'année d'imposition (montant 5A moins ligne 500)" },
  { kOuterX, 164, 16, "510", "",   "",  false, "Current-year listed personal property loss (from Schedule 6)",
                                              "Perte sur des biens meubles déterminés de l'année courante (de l'annexe 6)" },
  { kOuterX, 186, 16, "",    "5B", "C", true,  "Subtotal (amount A plus amount B)", "Total partiel" },
  { kInnerX, 208, 44, "530", "",   "",  false, "Listed personal property losses from previous tax years applied against listed personal property gains. Enter the amount from line 530 on line 655 (Schedule 6)",
                                              "Pertes sur des biens meubles déterminés des années précédentes appliquées aux gains sur ces biens. Inscrivez le montant de la ligne 530 à la ligne 655 (annexe 6)" },
  { kInnerX, 258, 16, "550", "",   "",  false, "Other adjustments", "Autres ajustements" },
  { kInnerX, 280, 16, "",    "5C", "B", true,  "Subtotal (line 530 plus line 550)", "Total partiel" },
  { kOuterX, 302, 30, "",    "5D", "E", true,  "Listed personal property losses remaining before any request for a carryback (amount 5B minus amount 5C)", "Total partiel" },
  { kOuterX, 456, 16, "",    "5E", "B", true,  "Subtotal (total of lines 961 to 963)", "Total partiel" },
  { kOuterX, 478, 30, "580", "",   "",  false, "Closing balance of listed personal property losses to be carried forward to future tax years (amount 5D minus amount 5E)",
                                              "Pertes sur des biens meubles déterminés - solde de fermeture" },
};

struct YearRow {
  int y;
  std::string_view code;
  std::string_view text;
  std::string_view frText;
};

constexpr YearRow kYears[] = {
  { 384, "963", "Third previous tax year to reduce listed personal property gains", "3e année d'imposition précédente pour réduire les gains sur des BMD" },
  { 408, "962", "Second previous tax year to reduce listed personal property gains", "2e année d'imposition précédente pour réduire les gains sur des BMD" },
  { 432, "961", "First previous tax year to reduce listed personal property gains", "1re année d'imposition précédente pour réduire les gains sur des BMD" },
};
// clang-format on

constexpr int kAvailableX = 412;
constexpr int kRequestX = 535;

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
  g.label({.at = {54, row.y}, .size = {354, 16}, .text = row.text, .frText = row.frText, .underline = true});
  codeBox(g, row.code, kRequestX - 36, row.y);
}

void addFooter(PageBuilder& g) {
  g.label({.at = {54, 560}, .size = {712, 16}, .text = "12 A listed personal property loss expires after seven tax years.",
           .frText = "Pertes agricoles restreintes - solde de fermeture"});
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "Perte autre qu'une perte en capital de l'année courante"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 5 of 7", .frText = "Perte autre qu'une perte en capital de l'année courante", .hAlign = 3});
}

}  // namespace

morvane::Page* Sch4_5T22025::Sch4_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS4_5", .Name = "Sch4_5",
                      .Title = "Corporation loss continuity", .Tooltip = "Corporation loss continuity", .HelpID = "87000003"});
  const morvane::Formatter* lineValue = Formats::DefaultFormatter2();
  g.hidden({.name = "RFLError", .at = {1, 4}, .script = &Sch4_5_RFLError_Script});
  g.hidden({.name = "RFLApplied", .at = {1, 22}, .script = &Sch4_5_RFLApplied_Script});
  g.hidden({.name = "SCH4_3_20", .at = {1, 40}, .script = &Sch4_5_SCH4_3_20_Script});
  g.hidden({.name = "diag_0060006", .at = {1, 58}, .script = &Sch4_5_diag_0060006_Script});
  g.box({.at = {44, 36}, .size = {723, 540}, .caption = "Part 5 - Listed personal property losses", .frCaption = ""});
  g.label({.at = {54, 60}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Continuity of listed personal property losses and request for a carryback ",
           .frText = "Section 5 - Pertes sur des biens meubles déterminés (BMD) Continuité des pertes sur des biens meubles déterminés et demande de report "});

  addRow(g, kRows[0]);
  g.field({.name = "SCH4_3_21", .at = {kInnerX, 84}, .size = {81, 16}, .tabIndex = 8});
  addRow(g, kRows[1]);
  g.field({.name = "S4Line500", .at = {kInnerX, 106}, .size = {81, 16}, .tabIndex = 12});
  addRow(g, kRows[2]);
  g.field({.name = "S4Line502", .at = {kInnerX, 142}, .size = {81, 16}, .script = &Sch4_5_S4Line502_Script, .tabIndex = 16, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc110", .at = {kOuterX, 142}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line502", .tabIndex = 18, .vAlign = 2, .mesh = true});
  addRow(g, kRows[3]);
  g.field({.name = "S4Line510", .at = {kOuterX, 164}, .size = {81, 16}, .script = &Sch4_5_S4Line510_Script, .tabIndex = 21, .vAlign = 2, .jump = "S6_3.LPPLoss", .mesh = true});
  addRow(g, kRows[4]);
  g.field({.name = "SCH4_3_25", .at = {kOuterX, 186}, .size = {81, 16}, .script = &Sch4_5_SCH4_3_25_Script, .tabIndex = 23, .vAlign = 2, .mesh = true});
  addRow(g, kRows[5]);
  g.field({.name = "S4Line530", .at = {kInnerX, 236}, .size = {81, 16}, .script = &Sch4_5_S4Line530_Script, .tabIndex = 28, .vAlign = 2, .mesh = true});
  addRow(g, kRows[6]);
  g.field({.name = "S4Line550", .at = {kInnerX, 258}, .size = {81, 16}, .tabIndex = 31});
  addRow(g, kRows[7]);
  g.field({.name = "SCH4_3_28", .at = {kInnerX, 280}, .size = {81, 16}, .script = &Sch4_5_SCH4_3_28_Script, .tabIndex = 34, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc111", .at = {kOuterX, 280}, .size = {81, 16}, .script = &Sch4_5_sanCalc111_Script, .tabIndex = 35, .vAlign = 2, .mesh = true});
  addRow(g, kRows[8]);
  g.field({.name = "SCH4_3_29", .at = {kOuterX, 316}, .size = {81, 16}, .script = &Sch4_5_SCH4_3_29_Script, .tabIndex = 38, .vAlign = 2, .mesh = true});

  // --- Request to carry back: third, second and first previous year.
  g.label({.at = {54, 334}, .size = {330, 16}, .font = Fonts::Font2(), .text = "Request to carry back listed personal property losses to:",
           .frText = "Report rétrospectif des pertes sur biens meubles déterminés :"});
  g.label({.at = {kAvailableX - 10, 350}, .size = {101, 32}, .font = Fonts::Font2(), .text = "Available loss to carry back", .frText = "", .hAlign = 2});
  g.label({.at = {kRequestX - 20, 350}, .size = {125, 32}, .font = Fonts::Font2(), .text = "To reduce taxable income", .frText = "", .hAlign = 2});
  addYear(g, kYears[0]);
  g.field({.name = "LPLoosvavail3", .at = {kAvailableX, 384}, .size = {81, 16}, .script = &Sch4_5_LPLoosvavail3_Script, .tabIndex = 45, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line963DE", .at = {kRequestX, 384}, .size = {81, 16}, .tabIndex = 46});
  g.hidden({.name = "S4Line963", .at = {600, 384}, .script = &Sch4_5_S4Line963_Script, .format = lineValue});
  addYear(g, kYears[1]);
  g.field({.name = "LPLoosvavail2", .at = {kAvailableX, 408}, .size = {81, 16}, .script = &Sch4_5_LPLoosvavail2_Script, .tabIndex = 50, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line962DE", .at = {kRequestX, 408}, .size = {81, 16}, .tabIndex = 51});
  g.hidden({.name = "S4Line962", .at = {600, 408}, .script = &Sch4_5_S4Line962_Script, .format = lineValue});
  addYear(g, kYears[2]);
  g.field({.name = "LPLoosvavail1", .at = {kAvailableX, 432}, .size = {81, 16}, .script = &Sch4_5_LPLoosvavail1_Script, .tabIndex = 55, .vAlign = 2, .mesh = true});
  g.field({.name = "S4Line961DE", .at = {kRequestX, 432}, .size = {81, 16}, .tabIndex = 56});
  g.hidden({.name = "S4Line961", .at = {600, 432}, .script = &Sch4_5_S4Line961_Script, .format = lineValue});
  addRow(g, kRows[9]);
  g.field({.name = "SCH4_3_33", .at = {kOuterX, 456}, .size = {81, 16}, .script = &Sch4_5_SCH4_3_33_Script, .tabIndex = 59, .vAlign = 2, .mesh = true});
  addRow(g, kRows[10]);
  g.field({.name = "S4Line580", .at = {kOuterX, 492}, .size = {81, 16}, .script = &Sch4_5_S4Line580_Script, .tabIndex = 65, .vAlign = 2, .mesh = true});
  addFooter(g);
  g.hidden({.name = "PrintS4_5", .at = {776, 1023}, .script = &Sch4_5_PrintS4_5_Script});
  g.hidden({.name = "SCH4_3_334", .at = {900, 1023}, .copyOf = "S4.PrintS4"});
  g.hidden({.name = "PrintS4A", .at = {900, 1041}, .script = &Sch4_5_PrintS4A_Script});

  // --- Rules under the amount boxes.
  for (const Row& row : kRows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (int y : {142, 280}) g.line({.from = {kOuterX, y + 15}, .to = {kOuterX + 81, y + 15}});
  for (const YearRow& row : kYears) {
    for (int x : {kAvailableX, kRequestX}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
