// Reading of keyed amounts.
#include "keyed_number.h"

#include <string>

namespace morvane::views {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// The whole part with its grouping commas checked and removed; nullopt when
// a comma does not separate groups of three digits.
std::optional<std::string> wholeDigits(std::string_view whole) {
  if (whole.find(',') == std::string_view::npos) {
    if (!allDigits(whole)) return std::nullopt;
    return std::string(whole);
  }
  std::string digits;
  std::size_t start = 0;
  bool first = true;
  while (start <= whole.size()) {
    const std::size_t comma = whole.find(',', start);
    const std::string_view group = whole.substr(start, comma == std::string_view::npos ? whole.npos : comma - start);
    const bool sizeFits = first ? (group.size() >= 1 && group.size() <= 3) : group.size() == 3;
    if (!sizeFits || !allDigits(group)) return std::nullopt;
    digits += group;
    first = false;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return digits;
}

}  // namespace

std::string_view trimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<KeyedNumber> readKeyedNumber(std::string_view text, bool percentSign) {
  std::string_view s = trimSpaces(text);
  bool negative = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = trimSpaces(s.substr(1, s.size() - 2));
  }
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    if (negative) return std::nullopt;  // "(-12)" says it twice
    negative = s.front() == '-';
    s = trimSpaces(s.substr(1));
  }
  if (!s.empty() && s.front() == '$') {
    s = trimSpaces(s.substr(1));
  } else if (!s.empty() && s.back() == '$') {
    s = trimSpaces(s.substr(0, s.size() - 1));
  }
  if (percentSign && !s.empty() && s.back() == '%') s = trimSpaces(s.substr(0, s.size() - 1));

  const std::size_t point = s.find('.');
  const std::string_view wholePart = s.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
  if (!allDigits(fraction)) return std::nullopt;
  const std::optional<std::string> whole = wholeDigits(wholePart);
  if (!whole || (whole->empty() && fraction.empty())) return std::nullopt;

  std::string plain = *whole;
  if (plain.empty()) plain = "0";
  if (point != std::string_view::npos && !fraction.empty()) plain += "." + std::string(fraction);
  std::optional<Decimal> value = Decimal::parse(plain);
  if (!value) return std::nullopt;
  int characters = static_cast<int>(whole->size() + (fraction.empty() ? 0 : fraction.size() + 1));
  if (negative && !value->isZero()) {
    *value = -*value;
    ++characters;
  }
  return KeyedNumber{*value, characters};
}

}  // namespace morvane::views
