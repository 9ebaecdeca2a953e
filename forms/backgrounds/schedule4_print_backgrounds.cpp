// The printed Schedule 4, pages 1 to 7: the form's title, the parts' headings
// and each line's caption and number beside the amounts it prints.
#include "backgrounds/backgrounds.h"

#include <algorithm>
#include <vector>

#include "backgrounds/form_texts.h"
#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;
using Texts = std::vector<morvane::BackgroundText>;

constexpr int kPageWidth = 814;
constexpr int kMargin = 40;
// Captions stop short of the inner amount column, whose left edge lies near 551.
constexpr int kCaptionEnd = 504;
constexpr int kRightEdge = 774;

// A caption running from the margin to short of the inner column.
TextSpot captionSpot(int y, int frY = -1) { return {.x = kMargin, .y = y, .width = kCaptionEnd - kMargin, .frY = frY}; }

// One line of the form: its caption at the left and its number beside the box
// at (boxX, y), or at (frBoxX, frY) in the French layout.
void addLine(Texts& texts, int boxX, int y, const char* number, const char* text, const char* frText, int lines = 1,
             int frBoxX = -1, int frY = -1) {
  texts.push_back(caption(captionSpot(y, frY), text, frText, lines));
  if (number != nullptr && number[0] != '\0') texts.push_back(lineNumber(boxX, y, number, frBoxX, frY));
}

morvane::BackgroundText title() {
  return formTitle(40, kPageWidth, "Schedule 4 \u2013 Corporation Loss Continuity and Application",
                   "Annexe 4 \u2013 Continuit\u00e9 et application des pertes de la soci\u00e9t\u00e9");
}

morvane::BackgroundText heading(int y, const char* text, const char* frText, int frY = -1) {
  return partTitle({.x = kMargin, .y = y, .width = kRightEdge - kMargin, .frY = frY}, text, frText);
}

// A plain note or sub-heading across the page, in the caption font.
morvane::BackgroundText note(int y, const char* text, const char* frText, int frY = -1, int width = kCaptionEnd - kMargin) {
  return caption({.x = kMargin, .y = y, .width = width, .frY = frY}, text, frText);
}

morvane::BackgroundText pageNumber(int page) {
  static const char* const kEnglish[] = {"", "Page 1 of 7", "Page 2 of 7", "Page 3 of 7", "Page 4 of 7",
                                         "Page 5 of 7", "Page 6 of 7", "Page 7 of 7"};
  static const char* const kFrench[] = {"", "Page 1 de 7", "Page 2 de 7", "Page 3 de 7", "Page 4 de 7",
                                        "Page 5 de 7", "Page 6 de 7", "Page 7 de 7"};
  return {.x = 674, .y = 996, .width = 100, .height = 16, .text = kEnglish[page], .frText = kFrench[page],
          .font = Fonts::Font7(), .hAlign = 3};
}

// The rule under a part's heading, across the page, at `frY` in the French
// layout when that differs.
void addRuleAcross(morvane::PageBackground& page, int y, int frY = -1) {
  if (frY < 0 || frY == y) {
    page.rules.push_back({.x1 = kMargin, .y1 = y, .x2 = kRightEdge, .y2 = y});
    return;
  }
  page.rules.push_back({.x1 = kMargin, .y1 = y, .x2 = kRightEdge, .y2 = y, .layouts = morvane::BackgroundLayouts::EnglishOnly});
  page.rules.push_back({.x1 = kMargin, .y1 = frY, .x2 = kRightEdge, .y2 = frY, .layouts = morvane::BackgroundLayouts::FrenchOnly});
}

}  // namespace

const morvane::PageBackground& schedule4PrintPage1() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    t.push_back(title());
    t.push_back(note(66, "Protected B when completed", "Prot\u00e9g\u00e9 B une fois rempli", 66));
    t.push_back(caption({.x = 29, .y = 122, .width = 440, .frY = 106}, "Corporation's name",
                        "Nom de la soci\u00e9t\u00e9"));
    t.push_back(caption({.x = 491, .y = 122, .width = 169, .frY = 106}, "Business number",
                        "Num\u00e9ro d'entreprise"));
    t.push_back({.x = 666, .y = 112, .width = 128, .height = 26, .text = "Tax year-end\nYear Month Day",
                 .frText = "Fin de l'ann\u00e9e d'imposition\nAnn\u00e9e Mois Jour", .font = Fonts::Font53(),
                 .hAlign = 2, .vAlign = 3, .frY = 96});
    t.push_back(note(172, "Use this schedule to determine the continuity and use of available losses, to ask for a carryback of",
                     "Utilisez cette annexe pour \u00e9tablir la continuit\u00e9 et l'utilisation des pertes disponibles,",
                     -1, kRightEdge - kMargin));
    t.push_back(note(188, "a current-year loss, and to report the balance of losses by year of origin.",
                     "demander le report r\u00e9trospectif d'une perte et d\u00e9clarer le solde des pertes par ann\u00e9e d'origine.",
                     -1, kRightEdge - kMargin));
    t.push_back(heading(340, "Part 1 \u2013 Non-capital losses", "Partie 1 \u2013 Pertes autres qu'en capital", 340));
    t.push_back(note(370, "Determination of current-year non-capital loss",
                     "D\u00e9termination de la perte autre qu'en capital de l'ann\u00e9e courante", 376));
    addRuleAcross(page, 358);
    addLine(t, 680, 400, "1A", "Net income (loss) for income tax purposes",
            "Revenu net (perte nette) aux fins de l'imp\u00f4t sur le revenu", 1, 689, 397);
    addLine(t, 556, 424, "1B", "Restricted interest and financing expenses deducted in the year",
            "D\u00e9penses d'int\u00e9r\u00eats et de financement restreintes d\u00e9duites", 1, 556, 414);
    addLine(t, 556, 448, "1C", "Net capital losses deducted in the year",
            "Pertes en capital nettes d\u00e9duites dans l'ann\u00e9e", 1, -1, 436);
    addLine(t, 556, 472, "1D", "Taxable dividends deductible under section 112 or subsection 113(1) or 138(6)",
            "Dividendes imposables d\u00e9ductibles selon l'art. 112 ou le par. 113(1) ou 138(6)", 1, 562, 460);
    addLine(t, 556, 496, "1E", "Part VI.1 tax deductible under paragraph 110(1)(k)",
            "Imp\u00f4t de la partie VI.1 d\u00e9ductible selon l'alin\u00e9a 110(1)k)", 1, 562, 484);
    addLine(t, 556, 520, "1F", "Prospector's and grubstaker's shares \u2013 paragraph 110(1)(d.2)",
            "Actions de prospecteur et de commanditaire \u2013 alin\u00e9a 110(1)d.2)", 1, 556, 505);
    addLine(t, 556, 544, "1G", "Employer deduction for non-qualified securities \u2013 paragraph 110(1)(e)",
            "D\u00e9duction de l'employeur pour titres non admissibles \u2013 alin\u00e9a 110(1)e)", 1, 556, 520);
    addLine(t, 680, 568, "1H", "Subtotal (total of amounts 1B to 1G)", "Sous-total (total des montants 1B \u00e0 1G)",
            1, 689, 532);
    addLine(t, 680, 592, "1I", "Subtotal (amount 1A minus amount 1H; if positive, enter \"0\")",
            "Sous-total (montant 1A moins montant 1H; si positif, inscrivez \u00ab 0 \u00bb)", 1, 689, 556);
    addLine(t, 680, 624, "1J", "Section 110.5 or subparagraph 115(1)(a)(vii) \u2013 addition for foreign tax deductions",
            "Article 110.5 ou sous-alin\u00e9a 115(1)a)(vii) \u2013 ajout pour d\u00e9ductions d'imp\u00f4t \u00e9tranger",
            1, 689, 587);
    addLine(t, 680, 648, "1K", "Subtotal (amount 1I minus amount 1J)", "Sous-total (montant 1I moins montant 1J)", 1,
            689, 612);
    addLine(t, 680, 680, "1L", "Current-year farm loss", "Perte agricole de l'ann\u00e9e courante", 1, 689, 652);
    addLine(t, 680, 704, "1M", "Current-year non-capital loss (amount 1K minus amount 1L; if negative, enter \"0\")",
            "Perte autre qu'en capital de l'ann\u00e9e (montant 1K moins 1L; si n\u00e9gatif, \u00ab 0 \u00bb)", 1, 680, 677);
    t.push_back(note(736, "Continuity of non-capital losses and request for a carryback",
                     "Continuit\u00e9 des pertes autres qu'en capital et demande de report r\u00e9trospectif", 716));
    addLine(t, 556, 760, "1N", "Non-capital losses at the end of the previous tax year",
            "Pertes autres qu'en capital \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente", 1, 561, 740);
    addLine(t, 556, 784, "100", "Non-capital losses expired", "Pertes autres qu'en capital expir\u00e9es", 1, 561, 764);
    addLine(t, 680, 808, "102", "Non-capital losses at the beginning of the tax year (amount 1N minus line 100)",
            "Pertes autres qu'en capital au d\u00e9but de l'ann\u00e9e (montant 1N moins ligne 100)", 1, 689, 788);
    addLine(t, 556, 848, "105", "Non-capital losses transferred on an amalgamation or on the wind-up of a subsidiary",
            "Pertes autres qu'en capital transf\u00e9r\u00e9es lors d'une fusion ou de la liquidation d'une filiale", 1,
            561, 828);
    addLine(t, 556, 868, "110", "Current-year non-capital loss (amount 1M)",
            "Perte autre qu'en capital de l'ann\u00e9e courante (montant 1M)", 1, 561, 852);
    addLine(t, 680, 892, "1O", "Subtotal (line 105 plus line 110)", "Sous-total (ligne 105 plus ligne 110)", 1, 689,
            876);
    addLine(t, 680, 916, "1P", "Subtotal (line 102 plus amount 1O)", "Sous-total (ligne 102 plus montant 1O)", 1, 680,
            904);
    t.push_back(pageNumber(1));
    return page;
  }();
  return background;
}

// Pages 2 and 4 collapse several boxes onto one spot in the French layout, so
// their French captions keep the English rows; the numbers move with the
// French columns.
const morvane::PageBackground& schedule4PrintPage2() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    constexpr int kInner = 552;
    constexpr int kOuter = 677;
    constexpr int kFrInner = 541;
    constexpr int kFrOuter = 665;
    auto line = [&t](int boxX, int y, const char* number, const char* text, const char* frText, int lines = 1) {
      addLine(t, boxX, y, number, text, frText, lines, boxX < 600 ? kFrInner : kFrOuter);
    };
    t.push_back(heading(30, "Part 1 \u2013 Non-capital losses (continued)",
                        "Partie 1 \u2013 Pertes autres qu'en capital (suite)"));
    addRuleAcross(page, 48);
    t.push_back(note(50, "Deduct:", "Moins :"));
    line(kInner, 68, "150", "Other adjustments (includes adjustments for an acquisition of control)",
         "Autres rajustements (y compris ceux pour une acquisition de contr\u00f4le)");
    line(kInner, 92, "140", "Section 80 \u2013 Adjustments for forgiven amounts",
         "Article 80 \u2013 Rajustements pour montants remis");
    line(kInner, 116, "130", "Non-capital losses of previous tax years applied in the current tax year",
         "Pertes autres qu'en capital d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es \u00e0 l'ann\u00e9e courante");
    line(kInner, 160, "135",
         "Current and previous year non-capital losses applied against\ncurrent-year taxable dividends subject to Part IV tax",
         "Pertes autres qu'en capital de l'ann\u00e9e et d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es aux\ndividendes imposables de l'ann\u00e9e assujettis \u00e0 l'imp\u00f4t de la partie IV",
         2);
    line(kOuter, 184, "1Q", "Subtotal (total of lines 130 to 150)", "Sous-total (total des lignes 130 \u00e0 150)");
    line(kOuter, 208, "1R", "Non-capital losses before any request for a carryback (amount 1P minus amount 1Q)",
         "Pertes autres qu'en capital avant report r\u00e9trospectif (montant 1P moins 1Q)");
    t.push_back(note(226, "Request to carry back non-capital loss to:",
                     "Demande de report r\u00e9trospectif d'une perte autre qu'en capital \u00e0 :"));
    line(kInner, 244, "901", "First previous tax year to reduce taxable income",
         "1re ann\u00e9e d'imposition ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(kInner, 268, "902", "Second previous tax year to reduce taxable income",
         "2e ann\u00e9e d'imposition ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(kInner, 292, "903", "Third previous tax year to reduce taxable income",
         "3e ann\u00e9e d'imposition ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(kInner, 316, "911", "First previous tax year to reduce taxable dividends subject to Part IV tax",
         "1re ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(kInner, 340, "912", "Second previous tax year to reduce taxable dividends subject to Part IV tax",
         "2e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(kInner, 364, "913", "Third previous tax year to reduce taxable dividends subject to Part IV tax",
         "3e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(kOuter, 388, "1S", "Total of lines 901 to 913", "Total des lignes 901 \u00e0 913");
    line(kOuter, 412, "180", "Non-capital losses \u2013 Closing balance (amount 1R minus amount 1S)",
         "Pertes autres qu'en capital \u2013 Solde de fermeture (montant 1R moins 1S)");
    t.push_back(heading(460, "Part 2 \u2013 Capital losses", "Partie 2 \u2013 Pertes en capital"));
    addRuleAcross(page, 478);
    t.push_back(note(484, "Continuity of capital losses and request for a carryback",
                     "Continuit\u00e9 des pertes en capital et demande de report r\u00e9trospectif"));
    line(553, 512, "200", "Capital losses at the end of the previous tax year",
         "Pertes en capital \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente");
    line(553, 536, "205", "Capital losses transferred on an amalgamation or on the wind-up of a subsidiary",
         "Pertes en capital transf\u00e9r\u00e9es lors d'une fusion ou de la liquidation d'une filiale");
    line(kOuter, 560, "2A", "Subtotal (line 200 plus line 205)", "Sous-total (ligne 200 plus ligne 205)");
    t.push_back(note(578, "Deduct:", "Moins :"));
    line(553, 600, "250", "Other adjustments (includes adjustments for an acquisition of control)",
         "Autres rajustements (y compris ceux pour une acquisition de contr\u00f4le)");
    line(553, 624, "240", "Section 80 \u2013 Adjustments for forgiven amounts",
         "Article 80 \u2013 Rajustements pour montants remis");
    line(kOuter, 648, "2B", "Subtotal (line 250 plus line 240)", "Sous-total (ligne 250 plus ligne 240)");
    line(kOuter, 672, "2C", "Subtotal (amount 2A minus amount 2B)", "Sous-total (montant 2A moins montant 2B)");
    line(kOuter, 696, "210", "Current-year capital loss (from the calculation on Schedule 6)",
         "Perte en capital de l'ann\u00e9e courante (selon le calcul de l'annexe 6)");
    line(553, 720, "2D", "Unused non-capital losses that expired in the tax year",
         "Pertes autres qu'en capital inutilis\u00e9es expir\u00e9es dans l'ann\u00e9e");
    line(553, 748, "2E",
         "Allowable business investment losses (ABILs) that expired as non-capital\nlosses at the end of the previous tax year",
         "Pertes d\u00e9ductibles au titre d'un placement d'entreprise (PDTPE) expir\u00e9es comme\npertes autres qu'en capital \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente",
         2);
    line(553, 772, "215", "Enter amount 2D or 2E, whichever is less",
         "Montant 2D ou 2E, selon le moins \u00e9lev\u00e9");
    line(kOuter, 792, "220", "ABILs expired as non-capital losses (line 215 multiplied by 2)",
         "PDTPE expir\u00e9es comme pertes autres qu'en capital (ligne 215 multipli\u00e9e par 2)");
    line(kOuter, 812, "2F", "Subtotal (amount 2C plus lines 210 and 220)",
         "Sous-total (montant 2C plus lignes 210 et 220)");
    t.push_back(pageNumber(2));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule4PrintPage3() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    auto line = [&t](int boxX, int y, int frBoxX, int frY, const char* number, const char* text, const char* frText,
                     int lines = 1) { addLine(t, boxX, y, number, text, frText, lines, frBoxX, frY); };
    t.push_back(heading(30, "Part 2 \u2013 Capital losses (continued)", "Partie 2 \u2013 Pertes en capital (suite)", 30));
    addRuleAcross(page, 48);
    line(680, 64, 683, 68, "225", "Capital losses of previous tax years applied in the current tax year",
         "Pertes en capital d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es \u00e0 l'ann\u00e9e courante");
    line(680, 88, 683, 92, "2G", "Capital losses before any request for a carryback (amount 2F minus line 225)",
         "Pertes en capital avant report r\u00e9trospectif (montant 2F moins ligne 225)");
    t.push_back(note(108, "Request to carry back capital loss to (enter the amount of the capital loss):",
                     "Demande de report r\u00e9trospectif d'une perte en capital \u00e0 (montant de la perte) :", 110));
    line(551, 128, 563, 128, "951", "First previous tax year", "1re ann\u00e9e d'imposition ant\u00e9rieure");
    line(551, 152, 563, 152, "952", "Second previous tax year", "2e ann\u00e9e d'imposition ant\u00e9rieure");
    line(551, 176, 563, 176, "953", "Third previous tax year", "3e ann\u00e9e d'imposition ant\u00e9rieure");
    line(680, 200, 683, 200, "2H", "Total of lines 951 to 953", "Total des lignes 951 \u00e0 953");
    line(680, 224, 683, 224, "280", "Capital losses \u2013 Closing balance (amount 2G minus amount 2H)",
         "Pertes en capital \u2013 Solde de fermeture (montant 2G moins 2H)");
    t.push_back(heading(330, "Part 3 \u2013 Farm losses", "Partie 3 \u2013 Pertes agricoles", 314));
    addRuleAcross(page, 348, 332);
    t.push_back(note(358, "Continuity of farm losses and request for a carryback",
                     "Continuit\u00e9 des pertes agricoles et demande de report r\u00e9trospectif", 342));
    line(556, 384, 563, 368, "3A", "Farm losses at the end of the previous tax year",
         "Pertes agricoles \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente");
    line(556, 408, 563, 392, "300", "Farm loss expired", "Perte agricole expir\u00e9e");
    line(676, 432, 683, 416, "302", "Farm losses at the beginning of the tax year (amount 3A minus line 300)",
         "Pertes agricoles au d\u00e9but de l'ann\u00e9e (montant 3A moins ligne 300)");
    line(557, 456, 563, 456, "305", "Farm losses transferred on an amalgamation or on the wind-up of a subsidiary",
         "Pertes agricoles transf\u00e9r\u00e9es lors d'une fusion ou de la liquidation d'une filiale");
    line(557, 480, 563, 480, "310", "Current-year farm loss", "Perte agricole de l'ann\u00e9e courante");
    line(678, 504, 684, 504, "3B", "Subtotal (line 305 plus line 310)", "Sous-total (ligne 305 plus ligne 310)");
    line(678, 528, 684, 527, "3C", "Subtotal (line 302 plus amount 3B)", "Sous-total (ligne 302 plus montant 3B)");
    line(557, 552, 563, 564, "350", "Other adjustments (includes adjustments for an acquisition of control)",
         "Autres rajustements (y compris ceux pour une acquisition de contr\u00f4le)");
    line(557, 576, 563, 587, "340", "Section 80 \u2013 Adjustments for forgiven amounts",
         "Article 80 \u2013 Rajustements pour montants remis");
    line(557, 600, 563, 612, "330", "Farm losses of previous tax years applied in the current tax year",
         "Pertes agricoles d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es \u00e0 l'ann\u00e9e courante");
    line(557, 644, 563, 660, "335",
         "Current and previous year farm losses applied against current-year\ntaxable dividends subject to Part IV tax",
         "Pertes agricoles de l'ann\u00e9e et d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es aux\ndividendes imposables de l'ann\u00e9e assujettis \u00e0 l'imp\u00f4t de la partie IV",
         2);
    line(678, 672, 684, 688, "3D", "Subtotal (total of lines 330 to 350)", "Sous-total (total des lignes 330 \u00e0 350)");
    line(678, 696, 683, 712, "3E", "Farm losses before any request for a carryback (amount 3C minus amount 3D)",
         "Pertes agricoles avant report r\u00e9trospectif (montant 3C moins 3D)");
    t.push_back(note(711, "Request to carry back farm loss to:",
                     "Demande de report r\u00e9trospectif d'une perte agricole \u00e0 :", 729));
    line(557, 728, 563, 748, "921", "First previous tax year to reduce taxable income",
         "1re ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(557, 752, 563, 772, "922", "Second previous tax year to reduce taxable income",
         "2e ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(557, 776, 563, 796, "923", "Third previous tax year to reduce taxable income",
         "3e ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu imposable");
    line(557, 800, 563, 820, "931", "First previous tax year to reduce taxable dividends subject to Part IV tax",
         "1re ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(557, 824, 563, 844, "932", "Second previous tax year to reduce taxable dividends subject to Part IV tax",
         "2e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(557, 848, 563, 868, "933", "Third previous tax year to reduce taxable dividends subject to Part IV tax",
         "3e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les dividendes assujettis \u00e0 la partie IV");
    line(678, 872, 684, 892, "3F", "Total of lines 921 to 933", "Total des lignes 921 \u00e0 933");
    line(678, 896, 684, 916, "380", "Farm losses \u2013 Closing balance (amount 3E minus amount 3F)",
         "Pertes agricoles \u2013 Solde de fermeture (montant 3E moins 3F)");
    t.push_back(pageNumber(3));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule4PrintPage4() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    auto frColumn = [](int boxX) { return boxX < 500 ? 402 : boxX < 600 ? 541 : 665; };
    auto line = [&t, &frColumn](int boxX, int y, const char* number, const char* text, const char* frText,
                                int lines = 1) { addLine(t, boxX, y, number, text, frText, lines, frColumn(boxX)); };
    // Rows that print in the column at x 426 keep their captions clear of it.
    auto shortLine = [&t](int y, const char* number, const char* text, const char* frText) {
      t.push_back(caption({.x = kMargin, .y = y, .width = 340}, text, frText));
      t.push_back(lineNumber(426, y, number, 402));
    };
    t.push_back(heading(30, "Part 4 \u2013 Restricted farm losses", "Partie 4 \u2013 Pertes agricoles restreintes"));
    addRuleAcross(page, 48);
    t.push_back(note(54, "Current-year restricted farm loss", "Perte agricole restreinte de l'ann\u00e9e courante"));
    line(677, 80, "485", "Total losses for the year from farming businesses",
         "Total des pertes de l'ann\u00e9e provenant d'entreprises agricoles");
    shortLine(108, "4A", "Amount 4A: (line 485 minus $2,500) divided by 2", "Montant 4A : (ligne 485 moins 2 500 $) / 2");
    shortLine(132, "4B", "Amount 4A or $15,000, whichever is less", "Montant 4A ou 15 000 $, selon le moins \u00e9lev\u00e9");
    line(555, 156, "4C", "Amount 4C", "Montant 4C");
    t.push_back({.x = 555, .y = 156, .width = 81, .height = 16, .text = "2,500", .frText = "2 500", .font = Fonts::Font3(),
                 .hAlign = 3, .frX = 541});
    line(677, 180, "4D", "Subtotal (amount 4B plus amount 4C)", "Sous-total (montant 4B plus montant 4C)");
    line(677, 204, "4E", "Current-year restricted farm loss (line 485 minus amount 4D)",
         "Perte agricole restreinte de l'ann\u00e9e (ligne 485 moins montant 4D)");
    t.push_back(note(220, "Continuity of restricted farm losses and request for a carryback",
                     "Continuit\u00e9 des pertes agricoles restreintes et demande de report r\u00e9trospectif"));
    line(555, 240, "4F", "Restricted farm losses at the end of the previous tax year",
         "Pertes agricoles restreintes \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente");
    line(555, 264, "400", "Restricted farm loss expired", "Perte agricole restreinte expir\u00e9e");
    line(676, 288, "402", "Restricted farm losses at the beginning of the tax year (amount 4F minus line 400)",
         "Pertes agricoles restreintes au d\u00e9but de l'ann\u00e9e (montant 4F moins ligne 400)");
    line(555, 336, "405", "Restricted farm losses transferred on an amalgamation\nor on the wind-up of a subsidiary",
         "Pertes agricoles restreintes transf\u00e9r\u00e9es lors d'une fusion\nou de la liquidation d'une filiale", 2);
    line(555, 360, "410", "Current-year restricted farm loss (amount 4E)",
         "Perte agricole restreinte de l'ann\u00e9e courante (montant 4E)");
    line(676, 400, "4G", "Subtotal (line 405 plus line 410)", "Sous-total (ligne 405 plus ligne 410)");
    line(676, 424, "4H", "Subtotal (line 402 plus amount 4G)", "Sous-total (ligne 402 plus montant 4G)");
    line(555, 448, "430", "Restricted farm losses of previous tax years applied in the current tax year",
         "Pertes agricoles restreintes d'ann\u00e9es ant\u00e9rieures appliqu\u00e9es \u00e0 l'ann\u00e9e");
    line(555, 484, "440", "Section 80 \u2013 Adjustments for forgiven amounts",
         "Article 80 \u2013 Rajustements pour montants remis");
    line(555, 508, "450", "Other adjustments (includes adjustments for an acquisition of control)",
         "Autres rajustements (y compris ceux pour une acquisition de contr\u00f4le)");
    line(676, 532, "4I", "Subtotal (total of lines 430 to 450)", "Sous-total (total des lignes 430 \u00e0 450)");
    line(676, 556, "4J", "Restricted farm losses before any request for a carryback (amount 4H minus amount 4I)",
         "Pertes agricoles restreintes avant report r\u00e9trospectif (montant 4H moins 4I)");
    t.push_back(note(574, "Request to carry back restricted farm loss to:",
                     "Demande de report r\u00e9trospectif d'une perte agricole restreinte \u00e0 :"));
    line(555, 592, "941", "First previous tax year to reduce farming income",
         "1re ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu agricole");
    line(555, 616, "942", "Second previous tax year to reduce farming income",
         "2e ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu agricole");
    line(555, 640, "943", "Third previous tax year to reduce farming income",
         "3e ann\u00e9e ant\u00e9rieure pour r\u00e9duire le revenu agricole");
    line(676, 664, "4K", "Total of lines 941 to 943", "Total des lignes 941 \u00e0 943");
    line(676, 688, "480", "Restricted farm losses \u2013 Closing balance (amount 4J minus amount 4K)",
         "Pertes agricoles restreintes \u2013 Solde de fermeture (montant 4J moins 4K)");
    t.push_back(pageNumber(4));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule4PrintPage5() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    auto line = [&t](int boxX, int y, const char* number, const char* text, const char* frText, int lines = 1) {
      addLine(t, boxX, y, number, text, frText, lines, boxX + 8);
    };
    t.push_back(heading(30, "Part 5 \u2013 Listed personal property losses",
                        "Partie 5 \u2013 Pertes relatives \u00e0 des biens meubles d\u00e9termin\u00e9s"));
    addRuleAcross(page, 48);
    t.push_back(note(56, "Continuity of listed personal property loss and request for a carryback",
                     "Continuit\u00e9 de la perte relative \u00e0 des biens meubles d\u00e9termin\u00e9s et report r\u00e9trospectif"));
    line(554, 80, "5A", "Listed personal property losses at the end of the previous tax year",
         "Pertes relatives \u00e0 des biens meubles d\u00e9termin\u00e9s \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente");
    line(554, 104, "500", "Listed personal property loss expired (after 7 tax years)",
         "Perte relative \u00e0 des biens meubles d\u00e9termin\u00e9s expir\u00e9e (apr\u00e8s 7 ans)");
    line(554, 128, "502", "Listed personal property losses at the beginning of the tax year (amount 5A minus line 500)",
         "Pertes au d\u00e9but de l'ann\u00e9e d'imposition (montant 5A moins ligne 500)");
    t.push_back(lineNumber(678, 128, "A", 686));
    line(678, 152, "510", "Current-year listed personal property loss (from Schedule 6)",
         "Perte de l'ann\u00e9e relative \u00e0 des biens meubles d\u00e9termin\u00e9s (annexe 6)");
    line(678, 176, "5B", "Subtotal (amount A plus line 510)", "Sous-total (montant A plus ligne 510)");
    t.push_back(note(196, "Deduct:", "Moins :"));
    line(554, 220, "530", "Amount applied against listed personal property gains",
         "Montant appliqu\u00e9 aux gains sur des biens meubles d\u00e9termin\u00e9s");
    line(554, 256, "550", "Other adjustments", "Autres rajustements");
    line(678, 280, "5C", "Subtotal (line 530 plus line 550)", "Sous-total (ligne 530 plus ligne 550)");
    line(678, 304, "5D", "Listed personal property losses before any request for a carryback (amount 5B minus 5C)",
         "Pertes avant toute demande de report r\u00e9trospectif (montant 5B moins 5C)");
    t.push_back(note(322, "Request to carry back listed personal property loss to:",
                     "Demande de report r\u00e9trospectif d'une perte relative \u00e0 des biens meubles d\u00e9termin\u00e9s \u00e0 :",
                     -1, kRightEdge - kMargin));
    line(554, 340, "961", "First previous tax year to reduce listed personal property gains",
         "1re ann\u00e9e ant\u00e9rieure pour r\u00e9duire les gains sur biens meubles d\u00e9termin\u00e9s");
    line(554, 364, "962", "Second previous tax year to reduce listed personal property gains",
         "2e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les gains sur biens meubles d\u00e9termin\u00e9s");
    line(554, 388, "963", "Third previous tax year to reduce listed personal property gains",
         "3e ann\u00e9e ant\u00e9rieure pour r\u00e9duire les gains sur biens meubles d\u00e9termin\u00e9s");
    line(678, 412, "5E", "Total of lines 961 to 963", "Total des lignes 961 \u00e0 963");
    line(678, 436, "580", "Closing balance of listed personal property losses (amount 5D minus amount 5E)",
         "Solde de fermeture des pertes relatives \u00e0 des biens meubles d\u00e9termin\u00e9s (5D moins 5E)");
    t.push_back(heading(490, "Part 6 \u2013 Analysis of balance of losses by year of origin",
                        "Partie 6 \u2013 Analyse du solde des pertes par ann\u00e9e d'origine"));
    addRuleAcross(page, 508);
    t.push_back(columnHeading({.x = 36, .y = 530, .width = 86}, 48, "Year of origin\n(tax year-end)",
                              "Ann\u00e9e d'origine\n(fin de l'ann\u00e9e d'imposition)"));
    t.push_back(columnHeading({.x = 136, .y = 530, .width = 121}, 48, "Non-capital losses\nBalance at the end of the year",
                              "Pertes autres qu'en capital\nSolde \u00e0 la fin de l'ann\u00e9e"));
    t.push_back(columnHeading({.x = 290, .y = 530, .width = 121}, 48, "Farm losses\nBalance at the end of the year",
                              "Pertes agricoles\nSolde \u00e0 la fin de l'ann\u00e9e"));
    t.push_back(columnHeading({.x = 456, .y = 530, .width = 149}, 48,
                              "Restricted farm losses\nBalance at the end of the year",
                              "Pertes agricoles restreintes\nSolde \u00e0 la fin de l'ann\u00e9e"));
    page.rules.push_back({.x1 = 36, .y1 = 578, .x2 = 605, .y2 = 578});
    page.rules.push_back({.x1 = 36, .y1 = 899, .x2 = 605, .y2 = 899});
    t.push_back({.x = 36, .y = 900, .width = 86, .height = 16, .text = "Total", .frText = "Total",
                 .font = Fonts::Font2(), .hAlign = 2});
    t.push_back(pageNumber(5));
    return page;
  }();
  return background;
}

// The French layout of page 6 prints the current-year and previous-years
// tables on the same rows, so both tables show the current-year headings
// there, drawn over each other, and the continuity table moves to the top.
const morvane::PageBackground& schedule4PrintPage6() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    constexpr int kDepth = 90;
    constexpr int kFrTop = 476;         // the French headings of the two upper tables
    constexpr int kFrContinuityTop = 182;
    auto upper = [&t](int x, int width, int top, int frX, int frWidth, const char* text, const char* frText) {
      t.push_back(columnHeading({.x = x, .y = top, .width = width, .frX = frX, .frY = kFrTop, .frWidth = frWidth}, kDepth,
                                text, frText));
    };
    auto upperTable = [&upper](int top, bool previousYears) {
      upper(29, 239, top, 48, 239, previousYears ? "1\nPartnership account number\n630" : "1\nPartnership account number\n600",
            "1\nNum\u00e9ro de compte de la soci\u00e9t\u00e9 de personnes\n600");
      upper(270, 74, top, 289, 66, previousYears ? "2\nTax year ending\nYYYYMMDD\n632" : "2\nTax year ending\nYYYYMMDD\n602",
            "2\nFin de l'exercice\nAAAAMMJJ\n602");
      upper(346, 85, top, 358, 85,
            previousYears
                ? "3\nLimited partnership losses at the end of the previous tax year and amounts transferred on an amalgamation or wind-up\n634"
                : "3\nCorporation's share of limited partnership loss\n604",
            "3\nPart de la perte comme commanditaire revenant \u00e0 la soci\u00e9t\u00e9\n604");
      upper(433, 85, top, 444, 85, previousYears ? "4\nCorporation's at-risk amount\n636" : "4\nCorporation's at-risk amount\n606",
            "4\nFraction \u00e0 risque de la soci\u00e9t\u00e9\n606");
      upper(520, 86, top, 530, 86,
            previousYears ? "5\nTotal of corporation's share of partnership credits, losses and resource expenses\n638"
                          : "5\nTotal of corporation's share of partnership credits, losses and resource expenses\n608",
            "5\nTotal de la part des cr\u00e9dits, pertes et frais relatifs \u00e0 des ressources de la soci\u00e9t\u00e9 de personnes\n608");
      upper(609, 88, top, 618, 85, "6\nColumn 4 minus column 5 (if negative, enter \"0\")",
            "6\nColonne 4 moins colonne 5 (si n\u00e9gatif, \u00ab 0 \u00bb)");
      upper(700, 84, top, 704, 84,
            previousYears ? "7\nLosses that may be applied in the year (column 3 or 6, whichever is less)\n650"
                          : "7\nCurrent-year limited partnership losses (column 3 minus column 6; if negative, enter \"0\")\n620",
            "7\nPertes comme commanditaire de l'ann\u00e9e (colonne 3 moins colonne 6; si n\u00e9gatif, \u00ab 0 \u00bb)\n620");
    };
    t.push_back(heading(30, "Part 7 \u2013 Limited partnership losses", "Partie 7 \u2013 Pertes comme commanditaire"));
    addRuleAcross(page, 48);
    t.push_back(partTitle({.x = kMargin, .y = 156, .width = kRightEdge - kMargin, .frY = 456},
                          "Current-year limited partnership losses",
                          "Pertes comme commanditaire de l'ann\u00e9e courante et d'ann\u00e9es ant\u00e9rieures"));
    upperTable(176, false);
    t.push_back({.x = 610, .y = 348, .width = 86, .height = 16, .text = "Total", .frText = "Total", .font = Fonts::Font2(),
                 .hAlign = 3, .frX = 705, .frY = 652, .frWidth = 81});
    t.push_back(partTitle({.x = kMargin, .y = 476, .width = kRightEdge - kMargin, .frY = 456},
                          "Limited partnership losses from previous tax years that may be applied in the current year",
                          "Pertes comme commanditaire de l'ann\u00e9e courante et d'ann\u00e9es ant\u00e9rieures"));
    upperTable(496, true);
    auto continuity = [&t](int x, int width, int frX, int frWidth, const char* text, const char* frText) {
      t.push_back(columnHeading({.x = x, .y = 764, .width = width, .frX = frX, .frY = kFrContinuityTop, .frWidth = frWidth},
                                kDepth, text, frText));
    };
    t.push_back(partTitle({.x = kMargin, .y = 744, .width = kRightEdge - kMargin, .frY = 162},
                          "Continuity of limited partnership losses that can be carried forward to future tax years",
                          "Continuit\u00e9 des pertes comme commanditaire pouvant \u00eatre report\u00e9es aux ann\u00e9es futures"));
    continuity(29, 239, 34, 239, "1\nPartnership account number\n660", "1\nNum\u00e9ro de compte de la soci\u00e9t\u00e9 de personnes\n660");
    continuity(276, 100, 293, 96, "2\nLimited partnership losses at the end of the previous tax year\n662",
               "2\nPertes comme commanditaire \u00e0 la fin de l'ann\u00e9e pr\u00e9c\u00e9dente\n662");
    continuity(378, 102, 392, 92, "3\nLimited partnership losses transferred in the year on an amalgamation or wind-up\n664",
               "3\nPertes transf\u00e9r\u00e9es dans l'ann\u00e9e lors d'une fusion ou d'une liquidation\n664");
    continuity(483, 98, 486, 94, "4\nCurrent-year limited partnership losses (from column 7 of line 620)\n670",
               "4\nPertes comme commanditaire de l'ann\u00e9e (colonne 7 de la ligne 620)\n670");
    continuity(584, 100, 582, 104, "5\nLimited partnership losses applied in the current year (not more than column 7 of line 650)\n675",
               "5\nPertes appliqu\u00e9es dans l'ann\u00e9e (au plus la colonne 7 de la ligne 650)\n675");
    continuity(688, 90, 690, 90, "6\nClosing balance to be carried forward (col. 2 + col. 3 + col. 4 \u2212 col. 5)\n680",
               "6\nSolde de fermeture \u00e0 reporter (col. 2 + col. 3 + col. 4 \u2212 col. 5)\n680");
    t.push_back({.x = 490, .y = 936, .width = 94, .height = 16, .text = "Total", .frText = "Total", .font = Fonts::Font2(),
                 .hAlign = 3, .frX = 488, .frY = 356});
    t.push_back(pageNumber(6));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule4PrintPage7() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    Texts& t = page.texts;
    t.push_back(heading(30, "Part 8 \u2013 Restricted interest and financing expenses (RIFE)",
                        "Partie 8 \u2013 D\u00e9penses d'int\u00e9r\u00eats et de financement restreintes (DIFR)"));
    addRuleAcross(page, 48);
    t.push_back(note(60, "Continuity of RIFE", "Continuit\u00e9 des DIFR"));
    addLine(t, 551, 88, "700", "RIFE at the end of the previous tax year",
            "DIFR \u00e0 la fin de l'ann\u00e9e d'imposition pr\u00e9c\u00e9dente");
    addLine(t, 551, 112, "705", "RIFE transferred on an amalgamation or on the wind-up of a subsidiary",
            "DIFR transf\u00e9r\u00e9es lors d'une fusion ou de la liquidation d'une filiale");
    addLine(t, 551, 136, "750", "Deduct: RIFE adjustments for an acquisition of control",
            "Moins : rajustements des DIFR pour une acquisition de contr\u00f4le");
    addLine(t, 679, 160, "8A", "Subtotal (line 700 plus line 705 minus line 750)",
            "Sous-total (ligne 700 plus ligne 705 moins ligne 750)");
    t.push_back(note(188, "Add:", "Plus :"));
    addLine(t, 679, 212, "710", "Current-year RIFE determined under subsection 111(8)",
            "DIFR de l'ann\u00e9e d\u00e9termin\u00e9es selon le paragraphe 111(8)");
    addLine(t, 679, 236, "730", "Deduct: RIFE deducted for the tax year", "Moins : DIFR d\u00e9duites pour l'ann\u00e9e");
    addLine(t, 679, 280, "780", "RIFE \u2013 Closing balance (amount 8A plus line 710 minus line 730)",
            "DIFR \u2013 Solde de fermeture (montant 8A plus ligne 710 moins ligne 730)");
    t.push_back(heading(320, "Part 9 \u2013 Election under paragraph 88(1.1)(f)",
                        "Partie 9 \u2013 Choix selon l'alin\u00e9a 88(1.1)f)", 436));
    addRuleAcross(page, 338, 454);
    t.push_back(caption({.x = kMargin, .y = 352, .width = 610, .frY = 468},
                        "If you are making an election under paragraph 88(1.1)(f), tick the box",
                        "Si vous faites le choix selon l'alin\u00e9a 88(1.1)f), cochez la case"));
    t.push_back(lineNumber(697, 352, "190", 727, 468));
    t.push_back(pageNumber(7));
    return page;
  }();
  return background;
}

}  // namespace sabrenix::backgrounds
