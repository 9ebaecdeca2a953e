// Filtering, sorting and cell values of the form list.
#include "workspace/form_list_model.h"

#include <QIcon>
#include <algorithm>

#include "common/tax_localization.h"
#include "kelsira/kelsira.h"
#include "workspace/form_search.h"
#include "workspace/workspace_icons.h"

namespace orvanta {
namespace {

QString columnText(const morvane::FormCatalogueEntry& entry, int column) {
  const bool english = kelsira::Kelsira::isEnglish();
  switch (column) {
    case FormListModel::kName:
      return QString::fromStdString(entry.name);
    case FormListModel::kTitle:
      return QString::fromStdString(english || entry.frTitle.empty() ? entry.title : entry.frTitle);
    default:
      return QString::fromStdString(english || entry.frDescription.empty() ? entry.description
                                                                           : entry.frDescription);
  }
}

}  // namespace

FormListModel::FormListModel(std::function<bool(const std::string&)> isFormLoaded, QObject* parent)
    : QAbstractTableModel(parent), isFormLoaded_(std::move(isFormLoaded)) {}

void FormListModel::setFullList(std::vector<Entry> entries) {
  beginResetModel();
  full_ = std::move(entries);
  shown_ = full_;
  endResetModel();
  sort(sortColumn_, sortOrder_);
}

void FormListModel::searchFilterChanged(const QString& text, const std::string& province) {
  if (full_.empty()) return;
  beginResetModel();
  if (text.trimmed().isEmpty()) {
    shown_ = full_;
  } else {
    // Best matches first; the catalogue gives no search weight, so matches
    // of one rank keep the catalogue's order.
    std::vector<std::pair<FormSearchMatch, Entry>> matches;
    for (const Entry& entry : full_) {
      const FormSearchMatch match = matchFormSearch(*entry, text, province);
      if (match != FormSearchMatch::None) matches.emplace_back(match, entry);
    }
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    shown_.clear();
    for (auto& [match, entry] : matches) shown_.push_back(std::move(entry));
  }
  endResetModel();
  if (text.trimmed().isEmpty()) sort(sortColumn_, sortOrder_);
}

void FormListModel::removeFromFullList(const std::string& formName) {
  std::erase_if(full_, [&](const Entry& entry) { return entry->name == formName; });
}

const morvane::FormCatalogueEntry* FormListModel::entryAt(int row) const {
  if (row < 0 || row >= static_cast<int>(shown_.size())) return nullptr;
  return shown_[static_cast<std::size_t>(row)].get();
}

void FormListModel::statusChanged() {
  if (!shown_.empty()) emit dataChanged(index(0, kStatus), index(rowCount() - 1, kStatus));
}

int FormListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int FormListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant FormListModel::data(const QModelIndex& index, int role) const {
  const morvane::FormCatalogueEntry* entry = entryAt(index.row());
  if (entry == nullptr) return {};
  if (index.column() == kStatus) {
    if (role != Qt::DecorationRole) return {};
    if (entry->isRequired) return WorkspaceIcons::goodMan();
    if (isFormLoaded_(entry->name)) return WorkspaceIcons::good();
    return {};
  }
  if (role == Qt::DisplayRole) return columnText(*entry, index.column());
  if (role == Qt::ToolTipRole) return columnText(*entry, kDescription);
  return {};
}

QVariant FormListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[] = {"", "titleFormColumn", "titleTitleColumn", "titleDescriptionColumn"};
  if (section <= kStatus || section > kDescription) return QString();
  return TaxLocalization::textForId(kTitles[section], "TaxReturnViewController");
}

void FormListModel::sort(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  emit layoutAboutToBeChanged();
  sortShown();
  emit layoutChanged();
}

void FormListModel::sortShown() {
  const bool ascending = sortOrder_ == Qt::AscendingOrder;
  const auto byName = [ascending](const Entry& a, const Entry& b) {
    return ascending ? a->name < b->name : b->name < a->name;
  };
  if (sortColumn_ == kStatus) {
    // The search text is not applied to a status sort.
    std::vector<Entry> present;
    std::vector<Entry> others;
    for (const Entry& entry : full_) {
      (entry->isRequired || isFormLoaded_(entry->name) ? present : others).push_back(entry);
    }
    std::stable_sort(present.begin(), present.end(), byName);
    std::stable_sort(others.begin(), others.end(), byName);
    shown_ = ascending ? present : others;
    const std::vector<Entry>& rest = ascending ? others : present;
    shown_.insert(shown_.end(), rest.begin(), rest.end());
    return;
  }
  const int column = sortColumn_;
  std::stable_sort(shown_.begin(), shown_.end(), [column, ascending](const Entry& a, const Entry& b) {
    const QString left = columnText(*a, column);
    const QString right = columnText(*b, column);
    return ascending ? left < right : right < left;
  });
}

}  // namespace orvanta
