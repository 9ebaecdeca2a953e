// The workspace's left pane: the search field above the form list, with the
// add and remove form controls.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;

namespace orvanta {

class FormListModel;

class FormListPane : public QWidget {
  Q_OBJECT

 public:
  explicit FormListPane(FormListModel* model, QWidget* parent = nullptr);

  QTableView* formManagerView() const { return table_; }
  QLineEdit* searchField() const { return searchField_; }
  /// The selected row; -1 when none.
  int selectedRow() const;
  /// The controls follow the add and remove states.
  void setCanAddSelectedForm(bool canAdd);
  void setCanRemoveSelectedForm(bool canRemove);
  void retitle();

 signals:
  void addSelectedForm();
  void removeSelectedForm();
  void searchFilterChanged(const QString& text);
  void selectionChanged();

 private:
  QLineEdit* searchField_;
  QTableView* table_;
  QPushButton* addButton_;
  QPushButton* removeButton_;
};

}  // namespace orvanta
