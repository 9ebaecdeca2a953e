// The page stack: a scroll view holding one page, scaled on zoom changes.
#include "workspace/page_view_controller.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "morvane/views/page_view.h"
#include "workspace/zoom_notifier.h"

namespace orvanta {

PageViewController::PageViewController(QWidget* parent) : QWidget(parent), scrollView_(new QScrollArea) {
  scrollView_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollView_);
}

PageViewController::~PageViewController() { removePage(); }

morvane::views::PageView* PageViewController::pageView() const {
  return qobject_cast<morvane::views::PageView*>(page_.data());
}

double PageViewController::scale(double zoomFactor) const {
  return pageView() != nullptr ? zoomFactor + morvane::views::PageView::pageScaleFactor() : zoomFactor;
}

void PageViewController::addPage(QWidget* page, ZoomNotifier* zoom) {
  page_ = page;
  if (auto* view = pageView()) view->setScale(scale(1.0));
  if (zoom != nullptr) {
    zoomConnection_ = connect(zoom, &ZoomNotifier::zoomFactorChanged, this, &PageViewController::zoomChanged);
  }
  scrollView_->setWidget(page);
  scrollView_->setWidgetResizable(pageView() == nullptr);
  // Pages are drawn from their top-left corner: show their top.
  scrollView_->verticalScrollBar()->setValue(0);
  scrollView_->horizontalScrollBar()->setValue(0);
}

void PageViewController::zoomChanged(float zoomFactor) {
  if (auto* view = pageView()) view->setScale(scale(zoomFactor));
}

void PageViewController::updateView() {
  if (auto* view = pageView()) view->updateView();
}

void PageViewController::removePage() { delete takePage(); }

QWidget* PageViewController::takePage() {
  disconnect(zoomConnection_);
  QWidget* page = scrollView_->takeWidget();
  if (page != nullptr) page->setParent(nullptr);
  page_ = nullptr;
  return page;
}

}  // namespace orvanta
