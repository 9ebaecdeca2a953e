// The Schedule 8 supplement: one copy per clean energy class with additions,
// linked to its workchart copy, and the checks of its rows and shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cca_fixture.h"

namespace s8sup_supplement_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;

// Class 8, class 43.1 with 50,000 of additions in 2025, class 43.2 without
// additions: the 43.1 class is Schedule 8's second class.
std::vector<ClassCopy> cleanEnergyClasses() {
  return {{"8", {{"S8W_FedUCCOpen", "1000"}}},
          {"43.1", {{"S8W_FedAcqCost", "50000"}, {"S8W_FedAcqDate", "2025.100"}}},
          {"43.2", {{"S8W_FedUCCOpen", "2000"}}}};
}

TEST(S8Supplement, OneCopyPerCleanEnergyClassWithAdditions) {
  CcaReturn r(cleanEnergyClasses());
  r.ratedCalc.setValue("S8Workchart", "sanUser39", 1, morvane::Value(std::string("Solar panels")));
  r.calculate();
  ASSERT_EQ(r.copies("S8Sup"), 1);
  EXPECT_EQ(r.text("S8Sup", "seeCalc383"), "43.1");
  EXPECT_EQ(r.text("S8Sup", "seeCalc384"), "Solar panels");
  cca_testing::expectAmounts(r, {{"S8Sup", "ValidS8Sup", "1"}, {"S8Workchart", "S8Workchartcnt", "2", 1},
                                 {"S8Workchart", "S8Workchartcnt", "0", 2}});

  std::vector<ClassCopy> two = cleanEnergyClasses();
  two[2].entries.push_back({"S8W_FedAcqCost", "3000"});
  two[2].entries.push_back({"S8W_FedAcqDate", "2025.200"});
  CcaReturn both(two);
  both.calculate();
  ASSERT_EQ(both.copies("S8Sup"), 2);
  EXPECT_EQ(both.text("S8Sup", "seeCalc383", 1), "43.2");
}

// Rows keyed as type / province / share, and what the checks say.
TEST(S8Supplement, RowsAreBlankOrCompleteAndSharesAddUpToTheWhole) {
  struct Row {
    const char* type;
    const char* province;
    const char* share;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    const char* tableInvalid;
    const char* sharesInvalid;
  };
  // clang-format off
  const Case cases[] = {
    {"all rows blank",                         {},                                                       "0", "0"},
    {"07/ON/60 % and 04/AB/40 %",              {{"07", "ON", "0.6"}, {"04", "AB", "0.4"}},               "0", "0"},
    {"07/ON/60 % alone: 60 % in all",          {{"07", "ON", "0.6"}},                                    "0", "1"},
    {"a type and a share without a province",  {{"07", "", "1"}},                                        "1", "0"},
    {"a share alone",                          {{"", "", "1"}},                                          "1", "0"},
    {"33.3 % + 33.3 % + 33.4 % is the whole",  {{"07", "ON", "0.333"}, {"07", "QC", "0.333"}, {"01", "AB", "0.334"}}, "0", "0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CcaReturn r(cleanEnergyClasses());
    r.calculate();
    ASSERT_EQ(r.copies("S8Sup"), 1);
    int n = 1;
    for (const Row& row : c.rows) {
      const std::string suffix = std::to_string(n++);
      r.keyText("S8Sup", ("S8Line301" + suffix).c_str(), row.type);
      r.keyText("S8Sup", ("S8Line302" + suffix).c_str(), row.province);
      r.key("S8Sup", ("S8Line303" + suffix).c_str(), row.share);
    }
    r.calculate();
    cca_testing::expectAmounts(r, {{"S8Sup", "S8SupValidTable", c.tableInvalid}, {"S8Sup", "S8SupValidPerc", c.sharesInvalid}});
    // A row with a share shows its class's position among Schedule 8's classes.
    EXPECT_EQ(r.text("S8Sup", "S8Line3001"), c.rows.empty() ? "" : "2");
  }
}

}  // namespace s8sup_supplement_tests
