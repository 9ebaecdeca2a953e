// Lays out the form list pane and turns its controls into requests.
#include "workspace/form_list_pane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/tax_localization.h"
#include "workspace/form_list_model.h"

namespace orvanta {
namespace {
QString text(const char* id) { return TaxLocalization::textForId(id, "TaxReturnViewController"); }
}  // namespace

FormListPane::FormListPane(FormListModel* model, QWidget* parent)
    : QWidget(parent),
      searchField_(new QLineEdit),
      table_(new QTableView),
      addButton_(new QPushButton),
      removeButton_(new QPushButton) {
  searchField_->setClearButtonEnabled(true);
  table_->setModel(model);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setSortingEnabled(true);
  table_->sortByColumn(FormListModel::kName, Qt::AscendingOrder);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addButton_);
  buttons->addWidget(removeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(searchField_);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  retitle();
  connect(searchField_, &QLineEdit::textChanged, this, &FormListPane::searchFilterChanged);
  connect(table_, &QTableView::doubleClicked, this, &FormListPane::addSelectedForm);
  connect(addButton_, &QPushButton::clicked, this, &FormListPane::addSelectedForm);
  connect(removeButton_, &QPushButton::clicked, this, &FormListPane::removeSelectedForm);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormListPane::selectionChanged);
  connect(model, &QAbstractItemModel::modelReset, this, &FormListPane::selectionChanged);
}

int FormListPane::selectedRow() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void FormListPane::setCanAddSelectedForm(bool canAdd) { addButton_->setEnabled(canAdd); }
void FormListPane::setCanRemoveSelectedForm(bool canRemove) { removeButton_->setEnabled(canRemove); }

void FormListPane::retitle() {
  searchField_->setPlaceholderText(text("titleSearch"));
  addButton_->setText(text("titleAddForm"));
  removeButton_->setText(text("titleRemoveForm"));
}

}  // namespace orvanta
