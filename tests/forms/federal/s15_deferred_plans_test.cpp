// Schedule 15 worked by hand: the deductible amount over copies, each row's
// completeness tests, and the fixed-width address the e-file takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s15_fixture.h"

namespace s15_deferred_plans_tests {

using morvane::Decimal;
using s15_fixture::PlansReturn;

// A registered pension plan of 12,000 and an employee profit-sharing plan of
// 3,000 with its trust; 10,000 deducted in the financial statements: line C
// is 15,000 - 10,000 = 5,000.
TEST(Schedule15Plans, DeductibleAmountIsContributionsAboveThoseDeducted) {
  PlansReturn r;
  r.key({{"S15", "S15Line1001", "1"}, {"S15", "S15Line2001", "12000"}, {"S15", "S15Line1002", "4"},
         {"S15", "S15Line2002", "3000"}, {"S15", "S15Line6002", "2"}, {"G9367", "G9367_8623", "10000"}});
  r.keyText("S15Line3001", "1234567");
  r.keyText("S15Line3002", "7654321");
  r.keyText("S15Line4002", "Staff Profit Trust");
  r.keyText("S15Line5002", "1 Main Street");
  r.keyText("S15Line5002b", "Ottawa");
  r.keyText("S15Line5002c", "ON");
  r.keyText("S15Line5002d", "K1A 0B1");
  r.calculate();
  r.expect({{"S15", "DIP15", "15000"}, {"S15", "S15LineB", "10000"}, {"S15", "DPSP15", "5000"},
            {"S15", "S15_4", "1"}, {"S15", "S15_39", "1"}, {"S15", "S15_74", "0"}, {"S15", "S15_69", "2"},
            {"S15", "InvalidS15", "0"}, {"S15", "IncludeT2S15", "1"}, {"S15", "S15_153", "1"}, {"S15", "S15_2", "1"}});
  const std::string record = r.text("S15", "S15_73");
  ASSERT_EQ(record.size(), 104u) << "two address lines and city at 30, province and country at 2, postal code at 10";
  EXPECT_EQ(record.substr(0, 13), "1 Main Street");
  EXPECT_EQ(record.substr(60, 6), "Ottawa");
  EXPECT_EQ(record.substr(90, 4), "ON  ") << "no country chosen leaves the record's country blank";
  EXPECT_EQ(record.substr(94, 7), "K1A 0B1");
  EXPECT_EQ(r.text("S15", "S15_66"), "CA") << "the country filed on its own line is Canada";
}

TEST(Schedule15Plans, IncompleteRowsMakeTheScheduleInvalid) {
  struct Case {
    const char* what;
    std::vector<sabrenix::testing::Entry> entries;
    const char* flag;
  };
  const std::vector<Case> cases = {
    {"amount without a type", {{"S15", "S15Line2001", "500"}}, "S15_149"},
    {"registered plan without its number", {{"S15", "S15Line1001", "2"}, {"S15", "S15Line2001", "500"}}, "S15_150"},
    {"profit-sharing plan without its trust", {{"S15", "S15Line1001", "4"}, {"S15", "S15Line2001", "500"}}, "S15_151"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlansReturn r;
    r.key(c.entries);
    r.calculate();
    EXPECT_TRUE(r.flag(c.flag));
    EXPECT_TRUE(r.flag("InvalidS15"));
  }
  // A pooled plan (type 5) needs no registration number.
  PlansReturn pooled;
  pooled.key({{"S15", "S15Line1001", "5"}, {"S15", "S15Line2001", "500"}});
  pooled.calculate();
  EXPECT_FALSE(pooled.flag("InvalidS15"));
}

// Line A runs over the copies; B above A leaves nothing to deduct.
TEST(Schedule15Plans, ContributionsRunOverCopies) {
  PlansReturn r(2);
  r.key({{"S15", "S15Line1001", "5"}, {"S15", "S15Line2001", "4000"}, {"G9367", "G9367_8623", "9000"}});
  r.key("S15", "S15Line1001", "5", 1);
  r.key("S15", "S15Line2001", "3000", 1);
  r.calculate();
  EXPECT_EQ(r.amount("S15", "DIP15", 0), Decimal(4000));
  EXPECT_EQ(r.amount("S15", "DIP15", 1), Decimal(7000));
  EXPECT_EQ(r.amount("S15", "DPSP15", 1), Decimal(0));
  EXPECT_EQ(r.amount("S15", "S15PageNo", 1), Decimal(2));
  EXPECT_FALSE(r.flag("S15_2", 1));
}

}  // namespace s15_deferred_plans_tests
