// The print format editor's content. Changes stay in the collection until
// the save button writes it; refused operations change nothing.
#include "print/my_view_controller.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/tax_localization.h"
#include "print/print_choice.h"

namespace orvanta {
namespace {
QString text(const QString& id) { return TaxLocalization::textForId(id, "PrintFormats"); }

// The format name a tree item stands for; empty for the group rows.
constexpr int kFormatNameRole = Qt::UserRole + 1;

enum DetailsColumn { kJurisdictionColumn, kFormColumn, kChoiceColumn, kCopiesColumn };
}  // namespace

MyViewController::MyViewController(std::unique_ptr<FormatterCollection> formatColl, QWidget* parent)
    : QWidget(parent),
      formatColl_(std::move(formatColl)),
      outLineView_(new QTreeWidget),
      tbViewDetails_(new QTableWidget(0, 4)),
      formatNameTxt_(new QLineEdit),
      createNew_(new QPushButton(text("titleCreate"))),
      myCopyBtn_(new QPushButton(text("titleCopy"))),
      saveBtn_(new QPushButton(text("titleSave"))),
      deleteBtn_(new QPushButton(text("titleDelete"))),
      renameBtn_(new QPushButton(text("titleRename"))),
      selectAll_(new QPushButton) {
  buildLayout();
  reloadOutline();
  enableDisableButtons(false);
  setMarkAllTitle("SelectAll");
  // Opening shows the first predefined format.
  if (preDefinedGroup_->childCount() > 0) outLineView_->setCurrentItem(preDefinedGroup_->child(0));
}

void MyViewController::buildLayout() {
  outLineView_->setHeaderHidden(true);
  outLineView_->setSelectionMode(QAbstractItemView::SingleSelection);
  outLineView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  tbViewDetails_->setHorizontalHeaderLabels(
      {text("titleJurisdiction"), text("titleForm"), text("titlePrintChoice"), text("titleCopies")});
  tbViewDetails_->horizontalHeader()->setStretchLastSection(true);
  tbViewDetails_->verticalHeader()->hide();

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(text("titleFormatName")));
  nameRow->addWidget(formatNameTxt_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {createNew_, myCopyBtn_, renameBtn_, deleteBtn_, selectAll_, saveBtn_}) {
    buttons->addWidget(button);
  }
  auto* lists = new QHBoxLayout;
  lists->addWidget(outLineView_, 1);
  lists->addWidget(tbViewDetails_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nameRow);
  layout->addLayout(lists);
  layout->addLayout(buttons);
  resize(760, 520);

  connect(createNew_, &QPushButton::clicked, this, &MyViewController::createFormat);
  connect(myCopyBtn_, &QPushButton::clicked, this, &MyViewController::copyFormat);
  connect(saveBtn_, &QPushButton::clicked, this, &MyViewController::saveFormats);
  connect(deleteBtn_, &QPushButton::clicked, this, &MyViewController::deleteFormat);
  connect(renameBtn_, &QPushButton::clicked, this, &MyViewController::renameFormat);
  connect(selectAll_, &QPushButton::clicked, this, &MyViewController::markAll);
  connect(outLineView_, &QTreeWidget::currentItemChanged, this, &MyViewController::outlineViewSelectionDidChange);
  connect(outLineView_, &QTreeWidget::itemChanged, this, &MyViewController::outlineItemEdited);
  connect(formatNameTxt_, &QLineEdit::textChanged, this, &MyViewController::controlTextDidChange);
  connect(tbViewDetails_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
    if (reloading_ || shownFormat_ == nullptr || cell->column() != kCopiesColumn) return;
    shownFormat_->formatItems()[cell->row()].setCopies(cell->text());
  });
}

// The predefined group comes first, then the user-defined one.
void MyViewController::reloadOutline() {
  reloading_ = true;
  outLineView_->clear();
  preDefinedGroup_ = new QTreeWidgetItem(outLineView_, {text("PreDefined")});
  userDefinedGroup_ = new QTreeWidgetItem(outLineView_, {text("UserDefined")});
  const auto fill = [](QTreeWidgetItem* group, const FormatterCollection::FormatList& formats, bool editable) {
    for (const auto& format : formats) {
      auto* row = new QTreeWidgetItem(group, {format->formatName()});
      row->setData(0, kFormatNameRole, format->formatName());
      if (editable) row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
  };
  fill(preDefinedGroup_, formatColl_->preDefined(), false);
  fill(userDefinedGroup_, formatColl_->userDefined(), true);
  outLineView_->expandAll();
  // The selection stays on the format it showed.
  if (currentFormatName_) {
    if (QTreeWidgetItem* current = itemForFormat(*currentFormatName_)) {
      outLineView_->setCurrentItem(current);
      selectedRow_ = rowOf(current);
    }
  }
  reloading_ = false;
}

QTreeWidgetItem* MyViewController::itemForFormat(const QString& name) const {
  for (QTreeWidgetItem* group : {userDefinedGroup_, preDefinedGroup_}) {
    for (int i = 0; i < group->childCount(); ++i) {
      if (group->child(i)->data(0, kFormatNameRole).toString() == name) return group->child(i);
    }
  }
  return nullptr;
}

int MyViewController::rowOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return -1;
  if (item == preDefinedGroup_) return 0;
  if (item->parent() == preDefinedGroup_) return 1 + preDefinedGroup_->indexOfChild(const_cast<QTreeWidgetItem*>(item));
  const int userGroupRow = 1 + preDefinedGroup_->childCount();
  if (item == userDefinedGroup_) return userGroupRow;
  return userGroupRow + 1 + userDefinedGroup_->indexOfChild(const_cast<QTreeWidgetItem*>(item));
}

void MyViewController::outlineViewSelectionDidChange() {
  if (reloading_) return;
  enableDisableButtons(false);
  QTreeWidgetItem* item = outLineView_->currentItem();
  if (item == nullptr) {
    selectedRow_ = -1;
    isRowSelected_ = false;
    isCurrentRowDeleteable_ = false;
    setMarkAllTitle("SelectAll");
    return;
  }
  const QString name = item->data(0, kFormatNameRole).toString();
  if (name.isEmpty()) return;  // a group row keeps what was shown
  PrintFormat* format = formatColl_->isAlreadPresent(name);
  formatNameTxt_->setText(name);
  formatNameTxt_->setEnabled(true);
  currentFormatName_ = name;
  selectedRow_ = rowOf(item);
  isRowSelected_ = true;
  isCurrentRowDeleteable_ = true;
  showDetails(format);
  enableDisableButtons(false);
  myCopyBtn_->setEnabled(true);
}

void MyViewController::controlTextDidChange(const QString& typed) {
  const bool differs = !typed.isEmpty() && typed != currentFormatName_.value_or(QString());
  enableDisableButtons(differs);
  myCopyBtn_->setEnabled(!differs);
}

// Editing a user-defined row in place is a rename, with a rename's checks.
void MyViewController::outlineItemEdited(QTreeWidgetItem* item) {
  if (reloading_) return;
  const QString oldName = item->data(0, kFormatNameRole).toString();
  const QString newName = item->text(0);
  if (oldName.isEmpty() || oldName == newName) return;
  if (!newName.isEmpty() && formatColl_->renameFormat(oldName, newName)) {
    if (currentFormatName_ == oldName) currentFormatName_ = newName;
    formatNameTxt_->setText(currentFormatName_.value_or(QString()));
  }
  reloadOutline();
}

void MyViewController::showDetails(PrintFormat* format) {
  reloading_ = true;
  shownFormat_ = format;
  tbViewDetails_->clearContents();
  tbViewDetails_->setRowCount(format == nullptr ? 0 : static_cast<int>(format->formatItems().size()));
  for (int row = 0; format != nullptr && row < tbViewDetails_->rowCount(); ++row) {
    const PrintFormatItem& line = format->formatItems()[row];
    const auto readOnly = [](const QString& value) {
      auto* cell = new QTableWidgetItem(value);
      cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
      return cell;
    };
    tbViewDetails_->setItem(row, kJurisdictionColumn, readOnly(FormatterCollection::imageKeyForProvince(line.province())));
    tbViewDetails_->setItem(row, kFormColumn, readOnly(line.formName()));
    auto* choice = new QComboBox;
    choice->addItems(printChoices());
    choice->setCurrentText(line.printChoice());
    connect(choice, &QComboBox::currentTextChanged, this, [this, format, row](const QString& value) {
      if (shownFormat_ == format) format->formatItems()[row].setPrintChoice(value);
    });
    tbViewDetails_->setCellWidget(row, kChoiceColumn, choice);
    tbViewDetails_->setItem(row, kCopiesColumn, new QTableWidgetItem(line.copies().value_or(QString())));
  }
  reloading_ = false;
}

void MyViewController::enableDisableButtons(bool enable) {
  createNew_->setEnabled(enable);
  renameBtn_->setEnabled(enable);
}

void MyViewController::setMarkAllTitle(const QString& id) {
  markAllTitleId_ = id;
  selectAll_->setText(text(id));
}

void MyViewController::createFormat() {
  const QString name = formatNameTxt_->text();
  if (name.isEmpty()) return;
  QTreeWidgetItem* selected = outLineView_->currentItem();
  const bool userDefined = selected != nullptr && selected != preDefinedGroup_;
  if (formatColl_->addNewFormat(name, userDefined)) reloadOutline();
}

void MyViewController::copyFormat() {
  if (formatNameTxt_->text().isEmpty()) return;
  formatColl_->copyFormat(currentFormatName_.value_or(QString()));
  reloadOutline();
}

void MyViewController::saveFormats() { formatColl_->saveFormatCollection(); }

void MyViewController::deleteFormat() {
  const QString name = formatNameTxt_->text();
  if (name.isEmpty() || formatColl_->isAlreadPresent(name) == nullptr) return;
  // The details must not keep showing a format that is about to go.
  if (shownFormat_ == formatColl_->isAlreadPresent(name)) showDetails(nullptr);
  if (!formatColl_->deleteFormat(name)) return;
  formatNameTxt_->clear();
  selectedRow_ = -1;
  isRowSelected_ = false;
  isCurrentRowDeleteable_ = false;
  setMarkAllTitle("SelectAll");
  currentFormatName_.reset();
  reloadOutline();
  if (preDefinedGroup_->childCount() > 0) {
    outLineView_->setCurrentItem(preDefinedGroup_->child(0));
  } else if (userDefinedGroup_->childCount() > 0) {
    outLineView_->setCurrentItem(userDefinedGroup_->child(0));
  }
}

void MyViewController::renameFormat() {
  const QString newName = formatNameTxt_->text();
  if (newName.isEmpty() || !currentFormatName_) return;
  if (!formatColl_->renameFormat(*currentFormatName_, newName)) return;
  currentFormatName_ = newName;
  reloadOutline();
  controlTextDidChange(newName);
}

void MyViewController::markAll() {
  if (formatNameTxt_->text().isEmpty()) return;
  const bool select = markAllTitleId_ == "SelectAll";
  formatColl_->selectUnselectAll(currentFormatName_.value_or(QString()), select);
  setMarkAllTitle(select ? "UnSelectAll" : "SelectAll");
  showDetails(shownFormat_);
}

}  // namespace orvanta
