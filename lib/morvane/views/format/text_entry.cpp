// Entry of texts.
#include "text_entry.h"

#include <cctype>
#include <string>

#include "keyed_number.h"

namespace morvane::views {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

EntryResult refuse(RefusalReason reason) { return EntryResult::refuse({reason, {}}); }

// Every byte is accepted by `accepts`.
template <class Predicate>
bool onlyHolds(std::string_view text, Predicate accepts) {
  for (const char c : text) {
    if (!accepts(c)) return false;
  }
  return true;
}

bool isHostLabel(std::string_view label) {
  if (label.empty() || label.front() == '-' || label.back() == '-') return false;
  return onlyHolds(label, [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '-' || isBeyondAscii(c); });
}

// Dot-separated labels, at least two.
bool isDomain(std::string_view domain) {
  if (domain.find('.') == std::string_view::npos) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = domain.find('.', start);
    if (!isHostLabel(domain.substr(start, dot == std::string_view::npos ? domain.npos : dot - start))) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::string lowered(std::string_view text) {
  std::string out;
  for (const char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int characterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

EntryResult readFreeText(std::string_view keyed, int maxCharacters) {
  if (maxCharacters > 0 && characterCount(keyed) > maxCharacters) {
    return EntryResult::refuse({RefusalReason::TooManyCharacters, std::to_string(maxCharacters)});
  }
  return EntryResult::accept(Value(std::string(keyed)));
}

EntryResult readName(std::string_view keyed) {
  const std::string_view name = trimSpaces(keyed);
  const bool fits = onlyHolds(name, [](char c) {
    return isAsciiLetter(c) || isBeyondAscii(c) || c == ' ' || c == '\'' || c == '-' || c == '.';
  });
  if (!fits) return refuse(RefusalReason::NotAName);
  return EntryResult::accept(Value(std::string(name)));
}

EntryResult readAlphaNumeric(std::string_view keyed) {
  const std::string_view text = trimSpaces(keyed);
  constexpr std::string_view kSigns = " .,'-&/()#";
  const bool fits = onlyHolds(text, [&](char c) {
    return isAsciiLetter(c) || isDigit(c) || isBeyondAscii(c) || kSigns.find(c) != std::string_view::npos;
  });
  if (!fits) return refuse(RefusalReason::NotAlphaNumeric);
  return EntryResult::accept(Value(std::string(text)));
}

EntryResult readEmailAddress(std::string_view keyed) {
  const std::string_view address = trimSpaces(keyed);
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) {
    return refuse(RefusalReason::NotAnEmailAddress);
  }
  constexpr std::string_view kRefusedInLocal = "<>()[],;:\"\\";
  const std::string_view local = address.substr(0, at);
  const bool localFits = onlyHolds(local, [&](char c) {
    return !isSpace(c) && kRefusedInLocal.find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 0x20;
  });
  if (!localFits || !isDomain(address.substr(at + 1))) return refuse(RefusalReason::NotAnEmailAddress);
  return EntryResult::accept(Value(std::string(address)));
}

EntryResult readWebAddress(std::string_view keyed) {
  const std::string_view address = trimSpaces(keyed);
  std::string_view rest = address;
  const std::string scheme = lowered(address.substr(0, 8));
  if (scheme.starts_with("https://")) {
    rest.remove_prefix(8);
  } else if (scheme.starts_with("http://")) {
    rest.remove_prefix(7);
  } else if (rest.find("://") != std::string_view::npos || lowered(rest).starts_with("javascript:")) {
    return refuse(RefusalReason::NotAWebAddress);
  }
  if (!onlyHolds(rest, [](char c) { return !isSpace(c) && static_cast<unsigned char>(c) >= 0x20; })) {
    return refuse(RefusalReason::NotAWebAddress);
  }
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || !onlyHolds(port, isDigit)) return refuse(RefusalReason::NotAWebAddress);
    host = host.substr(0, colon);
  }
  if (!isDomain(host)) return refuse(RefusalReason::NotAWebAddress);
  return EntryResult::accept(Value(std::string(address)));
}

}  // namespace morvane::views
