// Whole parts of the numbers scripts pass as counts, places, steps, codes and
// copy numbers, kept within what the operation can use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "morvane/values/decimal.h"

namespace morvane {

/// The whole part (toward zero) of a number, kept within [lowest, highest]
/// (bounds within ±2^53); a non-number gives 0.
inline std::int64_t wholeNumber(double v, std::int64_t lowest, std::int64_t highest) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(
      std::clamp(v, static_cast<double>(lowest), static_cast<double>(highest)));
}

inline std::int64_t wholeNumber(const Decimal& v, std::int64_t lowest, std::int64_t highest) {
  return std::clamp(v.truncated(), lowest, highest);
}

/// The whole part within the 32-bit range.
template <class Number>
std::int32_t wholeInt32(const Number& v) {
  return static_cast<std::int32_t>(wholeNumber(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace morvane
