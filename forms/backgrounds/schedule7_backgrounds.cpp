// Schedule 7, pages 1 to 7 of its background: the titles, the captions and
// line numbers of the investment income and small business deduction lines,
// and the column headings of the partnership tables.
#include "backgrounds/backgrounds.h"
#include "backgrounds/form_texts.h"

#include <vector>

#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;
using morvane::BackgroundLayouts;
using morvane::BackgroundRule;
using morvane::BackgroundText;

constexpr const char* kTitle =
    "Schedule 7 \u2013 Aggregate investment income and income eligible for the small business deduction";
constexpr const char* kFrTitle =
    "Annexe 7 \u2013 Revenu de placement total et revenu admissible \u00e0 la d\u00e9duction accord\u00e9e aux "
    "petites entreprises";

// Where captions start on a portrait page.
constexpr int kLeft = 31;
// Room left between a caption and its field for the line number.
constexpr int kNumberRoom = 34;

// One amount line of the form: the field it describes (English and French
// position), its line number, the letter the form gives its amount, and its
// caption. A line without a caption only labels a field carried into the
// next column on the row of the line before.
struct Line {
  int x;
  int y;
  int frX;
  int frY;
  const char* number;
  const char* letter;
  const char* text;
  const char* frText;
};

// The page's amount fields are `width` wide (`frWidth` in French); captions
// are `height` deep around the field's row (`frHeight` in French).
struct Column {
  int width;
  int frWidth;
  int height = 24;
  int frHeight = 24;
};

BackgroundText title(int width, int y = 36) {
  return {.x = kLeft, .y = y, .width = width - 2 * kLeft, .height = 34, .text = kTitle, .frText = kFrTitle,
          .font = Fonts::Font4(), .hAlign = 2};
}

BackgroundText section(int x, int y, int width, const char* text, const char* frText, int frY) {
  return {.x = x, .y = y, .width = width, .height = 18, .text = text, .frText = frText, .font = Fonts::Font4(),
          .frY = frY};
}

BackgroundText paragraph(int x, int y, int width, int height, const char* text, const char* frText, int frY) {
  return {.x = x, .y = y, .width = width, .height = height, .text = text, .frText = frText, .font = Fonts::Font12(),
          .vAlign = 1, .frY = frY};
}

// The caption, line number and letter of each line, beside its field.
void addLines(std::vector<BackgroundText>& texts, const Column& column, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.text != nullptr) {
      texts.push_back({.x = kLeft, .y = line.y + 8 - column.height / 2, .width = line.x - kNumberRoom - kLeft,
                       .height = column.height, .text = line.text, .frText = line.frText, .font = Fonts::Font12(),
                       .frX = kLeft, .frY = line.frY + 8 - column.frHeight / 2,
                       .frWidth = line.frX - kNumberRoom - kLeft, .frHeight = column.frHeight});
    }
    if (line.number != nullptr) {
      texts.push_back({.x = line.x - 32, .y = line.y, .width = 30, .height = 16, .text = line.number,
                       .frText = line.number, .font = Fonts::Font18(), .hAlign = 2, .frX = line.frX - 32,
                       .frY = line.frY});
    }
    if (line.letter != nullptr) {
      texts.push_back({.x = line.x + column.width + 2, .y = line.y, .width = 12, .height = 16, .text = line.letter,
                       .frText = line.letter, .font = Fonts::Font18(), .hAlign = 1,
                       .frX = line.frX + column.frWidth + 2, .frY = line.frY});
    }
  }
}

// A column heading centred over its column and resting on `top` + 58.
BackgroundText heading(int x, int width, int top, const char* text, const char* frText) {
  return {.x = x, .y = top, .width = width, .height = 58, .text = text, .frText = frText, .font = Fonts::Font53(),
          .hAlign = 2, .vAlign = 3};
}

// The foreign investment income lines, which pages 2 and 3 both carry.
std::vector<Line> foreignIncomeLines(const int (&at)[14][4]) {
  return {
      {at[0][0], at[0][1], at[0][2], at[0][3], "001", nullptr,
       "Eligible portion of taxable capital gains included in income from a source outside Canada",
       "Gains en capital imposables admissibles de source \u00e9trang\u00e8re"},
      {at[1][0], at[1][1], at[1][2], at[1][3], "009", nullptr,
       "Eligible portion of allowable capital losses from a source outside Canada",
       "Pertes en capital d\u00e9ductibles admissibles de source \u00e9trang\u00e8re"},
      {at[2][0], at[2][1], at[2][2], at[2][3], nullptr, nullptr, "Line 001 minus line 009 (if negative, enter \"0\")",
       "Ligne 001 moins ligne 009 (si n\u00e9gatif, \u00ab 0 \u00bb)"},
      {at[3][0], at[3][1], at[3][2], at[3][3], "019", nullptr, "Total income from property from a source outside Canada",
       "Revenu de biens de source \u00e9trang\u00e8re"},
      {at[4][0], at[4][1], at[4][2], at[4][3], "029", nullptr,
       "Exempt income derived from property from a source outside Canada", "Revenu exon\u00e9r\u00e9 \u00e9tranger"},
      {at[5][0], at[5][1], at[5][2], at[5][3], nullptr, nullptr,
       "Taxable dividends deductible from a source outside Canada", "Dividendes imposables d\u00e9ductibles"},
      {at[6][0], at[6][1], at[6][2], at[6][3], "059", nullptr,
       "Business income from a trust that is considered property income",
       "Revenu d'une fiducie consid\u00e9r\u00e9 comme revenu de biens"},
      {at[7][0], at[7][1], at[7][2], at[7][3], nullptr, nullptr, "Subtotal (the three amounts above)",
       "Sous-total"},
      {at[8][0], at[8][1], at[8][2], at[8][3], nullptr, nullptr, nullptr, nullptr},
      {at[9][0], at[9][1], at[9][2], at[9][3], nullptr, nullptr, "Line 019 minus the subtotal",
       "Ligne 019 moins le sous-total"},
      {at[10][0], at[10][1], at[10][2], at[10][3], nullptr, nullptr, nullptr, nullptr},
      {at[11][0], at[11][1], at[11][2], at[11][3], nullptr, nullptr, "Total (the two amounts above in this column)",
       "Total"},
      {at[12][0], at[12][1], at[12][2], at[12][3], "069", nullptr,
       "Total losses from property from a source outside Canada", "Pertes de biens de source \u00e9trang\u00e8re"},
      {at[13][0], at[13][1], at[13][2], at[13][3], nullptr, nullptr,
       "Foreign investment income (total minus line 069) (if negative, enter \"0\")",
       "Revenu de placement \u00e9tranger (total moins ligne 069)"},
  };
}

}  // namespace

const morvane::PageBackground& schedule7Page1() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(816),
        {.x = 31, .y = 104, .width = 300, .height = 16, .text = "Corporation's name",
         .frText = "Nom de la soci\u00e9t\u00e9", .font = Fonts::Font12(), .frY = 96},
        {.x = 485, .y = 104, .width = 146, .height = 16, .text = "Business number",
         .frText = "Num\u00e9ro d'entreprise", .font = Fonts::Font12(), .hAlign = 2, .frY = 96},
        {.x = 650, .y = 104, .width = 154, .height = 16, .text = "Tax year end (YYYYMMDD)",
         .frText = "Fin de l'ann\u00e9e d'imposition", .font = Fonts::Font12(), .hAlign = 2, .frX = 634, .frY = 96},
        paragraph(31, 160, 750, 200,
                  "\u2022 Use this schedule if the corporation was a Canadian-controlled private corporation (CCPC) "
                  "throughout the tax year and received\n   investment income, or was a member of a partnership, or "
                  "carried on an active business in Canada.\n"
                  "\u2022 Aggregate investment income and foreign investment income are used to calculate the "
                  "refundable portion of Part I tax.\n"
                  "\u2022 Income eligible for the small business deduction is calculated on the following pages.\n"
                  "\u2022 All legislative references are to the Income Tax Act and the Income Tax Regulations.",
                  "\u2022 Utilisez cette annexe si la soci\u00e9t\u00e9 \u00e9tait une soci\u00e9t\u00e9 priv\u00e9e sous "
                  "contr\u00f4le canadien (SPCC) tout au long de l'ann\u00e9e d'imposition\n   et qu'elle a "
                  "gagn\u00e9 un revenu de placement, \u00e9tait membre d'une soci\u00e9t\u00e9 de personnes ou "
                  "exploitait une entreprise\n   active au Canada.\n"
                  "\u2022 Le revenu de placement total et le revenu de placement \u00e9tranger servent \u00e0 calculer "
                  "la partie remboursable de l'imp\u00f4t de la partie I.\n"
                  "\u2022 Le revenu admissible \u00e0 la d\u00e9duction accord\u00e9e aux petites entreprises est "
                  "calcul\u00e9 aux pages suivantes.\n"
                  "\u2022 Tous les renvois l\u00e9gislatifs visent la Loi de l'imp\u00f4t sur le revenu et son "
                  "R\u00e8glement.",
                  150),
        section(31, 398, 700, "Part 1 \u2013 Aggregate investment income",
                "Partie 1 \u2013 Revenu de placement total", 446),
    };
    addLines(page.texts, {.width = 92, .frWidth = 81},
             {
                 {674, 428, 675, 476, "002", "A",
                  "Eligible portion of taxable capital gains included in income for the year",
                  "Partie admissible des gains en capital imposables inclus dans le revenu de l'ann\u00e9e"},
                 {535, 464, 536, 512, "012", nullptr,
                  "Eligible portion of allowable capital losses for the year (including allowable business "
                  "investment losses)",
                  "Partie admissible des pertes en capital d\u00e9ductibles de l'ann\u00e9e (y compris les pertes "
                  "d\u00e9ductibles au titre d'un placement d'entreprise)"},
                 {535, 488, 536, 535, "022", nullptr,
                  "Net capital losses of previous years claimed on line 332 of the T2 return",
                  "Pertes en capital nettes d'ann\u00e9es ant\u00e9rieures d\u00e9duites \u00e0 la ligne 332 de la "
                  "d\u00e9claration T2"},
                 {535, 512, 536, 559, nullptr, nullptr, "Subtotal (line 012 plus line 022)",
                  "Sous-total (ligne 012 plus ligne 022)"},
                 {674, 512, 675, 560, nullptr, "B", nullptr, nullptr},
                 {674, 536, 675, 584, nullptr, "C", "Amount A minus amount B (if negative, enter \"0\")",
                  "Montant A moins montant B (si le r\u00e9sultat est n\u00e9gatif, inscrivez \u00ab 0 \u00bb)"},
                 {535, 572, 536, 620, "032", "D",
                  "Total income from property (include income from a specified investment business carried on in "
                  "Canada other than income from a source outside Canada)",
                  "Revenu total tir\u00e9 de biens (y compris le revenu d'une entreprise de placement d\u00e9termin\u00e9e "
                  "exploit\u00e9e au Canada, sauf le revenu de source \u00e9trang\u00e8re)"},
                 {408, 596, 407, 644, "042", nullptr, "Exempt income", "Revenu exon\u00e9r\u00e9"},
                 {408, 632, 407, 680, "052", nullptr,
                  "Amounts received from AgriInvest Fund No. 2 that were included in computing income",
                  "Montants re\u00e7us du compte n\u00ba 2 du Fonds Agri-investissement inclus dans le calcul du "
                  "revenu"},
                 {408, 688, 407, 716, "062", nullptr, "Taxable dividends deductible",
                  "Dividendes imposables d\u00e9ductibles"},
                 {408, 724, 407, 752, "072", nullptr,
                  "Business income from an interest in a trust that is considered property income under "
                  "paragraph 108(5)(a)",
                  "Revenu d'entreprise tir\u00e9 d'une participation dans une fiducie, consid\u00e9r\u00e9 comme "
                  "revenu de biens selon l'alin\u00e9a 108(5)a)"},
                 {408, 748, 407, 776, nullptr, nullptr, "Subtotal (total of lines 042 to 072)",
                  "Sous-total (total des lignes 042 \u00e0 072)"},
                 {535, 748, 536, 776, nullptr, "E", nullptr, nullptr},
                 {535, 772, 536, 800, nullptr, nullptr, "Amount D minus amount E", "Montant D moins montant E"},
                 {674, 772, 675, 800, nullptr, "F", nullptr, nullptr},
                 {674, 796, 675, 824, nullptr, "G", "Total (amount C plus amount F)",
                  "Total (montant C plus montant F)"},
                 {674, 832, 675, 860, "082", nullptr,
                  "Total losses from property (include losses from a specified investment business carried on in "
                  "Canada other than a loss from a source outside Canada)",
                  "Pertes totales r\u00e9sultant de biens (y compris les pertes d'une entreprise de placement "
                  "d\u00e9termin\u00e9e exploit\u00e9e au Canada, sauf les pertes de source \u00e9trang\u00e8re)"},
                 {674, 856, 675, 884, "092", nullptr,
                  "Aggregate investment income (amount G minus line 082) (if negative, enter \"0\")",
                  "Revenu de placement total (montant G moins ligne 082) (si le r\u00e9sultat est n\u00e9gatif, "
                  "inscrivez \u00ab 0 \u00bb)"},
             });
    return page;
  }();
  return background;
}


const morvane::PageBackground& schedule7Page2() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(814, 4),
        section(31, 50, 700, "Adjusted aggregate investment income",
                "Revenu de placement total ajust\u00e9", 50),
        section(31, 490, 700, "Foreign investment income", "Revenu de placement \u00e9tranger", 490),
        paragraph(31, 512, 740, 24,
                  "Foreign investment income is the part of the aggregate investment income that comes from sources "
                  "outside Canada.",
                  "Le revenu de placement \u00e9tranger est la partie du revenu de placement total qui provient de "
                  "sources \u00e9trang\u00e8res.",
                  512),
    };
    addLines(page.texts, {.width = 92, .frWidth = 92},
             {
                 {674, 80, 674, 80, "705", nullptr,
                  "Eligible portion of taxable capital gains included in income for the year",
                  "Partie admissible des gains en capital imposables inclus dans le revenu de l'ann\u00e9e"},
                 {674, 116, 674, 116, "710", nullptr,
                  "Eligible portion of allowable capital losses for the year (including allowable business "
                  "investment losses)",
                  "Partie admissible des pertes en capital d\u00e9ductibles de l'ann\u00e9e (y compris les pertes "
                  "d\u00e9ductibles au titre d'un placement d'entreprise)"},
                 {674, 140, 674, 140, nullptr, "F", "Line 705 minus line 710 (if negative, enter \"0\")",
                  "Ligne 705 moins ligne 710 (si le r\u00e9sultat est n\u00e9gatif, inscrivez \u00ab 0 \u00bb)"},
                 {538, 164, 538, 164, "715", nullptr, "Total income from property (Canadian and foreign sources)",
                  "Revenu total tir\u00e9 de biens (sources canadiennes et \u00e9trang\u00e8res)"},
                 {411, 188, 411, 188, "720", nullptr, "Exempt income", "Revenu exon\u00e9r\u00e9"},
                 {411, 224, 411, 224, "725", nullptr,
                  "Amounts received from AgriInvest Fund No. 2 that were included in computing income",
                  "Montants re\u00e7us du compte n\u00ba 2 du Fonds Agri-investissement inclus dans le revenu"},
                 {411, 252, 411, 252, "730", nullptr, "Taxable dividends deductible",
                  "Dividendes imposables d\u00e9ductibles"},
                 {411, 284, 411, 284, "735", nullptr,
                  "Business income from an interest in a trust that is considered property income",
                  "Revenu d'entreprise tir\u00e9 d'une participation dans une fiducie consid\u00e9r\u00e9 comme revenu "
                  "de biens"},
                 {411, 308, 411, 308, nullptr, nullptr, "Subtotal (total of lines 720 to 735)",
                  "Sous-total (total des lignes 720 \u00e0 735)"},
                 {538, 308, 538, 308, nullptr, "G", nullptr, nullptr},
                 {538, 332, 538, 332, nullptr, nullptr, "Line 715 minus amount G", "Ligne 715 moins montant G"},
                 {674, 332, 674, 332, nullptr, "H", nullptr, nullptr},
                 {674, 356, 674, 356, nullptr, "I", "Total (amount F plus amount H)", "Total (montant F plus montant H)"},
                 {674, 380, 674, 380, "740", nullptr, "Total losses from property", "Pertes totales r\u00e9sultant de biens"},
                 {674, 404, 674, 404, "741", nullptr, "Amount deducted under subsection 91(4)",
                  "Montant d\u00e9duit selon le paragraphe 91(4)"},
                 {674, 428, 674, 428, "745", nullptr,
                  "Adjusted aggregate investment income (amount I minus line 740 plus line 741) (if negative, "
                  "enter \"0\")",
                  "Revenu de placement total ajust\u00e9 (montant I moins ligne 740 plus ligne 741) (si n\u00e9gatif, "
                  "inscrivez \u00ab 0 \u00bb)"},
             });
    constexpr int kForeign[14][4] = {{673, 548, 673, 548}, {673, 572, 673, 572}, {673, 596, 673, 596},
                                     {536, 620, 536, 620}, {405, 644, 405, 644}, {405, 688, 405, 688},
                                     {405, 724, 405, 724}, {405, 744, 405, 744}, {532, 744, 532, 744},
                                     {532, 768, 532, 768}, {671, 768, 671, 768}, {671, 796, 671, 796},
                                     {671, 820, 671, 820}, {671, 844, 671, 844}};
    addLines(page.texts, {.width = 92, .frWidth = 92, .height = 20, .frHeight = 20}, foreignIncomeLines(kForeign));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule7Page3ForeignIncome() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(814, 4),
        section(31, 50, 700, "Foreign investment income", "Revenu de placement \u00e9tranger", 200),
    };
    constexpr int kForeign[14][4] = {{676, 84, 557, 228},  {676, 108, 557, 245}, {676, 132, 557, 260},
                                     {535, 156, 416, 284}, {408, 180, 289, 304}, {408, 216, 289, 332},
                                     {408, 252, 289, 360}, {408, 272, 289, 384}, {535, 272, 416, 384},
                                     {535, 296, 416, 402}, {673, 296, 554, 400}, {674, 324, 555, 418},
                                     {674, 348, 555, 440}, {674, 371, 555, 456}};
    addLines(page.texts, {.width = 92, .frWidth = 92, .height = 20, .frHeight = 16}, foreignIncomeLines(kForeign));
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule7Page5() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(814, 4),
        section(31, 46, 700, "Specified partnership income", "Revenu de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9",
                74),
        section(31, 212, 740, "Part 2 \u2013 Income eligible for the small business deduction",
                "Partie 2 \u2013 Revenu admissible \u00e0 la d\u00e9duction accord\u00e9e aux petites entreprises", 310),
        {.x = 31, .y = 700, .width = 740, .height = 18,
         .text = "Business limit assigned to the corporation under subsection 125(3.2)",
         .frText = "Plafond des affaires attribu\u00e9 \u00e0 la soci\u00e9t\u00e9 selon le\nparagraphe 125(3.2)",
         .font = Fonts::Font4(), .frX = 540, .frY = 840, .frWidth = 270, .frHeight = 30},
        // The assigning corporations' table; the French layout leaves it little
        // room under the last amount.
        {.x = 72, .y = 760, .width = 106, .height = 45, .text = "Business number of the CCPC that assigned the limit\n600",
         .frText = "No d'entreprise de la SPCC\n600", .font = Fonts::Font53(), .hAlign = 2, .vAlign = 3, .frY = 844,
         .frHeight = 22},
        {.x = 200, .y = 760, .width = 184, .height = 45,
         .text = "Income from the CCPC described in clause 125(1)(a)(i)(B)\n610",
         .frText = "Revenu de la SPCC selon 125(1)a)(i)(B)\n610", .font = Fonts::Font53(), .hAlign = 2, .vAlign = 3,
         .frY = 844, .frHeight = 22},
        {.x = 386, .y = 760, .width = 144, .height = 45, .text = "Business limit assigned to the corporation\n620",
         .frText = "Plafond des affaires attribu\u00e9\n620", .font = Fonts::Font53(), .hAlign = 2, .vAlign = 3,
         .frY = 844, .frHeight = 22},
    };
    addLines(page.texts, {.width = 97, .frWidth = 97, .height = 24, .frHeight = 16},
             {
                 {670, 72, 654, 108, nullptr, nullptr, "Amount from line 350 (if negative, enter \"0\")",
                  "Montant de la ligne 350 (si n\u00e9gatif, inscrivez \u00ab 0 \u00bb)"},
                 {670, 96, 654, 144, nullptr, nullptr, "Amount from line 380", "Montant de la ligne 380"},
                 {670, 120, 654, 175, nullptr, "M", "Total (the two amounts above)", "Total des deux montants"},
                 {670, 144, 654, 220, nullptr, nullptr, "Amount from line 400", "Montant de la ligne 400"},
                 {670, 168, 654, 256, "450", nullptr,
                  "Specified partnership income (amount M minus line 400) (if negative, enter \"0\")",
                  "Revenu de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9 (M moins ligne 400)"},
                 {537, 252, 511, 356, nullptr, nullptr,
                  "Net income for income tax purposes from line 300 of the T2 return",
                  "Revenu net aux fins de l'imp\u00f4t (ligne 300 de la T2)"},
                 {537, 284, 511, 404, nullptr, nullptr, "Minus: allowable business investment losses (Schedule 6)",
                  "Moins : pertes d\u00e9ductibles au titre d'un placement d'entreprise"},
                 {537, 312, 511, 440, nullptr, nullptr, "Net amount", "Montant net"},
                 {674, 312, 654, 440, nullptr, "N", nullptr, nullptr},
                 {537, 340, 511, 492, nullptr, nullptr, "Foreign business income after deducting related expenses",
                  "Revenu d'entreprise \u00e9tranger, d\u00e9duction faite des d\u00e9penses"},
                 {537, 364, 511, 528, nullptr, nullptr, "Taxable capital gains minus allowable capital losses",
                  "Gains en capital imposables moins pertes en capital d\u00e9ductibles"},
                 {537, 388, 511, 565, nullptr, "O",
                  "Net property income (line 032 minus lines 042, 052 and 082 on page 1)",
                  "Revenu net de biens (ligne 032 moins lignes 042, 052 et 082)"},
                 {537, 412, 511, 600, "520", nullptr, "Personal services business income and other income",
                  "Revenu d'une entreprise de prestation de services personnels et autres"},
                 {537, 436, 511, 632, nullptr, nullptr, "Total (the four amounts above)", "Total des quatre montants"},
                 {674, 436, 654, 632, nullptr, "Q", nullptr, nullptr},
                 {674, 460, 654, 668, nullptr, "R", "Amount N minus amount Q", "Montant N moins montant Q"},
                 {537, 480, 511, 716, nullptr, nullptr, "Specified partnership income (line 450)",
                  "Revenu de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9 (ligne 450)"},
                 {537, 504, 511, 752, "530", nullptr,
                  "Partnership income allocated to the corporation under subsection 96(1.1)",
                  "Revenu attribu\u00e9 selon le paragraphe 96(1.1)"},
                 {537, 528, 511, 768, "540", nullptr, "Income described under clause 125(1)(a)(i)(C)",
                  "Revenu vis\u00e9 \u00e0 la division 125(1)a)(i)(C)"},
                 {537, 552, 511, 802, "615", nullptr, "Amount from line 615", "Montant de la ligne 615"},
                 {537, 576, 511, 784, nullptr, nullptr, "Total (the four amounts above)", "Total des quatre montants"},
                 {674, 576, 654, 784, nullptr, "S", nullptr, nullptr},
                 {674, 600, 654, 802, "625", nullptr, nullptr, nullptr},
                 {674, 624, 654, 821, nullptr, nullptr,
                  "Income eligible for the small business deduction (amount R minus amount S plus line 625) (if "
                  "negative, enter \"0\")",
                  "Revenu admissible \u00e0 la DAPE (R moins S plus ligne 625)"},
             });
    // The French layout sets line 625's amount beside the copy of line 615.
    page.texts.push_back(englishOnly({.x = kLeft, .y = 600, .width = 674 - kNumberRoom - kLeft, .height = 16,
                                      .text = "Amount from line 625", .frText = "Montant de la ligne 625",
                                      .font = Fonts::Font12()}));
    addLines(page.texts, {.width = 106, .frWidth = 106, .height = 16, .frHeight = 16},
             {
                 {239, 895, 239, 955, "615", nullptr, "Totals", "Totaux"},
                 {405, 895, 405, 955, "625", nullptr, nullptr, nullptr},
             });
    page.rules = {
        across(72, 511, 806, BackgroundLayouts::EnglishOnly),
        across(72, 511, 866, BackgroundLayouts::FrenchOnly),
        across(72, 511, 888, BackgroundLayouts::EnglishOnly),
        across(72, 511, 948, BackgroundLayouts::FrenchOnly),
    };
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule7Page6() {
  static const morvane::PageBackground background{.texts = {title(814)}};
  return background;
}

const morvane::PageBackground& schedule7Page7() {
  static const morvane::PageBackground background{.texts = {title(814)}};
  return background;
}

const morvane::PageBackground& schedule7Page3Partnerships() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(816, 4),
        section(31, 56, 700, "Specified partnership income", "Revenu de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9",
                56),
        // The partnerships of which the corporation was a member.
        inFrench(heading(43, 354, 122, "Name of the partnership", "Nom de la soci\u00e9t\u00e9 de personnes"), 49, 84,
                 463),
        inFrench(heading(404, 101, 122, "300\nTotal income (loss) of the partnership from an active business",
                         "300\nRevenu (perte) total de la soci\u00e9t\u00e9 de personnes provenant d'une entreprise "
                         "active"),
                 526, 84),
        inFrench(heading(511, 101, 122, "310\nCorporation's share of the amount on line 300",
                         "310\nPart de la soci\u00e9t\u00e9 du montant de la ligne 300"),
                 657, 84),
        inFrench(heading(650, 111, 122, "311\nIncome from services or property provided to the partnership",
                         "311\nServices ou biens fournis"),
                 640, 176, 121, 24),
        // Each partnership's share of the business limit.
        inFrench(heading(125, 101, 318, "315\nAdjustments minus expenses incurred to earn the partnership income",
                         "315\nRajustements moins d\u00e9penses engag\u00e9es pour gagner le revenu"),
                 125, 282),
        inFrench(heading(354, 101, 318, "320\nNet income (line 310 plus line 311 plus line 315)",
                         "320\nRevenu net (ligne 310 plus ligne 311 plus ligne 315)"),
                 354, 282),
        inFrench(heading(490, 102, 318, "325\nNumber of days in the partnership's fiscal period",
                         "325\nNombre de jours de l'exercice de la soci\u00e9t\u00e9 de personnes"),
                 490, 282),
        inFrench(heading(612, 142, 318,
                         "330\nProrated business limit (line 310 \u00f7 line 300 \u00d7 $500,000 \u00d7 line 325 "
                         "\u00f7 365)",
                         "330\nPlafond des affaires au prorata (ligne 310 \u00f7 ligne 300 \u00d7 500 000 $ \u00d7 "
                         "ligne 325 \u00f7 365)"),
                 612, 282),
        englishOnly(heading(80, 86, 518, "335\nBusiness limit assigned to the corporation (subsection 125(8))",
                            "335\nPlafond attribu\u00e9 \u00e0 la soci\u00e9t\u00e9")),
        inFrench(heading(254, 86, 518, "336\nBusiness limit assigned by the corporation (subsection 125(8))",
                         "336\nPlafond attribu\u00e9 par la soci\u00e9t\u00e9 (paragraphe 125(8))"),
                 80, 518),
        inFrench(heading(407, 86, 518, "Business limit of the partnership (line 330 plus line 335 minus line 336)",
                         "Plafond de la soci\u00e9t\u00e9 de personnes (330 plus 335 moins 336)"),
                 254, 518),
        englishOnly(heading(528, 86, 518, "Line 320 minus the business limit (if negative, enter \"0\")",
                            "Ligne 320 moins le plafond")),
        englishOnly(heading(660, 105, 518, "340\nLesser of line 320 and the business limit of the partnership",
                            "340\nLe moins \u00e9lev\u00e9 de la ligne 320 et du plafond")),
        englishOnly({.x = 31, .y = 667, .width = 460, .height = 16, .text = "Totals", .frText = "Totaux",
                     .font = Fonts::Font12(), .hAlign = 3}),
        englishOnly({.x = 496, .y = 667, .width = 30, .height = 16, .text = "385", .frText = "385",
                     .font = Fonts::Font18(), .hAlign = 2}),
        englishOnly({.x = 630, .y = 667, .width = 30, .height = 16, .text = "360", .frText = "360",
                     .font = Fonts::Font18(), .hAlign = 2}),
    };
    addLines(page.texts, {.width = 82, .frWidth = 97, .height = 24, .frHeight = 16},
             {
                 {356, 464, 213, 426, "350", nullptr, "Total of the amounts on line 320",
                  "Total des montants de la ligne 320"},
                 {530, 700, 513, 462, "370", nullptr,
                  "Losses of the corporation for the year from an active business carried on in Canada, other than "
                  "as a member of a partnership",
                  "Pertes d'une entreprise active exploit\u00e9e au Canada (sauf \u00e0 titre de membre d'une "
                  "soci\u00e9t\u00e9 de personnes)"},
                 {530, 728, 513, 499, "380", nullptr,
                  "The corporation's share of partnership losses (amounts below zero on line 320)",
                  "Part des pertes de soci\u00e9t\u00e9s de personnes (montants n\u00e9gatifs de la ligne 320)"},
                 {530, 752, 513, 523, nullptr, nullptr, "Subtotal (line 370 plus line 380)",
                  "Sous-total (ligne 370 plus ligne 380)"},
                 {678, 776, 657, 547, "390", nullptr, "Lesser of the subtotal and line 385",
                  "Le moins \u00e9lev\u00e9 du sous-total et de la ligne 385"},
                 {678, 800, 657, 570, "400", nullptr, "Specified partnership income (line 360 plus line 390)",
                  "Revenu de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9 (ligne 360 plus ligne 390)"},
             });
    // The French layout sets line 350 among the rows above it and line 400 on
    // the rows below it.
    for (BackgroundText& text : page.texts) {
      const bool crowded = text.text == "Total of the amounts on line 320" || text.text == "350" ||
                           text.text == "Specified partnership income (line 360 plus line 390)";
      if (crowded) text.layouts = BackgroundLayouts::EnglishOnly;
      if (text.text == "Lesser of the subtotal and line 385") {
        text.frX = 350;  // clear of the headings of lines 336 and the limit
        text.frWidth = 657 - kNumberRoom - 350;
      }
    }
    page.rules = {
        across(43, 761, 183, BackgroundLayouts::EnglishOnly),
        across(125, 754, 379, BackgroundLayouts::EnglishOnly),
        across(80, 765, 579, BackgroundLayouts::EnglishOnly),
    };
    return page;
  }();
  return background;
}

const morvane::PageBackground& schedule7Page4() {
  static const morvane::PageBackground background = [] {
    morvane::PageBackground page;
    page.texts = {
        title(1054, 20),
        section(24, 200, 1000,
                "Specified partnership business limit assigned to the corporation by designated members "
                "(subsection 125(8))",
                "Plafond des affaires de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9 attribu\u00e9 \u00e0 la "
                "soci\u00e9t\u00e9 par des membres d\u00e9sign\u00e9s (paragraphe 125(8))",
                200),
        heading(24, 220, 236, "405\nName of the partnership", "405\nNom de la soci\u00e9t\u00e9 de personnes"),
        heading(249, 170, 236, "406\nName of the designated member that assigned the business limit",
                "406\nNom du membre d\u00e9sign\u00e9 qui a attribu\u00e9 le plafond"),
        heading(425, 101, 236, "410\nBusiness number of the member", "410\nNum\u00e9ro d'entreprise du membre"),
        heading(528, 96, 236, "411\nSocial insurance number", "411\nNum\u00e9ro d'assurance sociale"),
        heading(630, 96, 236, "412\nTrust account number", "412\nNum\u00e9ro de compte de fiducie"),
        heading(731, 97, 236, "415\nStart of the member's tax year (YYYYMMDD)",
                "415\nD\u00e9but de l'ann\u00e9e d'imposition du membre (AAAAMMJJ)"),
        heading(830, 95, 236, "416\nEnd of the member's tax year (YYYYMMDD)",
                "416\nFin de l'ann\u00e9e d'imposition du membre (AAAAMMJJ)"),
        heading(929, 97, 236, "420\nBusiness limit assigned to the corporation",
                "420\nPlafond des affaires attribu\u00e9 \u00e0 la soci\u00e9t\u00e9"),
        section(24, 420, 1000,
                "Specified partnership business limit assigned by the corporation to designated members "
                "(subsection 125(8))",
                "Plafond des affaires de soci\u00e9t\u00e9 de personnes d\u00e9termin\u00e9 attribu\u00e9 par la "
                "soci\u00e9t\u00e9 \u00e0 des membres d\u00e9sign\u00e9s (paragraphe 125(8))",
                420),
        heading(26, 238, 456, "425\nName of the partnership", "425\nNom de la soci\u00e9t\u00e9 de personnes"),
        heading(270, 230, 456, "426\nName of the designated member", "426\nNom du membre d\u00e9sign\u00e9"),
        heading(509, 100, 456, "430\nBusiness number of the member", "430\nNum\u00e9ro d'entreprise du membre"),
        heading(613, 97, 456, "435\nStart of the member's tax year (YYYYMMDD)",
                "435\nD\u00e9but de l'ann\u00e9e d'imposition du membre (AAAAMMJJ)"),
        heading(712, 97, 456, "436\nEnd of the member's tax year (YYYYMMDD)",
                "436\nFin de l'ann\u00e9e d'imposition du membre (AAAAMMJJ)"),
        heading(838, 97, 456, "440\nBusiness limit assigned to the member",
                "440\nPlafond des affaires attribu\u00e9 au membre"),
    };
    page.rules = {
        across(24, 1026, 295),
        across(24, 1026, 377),
        across(26, 935, 515),
        across(26, 935, 597),
    };
    return page;
  }();
  return background;
}

}  // namespace sabrenix::backgrounds
