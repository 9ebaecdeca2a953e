// The shares worksheet worked by hand: shares sold at a gain and at a loss,
// filled rows, the T5008 row, active assets, more rows than one page holds,
// the print flag and the checks of entries.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6w1_shares_worksheet_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(SharesWorksheet, SharesSoldAtAGainAndAtALoss) {
  runCases({
    // Row 2a: 15,000 - (9,000 + 500) = 5,500; row 7: 2,000 - (6,000 + 100) =
    // -4,100. Schedule 6 lists row 2a itself and takes row 7 in its row 6.
    {"a gain on row 2a and a loss on row 7",
     {{"S6W1", "ShProceeds2a", "15000"}, {"S6W1", "ShBase2a", "9000"}, {"S6W1", "ShExpenses2a", "500"},
      {"S6W1", "S6W1_86", "2000"}, {"S6W1", "S6W1_87", "6000"}, {"S6W1", "S6W1_88", "100"}},
     {{"S6W1", "S6W1_34", "5500"}, {"S6W1", "S6W1_89", "-4100"}, {"S6W1", "S6W1_233", "17000"}, {"S6W1", "S6W1_234", "15000"},
      {"S6W1", "S6W1_235", "600"}, {"S6W1", "S6W1_236", "1400"}, {"S6W1", "CurrentShareGains", "5500"},
      {"S6W1", "CurrentShareLosses", "-4100"}, {"S6W1", "S6W1GainsOnly", "5500"}, {"S6W1", "S6W1LossOnly", "-4100"},
      {"S6W1", "ShareProceeds", "2000"}, {"S6W1", "ShareBase", "6000"}, {"S6W1", "ShareExpense", "100"},
      {"S6W1", "ShareGains", "1400"}, {"S6W1", "S6W1_237", "2"},
      {"S6", "S6_20", "5500"}, {"S6", "ShareGains6", "-4100"}, {"S6", "S6_57", "1400"}, {"S6Summary", "SharesG", "5500"},
      {"S6Summary", "SharesL", "-4100"}, {"S1", "S1_S7Line002", "2750"}}},
    // Outlays above the proceeds: no floor, the loss is whole.
    {"outlays exceeding the proceeds",
     {{"S6W1", "S6W1_75", "1000"}, {"S6W1", "S6W1_77", "1200"}},
     {{"S6W1", "S6W1_78", "-200"}, {"S6W1", "TotalShareLosses", "-200"}, {"S6W1", "TotalShareGains", "0"}}},
  });
}

TEST(SharesWorksheet, AFilledRowHasANameOrProceeds) {
  runCases({
    // Not a filled row, yet its loss of 100 counts everywhere.
    {"a cost base alone is no filled row but a loss",
     {{"S6W1", "S6W1_76", "100"}},
     {{"S6W1", "S6W1_68", "0"}, {"S6W1", "S6W1_237", "0"}, {"S6W1", "S6W1_236", "-100"}, {"S6W1", "CurrentShareLosses", "-100"},
      {"S6W1", "S6W1LossOnly", "-100"}, {"S6W1", "ShareBase", "100"}}},
  });
}

// A name without amounts makes a filled row that gains nothing.
TEST(SharesWorksheet, NamedRowIsFilledAndRecordsItsDateAndName) {
  CapitalGainsReturn r;
  r.keyText("S6W1", "ShName1a", "Maple Holdings Ltd");
  r.key({{"S6W1", "ShDate1a", "2019.045"}});
  r.calculate();
  EXPECT_EQ(r.text("S6W1", "S6W1_15"), "Maple Holdings Ltd");
  r.expect({{"S6W1", "S6W1_13", "1"}, {"S6W1", "S6W1_14", "2019.045"}, {"S6W1", "S6W1_237", "1"}, {"S6W1", "S6Part1Count", "1"},
            {"S6W1", "S6W1_23", "0"}, {"S6W1", "S6W1GainsOnly", "0"}, {"S6W1", "S6W1LossOnly", "0"}});
}

TEST(SharesWorksheet, FirstRowTakesTheT5008TotalsOnTheFirstPageOnly) {
  const std::vector<Entry> slips = {{"T5008Summary_1", "T5008Sum_B23", "300"}, {"T5008Summary_1", "T5008Sum_B21", "12000"},
                                    {"T5008Summary_1", "T5008Sum_B20", "7000"}, {"T5008Summary_1", "T5008Sum_Expenses", "250"}};
  struct TransferCase {
    const char* name;
    const char* transfer;
    const char* proceeds;
    const char* result;
  };
  const TransferCase cases[] = {
      {"transferred", "yes", "12000", "4750"},
      {"not transferred", "no", "0", "0"},
  };
  for (const TransferCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.setCopies("S6W1", 2);
    r.key(slips);
    r.key({{"T5008Summary_1", "T5008SumS6Transfer", row.transfer}});
    r.calculate();
    EXPECT_TRUE(r.amount("S6W1", "ShProceeds1a") == *morvane::Decimal::parse(row.proceeds));
    EXPECT_TRUE(r.amount("S6W1", "S6W1_23") == *morvane::Decimal::parse(row.result));
    EXPECT_TRUE(r.amount("S6", "S6_12") == *morvane::Decimal::parse(row.result));
    // The second page's row 1a is typed like any other row.
    EXPECT_TRUE(r.amount("S6W1", "ShProceeds1a", 1).isZero());
    EXPECT_TRUE(r.amount("S6W1", "Shares1a", 1).isZero());
  }
}

TEST(SharesWorksheet, ActiveAssetPartsFollowTheBox) {
  runCases({
    // Row 2a a gain of 3,000 ticked, row 3a a loss of 1,000 ticked, row 4a a
    // gain of 500 not ticked.
    {"ticked gain and loss, unticked gain",
     {{"S6W1", "ShProceeds2a", "5000"}, {"S6W1", "ShBase2a", "2000"}, {"S6W1", "ActiveAssetShares2", "yes"},
      {"S6W1", "ShProceeds3a", "1000"}, {"S6W1", "ShBase3a", "2000"}, {"S6W1", "ActiveAssetShares3", "yes"},
      {"S6W1", "ShProceeds4a", "800"}, {"S6W1", "ShBase4a", "300"}},
     {{"S6W1", "ActiveAssetSharesG2", "3000"}, {"S6W1", "ActiveAssetSharesL2", "0"}, {"S6W1", "ActiveAssetSharesG3", "0"},
      {"S6W1", "ActiveAssetSharesL3", "-1000"}, {"S6W1", "ActiveAssetSharesG4", "0"}, {"S6W1", "ActiveAssetSharesL4", "0"},
      {"S6W1", "ActiveAssetSharesGTotal", "3000"}, {"S6W1", "ActiveAssetSharesLTotal", "-1000"}}},
  });
}

// Two pages of rows 2a to 7: Schedule 6 lists rows 2a to 5a of the first page
// and takes everything else (rows 6 and 7 of page 1, 2a to 7 of page 2) in
// its row 6; the running totals of the last page cover both.
TEST(SharesWorksheet, MoreRowsThanOnePageHolds) {
  CapitalGainsReturn r;
  r.setCopies("S6W1", 2);
  const char* proceeds[] = {"ShProceeds2a", "ShProceeds3a", "ShProceeds4a", "ShProceeds5a", "S6W1_75", "S6W1_86"};
  for (const char* field : proceeds) {
    r.key("S6W1", field, "100", 0);
    r.key("S6W1", field, "1000", 1);
  }
  r.key("S6W1", "S6W1_87", "4000", 1);  // page 2, row 7: 1,000 - 4,000 = -3,000
  r.calculate();

  const struct {
    const char* field;
    int copy;
    int amount;
  } onCopies[] = {{"SharesPage", 0, 1}, {"SharesPage", 1, 2}, {"S6W1_3", 1, 2}, {"ShareProceeds", 0, 200},
                  {"ShareProceeds", 1, 6200}, {"ShProceeds", 1, 6600}, {"S6Part1Count", 1, 12}};
  for (const auto& row : onCopies) {
    EXPECT_TRUE(r.amount("S6W1", row.field, row.copy) == morvane::Decimal(row.amount)) << row.field << " on copy " << row.copy;
  }
  // Gains 600 + 5,000 on the rows at a gain; the loss of page 2's row 7.
  r.expect({{"S6", "ShProceeds2", "100"}, {"S6", "ShProceeds6", "6200"}, {"S6", "ShBase6", "4000"}, {"S6", "Shares120", "6600"},
            {"S6", "S6_57", "2600"}, {"S6Summary", "SharesG", "5600"}, {"S6Summary", "SharesL", "-3000"},
            {"S1", "S1_S7Line002", "2800"}, {"S1", "S1_S7Line012", "1500"}});
}

TEST(SharesWorksheet, PrintsACopyWithAFilledRowWhenAsked) {
  runCases({
    {"ticked, filled and the T2 chosen",
     {{"S6W1", "S6W1_243", "yes"}, {"S6W1", "ShProceeds2a", "10"}, {"T2_1", "PrintT2", "yes"}},
     {{"S6W1", "S6W1_245", "1"}, {"S6W1", "S6W1_246", "1"}}},
    {"the T2 not chosen", {{"S6W1", "S6W1_243", "yes"}, {"S6W1", "ShProceeds2a", "10"}}, {{"S6W1", "S6W1_245", "0"}}},
    {"no filled row", {{"S6W1", "S6W1_243", "yes"}, {"T2_1", "PrintT2", "yes"}}, {{"S6W1", "S6W1_245", "0"}}},
    {"not ticked", {{"S6W1", "ShProceeds2a", "10"}, {"T2_1", "PrintT2", "yes"}}, {{"S6W1", "S6W1_245", "0"}}},
  });
}

TEST(SharesWorksheet, ChecksOfEntries) {
  runCases({
    {"acquired after the year end",
     {{"System", "FYEnd", "2025.365"}, {"S6W1", "S6W1_74", "2026.010"}, {"S6W1", "S6W1_75", "10"}, {"S6W1", "S6W1_76", "5"}},
     {{"S6W1", "DateAfterYearEnd", "1"}, {"S6W1", "NegativeProceeds", "0"}, {"S6W1", "MissingCostBase", "0"}}},
    {"acquired within the year", {{"System", "FYEnd", "2025.365"}, {"S6W1", "ShDate2a", "2025.100"}}, {{"S6W1", "DateAfterYearEnd", "0"}}},
    {"negative proceeds", {{"S6W1", "S6W1_229", "-5"}, {"S6W1", "S6W1_230", "1"}}, {{"S6W1", "NegativeProceeds", "1"}}},
    {"proceeds without a cost base", {{"S6W1", "ShProceeds3a", "100"}}, {{"S6W1", "MissingCostBase", "1"}}},
    {"a cost base without proceeds", {{"S6W1", "ShBase3a", "100"}}, {{"S6W1", "MissingCostBase", "0"}}},
  });
}

}  // namespace s6w1_shares_worksheet_tests
