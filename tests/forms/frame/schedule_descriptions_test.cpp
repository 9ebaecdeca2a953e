// The GIFI schedule lists (their items, and how the engine's schedule reads
// answer from them) and the element descriptions.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frame/tables/EleDescriptionLoaderT22025.h"
#include "frame/tables/ScheduleDataLoaderT22025.h"
#include "frame_fixture.h"
#include "morvane/registry/service_container.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::ScheduleItem;
using morvane::ScheduleLists;

TEST(ScheduleLists, EightyFiveListsOfSixHundredNinetySixItems) {
  const ScheduleLists lists = ScheduleDataLoaderT22025::loadScheduleData();
  EXPECT_EQ(lists.size(), 85u);
  std::size_t items = 0;
  std::set<std::string> codes;
  std::set<std::string> fields;
  for (const auto& [key, list] : lists) {
    SCOPED_TRACE(key);
    ASSERT_FALSE(list.empty());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ScheduleItem& item = list[i];
      EXPECT_EQ(item.itemNumber, std::to_string(i));
      EXPECT_EQ(item.page, list.front().page);
      if (i > 0) {
        EXPECT_LT(std::stoi(list[i - 1].engText), std::stoi(item.engText));
      }
      codes.insert(item.engText);
      fields.insert(item.page + "." + item.element);
    }
    items += list.size();
  }
  EXPECT_EQ(items, 696u);
  EXPECT_EQ(codes.size(), 696u);   // no code twice
  EXPECT_EQ(fields.size(), 696u);  // no field twice
}

TEST(ScheduleLists, TellingItemsCarryEveryArgument) {
  struct Row {
    const char* list;
    std::size_t item;
    const char* page;
    const char* element;
    const char* code;
  };
  // clang-format off
  const Row rows[] = {
    { "G1599",       0,  "G1599",   "G1599_1000",       "1000" },
    { "G1599_1_DFS", 4,  "G1599_1", "G1599_1360",       "1360" },
    { "G1599_1_TOT", 0,  "G1599_1", "G1599_1599",       "1599" },
    { "G3139_APAL",  0,  "G3139",   "G3139_G2600",      "2600" },
    { "G8299_G3",    0,  "G8299",   "G8299_8090total",  "8090" },
    { "G8299_1_G4",  12, "G8299_1", "G8299_8242_Total", "8242" },
    { "G9659_1_G2",  1,  "G9659_1", "G9571Total",       "9571" },
    { "G9898_1_G1",  48, "G9898_1", "G9898_G9870",      "9870" },
    { "G2008_1",     0,  "G2008_1", "G2008_1680",       "1680" },
    { "G9998_G1",    6,  "G9998",   "G9998_G7020",      "7020" },
    { "G9367_G1",    5,  "G9367",   "G9367_8570",       "8570" },
    { "G9367_G1",    2,  "G9367",   "G9367_8522total",  "8522" },
  };
  // clang-format on
  const ScheduleLists lists = ScheduleDataLoaderT22025::loadScheduleData();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.list) + " " + std::to_string(row.item));
    ASSERT_TRUE(lists.contains(row.list));
    ASSERT_LT(row.item, lists.at(row.list).size());
    const ScheduleItem& item = lists.at(row.list)[row.item];
    EXPECT_EQ(item.itemNumber, std::to_string(row.item));
    EXPECT_EQ(item.page, row.page);
    EXPECT_EQ(item.element, row.element);
    EXPECT_EQ(item.engText, row.code);
    EXPECT_EQ(item.frText, row.code);
    EXPECT_EQ(item.showDot, "False");
    EXPECT_EQ(item.engDesc, "EngDescription");
    EXPECT_EQ(item.frDesc, "FrDescription");
    EXPECT_EQ(item.dntShowRF, "False");
    EXPECT_EQ(item.format, std::nullopt);
  }
}

// A field is named after its page's base id (without a trailing "_1" or "_2")
// and its code, with "_" or "_G" between, the same way on every item of a
// page; nine hidden totals are named otherwise.
TEST(ScheduleLists, FieldsAreNamedAfterThePageAndTheCode) {
  const ScheduleLists lists = ScheduleDataLoaderT22025::loadScheduleData();
  std::map<std::string, std::string> joinOfPage;
  std::set<std::string> namedOtherwise;
  for (const auto& [key, list] : lists) {
    for (const ScheduleItem& item : list) {
      SCOPED_TRACE(key + " " + item.engText);
      std::string base = item.page;
      if (base.ends_with("_1") || base.ends_with("_2")) base.resize(base.size() - 2);
      std::string join;
      if (item.element == base + "_" + item.engText) join = "_";
      if (item.element == base + "_G" + item.engText) join = "_G";
      if (join.empty()) {
        namedOtherwise.insert(item.element);
        continue;
      }
      const auto [known, isNew] = joinOfPage.emplace(item.page, join);
      EXPECT_EQ(known->second, join) << item.page << " names its fields two ways";
    }
  }
  EXPECT_EQ(joinOfPage.size(), 22u);
  EXPECT_EQ(joinOfPage.at("G2008_1"), "_");
  EXPECT_EQ(joinOfPage.at("G9898_1"), "_G");
  EXPECT_EQ(namedOtherwise.size(), 9u);
  for (const std::string& element : namedOtherwise) {
    EXPECT_NE(element.find("otal"), std::string::npos) << element << " is not a total";
  }
}

TEST(ScheduleLists, ListsFollowNoRuleOnTheirCodes) {
  const ScheduleLists lists = ScheduleDataLoaderT22025::loadScheduleData();
  const auto codesOf = [&](const char* key) {
    std::vector<std::string> codes;
    for (const ScheduleItem& item : lists.at(key)) codes.push_back(item.engText);
    return codes;
  };
  EXPECT_EQ(codesOf("G9659_1_G1"), (std::vector<std::string>{"9540", "9541", "9542", "9544", "9545", "9546"}));
  EXPECT_EQ(codesOf("G2008_2").back(), "1921");
  EXPECT_EQ(codesOf("G2008_2_AD").back(), "1922");
  EXPECT_EQ(codesOf("G2008_LandDep"), (std::vector<std::string>{"1602"}));
  EXPECT_EQ(codesOf("G2008_1_AD").size(), 26u);
  EXPECT_EQ(codesOf("G2008_1_AD")[2], "1741");
}

// Reads of a list through the engine's schedule operations, on a return that
// holds the workchart page G1599 (the stand-in holds the first four codes).
class ScheduleReads : public ::testing::Test {
 protected:
  void SetUp() override {
    r.loadSource("G1599");
    r.calc.services().scheduleLists = &lists;
  }

  Decimal value(const char* key, double slot) { return context().GetSchValue(key, slot); }
  std::string text(const char* key, double slot) { return context().GetSchText(key, slot); }
  morvane::ExecutionContext context() { return morvane::ExecutionContext(r.calc.services(), {}); }

  testing::FrameReturn r;
  ScheduleLists lists = ScheduleDataLoaderT22025::loadScheduleData();
};

TEST_F(ScheduleReads, FilledItemsCloseUpFromSlotZero) {
  r.key("G1599", "G1599_1001", "250.50");
  r.key("G1599", "G1599_1003", "-40");
  EXPECT_EQ(value("G1599", 0), *Decimal::parse("250.50"));
  EXPECT_EQ(text("G1599", 0), "1001");
  EXPECT_EQ(value("G1599", 1), Decimal(-40));
  EXPECT_EQ(text("G1599", 1), "1003");
}

TEST_F(ScheduleReads, SlotsPastTheLastFilledItemGiveZeroAndEmptyText) {
  r.key("G1599", "G1599_1003", "7");
  struct Row {
    const char* name;
    const char* key;
    double slot;
  };
  // clang-format off
  const Row rows[] = {
    { "after the one filled item", "G1599",         1 },
    { "past the list's end",       "G1599",         8 },
    { "list with nothing filled",  "G1599_ACCR",    0 },
    { "one slot past G2008_Land",  "G2008_Land",    2 },
    { "one slot past G9898_1_G1",  "G9898_1_G1",    49 },
    { "negative slot",             "G1599",         -1 },
    { "no such list",              "G0000",         0 },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(value(row.key, row.slot), Decimal::zero());
    EXPECT_EQ(text(row.key, row.slot), "");
  }
}

TEST_F(ScheduleReads, FrenchReadsGiveTheSameCode) {
  r.key("G1599", "G1599_1000", "1");
  morvane::ServiceContainer::container().setLanguage("French");
  const std::string french = text("G1599", 0);
  morvane::ServiceContainer::container().setLanguage("English");
  EXPECT_EQ(french, "1000");
}

class ElementDescriptions : public ::testing::Test {
 protected:
  sabrenix::ElementDescriptions descriptions;
};

TEST_F(ElementDescriptions, LanguageCodeOneFilesFiftyOneFieldsOfFifteenPages) {
  EleDescriptionLoaderT22025::loadDesc(descriptions, 1);
  EXPECT_EQ(descriptions.size(), 15u);
  std::size_t fields = 0;
  for (const auto& [page, byField] : descriptions) fields += byField.size();
  EXPECT_EQ(fields, 51u);

  struct Row {
    const char* page;
    const char* field;
    const char* description;
  };
  // clang-format off
  const Row rows[] = {
    { "AT13",  "AT13_19",                "Proceeds of dispositions" },
    { "S8",    "CCAProceeds1",           "Proceeds of Dispositions" },
    { "G100",  "Prior_G100_3620",        "Shareholder's equity" },
    { "G125",  "Prior_G125_CostofSales", "Cost of sales" },
    { "G8299", "G8299_8096_A",           "T5Summary_1.T5_8096,T3Summary_1.T3_8096" },
    { "T2_1",  "T2_1_6",                 "{0}" },
    { "T2_6",  "T2_6_seeCalc450",        "Subtotal (Line B - Line C)" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.page) + "." + row.field);
    EXPECT_EQ(descriptions.at(row.page).at(row.field), row.description);
  }
  EXPECT_FALSE(descriptions.at("S1").contains("S1Line103"));
}

TEST_F(ElementDescriptions, OtherLanguageCodesLeaveTheTableAsGiven) {
  descriptions["Mine"]["Field"] = "kept";
  for (int code : {0, 2, -1, 1033}) {
    SCOPED_TRACE(code);
    EleDescriptionLoaderT22025::loadDesc(descriptions, code);
    EXPECT_EQ(descriptions.size(), 1u);
  }
}

TEST_F(ElementDescriptions, ALoadedPageIsReplacedAndOtherPagesStay) {
  descriptions["S1"]["Stale"] = "old";
  descriptions["Mine"]["Field"] = "kept";
  EleDescriptionLoaderT22025::loadDesc(descriptions, 1);
  EXPECT_EQ(descriptions.at("S1").size(), 2u);
  EXPECT_FALSE(descriptions.at("S1").contains("Stale"));
  EXPECT_EQ(descriptions.at("Mine").at("Field"), "kept");
  EXPECT_EQ(descriptions.size(), 16u);
}

}  // namespace
}  // namespace sabrenix
