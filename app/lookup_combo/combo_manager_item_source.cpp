// Combo box items from the combo manager, flattened for the page views.
#include "lookup_combo/combo_manager_item_source.h"

#include "morvane/registry/service_container.h"

namespace orvanta {
namespace {

void appendRows(const std::vector<morvane::ComboItem>& items, std::vector<morvane::views::ComboItem>& rows) {
  for (const morvane::ComboItem& item : items) {
    if (item.group) {
      appendRows(item.childeren, rows);
    } else {
      rows.push_back({.code = item.code, .text = item.text});
    }
  }
}

}  // namespace

ComboManagerItemSource::ComboManagerItemSource(morvane::ComboManager manager) : manager_(std::move(manager)) {}

const ComboManagerItemSource& ComboManagerItemSource::shared() {
  static const ComboManagerItemSource source(
      morvane::ComboManager::fromRegistry(morvane::ServiceContainer::container().registry()));
  return source;
}

std::vector<morvane::views::ComboItem> ComboManagerItemSource::items(std::string_view collectionName,
                                                                     morvane::views::PageLanguage language) const {
  const auto key = std::make_pair(std::string(collectionName), language);
  if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
  std::vector<morvane::views::ComboItem> rows;
  const bool french = language == morvane::views::PageLanguage::French;
  appendRows(manager_.items(collectionName, french ? "French" : "English"), rows);
  return cache_.emplace(key, std::move(rows)).first->second;
}

std::string ComboManagerItemSource::storedPart(const morvane::ComboItem& item, int valueIndex) {
  return valueIndex == 1 ? item.text : item.code;
}

}  // namespace orvanta
