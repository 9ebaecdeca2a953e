// The class registry: classes of the forms library and their operations,
// found by name.
#include "morvane/registry/registry.h"

#include "morvane/registry/service_container.h"

namespace morvane {

ScriptFn ClassEntry::script(std::string_view selector) const {
  auto it = scripts_.find(selector);
  return it == scripts_.end() ? nullptr : it->second;
}

PageBuilderFn ClassEntry::builder(std::string_view selector) const {
  auto it = builders_.find(selector);
  return it == builders_.end() ? nullptr : it->second;
}

ClassEntry& ClassRegistry::add(std::string_view className) {
  auto it = classes_.find(className);
  if (it == classes_.end()) {
    it = classes_.emplace(std::string(className), ClassEntry(std::string(className))).first;
  }
  return it->second;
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

ScriptFn ClassRegistry::script(std::string_view className, std::string_view selector) const {
  const ClassEntry* entry = find(className);
  return entry == nullptr ? nullptr : entry->script(selector);
}

}  // namespace morvane
