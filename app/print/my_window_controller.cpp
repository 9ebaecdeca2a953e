// The print format editor's window.
#include "print/my_window_controller.h"

#include <QVBoxLayout>

#include "common/tax_localization.h"
#include "print/my_view_controller.h"

namespace orvanta {

MyWindowController::MyWindowController(std::unique_ptr<FormatterCollection> formatColl, QWidget* parent)
    : QDialog(parent), viewController_(new MyViewController(std::move(formatColl), this)) {
  setWindowTitle(TaxLocalization::textForId("titleEditorWindow", "PrintFormats"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewController_);
}

void MyWindowController::showPrintFormats() {
  setSizeGripEnabled(false);
  move(250, 200);
  setFixedSize(viewController_->size());
  show();
}

}  // namespace orvanta
