// Tests of the written field-dependents tables: the row texts, their
// reading back by the engine, and the spreading of pages over the files.
#include <gtest/gtest.h>

#include <set>

#include "morvane/document/dependents_rows.h"
#include "tables_source.h"

namespace gen_dependents {
namespace {

const DependentsRow kThreeGroups{"T2Line290Yes",
                                 {{"Diags", {"SCCPCNotCdn", "SCCPCNotprivate", "Diags_8"}},
                                  {"ID", {"T2Line290No"}},
                                  {"T2_4", {"substantive"}}}};

TEST(GenDependentsTables, ARowIsOneTextTheEngineReadsBack) {
  const std::string text = dependentsText(kThreeGroups);
  EXPECT_EQ(text, "Diags SCCPCNotCdn SCCPCNotprivate Diags_8; ID T2Line290No; T2_4 substantive");
  const morvane::DependentsList read = morvane::readDependentsText(text);
  ASSERT_EQ(read.size(), kThreeGroups.groups.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].pageId, kThreeGroups.groups[i].page);
    EXPECT_EQ(read[i].fields, kThreeGroups.groups[i].names);
  }
}

TEST(GenDependentsTables, NamesARowTextCannotHoldAreRefused) {
  const char* names[] = {"Line 100", "Line100;", "Line\"100", "Line\\100", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_THROW(dependentsText({"Key", {{"ID", {"Line1", name}}}}), std::runtime_error);
    EXPECT_THROW(dependentsText({"Key", {{name, {"Line1"}}}}), std::runtime_error);
    EXPECT_THROW(tablesSources("registerTables", {{"ID", {{name, {{"ID", {"Line1"}}}}}}}, 1), std::runtime_error);
  }
  EXPECT_THROW(tablesSources("registerTables", {{"T2-1", {kThreeGroups}}}, 1), std::runtime_error);
  EXPECT_THROW(tablesSources("registerTables", {}, 0), std::runtime_error);
}

TEST(GenDependentsTables, EveryPageLandsInOneShardWhateverTheOtherPages) {
  const std::vector<DependentsTableText> tables = {
      {"ID", {kThreeGroups}}, {"T2_1", {kThreeGroups}}, {"T2_4", {kThreeGroups}}, {"S1", {kThreeGroups}}};
  constexpr std::size_t kShards = 3;
  const std::vector<generators::GeneratedFile> files = tablesSources("registerTables", tables, kShards);
  ASSERT_EQ(files.size(), kShards + 1);
  for (std::size_t shard = 0; shard < kShards; ++shard) {
    EXPECT_EQ(files[shard].name, "registerTables_shard" + std::to_string(shard) + ".cpp");
  }
  EXPECT_EQ(files.back().name, "registerTables.cpp");
  EXPECT_NE(files.back().text.find("&registerTables_shard2,"), std::string::npos);

  for (const DependentsTableText& table : tables) {
    SCOPED_TRACE(table.page);
    const std::size_t shard = shardOf(table.page, kShards);
    ASSERT_LT(shard, kShards);
    EXPECT_EQ(shardOf(table.page, kShards), shard);
    const std::string operation = "{\"ReferenceDataT22025\", \"" + table.page + "_References\", {&typeid(k" +
                                  table.page + "), &k" + table.page + "}}";
    for (std::size_t other = 0; other < kShards; ++other) {
      EXPECT_EQ(files[other].text.find(operation) != std::string::npos, other == shard) << "shard " << other;
    }
    // Alone, the page goes to the same file.
    const auto alone = tablesSources("registerTables", {table}, kShards);
    EXPECT_NE(alone[shard].text.find(operation), std::string::npos);
  }
  const std::string& idShard = files[shardOf("ID", kShards)].text;
  EXPECT_NE(idShard.find("constexpr morvane::DependentsRowText kIDRows[] = {\n"
                         "    {\"T2Line290Yes\", \"Diags SCCPCNotCdn SCCPCNotprivate Diags_8; ID T2Line290No; T2_4 "
                         "substantive\"},\n};\n"),
            std::string::npos);
  EXPECT_NE(idShard.find("morvane::DependentsTable ReferenceDataT22025::ID_References() { return "
                         "morvane::dependentsTableOf(kIDRows); }"),
            std::string::npos);
}

TEST(GenDependentsTables, AShardWithoutPagesIsAnEmptyTable) {
  const auto files = tablesSources("registerTables", {}, 2);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_NE(files[1].text.find("extern constexpr morvane::RegistrationTable registerTables_shard1{};"),
            std::string::npos);
}

}  // namespace
}  // namespace gen_dependents
