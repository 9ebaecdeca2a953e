// The page viewer: one page in a scroll view, scaled by the zoom, with OK and
// Cancel.
#include "workspace/page_viewer_window_controller.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/event_manager.h"
#include "common/execution_state.h"
#include "common/tax_localization.h"
#include "documents/tax_documents.h"
#include "lookup_combo/lookup_combo_controls.h"
#include "morvane/document/document.h"
#include "morvane/views/page_view.h"
#include "workspace/interface_language.h"

namespace orvanta {

PageViewerWindowController::PageViewerWindowController(TaxDocuments& documents, morvane::Document& document,
                                                       const QString& pageName, int instance, double zoomFactor,
                                                       QWidget* parent)
    : QDialog(parent), documents_(documents), scrollView_(new QScrollArea) {
  setWindowTitle(TaxLocalization::textForId("titlePageViewer", "TaxReturnViewController"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  okButton_->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scrollView_, 1);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    value_ = true;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] {
    value_ = false;
    reject();
  });
  EventManager::addUpdateEventObserver(this);

  morvane::PageInstance* page = document.findPage(pageName.toStdString());
  if (page == nullptr || page->description() == nullptr) return;
  LoadingBracket bracket;
  page_ = new morvane::views::PageView(documents_.calculatorFor(document), *page, instance);
  useLookupCombos(*page_);
  useInterfaceLanguageForMessages(*page_);
  page_->setScale(zoomFactor + morvane::views::PageView::pageScaleFactor());
  scrollView_->setWidget(page_);
  resize(page_->width() + 40, page_->height() + 80);
  page_->updateView();
}

PageViewerWindowController::~PageViewerWindowController() { removeEventManagerObserver(); }

void PageViewerWindowController::setAllowOk(bool allow) {
  allowOk_ = allow;
  okButton_->setEnabled(allow);
}

void PageViewerWindowController::removeEventManagerObserver() {
  if (!observing_) return;
  observing_ = false;
  EventManager::removeUpdateEventObserver(this);
}

void PageViewerWindowController::updateYourSelf(morvane::Document* document, const QString&, const QString&) {
  if (document == nullptr || !countErrors_) return;
  documents_.forceExecution(*document);
  setAllowOk(countErrors_(*document) == 0);
}

}  // namespace orvanta
