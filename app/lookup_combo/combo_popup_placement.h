// Where the lookup combo's pop-up opens: below the control, right edges
// aligned, moved right to the screen's left edge when it would pass it.
#pragma once

#include <QPoint>
#include <QSize>

namespace orvanta {

struct ComboPopupPlacement {
  /// The pop-up's top-left corner for a control whose bottom-right corner is
  /// `controlCorner` (screen coordinates).
  static QPoint popupOrigin(const QPoint& controlCorner, const QSize& popupSize, int screenLeft);
};

}  // namespace orvanta
