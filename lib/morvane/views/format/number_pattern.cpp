// Display patterns of number fields.
#include "morvane/views/number_pattern.h"

namespace morvane::views {

NumberPattern::NumberPattern(std::string_view pattern) {
  const std::size_t split = pattern.find(';');
  const std::string_view positive = pattern.substr(0, split);
  const std::string_view negative = split == std::string_view::npos ? std::string_view() : pattern.substr(split + 1);
  groups_ = positive.find(',') != std::string_view::npos;
  if (const std::size_t point = positive.find('.'); point != std::string_view::npos) {
    for (const char c : positive.substr(point + 1)) {
      if (c == '0' || c == '#') ++decimals_;
    }
  }
  parentheses_ = !negative.empty() && negative.front() == '(';
}

std::string groupedDigits(std::string_view plainNumber, std::string_view separator) {
  const std::size_t point = plainNumber.find('.');
  const std::string_view whole = plainNumber.substr(0, point);
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += separator;
    out += whole[i];
  }
  if (point != std::string_view::npos) out += plainNumber.substr(point);
  return out;
}

std::string NumberPattern::format(const Decimal& value) const {
  const Decimal rounded = value.rounded(decimals_);
  const bool negative = rounded.isNegative();
  std::string digits = rounded.abs().toFixed(decimals_);
  if (groups_) digits = groupedDigits(digits, ",");
  if (!negative) return digits;
  return parentheses_ ? "(" + digits + ")" : "-" + digits;
}

}  // namespace morvane::views
