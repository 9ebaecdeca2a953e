// Schedule 8, pages 1 to 5 of its background: the titles, the immediate
// expensing questions and table, and the headings of the class table's columns.
#include "backgrounds/backgrounds.h"
#include "backgrounds/form_texts.h"

#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;
using morvane::BackgroundLayouts;
using morvane::BackgroundRule;
using morvane::BackgroundText;

constexpr const char* kTitle = "Schedule 8 \u2013 Capital cost allowance (CCA)";
constexpr const char* kFrTitle = "Annexe 8 \u2013 D\u00e9duction pour amortissement (DPA)";

// The schedule's title across the top of a landscape page.
BackgroundText title() {
  return {.x = 150, .y = 40, .width = 754, .height = 22, .text = kTitle, .frText = kFrTitle, .font = Fonts::Font5(),
          .hAlign = 2};
}

// A column heading: its number and caption in both languages, centred over
// the column's cells from `top`, four lines of the small heading font deep.
BackgroundText heading(int x, int width, int top, const char* text, const char* frText, int frX, int frTop,
                       int frWidth) {
  return {.x = x, .y = top, .width = width, .height = 58, .text = text, .frText = frText, .font = Fonts::Font53(),
          .hAlign = 2, .vAlign = 3, .frX = frX, .frY = frTop, .frWidth = frWidth};
}

// A caption of one line in the body's small size.
BackgroundText captionAt(int x, int y, int width, const char* text, const char* frText, int hAlign = 1) {
  return {.x = x, .y = y, .width = width, .height = 16, .text = text, .frText = frText, .font = Fonts::Font12(),
          .hAlign = hAlign};
}

// A line number in bold beside its field.
BackgroundText numberAt(int x, int y, const char* number, int frX, int frY) {
  return {.x = x, .y = y, .width = 28, .height = 16, .text = number, .frText = number, .font = Fonts::Font18(),
          .hAlign = 2, .frX = frX, .frY = frY};
}

}  // namespace

const morvane::PageBackground& schedule8Page1() {
  static const morvane::PageBackground background{
      .texts =
          {
              title(),
              // The corporation's heading.
              inFrench(captionAt(31, 106, 300, "Corporation's name", "Nom de la soci\u00e9t\u00e9"), 31, 102),
              inFrench(captionAt(726, 106, 146, "Business number", "Num\u00e9ro d'entreprise", 2), 485, 102),
              inFrench(captionAt(876, 106, 170, "Tax year end (YYYYMMDD)", "Fin de l'ann\u00e9e d'imposition", 2), 640,
                       102, 170),
              // Line 101.
              inFrench(captionAt(31, 190, 410, "Is the corporation electing under Regulation 1101(5q)?",
                               "La soci\u00e9t\u00e9 fait-elle le choix selon le par. 1101(5q) du R\u00e8glement?"),
                       31, 169, 276),
              numberAt(448, 190, "101", 308, 169),
              inFrench(captionAt(499, 190, 40, "Yes", "Oui"), 359, 169),
              inFrench(captionAt(565, 190, 40, "No", "Non"), 425, 169),
              // Part 1 and line 105.
              {.x = 31, .y = 222, .width = 700, .height = 20,
               .text = "Part 1 \u2013 Immediate expensing limit allocation",
               .frText = "Partie 1 \u2013 R\u00e9partition du plafond de passation en charges imm\u00e9diate",
               .font = Fonts::Font4(), .frY = 202},
              inFrench(
                  {.x = 31, .y = 254, .width = 880, .height = 32,
                   .text = "Is the corporation associated in the year with one or more Canadian-controlled private "
                           "corporations, or with eligible persons or\npartnerships (EPOPs), with whom it shares the "
                           "immediate expensing limit?",
                   .frText = "La soci\u00e9t\u00e9 est-elle associ\u00e9e dans l'ann\u00e9e \u00e0 une ou plusieurs "
                             "soci\u00e9t\u00e9s priv\u00e9es sous contr\u00f4le canadien, ou \u00e0 des personnes "
                             "ou\nsoci\u00e9t\u00e9s de personnes admissibles (PSPA), avec qui elle partage le plafond "
                             "de passation en charges imm\u00e9diate?",
                   .font = Fonts::Font12()},
                  31, 232),
              numberAt(922, 262, "105", 924, 240),
              inFrench(captionAt(973, 262, 28, "Yes", "Oui"), 975, 240),
              inFrench(captionAt(1021, 262, 30, "No", "Non"), 1023, 240),
              inFrench({.x = 31, .y = 300, .width = 960, .height = 32,
                        .text = "If yes, complete the table below to allocate the immediate expensing limit of "
                                "$1.5 million among the associated corporations and EPOPs.\nThe corporation's own "
                                "share is on the first row.",
                        .frText = "Si oui, remplissez le tableau ci-dessous pour r\u00e9partir le plafond de passation "
                                  "en charges imm\u00e9diate de 1,5 million de dollars\nentre les soci\u00e9t\u00e9s "
                                  "associ\u00e9es et les PSPA. La part de la soci\u00e9t\u00e9 figure \u00e0 la "
                                  "premi\u00e8re ligne.",
                        .font = Fonts::Font12()},
                       31, 280),
              // The allocation table's headings.
              heading(41, 500, 392, "Name of associated corporation or EPOP\n110",
                      "Nom de la soci\u00e9t\u00e9 associ\u00e9e ou de la PSPA\n110", 41, 408, 500),
              heading(547, 255, 392, "Business number or identification number\n115",
                      "Num\u00e9ro d'entreprise ou d'identification\n115", 547, 408, 255),
              heading(820, 190, 392, "Percentage of the immediate expensing limit allocated\n120",
                      "Pourcentage du plafond de passation en charges imm\u00e9diate attribu\u00e9\n120", 820, 408,
                      190),
              // The table's total and line 125.
              inFrench(captionAt(420, 582, 410, "Total (the total of all allocations cannot exceed 100%)",
                               "Total (le total des attributions ne peut pas d\u00e9passer 100 %)", 3),
                       420, 598),
              inFrench(captionAt(300, 597, 500,
                               "Immediate expensing limit of the corporation ($1.5 million \u00d7 its percentage)",
                               "Plafond de passation en charges imm\u00e9diate de la soci\u00e9t\u00e9 (1,5 M$ \u00d7 "
                               "son pourcentage)",
                               3),
                       250, 625, 550),
              numberAt(808, 597, "125", 808, 625),
          },
      .rules = {
          across(31, 1030, 246, BackgroundLayouts::EnglishOnly),
          across(31, 1030, 226, BackgroundLayouts::FrenchOnly),
          across(41, 990, 452, BackgroundLayouts::EnglishOnly),
          across(41, 990, 468, BackgroundLayouts::FrenchOnly),
          across(41, 990, 580, BackgroundLayouts::EnglishOnly),
          across(41, 990, 596, BackgroundLayouts::FrenchOnly),
      }};
  return background;
}

const morvane::PageBackground& schedule8Page2() {
  static const morvane::PageBackground background{
      .texts =
          {
              title(),
              // First band: what the year brought to each class.
              heading(34, 82, 172, "1\nClass number", "1\nCat\u00e9gorie", 34, 210, 56),
              heading(116, 122, 172, "2\nUndepreciated capital cost (UCC) at the beginning of the year",
                      "2\nFNACC au d\u00e9but de l'ann\u00e9e", 92, 210, 94),
              heading(240, 132, 172, "3\nCost of acquisitions during the year (line 203)",
                      "3\nCo\u00fbt des acquisitions de l'ann\u00e9e (ligne 203)", 188, 210, 96),
              heading(374, 154, 172,
                      "4\nCost of acquisitions from column 3 that are designated immediate expensing property",
                      "4\nCo\u00fbt des acquisitions de la colonne 3 qui sont des BIPD", 629, 210, 74),
              heading(530, 152, 172, "5\nAdjustments and transfers (line 205)",
                      "5\nRajustements et transferts (ligne 205)", 440, 210, 134),
              heading(684, 128, 172, "6\nAssistance received or receivable after the disposition (line 221)",
                      "6\nAide re\u00e7ue ou \u00e0 recevoir apr\u00e8s la disposition (ligne 221)", 576, 210, 52),
              heading(814, 110, 172, "7\nRepayments made after the disposition (line 222)",
                      "7\nRemboursements faits apr\u00e8s la disposition (ligne 222)", 705, 210, 112),
              heading(926, 110, 172, "8\nProceeds of dispositions (line 207)", "8\nProduit de disposition (ligne 207)",
                      820, 210, 110),
              // Second band: what is left of each class to claim on. The French
              // layout draws columns 14 and 15 in the first band, stacks column 12
              // on column 11 and column 16 on column 9.
              heading(36, 110, 482, "9\nProceeds of dispositions available to reduce the UCC of DIEP",
                      "9\nProduit de disposition disponible pour r\u00e9duire la FNACC des BIPD", 36, 482, 110),
              heading(154, 106, 482, "10\nUCC (column 2 plus column 3 plus or minus column 5 minus column 8)",
                      "10\nFNACC (col. 2 plus col. 3 plus ou moins col. 5 moins col. 8)", 154, 482, 106),
              heading(266, 108, 482, "11\nUCC of DIEP (line 236)",
                      "11 et 12\nFNACC des BIPD (ligne 236) et passation en charges imm\u00e9diate (ligne 238)", 266,
                      482, 108),
              englishOnly(heading(379, 110, 482, "12\nImmediate expensing (line 238)", "", 379, 482, 110)),
              heading(494, 114, 482, "13\nCost of acquisitions on the remaining property",
                      "13\nCo\u00fbt des acquisitions des biens restants", 494, 482, 114),
              heading(615, 124, 482,
                      "14\nAcquisitions of accelerated investment incentive property (AIIP) or in classes 54 to 56 "
                      "(line 225)",
                      "14\nAcquisitions de BIPA ou des cat\u00e9gories 54 \u00e0 56 (ligne 225)", 288, 210, 140),
              heading(745, 132, 482, "15\nRemaining UCC of the class",
                      "15\nFNACC restante de la cat\u00e9gorie", 932, 210, 104),
              englishOnly(heading(884, 104, 482, "16\nProceeds available to reduce the UCC of AIIP and classes 54 to 56",
                                  "", 884, 482, 104)),
              // The totals of columns 11 and 12.
              captionAt(150, 673, 125, "Totals", "Totaux", 3),
          },
      .rules = {
          across(4, 1036, 234, BackgroundLayouts::EnglishOnly),
          across(4, 1036, 366, BackgroundLayouts::EnglishOnly),
          across(4, 1000, 542, BackgroundLayouts::EnglishOnly),
          across(4, 1000, 674, BackgroundLayouts::EnglishOnly),
          across(4, 1040, 272, BackgroundLayouts::FrenchOnly),
          across(4, 1040, 415, BackgroundLayouts::FrenchOnly),
          down(32, 172, 366, BackgroundLayouts::EnglishOnly),
          down(116, 172, 366, BackgroundLayouts::EnglishOnly),
          down(239, 172, 366, BackgroundLayouts::EnglishOnly),
          down(373, 172, 366, BackgroundLayouts::EnglishOnly),
          down(529, 172, 366, BackgroundLayouts::EnglishOnly),
          down(683, 172, 366, BackgroundLayouts::EnglishOnly),
          down(813, 172, 366, BackgroundLayouts::EnglishOnly),
          down(925, 172, 366, BackgroundLayouts::EnglishOnly),
          down(150, 482, 674, BackgroundLayouts::EnglishOnly),
          down(263, 482, 674, BackgroundLayouts::EnglishOnly),
          down(376, 482, 674, BackgroundLayouts::EnglishOnly),
          down(491, 482, 674, BackgroundLayouts::EnglishOnly),
          down(611, 482, 674, BackgroundLayouts::EnglishOnly),
          down(742, 482, 674, BackgroundLayouts::EnglishOnly),
          down(880, 482, 674, BackgroundLayouts::EnglishOnly),
      }};
  return background;
}

const morvane::PageBackground& schedule8Page3() {
  // English and French place the same nine columns at different heights.
  static const morvane::PageBackground background{
      .texts =
          {
              title(),
              heading(38, 106, 195, "17\nNet capital cost additions of AIIP and classes 54 to 56",
                      "17\nAdditions nettes au co\u00fbt en capital des BIPA et des cat\u00e9gories 54 \u00e0 56", 140,
                      548, 112),
              heading(153, 172, 195, "18\nUCC adjustment for AIIP and classes 54 to 56 acquired during the year",
                      "18\nRajustement de la FNACC des BIPA et des cat\u00e9gories 54 \u00e0 56", 254, 548, 92),
              heading(330, 192, 195,
                      "19\nUCC adjustment for other property acquired during the year (one half of the net "
                      "additions) (line 224)",
                      "19\nRajustement de la FNACC des autres biens acquis dans l'ann\u00e9e (ligne 224)", 350, 548,
                      106),
              heading(526, 80, 195, "20\nCCA rate %\n(line 212)", "20\nTaux de DPA %\n(ligne 212)", 460, 548, 86),
              heading(608, 90, 195, "21\nRecapture of CCA (line 213)", "21\nR\u00e9cup\u00e9ration de DPA (ligne 213)",
                      550, 548, 112),
              heading(700, 86, 195, "22\nTerminal loss (line 215)", "22\nPerte finale (ligne 215)", 664, 548, 84),
              heading(812, 100, 195, "23\nCCA (line 217)", "23\nDPA (ligne 217)", 790, 548, 108),
              // In French the page's own label "de l'ann\u00e9e" ends this heading.
              heading(932, 86, 195, "24\nUCC at the end of the year (line 220)",
                      "24\n(ligne 220)\nFNACC \u00e0 la fin", 916, 544, 96),
              inFrench(captionAt(470, 385, 130, "Totals", "Totaux", 3), 430, 755, 130),
          },
      .rules = {
          across(36, 1020, 255, BackgroundLayouts::EnglishOnly),
          across(36, 1020, 385, BackgroundLayouts::EnglishOnly),
          across(143, 1010, 608, BackgroundLayouts::FrenchOnly),
          across(143, 1010, 754, BackgroundLayouts::FrenchOnly),
          down(148, 195, 385, BackgroundLayouts::EnglishOnly),
          down(328, 195, 385, BackgroundLayouts::EnglishOnly),
          down(524, 195, 385, BackgroundLayouts::EnglishOnly),
          down(606, 195, 385, BackgroundLayouts::EnglishOnly),
          down(696, 195, 385, BackgroundLayouts::EnglishOnly),
          down(810, 195, 385, BackgroundLayouts::EnglishOnly),
          down(930, 195, 385, BackgroundLayouts::EnglishOnly),
      }};
  return background;
}

const morvane::PageBackground& schedule8Page4() {
  static const morvane::PageBackground background{.texts = {title()}};
  return background;
}

const morvane::PageBackground& schedule8Page5() {
  static const morvane::PageBackground background{.texts = {title()}};
  return background;
}

}  // namespace sabrenix::backgrounds
