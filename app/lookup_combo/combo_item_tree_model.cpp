// A group whose only child is an untitled group shows that child's entries
// directly, so definitions that wrap their entries once more read flat.
#include "lookup_combo/combo_item_tree_model.h"

namespace orvanta {

struct ComboItemTreeModel::Node {
  const morvane::ComboItem* item = nullptr;
  Node* parent = nullptr;
  int row = 0;
  std::vector<std::unique_ptr<Node>> children;
};

ComboItemTreeModel::ComboItemTreeModel(QObject* parent) : QAbstractItemModel(parent) {}
ComboItemTreeModel::~ComboItemTreeModel() = default;

void ComboItemTreeModel::setItems(std::vector<morvane::ComboItem> items, int displayIndex) {
  beginResetModel();
  roots_.clear();
  items_ = std::move(items);
  displayIndex_ = displayIndex;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto node = std::make_unique<Node>();
    node->item = &items_[i];
    node->row = static_cast<int>(i);
    addChildren(*node);
    roots_.push_back(std::move(node));
  }
  endResetModel();
}

void ComboItemTreeModel::addChildren(Node& node) {
  const std::vector<morvane::ComboItem>* shown = &node.item->childeren;
  const bool wrapsOnce = shown->size() == 1 && shown->front().text.empty() && !shown->front().childeren.empty();
  if (wrapsOnce) shown = &shown->front().childeren;
  for (std::size_t i = 0; i < shown->size(); ++i) {
    auto child = std::make_unique<Node>();
    child->item = &(*shown)[i];
    child->parent = &node;
    child->row = static_cast<int>(i);
    addChildren(*child);
    node.children.push_back(std::move(child));
  }
}

const ComboItemTreeModel::Node* ComboItemTreeModel::nodeAt(const QModelIndex& index) const {
  return index.isValid() ? static_cast<const Node*>(index.internalPointer()) : nullptr;
}

const morvane::ComboItem* ComboItemTreeModel::itemAt(const QModelIndex& index) const {
  const Node* node = nodeAt(index);
  return node ? node->item : nullptr;
}

bool ComboItemTreeModel::isGroup(const QModelIndex& index) const {
  const Node* node = nodeAt(index);
  return node && !node->children.empty();
}

QModelIndex ComboItemTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column >= kColumns) return {};
  const Node* parentNode = nodeAt(parent);
  const auto& siblings = parentNode ? parentNode->children : roots_;
  if (row >= static_cast<int>(siblings.size())) return {};
  return createIndex(row, column, siblings[row].get());
}

QModelIndex ComboItemTreeModel::parent(const QModelIndex& child) const {
  const Node* node = nodeAt(child);
  if (!node || !node->parent) return {};
  return createIndex(node->parent->row, 0, node->parent);
}

int ComboItemTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  const Node* node = nodeAt(parent);
  return static_cast<int>(node ? node->children.size() : roots_.size());
}

int ComboItemTreeModel::columnCount(const QModelIndex&) const { return kColumns; }

QVariant ComboItemTreeModel::data(const QModelIndex& index, int role) const {
  const Node* node = nodeAt(index);
  if (!node || role != Qt::DisplayRole) return {};
  const int identifier = index.column() + 1;
  if (!node->children.empty()) return identifier == 1 ? QString::fromStdString(node->item->text) : QString();
  switch (displayIndex_ + identifier) {
    case 1: return QString::fromStdString(node->item->col1());
    case 2: return QString::fromStdString(node->item->col2());
    case 3: return QString::fromStdString(node->item->col3());
    default: return QString();
  }
}

QVariant ComboItemTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return QString::number(section + 1);
}

Qt::ItemFlags ComboItemTreeModel::flags(const QModelIndex& index) const {
  const Node* node = nodeAt(index);
  if (!node) return Qt::NoItemFlags;
  return node->children.empty() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

}  // namespace orvanta
