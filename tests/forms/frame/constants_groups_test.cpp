// The constant scripts (mid-year dates, leap year, sales-tax rates of the
// preparer's province) and the form groups.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "frame/tables/ConstantScriptsT22025.h"
#include "frame/tables/GroupsT22025.h"
#include "frame_fixture.h"
#include "morvane/script/package_data.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::Value;

struct SystemValue {
  const char* key;
  Value value;
};

// Runs a constant script, found by its selector, on a return with the given
// system values, and gives what it assigned.
Value constantValue(const char* selector, const std::vector<SystemValue>& systemValues) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  const morvane::ScriptFn script = registry.script("ConstantScriptsT22025", selector);
  EXPECT_NE(script, nullptr) << selector;
  morvane::Document doc;
  for (const SystemValue& value : systemValues) doc.setSystemValue(value.key, value.value);
  morvane::ReturnServices services{.document = &doc};
  return morvane::runScript(services, {}, script).result();
}

Value decimal(const char* text) { return Value(*Decimal::parse(text)); }

TEST(ConstantScripts, DatesAroundJulyFollowTheLeapYearFlag) {
  struct Row {
    const char* name;
    const char* selector;
    std::vector<SystemValue> systemValues;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    { "after July, fixed",                "ScrConstDateAfterjuly:",      {},                               "2011.182" },
    { "after June 2010, fixed",           "ScrConstDateAfterJune2010:",  {{"bFYisLeap", decimal("1")}},    "2010.184" },
    { "before July, leap year",           "ScrConstDateBeforeJuly:",     {{"bFYisLeap", decimal("1")}},    "2011.182" },
    { "before July, common year",         "ScrConstDateBeforeJuly:",     {{"bFYisLeap", decimal("0")}},    "2011.181" },
    { "before July, flag unset",          "ScrConstDateBeforeJuly:",     {},                               "2011.181" },
    { "before July 2010, leap year",      "ScrConstDateBeforejuly2010:", {{"bFYisLeap", decimal("1")}},    "2010.182" },
    { "before July 2010, common year",    "ScrConstDateBeforejuly2010:", {{"bFYisLeap", decimal("0")}},    "2010.181" },
    { "before July 2010, negative flag",  "ScrConstDateBeforejuly2010:", {{"bFYisLeap", decimal("-1")}},   "2010.181" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Value value = constantValue(row.selector, row.systemValues);
    EXPECT_EQ(value.asDecimal().toString(), row.expected);
  }
}

TEST(ConstantScripts, LeapYearFollowsTheYearOfTheReturn) {
  struct Row {
    const char* name;
    std::vector<SystemValue> systemValues;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    { "2024, divisible by 4",       {{"YOR", decimal("2024")}}, true  },
    { "2025, common",               {{"YOR", decimal("2025")}}, false },
    { "2000, divisible by 400",     {{"YOR", decimal("2000")}}, true  },
    { "1900, century not by 400",   {{"YOR", decimal("1900")}}, false },
    { "year as text",               {{"YOR", Value("2028")}},   true  },
    { "unset",                      {},                         false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Value value = constantValue("ScrConstIsLeapYear:", row.systemValues);
    EXPECT_TRUE(value.holdsBool());
    EXPECT_EQ(value.asBool(), row.expected);
  }
}

TEST(ConstantScripts, SalesTaxRatesFollowThePreparersProvince) {
  struct Row {
    const char* province;  // "PProv"
    const char* gst;
    const char* hst;
  };
  // Every jurisdiction code, by name; the two rates are never both non-zero.
  // clang-format off
  const Row rows[] = {
    { "Newfoundland and Labrador",     "0",    "0.15" },  // 1
    { "Nova Scotia",                   "0",    "0.15" },  // 2
    { "New Brunswick",                 "0",    "0.15" },  // 3
    { "Prince Edward Island",          "0",    "0.15" },  // 4
    { "Ontario",                       "0",    "0.13" },  // 5
    { "Manitoba",                      "0.05", "0"    },  // 6
    { "Saskatchewan",                  "0.05", "0"    },  // 7
    { "Alberta",                       "0.05", "0"    },  // 8
    { "British Columbia",              "0.05", "0"    },  // 9
    { "Yukon",                         "0.05", "0"    },  // 10
    { "Northwest Territories",         "0.05", "0"    },  // 11
    { "Multiple Jurisdictions",        "0",    "0"    },  // 12
    { "Quebec",                        "0.05", "0"    },  // 13
    { "Non Resident",                  "0",    "0"    },  // 15
    { "Nunavut",                       "0.05", "0"    },  // 19
    { "",                              "0",    "0"    },  // blank
    { "Atlantis",                      "0",    "0"    },  // names no province
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.province);
    const std::vector<SystemValue> province = {{"PProv", Value(row.province)}};
    EXPECT_EQ(constantValue("ScrConstGSTProvinces:", province).asDecimal(), *Decimal::parse(row.gst));
    EXPECT_EQ(constantValue("ScrConstHSTProvinces:", province).asDecimal(), *Decimal::parse(row.hst));
  }
}

TEST(ConstantScripts, RatesAreExactDecimals) {
  const std::vector<SystemValue> alberta = {{"PProv", Value("AB")}};
  EXPECT_EQ(constantValue("ScrConstGSTProvinces:", alberta).asDecimal().toString(), "0.05");
  const std::vector<SystemValue> ontario = {{"PProv", Value("ON")}};
  EXPECT_EQ(constantValue("ScrConstHSTProvinces:", ontario).asDecimal().toString(), "0.13");
}

class FormGroups : public ::testing::Test {
 protected:
  void SetUp() override { GroupsT22025::loadGroups(groups, groupOfForm); }

  FormGroupsById groups;
  GroupIdByForm groupOfForm;
};

TEST_F(FormGroups, ThirteenGroupsWithTheirMembersInOrder) {
  EXPECT_EQ(groups.size(), 13u);
  EXPECT_FALSE(groups.contains("G3"));
  struct Row {
    const char* id;
    std::vector<std::string> members;
  };
  const Row rows[] = {
      {"G2", {"S7", "S7_2", "S7_3", "S7_4"}},
      {"G13", {"T1135", "T1135_Part1", "T1135_Part2", "T1135_Part3", "T1135_Part4", "T1135_Part5", "T1135_Part6",
               "T1135_Part7"}},
      {"G14", {"S89a", "S89", "S89_2"}},
      {"G11", {"AT176", "AT176_2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    ASSERT_TRUE(groups.contains(row.id));
    const morvane::FormGroup& group = groups.at(row.id);
    EXPECT_EQ(group.id, row.id);
    EXPECT_EQ(group.exclusiveWith, "");
    EXPECT_EQ(group.memberForms, row.members);
  }
}

TEST_F(FormGroups, EveryMemberFormNamesItsOwnGroup) {
  std::size_t members = 0;
  for (const auto& [id, group] : groups) {
    for (const std::string& form : group.memberForms) {
      SCOPED_TRACE(form);
      EXPECT_EQ(groupOfForm.at(form), id);
      ++members;
    }
  }
  EXPECT_EQ(groupOfForm.size(), members);  // no form in two groups
  EXPECT_EQ(groupOfForm.at("T1135_Part3"), "G13");
  EXPECT_EQ(groupOfForm.at("S8Workchart"), "G6");
  EXPECT_FALSE(groupOfForm.contains("S89a_2"));
  EXPECT_FALSE(groupOfForm.contains("T2_1"));
}

// Members are form ids of the catalogues, not page ids; only the groups G1
// and G11 name forms that no catalogue of the tax year offers.
TEST_F(FormGroups, MembersAreCatalogueFormsButInTwoGroups) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  const std::unique_ptr<morvane::PackageDataLoader> loader = morvane::makePackageDataLoader(registry);
  ASSERT_NE(loader, nullptr);
  std::set<std::string> catalogueForms;
  for (const char* jurisdiction :
       {"Alberta", "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
        "Northwest Territories", "Nova Scotia", "Nunavut", "Ontario", "Prince Edward Island", "Quebec",
        "Saskatchewan", "Yukon", "Non-Resident", "Multiple Jurisdiction"}) {
    const auto catalogue = loader->provincialPackageData(jurisdiction);
    for (const auto& held : *catalogue) catalogueForms.insert(held.first);
  }
  std::set<std::string> outsideTheCatalogues;
  for (const auto& [form, group] : groupOfForm) {
    if (!catalogueForms.contains(form)) outsideTheCatalogues.insert(group + " " + form);
  }
  const std::set<std::string> expected = {"G1 S552", "G1 S552_2", "G11 AT176", "G11 AT176_2"};
  EXPECT_EQ(outsideTheCatalogues, expected);
}

TEST_F(FormGroups, LoadingAgainReplacesTheGroupsAndKeepsOtherEntries) {
  groups["Mine"] = morvane::FormGroup{.id = "Mine"};
  groupOfForm["S7"] = "Mine";
  groupOfForm["Other"] = "Mine";
  GroupsT22025::loadGroups(groups, groupOfForm);
  EXPECT_EQ(groups.size(), 14u);
  EXPECT_EQ(groupOfForm.at("S7"), "G2");
  EXPECT_EQ(groupOfForm.at("Other"), "Mine");
}

}  // namespace
}  // namespace sabrenix
