// Tests of the application constants: names and types, default texts, and
// the script constants bound by the selector text of their scripts.
#include <gtest/gtest.h>

#include <map>

#include "package_fixture.h"

namespace forms {
namespace {

using testing::professionalLoader;

morvane::ConstantCollection loadConstants() {
  morvane::ConstantCollection constants;
  professionalLoader()->loadConstantCollection(constants);
  return constants;
}

TEST(ApplicationConstants, DeclareOneHundredSeventyFiveNamesOfFourTypes) {
  const morvane::ConstantCollection constants = loadConstants();
  ASSERT_EQ(constants.size(), 175u);
  std::map<std::string, std::size_t> perType;
  for (const auto& [name, constant] : constants) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(constant.name, name);
    ++perType[constant.type];
  }
  const std::map<std::string, std::size_t> expected = {
      {"String", 25}, {"Numeric", 32}, {"Application", 111}, {"Script", 7}};
  EXPECT_EQ(perType, expected);

  struct Row {
    const char* name;
    const char* type;
  };
  // clang-format off
  const Row rows[] = {
      {"$86",                            "String"},
      {"AccountNo",                      "String"},
      {"YBYOR",                          "String"},
      {"ABHProvRate",                    "Numeric"},
      {"bReturnChosen",                  "Numeric"},
      {"RepIdentity",                    "Numeric"},
      {"AFRInd",                         "Application"},
      {"T2_Rollforward_FLAG",            "Application"},
      {"IllegtimateOverridenCellsCount", "Application"},  // misspelling kept
      {"Province",                       "Application"},
      {"PROVINCE",                       "Application"},
      {"S3B",                            "Application"},
      {"YOR",                            "Application"},
      {"DateBeforejuly2010",             "Script"},
      {"IsLeapYear",                     "Script"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto it = constants.find(row.name);
    ASSERT_NE(it, constants.end());
    EXPECT_EQ(it->second.type, row.type);
  }
  EXPECT_FALSE(constants.contains("province"));
  EXPECT_FALSE(constants.contains("DateBeforeJuly2010"));
}

TEST(ApplicationConstants, DefaultsAreTextsAndEmptyButForNine) {
  struct Row {
    const char* name;
    const char* value;
  };
  // clang-format off
  const Row rows[] = {
      {"albertacertified",  "1"},
      {"BCRate",            "0.12"},
      {"bReturnChosen",     "1"},
      {"CPI2024",           "0.024"},
      {"CPI2025",           "0.023"},
      {"DaysinYOR",         "365"},
      {"LastEditedElement", "T5_Box10"},
      {"ProductCode",       "OR20"},
      {"TheYear",           "2006"},
  };
  // clang-format on
  morvane::ConstantCollection constants = loadConstants();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(constants[row.name].value, row.value);
    constants.erase(row.name);
  }
  for (const auto& [name, constant] : constants) {
    SCOPED_TRACE(name);
    EXPECT_EQ(constant.value, "");
    EXPECT_EQ(constant.script.name.empty(), constant.type != "Script");
  }
}

// A script constant names its script by the selector text "ScrConst" + name +
// ":", and the constant scripts' class answers every such selector.
TEST(ApplicationConstants, ScriptConstantsNameAScriptTheLibraryHolds) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  std::size_t scripts = 0;
  for (const auto& [name, constant] : loadConstants()) {
    if (constant.type != "Script") continue;
    SCOPED_TRACE(name);
    ++scripts;
    EXPECT_EQ(constant.script.name, "ScrConst" + name + ":");
    EXPECT_NE(registry.script("ConstantScriptsT22025", constant.script.name), nullptr);
  }
  EXPECT_EQ(scripts, 7u);
  const morvane::ConstantCollection constants = loadConstants();
  EXPECT_EQ(constants.at("DateBeforejuly2010").script.name, "ScrConstDateBeforejuly2010:");
  EXPECT_EQ(constants.at("GSTProvinces").script.name, "ScrConstGSTProvinces:");
}

TEST(ApplicationConstants, ASecondCallReplacesEntriesOfTheSameNameAndKeepsOthers) {
  morvane::ConstantCollection constants;
  constants["BCRate"] = morvane::ApplicationConstant{.name = "BCRate", .type = "Numeric", .value = "9"};
  constants["Other"] = morvane::ApplicationConstant{.name = "Other", .type = "String", .value = "kept"};
  const auto loader = professionalLoader();
  loader->loadConstantCollection(constants);
  loader->loadConstantCollection(constants);
  EXPECT_EQ(constants.size(), 176u);
  EXPECT_EQ(constants["BCRate"].value, "0.12");
  EXPECT_EQ(constants["Other"].value, "kept");
  EXPECT_EQ(constants["Province"].name, "Province");
  EXPECT_EQ(constants["PROVINCE"].name, "PROVINCE");
}

}  // namespace
}  // namespace forms
