// The pop-up hangs from the control's bottom-right corner.
#include "lookup_combo/combo_popup_placement.h"

namespace orvanta {

QPoint ComboPopupPlacement::popupOrigin(const QPoint& controlCorner, const QSize& popupSize, int screenLeft) {
  const int x = controlCorner.x() - popupSize.width();
  return {x < screenLeft ? screenLeft : x, controlCorner.y()};
}

}  // namespace orvanta
