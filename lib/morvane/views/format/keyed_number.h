// Reading of amounts, numbers and percentages as users key them in.
#pragma once

#include <optional>
#include <string_view>

#include "morvane/values/decimal.h"

namespace morvane::views {

/// A number read from keyed text, with the count of characters that carry
/// it (sign, digits and point).
struct KeyedNumber {
  Decimal value;
  int characters = 0;
};

/// Reads "1234", "1,234.50", "-12", "(12)", "$1,234", "1234$", ".5" and, when
/// `percentSign` is set, "12.5%". Grouping commas must separate groups of
/// three digits. Anything else gives nullopt. A zero is never negative.
std::optional<KeyedNumber> readKeyedNumber(std::string_view text, bool percentSign);

/// `text` without leading and trailing spaces.
std::string_view trimSpaces(std::string_view text);

}  // namespace morvane::views
