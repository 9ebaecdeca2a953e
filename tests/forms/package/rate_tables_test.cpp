// Tests of the rate tables: lookups at a step, between steps, below the
// first and past the last, table ids of no table, the arithmetic that ties
// the tables together, and the capital cost allowance class list they match.
#include <gtest/gtest.h>

#include <regex>

#include "combos/combo_catalog.h"
#include "package_fixture.h"

namespace forms {
namespace {

using morvane::Decimal;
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

// Table 5 is the amount a scale reaches at the lower bound of a bracket:
// the widths of the brackets below times their rates (table 6), the bounds
// being those table 4 gives.
TEST(RateTables, AmountsAddUpTheBracketsBelowAtTheirRates) {
  const auto loader = professionalLoader();
  const auto look = [&](const char* key, double table) { return loader->lookUp(decimal(key), table); };
  const char* bounds[] = {"0", "27095", "54195"};
  Decimal reached = Decimal::zero();
  for (std::size_t i = 0; i < std::size(bounds); ++i) {
    SCOPED_TRACE(bounds[i]);
    EXPECT_EQ(look(bounds[i], 4), decimal(bounds[i]));
    EXPECT_EQ(look(bounds[i], 5), reached);
    if (i + 1 < std::size(bounds)) reached += (decimal(bounds[i + 1]) - decimal(bounds[i])) * look(bounds[i], 6);
  }
  // Inside a bracket, all three tables answer as at its lower bound.
  for (const char* key : {"1", "27094.99", "27095.5", "40000", "54194.99"}) {
    SCOPED_TRACE(key);
    const Decimal bound = look(key, 4);
    EXPECT_LE(bound, decimal(key));
    EXPECT_EQ(look(key, 5), loader->lookUp(bound, 5));
    EXPECT_EQ(look(key, 6), loader->lookUp(bound, 6));
  }
}

// The rate tables give rates between 0 and 1; the declining scales never
// rise, and tables 12 and 13 fall by 0.015 a step down to nothing.
TEST(RateTables, RatesLieBetweenZeroAndOneAndDeclineStepByStep) {
  const auto loader = professionalLoader();
  const Decimal one(1);
  struct Sweep {
    double table;
    int last;  // keys 0 to `last`, a step of `step`
    const char* step;
  };
  for (const Sweep& sweep : {Sweep{6, 60000, "250"}, Sweep{8, 61, "0.05"}, Sweep{11, 50000, "250"},
                             Sweep{12, 40000, "250"}, Sweep{13, 70000, "250"}}) {
    SCOPED_TRACE(sweep.table);
    Decimal previous = one;
    for (Decimal key = Decimal::zero(); key <= Decimal(sweep.last); key += decimal(sweep.step)) {
      const Decimal rate = loader->lookUp(key, sweep.table);
      EXPECT_GE(rate, Decimal::zero()) << key.toString();
      EXPECT_LE(rate, one) << key.toString();
      if (sweep.table >= 11) {
        EXPECT_LE(rate, previous) << key.toString();
      }
      previous = rate;
    }
  }
  const Decimal fall = decimal("0.015");
  for (int key = 30000; key < 36500; key += 500) {
    SCOPED_TRACE(key);
    EXPECT_EQ(loader->lookUp(Decimal(key), 12) - loader->lookUp(Decimal(key + 500), 12), fall);
  }
  for (int key = 49000; key < 64000; key += 1000) {
    SCOPED_TRACE(key);
    EXPECT_EQ(loader->lookUp(Decimal(key), 13) - loader->lookUp(Decimal(key + 1000), 13), fall);
  }
}

// Every class the capital cost allowance class list offers has in table 8
// the rate its text shows ("Class 47 - 30% ..."), or 0 where it shows none.
TEST(RateTables, CapitalCostAllowanceRatesMatchTheClassList) {
  const auto loader = professionalLoader();
  const sabrenix::combos::CatalogEntry* classes =
      sabrenix::combos::ComboCatalog::shared().find(sabrenix::combos::ComboLanguage::English, "CCA");
  ASSERT_NE(classes, nullptr);
  ASSERT_EQ(classes->rows.size(), 52u);
  const std::regex classText(R"(^Class ([0-9.]+) ?- ?(?:([0-9]+)%)?)");
  std::size_t withoutRate = 0;
  for (const sabrenix::combos::LookupRow& row : classes->rows) {
    SCOPED_TRACE(row.text);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(row.text, match, classText));
    EXPECT_EQ(match[1].str(), row.code);
    const Decimal shown = match[2].matched ? decimal(match[2].str()) / Decimal(100) : Decimal::zero();
    if (!match[2].matched) ++withoutRate;
    EXPECT_EQ(loader->lookUp(decimal(row.code), 8), shown);
  }
  EXPECT_EQ(withoutRate, 3u);  // classes 13, 14 and 29
}

}  // namespace
}  // namespace forms
