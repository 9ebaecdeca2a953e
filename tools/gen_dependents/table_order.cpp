// Ordering the rows found into tables; a table is read as a map, so only its
// first row, the designated source field, carries meaning.
#include "table_order.h"

#include <algorithm>
#include <tuple>

namespace gen_dependents {
namespace {

std::vector<DependentsGroup> groupsOf(std::vector<ElementRef> dependents, const LibraryIndex& index) {
  std::stable_sort(dependents.begin(), dependents.end(), [&](const ElementRef& a, const ElementRef& b) {
    if (a.page != b.page) return a.page < b.page;
    return index.elementOrder(a.page, a.element) < index.elementOrder(b.page, b.element);
  });
  std::vector<DependentsGroup> groups;
  for (const ElementRef& dependent : dependents) {
    if (groups.empty() || groups.back().page != dependent.page) groups.push_back({dependent.page, {}});
    groups.back().names.push_back(dependent.element);
  }
  return groups;
}

}  // namespace

std::vector<DependentsTableText> orderTables(const FoundRows& rows, const LibraryIndex& index) {
  std::map<std::string, std::vector<const FoundRows::value_type*>> byPage;
  for (const auto& row : rows) {
    if (index.isBuilt(row.first.page)) byPage[row.first.page].push_back(&row);
  }
  std::vector<DependentsTableText> tables;
  for (auto& [page, pageRows] : byPage) {
    const std::string designated = index.designatedField(page);
    auto rank = [&](const std::string& key) {
      return std::make_tuple(key != designated, index.elementOrder(page, key), key);
    };
    std::sort(pageRows.begin(), pageRows.end(),
              [&](const auto* a, const auto* b) { return rank(a->first.element) < rank(b->first.element); });
    DependentsTableText table{page, {}};
    for (const auto* row : pageRows) table.rows.push_back({row->first.element, groupsOf(row->second, index)});
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace gen_dependents
