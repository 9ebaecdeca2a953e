// Display patterns of number fields ("#,##0.00;(#,##0.00)"): decimals shown,
// thousands grouping and how negatives look.
#pragma once

#include <string>
#include <string_view>

#include "morvane/values/decimal.h"

namespace morvane::views {

/// A display pattern: a part for positive values and one for negatives,
/// separated by ";". In the positive part "0" is a required digit, "#" an
/// optional one, "," asks for thousands grouping and the count of digit signs
/// after "." gives the decimals shown. A negative part in parentheses shows
/// negatives in parentheses; one with a leading "-", or none at all, shows a
/// minus sign.
class NumberPattern {
 public:
  explicit NumberPattern(std::string_view pattern);

  int decimals() const { return decimals_; }
  bool groups() const { return groups_; }
  bool parenthesesForNegatives() const { return parentheses_; }

  /// The value rounded to the pattern's decimals (halves away from zero),
  /// grouped and signed as the pattern says; a value that rounds to zero shows
  /// no sign. Blank shows as 0.
  std::string format(const Decimal& value) const;

 private:
  int decimals_ = 0;
  bool groups_ = false;
  bool parentheses_ = false;
};

/// The digits of a plain unsigned number ("1234567.50") with `separator`
/// between groups of three digits of the whole part ("1,234,567.50").
std::string groupedDigits(std::string_view plainNumber, std::string_view separator);

}  // namespace morvane::views
