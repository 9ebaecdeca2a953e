// Exact text of the values a return file stores, and back.
#include "return_file_format.h"

#include <algorithm>
#include <string>

namespace morvane::format {
namespace {

// Coefficient digits and exponent: "-005E-2" for -0.05, "1E3" for 1E+3.
std::string exactAmountText(const Decimal& amount) {
  if (amount.isBlank()) return {};
  std::string digits = amount.toString();
  const int scale = amount.scale();
  if (scale >= 0) {
    std::erase(digits, '.');
  } else if (!amount.isZero()) {
    // toString() wrote the exponent as trailing zeros.
    digits.resize(digits.size() - static_cast<std::size_t>(-scale));
  }
  return digits + "E" + std::to_string(-scale);
}

std::optional<Decimal> amountFromText(std::string_view text) {
  if (text.empty()) return Decimal::blank();
  const std::size_t mark = text.find('E');
  if (mark == std::string_view::npos || text.find_first_of(".eE", mark + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  std::optional<Decimal> amount = Decimal::parse(text);
  if (!amount) return std::nullopt;
  // The exponent written is the scale: a text that rounds or shifts is not ours.
  if (text.substr(mark + 1) != std::to_string(-amount->scale())) return std::nullopt;
  return amount;
}

}  // namespace

EncodedValue encodeValue(const Value& value) {
  if (value.holdsDecimal()) {
    const Decimal amount = value.asDecimal();
    return {StoredKind::Amount, exactAmountText(amount), amount.payload()};
  }
  if (value.holdsText()) return {StoredKind::Text, value.asText(), std::nullopt};
  if (value.holdsBool()) return {StoredKind::Flag, value.asBool() ? "1" : "0", std::nullopt};
  return {StoredKind::Blank, {}, std::nullopt};
}

std::optional<Value> decodeValue(std::int64_t kind, std::string_view text,
                                 const std::optional<std::string>& payload) {
  switch (static_cast<StoredKind>(kind)) {
    case StoredKind::Blank:
      if (!text.empty() || payload) return std::nullopt;
      return Value();
    case StoredKind::Amount: {
      std::optional<Decimal> amount = amountFromText(text);
      if (!amount) return std::nullopt;
      return Value(payload ? amount->withPayload(*payload) : *amount);
    }
    case StoredKind::Text:
      if (payload) return std::nullopt;
      return Value(std::string(text));
    case StoredKind::Flag:
      if (payload || (text != "0" && text != "1")) return std::nullopt;
      return Value(text == "1");
  }
  return std::nullopt;
}

}  // namespace morvane::format
