// The value held by a field of a return: blank, an amount, a text or a flag,
// with the conversions every typed read applies.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "morvane/values/decimal.h"

namespace morvane {

/// What a field, system value or page-function result holds. A typed read
/// converts: see asDecimal, asText and asBool.
class Value {
 public:
  Value() = default;  // blank
  Value(Decimal d) : v_(std::move(d)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  template <std::same_as<bool> B>
  Value(B b) : v_(b) {}

  bool isBlank() const;
  bool holdsDecimal() const { return std::holds_alternative<Decimal>(v_); }
  bool holdsText() const { return std::holds_alternative<std::string>(v_); }
  bool holdsBool() const { return std::holds_alternative<bool>(v_); }
  /// The amount held, without converting; nullptr when it holds no amount.
  const Decimal* heldDecimal() const { return std::get_if<Decimal>(&v_); }
  /// The text held, without converting; nullptr when it holds no text.
  const std::string* heldText() const { return std::get_if<std::string>(&v_); }

  /// Amount read: a flag gives 1 or 0; a text gives the number it spells
  /// with the text kept as payload (blank when it spells none); blank gives
  /// a blank decimal.
  Decimal asDecimal() const;
  /// Text read: an amount gives its payload text or its plain rendering;
  /// a flag gives "1" or "0"; blank gives "".
  std::string asText() const;
  /// Flag read: an amount is YES when non-zero; a text follows textToBool;
  /// blank is NO.
  bool asBool() const;

  /// Same representation (kind, value, scale, payload): what recalculation
  /// compares to decide whether a value changed.
  bool sameAs(const Value& other) const;

 private:
  std::variant<std::monostate, Decimal, std::string, bool> v_;
};

/// The boolean a text spells: "" is NO; a number is YES when non-zero;
/// "YES"/"NO" and "TRUE"/"FALSE" in any case; any other non-empty text YES.
bool textToBool(std::string_view text);

}  // namespace morvane
