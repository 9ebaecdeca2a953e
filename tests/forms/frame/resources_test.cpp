// The library's resource files, found through the classes the application
// looks up by name, and names that could leave the resource folder refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "sabrenix.h"

namespace sabrenix {
namespace {

using PathForResource = std::optional<std::filesystem::path> (*)(std::string_view, std::string_view);

PathForResource lookUpThrough(const morvane::ClassRegistry& registry, std::string_view className) {
  const morvane::ClassEntry* entry = registry.find(className);
  return entry ? entry->operation<PathForResource>("pathForResource::") : nullptr;
}

class LibraryResources : public ::testing::Test {
 protected:
  void SetUp() override {
    registerSabrenixClasses(registry);
    notice = lookUpThrough(registry, "MapFileLoaderT22025");
    steps = lookUpThrough(registry, "ConstantScriptsT22025");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(steps, nullptr);
  }
  morvane::ClassRegistry registry;
  PathForResource notice = nullptr;
  PathForResource steps = nullptr;
};

TEST_F(LibraryResources, EveryNamedResourceIsFoundByNameAndType) {
  struct Row {
    const char* name;
    const char* type;
  };
  // clang-format off
  const Row rows[] = {
    { "t2-transform", "xsl"  }, { "header",    "html" }, { "footer",       "html" }, { "footerfr",   "html" },
    { "banner",       "html" }, { "bannerfr",  "html" }, { "theme.min",    "css"  }, { "cra-branding", "css" },
    { "sig-blk-en",   "svg"  }, { "sig-blk-fr", "svg" }, { "wmms-blk",     "svg"  }, { "favicon",    "ico"  },
    { "canada_flag",  "png"  }, { "Canada_logo_flag", "png" }, { "Canada_logo", "png" }, { "logo_ab", "png" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + "." + row.type);
    const std::optional<std::filesystem::path> path = notice(row.name, row.type);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->filename(), std::string(row.name) + "." + row.type);
    EXPECT_GT(std::filesystem::file_size(*path), 0u);
  }
  const std::optional<std::filesystem::path> background = steps("StepBackground", "png");
  ASSERT_TRUE(background.has_value());
  EXPECT_EQ(background->parent_path(), notice("t2-transform", "xsl")->parent_path());
  EXPECT_EQ(steps("favicon.ico", ""), notice("favicon", "ico"));  // the type inside the name
}

TEST_F(LibraryResources, UnknownAndUnsafeNamesGiveNothing) {
  struct Row {
    const char* name;
    std::string_view resource;
    std::string_view type;
  };
  // clang-format off
  const Row rows[] = {
    { "unknown name",          "no-such-file",          "xsl" },
    { "known name, wrong type", "t2-transform",         "html" },
    { "empty name",            "",                      "xsl" },
    { "parent folder",         "../CMakeLists",         "txt" },
    { "dots in the type",      "CMakeLists",            "./../../CMakeLists.txt" },
    { "absolute path",         "/etc/passwd",           "" },
    { "a folder",              "..",                    "" },
    { "back slash",            "..\\sabrenix",          "h" },
    { "embedded NUL",          std::string_view("header\0.x", 9), "html" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(notice(row.resource, row.type), std::nullopt);
  }
}

}  // namespace
}  // namespace sabrenix
