// The pop-up takes the keyboard for its search field and list; Escape and
// Tab close it from either of them.
#include "lookup_combo/tax_combo_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace orvanta {
namespace {
constexpr QSize kPopupSize(360, 260);

bool isClosingKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}
}  // namespace

TaxComboWindow::TaxComboWindow(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
      searchField_(new QLineEdit(this)),
      outlineView_(new QTreeView(this)) {
  searchField_->setClearButtonEnabled(true);
  outlineView_->setHeaderHidden(true);
  outlineView_->setSelectionMode(QAbstractItemView::SingleSelection);
  outlineView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  outlineView_->setExpandsOnDoubleClick(false);
  outlineView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(searchField_);
  layout->addWidget(outlineView_);
  resize(kPopupSize);
  searchField_->installEventFilter(this);
  outlineView_->installEventFilter(this);
}

void TaxComboWindow::keyPressEvent(QKeyEvent* event) {
  if (isClosingKey(event)) hide();
}

bool TaxComboWindow::eventFilter(QObject* watched, QEvent* event) {
  if (isClosingKey(event)) {
    hide();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvanta
