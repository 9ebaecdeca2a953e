// How a value handed back by a mapping script is written on a CIF line of a
// declared type and length, and why a value cannot be.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morvane/values/value.h"

namespace zorlith {

/// What a CIF element declares about the value it carries.
struct LineFormat {
  std::string_view lineType;  // "Integral", "Text", "Date", ... ("" on a date-time element)
  int length = 0;             // declared width; 0 declares none
  bool allowNegatives = false;
};

/// The value's text (GIFI notes give one text per record), or the reason it
/// cannot be written; `problem` is empty when it can.
struct FormattedValue {
  std::vector<std::string> texts;
  std::string problem;
};

/// Largest number of digits before the point of an amount.
inline constexpr int kMaxAmountDigits = 13;
/// Years a date may fall in.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2099;

/// Writes `value` as `format` asks (the rules are listed beside the CIF
/// writer). A value the type and length cannot hold gives a problem.
FormattedValue formatValue(const morvane::Value& value, const LineFormat& format);

/// The date-time of a dated element: the date as yyyyMMdd ("0" for no date),
/// then, when the time is not empty, a blank and the time's digits.
FormattedValue formatDateTime(const morvane::Value& date, std::string_view time);

/// Number of characters of a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace zorlith
