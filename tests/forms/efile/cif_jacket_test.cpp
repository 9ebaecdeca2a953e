// The T2 jacket's business-limit rows and signed lines on the fixture
// return, and the values that stop the filing text with form and line named.
#include <gtest/gtest.h>

#include "cif_fixture.h"

namespace cif_jacket_tests {

using sabrenix::cif_testing::CifReturn;

TEST(CifJacket, BusinessLimitRowsOneIsLeftOutWhenBlank) {
  CifReturn r;
  r.keySmallBusiness();
  r.text("T2_5", "T2Line495rep_3", "987654321RC0001");
  r.amount("T2_5", "T2Line5003", "20000");
  r.amount("T2_5", "T2Line5053", "100000");
  r.calc->fullCalculation();
  const auto records = r.records();
  // Rows 2 to 5 are written and numbered 1 to 4; row 3 carries its values.
  EXPECT_EQ(records.count("490#5"), 0u);
  EXPECT_EQ(records.at("490#1"), "");
  EXPECT_EQ(records.at("490#2"), "987654321RC0001");
  EXPECT_EQ(records.at("500#2"), "20000");
  EXPECT_EQ(records.at("505#2"), "100000");
  EXPECT_EQ(records.at("490#4"), "");
}

TEST(CifJacket, RowOneWrittenWhenItsBusinessNumberIsEntered) {
  CifReturn r;
  r.keySmallBusiness();
  r.text("T2_5", "T2Line495rep_1", "111222333RC0001");
  r.calc->fullCalculation();
  const auto records = r.records();
  EXPECT_EQ(records.at("490#1"), "111222333RC0001");
  EXPECT_EQ(records.at("490#5"), "");
}

TEST(CifJacket, NetLossFilesNegative) {
  CifReturn r;
  r.keySmallBusiness();
  r.amount("S1", "NetEarnings", "-42000");
  r.calc->fullCalculation();
  const auto records = r.records();
  EXPECT_EQ(records.at("300"), "-37000");
  EXPECT_EQ(records.at("360"), "0");
}

TEST(CifJacket, ValuesThatCannotBeWrittenStopTheText) {
  struct Case {
    const char* name;
    void (*key)(CifReturn&);
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"a name longer than 175 characters", [](CifReturn& r) { r.systemText("CompanyName", std::string(176, 'N')); },
       "002", "longer than 175"},
      {"a date outside the years the file takes", [](CifReturn& r) { r.amount("ID", "Line955", "1899.200"); }, "955",
       "out of range"},
      {"a net income of more than 13 digits", [](CifReturn& r) { r.amount("S1", "NetEarnings", "99999999999999"); },
       "300", "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CifReturn r;
    r.keySmallBusiness();
    c.key(r);
    r.calc->fullCalculation();
    const zorlith::CifFiling filing = r.filing();
    EXPECT_FALSE(filing.text.has_value());
    ASSERT_FALSE(filing.problems.empty());
    const zorlith::CifProblem& first = filing.problems.front();
    EXPECT_EQ(first.form, "200");
    EXPECT_EQ(first.line, c.line);
    EXPECT_NE(first.reason.find(c.reason), std::string::npos) << first.reason;
  }
}

}  // namespace cif_jacket_tests
