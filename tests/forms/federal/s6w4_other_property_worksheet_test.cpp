// The other-property worksheet worked by hand: losses on depreciable property,
// active assets, the Schedule 10 line, several pages, print flag and checks.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6w4_other_property_worksheet_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

// Row 1: 1,000 - (700 + 50) = 250; row 2: 500 - (700 + 50) = -250.
const std::vector<Entry> kGainAndLoss = {{"S6W4", "S6W4_5", "1000"}, {"S6W4", "S6W4_6", "700"}, {"S6W4", "S6W4_7", "50"},
                                         {"S6W4", "S6W4_11", "500"}, {"S6W4", "S6W4_12", "700"}, {"S6W4", "S6W4_13", "50"}};

std::vector<Entry> with(std::vector<Entry> more) {
  std::vector<Entry> entries = kGainAndLoss;
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(OtherPropertyWorksheet, GainsLossesAndLossesOnDepreciableProperty) {
  runCases({
    {"a gain and a loss", kGainAndLoss,
     {{"S6W4", "S6W4_8", "250"}, {"S6W4", "S6W4_14", "-250"}, {"S6W4", "S6W4_207", "1500"}, {"S6W4", "S6W4_208", "1400"},
      {"S6W4", "S6W4_209", "100"}, {"S6W4", "S6W4_210", "0"}, {"S6W4", "S6W4GainsOnly", "250"}, {"S6W4", "TotalOtherGains", "250"},
      {"S6W4", "S6W4LossOnly", "-250"}, {"S6W4", "TotalOtherLosses", "-250"}, {"S6_2", "S6_212", "-250"},
      {"S6Summary", "OPG", "250"}, {"S6Summary", "OPL", "-250"}}},
    // The losing row is depreciable property: no capital loss, out of the
    // totals and of page 2, still in the summary's losses.
    {"the loss on depreciable property", with({{"S6W4", "DepreciableOP2", "yes"}}),
     {{"S6W4", "DepLossRow2", "1"}, {"S6W4", "S6W4_207", "1000"}, {"S6W4", "S6W4_208", "700"}, {"S6W4", "S6W4_209", "50"},
      {"S6W4", "S6W4_210", "250"}, {"S6W4", "TotalOtherLosses", "0"}, {"S6W4", "S6W4LossOnly", "-250"},
      {"S6_2", "OtherProceeds2", "0"}, {"S6_2", "S6_212", "0"}, {"S6_2", "S6LineD", "250"}, {"S1", "S1_S7Line012", "0"}}},
    {"a gain on depreciable property counts", with({{"S6W4", "DepreciableOP1", "yes"}}),
     {{"S6W4", "DepLossRow1", "0"}, {"S6W4", "S6W4_207", "1500"}, {"S6W4", "TotalOtherGains", "250"}}},
  });
}

TEST(OtherPropertyWorksheet, ActiveAssetPartsOfEveryRow) {
  // Row 30 gains 800 and row 31 loses 200, both active assets; row 32 loses
  // 100 as a depreciable active asset.
  runCases({
    {"active assets on rows 30 to 32",
     {{"S6W4", "S6W4_179", "800"}, {"S6W4", "ActiveAssetOP30", "yes"}, {"S6W4", "S6W4_186", "200"}, {"S6W4", "ActiveAssetOP31", "yes"},
      {"S6W4", "S6W4_192", "100"}, {"S6W4", "ActiveAssetOP32", "yes"}, {"S6W4", "DepreciableOP32", "yes"}},
     {{"S6W4", "ActiveAssetG30", "800"}, {"S6W4", "ActiveAssetL31", "-200"}, {"S6W4", "ActiveAssetL32", "0"},
      {"S6W4", "ActiveAssetGTotal", "800"}, {"S6W4", "ActiveAssetLTotal", "-200"}}},
  });
}

TEST(OtherPropertyWorksheet, RowsPageTwoDoesNotList) {
  runCases({
    {"no Schedule 10 amount: rows 1 to 5 listed, row 6 left",
     {{"S6W4", "S6W4_5", "100"}, {"S6W4", "S6W4_29", "500"}, {"S6W4", "S6W4_35", "900"}, {"S6W4", "S6W4_36", "300"}, {"S6W4", "S6W4_37", "10"}},
     {{"S6W4", "OtherProceedsH", "900"}, {"S6W4", "OtherBaseH", "300"}, {"S6W4", "OtherExpenseH", "10"}, {"S6_2", "OtherProceeds6", "900"}}},
    // The Schedule 10 line takes the first place: row 5 is left for row 6,
    // and the copy's proceeds include the 400.
    {"a Schedule 10 amount of 400",
     {{"S10_4", "S10Line480", "400"}, {"S6W4", "S6W4_5", "100"}, {"S6W4", "S6W4_29", "500"}, {"S6W4", "S6W4_30", "200"}},
     {{"S6W4", "S10POD", "400"}, {"S6W4", "seeCalc201", "400"}, {"S6W4", "S6W4_207", "1000"}, {"S6W4", "S6W4_210", "800"},
      {"S6W4", "OtherProceedsH", "500"}, {"S6W4", "OtherBaseH", "200"}, {"S6W4", "S6W4GainsOnly", "400"}}},
    {"a remainder below nil is held at nil",
     {{"S6W4", "S6W4_5", "1000"}, {"S6W4", "S6W4_35", "-300"}},
     {{"S6W4", "S6W4_207", "700"}, {"S6W4", "OtherProceedsH", "0"}, {"S6W4", "NegativeProceeds", "1"}}},
  });
}

// A net gain of 300 on page 1 (row 6) and a net loss of 300 on page 2 (row 1).
TEST(OtherPropertyWorksheet, PagesCarryTheirTotals) {
  CapitalGainsReturn r;
  r.setCopies("S6W4", 3);
  r.key({{"S6W4", "S6W4_35", "1300"}, {"S6W4", "S6W4_36", "1000"}, {"T2_1", "PrintT2", "yes"}});
  r.key("S6W4", "S6W4_5", "700", 1);
  r.key("S6W4", "S6W4_6", "1000", 1);
  r.calculate();
  const struct {
    const char* field;
    int copy;
    int amount;
  } onCopies[] = {{"CGOtherPage", 2, 3},       {"S6W4_2", 2, 3},           {"OtherGains", 2, 0},       {"TotalOtherGains", 2, 300},
                  {"TotalOtherLosses", 2, -300}, {"S6W4GainsOnly", 2, 300},  {"S6W4LossOnly", 2, -300}, {"OtherProceedsH", 0, 1300},
                  {"OtherProceedsH", 1, 2000}, {"OtherProceeds", 1, 2000}, {"S6W4_216", 2, 1}};
  for (const auto& row : onCopies) {
    EXPECT_TRUE(r.amount("S6W4", row.field, row.copy) == morvane::Decimal(row.amount)) << row.field << " on copy " << row.copy;
  }
  r.expect({{"S6_2", "OtherProceeds6", "2000"}, {"S6Summary", "OPG", "300"}, {"S6Summary", "OPL", "-300"}});
}

TEST(OtherPropertyWorksheet, PrintFlagAndChecksOfEntries) {
  runCases({
    {"no proceeds, nothing printed", {{"T2_1", "PrintT2", "yes"}}, {{"S6W4", "S6W4_216", "0"}, {"S6W4", "OtherPropDepreciable", "0"}}},
    {"proceeds without the T2 chosen", {{"S6W4", "S6W4_5", "10"}, {"S6W4", "S6W4_6", "5"}}, {{"S6W4", "S6W4_216", "0"}}},
    {"a year after the year end", {{"System", "FYEnd", "2025.365"}, {"S6W4", "S6W4_202", "2026.001"}}, {{"S6W4", "DateAfterYearEnd", "1"}}},
    {"proceeds without a cost base", {{"S6W4", "S6W4_203", "10"}}, {{"S6W4", "MissingCostBase", "1"}}},
  });
}

}  // namespace s6w4_other_property_worksheet_tests
