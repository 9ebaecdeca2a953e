// Schedule 8, page 2 of its background: the form's title and the column
// headings of the class table.
#include "backgrounds/backgrounds.h"

#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;

// A column heading: its number and caption in both languages, centred over
// the column's cells from `top`, four lines of the small heading font deep.
morvane::BackgroundText heading(int x, int width, int top, const char* text, const char* frText, int frX, int frTop,
                                int frWidth) {
  return {.x = x, .y = top, .width = width, .height = 58, .text = text, .frText = frText, .font = Fonts::Font53(),
          .hAlign = 2, .vAlign = 3, .frX = frX, .frY = frTop, .frWidth = frWidth};
}

}  // namespace

const morvane::PageBackground& schedule8Page2() {
  static const morvane::PageBackground background{
      .texts = {
          {.x = 150, .y = 40, .width = 754, .height = 22, .text = "Schedule 8 \u2013 Capital cost allowance (CCA)",
           .frText = "Annexe 8 \u2013 D\u00e9duction pour amortissement (DPA)", .font = Fonts::Font5(), .hAlign = 2},
          // First band: what the year brought to each class.
          heading(34, 82, 172, "1\nClass number", "1\nCat\u00e9gorie", 34, 210, 56),
          heading(116, 122, 172, "2\nUndepreciated capital cost (UCC) at the beginning of the year",
                  "2\nFNACC au d\u00e9but de l'ann\u00e9e", 92, 210, 94),
          heading(240, 132, 172, "3\nCost of acquisitions during the year (line 203)",
                  "3\nCo\u00fbt des acquisitions de l'ann\u00e9e (ligne 203)", 188, 210, 96),
          heading(374, 154, 172, "4\nCost of acquisitions from column 3 that are designated immediate expensing property",
                  "4\nCo\u00fbt des acquisitions de la colonne 3 qui sont des BIPD", 629, 210, 74),
          heading(530, 152, 172, "5\nAdjustments and transfers (line 205)",
                  "5\nRajustements et transferts (ligne 205)", 440, 210, 134),
          heading(684, 128, 172, "6\nAssistance received or receivable after the disposition (line 221)",
                  "6\nAide re\u00e7ue ou \u00e0 recevoir apr\u00e8s la disposition (ligne 221)", 576, 210, 52),
          heading(814, 110, 172, "7\nRepayments made after the disposition (line 222)",
                  "7\nRemboursements faits apr\u00e8s la disposition (ligne 222)", 705, 210, 112),
          heading(926, 110, 172, "8\nProceeds of dispositions (line 207)",
                  "8\nProduit de disposition (ligne 207)", 820, 210, 110),
      }};
  return background;
}

}  // namespace sabrenix::backgrounds
