// Exact decimal value of the forms engine: every amount, rate and date value
// a field script reads, computes or stores.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// An exact decimal number of 34 significant digits (IEEE 754 decimal128),
/// with three things a plain number lacks:
///  - a blank state, distinct from 0, for a field never filled; blank reads
///    as 0 in arithmetic and comparisons;
///  - its scale (trailing zeros are kept), so 2025.010 renders "2025.010";
///  - an optional text payload: a numeric read of a text keeps the original
///    text, so that a text passed through amount operations arrives unchanged.
/// Arithmetic never rounds except at 34 digits (halves to even there);
/// division by zero, and a result beyond the type's range (1E+6145), give 0.
/// Results of arithmetic are never blank and carry no payload.
class Decimal {
 public:
  /// The blank value.
  Decimal() noexcept = default;
  /// The shortest decimal text that round-trips the double (0.16 -> 0.16).
  /// NaN and infinities give 0.
  explicit Decimal(double value);
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  explicit Decimal(I value) : Decimal(FromInteger{static_cast<std::int64_t>(value)}) {}

  static Decimal blank() noexcept { return Decimal(); }
  static Decimal zero() noexcept { return Decimal(FromInteger{0}); }

  /// Strict parse of a plain decimal text: optional sign, digits with at most
  /// one ".", optional exponent ("1E+3"); surrounding spaces allowed.
  /// Malformed text, or more than 34 significant digits that cannot be
  /// represented exactly after rounding, gives nullopt. "" gives nullopt.
  static std::optional<Decimal> parse(std::string_view text);
  /// Lenient read of a text as an amount: "" and non-numbers give blank,
  /// grouping commas, "$" and spaces are ignored, "(12)" is -12. The result
  /// carries a non-empty `text` as its payload unless `keepPayload` is false.
  static Decimal fromText(std::string_view text, bool keepPayload = true);

  bool isBlank() const noexcept { return blank_; }
  /// True for 0 and for blank.
  bool isZero() const noexcept;
  bool isNegative() const noexcept;

  /// Plain text: digits, "." as the point, leading "-", no grouping, the
  /// scale kept ("2025.010", "45.50", "0.3"). Blank gives "".
  std::string toString() const;
  /// Text with exactly `decimals` decimals, rounded half away from zero
  /// (45.5 with 2 -> "45.50"). Blank gives the text of 0.
  std::string toFixed(int decimals) const;
  /// The payload text when there is one, otherwise toString().
  std::string text() const;
  const std::optional<std::string>& payload() const noexcept { return payload_; }
  Decimal withPayload(std::string text) const;
  Decimal withoutPayload() const;

  double toDouble() const;
  /// Whole part by truncation toward zero, clamped to the int64 range.
  std::int64_t truncated() const;
  /// Number of digits after the point as stored (may be negative for 1E+3).
  int scale() const;

  /// Rounded to `places` decimals, halves away from zero; the result has
  /// exactly that scale when `places` >= 0 and 34 digits can hold it (else
  /// the value is exact already and keeps its scale). Blank rounds as 0.
  Decimal rounded(int places) const;
  /// Largest whole number not above the value.
  Decimal floor() const;
  Decimal abs() const;
  Decimal operator-() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  /// Division by zero (or blank) gives 0.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

  /// Numeric comparison; blank counts as 0, scale and payload are ignored
  /// (1.0 == 1.00 == 1, blank == 0).
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  /// Same representation: both blank, or equal numbers of equal scale with
  /// equal payloads. Recalculation uses it to decide whether a value changed.
  bool sameAs(const Decimal& other) const;

 private:
  struct FromInteger { std::int64_t value; };
  explicit Decimal(FromInteger v);
  friend struct DecimalAccess;

  // IEEE 754 decimal128 in binary integer decimal encoding.
  alignas(16) unsigned char bits_[16] = {};
  bool blank_ = true;
  std::optional<std::string> payload_;
};

inline Decimal Max(const Decimal& a, const Decimal& b) { return a < b ? b : a; }
inline Decimal Min(const Decimal& a, const Decimal& b) { return b < a ? b : a; }

}  // namespace morvane
