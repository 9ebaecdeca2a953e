// The form view: copy tabs of one form, and adding and removing copies
// through the engine.
#include "workspace/form_view_controller.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/event_manager.h"
#include "common/execution_state.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "morvane/document/document.h"
#include "morvane/recalc/calculator.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace/workspace_icons.h"

namespace orvanta {

FormViewController::FormViewController(TaxDocuments& documents, morvane::Document& document, ZoomNotifier* zoom,
                                       QWidget* parent)
    : QWidget(parent),
      documents_(documents),
      document_(document),
      zoom_(zoom),
      formTabView_(new QTabWidget),
      buttonAddInstance_(new QPushButton("+")),
      buttonRemoveInstance_(new QPushButton("-")) {
  formTabView_->setTabsClosable(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonAddInstance_);
  buttons->addWidget(buttonRemoveInstance_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(formTabView_, 1);
  layout->addLayout(buttons);
  connect(buttonAddInstance_, &QPushButton::clicked, this, &FormViewController::addInstance);
  connect(buttonRemoveInstance_, &QPushButton::clicked, this, &FormViewController::removeInstance);
  connect(formTabView_, &QTabWidget::currentChanged, this, [this](int copy) {
    if (ExecutionState::isCreatingNewHostFromFile()) return;
    if (FormInstanceViewController* view = instanceView(copy)) view->updateView();
  });
}

FormViewController::~FormViewController() {
  LoadingBracket bracket;
  removePages();
}

void FormViewController::setupWith(const std::string& formName, const QString& title, const QString& tooltip,
                                   bool multiple, bool visible) {
  formName_ = formName;
  title_ = title;
  tooltip_ = tooltip;
  allowMultipleCopies_ = multiple;
  isVisibleForm_ = visible;
  buttonAddInstance_->setVisible(multiple);
  buttonRemoveInstance_->setVisible(multiple);
  buttonAddInstance_->setEnabled(multiple);
  buttonRemoveInstance_->setEnabled(multiple);
  formTabView_->tabBar()->setVisible(multiple);
  setCanRemoveInstance();
}

morvane::Form* FormViewController::form() const { return document_.findForm(formName_); }

void FormViewController::loadPages() {
  const morvane::Form* held = form();
  if (held == nullptr) return;
  for (int copy = copyCount(); copy < held->copyCount(); ++copy) addCopyView(copy);
}

void FormViewController::addCopyView(int copy) {
  morvane::Form* held = form();
  if (held == nullptr) return;
  auto* view = new FormInstanceViewController;
  view->loadPages(documents_.calculatorFor(document_), *held, copy, zoom_);
  connect(view, &FormInstanceViewController::jumpRequested, this, &FormViewController::jumpRequested);
  formInstanceControllers_.push_back(view);
  const int index = formTabView_->addTab(view, WorkspaceIcons::instance(), QString());
  formTabView_->setTabToolTip(index, tooltip_);
  relabelCopies();
  formTabView_->setCurrentIndex(index);
  setCanRemoveInstance();
}

void FormViewController::addInstance() {
  buttonAddInstance_->setEnabled(false);
  try {
    commitEntries();
    if (const morvane::Form* held = form()) {
      documents_.calculatorFor(document_).setCopyCount(formName_, held->copyCount() + 1);
      documents_.collection().setDirty(document_);
      loadPages();
      EventManager::raiseUpdateEvent(&document_);
    }
  } catch (const std::exception& error) {
    qWarning() << "A copy could not be added:" << error.what();
  }
  buttonAddInstance_->setEnabled(allowMultipleCopies_);
  updateView();
}

void FormViewController::removeInstance() {
  try {
    commitEntries();
    canRemoveInstance_ = false;
    const int copy = selectedCopy();
    morvane::Form* held = form();
    // The engine keeps a form's last copy: removing it would only empty it.
    if (held != nullptr && copy >= 0 && copy < held->copyCount() && held->copyCount() > 1) {
      held->removeCopy(copy);
      for (morvane::EventObserver* observer : std::vector(document_.observers())) {
        observer->formChanged(document_, formName_, copy, morvane::FormChange::InstanceRemoved);
      }
      documents_.forceExecution(document_);
      documents_.collection().setDirty(document_);
      EventManager::raiseUpdateEvent(&document_);
    } else {
      TaxMessageBox::showError("SharedInstanceCanNotRemove");
    }
  } catch (const std::exception& error) {
    qWarning() << "A copy could not be removed:" << error.what();
  }
  setCanRemoveInstance();
}

bool FormViewController::removeFormInstance(int copy) {
  if (copy < 0 || copy >= copyCount()) return true;
  LoadingBracket bracket;
  FormInstanceViewController* removed = formInstanceControllers_[static_cast<std::size_t>(copy)];
  removed->releasePagesLater();
  formTabView_->removeTab(copy);
  removed->hide();
  removed->deleteLater();
  formInstanceControllers_.erase(formInstanceControllers_.begin() + copy);
  // Later copies moved down one place in the engine: their views show them again.
  if (morvane::Form* held = form()) {
    for (int later = copy; later < copyCount(); ++later) {
      FormInstanceViewController* view = formInstanceControllers_[static_cast<std::size_t>(later)];
      view->releasePagesLater();
      view->loadPages(documents_.calculatorFor(document_), *held, later, zoom_);
    }
  }
  relabelCopies();
  if (copyCount() > 0) formTabView_->setCurrentIndex(copy < copyCount() ? copy : copy - 1);
  setCanRemoveInstance();
  return true;
}

void FormViewController::selectFormInstance(int copy, const QString& pageId) {
  if (copyCount() == 0) return;
  if (copy < 0 || copy >= copyCount()) copy = copyCount() - 1;
  formTabView_->setCurrentIndex(copy);
  instanceView(copy)->selectPage(pageId);
}

void FormViewController::updateView() {
  loadPages();  // copies the engine added since the last refresh
  if (FormInstanceViewController* view = instanceView(selectedCopy())) view->updateView();
}

void FormViewController::removePages() {
  for (FormInstanceViewController* view : formInstanceControllers_) view->removePages();
}

bool FormViewController::commitEntries() {
  bool accepted = true;
  for (FormInstanceViewController* view : formInstanceControllers_) accepted = view->commitEntries() && accepted;
  return accepted;
}

void FormViewController::setTitle(const QString& title, const QString& tooltip) {
  title_ = title;
  tooltip_ = tooltip;
  relabelCopies();
  for (FormInstanceViewController* view : formInstanceControllers_) view->relabelPages();
}

void FormViewController::relabelCopies() {
  for (int copy = 0; copy < formTabView_->count(); ++copy) {
    formTabView_->setTabText(copy, QString("%1 - %2").arg(title_).arg(copy + 1));
    formTabView_->setTabToolTip(copy, tooltip_);
  }
}

void FormViewController::setCanRemoveInstance() {
  canRemoveInstance_ = copyCount() >= 2;
  buttonRemoveInstance_->setEnabled(allowMultipleCopies_ && canRemoveInstance_);
}

bool FormViewController::hasIllegtimateOverridenCells() const {
  const morvane::Form* held = form();
  if (held == nullptr) return false;
  for (const morvane::ElementRef& ref : document_.overriddenElements(false)) {
    const morvane::PageInstance* page = document_.findPage(ref.pageId);
    if (page != nullptr && &page->form() == held) return true;
  }
  return false;
}

const QIcon& FormViewController::icon() const {
  return hasIllegtimateOverridenCells() ? WorkspaceIcons::overriddenForm() : WorkspaceIcons::form();
}

FormInstanceViewController* FormViewController::instanceView(int copy) const {
  if (copy < 0 || copy >= copyCount()) return nullptr;
  return formInstanceControllers_[static_cast<std::size_t>(copy)];
}

int FormViewController::selectedCopy() const { return formTabView_->currentIndex(); }

}  // namespace orvanta
