// Tests of the class registry: lookups by name, selector and type, tables of
// rows, the generated demo registration, and the demo dependents tables
// against their pages.
#include "morvane/registry/registry.h"

#include <gtest/gtest.h>

#include <set>

#include "demo_classes.h"
#include "morvane/recalc/calculator.h"
#include "morvane/registry/registration_table.h"
#include "morvane/registry/service_container.h"
#include "morvane/script/genhelper.h"

namespace morvane {
namespace {

using WrongTableFn = int (*)();

class RegistryLookups : public ::testing::Test {
 protected:
  RegistryLookups() { registerDemoClasses(registry); }
  ClassRegistry registry;
};

TEST_F(RegistryLookups, FindsOnlyWhatIsRegistered) {
  const ClassEntry* demo = registry.find("DemoT22025");
  const ClassEntry* tables = registry.find("ReferenceDataT22025");
  ASSERT_NE(demo, nullptr);
  ASSERT_NE(tables, nullptr);
  struct Row {
    const char* name;
    bool found;
    bool expected;
  };
  const Row rows[] = {
      {"unknown class", registry.find("NoSuchT22025") != nullptr, false},
      {"class name without the year suffix", registry.find("Demo") != nullptr, false},
      {"page builder by page id", registry.pageBuilder("Demo") != nullptr, true},
      {"page builder of an unknown page", registry.pageBuilder("S1") != nullptr, false},
      {"builder by selector", demo->builder("Demo_Func:") != nullptr, true},
      {"builder selector without its colon", demo->builder("Demo_Func") != nullptr, false},
      {"a page class's scripts are bound by pointer, not registered",
       registry.script("DemoT22025", "Demo_Line120_Script:") != nullptr, false},
      {"script of an unknown class", registry.script("NoSuchT22025", "Demo_Line120_Script:") != nullptr, false},
      {"a builder is not a script", demo->script("Demo_Func:") != nullptr, false},
      {"table operation with its type", tables->operation<DependentsTableFn>("Demo_References") != nullptr, true},
      {"table operation fetched with the wrong type", tables->operation<WrongTableFn>("Demo_References") != nullptr, false},
      {"unknown table operation", tables->operation<DependentsTableFn>("S1_References") != nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.found, row.expected);
  }
}

TEST_F(RegistryLookups, PageIdsAreThoseOfClassesWithABuilder) {
  // A class with the year's suffix but no builder of its own name is no page.
  registry.add("OrphanT22025").addOperation("Other_Func:", +[](Document&) -> Page* { return nullptr; });
  registry.add("Unsuffixed").addOperation("Unsuffixed_Func:", +[](Document&) -> Page* { return nullptr; });
  EXPECT_EQ(registry.pageIds(), (std::vector<std::string>{"DemoCopy", "Demo"})) << "by class name";
}

TEST(RegistryPages, BuiltPagesAreThePageClassesWithTheirBuilder) {
  ClassRegistry registry;
  const PageBuilderFn builder = [](Document& doc) { return GenHelper::initPageDocument(doc, {.Name = "P"}); };
  registry.add("PT22025").addOperation("P_Func:", builder);
  registry.add("AbcT22025").addOperation("Abc_Func:", builder);
  registry.add("OtherT22025").addOperation("Different_Func:", builder);  // not its own page's builder
  registry.add("Q").addOperation("Q_Func:", builder);                    // no year suffix
  registry.add("T22025").addOperation("_Func:", builder);                // the suffix alone names no page
  const DependentsTableFn table = [] { return DependentsTable{}; };
  registry.add(kDependentsClass).addOperation("P_References", table);
  EXPECT_EQ(registry.pageIds(), (std::vector<std::string>{"Abc", "P"}));
}

TEST_F(RegistryLookups, PageClassesHoldTheirBuilderAndOtherClassesEveryFunction) {
  EXPECT_EQ(registry.size(), 3u);
  struct Row {
    const char* className;
    std::size_t operations;
  };
  const Row rows[] = {
      {"DemoT22025", 1},           // its builder Demo_Func: only, not its eight scripts
      {"DemoCopyT22025", 1},       // its builder DemoCopy_Func: only, not its three scripts
      {"ReferenceDataT22025", 2},  // Demo_References and DemoCopy_References
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    const ClassEntry* entry = registry.find(row.className);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size(), row.operations);
  }
  EXPECT_NE(registry.pageBuilder("DemoCopy"), nullptr);
  EXPECT_NE(registry.find("ReferenceDataT22025")->operation<DependentsTableFn>("DemoCopy_References"), nullptr);
}

TEST_F(RegistryLookups, RegisteringTwiceKeepsOneEntryPerClass) {
  const ClassEntry* before = registry.find("DemoT22025");
  registerDemoClasses(registry);
  EXPECT_EQ(registry.size(), 3u);
  EXPECT_EQ(registry.find("DemoT22025"), before);
  EXPECT_EQ(before->size(), 1u);
}

// --- Tables of rows, as the generators write them, and operations added one
// by one.

Page* buildNothing(Document&) { return nullptr; }
void scriptA(ExecutionContext&) {}
void scriptB(ExecutionContext&) {}
int answer() { return 42; }

constexpr BuilderRow kBuilders[] = {{"ProbeT22025", "Probe_Func:", &buildNothing}};
constexpr auto kScriptA = &scriptA;
constexpr auto kAnswer = &answer;
constexpr OperationRow kOperations[] = {
    {"ConstantsT22025", "ScrA:", {&typeid(kScriptA), &kScriptA}},
    {"ConstantsT22025", "answer", {&typeid(kAnswer), &kAnswer}},
};
constexpr RegistrationTable kTable{kBuilders, kOperations};

TEST(RegistrationTables, RowsAreFoundOnlyUnderTheirClassSelectorAndType) {
  ClassRegistry registry;
  registry.addTable(kTable);
  registry.addTable(RegistrationTable{});  // an empty table adds nothing
  ASSERT_EQ(registry.size(), 2u);
  const ClassEntry* constants = registry.find("ConstantsT22025");
  ASSERT_NE(constants, nullptr);
  using AnswerFn = int (*)();
  EXPECT_EQ(registry.pageBuilder("Probe"), &buildNothing);
  EXPECT_EQ(registry.script("ConstantsT22025", "ScrA:"), &scriptA);
  EXPECT_EQ(constants->operation<AnswerFn>("answer")(), 42);
  struct Row {
    const char* name;
    bool found;
  };
  const Row absent[] = {
      {"a script fetched as another type", constants->operation<AnswerFn>("ScrA:") != nullptr},
      {"an operation fetched as a script", constants->script("answer") != nullptr},
      {"an operation fetched as a builder", constants->builder("answer") != nullptr},
      {"a selector of another class", registry.script("ProbeT22025", "ScrA:") != nullptr},
      {"an unknown selector", constants->operation<AnswerFn>("question") != nullptr},
      {"an unknown class", registry.script("NoSuchT22025", "ScrA:") != nullptr},
  };
  for (const Row& row : absent) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.found);
  }
}

TEST(RegistrationTables, ALaterOperationReplacesOneOfTheSameSelector) {
  ClassRegistry registry;
  registry.addTable(kTable);
  ClassEntry& constants = registry.add("ConstantsT22025");
  constants.addOperation("ScrA:", &scriptB);
  EXPECT_EQ(constants.script("ScrA:"), &scriptB);
  constants.addOperation(std::string("answer"), &scriptA);  // another type under the same selector
  EXPECT_EQ(constants.operation<int (*)()>("answer"), nullptr);
  EXPECT_EQ(constants.script("answer"), &scriptA);
  registry.addTable(kTable);  // the table's rows again
  EXPECT_EQ(constants.script("ScrA:"), &scriptA);
  EXPECT_EQ(constants.size(), 2u);
}

TEST(ServiceContainerNames, ClassNameForTheYearAppendsTheSuffix) {
  EXPECT_EQ(ServiceContainer::formatClassNameForYear("MapFileLoader"), "MapFileLoaderT22025");
  EXPECT_EQ(ServiceContainer::formatClassNameForYear("T2_1"), "T2_1T22025");
  EXPECT_EQ(&ServiceContainer::container(), &ServiceContainer::container());
}

// Every dependent a demo table names is an element of its page, no row names
// a page twice, and no row names its own key on its own page.
TEST(DemoDependentsTables, RowsNameRealElementsAndNeverTheirOwnKey) {
  ClassRegistry registry;
  registerDemoClasses(registry);
  Document doc;
  std::map<std::string, const Page*, std::less<>> pages;
  for (const char* pageId : {"Demo", "DemoCopy"}) pages[pageId] = registry.pageBuilder(pageId)(doc);

  const ClassEntry* tables = registry.find(kDependentsClass);
  ASSERT_NE(tables, nullptr);
  for (const auto& [pageId, page] : pages) {
    SCOPED_TRACE(pageId);
    const DependentsTableFn makeTable = tables->operation<DependentsTableFn>(pageId + "_References");
    ASSERT_NE(makeTable, nullptr);
    const DependentsTable table = makeTable();
    ASSERT_FALSE(table.rows().empty());
    for (const auto& [key, groups] : table.rows()) {
      SCOPED_TRACE(key);
      EXPECT_NE(page->find(key), nullptr);
      std::set<std::string> pagesInRow;
      for (const DependentsGroup& group : groups) {
        EXPECT_TRUE(pagesInRow.insert(group.pageId).second) << "page named twice: " << group.pageId;
        const auto dependentPage = pages.find(group.pageId);
        ASSERT_NE(dependentPage, pages.end());
        for (const std::string& field : group.fields) {
          EXPECT_NE(dependentPage->second->find(field), nullptr) << group.pageId << "." << field;
          EXPECT_FALSE(group.pageId == pageId && field == key) << "a row names its own key";
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvane
