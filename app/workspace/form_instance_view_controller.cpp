// The copy view: page tabs of one copy of a form, each a page stack.
#include "workspace/form_instance_view_controller.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/execution_state.h"
#include "common/tax_localization.h"
#include "lookup_combo/lookup_combo_controls.h"
#include "morvane/document/document.h"
#include "morvane/recalc/calculator.h"
#include "morvane/views/page_view.h"
#include "workspace/interface_language.h"
#include "workspace/page_view_controller.h"
#include "workspace/workspace_icons.h"

namespace orvanta {
namespace {

QString pageTabTitle(int position) {
  QString format = TaxLocalization::textForId("instanceTabTitle", "ID");
  if (!format.contains("%d")) format = "Page %d";
  return format.replace("%d", QString::number(position + 1));
}

}  // namespace

FormInstanceViewController::FormInstanceViewController(QWidget* parent)
    : QWidget(parent), pageTabs_(new QTabWidget) {
  pageTabs_->setTabsClosable(false);
  pageTabs_->setDocumentMode(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pageTabs_);
  connect(pageTabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (ExecutionState::isCreatingNewHostFromFile()) return;
    if (PageViewController* stack = pageStack(index)) stack->updateView();
  });
}

FormInstanceViewController::~FormInstanceViewController() {
  // Tab changes while the pages go must not refresh anything.
  LoadingBracket bracket;
  removePages();
}

void FormInstanceViewController::loadPages(morvane::Calculator& calculator, morvane::Form& form, int copy,
                                           ZoomNotifier* zoom) {
  LoadingBracket bracket;
  calculator_ = &calculator;
  int described = 0;
  for (const auto& page : form.pages()) described += page->description() != nullptr ? 1 : 0;
  if (described == 1) setOnePageView();
  for (const auto& page : form.pages()) {
    if (page->description() == nullptr) continue;
    auto* view = new morvane::views::PageView(calculator, *page, copy);
    useLookupCombos(*view);
    useInterfaceLanguageForMessages(*view);
    addPage(view, zoom);
  }
}

void FormInstanceViewController::addPage(morvane::views::PageView* page, ZoomNotifier* zoom) {
  LoadingBracket bracket;
  auto* stack = new PageViewController;
  stack->addPage(page, zoom);
  connect(page, &morvane::views::PageView::jumpRequested, this, &FormInstanceViewController::jumpRequested);
  const int index = pageTabs_->addTab(stack, WorkspaceIcons::page(), pageTabTitle(pageTabs_->count()));
  pageTabs_->setTabToolTip(index, page->tooltip());
}

void FormInstanceViewController::setOnePageView() { pageTabs_->tabBar()->hide(); }

bool FormInstanceViewController::isOnePageView() const { return pageTabs_->tabBar()->isHidden(); }

void FormInstanceViewController::selectPage(const QString& pageId) {
  if (isOnePageView()) return;
  for (int index = 0; index < pageTabs_->count(); ++index) {
    const PageViewController* stack = pageStack(index);
    const morvane::views::PageView* view = stack ? stack->pageView() : nullptr;
    if (view != nullptr && QString::fromStdString(view->page().id()) == pageId) {
      pageTabs_->setCurrentIndex(index);
      return;
    }
  }
}

void FormInstanceViewController::updateView() {
  if (PageViewController* stack = pageStack(pageTabs_->currentIndex())) stack->updateView();
  // The pages' tool tips follow the return's language too.
  for (int index = 0; index < pageTabs_->count(); ++index) {
    const PageViewController* stack = pageStack(index);
    if (const morvane::views::PageView* page = stack ? stack->pageView() : nullptr) {
      pageTabs_->setTabToolTip(index, page->tooltip());
    }
  }
}

void FormInstanceViewController::removePages() {
  for (int index = 0; index < pageTabs_->count(); ++index) {
    if (PageViewController* stack = pageStack(index)) stack->removePage();
  }
}

void FormInstanceViewController::releasePagesLater() {
  LoadingBracket bracket;
  while (pageTabs_->count() > 0) {
    QWidget* tab = pageTabs_->widget(0);
    if (auto* stack = qobject_cast<PageViewController*>(tab)) {
      QWidget* page = stack->takePage();
      if (auto* view = qobject_cast<morvane::views::PageView*>(page)) view->detachFromReturn();
      if (page != nullptr) {
        page->hide();
        page->deleteLater();
      }
    }
    pageTabs_->removeTab(0);
    tab->deleteLater();
  }
}

bool FormInstanceViewController::commitEntries() {
  bool accepted = true;
  for (morvane::views::PageView* view : pageViews()) accepted = view->commitEntry() && accepted;
  return accepted;
}

void FormInstanceViewController::relabelPages() {
  for (int index = 0; index < pageTabs_->count(); ++index) pageTabs_->setTabText(index, pageTabTitle(index));
}

std::vector<morvane::views::PageView*> FormInstanceViewController::pageViews() const {
  std::vector<morvane::views::PageView*> views;
  for (int index = 0; index < pageTabs_->count(); ++index) {
    const PageViewController* stack = pageStack(index);
    if (stack != nullptr && stack->pageView() != nullptr) views.push_back(stack->pageView());
  }
  return views;
}

PageViewController* FormInstanceViewController::pageStack(int index) const {
  return qobject_cast<PageViewController*>(pageTabs_->widget(index));
}

morvane::views::PageView* FormInstanceViewController::pageViewFor(const QString& pageId) const {
  for (morvane::views::PageView* view : pageViews()) {
    if (QString::fromStdString(view->page().id()) == pageId) return view;
  }
  return nullptr;
}

}  // namespace orvanta
