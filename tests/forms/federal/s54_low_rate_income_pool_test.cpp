// The low rate income pool on Schedule 54, worked by hand: part 1, the dated
// designations of part 2 limited by the pool left, rows half filled in, and
// the pool at the end of the year on page 2.
#include <gtest/gtest.h>

#include <vector>

#include "pools_fixture.h"

namespace s54_pool_tests {

using pools_fixture::PoolsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<PoolsReturn>;

std::vector<Entry> publicCorporation(const std::vector<Entry>& more) {
  std::vector<Entry> entries = pools_fixture::kPublicCorporation;
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(Schedule54Pool, PartOne) {
  runCases({
    // 1,001 x 80 % = 800.8; 12.25 x 4 = 49.
    {"line 150 in whole dollars, line 160 keeps its cents",
     publicCorporation({{"S54", "S54Line100", "10000"}, {"S54", "S54Line140", "1001"}, {"S54", "S54_12", "12.25"}}),
     {{"S54", "S54Line150", "801"}, {"S54", "S54Line160", "49"}, {"S54", "S54Line190", "10850"}, {"S54", "IncludeS54", "1"},
      {"S54", "PrintS54", "1"}, {"S54_2", "S54Line590", "10850"}}},
    {"only line 100, the return not printed",
     publicCorporation({{"S54", "S54Line100", "700"}, {"T2_1", "PrintT2", "0"}}),
     {{"S54", "S54Line190", "700"}, {"S54", "IncludeS54", "1"}, {"S54", "PrintS54", "0"}, {"S54_2", "S54_2_13", "0"}}},
    {"only column 270: the schedule does not apply",
     publicCorporation({{"S54", "S54_64", "500"}}),
     {{"S54", "IncludeS54", "0"}, {"S54", "S54LineA", "0"}}},
  });
}

// Line 190 of 1,000 in each case.
TEST(Schedule54Pool, DesignationsDateByDate) {
  auto pool = [](const std::vector<Entry>& rows) {
    std::vector<Entry> entries = publicCorporation({{"S54", "S54Line100", "1000"}});
    entries.insert(entries.end(), rows.begin(), rows.end());
    return entries;
  };
  runCases({
    {"three dated rows of 100, 50 and 25: each row's pool less the rows above",
     pool({{"S54", "S54_16", "2025.050"}, {"S54", "S54_64", "100"}, {"S54", "S54_24", "2025.100"}, {"S54", "S54_68", "50"},
           {"S54", "S54_33", "2025.200"}, {"S54", "S54_72", "25"}}),
     {{"S54", "S54_19", "1000"}, {"S54", "S54_29", "100"}, {"S54", "S54_67", "900"}, {"S54", "S54_38", "150"},
      {"S54", "S54_71", "850"}, {"S54", "S54_73", "25"}, {"S54", "S54LineA", "175"}, {"S54_2", "S54Line590", "825"},
      {"S55", "S55_13", "175"}, {"S55", "S55Line290", "35"}, {"S54", "S54_88", "1"}, {"S54", "S54_108", "1"}, {"S54", "S54_118", "0"},
      {"S54", "S54_23", "0"}, {"S54", "S54_97", "100"}}},
    {"a designation above the pool is cut to it; a later one finds nothing left",
     pool({{"S54", "S54_16", "2025.050"}, {"S54", "S54_64", "2000"}, {"S54", "S54_24", "2025.100"}, {"S54", "S54_28", "300"},
           {"S54", "S54_68", "500"}}),
     {{"S54", "S54_65", "1000"}, {"S54", "S54_29", "1000"}, {"S54", "S54_67", "-300"}, {"S54", "S54_69", "0"},
      {"S54", "S54LineA", "1000"}, {"S54_2", "S54Line590", "0"}}},
    {"row 1's pool never goes below zero",
     pool({{"S54", "S54_16", "2025.050"}, {"S54", "S54_20", "1500"}, {"S54", "S54_64", "10"}}),
     {{"S54", "S54_63", "0"}, {"S54", "S54_65", "0"}}},
    {"columns 210 and 220 adjust a dated row's pool",
     pool({{"S54", "S54_16", "2025.050"}, {"S54", "S54_17", "200"}, {"S54", "S54_18", "50"}, {"S54", "S54_64", "5000"}}),
     {{"S54", "S54_19", "1250"}, {"S54", "S54_65", "1250"}}},
    // Row 2 has a designation but no date: it counts nothing, and row 3's
    // column 250 is row 1's designation alone.
    {"an undated row between dated rows",
     pool({{"S54", "S54_16", "2025.050"}, {"S54", "S54_64", "100"}, {"S54", "S54_68", "50"}, {"S54", "S54_28", "40"},
           {"S54", "S54_33", "2025.200"}, {"S54", "S54_72", "25"}}),
     {{"S54", "S54_27", "0"}, {"S54", "S54_29", "0"}, {"S54", "S54_67", "-40"}, {"S54", "S54_69", "0"}, {"S54", "S54_38", "100"},
      {"S54", "S54_73", "25"}, {"S54", "S54LineA", "125"}, {"S54", "S54_32", "1"}, {"S54", "S54_98", "0"}}},
    {"a date with no amounts: half filled in, still filed",
     pool({{"S54", "S54_16", "2025.050"}}),
     {{"S54", "S54_19", "1000"}, {"S54", "S54_65", "0"}, {"S54", "S54_23", "1"}, {"S54", "S54_88", "1"}}},
    {"column 250 of row 1 alone is not looked at",
     pool({{"S54", "S54_21", "300"}}),
     {{"S54", "S54_23", "0"}, {"S54", "S54_88", "0"}}},
  });
}

// Page 2: line 190 of 1,000 and designations of 300, line 520 of 50 and
// line 540 of 200: 1,050 less 500.
TEST(Schedule54Pool, PoolAtTheEndOfTheYear) {
  const std::vector<Entry> designated = publicCorporation({{"S54", "S54Line100", "1000"}, {"S54", "S54_16", "2025.050"}, {"S54", "S54_64", "300"}});
  auto with = [&designated](const std::vector<Entry>& more) {
    std::vector<Entry> entries = designated;
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  runCases({
    {"lines 520 and 540",
     with({{"S54_2", "S54Line520", "50"}, {"S54_2", "S54Line540", "200"}}),
     {{"S54_2", "S54_2_6", "1050"}, {"S54_2", "S54_2_10", "500"}, {"S54_2", "S54Line590", "550"}, {"S54", "S54_139", "200"},
      {"S54", "S54_140", "550"}}},
    {"deductions above the pool leave zero, never a negative pool",
     with({{"S54_2", "S54Line540", "900"}}),
     {{"S54_2", "S54Line590", "0"}}},
  });
}

// Parts 4, 5 and 6: two keyed amounts plus a group net of a second group,
// less a third group net of its own deductions, never below zero.
TEST(Schedule54Pool, AdjustmentsOfPartsFourToSix) {
  runCases({
    // 1,000 + 500 + (9,000 - 4,000) = 6,500; less 700 + (3,000 - (2,000 -
    // 500)) = 2,200: 4,300.
    {"part 4, one copy",
     publicCorporation({{"S54_3", "S54_3_1", "1000"}, {"S54_3", "S54_3_2", "500"}, {"S54_3", "S54_3_3", "9000"}, {"S54_3", "S54_3_10", "4000"},
                        {"S54_3", "S54_3_20", "700"}, {"S54_3", "S54_3_24", "3000"}, {"S54_3", "S54_3_25", "2000"}, {"S54_3", "S54_3_26", "500"},
                        {"S54", "S54Line100", "10"}}),
     {{"S54_3", "S54_3_17", "5000"}, {"S54_3", "S54_3_19", "6500"}, {"S54_3", "S54_3_29", "1500"}, {"S54_3", "S54_3_32", "2200"},
      {"S54_3", "S54LineTPart4", "4300"}, {"S54_3", "S54_3_36", "1"}}},
    {"part 4: deductions above the additions leave nothing",
     publicCorporation({{"S54_3", "S54_3_3", "100"}, {"S54_3", "S54_3_10", "400"}, {"S54_3", "S54_3_24", "300"}}),
     {{"S54_3", "S54_3_17", "0"}, {"S54_3", "S54_3_32", "300"}, {"S54_3", "S54LineTPart4", "0"}}},
    {"part 5: the last keyed amount adds after the floor",
     publicCorporation({{"S54_4", "S54_4_1", "100"}, {"S54_4", "S54_4_20", "900"}, {"S54_4", "S54_4_34", "250"}}),
     {{"S54_4", "S54_4_33", "0"}, {"S54_4", "S54_4_35", "250"}, {"S54_4", "S54LineTPart5", "250"}, {"S54_5", "S54LineTPart6", "0"}}},
    {"an empty copy does not print, nor a filled one while page 1 does not",
     publicCorporation({{"S54", "S54Line100", "10"}, {"S54_4", "S54_4_34", "5"}, {"T2_1", "PrintT2", "0"}}),
     {{"S54_3", "S54_3_36", "0"}, {"S54_4", "S54_4_39", "0"}}},
    {"a filled copy prints with page 1", publicCorporation({{"S54", "S54Line100", "10"}, {"S54_4", "S54_4_34", "5"}}),
     {{"S54_3", "S54_3_36", "0"}, {"S54_4", "S54_4_39", "1"}}},
  });
}

// Part 6 in three copies: its results run from copy to copy; part 4 keeps
// each copy's own.
TEST(Schedule54Pool, PartSixRunsOverItsCopies) {
  PoolsReturn r;
  r.calc.setCopyCount("S54_5", 3);
  r.calc.setCopyCount("S54_3", 2);
  r.key("S54_5", "S54_5_34", "100", 0);
  r.key("S54_5", "S54_5_1", "40", 1);
  r.key("S54_5", "S54_5_34", "7", 2);
  r.key("S54_3", "S54_3_1", "30", 0);
  r.key("S54_3", "S54_3_1", "20", 1);
  r.calculate();
  const int totals[] = {100, 140, 147};
  for (int copy = 0; copy < 3; ++copy) {
    EXPECT_TRUE(r.amount("S54_5", "S54LineTPart6", copy) == morvane::Decimal(totals[copy])) << copy;
  }
  EXPECT_TRUE(r.amount("S54_3", "S54LineTPart4", 1) == morvane::Decimal(20));
}

}  // namespace s54_pool_tests
