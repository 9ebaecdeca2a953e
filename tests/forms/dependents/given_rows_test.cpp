// The generated tables against the reference rows, source fields and sizes of
// the forms, on the pages the library builds so far. A table is read as a
// map: only its first row, the designated source field's, has its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "federal/S12T22025.h"
#include "federal/SCH12_5T22025.h"
#include "federal/SCH12_6T22025.h"
#include "federal/SCH12_7T22025.h"
#include "federal/S1T22025.h"
#include "federal/S1_2T22025.h"
#include "federal/S1_3T22025.h"
#include "federal/S2T22025.h"
#include "federal/S2_2T22025.h"
#include "federal/S2_3T22025.h"
#include "federal/S2_4T22025.h"
#include "federal/S2_ST22025.h"
#include "federal/S5T22025.h"
#include "federal/S5_2T22025.h"
#include "federal/S5_3T22025.h"
#include "federal/S5_4T22025.h"
#include "federal/S5_5T22025.h"
#include "federal/S5_6T22025.h"
#include "federal/S5_7T22025.h"
#include "federal/S7T22025.h"
#include "federal/S7_1aT22025.h"
#include "federal/S7_1bT22025.h"
#include "federal/S7_2T22025.h"
#include "federal/S7_3T22025.h"
#include "federal/S7_4T22025.h"
#include "federal/S7_WorkChartT22025.h"
#include "federal/S3AT22025.h"
#include "federal/S3_2T22025.h"
#include "federal/S3BT22025.h"
#include "federal/S4NT22025.h"
#include "federal/S4T22025.h"
#include "federal/S4_1PT22025.h"
#include "federal/S4_4T22025.h"
#include "federal/SCH4_2T22025.h"
#include "federal/SCH4_3T22025.h"
#include "federal/Sch4_5T22025.h"
#include "federal/Sch4_6T22025.h"
#include "federal/Sch4_7T22025.h"
#include "federal/S6SummaryT22025.h"
#include "federal/S6T22025.h"
#include "federal/S6_2T22025.h"
#include "federal/S6_3T22025.h"
#include "federal/S6_4T22025.h"
#include "federal/S6W1T22025.h"
#include "federal/S6W2T22025.h"
#include "federal/S6W3T22025.h"
#include "federal/S6W4T22025.h"
#include "library_tables.h"
#include "federal/S8T22025.h"
#include "federal/S8SupT22025.h"
#include "federal/S8WorkchartT22025.h"
#include "federal/S8_14_1T22025.h"
#include "federal/S8_0T22025.h"
#include "federal/S8_2T22025.h"
#include "federal/S9T22025.h"
#include "federal/S11T22025.h"
#include "federal/S50T22025.h"
#include "federal/S141T22025.h"
#include "federal/S141_2T22025.h"
#include "federal/S13T22025.h"
#include "federal/S18T22025.h"
#include "federal/S18_2T22025.h"
#include "federal/S18_3T22025.h"
#include "federal/S18_4T22025.h"
#include "federal/S53T22025.h"
#include "federal/S53_2T22025.h"
#include "federal/S53_3T22025.h"
#include "federal/S53_4T22025.h"
#include "federal/S54T22025.h"
#include "federal/S54_2T22025.h"
#include "federal/S54_3T22025.h"
#include "federal/S54_4T22025.h"
#include "federal/S54_5T22025.h"
#include "federal/S55T22025.h"
#include "federal/S89_4T22025.h"
#include "federal/S89ValidityT22025.h"
#include "federal/S89a_1T22025.h"
#include "federal/S14T22025.h"
#include "federal/S15T22025.h"
#include "federal/S16T22025.h"
#include "federal/S16_2T22025.h"
#include "federal/S16_3T22025.h"
#include "federal/S21T22025.h"
#include "federal/S21_3T22025.h"
#include "federal/S21_4_1T22025.h"
#include "federal/S27_WST22025.h"
#include "federal/S27T22025.h"
#include "federal/S27_2T22025.h"
#include "federal/S27_3T22025.h"
#include "federal/S27_4T22025.h"
#include "federal/S27_5T22025.h"
#include "federal/S27_6T22025.h"
#include "federal/S27_7T22025.h"
#include "federal/S27_8T22025.h"
#include "federal/S27AT22025.h"
#include "federal/SCH33T22025.h"
#include "federal/SCH33_2T22025.h"
#include "federal/SCH33_3T22025.h"
#include "federal/S130_1T22025.h"
#include "federal/S130Workchart_1T22025.h"
#include "federal/S130_2T22025.h"
#include "federal/S130_3T22025.h"
#include "federal/S130_4T22025.h"
#include "federal/S130_5T22025.h"
#include "federal/S130_6T22025.h"
#include "federal/S130_7T22025.h"
#include "federal/S130_8T22025.h"
#include "federal/S130_9T22025.h"
#include "federal/S130_10T22025.h"
#include "federal/S130_11T22025.h"
#include "federal/S130_12T22025.h"
#include "federal/S130_13T22025.h"
#include "federal/S130_14T22025.h"
#include "federal/S31T22025.h"
#include "federal/S31_3T22025.h"
#include "federal/S31_4T22025.h"
#include "federal/S31_4bT22025.h"
#include "federal/S31_5T22025.h"
#include "federal/S31_6T22025.h"
#include "federal/S31_14T22025.h"
#include "t2/IDT22025.h"
#include "t2/T2_1T22025.h"
#include "t2/T2_2T22025.h"
#include "t2/T2_3T22025.h"
#include "t2/T2_4T22025.h"
#include "t2/T2_5T22025.h"
#include "t2/T2_6T22025.h"
#include "t2/T2_6_2T22025.h"
#include "t2/T2_7T22025.h"
#include "t2/T2_8T22025.h"

namespace dependents_testing {
namespace {

using Groups = std::map<std::string, std::set<std::string>>;

Groups groupsOf(const morvane::DependentsList* list) {
  Groups groups;
  if (list == nullptr) return groups;
  for (const morvane::DependentsGroup& group : *list) groups[group.pageId].insert(group.fields.begin(), group.fields.end());
  return groups;
}

Groups groupsOf(std::string_view text) {
  Groups groups;
  for (const auto& [page, fields] : parseGroups(text)) groups[page].insert(fields.begin(), fields.end());
  return groups;
}

// What of a row can stand in a generated row so far: the elements that the
// built pages describe, and whole groups of the unbuilt pages in `unbuilt`.
Groups restrictedTo(const Groups& groups, const LibraryTables& library, const std::set<std::string>& unbuilt) {
  Groups kept;
  for (const auto& [page, fields] : groups) {
    if (unbuilt.contains(page)) {
      kept.emplace(page, fields);
      continue;
    }
    if (!library.isBuilt(page)) continue;
    std::set<std::string> existing;
    for (const std::string& field : fields) {
      if (library.hasElement(page, field)) existing.insert(field);
    }
    if (!existing.empty()) kept.emplace(page, existing);
  }
  return kept;
}

std::size_t dependentCount(const Groups& groups) {
  std::size_t count = 0;
  for (const auto& [page, fields] : groups) count += fields.size();
  return count;
}

TEST(GivenDependentsRows, TheGivenDataAddsUp) {
  for (const GivenTable& table : allGivenTables()) {
    SCOPED_TRACE(table.page);
    const std::vector<std::string> sources = splitNames(table.sourceOrder);
    EXPECT_EQ(sources.size(), static_cast<std::size_t>(table.sourceFields));
    std::size_t groups = 0;
    std::size_t dependents = 0;
    std::set<std::string> keys;
    for (const GivenRow& row : table.rows) {
      EXPECT_NE(std::find(sources.begin(), sources.end(), row.key), sources.end()) << row.key;
      const Groups parsed = groupsOf(row.dependents);
      groups += parsed.size();
      dependents += dependentCount(parsed);
      EXPECT_TRUE(keys.emplace(row.key).second) << row.key << " is given twice";
    }
    if (table.everyRowGiven) {
      ASSERT_FALSE(table.rows.empty());
      EXPECT_EQ(table.rows.front().key, sources.front()) << "the designated source field's row comes first";
      EXPECT_EQ(keys, std::set<std::string>(sources.begin(), sources.end()));
      EXPECT_EQ(groups, static_cast<std::size_t>(table.groups));
      EXPECT_EQ(dependents, static_cast<std::size_t>(table.dependents));
    }
  }
}

bool isSourceField(const GivenTable& table, std::string_view key) {
  const std::vector<std::string> sources = splitNames(table.sourceOrder);
  return std::find(sources.begin(), sources.end(), key) != sources.end();
}

// A deviation on a source field whose row the reference leaves out has no
// row to change: it only widens the table's size (see the size check).
bool changesAGivenRow(const GivenTable& table, const ScriptDeviation& deviation) {
  const bool given = std::any_of(table.rows.begin(), table.rows.end(), [&](const GivenRow& row) { return row.key == deviation.key; });
  return given || table.everyRowGiven || !isSourceField(table, deviation.key);
}

// The reference rows of a table, as the library's scripts knowingly change them.
std::map<std::string, Groups> expectedRows(const GivenTable& table) {
  std::map<std::string, Groups> rows;
  for (const GivenRow& row : table.rows) rows[std::string(row.key)] = groupsOf(row.dependents);
  for (const ScriptDeviation& deviation : scriptDeviations()) {
    if (deviation.page != table.page || !changesAGivenRow(table, deviation)) continue;
    Groups& row = rows[std::string(deviation.key)];
    for (const auto& [page, fields] : groupsOf(deviation.added)) row[page].insert(fields.begin(), fields.end());
    for (const auto& [page, fields] : groupsOf(deviation.dropped)) {
      for (const std::string& field : fields) row[page].erase(field);
      if (row[page].empty()) row.erase(page);
    }
  }
  return rows;
}

// A row the scripts add to a table beyond its reference source fields.
bool isAddedRow(std::string_view page, std::string_view key) {
  const std::vector<ScriptDeviation> deviations = scriptDeviations();
  return std::any_of(deviations.begin(), deviations.end(), [&](const ScriptDeviation& deviation) {
    return deviation.page == page && deviation.key == key && !deviation.added.empty();
  });
}

// Each given row equals the generated row, both restricted to the elements
// the library's pages describe so far (and to the pages it never builds that
// the generated row names): the check tightens by itself as pages land, and
// holds whole once every element of a row exists.
TEST(GivenDependentsRows, GeneratedRowsEqualTheGivenOnesOnBuiltPages) {
  const LibraryTables library;
  for (const GivenTable& table : allGivenTables()) {
    if (!library.isBuilt(table.page)) continue;
    SCOPED_TRACE(table.page);
    const auto found = library.tables.find(std::string(table.page));
    for (const auto& [key, expected] : expectedRows(table)) {
      SCOPED_TRACE(key);
      const Groups generated = groupsOf(found == library.tables.end() ? nullptr : found->second.find(key));
      std::set<std::string> unbuilt;
      for (const auto& [page, fields] : generated) {
        if (!library.isBuilt(page)) unbuilt.insert(page);
      }
      EXPECT_EQ(restrictedTo(generated, library, unbuilt), restrictedTo(expected, library, unbuilt));
    }
  }
}

TEST(GivenDependentsRows, GeneratedTablesLeadWithTheDesignatedFieldAndKeyOnlySourceFields) {
  const LibraryTables library;
  for (const GivenTable& table : allGivenTables()) {
    const auto found = library.tables.find(std::string(table.page));
    if (found == library.tables.end()) continue;
    SCOPED_TRACE(table.page);
    const std::vector<std::string> sources = splitNames(table.sourceOrder);
    const std::string& designated = sources.front();
    if (found->second.find(designated) != nullptr) {
      EXPECT_EQ(found->second.designatedSourceField(), designated);
    }
    std::size_t rows = 0;
    std::size_t groups = 0;
    std::size_t dependents = 0;
    for (const auto& [key, list] : found->second.rows()) {
      if (std::find(sources.begin(), sources.end(), key) == sources.end()) {
        EXPECT_TRUE(isAddedRow(table.page, key)) << key << " is no source field of the table";
        continue;
      }
      ++rows;
      groups += list.size();
      for (const morvane::DependentsGroup& group : list) dependents += group.fields.size();
    }
    // The dependents the scripts knowingly add to source rows widen the reference size.
    std::size_t addedGroups = 0;
    std::size_t addedDependents = 0;
    for (const ScriptDeviation& deviation : scriptDeviations()) {
      if (deviation.page != table.page || !isSourceField(table, deviation.key)) continue;
      const Groups added = groupsOf(deviation.added);
      addedGroups += added.size();
      addedDependents += dependentCount(added);
    }
    EXPECT_LE(rows, static_cast<std::size_t>(table.sourceFields));
    EXPECT_LE(groups, static_cast<std::size_t>(table.groups) + addedGroups);
    EXPECT_LE(dependents, static_cast<std::size_t>(table.dependents) + addedDependents);
  }
}

TEST(GivenDependentsRows, PageClassesDeclareTheFirstSourceFieldOfTheirTable) {
  const std::pair<std::string_view, std::string_view> declared[] = {
      {"ID", sabrenix::IDT22025::designatedSourceField},
      {"T2_1", sabrenix::T2_1T22025::designatedSourceField},
      {"T2_2", sabrenix::T2_2T22025::designatedSourceField},
      {"T2_3", sabrenix::T2_3T22025::designatedSourceField},
      {"T2_4", sabrenix::T2_4T22025::designatedSourceField},
      {"T2_5", sabrenix::T2_5T22025::designatedSourceField},
      {"T2_6", sabrenix::T2_6T22025::designatedSourceField},
      {"T2_6_2", sabrenix::T2_6_2T22025::designatedSourceField},
      {"T2_7", sabrenix::T2_7T22025::designatedSourceField},
      {"T2_8", sabrenix::T2_8T22025::designatedSourceField},
      {"S1", sabrenix::S1T22025::designatedSourceField},
      {"S1_2", sabrenix::S1_2T22025::designatedSourceField},
      {"S1_3", sabrenix::S1_3T22025::designatedSourceField},
      {"S2_S", sabrenix::S2_ST22025::designatedSourceField},
      {"S2", sabrenix::S2T22025::designatedSourceField},
      {"S2_2", sabrenix::S2_2T22025::designatedSourceField},
      {"S2_3", sabrenix::S2_3T22025::designatedSourceField},
      {"S2_4", sabrenix::S2_4T22025::designatedSourceField},
      {"S7", sabrenix::S7T22025::designatedSourceField},
      {"S7_1a", sabrenix::S7_1aT22025::designatedSourceField},
      {"S7_1b", sabrenix::S7_1bT22025::designatedSourceField},
      {"S7_2", sabrenix::S7_2T22025::designatedSourceField},
      {"S7_3", sabrenix::S7_3T22025::designatedSourceField},
      {"S7_4", sabrenix::S7_4T22025::designatedSourceField},
      {"S7_WorkChart", sabrenix::S7_WorkChartT22025::designatedSourceField},
      {"S6", sabrenix::S6T22025::designatedSourceField},
      {"S6Summary", sabrenix::S6SummaryT22025::designatedSourceField},
      {"S6_2", sabrenix::S6_2T22025::designatedSourceField},
      {"S6_3", sabrenix::S6_3T22025::designatedSourceField},
      {"S6_4", sabrenix::S6_4T22025::designatedSourceField},
      {"S6W1", sabrenix::S6W1T22025::designatedSourceField},
      {"S6W2", sabrenix::S6W2T22025::designatedSourceField},
      {"S6W3", sabrenix::S6W3T22025::designatedSourceField},
      {"S6W4", sabrenix::S6W4T22025::designatedSourceField},
      {"S12", sabrenix::S12T22025::designatedSourceField},
      {"SCH12_5", sabrenix::SCH12_5T22025::designatedSourceField},
      {"SCH12_6", sabrenix::SCH12_6T22025::designatedSourceField},
      {"SCH12_7", sabrenix::SCH12_7T22025::designatedSourceField},
      {"S8_0", sabrenix::S8_0T22025::designatedSourceField},
      {"S8", sabrenix::S8T22025::designatedSourceField},
      {"S8_2", sabrenix::S8_2T22025::designatedSourceField},
      {"S8Workchart", sabrenix::S8WorkchartT22025::designatedSourceField},
      {"S8Sup", sabrenix::S8SupT22025::designatedSourceField},
      {"S8_14_1", sabrenix::S8_14_1T22025::designatedSourceField},
      {"S5", sabrenix::S5T22025::designatedSourceField},
      {"S5_2", sabrenix::S5_2T22025::designatedSourceField},
      {"S5_3", sabrenix::S5_3T22025::designatedSourceField},
      {"S5_4", sabrenix::S5_4T22025::designatedSourceField},
      {"S5_5", sabrenix::S5_5T22025::designatedSourceField},
      {"S5_6", sabrenix::S5_6T22025::designatedSourceField},
      {"S5_7", sabrenix::S5_7T22025::designatedSourceField},
      {"S3A", sabrenix::S3AT22025::designatedSourceField},
      {"S3_2", sabrenix::S3_2T22025::designatedSourceField},
      {"S3B", sabrenix::S3BT22025::designatedSourceField},
      {"S4", sabrenix::S4T22025::designatedSourceField},
      {"SCH4_2", sabrenix::SCH4_2T22025::designatedSourceField},
      {"SCH4_3", sabrenix::SCH4_3T22025::designatedSourceField},
      {"S4N", sabrenix::S4NT22025::designatedSourceField},
      {"S4_4", sabrenix::S4_4T22025::designatedSourceField},
      {"Sch4_5", sabrenix::Sch4_5T22025::designatedSourceField},
      {"Sch4_6", sabrenix::Sch4_6T22025::designatedSourceField},
      {"Sch4_7", sabrenix::Sch4_7T22025::designatedSourceField},
      {"S4_1P", sabrenix::S4_1PT22025::designatedSourceField},
      {"S9", sabrenix::S9T22025::designatedSourceField},
      {"S11", sabrenix::S11T22025::designatedSourceField},
      {"S50", sabrenix::S50T22025::designatedSourceField},
      {"S141", sabrenix::S141T22025::designatedSourceField},
      {"S141_2", sabrenix::S141_2T22025::designatedSourceField},
      {"S13", sabrenix::S13T22025::designatedSourceField},
      {"S14", sabrenix::S14T22025::designatedSourceField},
      {"S15", sabrenix::S15T22025::designatedSourceField},
      {"S16", sabrenix::S16T22025::designatedSourceField},
      {"S16_2", sabrenix::S16_2T22025::designatedSourceField},
      {"S16_3", sabrenix::S16_3T22025::designatedSourceField},
      {"S21", sabrenix::S21T22025::designatedSourceField},
      {"S21_3", sabrenix::S21_3T22025::designatedSourceField},
      {"S21_4_1", sabrenix::S21_4_1T22025::designatedSourceField},
      {"S27_WS", sabrenix::S27_WST22025::designatedSourceField},
      {"S27", sabrenix::S27T22025::designatedSourceField},
      {"S27_2", sabrenix::S27_2T22025::designatedSourceField},
      {"S27_3", sabrenix::S27_3T22025::designatedSourceField},
      {"S27_4", sabrenix::S27_4T22025::designatedSourceField},
      {"S27_5", sabrenix::S27_5T22025::designatedSourceField},
      {"S27_6", sabrenix::S27_6T22025::designatedSourceField},
      {"S27_7", sabrenix::S27_7T22025::designatedSourceField},
      {"S27_8", sabrenix::S27_8T22025::designatedSourceField},
      {"S27A", sabrenix::S27AT22025::designatedSourceField},
      {"SCH33", sabrenix::SCH33T22025::designatedSourceField},
      {"SCH33_2", sabrenix::SCH33_2T22025::designatedSourceField},
      {"SCH33_3", sabrenix::SCH33_3T22025::designatedSourceField},
      {"S130_1", sabrenix::S130_1T22025::designatedSourceField},
      {"S130Workchart_1", sabrenix::S130Workchart_1T22025::designatedSourceField},
      {"S130_2", sabrenix::S130_2T22025::designatedSourceField},
      {"S130_3", sabrenix::S130_3T22025::designatedSourceField},
      {"S130_4", sabrenix::S130_4T22025::designatedSourceField},
      {"S130_5", sabrenix::S130_5T22025::designatedSourceField},
      {"S130_6", sabrenix::S130_6T22025::designatedSourceField},
      {"S130_7", sabrenix::S130_7T22025::designatedSourceField},
      {"S130_8", sabrenix::S130_8T22025::designatedSourceField},
      {"S130_9", sabrenix::S130_9T22025::designatedSourceField},
      {"S130_10", sabrenix::S130_10T22025::designatedSourceField},
      {"S130_11", sabrenix::S130_11T22025::designatedSourceField},
      {"S130_12", sabrenix::S130_12T22025::designatedSourceField},
      {"S130_13", sabrenix::S130_13T22025::designatedSourceField},
      {"S130_14", sabrenix::S130_14T22025::designatedSourceField},
      {"S53", sabrenix::S53T22025::designatedSourceField},
      {"S53_2", sabrenix::S53_2T22025::designatedSourceField},
      {"S53_3", sabrenix::S53_3T22025::designatedSourceField},
      {"S53_4", sabrenix::S53_4T22025::designatedSourceField},
      {"S54", sabrenix::S54T22025::designatedSourceField},
      {"S54_2", sabrenix::S54_2T22025::designatedSourceField},
      {"S54_3", sabrenix::S54_3T22025::designatedSourceField},
      {"S54_4", sabrenix::S54_4T22025::designatedSourceField},
      {"S54_5", sabrenix::S54_5T22025::designatedSourceField},
      {"S55", sabrenix::S55T22025::designatedSourceField},
      {"S89_4", sabrenix::S89_4T22025::designatedSourceField},
      {"S89a_1", sabrenix::S89a_1T22025::designatedSourceField},
      {"S89Validity", sabrenix::S89ValidityT22025::designatedSourceField},
      {"S18", sabrenix::S18T22025::designatedSourceField},
      {"S18_2", sabrenix::S18_2T22025::designatedSourceField},
      {"S18_3", sabrenix::S18_3T22025::designatedSourceField},
      {"S18_4", sabrenix::S18_4T22025::designatedSourceField},
      {"S31", sabrenix::S31T22025::designatedSourceField},
      {"S31_3", sabrenix::S31_3T22025::designatedSourceField},
      {"S31_4", sabrenix::S31_4T22025::designatedSourceField},
      {"S31_4b", sabrenix::S31_4bT22025::designatedSourceField},
      {"S31_5", sabrenix::S31_5T22025::designatedSourceField},
      {"S31_6", sabrenix::S31_6T22025::designatedSourceField},
      {"S31_14", sabrenix::S31_14T22025::designatedSourceField},
  };
  const std::vector<GivenTable> given = allGivenTables();
  for (const auto& [page, field] : declared) {
    SCOPED_TRACE(page);
    const auto table = std::find_if(given.begin(), given.end(), [&](const GivenTable& t) { return t.page == page; });
    ASSERT_NE(table, given.end());
    EXPECT_EQ(field, splitNames(table->sourceOrder).front());
  }
}

TEST(GivenDependentsRows, RowsGivenGroupByGroupHoldTheirPages) {
  // Reference rows given as a list read by position; checked once
  // every page of the row exists. The groups' order carries no meaning.
  struct Case {
    const char* page;
    const char* key;
    std::vector<const char*> groupPages;
  };
  const Case cases[] = {
      {"ID", "ClientEmail", {"AT1_2"}},
      {"ID", "T2Line290Yes", {"Diags", "ID", "T2_4"}},
      {"S2", "IncludeT2S2", {"S2", "T2_2"}},
      {"S4", "IncludeT2S4", {"S4", "T2_2"}},
      {"T2_1", "PrintT200", {"T2_2", "T2_3", "T2_4", "T2_5", "T2_6", "T2_6_2", "T2_7", "T2_8"}},
      {"S5", "IncludeT2S5", {"S5", "S5Front", "T2_2"}},
  };
  const LibraryTables library;
  for (const Case& row : cases) {
    const bool everyPageBuilt = library.isBuilt(row.page) &&
                                std::all_of(row.groupPages.begin(), row.groupPages.end(),
                                            [&](const char* page) { return library.isBuilt(page); });
    if (!everyPageBuilt) continue;
    SCOPED_TRACE(std::string(row.page) + "." + row.key);
    const morvane::DependentsTable table = tableOf(library.registry, row.page);
    const morvane::DependentsList* list = table.find(row.key);
    ASSERT_NE(list, nullptr);
    std::set<std::string> pages;
    for (const morvane::DependentsGroup& group : *list) pages.insert(group.pageId);
    EXPECT_EQ(pages, std::set<std::string>(row.groupPages.begin(), row.groupPages.end()));
  }
}

}  // namespace
}  // namespace dependents_testing
