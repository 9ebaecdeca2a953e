// Schedule 3's dividends-paid page worked by hand: eligible and other
// dividends paid give the refund bases of T2 page 7, rows over several
// copies, Part 4, the payee checks and the inclusion of the schedule.
#include <gtest/gtest.h>

#include <string>

#include "s3_fixture.h"

namespace s3_paid_tests {

using s3_fixture::DividendsReturn;

struct Payee {
  const char* name;
  const char* businessNumber;
  const char* yearEnd;
  const char* paid;
  const char* eligible;
};

// The cells of payee row k (1 to 9) step by 9 from S3B_34 (year-end), S3B_35
// (column P) and S3B_36 (column Q).
void keyPayee(DividendsReturn& r, int copy, int k, const Payee& payee) {
  const std::string n = std::to_string(k);
  r.keyText("S3B", "Payee" + n, payee.name, copy);
  r.keyText("S3B", "PayeeBN" + n, payee.businessNumber, copy);
  if (*payee.yearEnd != '\0') r.key("S3B", "S3B_" + std::to_string(34 + 9 * (k - 1)), payee.yearEnd, copy);
  r.key("S3B", "S3B_" + std::to_string(35 + 9 * (k - 1)), payee.paid, copy);
  r.key("S3B", "S3B_" + std::to_string(36 + 9 * (k - 1)), payee.eligible, copy);
}

TEST(DividendsPaid, EligibleAndOtherDividendsGiveTheRefundBases) {
  DividendsReturn r;
  keyPayee(r, 0, 1, {"Holdco", "046454286RC0001", "2025.365", "10000", "4000"});
  r.key({{"S3B", "S3Line450", "5000"}, {"S3B", "S3Line450a", "1000"}});
  r.settle();
  // clang-format off
  r.expect({
    {"S3B", "S3ColumnD", "10000"}, {"S3B", "S3ColumnP", "4000"}, {"S3B", "S3ColumnD1", "4000"},
    {"S3B", "S3Line460", "15000"}, {"S3B", "S3Line465", "5000"}, {"S3B", "S3Line470", "10000"},
    // 5,000 x 0.3833333 and 10,000 x 0.3833333, unrounded, to amounts AA and DD.
    {"S3B", "S3BLine3A", "1916.6665"}, {"S3B", "S3BLine3B", "3833.333"},
    {"T2_6_2", "RDTOHLineAA", "1916.6665"}, {"T2_6_2", "RDTOHLineDD", "3833.333"},
    {"S3B", "S3DividendsPaidB", "15000"}, {"S3B", "S3Line500", "0"}, {"S3B", "IncludeT2S3B", "1"},
    {"S3A", "IncludeT2S3", "1"}, {"S3A", "PrintS3", "1"}, {"S3_2", "PrintS3_2", "1"}, {"S3B", "S3B_143", "1"},
    {"S3B", "payee1_Valid", "1"}, {"S3B", "S3B_145", "0"}, {"S3B", "S3BEligibleDividend", "0"},
    {"S3B", "S3BPageNo", "1"}, {"S3B", "S3B_30", "1"}, {"S3B", "S3B_102", "9"},
  });
  // clang-format on
}

TEST(DividendsPaid, EligibleDividendsAboveWhatWasPaidAreFlaggedAndLeaveNoNegativeBase) {
  DividendsReturn r;
  r.key({{"S3B", "S3Line450", "1000"}, {"S3B", "S3Line450a", "3000"}});
  r.settle();
  r.expect({{"S3B", "S3BEligibleDividend", "1"}, {"S3B", "S3Line470", "0"}, {"S3B", "S3BLine3B", "0"},
            {"S3B", "S3BLine3A", "1149.9999"}});
}

// Twelve payees fill the first copy and three rows of a second; the refund
// bases the return takes from the last copy count them all.
TEST(DividendsPaid, PayeesOverSeveralCopiesAllReachTheRefund) {
  DividendsReturn r;
  r.calc.setCopyCount("S3A", 2);
  for (int k = 1; k <= 9; ++k) keyPayee(r, 0, k, {"Holdco", "046454286RC0001", "2025.365", "1000", "0"});
  for (int k = 1; k <= 3; ++k) keyPayee(r, 1, k, {"Holdco", "046454286RC0001", "2025.365", "1000", "500"});
  r.settle();
  ASSERT_EQ(r.copies("S3A"), 2);
  EXPECT_EQ(r.amount("S3B", "S3B_30", 1), morvane::Decimal(10));
  EXPECT_EQ(r.amount("S3B", "S3BPageNo", 1), morvane::Decimal(2));
  EXPECT_EQ(r.amount("S3B", "S3ColumnD", 1), morvane::Decimal(12000));
  EXPECT_EQ(r.amount("S3B", "S3Line460", 1), morvane::Decimal(12000));
  EXPECT_EQ(r.amount("S3B", "S3Line465", 1), morvane::Decimal(1500));
  // 10,500 x 0.3833333 = 4,024.99965.
  r.expect({{"T2_6_2", "RDTOHLineDD", "4024.99965"}});
}

TEST(DividendsPaid, PartFourDeductsCapitalDividendsFromTheTotalPaid) {
  DividendsReturn r;
  keyPayee(r, 0, 1, {"Holdco", "046454286RC0001", "2025.365", "15000", "0"});
  r.key({{"S3B", "S3Line510", "2000"}});
  r.settle();
  r.expect({{"S3B", "S3B_138", "2000"}, {"S3B", "sanCalc113", "2000"}, {"S3B", "S3Line500", "17000"},
            {"S3B", "S3B_139", "15000"}, {"S3B", "S3DividendsPaidB", "15000"}, {"S3B", "S3B_127", "1"}});
}

// The row checks a diagnostic shows: dividends paid without a year-end, a
// number failing its check digit, a year-end outside the window.
TEST(DividendsPaid, IncompleteOrInvalidPayeesSetTheRowChecks) {
  struct Case {
    const char* label;
    Payee payee;
    const char* incomplete;
    const char* numberFails;
    const char* yearEndOut;
    const char* valid;
  };
  // clang-format off
  const Case cases[] = {
    {"complete",                 {"Holdco", "046454286RC0001", "2025.365", "1000", "0"}, "0", "0", "0", "1"},
    {"no year-end",              {"Holdco", "046454286RC0001", "",         "1000", "0"}, "1", "0", "0", "0"},
    {"no year-end, nothing paid", {"Holdco", "046454286RC0001", "",        "0",    "0"}, "0", "0", "0", "0"},
    {"failing check digit",      {"Holdco", "046454287RC0001", "2025.365", "1000", "0"}, "0", "1", "0", "0"},
    {"year-end before the year", {"Holdco", "046454286RC0001", "2024.200", "1000", "0"}, "0", "0", "1", "1"},
    {"empty row",                {"",       "",                "",         "0",    "0"}, "0", "0", "0", "1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    r.key({{"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"}});
    keyPayee(r, 0, 1, c.payee);
    r.settle();
    r.expect({{"S3B", "S3B_145", c.incomplete}, {"S3B", "Invalid_BN1", c.numberFails},
              {"S3B", "S3BYendError1", c.yearEndOut}, {"S3B", "payee1_Valid", c.valid}});
  }
}

TEST(DividendsPaid, DividendsDeclaredWithoutPayeesAreFlagged) {
  DividendsReturn r;
  r.key({{"G3849", "G3849_G3700", "5000"}});
  r.settle();
  r.expect({{"S3B", "BlankS3B", "1"}, {"S3B", "IncludeT2S3B", "0"}, {"S3A", "PrintS3", "0"}});
  r.key({{"S3B", "S3Line450", "5000"}});
  r.settle();
  r.expect({{"S3B", "BlankS3B", "0"}, {"S3B", "IncludeT2S3B", "1"}});
}

// Amount 2J, Part IV tax on eligible dividends from non-connected payers, to amount D on T2 page 7.
TEST(DividendsPaid, PartIVTaxOnEligibleDividendsReachesTheRefundableAccount) {
  DividendsReturn r;
  r.keyText("NonConnectedDividends_1", "NonConnectedName1", "Public Co");
  r.key("NonConnectedDividends_1", "NonConnectedRcvd1", "400");
  r.keyFlag("NonConnectedDividends_1", "NonConnectedC1", true);
  r.key("NonConnectedDividends_1", "NonConnectedValidRow1", "1");
  r.keyText("NonConnectedDividends_1", "NCDValidRowSeq", "00:01,");
  r.key({{"S3B", "S3Line2I", "50"}});
  r.settle();
  r.expect({{"S3B", "S3Line2H", "153"}, {"S3B", "S3Line2J", "103"}, {"T2_6_2", "RDTOHLineM", "103"}});
}

}  // namespace s3_paid_tests
