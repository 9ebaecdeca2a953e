// The rows of the workspace's form list: the catalogue entries of the
// return's jurisdiction, filtered by a search text and sorted by column.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morvane/document/tables.h"

namespace orvanta {

class FormListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using Entry = std::shared_ptr<const morvane::FormCatalogueEntry>;
  /// Columns: status mark, form id, title, description.
  enum Column { kStatus = 0, kName = 1, kTitle = 2, kDescription = 3 };

  /// `isFormLoaded` tells whether the return holds a form.
  explicit FormListModel(std::function<bool(const std::string&)> isFormLoaded, QObject* parent = nullptr);

  /// The full list; the shown list becomes it, in the current sort order.
  void setFullList(std::vector<Entry> entries);
  const std::vector<Entry>& fullList() const { return full_; }
  const std::vector<Entry>& shownList() const { return shown_; }
  /// Shows the entries that match `text` by id, title or key word, those
  /// starting with it before those holding it anywhere (all entries for an
  /// empty text, in the current sort order). Nothing happens while the full
  /// list is empty.
  void searchFilterChanged(const QString& text, const std::string& province);
  /// Drops a form from the full list.
  void removeFromFullList(const std::string& formName);
  /// The entry of a shown row; nullptr beyond the list.
  const morvane::FormCatalogueEntry* entryAt(int row) const;
  /// Repaints the status marks.
  void statusChanged();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Status column: required and present forms as one group, the others as
  /// another, each by name, the first group first when ascending.
  void sort(int column, Qt::SortOrder order) override;

 private:
  void sortShown();

  std::function<bool(const std::string&)> isFormLoaded_;
  std::vector<Entry> full_;
  std::vector<Entry> shown_;
  int sortColumn_ = kName;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace orvanta
