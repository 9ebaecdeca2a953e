// The format every field-dependents table of the library keeps, checked on
// every table the library registers, and which pages have one.
#include <gtest/gtest.h>

#include <set>

#include "library_tables.h"

namespace dependents_testing {
namespace {

bool isPlainName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

TEST(DependentsTablesFormat, EveryRowKeepsTheFormat) {
  const LibraryTables library;
  for (const auto& [page, table] : library.tables) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(library.isBuilt(page)) << "a page with a table has a builder";
    std::set<std::string> keys;
    for (const auto& [key, list] : table.rows()) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(isPlainName(key));
      EXPECT_TRUE(keys.insert(key).second) << "keys are unique";
      EXPECT_FALSE(list.empty()) << "a row holds at least one dependent";
      std::set<std::string> pages;
      for (const morvane::DependentsGroup& group : list) {
        EXPECT_TRUE(isPlainName(group.pageId));
        EXPECT_TRUE(pages.insert(group.pageId).second) << group.pageId << " stands twice in the row";
        EXPECT_FALSE(group.fields.empty()) << "no group lacks a field";
        std::set<std::string> fields;
        for (const std::string& field : group.fields) {
          EXPECT_TRUE(isPlainName(field));
          EXPECT_TRUE(fields.insert(field).second) << field << " stands twice in its group";
          EXPECT_FALSE(group.pageId == page && field == key) << "a row never names its own key";
        }
      }
    }
  }
}

TEST(DependentsTablesFormat, EachCallBuildsANewTableWithEqualRows) {
  const LibraryTables library;
  for (const auto& [page, table] : library.tables) {
    SCOPED_TRACE(page);
    const morvane::DependentsTable again = tableOf(library.registry, page);
    EXPECT_EQ(again.rows(), table.rows());
  }
}

TEST(DependentsTablesFormat, PagesWhoseFieldsHaveNoDependentHaveNoTable) {
  const LibraryTables library;
  for (std::string_view page : kPagesWithoutTable) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(library.tables.contains(std::string(page)));
  }
}

}  // namespace
}  // namespace dependents_testing
