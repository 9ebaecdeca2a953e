// The hand-kept dependents entries of the forms library: they read without a
// fault, and each GIFI list they give equals the library's own list table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/tables/ScheduleDataLoaderT22025.h"
#include "kept_entries.h"

namespace gen_dependents {
namespace {

std::vector<SourceFile> keptFiles() {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(FORMS_SOURCE_DIR "/dependents")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({entry.path().string(), text.str()});
  }
  return files;
}

TEST(GenDependentsKeptEntries, ListsHoldTheItemsOfTheLibrarysListTable) {
  const morvane::ScheduleLists lists = sabrenix::ScheduleDataLoaderT22025::loadScheduleData();
  std::vector<Problem> problems;
  for (const SourceFile& file : keptFiles()) {
    for (const KeptEntry& entry : parseKeptEntries(file, problems)) {
      if (entry.kind != KeptEntry::Kind::List) continue;
      SCOPED_TRACE(entry.head.front());
      const auto list = lists.find(entry.head.front());
      ASSERT_NE(list, lists.end()) << "no such list";
      std::vector<std::pair<std::string, std::string>> kept;
      for (const NamedGroup& group : entry.groups) {
        for (const std::string& element : group.names) kept.emplace_back(group.page, element);
      }
      std::vector<std::pair<std::string, std::string>> declared;
      for (const morvane::ScheduleItem& item : list->second) declared.emplace_back(item.page, item.element);
      EXPECT_EQ(kept, declared);
    }
  }
  EXPECT_EQ(problems, std::vector<Problem>{});
}

}  // namespace
}  // namespace gen_dependents
