// The lookup combo's item tree: groups show their heading, leaves show the
// columns that follow the field's display column; only leaves are selectable.
#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <vector>

#include "morvane/io/combo_item.h"

namespace orvanta {

class ComboItemTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  static constexpr int kColumns = 3;  // identified "1", "2" and "3"

  explicit ComboItemTreeModel(QObject* parent = nullptr);
  ~ComboItemTreeModel() override;

  /// Shows these top-level items for a field whose display column is
  /// `displayIndex`.
  void setItems(std::vector<morvane::ComboItem> items, int displayIndex);
  /// The item at an index; nullptr for the root or an invalid index.
  const morvane::ComboItem* itemAt(const QModelIndex& index) const;
  bool isGroup(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Node;
  void addChildren(Node& node);
  const Node* nodeAt(const QModelIndex& index) const;

  std::vector<morvane::ComboItem> items_;
  std::vector<std::unique_ptr<Node>> roots_;
  int displayIndex_ = 0;
};

}  // namespace orvanta
