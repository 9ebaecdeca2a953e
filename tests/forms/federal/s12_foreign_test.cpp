// Foreign resource expenses of Schedule 12 worked by hand: the FEDE pools
// with their own claim rules, the country rows of page 8 with the page's
// limited claim, and line kk reaching Schedule 1 line 345.
#include <gtest/gtest.h>

#include <vector>

#include "s12_fixture.h"

namespace s12_foreign_tests {

using s12_fixture::Schedule12Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Schedule12Return r;
    r.keyText("SCH12_8", "S12Line7011", "US");
    r.keyText("SCH12_8", "S12Line7012", "AU");
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(Schedule12Foreign, ExplorationAndDevelopmentPools) {
  runCases({
    {"nothing entered",
     {},
     {{"SCH12_5", "SCH12_5_10", "0"}, {"SCH12_5", "S12Line520", "0"}, {"SCH12_5", "S12Line570", "0"}, {"SCH12_5", "FEDE", "0"},
      {"SCH12_5", "S12Part6Used", "0"}, {"SCH12_5", "S12Linekk", "0"}}},
    // A tenth of 10,000.
    {"a tenth of the pool",
     {{"SCH12_5", "S12Line500", "10000"}},
     {{"SCH12_5", "SCH12_5_10", "10000"}, {"SCH12_5", "S12Line520", "1000"}, {"SCH12_5", "S12Line525", "9000"},
      {"SCH12_5", "seeCalc480", "1000"}, {"SCH12_5", "S12Linekk", "1000"}, {"SCH12_5", "FEDE", "1"}, {"S12", "S12_12", "1"},
      {"S12", "IncludeT2S12", "1"}, {"S1_3", "S1Line345", "1000"}}},
    {"line 530 above the tenth",
     {{"SCH12_5", "S12Line500", "10000"}, {"SCH12_5", "S12Line530", "4000"}},
     {{"SCH12_5", "S12Line520", "4000"}, {"SCH12_5", "S12Line525", "6000"}}},
    {"line 530 above the pool",
     {{"SCH12_5", "S12Line500", "10000"}, {"SCH12_5", "S12Line530", "15000"}},
     {{"SCH12_5", "S12Line520", "10000"}, {"SCH12_5", "S12Line525", "0"}}},
    // 100 - 300: nothing claimed or carried, and Schedule 1 adds 200 back.
    {"deduction above the pool",
     {{"SCH12_5", "S12Line500", "100"}, {"SCH12_5", "S12Line515", "300"}},
     {{"SCH12_5", "SCH12_5_10", "-200"}, {"SCH12_5", "S12Line520", "0"}, {"SCH12_5", "S12Line525", "0"}, {"S1_2", "S1Line290", "200"}}},
    {"column 2: line 580 below the pool",
     {{"SCH12_5", "S12Line550", "8000"}, {"SCH12_5", "S12Line580", "3000"}},
     {{"SCH12_5", "S12Line570", "3000"}, {"SCH12_5", "S12Line575", "5000"}}},
    {"column 2: line 580 above the pool",
     {{"SCH12_5", "S12Line550", "8000"}, {"SCH12_5", "S12Line580", "9000"}},
     {{"SCH12_5", "S12Line570", "8000"}, {"SCH12_5", "S12Line575", "0"}}},
    {"column 2: no line 580",
     {{"SCH12_5", "S12Line550", "8000"}},
     {{"SCH12_5", "S12Line570", "0"}, {"SCH12_5", "S12Line575", "8000"}, {"SCH12_5", "SCH12_5_17", "0"}}},
    // Line 515 is no pool for the check.
    {"claim without pool",
     {{"SCH12_5", "S12Line515", "100"}, {"SCH12_5", "S12Line520", "50"}},
     {{"SCH12_5", "SCH12_5_16", "1"}}},
  });
}

// Two countries: US 100,000 + 20,000 - 10,000 = 110,000 claiming 50,000;
// AU 40,000 claiming 50,000, which counts up to its balance.
TEST(Schedule12Foreign, ResourceExpensesOfTwoCountries) {
  const std::vector<Entry> us = {{"SCH12_8", "S12Line7001", "100000"}, {"SCH12_8", "S12Line7051", "20000"},
                                 {"SCH12_8", "S12Line7151", "10000"}, {"SCH12_8", "S12Line7201", "50000"}};
  const std::vector<Entry> au = {{"SCH12_8", "S12Line7002", "40000"}, {"SCH12_8", "S12Line7202", "50000"}};
  auto with = [](std::vector<std::vector<Entry>> parts) {
    std::vector<Entry> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::vector<Entry> fullYear = {{"System", "DaysinFY", "365"}};
  runCases({
    // Claims 50,000 + 40,000 = 90,000; pool 150,000; a tenth 15,000 binds.
    {"a tenth of the pool binds",
     with({us, au, fullYear, {{"SCH12_8", "S12Line7301", "5000"}}}),
     {{"SCH12_8", "SCH12_7_34", "110000"}, {"SCH12_8", "SCH12_7_37", "60000"}, {"SCH12_8", "SCH12_7_40", "40000"},
      {"SCH12_8", "SCH12_7_43", "0"}, {"SCH12_8", "SCH12_7_64", "15000"}, {"SCH12_5", "seeCalc484", "15000"},
      {"SCH12_5", "S12Linekk", "15000"}, {"S1_3", "S1Line345", "15000"}}},
    // 73 days: 150,000 / (10 x 0.2) = 75,000.
    {"a short year raises the tenth",
     with({us, au, {{"System", "DaysinFY", "73"}}}),
     {{"SCH12_8", "SCH12_7_64", "75000"}}},
    // Lines 730 of 60,000 + 40,000 above the tenth: the claims bind.
    {"lines 730 above the claims",
     with({us, au, fullYear, {{"SCH12_8", "S12Line7301", "60000"}, {"SCH12_8", "S12Line7302", "40000"}}}),
     {{"SCH12_8", "SCH12_7_64", "90000"}}},
    // 356 days prorate and 357 do not: 110,000 x 365 / 3,560 = 11,278.
    {"356 days", with({us, {{"System", "DaysinFY", "356"}}}), {{"SCH12_8", "SCH12_7_64", "11278"}}},
    {"357 days", with({us, {{"System", "DaysinFY", "357"}}}), {{"SCH12_8", "SCH12_7_64", "11000"}}},
    // A negative row lowers the pool to 80,000 and adds no claim.
    {"a negative country balance",
     with({us, fullYear, {{"SCH12_8", "S12Line7152", "30000"}}}),
     {{"SCH12_8", "SCH12_7_40", "-30000"}, {"SCH12_8", "SCH12_7_43", "0"}, {"SCH12_8", "SCH12_7_64", "8000"}}},
    {"negative lines 730 leave the tenth",
     with({us, fullYear, {{"SCH12_8", "S12Line7301", "-5000"}}}),
     {{"SCH12_8", "SCH12_7_64", "11000"}}},
    {"empty rows", fullYear, {{"SCH12_8", "SCH12_7_34", "0"}, {"SCH12_8", "SCH12_7_64", "0"}}},
  });
}

// Section C: US 100,000 + 20,000 - 10,000 = 110,000 claiming 50,000; the
// page's claim is limited by the lines 780, with no tenth of the pool.
TEST(Schedule12Foreign, SecondSetOfCountriesLimitedByLines780) {
  const std::vector<Entry> us = {{"SCH12_9", "S12Line7501", "100000"}, {"SCH12_9", "S12Line7551", "20000"},
                                 {"SCH12_9", "S12Line7651", "10000"}, {"SCH12_9", "S12Line7701", "50000"}};
  auto with = [&us](std::vector<Entry> more) {
    more.insert(more.begin(), us.begin(), us.end());
    return more;
  };
  runCases({
    {"lines 780 bind",
     with({{"SCH12_9", "S12Line7801", "5000"}}),
     {{"SCH12_9", "SCH12_7_98", "110000"}, {"SCH12_9", "SCH12_7_101", "60000"}, {"SCH12_9", "SCH12_7_124", "5000"},
      {"SCH12_5", "seeCalc485", "5000"}, {"SCH12_5", "S12Linekk", "5000"}, {"S1_3", "S1Line345", "5000"}}},
    {"claims bind", with({{"SCH12_9", "S12Line7801", "100000"}}), {{"SCH12_9", "SCH12_7_124", "50000"}}},
    // A second country of -90,000 leaves balances of 20,000.
    {"balances bind",
     with({{"SCH12_9", "S12Line7801", "100000"}, {"SCH12_9", "S12Line7652", "90000"}}),
     {{"SCH12_9", "SCH12_7_103", "-90000"}, {"SCH12_9", "SCH12_7_106", "0"}, {"SCH12_9", "SCH12_7_124", "20000"}}},
    {"no line 780", with({}), {{"SCH12_9", "SCH12_7_124", "0"}}},
  });
}

// The first Part 7 table: one country of 100,000 claiming 100,000 in a year
// of 365 days; the deduction is a tenth of the table's balance unless the
// lines 630 or the claims say otherwise.
TEST(Schedule12Foreign, FirstCountryTableOfPart7) {
  const std::vector<Entry> row = {{"SCH12_6", "S12Line6001", "100000"}, {"SCH12_6", "S12Line6201", "100000"}};
  auto with = [&row](std::vector<Entry> more) {
    more.insert(more.begin(), row.begin(), row.end());
    return more;
  };
  runCases({
    {"a tenth of the balance",
     with({{"System", "DaysinFY", "365"}}),
     {{"SCH12_6", "SCH12_6_34", "100000"}, {"SCH12_6", "SCH12_6_37", "0"}, {"SCH12_6", "SCH12_6_39", "0"},
      {"SCH12_6", "SCH12_6_64", "100000"}, {"SCH12_6", "SCH12_6_65", "10000"}, {"SCH12_6", "S12Part7Used", "100000"},
      {"S12", "IncludeT2S12", "1"}, {"SCH12_5", "seeCalc482", "10000"}, {"SCH12_5", "S12Linekk", "10000"},
      {"S1_3", "S1Line345", "10000"}}},
    {"line 630 above the tenth",
     with({{"System", "DaysinFY", "365"}, {"SCH12_6", "S12Line6301", "25000"}}),
     {{"SCH12_6", "SCH12_6_65", "25000"}}},
    {"a claim below the limit",
     {{"SCH12_6", "S12Line6001", "100000"}, {"SCH12_6", "S12Line6201", "5000"}, {"System", "DaysinFY", "365"}},
     {{"SCH12_6", "SCH12_6_37", "95000"}, {"SCH12_6", "SCH12_6_65", "5000"}}},
    // 100,000 / (10 x 182 / 365) = 20,054.95.
    {"a short year", with({{"System", "DaysinFY", "182"}}), {{"SCH12_6", "SCH12_6_65", "20055"}}},
    {"356 days", with({{"System", "DaysinFY", "356"}}), {{"SCH12_6", "SCH12_6_65", "10253"}}},
    // One dollar above the balance: flagged, and only the balance counts.
    {"a claim above the balance",
     {{"SCH12_6", "S12Line6001", "100000"}, {"SCH12_6", "S12Line6201", "100001"}, {"SCH12_6", "S12Line6301", "200000"},
      {"System", "DaysinFY", "365"}},
     {{"SCH12_6", "SCH12_6_39", "1"}, {"SCH12_6", "SCH12_6_37", "0"}, {"SCH12_6", "SCH12_6_67", "1"}, {"SCH12_6", "SCH12_6_65", "100000"}}},
    // A deduction above the additions: negative balance, flagged against a
    // claim of 0, no deduction and Schedule 1 adds the negative total back.
    {"a negative country balance",
     {{"SCH12_6", "S12Line6002", "1000"}, {"SCH12_6", "S12Line6152", "4000"}, {"System", "DaysinFY", "365"}},
     {{"SCH12_6", "SCH12_6_40", "-3000"}, {"SCH12_6", "SCH12_6_45", "1"}, {"SCH12_6", "SCH12_6_67", "1"},
      {"SCH12_6", "SCH12_6_64", "-3000"}, {"SCH12_6", "SCH12_6_65", "0"}, {"S1_2", "S1Line290", "3000"}}},
  });
}

// The filing image copies each row with a row-in-use flag; a country code
// alone marks the row as in use.
TEST(Schedule12Foreign, FilingImageOfThePart7Rows) {
  Schedule12Return r;
  r.keyText("SCH12_6", "S12Line6011", "US");
  r.key({{"SCH12_6", "S12Line6002", "700"}, {"SCH12_6", "S12Line6202", "300"}});
  r.calculate();
  r.expect({{"SCH12_6", "SCH12_6_140", "1"}, {"SCH12_6", "SCH12_6_142", "0"}, {"SCH12_6", "SCH12_6_150", "1"},
            {"SCH12_6", "SCH12_6_152", "700"}, {"SCH12_6", "SCH12_6_156", "300"}, {"SCH12_6", "SCH12_6_157", "400"},
            {"SCH12_6", "SCH12_6_160", "0"}, {"SCH12_6", "SCH12_6_190", "0"}});
  EXPECT_EQ(r.text("SCH12_6", "SCH12_6_141"), "US");
  EXPECT_EQ(r.text("SCH12_6", "SCH12_6_149"), "US");
  EXPECT_EQ(r.text("SCH12_6", "SCH12_6_151"), "");
}

// The second Part 7 table: the deduction is the rows' claims, limited by the
// total of the subtotals and by the lines 680.
TEST(Schedule12Foreign, SecondCountryTableOfPart7) {
  const std::vector<Entry> row = {{"SCH12_7", "S12Line6501", "10000"}, {"SCH12_7", "S12Line6701", "8000"}};
  auto with = [&row](std::vector<Entry> more) {
    more.insert(more.begin(), row.begin(), row.end());
    return more;
  };
  runCases({
    {"lines 680 bind",
     with({{"SCH12_7", "S12Line6801", "3000"}}),
     {{"SCH12_7", "SCH12_6_100", "10000"}, {"SCH12_7", "SCH12_6_103", "2000"}, {"SCH12_6", "SCH12_6_130", "10000"},
      {"SCH12_6", "S12Part7Used", "10000"}, {"SCH12_7", "SCH12_6_131", "3000"}, {"SCH12_5", "seeCalc483", "3000"},
      {"SCH12_5", "S12Linekk", "3000"}, {"S1_3", "S1Line345", "3000"}}},
    {"claims bind", with({{"SCH12_7", "S12Line6801", "9000"}}), {{"SCH12_7", "SCH12_6_131", "8000"}}},
    // A second country of -5,000 leaves subtotals of 5,000; its claim of 0
    // is above its subtotal, which page 6 counts for the diagnostics.
    {"a negative subtotal",
     with({{"SCH12_7", "S12Line6801", "9000"}, {"SCH12_7", "S12Line6652", "5000"}}),
     {{"SCH12_7", "SCH12_6_106", "-5000"}, {"SCH12_7", "SCH12_6_109", "0"}, {"SCH12_6", "SCH12_6_111", "1"},
      {"SCH12_6", "SCH12_6_133", "1"}, {"SCH12_7", "SCH12_6_131", "5000"}}},
    {"no line 680", with({}), {{"SCH12_7", "SCH12_6_131", "0"}}},
  });
}

// Page 7 copies the country rows of pages 8 and 9 for the filing; a row is
// in use by its country or its section A or C amounts only.
TEST(Schedule12Foreign, FilingImageOfThePart8Rows) {
  Schedule12Return r;
  r.keyText("SCH12_8", "S12Line7011", "US");
  r.key({{"SCH12_8", "S12Line7001", "110000"}, {"SCH12_8", "S12Line7201", "50000"}, {"SCH12_8", "S12Line7302", "-700"},
         {"SCH12_9", "S12Line7652", "40"}, {"SCH12_9", "S12Line7701", "5"}});
  r.calculate();
  r.expect({{"SCH12_7", "SCH12_7_63", "110000"}, {"SCH12_7", "SCH12_7_131", "1"}, {"SCH12_7", "SCH12_7_133", "110000"},
            {"SCH12_7", "SCH12_7_138", "50000"}, {"SCH12_7", "SCH12_7_139", "60000"}, {"SCH12_7", "SCH12_7_142", "0"},
            {"SCH12_7", "SCH12_7_151", "-700"}, {"SCH12_7", "SCH12_7_186", "0"}, {"SCH12_7", "SCH12_7_192", "5"},
            {"SCH12_7", "SCH12_7_196", "1"}, {"SCH12_7", "SCH12_7_201", "40"}});
  EXPECT_EQ(r.text("SCH12_7", "SCH12_7_132"), "US");
  EXPECT_EQ(r.text("SCH12_7", "SCH12_7_141"), "US");
}

// Every part of the foreign claims adds into line kk and Schedule 1 line 345.
TEST(Schedule12Foreign, LineKkAddsEveryForeignClaim) {
  runCases({
    {"FEDE, page 8 and page 9",
     {{"SCH12_5", "S12Line500", "10000"}, {"SCH12_5", "S12Line550", "8000"}, {"SCH12_5", "S12Line580", "3000"},
      {"SCH12_8", "S12Line7001", "110000"}, {"SCH12_8", "S12Line7201", "50000"}, {"System", "DaysinFY", "365"},
      {"SCH12_9", "S12Line7501", "1000"}, {"SCH12_9", "S12Line7701", "700"}, {"SCH12_9", "S12Line7801", "700"}},
     {{"SCH12_5", "S12Linekk", "15700"}, {"S1_3", "S1Line345", "15700"}}},
  });
}

}  // namespace s12_foreign_tests
