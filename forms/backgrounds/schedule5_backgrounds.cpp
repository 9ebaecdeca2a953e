// Schedule 5, page 1 of its background: the form's title over the cover page
// that prints before the provincial tax calculation.
#include "backgrounds/backgrounds.h"

#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {

const morvane::PageBackground& schedule5Page1() {
  static const morvane::PageBackground background{
      .texts = {
          {.x = 31, .y = 40, .width = 752, .height = 22,
           .text = "Schedule 5 \u2013 Tax calculation supplementary \u2013 Corporations",
           .frText = "Annexe 5 \u2013 Calcul suppl\u00e9mentaire de l'imp\u00f4t \u2013 Soci\u00e9t\u00e9s",
           .font = TaxFontsT22025::Font5(), .hAlign = 2},
      }};
  return background;
}

}  // namespace sabrenix::backgrounds
