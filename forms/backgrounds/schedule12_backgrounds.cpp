// Schedule 12, resource-related deductions: the form's title, the parts'
// headings and the captions and line numbers beside the pools' amounts.
#include "backgrounds/backgrounds.h"

#include <span>
#include <vector>

#include "backgrounds/form_texts.h"
#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;
using Texts = std::vector<morvane::BackgroundText>;

constexpr int kMargin = 40;

morvane::BackgroundText scheduleTitle(int pageWidth) {
  return formTitle(34, pageWidth, "Schedule 12 \u2013 Resource-Related Deductions",
                   "Annexe 12 \u2013 D\u00e9ductions relatives aux ressources");
}

// A part's heading across the page, with the rule under it.
void addPart(morvane::PageBackground& page, int y, int frY, int width, const char* text, const char* frText) {
  page.texts.push_back(partTitle({.x = kMargin, .y = y, .width = width, .frY = frY}, text, frText));
  if (frY == y) {
    page.rules.push_back({.x1 = kMargin, .y1 = y + 18, .x2 = kMargin + width, .y2 = y + 18});
    return;
  }
  page.rules.push_back({.x1 = kMargin, .y1 = y + 18, .x2 = kMargin + width, .y2 = y + 18,
                        .layouts = morvane::BackgroundLayouts::EnglishOnly});
  page.rules.push_back({.x1 = kMargin, .y1 = frY + 18, .x2 = kMargin + width, .y2 = frY + 18,
                        .layouts = morvane::BackgroundLayouts::FrenchOnly});
}

// A row's caption from the margin to `end` (French `frEnd`), at y (French frY).
void addCaption(Texts& texts, int y, int frY, int end, int frEnd, const char* text, const char* frText) {
  texts.push_back(caption({.x = kMargin, .y = y, .width = end - kMargin, .frY = frY, .frWidth = frEnd - kMargin}, text,
                          frText));
}

// The continuity pages: two pools side by side, a caption for each row and a
// line number beside each amount.
struct GridRow {
  int y;
  int frY;
  const char* text;
  const char* frText;
};

struct GridNumber {
  int x;
  int y;
  int frX;
  int frY;
  const char* number;
};

struct GridPage {
  int titleY;
  int partY;
  int frPartY;
  const char* part;
  const char* frPart;
  int column1X;  // left edges of the two amount columns, English and French
  int frColumn1X;
  int column2X;
  int frColumn2X;
  int captionEnd;
  int frCaptionEnd;
  std::span<const GridRow> rows;
  std::span<const GridNumber> numbers;
};

morvane::PageBackground gridPage(const GridPage& grid) {
  morvane::PageBackground page;
  Texts& t = page.texts;
  t.push_back(formTitle(grid.titleY, 814, "Schedule 12 \u2013 Resource-Related Deductions",
                        "Annexe 12 \u2013 D\u00e9ductions relatives aux ressources"));
  addPart(page, grid.partY, grid.frPartY, 734, grid.part, grid.frPart);
  t.push_back(columnHeading({.x = grid.column1X, .y = grid.partY + 20, .width = 81, .frX = grid.frColumn1X,
                             .frY = grid.frPartY + 20, .frWidth = 81},
                            12, "Column 1", "Colonne 1"));
  t.push_back(columnHeading({.x = grid.column2X, .y = grid.partY + 20, .width = 81, .frX = grid.frColumn2X,
                             .frY = grid.frPartY + 20, .frWidth = 81},
                            12, "Column 2", "Colonne 2"));
  for (const GridRow& row : grid.rows) {
    addCaption(t, row.y, row.frY, grid.captionEnd, grid.frCaptionEnd, row.text, row.frText);
  }
  for (const GridNumber& n : grid.numbers) t.push_back(lineNumber(n.x, n.y, n.number, n.frX, n.frY));
  return page;
}

constexpr const char* kOpening = "Balance at the end of the previous tax year";
constexpr const char* kFrOpening = "Solde \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente";
constexpr const char* kFirstAddition = "Add: expenses incurred in the tax year";
constexpr const char* kFrFirstAddition = "Plus : frais engag\u00e9s dans l'ann\u00e9e";
constexpr const char* kAddition = "Add: other additions";
constexpr const char* kFrAddition = "Plus : autres ajouts";
constexpr const char* kFirstDeduction = "Deduct: amounts credited to the pool in the tax year";
constexpr const char* kFrFirstDeduction = "Moins : montants port\u00e9s au cr\u00e9dit du compte dans l'ann\u00e9e";
constexpr const char* kDeduction = "Deduct: other reductions";
constexpr const char* kFrDeduction = "Moins : autres r\u00e9ductions";
constexpr const char* kPool = "Subtotal (additions minus reductions; may be negative)";
constexpr const char* kFrPool = "Sous-total (ajouts moins r\u00e9ductions; peut \u00eatre n\u00e9gatif)";
constexpr const char* kClaim = "Deduction claimed";
constexpr const char* kFrClaim = "D\u00e9duction demand\u00e9e";
constexpr const char* kClosing = "Balance at the end of the tax year (subtotal minus the deduction, not below 0)";
constexpr const char* kFrClosing = "Solde \u00e0 la fin de l'ann\u00e9e (sous-total moins la d\u00e9duction, au moins 0)";

// The landscape pages: a table of countries, one row each, with a heading
// over each column; the French layout may stack the table's two halves.
struct TableColumn {
  int x;
  int width;
  int frX;
  int frWidth;
  bool secondHalf;  // French: the lower of the two stacked halves
  const char* text;
  const char* frText;
};

struct TablePage {
  const char* part;
  const char* frPart;
  int firstRowY;
  int frFirstRowY;        // French rows of the first half
  int frSecondHalfRowY;   // and of the second
  std::span<const TableColumn> columns;
  int totalX;
  int totalY;
  int frTotalX;
  int frTotalY;
};

morvane::PageBackground tablePage(const TablePage& table) {
  constexpr int kHeadingDepth = 62;
  constexpr int kFrHeadingDepth = 44;
  morvane::PageBackground page;
  Texts& t = page.texts;
  t.push_back(formTitle(34, 1054, "Schedule 12 \u2013 Resource-Related Deductions",
                        "Annexe 12 \u2013 D\u00e9ductions relatives aux ressources"));
  const int partY = table.firstRowY - kHeadingDepth - 24;
  const int frPartY = table.frFirstRowY - kFrHeadingDepth - 22;
  t.push_back(partTitle({.x = kMargin, .y = partY, .width = 974, .frY = frPartY}, table.part, table.frPart));
  for (const TableColumn& column : table.columns) {
    const int frRow = column.secondHalf ? table.frSecondHalfRowY : table.frFirstRowY;
    t.push_back(columnHeading({.x = column.x, .y = table.firstRowY - kHeadingDepth - 2, .width = column.width,
                               .frX = column.frX, .frY = frRow - kFrHeadingDepth - 2, .frWidth = column.frWidth},
                              kHeadingDepth, column.text, column.frText));
    t.back().frHeight = kFrHeadingDepth;
  }
  t.push_back(caption({.x = table.totalX - 250, .y = table.totalY, .width = 244, .frX = table.frTotalX - 250,
                       .frY = table.frTotalY, .frWidth = 244},
                      "Deduction of the table", "D\u00e9duction du tableau"));
  t.back().hAlign = 3;
  return page;
}

}  // namespace

const morvane::PageBackground& schedule12Page1() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    t.push_back(scheduleTitle(814));
    t.push_back(caption({.x = 30, .y = 93, .width = 427, .frX = 46, .frY = 76, .frWidth = 418}, "Corporation's name",
                        "Nom de la soci\u00e9t\u00e9"));
    t.push_back(caption({.x = 514, .y = 93, .width = 134, .frX = 480, .frY = 76, .frWidth = 142}, "Business number",
                        "Num\u00e9ro d'entreprise"));
    t.push_back(caption({.x = 654, .y = 93, .width = 138, .frX = 635, .frY = 79, .frWidth = 153},
                        "Tax year-end (YYYYMMDD)", "Fin de l'ann\u00e9e (AAAAMMJJ)"));
    t.push_back(caption({.x = kMargin, .y = 150, .width = 734},
                        "Use this schedule to claim the depletion allowances and the resource pool deductions of the year.",
                        "Utilisez cette annexe pour demander les d\u00e9ductions pour \u00e9puisement et les d\u00e9ductions relatives aux ressources."));
    t.push_back(caption({.x = kMargin, .y = 166, .width = 734},
                        "The exploration, development, oil and gas property and foreign expense pools follow on the next pages.",
                        "Les comptes de frais d'exploration, d'am\u00e9nagement, de biens p\u00e9troliers et gaziers et \u00e9trangers suivent."));
    addPart(page, 330, 340, 734, "Part 1 \u2013 Earned depletion base (EDB)",
            "Partie 1 \u2013 Base de l'\u00e9puisement gagn\u00e9 (BEG)");
    t.push_back(columnHeading({.x = 534, .y = 356, .width = 90, .frX = 491, .frY = 368, .frWidth = 81}, 22,
                              "Column 1", "Colonne 1"));
    t.push_back(columnHeading({.x = 676, .y = 356, .width = 90, .frX = 684, .frY = 368, .frWidth = 81}, 22,
                              "Column 2", "Colonne 2"));
    // The two columns share their rows; each amount has its own line number.
    constexpr int kEnd = 494;
    constexpr int kFrEnd = 452;
    addCaption(t, 382, 391, kEnd, kFrEnd, "Balance at the end of the previous tax year",
               "Solde \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente");
    addCaption(t, 402, 423, kEnd, kFrEnd, "Add: expenses incurred in the tax year", "Plus : frais engag\u00e9s dans l'ann\u00e9e");
    addCaption(t, 423, 455, kEnd, kFrEnd, "Add: other additions", "Plus : autres ajouts");
    addCaption(t, 443, 487, kEnd, kFrEnd, "Deduct: reductions of the tax year", "Moins : r\u00e9ductions de l'ann\u00e9e");
    addCaption(t, 463, 519, kEnd, kFrEnd, "Subtotal (balance plus additions minus reductions)",
               "Sous-total (solde plus ajouts moins r\u00e9ductions)");
    addCaption(t, 483, 551, kEnd, kFrEnd, "Deduction claimed, column 2 (not more than the subtotal)",
               "D\u00e9duction demand\u00e9e, colonne 2 (au plus le sous-total)");
    addCaption(t, 503, 583, kEnd, kFrEnd, "Deduction claimed, column 1 (not more than the subtotal)",
               "D\u00e9duction demand\u00e9e, colonne 1 (au plus le sous-total)");
    addCaption(t, 523, 615, kEnd, kFrEnd, "Balance at the end of the tax year (subtotal minus the deduction claimed)",
               "Solde \u00e0 la fin de l'ann\u00e9e (sous-total moins la d\u00e9duction)");
    struct Number {
      int x, y, frX, frY;
      const char* number;
    };
    // clang-format off
    constexpr Number kNumbers[] = {
        {534, 383, 491, 391, "101"}, {676, 382, 684, 391, "126"}, {534, 403, 491, 423, "105"},
        {676, 402, 684, 423, "130"}, {676, 423, 684, 455, "132"}, {534, 442, 491, 487, "110"},
        {676, 443, 684, 487, "135"}, {676, 483, 684, 551, "140"}, {534, 503, 491, 583, "115"},
        {534, 523, 491, 615, "120"}, {676, 523, 684, 615, "145"}, {670, 632, 800, 743, "150"},
        {537, 668, 800, 775, "155"}, {537, 687, 800, 807, "160"}, {670, 747, 800, 839, "165"},
        {670, 787, 800, 903, "170"}, {670, 808, 800, 935, "175"}, {670, 892, 670, 891, "115"},
        {670, 912, 670, 910, "140"}, {670, 932, 670, 931, "170"},
    };
    // clang-format on
    // Part 2's French numbers stand right of their boxes, clear of the summary's.
    for (const Number& n : kNumbers) t.push_back(lineNumber(n.x, n.y, n.number, n.frX, n.frY));
    addPart(page, 604, 715, 734, "Part 2 \u2013 Mining exploration depletion base (MEDB)",
            "Partie 2 \u2013 Base de l'\u00e9puisement relatif \u00e0 l'exploration mini\u00e8re (BEEM)");
    constexpr int kEnd2 = 620;
    constexpr int kFrEnd2 = 395;
    addCaption(t, 632, 743, 498, kFrEnd2, "Balance at the end of the previous tax year",
               "Solde \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente");
    addCaption(t, 668, 775, 498, kFrEnd2, "Add: expenses incurred in the tax year",
               "Plus : frais engag\u00e9s dans l'ann\u00e9e");
    addCaption(t, 687, 807, 498, kFrEnd2, "Add: other additions", "Plus : autres ajouts");
    // The French layout sets these two totals on one spot: one caption there.
    addCaption(t, 708, 759, 498, kFrEnd2, "Subtotal (line 155 plus line 160)", "Total (lignes 150, 155 et 160)");
    addCaption(t, 727, 759, kEnd2, kFrEnd2, "Total (line 150 plus line 155 plus line 160)", "Total (lignes 150, 155 et 160)");
    addCaption(t, 747, 839, kEnd2, kFrEnd2, "Deduct: reductions of the tax year", "Moins : r\u00e9ductions de l'ann\u00e9e");
    addCaption(t, 767, 871, kEnd2, kFrEnd2, "Subtotal (total minus line 165)", "Sous-total (total moins ligne 165)");
    addCaption(t, 787, 903, kEnd2, kFrEnd2, "Deduction claimed (not more than the subtotal or 25% of the income left)",
               "D\u00e9duction demand\u00e9e (au plus le sous-total ou 25 % du revenu restant)");
    addCaption(t, 808, 935, kEnd2, kFrEnd2, "Balance at the end of the tax year (subtotal minus line 170)",
               "Solde \u00e0 la fin de l'ann\u00e9e (sous-total moins ligne 170)");
    // The French layout draws Part 2 down beside the summary: there the
    // summary's captions take the middle of the page, Part 2's the left.
    t.push_back(partTitle({.x = kMargin, .y = 862, .width = 734, .frX = 400, .frY = 873, .frWidth = 260},
                          "Summary of deductions", "Sommaire des d\u00e9ductions"));
    page.rules.push_back({.x1 = kMargin, .y1 = 880, .x2 = 774, .y2 = 880, .layouts = morvane::BackgroundLayouts::EnglishOnly});
    auto summary = [&t](int y, int frY, const char* text, const char* frText) {
      t.push_back(caption({.x = kMargin, .y = y, .width = 580, .frX = 400, .frY = frY, .frWidth = 234}, text, frText));
    };
    summary(892, 891, "Earned depletion, column 1 (line 115)", "\u00c9puisement gagn\u00e9, col. 1 (l. 115)");
    summary(912, 910, "Earned depletion, column 2 (line 140)", "\u00c9puisement gagn\u00e9, col. 2 (l. 140)");
    summary(932, 931, "Mining exploration depletion (line 170)", "Exploration mini\u00e8re (l. 170)");
    summary(952, 952, "Total depletion (enter on line 344 of Schedule 1)", "Total (ligne 344 de l'annexe 1)");
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule12Page2() {
  // clang-format off
  static constexpr GridRow kRows[] = {
      {95, 103, kOpening, kFrOpening},       {115, 135, kFirstAddition, kFrFirstAddition},
      {135, 167, kAddition, kFrAddition},    {155, 199, kAddition, kFrAddition},
      {175, 231, kAddition, kFrAddition},    {195, 263, kAddition, kFrAddition},
      {215, 295, kAddition, kFrAddition},    {235, 327, kAddition, kFrAddition},
      {255, 359, kFirstDeduction, kFrFirstDeduction}, {275, 391, kDeduction, kFrDeduction},
      {295, 423, kDeduction, kFrDeduction},  {327, 455, kDeduction, kFrDeduction},
      {347, 487, kDeduction, kFrDeduction},  {367, 519, kPool, kFrPool},
      {387, 551, kClaim, kFrClaim},          {407, 583, kClosing, kFrClosing},
      {440, 615, "CCEE deduction, column 1 (line 245)", "D\u00e9duction pour FCEC, colonne 1 (ligne 245)"},
      {461, 647, "CCEE deduction, column 2 (line 295)", "D\u00e9duction pour FCEC, colonne 2 (ligne 295)"},
      {480, 679, "Total CCEE deduction", "Total de la d\u00e9duction pour FCEC"},
  };
  // clang-format on
  // clang-format off
  static constexpr GridNumber kNumbers[] = {
      {541, 95, 493, 103, "200"},  {678, 95, 661, 103, "250"},  {541, 115, 493, 135, "205"},
      {541, 135, 493, 167, "206"}, {541, 155, 493, 199, "210"}, {678, 155, 661, 199, "255"},
      {541, 175, 493, 231, "215"}, {678, 175, 661, 231, "260"}, {678, 195, 661, 263, "265"},
      {541, 215, 493, 295, "217"}, {541, 235, 493, 327, "220"}, {541, 255, 493, 359, "225"},
      {541, 275, 493, 391, "230"}, {678, 275, 661, 391, "280"}, {541, 295, 493, 423, "240"},
      {678, 295, 661, 423, "290"}, {541, 327, 493, 455, "243"}, {541, 347, 493, 487, "244"},
      {541, 387, 493, 551, "245"}, {678, 387, 661, 551, "295"}, {541, 407, 493, 583, "249"},
      {678, 407, 661, 583, "299"},
  };
  // clang-format on
  static const morvane::PageBackground background = gridPage({
      .titleY = 6, .partY = 36, .frPartY = 44,
      .part = "Part 3 \u2013 Cumulative Canadian exploration expense (CCEE)",
      .frPart = "Partie 3 \u2013 Frais cumulatifs d'exploration au Canada (FCEC)",
      .column1X = 541, .frColumn1X = 493, .column2X = 678, .frColumn2X = 661,
      .captionEnd = 504, .frCaptionEnd = 456, .rows = kRows, .numbers = kNumbers});
  return background;
}

const morvane::PageBackground& schedule12Page3() {
  // clang-format off
  static constexpr GridRow kRows[] = {
      {85, 85, kOpening, kFrOpening},        {105, 105, kFirstAddition, kFrFirstAddition},
      {125, 125, kAddition, kFrAddition},    {145, 145, kAddition, kFrAddition},
      {165, 165, kAddition, kFrAddition},    {185, 185, kAddition, kFrAddition},
      {205, 205, kFirstDeduction, kFrFirstDeduction}, {225, 225, kDeduction, kFrDeduction},
      {245, 245, kDeduction, kFrDeduction},  {265, 265, kDeduction, kFrDeduction},
      {285, 285, kDeduction, kFrDeduction},  {305, 305, kDeduction, kFrDeduction},
      {335, 335, kDeduction, kFrDeduction},  {355, 355, kDeduction, kFrDeduction},
      {375, 375, kPool, kFrPool},
      {405, 405, "Adjustment: base amount (line 346)", "Rajustement : montant de base (ligne 346)"},
      {425, 425, "Adjustment: line AA", "Rajustement : ligne AA"},
      {445, 445, "Adjustment: line BB", "Rajustement : ligne BB"},
      {465, 465, "Adjustment: line 347", "Rajustement : ligne 347"},
      {485, 485, "Line 346 minus line 347 (line G; may be negative)",
       "Ligne 346 moins ligne 347 (ligne G; peut \u00eatre n\u00e9gative)"},
      {505, 505, "Adjustment: line 370", "Rajustement : ligne 370"},
      {534, 534, "Adjustment: line H", "Rajustement : ligne H"},
      {554, 554, "Adjustment: line I", "Rajustement : ligne I"},
      {574, 574, "Adjustment: line CC", "Rajustement : ligne CC"},
      {594, 594, "Adjustment: line DD", "Rajustement : ligne DD"},
      {614, 614, "Adjustment: line EE", "Rajustement : ligne EE"},
      {634, 634, kClaim, kFrClaim},          {654, 654, kClosing, kFrClosing},
      {680, 680, "CCDE deduction, column 1 (line 345)", "D\u00e9duction pour FCAC, colonne 1 (ligne 345)"},
      {700, 700, "CCDE deduction, column 2 (line 395)", "D\u00e9duction pour FCAC, colonne 2 (ligne 395)"},
      {720, 720, "Total CCDE deduction", "Total de la d\u00e9duction pour FCAC"},
  };
  // clang-format on
  // clang-format off
  static constexpr GridNumber kNumbers[] = {
      {537, 85, 537, 85, "300"},   {679, 85, 679, 85, "350"},   {537, 105, 537, 105, "303"},
      {537, 125, 537, 125, "304"}, {537, 145, 537, 145, "305"}, {679, 145, 679, 145, "355"},
      {679, 165, 679, 165, "357"}, {537, 185, 537, 185, "310"}, {537, 205, 537, 205, "315"},
      {679, 205, 679, 205, "365"}, {537, 225, 537, 225, "320"}, {537, 245, 537, 245, "325"},
      {679, 245, 679, 245, "375"}, {537, 265, 537, 265, "330"}, {679, 265, 679, 265, "380"},
      {537, 285, 537, 285, "335"}, {679, 285, 679, 285, "385"}, {537, 305, 537, 305, "340"},
      {679, 305, 679, 305, "390"}, {537, 335, 537, 335, "343"}, {537, 355, 537, 355, "344"},
      {537, 405, 537, 405, "346"}, {537, 425, 537, 425, "AA"},  {537, 445, 537, 445, "BB"},
      {537, 465, 537, 465, "347"}, {537, 485, 537, 485, "G"},   {537, 505, 537, 505, "370"},
      {537, 534, 537, 534, "H"},   {537, 554, 537, 554, "I"},   {537, 574, 537, 574, "CC"},
      {537, 594, 537, 594, "DD"},  {537, 614, 537, 614, "EE"},  {537, 634, 537, 634, "345"},
      {679, 634, 679, 634, "395"}, {537, 654, 537, 654, "349"}, {679, 654, 679, 654, "399"},
  };
  // clang-format on
  static const morvane::PageBackground background = gridPage({
      .titleY = 4, .partY = 30, .frPartY = 30,
      .part = "Part 4 \u2013 Cumulative Canadian development expense (CCDE)",
      .frPart = "Partie 4 \u2013 Frais cumulatifs d'am\u00e9nagement au Canada (FCAC)",
      .column1X = 537, .frColumn1X = 537, .column2X = 679, .frColumn2X = 679,
      .captionEnd = 500, .frCaptionEnd = 500, .rows = kRows, .numbers = kNumbers});
  return background;
}

const morvane::PageBackground& schedule12Page4() {
  // clang-format off
  static constexpr GridRow kRows[] = {
      {85, 85, kOpening, kFrOpening},        {105, 105, kFirstAddition, kFrFirstAddition},
      {125, 125, kAddition, kFrAddition},    {145, 145, kAddition, kFrAddition},
      {165, 165, kAddition, kFrAddition},    {185, 185, kFirstDeduction, kFrFirstDeduction},
      {205, 205, kDeduction, kFrDeduction},  {225, 225, kDeduction, kFrDeduction},
      {245, 245, "Deduct: a negative column 2 pool (line 440)", "Moins : compte n\u00e9gatif de la colonne 2 (ligne 440)"},
      {265, 265, kPool, kFrPool},
      {295, 295, "Adjustment: base amount (line 446)", "Rajustement : montant de base (ligne 446)"},
      {315, 315, "Adjustment: line FF", "Rajustement : ligne FF"},
      {355, 355, "Line 405 plus line 415 (line 447)", "Ligne 405 plus ligne 415 (ligne 447)"},
      {375, 375, "Line 447 minus line 446 (line L)", "Ligne 447 moins ligne 446 (ligne L)"},
      {395, 395, "Lines 420, 425 and 440 added (line 451)", "Total des lignes 420, 425 et 440 (ligne 451)"},
      {415, 415, "Line 451 minus line L, not below 0 (line M)", "Ligne 451 moins ligne L, au moins 0 (ligne M)"},
      {435, 435, "Line 446 minus line M, not below 0 (line N)", "Ligne 446 moins ligne M, au moins 0 (ligne N)"},
      {455, 455, "(Line FF \u00f7 line 446) \u00d7 5% (line HH)", "(Ligne FF \u00f7 ligne 446) \u00d7 5 % (ligne HH)"},
      {475, 475, "(Line 447 \u00f7 line 446) \u00d7 2.5% (line II)", "(Ligne 447 \u00f7 ligne 446) \u00d7 2,5 % (ligne II)"},
      {495, 495, "Line N \u00d7 (line HH \u00f7 line II) (line JJ)", "Ligne N \u00d7 (ligne HH \u00f7 ligne II) (ligne JJ)"},
      {525, 525, "Deduction claimed (column 1: up to 30% of the pool plus line JJ)",
       "D\u00e9duction demand\u00e9e (colonne 1 : au plus 30 % du compte plus la ligne JJ)"},
      {545, 545, kClosing, kFrClosing},
      {560, 560, "CCOGPE deduction, column 1 (line 445)", "D\u00e9duction pour FCBCPG, colonne 1 (ligne 445)"},
      {580, 580, "CCOGPE deduction, column 2 (line 495)", "D\u00e9duction pour FCBCPG, colonne 2 (ligne 495)"},
      {600, 600, "Total CCOGPE deduction", "Total de la d\u00e9duction pour FCBCPG"},
  };
  // clang-format on
  // clang-format off
  static constexpr GridNumber kNumbers[] = {
      {537, 85, 537, 85, "400"},   {679, 85, 679, 85, "450"},   {537, 105, 537, 105, "405"},
      {537, 125, 537, 125, "410"}, {679, 125, 679, 125, "455"}, {679, 145, 679, 145, "460"},
      {537, 165, 537, 165, "415"}, {537, 185, 537, 185, "420"}, {679, 185, 679, 185, "470"},
      {537, 205, 537, 205, "425"}, {537, 225, 537, 225, "435"}, {679, 225, 679, 225, "485"},
      {537, 245, 537, 245, "440"}, {679, 245, 679, 245, "490"}, {537, 295, 537, 295, "446"},
      {537, 315, 537, 315, "FF"},  {537, 355, 537, 355, "447"}, {537, 375, 537, 375, "L"},
      {537, 395, 537, 395, "451"}, {537, 415, 537, 415, "M"},   {537, 435, 537, 435, "N"},
      {537, 455, 537, 455, "HH"},  {537, 475, 537, 475, "II"},  {537, 495, 537, 495, "JJ"},
      {537, 525, 537, 525, "445"}, {679, 525, 679, 525, "495"}, {537, 545, 537, 545, "449"},
      {679, 545, 679, 545, "499"},
  };
  // clang-format on
  static const morvane::PageBackground background = gridPage({
      .titleY = 4, .partY = 30, .frPartY = 30,
      .part = "Part 5 \u2013 Cumulative Canadian oil and gas property expense (CCOGPE)",
      .frPart = "Partie 5 \u2013 Frais cumulatifs \u00e0 l'\u00e9gard de biens canadiens relatifs au p\u00e9trole et au gaz (FCBCPG)",
      .column1X = 537, .frColumn1X = 537, .column2X = 679, .frColumn2X = 679,
      .captionEnd = 500, .frCaptionEnd = 500, .rows = kRows, .numbers = kNumbers});
  return background;
}

const morvane::PageBackground& schedule12Page5() {
  // clang-format off
  static constexpr GridRow kRows[] = {
      {131, 135, kOpening, kFrOpening},      {151, 167, kFirstAddition, kFrFirstAddition},
      {171, 199, kAddition, kFrAddition},    {191, 231, kFirstDeduction, kFrFirstDeduction},
      {211, 263, kPool, kFrPool},            {231, 295, kClaim, kFrClaim},
      {251, 327, kClosing, kFrClosing},
      {526, 599, "Least claim of column 1 (line 530); most claim of column 2 (line 580)",
       "D\u00e9duction minimale, colonne 1; maximale, colonne 2"},
  };
  // clang-format on
  // clang-format off
  static constexpr GridNumber kNumbers[] = {
      {543, 131, 491, 135, "500"}, {678, 131, 664, 135, "550"}, {543, 151, 491, 167, "510"},
      {678, 151, 664, 167, "555"}, {678, 171, 664, 199, "560"}, {543, 191, 491, 231, "515"},
      {678, 191, 664, 231, "565"}, {543, 231, 491, 295, "520"}, {678, 231, 664, 295, "570"},
      {543, 251, 491, 327, "525"}, {678, 251, 664, 327, "575"}, {543, 526, 491, 615, "530"},
      {678, 526, 664, 615, "580"}, {678, 676, 678, 676, "kk"},
  };
  // clang-format on
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page = gridPage({
        .titleY = 40, .partY = 80, .frPartY = 80,
        .part = "Part 6 \u2013 Foreign exploration and development expenses (FEDE)",
        .frPart = "Partie 6 \u2013 Frais d'exploration et d'am\u00e9nagement \u00e0 l'\u00e9tranger (FEAE)",
        .column1X = 543, .frColumn1X = 491, .column2X = 678, .frColumn2X = 664,
        .captionEnd = 506, .frCaptionEnd = 380, .rows = kRows, .numbers = kNumbers});
    // The summary: the French layout sets line 530 on its rows, so there its
    // captions stand in the middle of the page, clear of line 530's box and
    // of the French line number printed beside it.
    struct Summary {
      int y;
      const char* text;
      const char* frText;
      int frX = 420;
      int frWidth = 220;
    };
    // clang-format off
    constexpr Summary kSummary[] = {
        {556, "FEDE deduction, column 1 (line 520)", "D\u00e9duction FEAE, col. 1 (l. 520)"},
        {576, "FEDE deduction, column 2 (line 570)", "D\u00e9duction FEAE, col. 2 (l. 570)"},
        {596, "Foreign resource expense deduction, Part 7 (A and B)", "Frais relatifs \u00e0 des ressources, partie 7 (A et B)"},
        {616, "Foreign resource expense deduction, Part 7 (C and D)", "Frais relatifs \u00e0 des ressources, partie 7 (C et D)", kMargin, 345},
        {636, "Foreign resource expense deduction, Part 8 (8A and 8B)", "Frais relatifs \u00e0 des ressources, partie 8 (8A et 8B)"},
        {656, "Foreign resource expense deduction, Part 8 (8C and 8D)", "Frais relatifs \u00e0 des ressources, partie 8 (8C et 8D)"},
    };
    // clang-format on
    for (const Summary& row : kSummary) {
      page.texts.push_back(caption({.x = kMargin, .y = row.y, .width = 345, .frX = row.frX, .frWidth = row.frWidth}, row.text,
                                   row.frText));
    }
    page.texts.push_back(caption({.x = kMargin, .y = 676, .width = 345, .frWidth = 400},
                                 "Total deductions (line kk; to line 345 of Schedule 1)",
                                 "Total des d\u00e9ductions (ligne kk; ligne 345 de l'annexe 1)"));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule12Page6() {
  // clang-format off
  static constexpr TableColumn kColumns[] = {
      {78, 150, 47, 150, false, "Country code\n601", "Code du pays\n601"},
      {252, 92, 205, 150, false, "600\nBalance at the end of the previous tax year", "600\nSolde \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente"},
      {348, 92, 365, 150, false, "610\nExpenses incurred in the year", "610\nFrais engag\u00e9s dans l'ann\u00e9e"},
      {445, 92, 519, 150, false, "611\nOther additions", "611\nAutres ajouts"},
      {540, 92, 672, 150, false, "615\nReductions", "615\nR\u00e9ductions"},
      {637, 92, 205, 150, true, "Balance\n(600 + 610 + 611 \u2212 615)", "Solde\n(600 + 610 + 611 \u2212 615)"},
      {732, 92, 365, 150, true, "620\nDeduction claimed", "620\nD\u00e9duction demand\u00e9e"},
      {829, 92, 519, 150, true, "Balance left\n(balance minus 620, not below 0)", "Solde restant\n(solde moins 620, au moins 0)"},
      {926, 92, 672, 150, true, "630\nAmount entering the limit", "630\nMontant servant au plafond"},
  };
  // clang-format on
  static const morvane::PageBackground background = tablePage({
      .part = "Part 7, sections A and B \u2013 Foreign resource expenses by country",
      .frPart = "Partie 7, sections A et B \u2013 Frais relatifs \u00e0 des ressources \u00e0 l'\u00e9tranger, par pays",
      .firstRowY = 292, .frFirstRowY = 175, .frSecondHalfRowY = 303, .columns = kColumns,
      .totalX = 744, .totalY = 492, .frTotalX = 365, .frTotalY = 383});
  return background;
}

const morvane::PageBackground& schedule12Page7() {
  // clang-format off
  static constexpr TableColumn kColumns[] = {
      {78, 140, 47, 150, false, "Country code\n651", "Code du pays\n651"},
      {244, 92, 205, 150, false, "650\nBalance at the end of the previous tax year", "650\nSolde \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente"},
      {341, 92, 365, 150, false, "655\nExpenses incurred in the year", "655\nFrais engag\u00e9s dans l'ann\u00e9e"},
      {438, 92, 519, 150, false, "660\nOther additions", "660\nAutres ajouts"},
      {532, 92, 672, 150, false, "665\nReductions", "665\nR\u00e9ductions"},
      {629, 92, 205, 150, true, "Balance\n(650 + 655 + 660 \u2212 665)", "Solde\n(650 + 655 + 660 \u2212 665)"},
      {727, 96, 365, 150, true, "670\nDeduction claimed", "670\nD\u00e9duction demand\u00e9e"},
      {826, 96, 519, 150, true, "Balance left\n(balance minus 670, not below 0)", "Solde restant\n(solde moins 670, au moins 0)"},
      {926, 92, 672, 150, true, "680\nAmount entering the limit", "680\nMontant servant au plafond"},
  };
  // clang-format on
  static const morvane::PageBackground background = tablePage({
      .part = "Part 7, sections C and D \u2013 Foreign resource expenses by country",
      .frPart = "Partie 7, sections C et D \u2013 Frais relatifs \u00e0 des ressources \u00e0 l'\u00e9tranger, par pays",
      .firstRowY = 248, .frFirstRowY = 511, .frSecondHalfRowY = 639, .columns = kColumns,
      .totalX = 735, .totalY = 447, .frTotalX = 365, .frTotalY = 719});
  return background;
}

const morvane::PageBackground& schedule12Page8() {
  // clang-format off
  static constexpr TableColumn kColumns[] = {
      {66, 93, 47, 150, false, "Country code\n701", "Code du pays\n701"},
      {163, 92, 205, 150, false, "700\nBalance at the end of the previous tax year", "700\nSolde \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente"},
      {258, 92, 365, 150, false, "705\nAddition", "705\nAjout"},
      {356, 92, 519, 150, false, "710\nAddition", "710\nAjout"},
      {452, 92, 672, 150, false, "711\nAddition", "711\nAjout"},
      {548, 92, 47, 150, true, "715\nAmount taken off the pool", "715\nMontant retranch\u00e9 du compte"},
      {644, 92, 205, 150, true, "Balance", "Solde"},
      {738, 92, 365, 150, true, "720\nDeduction claimed", "720\nD\u00e9duction demand\u00e9e"},
      {834, 92, 519, 150, true, "Balance left\n(balance minus 720, not below 0)", "Solde restant\n(solde moins 720, au moins 0)"},
      {931, 92, 672, 150, true, "730\nAmount entering the limit", "730\nMontant servant au plafond"},
  };
  // clang-format on
  static const morvane::PageBackground background = tablePage({
      .part = "Parts 8A and 8B \u2013 Foreign resource expenses by country",
      .frPart = "Parties 8A et 8B \u2013 Frais relatifs \u00e0 des ressources \u00e0 l'\u00e9tranger, par pays",
      .firstRowY = 296, .frFirstRowY = 159, .frSecondHalfRowY = 287, .columns = kColumns,
      .totalX = 742, .totalY = 492, .frTotalX = 365, .frTotalY = 367});
  return background;
}

const morvane::PageBackground& schedule12Page9() {
  // clang-format off
  static constexpr TableColumn kColumns[] = {
      {71, 165, 71, 165, false, "Country code\n751", "Code du pays\n751"},
      {244, 92, 244, 92, false, "750\nBalance at the end of the previous tax year", "750\nSolde \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente"},
      {340, 92, 340, 92, false, "755\nAddition", "755\nAjout"},
      {436, 92, 436, 92, false, "760\nAddition", "760\nAjout"},
      {533, 92, 533, 92, false, "765\nAmount taken off the pool", "765\nMontant retranch\u00e9 du compte"},
      {627, 92, 627, 92, false, "Balance", "Solde"},
      {724, 92, 724, 92, false, "770\nDeduction claimed", "770\nD\u00e9duction demand\u00e9e"},
      {820, 92, 820, 92, false, "Balance left\n(balance minus 770, not below 0)", "Solde restant\n(solde moins 770, au moins 0)"},
      {917, 92, 917, 92, false, "780\nAmount entering the limit", "780\nMontant servant au plafond"},
  };
  // clang-format on
  static const morvane::PageBackground background = tablePage({
      .part = "Parts 8C and 8D \u2013 Foreign resource expenses by country",
      .frPart = "Parties 8C et 8D \u2013 Frais relatifs \u00e0 des ressources \u00e0 l'\u00e9tranger, par pays",
      .firstRowY = 263, .frFirstRowY = 263, .frSecondHalfRowY = 263, .columns = kColumns,
      .totalX = 736, .totalY = 460, .frTotalX = 736, .frTotalY = 460});
  return background;
}

}  // namespace sabrenix::backgrounds
