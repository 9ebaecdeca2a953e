// Combo manager: definitions from the item loader and the lookups over them.
#include "morvane/io/combo_manager.h"

#include <functional>

#include "morvane/registry/service_container.h"

namespace morvane {
namespace {

// The first item, depth first in list order, that `matches`.
const ComboItem* findItem(const std::vector<ComboItem>& items, const std::function<bool(const ComboItem&)>& matches) {
  for (const ComboItem& item : items) {
    if (!item.group && matches(item)) return &item;
    if (const ComboItem* inner = findItem(item.childeren, matches)) return inner;
  }
  return nullptr;
}

}  // namespace

ComboManager::ComboManager(std::unique_ptr<CombItemLoader> loader) : loader_(std::move(loader)) {}

ComboManager ComboManager::fromRegistry(const ClassRegistry& registry) {
  const ClassEntry* loaderClass = registry.find(kCombItemLoaderClass);
  const auto makeInstance = loaderClass ? loaderClass->operation<CombItemLoaderFactory>(kMakeInstance) : nullptr;
  return ComboManager(makeInstance ? makeInstance() : nullptr);
}

std::string ComboManager::comboXml(std::string_view comboName) const {
  return comboXml(comboName, ServiceContainer::container().language());
}

std::string ComboManager::comboXml(std::string_view comboName, std::string_view language) const {
  return loader_ ? loader_->comboXml(comboName, language) : std::string();
}

std::vector<ComboItem> ComboManager::dsFromXml(std::string_view xml) { return readComboDefinition(xml).items; }

std::vector<ComboItem> ComboManager::items(std::string_view comboName) const {
  return dsFromXml(comboXml(comboName));
}

std::vector<ComboItem> ComboManager::items(std::string_view comboName, std::string_view language) const {
  return dsFromXml(comboXml(comboName, language));
}

std::string ComboManager::textOfCode(std::string_view comboName, std::string_view code) const {
  const std::vector<ComboItem> all = items(comboName);
  const ComboItem* found = findItem(all, [&](const ComboItem& item) { return item.code == code; });
  if (found == nullptr && !code.empty()) {
    found = findItem(all, [&](const ComboItem& item) { return item.abbreviation == code; });
  }
  return found ? found->text : std::string();
}

std::string ComboManager::codeOfText(std::string_view comboName, std::string_view text) const {
  const std::string meant = repairDoubleEncodedText(text);
  const std::vector<ComboItem> all = items(comboName);
  const ComboItem* found = findItem(all, [&](const ComboItem& item) { return item.text == meant; });
  return found ? found->code : std::string();
}

std::string ComboManager::displayText(std::string_view collectionName, std::string_view code) const {
  return textOfCode(collectionName, code);
}

}  // namespace morvane
