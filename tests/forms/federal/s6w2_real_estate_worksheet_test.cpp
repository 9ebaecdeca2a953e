// The real estate worksheet worked by hand: properties with outlays, losses on
// depreciable property left out, active assets, the texts Schedule 6 and the
// e-file take, several pages, the print flag and the checks of entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s6_fixture.h"

namespace s6w2_real_estate_worksheet_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(RealEstateWorksheet, PropertiesWithOutlays) {
  runCases({
    // Property 1: 100,000 - (60,000 + 5,000) = 35,000; property 2: 50,000 -
    // (60,000 + 5,000) = -15,000.
    {"a gain and a loss",
     {{"S6W2", "RealProceeds1a", "100000"}, {"S6W2", "RealBase1a", "60000"}, {"S6W2", "RealExpenses1a", "5000"},
      {"S6W2", "RealProceeds2a", "50000"}, {"S6W2", "RealBase2a", "60000"}, {"S6W2", "RealExpenses2a", "5000"}},
     {{"S6W2", "S6W2_9", "35000"}, {"S6W2", "S6W2_16", "-15000"}, {"S6W2", "RealProceedsTotal_sub", "150000"},
      {"S6W2", "RealBaseTotal_sub", "120000"}, {"S6W2", "RealExpensesTotal_sub", "10000"}, {"S6W2", "RealGainorLossTotal_sub", "20000"},
      {"S6W2", "RealGainorLossTotal", "20000"}, {"S6W2", "TotalPropertyGains", "35000"}, {"S6W2", "TotalPropertyLosses", "-15000"},
      {"S6W2", "S6W2GainsOnly", "35000"}, {"S6W2", "S6W2LossOnly", "-15000"}, {"S6", "REGains2", "-15000"}, {"S6", "S6LineB", "20000"},
      {"S6Summary", "REG", "35000"}, {"S6Summary", "REL", "-15000"}, {"S1", "S1_S7Line002", "17500"}, {"S1", "S1_S7Line012", "7500"}}},
  });
}

TEST(RealEstateWorksheet, LossesOnDepreciablePropertyAreLeftOut) {
  // Property 1 a depreciable building sold at a loss of 15,000; property 2 a
  // depreciable building at a gain of 8,000, also an active asset.
  const std::vector<Entry> properties = {
      {"S6W2", "RealProceeds1a", "50000"}, {"S6W2", "RealBase1a", "60000"}, {"S6W2", "RealExpenses1a", "5000"},
      {"S6W2", "DepreciableRE1", "yes"},   {"S6W2", "RealProceeds2a", "20000"}, {"S6W2", "RealBase2a", "12000"},
      {"S6W2", "DepreciableRE2", "yes"},   {"S6W2", "ActiveAssetRE2", "yes"}};
  runCases({
    {"a depreciable loss and a depreciable gain", properties,
     {{"S6W2", "DepLossRERow1", "1"}, {"S6W2", "DepLossRERow2", "0"}, {"S6W2", "RealProceedsTotal", "20000"},
      {"S6W2", "RealBaseTotal", "12000"}, {"S6W2", "RealExpensesTotal", "0"}, {"S6W2", "TotalPropertyLosses", "0"},
      {"S6W2", "TotalPropertyGains", "8000"}, {"S6W2", "S6W2LossOnly", "-15000"}, {"S6W2", "ActiveAssetREG2", "8000"},
      {"S6", "RealProceeds1", "0"}, {"S6", "RealBase1", "0"}, {"S6", "REGains1", "0"}, {"S6", "RealProceeds2", "20000"},
      {"S6", "S6LineB", "8000"}, {"S1", "S1_S7Line012", "0"}}},
    // An active asset that is depreciable keeps no loss part.
    {"a depreciable active asset at a loss",
     {{"S6W2", "RealProceeds3a", "1000"}, {"S6W2", "RealBase3a", "3000"}, {"S6W2", "ActiveAssetRE3", "yes"}, {"S6W2", "DepreciableRE3", "yes"}},
     {{"S6W2", "ActiveAssetREL3", "0"}, {"S6W2", "ActiveAssetREG3", "0"}, {"S6W2", "ActiveAssetRELTotal", "0"}}},
    {"an active asset at a loss",
     {{"S6W2", "RealProceeds3a", "1000"}, {"S6W2", "RealBase3a", "3000"}, {"S6W2", "ActiveAssetRE3", "yes"}},
     {{"S6W2", "ActiveAssetREL3", "-2000"}, {"S6W2", "ActiveAssetRELTotal", "-2000"}, {"S6W2", "TotalPropertyLosses", "-2000"}}},
    {"a depreciable property at neither gain nor loss",
     {{"S6W2", "RealProceeds4a", "5000"}, {"S6W2", "RealBase4a", "5000"}, {"S6W2", "DepreciableRE4", "yes"}},
     {{"S6W2", "DepLossRERow4", "0"}, {"S6W2", "RealProceedsTotal", "5000"}}},
  });
}

TEST(RealEstateWorksheet, DescriptionForScheduleSixAndLineTwoHundredText) {
  struct AddressCase {
    const char* name;
    const char* line1;
    const char* line2;
    const char* city;
    const char* description;
  };
  const AddressCase cases[] = {
      {"all three", "12 Main St", "Unit 4", "Halifax", "12 Main St Unit 4 Halifax"},
      {"no second line", "12 Main St", "", "Halifax", "12 Main St  Halifax"},
      {"a second line alone", "", "Unit 4", "", "Unit 4"},
  };
  for (const AddressCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.keyText("S6W2", "S6A1Line1", row.line1);
    r.keyText("S6W2", "S6A1Line2", row.line2);
    r.keyText("S6W2", "S6A1City", row.city);
    r.calculate();
    EXPECT_EQ(r.text("S6W2", "S6RealEstate1"), row.description);
    EXPECT_EQ(r.text("S6", "RealEstate1"), row.description);
  }

  CapitalGainsReturn filed;
  filed.keyText("S6W2", "S6A1Line1", std::string(35, 'A'));
  filed.keyText("S6W2", "S6A1Province", "NSX");
  filed.keyText("S6W2", "S6A1Country", "CA");
  filed.keyText("S6W2", "S6A2City", "Truro");  // a city alone does not file property 2
  filed.key({{"S6W2", "RealProceeds3a", "10"}});  // proceeds alone file property 3
  filed.calculate();
  const std::string line200 = filed.text("S6W2", "S6Line2001");
  ASSERT_EQ(line200.size(), 104u);
  EXPECT_EQ(line200.substr(0, 30), std::string(30, 'A'));
  EXPECT_EQ(line200.substr(30, 60), std::string(60, ' '));
  EXPECT_EQ(line200.substr(90, 4), "NSCA");
  EXPECT_EQ(filed.text("S6W2", "S6Line2002"), "");
  const std::string blankAddress = filed.text("S6W2", "S6Line2003");
  ASSERT_EQ(blankAddress.size(), 104u);
  EXPECT_EQ(blankAddress.substr(0, 94), std::string(94, ' '));
}

// Gains of 10,000 on page 1 and 5,000 on page 2; a third page left empty.
TEST(RealEstateWorksheet, TotalsRunOverThePages) {
  CapitalGainsReturn r;
  r.setCopies("S6W2", 3);
  r.key({{"S6W2", "RealProceeds1a", "30000"}, {"S6W2", "RealBase1a", "20000"}});
  r.key("S6W2", "RealProceeds5a", "15000", 1);
  r.key("S6W2", "RealBase5a", "10000", 1);
  r.calculate();
  const struct {
    const char* field;
    int copy;
    int amount;
  } onCopies[] = {{"CGPage", 0, 1},          {"CGPage", 2, 3},
                  {"S6W2_2", 2, 3},          {"RealGainorLossTotal", 0, 10000},
                  {"RealGainorLossTotal", 1, 15000}, {"RealGainorLossTotal_sub", 1, 5000},
                  {"RealProceedsTotal", 2, 45000},   {"TotalPropertyGains", 2, 15000},
                  {"PrintS6W2", 2, 1}};
  for (const auto& row : onCopies) {
    EXPECT_TRUE(r.amount("S6W2", row.field, row.copy) == morvane::Decimal(row.amount)) << row.field << " on copy " << row.copy;
  }
  r.expect({{"S6", "RealProceeds6", "15000"}, {"S6", "S6LineB", "15000"}, {"S6Summary", "REG", "15000"}});
}

TEST(RealEstateWorksheet, ChecksOfEntries) {
  runCases({
    {"acquired after the year end", {{"System", "FYEnd", "2025.365"}, {"S6W2", "RealDate4a", "2026.002"}}, {{"S6W2", "DateAfterYearEnd", "1"}}},
    {"negative proceeds", {{"S6W2", "RealProceeds2a", "-1"}, {"S6W2", "RealBase2a", "1"}},
     {{"S6W2", "NegativeProceeds", "1"}, {"S6W2", "MissingCostBase", "0"}, {"S6W2", "DateAfterYearEnd", "0"}}},
    {"proceeds without a cost base", {{"S6W2", "RealProceeds5a", "1000"}}, {{"S6W2", "MissingCostBase", "1"}}},
    {"nothing printed without amounts", {}, {{"S6W2", "PrintS6W2", "0"}, {"S6W2", "MissingCostBase", "0"}}},
  });
}

}  // namespace s6w2_real_estate_worksheet_tests
