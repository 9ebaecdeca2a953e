// Where a control's drawing lands on a printed page: the printing proxy
// moves a point of the page view to its place on the sheet.
#pragma once

#include <QPointF>

namespace orvanta {

class TaxPagePrintingProxy {
 public:
  virtual ~TaxPagePrintingProxy() = default;
  /// Moves `point` to its place on the printed page; false when the element
  /// there is not printed.
  virtual bool getPrintableLocation(QPointF& point) = 0;
};

}  // namespace orvanta
