// A test return keyed from tables of entries and checked against tables of
// expected amounts.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "test_return.h"

namespace sabrenix::testing {

/// One keyed value: "yes" and "no" key a flag, anything else an amount;
/// page "System" sets a system value.
struct Entry {
  const char* page;
  const char* field;
  const char* value;
};

/// One expected amount (a flag as 1 or 0).
struct Expected {
  const char* page;
  const char* field;
  const char* amount;
};

struct KeyedReturn : morvane::testing::TestReturn {
  using TestReturn::key;

  void key(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
      const std::string_view value = entry.value;
      const morvane::Value keyed = value == "yes"  ? morvane::Value(true)
                                   : value == "no" ? morvane::Value(false)
                                                   : morvane::Value(*morvane::Decimal::parse(value));
      if (std::string_view(entry.page) == "System") {
        doc.setSystemValue(entry.field, keyed);
      } else {
        calc.setValue(entry.page, entry.field, 0, keyed);
      }
    }
  }

  void expect(const std::vector<Expected>& expected) const {
    for (const Expected& row : expected) {
      const morvane::Decimal actual = amount(row.page, row.field);
      EXPECT_TRUE(actual == *morvane::Decimal::parse(row.amount))
          << row.page << "." << row.field << " is " << actual.toString() << ", expected " << row.amount;
    }
  }
};

/// A named case of a calculation table: entries keyed into a fresh return and
/// the amounts expected after a full calculation.
struct KeyedCase {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

/// Runs each case on a fresh `Return` (a KeyedReturn built without arguments).
template <class Return>
void runKeyedCases(const std::vector<KeyedCase>& cases) {
  for (const KeyedCase& row : cases) {
    SCOPED_TRACE(row.name);
    Return r;
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

}  // namespace sabrenix::testing
