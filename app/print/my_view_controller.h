// The print format editor's content: the formats in two groups, the
// selected format's forms with their print choice and copies, and the
// buttons that create, copy, save, delete, rename and mark all.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "print/formatter_collection.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvanta {

class MyViewController : public QWidget {
  Q_OBJECT

 public:
  explicit MyViewController(std::unique_ptr<FormatterCollection> formatColl, QWidget* parent = nullptr);

  FormatterCollection& formatColl() { return *formatColl_; }
  QTreeWidget* outLineView() const { return outLineView_; }
  QTableWidget* tbViewDetails() const { return tbViewDetails_; }
  QLineEdit* formatNameTxt() const { return formatNameTxt_; }
  QPushButton* createNew() const { return createNew_; }
  QPushButton* myCopyBtn() const { return myCopyBtn_; }
  QPushButton* renameBtn() const { return renameBtn_; }
  QPushButton* selectAll() const { return selectAll_; }
  int selectedRow() const { return selectedRow_; }
  bool isRowSelected() const { return isRowSelected_; }
  bool isCurrentRowDeleteable() const { return isCurrentRowDeleteable_; }
  const std::optional<QString>& currentFormatName() const { return currentFormatName_; }
  /// The tree item of a format, or nullptr.
  QTreeWidgetItem* itemForFormat(const QString& name) const;

  /// The six buttons' actions; all but save do nothing while the name field is empty.
  void createFormat();
  void copyFormat();
  void saveFormats();
  void deleteFormat();
  void renameFormat();
  void markAll();

 private:
  void buildLayout();
  void reloadOutline();
  void outlineViewSelectionDidChange();
  void controlTextDidChange(const QString& text);
  void outlineItemEdited(QTreeWidgetItem* item);
  void showDetails(PrintFormat* format);
  void enableDisableButtons(bool enable);
  void setMarkAllTitle(const QString& id);
  int rowOf(const QTreeWidgetItem* item) const;

  std::unique_ptr<FormatterCollection> formatColl_;
  QTreeWidget* outLineView_;
  QTableWidget* tbViewDetails_;
  QLineEdit* formatNameTxt_;
  QPushButton* createNew_;
  QPushButton* myCopyBtn_;
  QPushButton* saveBtn_;
  QPushButton* deleteBtn_;
  QPushButton* renameBtn_;
  QPushButton* selectAll_;
  QTreeWidgetItem* preDefinedGroup_ = nullptr;
  QTreeWidgetItem* userDefinedGroup_ = nullptr;
  PrintFormat* shownFormat_ = nullptr;
  QString markAllTitleId_ = "SelectAll";
  int selectedRow_ = -1;
  bool isRowSelected_ = false;
  bool isCurrentRowDeleteable_ = false;
  std::optional<QString> currentFormatName_;
  bool reloading_ = false;
};

}  // namespace orvanta
