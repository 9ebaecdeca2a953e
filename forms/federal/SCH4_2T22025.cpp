// Schedule 4 page 2, "S4 Farm and Capital losses": Part 1 continued (the
// losses applied, the carryback request, line 180) and Part 2 to amount 2F.
#include "federal/SCH4_2T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 545;
constexpr int kOuterX = 660;
constexpr int kYearCaptionRight = 226;

// A captioned row: the column of its line-number box, the caption's top and
// height (the amount stands on its last line), the caption's right edge, the
// line number, the amount letter beside the outer column, and the captions.
struct Row {
  int x;
  int y;
  int captionHeight;
  int captionRight;
  std::string_view code;
  std::string_view letter;
  std::string_view frLetter;
  bool subtotal;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Row kPart1Rows[] = {
  { kInnerX,  66, 16, 518, "150", "",   "",  false, "Other adjustments (includes adjustments for an acquisition of control)", "Autres ajustements" },
  { kInnerX,  88, 16, 518, "140", "",   "",  false, "Section 80 adjustments for forgiven amounts", "Ajustement selon l'article 80 - montants pardonnés" },
  { kInnerX, 110, 30, 518, "130", "",   "",  false, "Non-capital losses of previous tax years applied in the current tax year\nEnter the amount from line 130 on line 331 of the T2 return.",
                                                    "Montant déduit du revenu imposable (inscrire à la ligne 331)" },
  { kInnerX, 146, 30, 518, "135", "",   "",  false, "Current and previous year non-capital losses applied against current-year taxable dividends subject to Part IV tax 3",
                                                    "Montant déduit des div. imp. assujettis à l'impôt de la partie IV" },
  { kOuterX, 182, 16, 674, "",    "1Q", "K", true,  "Subtotal (total of lines 150, 140, 130 and 135)", "Total partiel" },
  { kOuterX, 204, 16, 674, "",    "1R", "L", true,  "Non-capital losses before any request for a carryback (amount 1O minus amount 1P) ", "Total partiel" },
};

constexpr Row kCarrybackRows[] = {
  { 372, 290, 16, kYearCaptionRight, "903", "", "", false, "Third previous tax year to", "3e année d'imposition précédente\npour réduire le revenu imposable" },
  { 372, 314, 16, kYearCaptionRight, "902", "", "", false, "Second previous tax year to", "2e année d'imposition précédente\npour réduire le revenu imposable" },
  { 372, 338, 16, kYearCaptionRight, "901", "", "", false, "First previous tax year to", "1re année d'imposition précédente\npour réduire le revenu imposable" },
};

constexpr Row kClosingRows[] = {
  { kOuterX, 362, 30, 674, "",    "1S", "M", true,  "Total of requests to carry back non-capital losses to previous tax years (total of lines 901 to 913)", "Total partiel" },
  { kOuterX, 398, 30, 638, "180", "",   "",  false, "Closing balance of non-capital losses to be carried forward to future tax years (amount 1Q minus amount 1R)",
                                                    "Pertes autres que les pertes en capital - solde de fermeture" },
};

constexpr Row kPart2Rows[] = {
  { kInnerX, 512, 16, 518, "200", "",   "",  false, "Capital losses at the end of the previous tax year", "Pertes en capital à la fin de l'année d'imposition précédente" },
  { kInnerX, 534, 30, 518, "205", "",   "",  false, "Capital losses transferred on an amalgamation or on the wind-up of a subsidiary corporation", "Pertes en capital transférées lors de la liquidation " },
  { kOuterX, 570, 16, 554, "",    "2A", "A", true,  "Subtotal (line 200 plus line 205)", "Pertes en capital transférées lors de la liquidation " },
  { kInnerX, 592, 30, 518, "250", "",   "",  false, "Other adjustments (includes adjustments for an acquisition of control)", "Autres ajustements" },
  { kInnerX, 628, 16, 518, "240", "",   "",  false, "Section 80 - adjustments for forgiven amounts", "Déduire: Ajustement selon l'article 80 - montants pardonnés" },
  { kOuterX, 650, 16, 554, "",    "2B", "B", true,  "Subtotal (line 250 plus line 240)", "Pertes en capital transférées lors de la liquidation " },
  { kOuterX, 672, 16, 674, "",    "2C", "B", true,  "Subtotal (amount 2A minus amount 2B)", "Total partiel" },
  { kOuterX, 694, 30, 638, "210", "",   "",  false, "Current-year capital loss (from the calculation on Schedule 6, Summary of Dispositions of Capital Property)",
                                                    "Perte en capital de l'année courante (de l'annexe 6)" },
  { kInnerX, 730, 16, 554, "",    "2D", "A", false, "Unused non-capital losses that expired in the tax year 4", "Pertes autre qu'en capital d'une année d'imp. préc. expirées cette année" },
  { kInnerX, 752, 30, 554, "",    "2E", "A", false, "Allowable business investment losses (ABIL) that expired as non-capital losses at the end of the previous tax year 5",
                                                    "PDTPE engagées dans la même année d'imposition mentionée à la ligne A" },
  { kInnerX, 788, 16, 518, "215", "",   "",  false, "Enter amount 2D or 2E, whichever is less", "Inscrivez le moindre de montant A et montant B" },
  { kOuterX, 810, 16, 638, "220", "",   "",  false, "ABILs expired as non-capital losses: line 215 multiplied by 2", "PDTPE expirée en tant que perte autre qu'en capital: taux d'inclusion" },
  { kOuterX, 832, 16, 674, "",    "2F", "B", true,  "Subtotal (amount 2C plus line 210 plus line 220)", "Total partiel" },
};
// clang-format on

int fieldY(const Row& row) { return row.y + row.captionHeight - 16; }

void addRow(PageBuilder& g, const Row& row, const morvane::Font* letterFont) {
  // The year captions of the carryback grid are long in French: two small lines.
  const bool yearCaption = row.captionRight == kYearCaptionRight;
  g.label({.at = {54, yearCaption ? row.y - 4 : row.y}, .size = {row.captionRight - 54, yearCaption ? 24 : row.captionHeight},
           .font = yearCaption ? Fonts::Font7() : nullptr, .text = row.text, .frText = row.frText,
           .hAlign = row.subtotal ? 3 : 1, .underline = !row.subtotal && row.code != "180" && !yearCaption});
  if (!row.code.empty()) {
    g.label({.at = {row.x - 36, fieldY(row)}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = row.code, .frText = row.code, .hAlign = 2});
  }
  if (!row.letter.empty()) {
    const int x = row.x == kInnerX ? kInnerX + 85 : kOuterX + 85;
    g.label({.at = {x, fieldY(row)}, .size = {22, 16}, .font = letterFont, .text = row.letter, .frText = row.frLetter});
  }
}

void addCarrybackHeadings(PageBuilder& g) {
  g.label({.at = {54, 230}, .size = {700, 16}, .font = Fonts::Font2(), .text = " Request to carry back non-capital loss to:",
           .frText = "Moins - Report des pertes autres que les pertes en capital aux années précédentes"});
  const morvane::Font* heading = Fonts::Font2();
  g.label({.at = {230, 250}, .size = {100, 32}, .font = heading, .text = "Available loss to carry back", .frText = "", .hAlign = 2});
  g.label({.at = {334, 250}, .size = {140, 32}, .font = heading, .text = "To reduce taxable income", .frText = "", .hAlign = 2});
  g.label({.at = {478, 250}, .size = {100, 32}, .font = heading, .text = "Available loss to carry back", .frText = "", .hAlign = 2});
  g.label({.at = {582, 250}, .size = {160, 32}, .font = heading, .text = "Taxable dividends subject to Part IV tax", .frText = "", .hAlign = 2});
}

void addCodeBox(PageBuilder& g, std::string_view code, int x, int y) {
  g.label({.at = {x, y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = 2});
}

void addPart2Notes(PageBuilder& g) {
  g.label({.at = {54, 858}, .size = {40, 15}, .font = Fonts::Font2(), .text = "Note:", .frText = ""});
  g.label({.at = {96, 858}, .size = {670, 28}, .font = Fonts::Font7(),
           .text = "If there has been an amalgamation or a wind–up of a subsidiary, do a separate calculation of the ABIL expired as non-capital loss for each predecessor or subsidiary corporation. Add all these amounts and enter the total on line 220.",
           .frText = ""});
  g.label({.at = {54, 890}, .size = {712, 28}, .font = Fonts::Font7(),
           .text = "4 Determine the amount of the non-capital loss from the 11th previous tax year, and enter the part of the non-capital loss that was not deducted in the previous 11 years.",
           .frText = ""});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "Perte autre qu'une perte en capital de l'année courante"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 2 of 7", .frText = "Perte autre qu'une perte en capital de l'année courante", .hAlign = 3});
}

}  // namespace

morvane::Page* SCH4_2T22025::SCH4_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "SCH4_2_56", .Name = "SCH4_2",
                      .Title = "S4 Farm and Capital losses", .FTitle = "A4 Pertes agricoles et en capital", .Tooltip = "S4 Farm and Capital losses",
                      .FTooltip = "A4 Pertes agricoles et en capital", .HelpID = "87000003"});
  const morvane::Formatter* number = Formats::NumericFormatter2();
  const morvane::Formatter* grantedLine = Formats::DefaultFormatter2();
  const morvane::Font* request = Fonts::Font1();
  const morvane::Formatter* requestFormat = Formats::CurrencyFormatter4();

  g.hidden({.name = "SCH4_2_1", .at = {1, 10}, .script = &SCH4_2_SCH4_2_1_Script, .format = number});
  g.label({.at = {640, 8}, .size = {130, 14}, .font = Fonts::Font18(), .text = "Protected B", .frText = "Annexe 4", .hAlign = 3});
  g.label({.at = {640, 20}, .size = {130, 14}, .font = Fonts::Font7(), .text = "when completed", .frText = "Annexe 4", .hAlign = 3});
  g.hidden({.name = "SCH4_2_25", .at = {1, 28}, .script = &SCH4_2_SCH4_2_25_Script, .format = number});
  g.hidden({.name = "FLApplied", .at = {1, 46}, .script = &SCH4_2_FLApplied_Script, .format = number});

  // --- Part 1 continued: losses applied.
  g.box({.at = {44, 40}, .size = {728, 430}, .caption = "Part 1 -Non-capital losses (continued)", .frCaption = ""});
  addRow(g, kPart1Rows[0], nullptr);
  g.field({.name = "S4Line150", .at = {kInnerX, 66}, .size = {81, 16}, .tabIndex = 10, .mesh = true});
  addRow(g, kPart1Rows[1], nullptr);
  g.field({.name = "S4Line140", .at = {kInnerX, 88}, .size = {81, 16}, .tabIndex = 13, .mesh = true});
  addRow(g, kPart1Rows[2], nullptr);
  g.field({.name = "S4Line130", .at = {kInnerX, 124}, .size = {81, 16}, .script = &SCH4_2_S4Line130_Script, .tabIndex = 17, .vAlign = 2,
           .jump = "S4N.NC_Opening2", .mesh = true});
  addRow(g, kPart1Rows[3], nullptr);
  g.field({.name = "S4Line135", .at = {kInnerX, 160}, .size = {81, 16}, .script = &SCH4_2_S4Line135_Script, .tabIndex = 21, .vAlign = 2,
           .jump = "S4N.NC_Opening2", .mesh = true});
  addRow(g, kPart1Rows[4], nullptr);
  g.field({.name = "S4_26", .at = {kOuterX, 182}, .size = {81, 16}, .script = &SCH4_2_S4_26_Script, .tabIndex = 23, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4_Loss901", .at = {1, 190}, .script = &SCH4_2_S4_Loss901_Script, .format = number});
  addRow(g, kPart1Rows[5], nullptr);
  g.field({.name = "S4_27", .at = {kOuterX, 204}, .size = {81, 16}, .script = &SCH4_2_S4_27_Script, .tabIndex = 27, .immutable = true, .vAlign = 2});

  // --- The carryback request: third, second and first previous year.
  addCarrybackHeadings(g);
  g.hidden({.name = "CLError", .at = {1, 262}, .script = &SCH4_2_CLError_Script, .format = number});
  addRow(g, kCarrybackRows[0], nullptr);
  g.field({.name = "NC_Loosvavail3", .at = {240, 290}, .size = {81, 16}, .script = &SCH4_2_NC_Loosvavail3_Script, .tabIndex = 39, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line903", .at = {300, 274}, .script = &SCH4_2_S4Line903_Script, .format = grantedLine});
  g.field({.name = "S4Line903_Data", .at = {372, 290}, .size = {81, 16}, .font = request, .tabIndex = 42, .zeroSuppress = false, .format = requestFormat});
  g.field({.name = "NCIV_LossAvailable3", .at = {488, 290}, .size = {81, 16}, .script = &SCH4_2_NCIV_LossAvailable3_Script, .tabIndex = 43, .vAlign = 2, .mesh = true});
  addCodeBox(g, "913", 578, 290);
  g.field({.name = "S4Line913_Data", .at = {614, 290}, .size = {81, 16}, .font = request, .tabIndex = 45, .zeroSuppress = false, .format = requestFormat});
  g.hidden({.name = "S4Line913", .at = {670, 274}, .script = &SCH4_2_S4Line913_Script, .format = grantedLine});
  g.hidden({.name = "CLApplied", .at = {1, 298}, .script = &SCH4_2_CLApplied_Script, .format = number});
  addRow(g, kCarrybackRows[1], nullptr);
  g.field({.name = "NC_Loosvavail2", .at = {240, 314}, .size = {81, 16}, .script = &SCH4_2_NC_Loosvavail2_Script, .tabIndex = 49, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line902", .at = {300, 298}, .script = &SCH4_2_S4Line902_Script, .format = grantedLine});
  g.field({.name = "S4Line902_Data", .at = {372, 314}, .size = {81, 16}, .font = request, .tabIndex = 52, .zeroSuppress = false, .format = requestFormat});
  g.field({.name = "NCIV_LossAvailable2", .at = {488, 314}, .size = {81, 16}, .script = &SCH4_2_NCIV_LossAvailable2_Script, .tabIndex = 53, .vAlign = 2, .mesh = true});
  addCodeBox(g, "912", 578, 314);
  g.field({.name = "S4Line912_Data", .at = {614, 314}, .size = {81, 16}, .font = request, .tabIndex = 55, .zeroSuppress = false, .format = requestFormat});
  g.hidden({.name = "S4Line912", .at = {670, 298}, .script = &SCH4_2_S4Line912_Script, .format = grantedLine});
  g.hidden({.name = "SCH4_2_48", .at = {1, 322}, .script = &SCH4_2_SCH4_2_48_Script, .format = number});
  addRow(g, kCarrybackRows[2], nullptr);
  g.field({.name = "NC_Loosvavail1", .at = {240, 338}, .size = {81, 16}, .script = &SCH4_2_NC_Loosvavail1_Script, .tabIndex = 59, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Line901", .at = {300, 322}, .script = &SCH4_2_S4Line901_Script, .format = grantedLine});
  g.field({.name = "S4Line901_Data", .at = {372, 338}, .size = {81, 16}, .font = request, .tabIndex = 62, .zeroSuppress = false, .format = requestFormat});
  g.field({.name = "NCIV_LossAvailable1", .at = {488, 338}, .size = {81, 16}, .script = &SCH4_2_NCIV_LossAvailable1_Script, .tabIndex = 63, .vAlign = 2, .mesh = true});
  addCodeBox(g, "911", 578, 338);
  g.field({.name = "S4Line911_Data", .at = {614, 338}, .size = {81, 16}, .font = request, .tabIndex = 65, .zeroSuppress = false, .format = requestFormat});
  g.hidden({.name = "S4Line911", .at = {670, 322}, .script = &SCH4_2_S4Line911_Script, .format = grantedLine});
  addRow(g, kClosingRows[0], nullptr);
  g.field({.name = "S4_34", .at = {kOuterX, 376}, .size = {81, 16}, .script = &SCH4_2_S4_34_Script, .tabIndex = 68, .vAlign = 2, .mesh = true});
  addRow(g, kClosingRows[1], nullptr);
  g.field({.name = "S4Line180", .at = {kOuterX, 412}, .size = {81, 16}, .script = &SCH4_2_S4Line180_Script, .tabIndex = 73, .vAlign = 2, .mesh = true});
  g.label({.at = {54, 436}, .size = {712, 30},
           .text = "3 Line 135 is the total of lines 330 and 335 from Schedule 3, Dividends Received, Taxable Dividends Paid, and Part IV Tax Calculation.",
           .frText = "Pertes autres que les pertes en capital - solde de fermeture"});

  // --- Part 2: capital losses.
  const morvane::Font* letter = Fonts::Font2();
  g.box({.at = {44, 480}, .size = {728, 530}, .caption = "Part 2 - Capital losses", .frCaption = ""});
  g.label({.at = {54, 500}, .size = {700, 12}, .font = Fonts::Font7(), .text = "Continuity of capital losses and request for a carry back ",
           .frText = "Continuité des pertes en capital et demande de report rétrospectif"});
  addRow(g, kPart2Rows[0], letter);
  g.field({.name = "S4Line200", .at = {kInnerX, 512}, .size = {81, 16}, .script = &SCH4_2_S4Line200_Script, .tabIndex = 80, .vAlign = 2,
           .jump = "AFR_Balances.CL_RF", .mesh = true});
  addRow(g, kPart2Rows[1], letter);
  g.field({.name = "S4Line205", .at = {kInnerX, 548}, .size = {81, 16}, .tabIndex = 84, .mesh = true});
  addRow(g, kPart2Rows[2], letter);
  g.field({.name = "seeCalc204", .at = {kInnerX, 570}, .size = {81, 16}, .script = &SCH4_2_seeCalc204_Script, .tabIndex = 86, .vAlign = 2, .mesh = true});
  g.field({.name = "SCH4_2_4", .at = {kOuterX, 570}, .size = {81, 16}, .script = &SCH4_2_SCH4_2_4_Script, .tabIndex = 87, .vAlign = 2, .mesh = true});
  addRow(g, kPart2Rows[3], letter);
  g.field({.name = "S4Line250", .at = {kInnerX, 606}, .size = {81, 16}, .tabIndex = 91, .mesh = true});
  addRow(g, kPart2Rows[4], letter);
  g.field({.name = "S4Line240", .at = {kInnerX, 628}, .size = {81, 16}, .tabIndex = 94, .mesh = true});
  addRow(g, kPart2Rows[5], letter);
  g.field({.name = "seeCalc205", .at = {kInnerX, 650}, .size = {81, 16}, .script = &SCH4_2_seeCalc205_Script, .tabIndex = 96, .vAlign = 2, .mesh = true});
  g.field({.name = "SCH4_2_7", .at = {kOuterX, 650}, .size = {81, 16}, .script = &SCH4_2_SCH4_2_7_Script, .tabIndex = 97, .vAlign = 2, .mesh = true});
  addRow(g, kPart2Rows[6], letter);
  g.field({.name = "SCH4_2_8", .at = {kOuterX, 672}, .size = {81, 16}, .script = &SCH4_2_SCH4_2_8_Script, .tabIndex = 100, .vAlign = 2, .mesh = true});
  addRow(g, kPart2Rows[7], letter);
  g.field({.name = "S4Line210", .at = {kOuterX, 708}, .size = {81, 16}, .copyOf = "S6_4.CapitalLosses", .tabIndex = 104, .vAlign = 2, .mesh = true});
  addRow(g, kPart2Rows[8], letter);
  g.field({.name = "SCH4_2_10", .at = {kInnerX, 730}, .size = {81, 16}, .tabIndex = 106, .mesh = true});
  addRow(g, kPart2Rows[9], letter);
  g.field({.name = "SCH4_2_11", .at = {kInnerX, 766}, .size = {81, 16}, .tabIndex = 110, .mesh = true});
  addRow(g, kPart2Rows[10], letter);
  g.field({.name = "S4Line215", .at = {kInnerX, 788}, .size = {81, 16}, .script = &SCH4_2_S4Line215_Script, .tabIndex = 114, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S4Losses_Diag", .at = {1, 796}, .script = &SCH4_2_S4Losses_Diag_Script, .format = number});
  addRow(g, kPart2Rows[11], letter);
  g.field({.name = "S4Line220", .at = {kOuterX, 810}, .size = {81, 16}, .script = &SCH4_2_S4Line220_Script, .tabIndex = 118, .vAlign = 2, .mesh = true});
  addRow(g, kPart2Rows[12], letter);
  g.field({.name = "SCH4_2_15", .at = {kOuterX, 832}, .size = {81, 16}, .script = &SCH4_2_SCH4_2_15_Script, .tabIndex = 120, .vAlign = 2, .mesh = true});
  addPart2Notes(g);
  g.hidden({.name = "SCH4_2_56", .at = {776, 930}, .copyOf = "S4.PrintS4", .format = number});
  g.label({.at = {54, 922}, .size = {712, 16}, .font = Fonts::Font7(),
           .text = "5 Enter the amount of the ABILs from the 11th previous tax year. Enter the full amount on amount 2E.", .frText = ""});
  g.hidden({.name = "PrintS4F", .at = {776, 950}, .script = &SCH4_2_PrintS4F_Script, .format = number});
  addFooter(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_SCH4_2());

  // --- Rules under the amount boxes.
  for (const Row& row : kPart1Rows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (const Row& row : kCarrybackRows) {
    for (int x : {240, 372, 488, 614}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  for (const Row& row : kClosingRows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (const Row& row : kPart2Rows) g.line({.from = {row.x, fieldY(row) + 15}, .to = {row.x + 81, fieldY(row) + 15}});
  for (int y : {585, 665}) g.line({.from = {kInnerX, y}, .to = {kInnerX + 81, y}});
  return g.page();
}

}  // namespace sabrenix
