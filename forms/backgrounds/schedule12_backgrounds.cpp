// Schedule 12, resource-related deductions: the form's title, the parts'
// headings and the captions and line numbers beside the pools' amounts.
#include "backgrounds/backgrounds.h"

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
    constexpr Number kNumbers[] = {
        {534, 383, 491, 391, "101"}, {676, 382, 684, 391, "126"}, {534, 403, 491, 423, "105"},
        {676, 402, 684, 423, "130"}, {676, 423, 684, 455, "132"}, {534, 442, 491, 487, "110"},
        {676, 443, 684, 487, "135"}, {676, 483, 684, 551, "140"}, {534, 503, 491, 583, "115"},
        {534, 523, 491, 615, "120"}, {676, 523, 684, 615, "145"}, {670, 632, 800, 743, "150"},
        {537, 668, 800, 775, "155"}, {537, 687, 800, 807, "160"}, {670, 747, 800, 839, "165"},
        {670, 787, 800, 903, "170"}, {670, 808, 800, 935, "175"}, {670, 892, 670, 891, "115"},
        {670, 912, 670, 910, "140"}, {670, 932, 670, 931, "170"},
    };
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

}  // namespace sabrenix::backgrounds
