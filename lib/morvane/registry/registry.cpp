// The class registry: classes of the forms library and their operations,
// found by name.
#include "morvane/registry/registry.h"

#include <cassert>

#include "morvane/registry/service_container.h"

namespace morvane {

const OperationRef* ClassEntry::find(std::string_view selector) const {
  auto it = operations_.find(selector);
  return it == operations_.end() ? nullptr : &it->second.operation;
}

void ClassEntry::put(std::string_view selector, OperationRef operation, std::shared_ptr<const void> owned) {
  assert(operation.type != nullptr && operation.slot != nullptr && "an operation needs its type and its pointer");
  auto it = operations_.find(selector);
  if (it == operations_.end()) it = operations_.emplace(std::string(selector), Stored{}).first;
  it->second = Stored{operation, std::move(owned)};
}

ClassEntry& ClassRegistry::add(std::string_view className) {
  auto it = classes_.find(className);
  if (it == classes_.end()) {
    it = classes_.emplace(std::string(className), ClassEntry(std::string(className))).first;
  }
  return it->second;
}

void ClassRegistry::addTable(const RegistrationTable& table) {
  for (const BuilderRow& row : table.builders) {
    add(row.className).addOperation(row.selector, OperationRef{&typeid(PageBuilderFn), &row.fn});
  }
  for (const OperationRow& row : table.operations) add(row.className).addOperation(row.selector, row.operation);
}

const ClassEntry* ClassRegistry::find(std::string_view className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : &it->second;
}

PageBuilderFn ClassRegistry::pageBuilder(std::string_view pageId) const {
  const ClassEntry* pageClass = find(ServiceContainer::formatClassNameForYear(pageId));
  if (pageClass == nullptr) return nullptr;
  return pageClass->builder(std::string(pageId) + "_Func:");
}

std::vector<std::string> ClassRegistry::pageIds() const {
  std::vector<std::string> pages;
  for (const auto& [className, entry] : classes_) {
    if (className.size() <= kClassSuffix.size() || !className.ends_with(kClassSuffix)) continue;
    std::string pageId = className.substr(0, className.size() - kClassSuffix.size());
    if (entry.builder(pageId + "_Func:") != nullptr) pages.push_back(std::move(pageId));
  }
  return pages;
}

ScriptFn ClassRegistry::script(std::string_view className, std::string_view selector) const {
  const ClassEntry* entry = find(className);
  return entry == nullptr ? nullptr : entry->script(selector);
}

}  // namespace morvane
