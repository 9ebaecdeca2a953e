// Tests of the rate tables: lookups at a step, between steps, below the
// first and past the last, and table ids of no table.
#include <gtest/gtest.h>

#include "package_fixture.h"

namespace forms {
namespace {

using testing::decimal;
using testing::professionalLoader;

TEST(RateTables, GiveTheValueOfTheStepThatHoldsTheKey) {
  struct Row {
    const char* name;
    double table;
    const char* key;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
      // Tables 4, 5, 6: one scale of three brackets read three ways.
      {"4: first bracket",                 4,  "27094.99",  "0"},
      {"4: at the second bound",           4,  "27095",     "27095"},
      {"4: fraction in the first bracket", 4,  "26999.99",  "0"},
      {"5: middle bracket",                5,  "40000",     "4335.2"},
      {"5: the last bound",                5,  "54195",     "9755.2"},
      {"6: zero",                          6,  "0",         "0.16"},
      {"6: second bracket",                6,  "54194.99",  "0.2"},
      {"6: the last bound",                6,  "54195",     "0.24"},
      {"6: past the last bound",           6,  "54195.01",  "0"},
      {"6: negative key",                  6,  "-1",        "0"},
      // Table 8: capital cost allowance rate by class.
      {"8: below class 1",                 8,  "0.5",       "0"},
      {"8: class 1",                       8,  "1",         "0.04"},
      {"8: class 1.1",                     8,  "1.1",       "0.1"},
      {"8: between 1.1 and 1.2",           8,  "1.15",      "0.1"},
      {"8: class 1.2",                     8,  "1.2",       "0.06"},
      {"8: class 10.1",                    8,  "10.1",      "0.3"},
      {"8: class 12",                      8,  "12",        "1"},
      {"8: class 13",                      8,  "13",        "0"},
      {"8: class 14.1",                    8,  "14.1",      "0.05"},
      {"8: class 41.2",                    8,  "41.2",      "1"},
      {"8: class 43.2",                    8,  "43.2",      "0.5"},
      {"8: class 47",                      8,  "47",        "0.3"},
      {"8: class 59",                      8,  "59",        "1"},
      {"8: class 60",                      8,  "60",        "0.3"},
      {"8: past class 60",                 8,  "60.5",      "0"},
      // Table 11: steps a thousandth above whole thousands.
      {"11: 1000",                         11, "1000",      "0.75"},
      {"11: 1000.001",                     11, "1000.001",  "0.7"},
      {"11: 9000 in the long step",        11, "9000",      "0.44"},
      {"11: 34000.001",                    11, "34000.001", "0.39"},
      {"11: 44500",                        11, "44500",     "0.29"},
      {"11: 46000",                        11, "46000",     "0.28"},
      {"11: 48000",                        11, "48000",     "0.27"},
      {"11: the last bound",               11, "48000.001", "0.26"},
      {"11: past the last bound",          11, "48001",     "0"},
      // Tables 12 and 13: falling by 0.015 a step, nothing at the end.
      {"12: below 30000",                  12, "29999.99",  "0.25"},
      {"12: 30000",                        12, "30000",     "0.22"},
      {"12: 30500",                        12, "30500",     "0.205"},
      {"12: 36999",                        12, "36999",     "0.025"},
      {"12: 37000",                        12, "37000",     "0"},
      {"12: past 37000",                   12, "50000",     "0"},
      {"13: 50000",                        13, "50000",     "0.235"},
      {"13: 51000",                        13, "51000",     "0.22"},
      {"13: 64999",                        13, "64999",     "0.025"},
      {"13: 65000",                        13, "65000",     "0"},
      // Table ids of no table.
      {"table 7",                          7,  "1",         "0"},
      {"table 0",                          0,  "1",         "0"},
      {"table 4.5",                        4.5, "30000",    "0"},
  };
  // clang-format on
  const auto loader = professionalLoader();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(loader->lookUp(decimal(row.key), row.table), decimal(row.expected));
  }
}

TEST(RateTables, CarryTheRateAsWrittenWithoutBinaryNoise) {
  const auto loader = professionalLoader();
  EXPECT_EQ(loader->lookUp(decimal("3"), 8).toString(), "0.05");
  EXPECT_EQ(loader->lookUp(decimal("0"), 6).toString(), "0.16");
}

}  // namespace
}  // namespace forms
