// Private to the values layer: the decimal128 behind a Decimal, as a number
// the compiler computes with and as its parts (sign, coefficient, exponent).
#pragma once

#include <cstdint>

#include "morvane/values/decimal.h"

namespace morvane {

/// IEEE 754 decimal128 of GCC (binary integer decimal encoding); its
/// arithmetic comes from libgcc.
typedef float Dec128 __attribute__((mode(TD)));
using Uint128 = unsigned __int128;

inline constexpr int kMaxDigits = 34;
inline constexpr int kMinExponent = -6176;
inline constexpr int kMaxExponent = 6111;

/// A finite decimal128 taken apart: (-1)^negative × coefficient × 10^exponent.
struct DecimalParts {
  bool negative = false;
  Uint128 coefficient = 0;  // below 10^34
  int exponent = 0;         // kMinExponent..kMaxExponent
};

/// 10^n for n in 0..38 (the powers an unsigned 128-bit integer holds).
Uint128 pow10(int n);
/// Number of decimal digits of a coefficient (1 for 0).
int digitCount(Uint128 coefficient);

struct DecimalAccess {
  /// The number of a value; blank reads as 0 (0E0).
  static Dec128 raw(const Decimal& value);
  /// A value from a computed number: an infinity or NaN (overflow) gives 0,
  /// and a negative zero loses its sign. Never blank, no payload.
  static Decimal fromRaw(Dec128 number);
  /// The parts of a value; blank gives 0E0.
  static DecimalParts parts(const Decimal& value);
  /// A value from its parts, which must be in range. A zero is never negative.
  static Decimal fromParts(const DecimalParts& parts);
};

}  // namespace morvane
