// The forms library as the dependents generator indexes it: the names it
// takes for each built page's elements are those the page's builder makes,
// so that a read of any other name can be taken for a misspelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "library_index.h"
#include "morvane/document/document.h"
#include "morvane/registry/registry.h"
#include "sabrenix.h"

namespace gen_dependents {
namespace {

std::vector<SourceFile> librarySources() {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FORMS_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({entry.path().string(), text.str()});
  }
  return files;
}

TEST(GenDependentsLibrary, TheIndexSeesTheElementsEachBuiltPagesBuilderMakes) {
  const std::vector<SourceFile> sources = librarySources();
  const LibraryIndex index(sources, std::string(morvane::kClassSuffix));
  std::map<std::string, std::set<std::string>> indexed;
  for (const LocatedElement& located : index.elements()) {
    if (!located.element.name.empty()) indexed[located.page].insert(located.element.name);
  }
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  ASSERT_FALSE(index.builtPages().empty());
  for (const std::string& page : index.builtPages()) {
    SCOPED_TRACE(page);
    const morvane::PageBuilderFn builder = registry.pageBuilder(page);
    ASSERT_NE(builder, nullptr) << "a page the index takes for built has no registered builder";
    morvane::Document document(page);
    std::set<std::string> made;
    for (const morvane::Element& element : builder(document)->elements()) {
      if (!element.name().empty()) made.insert(element.name());
    }
    for (const std::string& name : made) EXPECT_TRUE(index.declares(page, name)) << name << " is made but not seen";
    for (const std::string& name : indexed[page]) EXPECT_TRUE(made.contains(name)) << name << " is seen but not made";
  }
}

}  // namespace
}  // namespace gen_dependents
