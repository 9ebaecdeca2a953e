// Field values and the conversions of typed reads.
#include "morvane/values/value.h"

#include <cctype>

#include "spaces.h"

namespace morvane {

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

bool Value::isBlank() const {
  return std::visit(Overloaded{[](std::monostate) { return true; },
                               [](const Decimal& d) { return d.isBlank() && d.text().empty(); },
                               [](const std::string& s) { return s.empty(); },
                               [](bool) { return false; }},
                    v_);
}

Decimal Value::asDecimal() const {
  return std::visit(Overloaded{[](std::monostate) { return Decimal::blank(); },
                               [](const Decimal& d) { return d; },
                               [](const std::string& s) { return Decimal::fromText(s); },
                               [](bool b) { return Decimal(b ? 1 : 0); }},
                    v_);
}

std::string Value::asText() const {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](const Decimal& d) { return d.text(); },
                               [](const std::string& s) { return s; },
                               [](bool b) { return std::string(b ? "1" : "0"); }},
                    v_);
}

bool Value::asBool() const {
  return std::visit(Overloaded{[](std::monostate) { return false; },
                               [](const Decimal& d) { return !d.isZero(); },
                               [](const std::string& s) { return textToBool(s); },
                               [](bool b) { return b; }},
                    v_);
}

bool Value::sameAs(const Value& other) const {
  if (v_.index() != other.v_.index()) return false;
  if (const Decimal* d = std::get_if<Decimal>(&v_)) return d->sameAs(std::get<Decimal>(other.v_));
  return v_ == other.v_;
}

bool textToBool(std::string_view text) {
  if (text.empty()) return false;
  if (const std::optional<Decimal> number = Decimal::parse(text)) return !number->isZero();
  const std::string_view word = trimmed(text);
  if (equalsIgnoringCase(word, "NO") || equalsIgnoringCase(word, "FALSE")) return false;
  return true;  // "YES", "TRUE" and any other text
}

}  // namespace morvane
