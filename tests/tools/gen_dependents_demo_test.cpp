// The tables the build generates from the demonstration pages: equal to their
// hand-written tables, and covering every read a calculation of them makes.
#include <gtest/gtest.h>

#include <set>

#include "DemoCopyT22025.h"
#include "DemoT22025.h"
#include "ReferenceDataT22025.h"
#include "demo_classes.h"
#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "read_coverage.h"

// Generated at build time from the demonstration sources.
void registerDemoDependentsTables(morvane::ClassRegistry& registry);

namespace {

using morvane::Decimal;
using morvane::DependentsTable;
using morvane::Value;

// A row as page id -> set of fields: the order inside a row carries no meaning.
std::map<std::string, std::set<std::string>> groupsOf(const morvane::DependentsList& row) {
  std::map<std::string, std::set<std::string>> groups;
  for (const morvane::DependentsGroup& group : row) groups[group.pageId].insert(group.fields.begin(), group.fields.end());
  return groups;
}

// The rows of a table by key: only the first row's place carries meaning.
std::map<std::string, std::map<std::string, std::set<std::string>>> rowsOf(const DependentsTable& table) {
  std::map<std::string, std::map<std::string, std::set<std::string>>> rows;
  for (const auto& [key, row] : table.rows()) rows[key] = groupsOf(row);
  return rows;
}

TEST(GenDependentsDemo, GeneratedTablesEqualTheHandWrittenOnes) {
  morvane::ClassRegistry registry;
  registerDemoDependentsTables(registry);
  struct Case {
    const char* page;
    DependentsTable (*handWritten)();
    std::string_view designated;
  };
  const Case cases[] = {
      {"Demo", &demo::ReferenceDataT22025::Demo_References, demo::DemoT22025::designatedSourceField},
      {"DemoCopy", &demo::ReferenceDataT22025::DemoCopy_References, demo::DemoCopyT22025::designatedSourceField}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.page);
    const DependentsTable generated = dependents_testing::tableOf(registry, row.page);
    const DependentsTable expected = row.handWritten();
    ASSERT_FALSE(generated.rows().empty());
    EXPECT_EQ(generated.designatedSourceField(), expected.designatedSourceField());
    EXPECT_EQ(generated.designatedSourceField(), row.designated);
    EXPECT_EQ(rowsOf(generated), rowsOf(expected));
  }
}

TEST(GenDependentsDemo, EachCallBuildsANewEqualTable) {
  morvane::ClassRegistry registry;
  registerDemoDependentsTables(registry);
  const DependentsTable first = dependents_testing::tableOf(registry, "Demo");
  const DependentsTable second = dependents_testing::tableOf(registry, "Demo");
  EXPECT_EQ(first.rows(), second.rows());
  EXPECT_NE(&first, &second);
}

TEST(GenDependentsDemo, TablesCoverEveryReadOfACalculation) {
  morvane::ClassRegistry registry;
  registerDemoClasses(registry);
  registerDemoDependentsTables(registry);  // in place of the hand-written tables
  morvane::Document document("demo");
  morvane::Calculator calculator(document, registry);
  morvane::Tracer tracer(true);
  calculator.setTracer(&tracer);
  calculator.loadForm("Demo");
  calculator.loadForm("DemoCopy", {"DemoCopy"}, true);
  calculator.setCopyCount("DemoCopy", 3);
  calculator.setValue("Demo", "Line100", 0, Value(Decimal(1000)));
  calculator.setValue("Demo", "IsSmall", 0, Value(true));
  calculator.setValue("DemoCopy", "Amount", 2, Value(Decimal(40)));
  calculator.fullCalculation();

  ASSERT_FALSE(tracer.reads().empty());
  EXPECT_EQ(dependents_testing::uncoveredReads(tracer, registry), std::vector<std::string>{});
  // And recalculation through the generated tables reaches the slips' total.
  calculator.setValue("DemoCopy", "Amount", 0, Value(Decimal(100)));
  EXPECT_EQ(document.findPage("Demo")->cell("Line150", 0)->value.asDecimal(), Decimal(140));
}

}  // namespace
