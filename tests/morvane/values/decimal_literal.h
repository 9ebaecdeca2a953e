// Test helper: a Decimal from a literal decimal text, failing the test on a
// malformed literal.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "morvane/values/decimal.h"

namespace morvane::testing {

inline Decimal d(std::string_view text) {
  const std::optional<Decimal> parsed = Decimal::parse(text);
  EXPECT_TRUE(parsed.has_value()) << "bad test literal " << text;
  return parsed.value_or(Decimal::blank());
}

}  // namespace morvane::testing
