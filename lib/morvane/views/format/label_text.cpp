// Placeholder filling of script labels.
#include "morvane/views/label_text.h"

#include <optional>

#include "morvane/values/decimal.h"
#include "morvane/views/number_pattern.h"

namespace morvane::views {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

struct Placeholder {
  std::size_t argument = 0;
  bool wholeDollars = false;
  std::size_t length = 0;  // characters from "{" to "}" inclusive
};

// Reads "{n}" or "{n:C0}" at the start of `text`.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
  if (text.empty() || text.front() != '{') return std::nullopt;
  std::size_t i = 1;
  std::size_t number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 6) {
    number = number * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i;
  }
  if (i == 1) return std::nullopt;
  bool dollars = false;
  if (text.substr(i, 3) == ":C0") {
    dollars = true;
    i += 3;
  }
  if (i >= text.size() || text[i] != '}') return std::nullopt;
  return Placeholder{number, dollars, i + 1};
}

}  // namespace

std::string wholeDollars(std::string_view amount, PageLanguage language) {
  const std::optional<Decimal> value = Decimal::parse(amount);
  if (!value) return std::string(amount);
  const std::string digits = groupedDigits(value->abs().toFixed(0), language == PageLanguage::French
                                                                        ? kNoBreakSpace
                                                                        : std::string_view(","));
  const bool negative = value->rounded(0).isNegative();
  const std::string sign = negative ? "-" : "";
  if (language == PageLanguage::French) return sign + digits + std::string(kNoBreakSpace) + "$";
  return sign + "$" + digits;
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments,
                             PageLanguage language) {
  if (arguments.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<Placeholder> placeholder = readPlaceholder(text.substr(i));
    if (!placeholder || placeholder->argument >= arguments.size()) {
      out += text[i++];
      continue;
    }
    const std::string& argument = arguments[placeholder->argument];
    out += placeholder->wholeDollars ? wholeDollars(argument, language) : argument;
    i += placeholder->length;
  }
  return out;
}

}  // namespace morvane::views
