// The check that a calculation's reads are covered by the dependents tables:
// every field a script read lists the reader in its row.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "morvane/document/tables.h"
#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/services.h"

namespace dependents_testing {

/// The registered table of a page; an empty table when it has none.
inline morvane::DependentsTable tableOf(const morvane::ClassRegistry& registry, const std::string& pageId) {
  const morvane::ClassEntry* entry = registry.find(morvane::kDependentsClass);
  const auto fn = entry ? entry->operation<morvane::DependentsTableFn>(pageId + "_References") : nullptr;
  return fn ? fn() : morvane::DependentsTable{};
}

/// Whether the row names the element in the group of its page.
inline bool rowNames(const morvane::DependentsList* row, const std::string& page, const std::string& element) {
  if (row == nullptr) return false;
  return std::any_of(row->begin(), row->end(), [&](const morvane::DependentsGroup& group) {
    return group.pageId == page && std::find(group.fields.begin(), group.fields.end(), element) != group.fields.end();
  });
}

/// The traced reads that no table covers, as "Reader.Element reads Page.Field".
/// Passed over: reads by scripts bound to no element, a field's read of its
/// own key, and reads of pages the library does not build (they have no table).
inline std::vector<std::string> uncoveredReads(const morvane::Tracer& tracer,
                                               const morvane::ClassRegistry& registry) {
  std::set<std::string> uncovered;
  std::map<std::string, morvane::DependentsTable> tables;
  for (const morvane::TracedRead& read : tracer.reads()) {
    if (read.readerPage.empty() || read.readerElement.empty()) continue;
    if (read.readerPage == read.page && read.readerElement == read.field) continue;
    if (registry.pageBuilder(read.page) == nullptr) continue;
    auto table = tables.find(read.page);
    if (table == tables.end()) table = tables.emplace(read.page, tableOf(registry, read.page)).first;
    if (!rowNames(table->second.find(read.field), read.readerPage, read.readerElement)) {
      uncovered.insert(read.readerPage + "." + read.readerElement + " reads " + read.page + "." + read.field);
    }
  }
  return {uncovered.begin(), uncovered.end()};
}

}  // namespace dependents_testing
