// The rate tables of the package data: step functions from a key to a rate
// or an amount, looked up by table id.
#include "rate_tables.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace forms::package {
namespace {

/// A step starts at its key and lasts up to the next step's key. The last
/// step of a table holds for its own key alone: keys past it give 0.
struct RateStep {
  std::string_view from;
  std::string_view value;
};

// Tables 4, 5 and 6: one scale of three brackets, read as the lower bound of
// the key's bracket (4), the amount reached at that bound (5) and the rate of
// the bracket (6). Each amount of table 5 sums the widths of the brackets
// below times their rates: 27095 x 0.16 = 4335.2; 4335.2 + 27100 x 0.2 = 9755.2.
// clang-format off
constexpr RateStep kTable4[] = {
    // from     lower bound
    {"0",       "0"},
    {"27095",   "27095"},
    {"54195",   "54195"},
};
constexpr RateStep kTable5[] = {
    // from     amount at the lower bound
    {"0",       "0"},
    {"27095",   "4335.2"},
    {"54195",   "9755.2"},
};
constexpr RateStep kTable6[] = {
    // from     rate
    {"0",       "0.16"},
    {"27095",   "0.2"},
    {"54195",   "0.24"},
};
// clang-format on

// Table 8: capital cost allowance rate by class number (class 1.1 is the key
// 1.1). Below class 1 there is no rate.
// clang-format off
constexpr RateStep kTable8[] = {
    // class  rate
    {"0",    "0"},
    {"1",    "0.04"},
    {"1.1",  "0.1"},
    {"1.2",  "0.06"},
    {"1.3",  "0.1"},
    {"2",    "0.06"},
    {"3",    "0.05"},
    {"4",    "0.06"},
    {"5",    "0.1"},
    {"6",    "0.1"},
    {"7",    "0.15"},
    {"8",    "0.2"},
    {"9",    "0.25"},
    {"10",   "0.3"},
    {"10.1", "0.3"},
    {"11",   "0.35"},
    {"12",   "1"},
    {"13",   "0"},
    {"14",   "0"},
    {"14.1", "0.05"},
    {"15",   "0"},
    {"16",   "0.4"},
    {"17",   "0.08"},
    {"18",   "0.6"},
    {"19",   "0"},
    {"20",   "0"},
    {"21",   "0"},
    {"22",   "0.5"},
    {"23",   "1"},
    {"24",   "0"},
    {"25",   "1"},
    {"26",   "0.05"},
    {"27",   "0"},
    {"28",   "0.3"},
    {"29",   "0"},
    {"30",   "0.4"},
    {"31",   "0.05"},
    {"32",   "0.1"},
    {"33",   "0.15"},
    {"34",   "0"},
    {"35",   "0.07"},
    {"36",   "0"},
    {"37",   "0.15"},
    {"38",   "0.3"},
    {"39",   "0.25"},
    {"40",   "0"},
    {"41",   "0.25"},
    {"41.1", "1"},
    {"41.2", "1"},
    {"41.3", "0.25"},
    {"42",   "0.12"},
    {"43",   "0.3"},
    {"43.1", "0.3"},
    {"43.2", "0.5"},
    {"44",   "0.25"},
    {"45",   "0.45"},
    {"46",   "0.3"},
    {"47",   "0.3"},
    {"48",   "0.15"},
    {"49",   "0.08"},
    {"50",   "0.55"},
    {"51",   "0.06"},
    {"52",   "1"},
    {"53",   "0.5"},
    {"54",   "0.3"},
    {"55",   "0.4"},
    {"56",   "0.3"},
    {"57",   "0.08"},
    {"58",   "0.2"},
    {"59",   "1"},
    {"60",   "0.3"},
};
// clang-format on

// Table 11: a declining scale whose steps start a thousandth above whole
// thousands.
// clang-format off
constexpr RateStep kTable11[] = {
    // from       rate
    {"0",         "0.75"},
    {"1000.001",  "0.7"},
    {"2000.001",  "0.65"},
    {"3000.001",  "0.6"},
    {"4000.001",  "0.55"},
    {"5000.001",  "0.51"},
    {"6000.001",  "0.47"},
    {"7000.001",  "0.44"},
    {"10000.001", "0.4"},
    {"34000.001", "0.39"},
    {"35000.001", "0.38"},
    {"36000.001", "0.37"},
    {"37000.001", "0.36"},
    {"38000.001", "0.35"},
    {"39000.001", "0.34"},
    {"40000.001", "0.33"},
    {"41000.001", "0.32"},
    {"42000.001", "0.31"},
    {"43000.001", "0.3"},
    {"44000.001", "0.29"},
    {"45000.001", "0.28"},
    {"47000.001", "0.27"},
    {"48000.001", "0.26"},
};
// clang-format on

// Table 12: 0.25 below 30000, then steps of 500 falling by 0.015 from 0.22;
// nothing from 37000 on.
// clang-format off
constexpr RateStep kTable12[] = {
    // from   rate
    {"0",     "0.25"},
    {"30000", "0.22"},
    {"30500", "0.205"},
    {"31000", "0.19"},
    {"31500", "0.175"},
    {"32000", "0.16"},
    {"32500", "0.145"},
    {"33000", "0.13"},
    {"33500", "0.115"},
    {"34000", "0.1"},
    {"34500", "0.085"},
    {"35000", "0.07"},
    {"35500", "0.055"},
    {"36000", "0.04"},
    {"36500", "0.025"},
    {"37000", "0"},
};
// clang-format on

// Table 13: 0.25 below 50000, then steps of 1000 falling by 0.015 from 0.235;
// nothing from 65000 on.
// clang-format off
constexpr RateStep kTable13[] = {
    // from   rate
    {"0",     "0.25"},
    {"50000", "0.235"},
    {"51000", "0.22"},
    {"52000", "0.205"},
    {"53000", "0.19"},
    {"54000", "0.175"},
    {"55000", "0.16"},
    {"56000", "0.145"},
    {"57000", "0.13"},
    {"58000", "0.115"},
    {"59000", "0.1"},
    {"60000", "0.085"},
    {"61000", "0.07"},
    {"62000", "0.055"},
    {"63000", "0.04"},
    {"64000", "0.025"},
    {"65000", "0"},
};
// clang-format on

struct RateTable {
  double id;
  std::span<const RateStep> steps;
};

// clang-format off
constexpr RateTable kRateTables[] = {
    {4,  kTable4},
    {5,  kTable5},
    {6,  kTable6},
    {8,  kTable8},
    {11, kTable11},
    {12, kTable12},
    {13, kTable13},
};
// clang-format on

morvane::Decimal decimalOf(std::string_view text) {
  const std::optional<morvane::Decimal> value = morvane::Decimal::parse(text);
  assert(value && "a rate table holds a malformed number");
  return value.value_or(morvane::Decimal::zero());
}

// The value of the last step that starts at or below the key.
morvane::Decimal valueAt(std::span<const RateStep> steps, const morvane::Decimal& key) {
  const auto after = std::find_if(steps.begin(), steps.end(),
                                  [&](const RateStep& step) { return key < decimalOf(step.from); });
  if (after == steps.begin()) return morvane::Decimal::zero();
  const RateStep& step = *std::prev(after);
  const bool isLastStep = after == steps.end();
  if (isLastStep && key != decimalOf(step.from)) return morvane::Decimal::zero();
  return decimalOf(step.value);
}

}  // namespace

morvane::Decimal lookUpRate(const morvane::Decimal& key, double tableId) {
  const auto* table = std::find_if(std::begin(kRateTables), std::end(kRateTables),
                                   [&](const RateTable& t) { return t.id == tableId; });
  if (table == std::end(kRateTables) || key.isNegative()) return morvane::Decimal::zero();
  return valueAt(table->steps, key);
}

}  // namespace forms::package
