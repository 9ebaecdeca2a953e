// Schedule 6 page 1 worked by hand: share rows at a gain and at a loss, the
// subsection 112(3) adjustment, the worksheets' remainders in row 6, real
// estate with outlays, and the flags and schedules the page decides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s6_fixture.h"

namespace s6_shares_real_estate_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(Schedule6Shares, RowsGainsAndAmountA) {
  runCases({
    // Row 1 from the T5008 slips: 15,000 - 9,000 - 500 = 5,500; row 2 typed:
    // 2,000 - 6,000 - 100 = -4,100.
    // Line 150 = 1,400; with 300 on line 160, amount A = 1,700.
    {"a gain and a loss with the 112(3) adjustment",
     {{"T5008Summary_1", "T5008SumS6Transfer", "yes"}, {"T5008Summary_1", "T5008Sum_B23", "100"},
      {"T5008Summary_1", "T5008Sum_B21", "15000"}, {"T5008Summary_1", "T5008Sum_B20", "9000"}, {"T5008Summary_1", "T5008Sum_Expenses", "500"},
      {"S6W1", "Shares2a", "50"}, {"S6W1", "ShProceeds2a", "2000"}, {"S6W1", "ShBase2a", "6000"}, {"S6W1", "ShExpenses2a", "100"},
      {"S6", "S6Line160", "300"}},
     {{"S6", "Shares1", "100"}, {"S6", "S6_12", "5500"}, {"S6", "S6_20", "-4100"}, {"S6", "S6_28", "0"},
      {"S6", "Shares120", "17000"}, {"S6", "Shares130", "15000"}, {"S6", "Shares140", "600"}, {"S6", "S6_57", "1400"},
      {"S6", "S6LineA", "1700"}, {"S6", "S6_58", "1"}, {"S6", "IncludeT2S6", "1"}}},
    // Outlays above the proceeds: the loss is not floored and no 112(3) mark.
    {"outlays exceeding the proceeds",
     {{"S6W1", "ShProceeds2a", "1000"}, {"S6W1", "ShExpenses2a", "1200"}},
     {{"S6", "S6_20", "-200"}, {"S6", "S6_57", "-200"}, {"S6", "S6LineA", "-200"}, {"S6", "S6_58", "0"}}},
    // Rows past the first five reach row 6 as the worksheet's remainders,
    // 8,000 - 3,000 - 200 (rows 6 and 7 of the worksheet).
    {"rows past the first five in row 6",
     {{"S6W1", "ShProceeds2a", "1000"}, {"S6W1", "ShBase2a", "400"},
      {"S6W1", "S6W1_75", "5000"}, {"S6W1", "S6W1_76", "1000"}, {"S6W1", "S6W1_86", "3000"}, {"S6W1", "S6W1_87", "2000"},
      {"S6W1", "S6W1_88", "200"}},
     {{"S6", "ShProceeds6", "8000"}, {"S6", "ShBase6", "3000"}, {"S6", "ShExpenses6", "200"}, {"S6", "ShareGains6", "4800"},
      {"S6", "Shares120", "9000"}, {"S6", "S6_57", "5400"}, {"S6", "S6LineA", "5400"}}},
  });
}

TEST(Schedule6Shares, RowTextsAreCutAndRowSixIsDescribedInTheUsersLanguage) {
  struct TextCase {
    const char* name;
    const char* language;
    const char* rowSixProceeds;
    const char* expected;
  };
  const TextCase cases[] = {
      {"English", "0", "8000", "See Worksheet"},
      {"French", "1", "8000", "Voir grille"},
      {"only a cost base left", "0", "0", ""},
      {"negative proceeds", "0", "-50", ""},
  };
  for (const TextCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.key({{"System", "Language", row.language}, {"S6W1", "S6W1_75", row.rowSixProceeds}, {"S6W1", "S6W1_76", "100"}});
    r.keyText("S6W1", "ShName1a", std::string(60, 'N'));
    r.keyText("S6W1", "ShClass1a", "ABCDEF");
    r.calculate();
    EXPECT_EQ(r.text("S6", "ShName6"), row.expected);
    EXPECT_EQ(r.text("S6", "ShName1"), std::string(50, 'N'));
    EXPECT_EQ(r.text("S6", "ShClass1"), "ABCDE");
  }
}

// Property 1 of the worksheet's first page is row 1: 400,000 - (250,000 +
// 20,000) = 130,000. A second page's property, 90,000 - (100,000 + 5,000) =
// -15,000, reaches row 6 through the worksheet's running totals.
TEST(Schedule6RealEstate, PropertiesWithOutlaysMakeAmountB) {
  CapitalGainsReturn r;
  r.setCopies("S6W2", 2);
  r.key({{"S6W2", "RealProceeds1a", "400000"}, {"S6W2", "RealBase1a", "250000"}, {"S6W2", "RealExpenses1a", "20000"}});
  r.key("S6W2", "RealProceeds1a", "90000", 1);
  r.key("S6W2", "RealBase1a", "100000", 1);
  r.key("S6W2", "RealExpenses1a", "5000", 1);
  r.calculate();
  r.expect({{"S6", "RealProceeds1", "400000"}, {"S6", "RealExpenses1", "20000"}, {"S6", "REGains1", "130000"},
            {"S6", "RealProceeds6", "90000"}, {"S6", "REGains6", "-15000"}, {"S6", "RE220", "490000"}, {"S6", "RE230", "350000"},
            {"S6", "RE240", "25000"}, {"S6", "S6LineB", "115000"}, {"S6", "IncludeT2S6", "1"}});
}

TEST(Schedule6Flags, InclusionAndPrinting) {
  runCases({
    {"a business investment loss reports though no part has proceeds",
     {{"S6_3", "ABILCost1", "1000"}, {"T2_1", "PrintT2", "yes"}},
     {{"S6", "IncludeT2S6", "1"}, {"S6", "S6_256", "1"}}},
    // No proceeds anywhere, but the loss reaches amount H on page 3.
    {"a cost base without proceeds reports its loss",
     {{"S6W1", "ShBase2a", "500"}, {"T2_1", "PrintT2", "yes"}},
     {{"S6", "S6_20", "-500"}, {"S6_3", "S6_2_156", "-500"}, {"S6_2", "IncludeCG2", "1"}, {"S6", "IncludeT2S6", "1"}}},
    {"nothing to report", {{"T2_1", "PrintT2", "yes"}},
     {{"S6_2", "IncludeCG2", "0"}, {"S6", "IncludeT2S6", "0"}, {"S6", "S6_256", "0"}}},
    {"bond proceeds on page 2 report",
     {{"S6W3", "S6W3_5", "1000"}},
     {{"S6", "IncludeT2S6", "1"}, {"S6", "S6_256", "0"}}},
    {"line 050 answered yes",
     {{"S6", "S6Line050", "yes"}},
     {{"S6", "S6_4", "0"}}},
    {"line 050 left unanswered",
     {},
     {{"S6", "S6_4", "1"}}},
  });
}

TEST(Schedule6Flags, AlbertaScheduleAndCapitalDividendAccount) {
  struct IncludeCase {
    const char* name;
    std::vector<Entry> entries;
    bool at18;
    bool s89;
  };
  const std::vector<IncludeCase> cases = {
      {"Alberta with only capital gains dividends", {{"System", "Province", "8"}, {"T5Summary_1", "T5_8211", "100"}}, true, false},
      {"the same in province 9", {{"System", "Province", "9"}, {"T5Summary_1", "T5_8211", "100"}}, false, false},
      {"every amount A to F a loss", {{"S6W1", "ShBase2a", "500"}, {"S6W3", "S6W3_6", "10"}, {"S6_3", "PreciousBase1", "1"}}, false, false},
      {"one gain among A to F", {{"S6_2", "PersonalProceeds1", "1"}}, false, true},
  };
  for (const IncludeCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.key(row.entries);
    r.calculate();
    EXPECT_EQ(r.holds("AT18"), row.at18);
    EXPECT_EQ(r.holds("S89"), row.s89);
  }
}

}  // namespace s6_shares_real_estate_tests
