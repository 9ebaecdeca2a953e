// The diagnostics pane: an empty list until the return's diagnostics are shown.
#include "workspace/diagnostics_pane.h"

#include <QVBoxLayout>

namespace orvanta {

DiagnosticsPane::DiagnosticsPane(QWidget* parent) : QWidget(parent) {
  setObjectName("DiagnosticsPane");
  new QVBoxLayout(this);
}

void DiagnosticsPane::updateDiagsView() {}

}  // namespace orvanta
