// The bonds worksheet worked by hand: a bond at a gain and one at a loss, the
// rows Schedule 6 page 2 lists and the rest, two pages, the print flag and
// the checks of entries.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6w3_bonds_worksheet_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(BondsWorksheet, BondsAtAGainAndAtALoss) {
  runCases({
    // Row 1: 1,000 - (700 + 50) = 250; row 2: 500 - (700 + 50) = -250.
    {"a gain and a loss",
     {{"S6W3", "S6BondsFace_1", "1000"}, {"S6W3", "S6W3_5", "1000"}, {"S6W3", "S6W3_6", "700"}, {"S6W3", "S6W3_7", "50"},
      {"S6W3", "S6W3_11", "500"}, {"S6W3", "S6W3_12", "700"}, {"S6W3", "S6W3_13", "50"}},
     {{"S6W3", "S6W3_8", "250"}, {"S6W3", "S6W3_14", "-250"}, {"S6W3", "S6W3_183", "1500"}, {"S6W3", "S6W3_186", "0"},
      {"S6W3", "BondsGains", "250"}, {"S6W3", "BondsLosses", "-250"}, {"S6W3", "S6W3GainsOnly", "250"}, {"S6W3", "S6W3LossOnly", "-250"},
      {"S6W3", "BondProceedsH", "0"}, {"S6_2", "Bonds1", "1000"}, {"S6_2", "S6_121", "250"}, {"S6Summary", "BondsG", "250"},
      {"S6Summary", "BondsL", "-250"}, {"S1", "S1_S7Line002", "125"}}},
    // Row 6 is the first row page 2 does not list.
    {"a bond on row 6",
     {{"S6W3", "S6W3_35", "3000"}, {"S6W3", "S6W3_36", "3500"}, {"S6W3", "S6W3_37", "20"}},
     {{"S6W3", "S6W3_38", "-520"}, {"S6W3", "BondProceedsH", "3000"}, {"S6W3", "BondBaseH", "3500"}, {"S6W3", "BondExpenseH", "20"},
      {"S6_2", "BondGains6", "-520"}}},
    {"proceeds that exactly cover cost and outlays",
     {{"S6W3", "S6W3_5", "750"}, {"S6W3", "S6W3_6", "700"}, {"S6W3", "S6W3_7", "50"}},
     {{"S6W3", "S6W3_8", "0"}, {"S6W3", "BondsGains", "0"}, {"S6W3", "BondsLosses", "0"}, {"S6W3", "S6W3_191", "0"}}},
  });
}

// A net gain of 300 on page 1 and a net loss of 300 on page 2.
TEST(BondsWorksheet, TwoPagesNetToNothing) {
  CapitalGainsReturn r;
  r.setCopies("S6W3", 2);
  r.key({{"S6W3", "S6W3_5", "1300"}, {"S6W3", "S6W3_6", "1000"}, {"S6W3", "S6W3_35", "400"}, {"S6W3", "S6W3_193", "yes"},
         {"T2_1", "PrintT2", "yes"}});
  r.key("S6W3", "S6W3_11", "700", 1);
  r.key("S6W3", "S6W3_12", "1000", 1);
  r.tick("S6W3", "S6W3_193");
  r.calculate();
  const struct {
    const char* field;
    int copy;
    int amount;
  } onCopies[] = {{"BondsPage", 1, 2},        {"S6W3_2", 1, 2},         {"BondGains", 0, 700},   {"BondGains", 1, 400},
                  {"BondsGains", 1, 700},     {"BondsLosses", 1, -300}, {"BondProceedsH", 0, 400}, {"BondProceedsH", 1, 1100},
                  {"BondProceeds", 1, 2400},  {"S6W3GainsOnly", 1, 700}, {"S6W3LossOnly", 1, -300}};
  for (const auto& row : onCopies) {
    EXPECT_TRUE(r.amount("S6W3", row.field, row.copy) == morvane::Decimal(row.amount)) << row.field << " on copy " << row.copy;
  }
  r.expect({{"S6_2", "BondProceeds6", "1100"}, {"S6_2", "Bonds320", "2400"}, {"S6Summary", "BondsG", "700"}, {"S6Summary", "BondsL", "-300"}});
}

TEST(BondsWorksheet, PrintsOnceTheRunningProceedsAreNotNil) {
  CapitalGainsReturn r;
  r.setCopies("S6W3", 2);
  r.key({{"S6W3", "S6W3_5", "100"}, {"T2_1", "PrintT2", "yes"}});
  r.tickAt("S6W3", "S6W3_193", 1);
  r.calculate();
  EXPECT_TRUE(r.amount("S6W3", "S6W3_192", 0).isZero());  // not ticked
  EXPECT_TRUE(r.amount("S6W3", "S6W3_192", 1) == morvane::Decimal(1));  // no proceeds of its own
  r.key({{"T2_1", "PrintT2", "no"}});
  r.calculate();
  EXPECT_TRUE(r.amount("S6W3", "S6W3_192", 1).isZero());
}

TEST(BondsWorksheet, ChecksOfEntries) {
  runCases({
    {"acquired after the year end", {{"System", "FYEnd", "2025.365"}, {"S6W3", "S6W3_178", "2026.100"}}, {{"S6W3", "DateAfterYearEnd", "1"}}},
    {"negative proceeds", {{"S6W3", "S6W3_11", "-40"}, {"S6W3", "S6W3_12", "10"}},
     {{"S6W3", "NegativeProceeds", "1"}, {"S6W3", "MissingCostBase", "0"}}},
    {"proceeds without a cost base", {{"S6W3", "S6W3_179", "40"}}, {{"S6W3", "MissingCostBase", "1"}, {"S6W3", "NegativeProceeds", "0"}}},
  });
}

}  // namespace s6w3_bonds_worksheet_tests
