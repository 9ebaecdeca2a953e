// The pop-up's items come from the combo definition of the control that
// opened it; the same window serves every control of every open return.
#include "lookup_combo/tax_combo_window_controller.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QtDebug>

#include "kelsira/kelsira.h"
#include "lookup_combo/combo_item_ordering.h"
#include "lookup_combo/combo_item_search.h"
#include "lookup_combo/combo_item_tree_model.h"
#include "lookup_combo/tax_combo_view.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "lookup_combo/tax_combo_window.h"
#include "morvane/io/combo_manager.h"
#include "morvane/registry/service_container.h"

namespace orvanta {
namespace {

std::vector<morvane::ComboItem> engineItems(const QString& collectionName) {
  const morvane::ComboManager manager =
      morvane::ComboManager::fromRegistry(morvane::ServiceContainer::container().registry());
  const std::string xml = manager.comboXml(collectionName.toStdString(), kelsira::Kelsira::language().toStdString());
  if (xml.empty()) qWarning("The combo definition \"%s\" is not known.", qPrintable(collectionName));
  return morvane::ComboManager::dsFromXml(xml);
}

// Enter on a leaf chooses it, as a click does.
class ChooseOnEnter : public QObject {
 public:
  explicit ChooseOnEnter(TaxComboWindowController& controller) : QObject(&controller), controller_(controller) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        controller_.itemClicked(controller_.outlineView()->currentIndex());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TaxComboWindowController& controller_;
};

}  // namespace

TaxComboWindowController::TaxComboWindowController(ItemSource source)
    : source_(source ? std::move(source) : ItemSource(&engineItems)),
      window_(new TaxComboWindow),
      model_(new ComboItemTreeModel(this)) {
  window_->outlineView()->setModel(model_);
  connect(window_->searchField(), &QLineEdit::textChanged, this, &TaxComboWindowController::searchFilterChanged);
  connect(window_->outlineView(), &QTreeView::clicked, this, &TaxComboWindowController::itemClicked);
  connect(window_->outlineView(), &QTreeView::doubleClicked, this, &TaxComboWindowController::itemDoubleClick);
  window_->outlineView()->installEventFilter(new ChooseOnEnter(*this));
}

TaxComboWindowController::~TaxComboWindowController() { delete window_; }

TaxComboWindowController& TaxComboWindowController::shared() {
  static TaxComboWindowController* popup = new TaxComboWindowController();
  return *popup;
}

QTreeView* TaxComboWindowController::outlineView() const { return window_->outlineView(); }
QLineEdit* TaxComboWindowController::searchField() const { return window_->searchField(); }

void TaxComboWindowController::setTaxCombo(TaxComboViewController* control) { taxCombo_ = control; }

void TaxComboWindowController::loadData(const QString& /*collectionName*/, const std::optional<QString>& currentValue,
                                        int displayIndex) {
  {
    const QSignalBlocker quiet(window_->searchField());
    window_->searchField()->clear();
  }
  displayIndex_ = displayIndex;
  std::vector<morvane::ComboItem> items = taxCombo_ ? source_(taxCombo_->collectionName())
                                                    : std::vector<morvane::ComboItem>{};
  ComboItemOrdering::sort(items, displayIndex);
  ComboItemOrdering::moveNoChoiceFirst(items, kelsira::Kelsira::isEnglish());
  dataSourceMaster_ = items;
  showItems(std::move(items));

  int row = 0;
  if (currentValue) {
    const std::string wanted = currentValue->toStdString();
    for (std::size_t i = 0; i < dataSource_.size(); ++i) {
      if (dataSource_[i].text == wanted) {
        row = static_cast<int>(i);
        break;
      }
    }
  }
  selectRow(row);
}

void TaxComboWindowController::searchFilterChanged() {
  showItems(ComboItemSearch::filter(dataSourceMaster_, window_->searchField()->text()));
}

void TaxComboWindowController::showItems(std::vector<morvane::ComboItem> items) {
  dataSource_ = std::move(items);
  model_->setItems(dataSource_, displayIndex_);
}

void TaxComboWindowController::selectRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  if (!index.isValid()) return;
  QTreeView* outline = window_->outlineView();
  outline->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  outline->scrollTo(index);
}

void TaxComboWindowController::itemClicked(const QModelIndex& index) {
  const morvane::ComboItem* item = model_->itemAt(index);
  if (item == nullptr) return;
  QTreeView* outline = window_->outlineView();
  const QModelIndex row = index.siblingAtColumn(0);
  if (model_->isGroup(row)) {
    if (outline->isExpanded(row)) {
      outline->collapse(row);
    } else {
      outline->expandRecursively(row);
    }
    return;
  }
  const morvane::ComboItem chosen = *item;
  window_->hide();
  if (taxCombo_) taxCombo_->taxComboView()->setTaxValue(chosen);
}

void TaxComboWindowController::itemDoubleClick() { window_->hide(); }

}  // namespace orvanta
