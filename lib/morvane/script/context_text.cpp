// Execution context: texts (lengths and positions count Unicode characters of
// UTF-8 text), placeholder patterns, script-label arguments and dates as text.
#include "morvane/script/context.h"
#include "whole_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "morvane/values/date.h"

namespace morvane {
namespace {

bool isContinuationByte(unsigned char b) { return (b & 0xC0) == 0x80; }

// Byte length of the UTF-8 character that starts at `pos`. A byte that starts
// no well-formed sequence counts as a character of its own, so malformed
// text is still cut somewhere sensible.
std::size_t characterLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (pos + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuationByte(static_cast<unsigned char>(text[pos + i]))) return 1;
  }
  return length;
}

// Byte offset of the character at 0-based `index`; the text's size when the
// text is shorter.
std::size_t byteOffset(std::string_view text, std::int64_t index) {
  std::size_t pos = 0;
  for (std::int64_t i = 0; i < index && pos < text.size(); ++i) pos += characterLength(text, pos);
  return pos;
}

std::int64_t characterCount(std::string_view text) {
  std::int64_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += characterLength(text, pos)) ++count;
  return count;
}

// The characters from 0-based `first` for `count`, only those that exist.
std::string_view characters(std::string_view text, std::int64_t first, std::int64_t count) {
  if (first < 0 || count <= 0) return {};
  const std::size_t begin = byteOffset(text, first);
  const std::size_t end = begin + byteOffset(text.substr(begin), count);
  return text.substr(begin, end - begin);
}

// Whole part of a count or position given as a number; a non-number is 0.
constexpr std::int64_t kLongest = 1'000'000'000'000'000;  // far beyond any text
template <class Number>
std::int64_t wholeCount(const Number& v) { return wholeNumber(v, -kLongest, kLongest); }

// A start below 1 reads from the first character, the length kept.
std::string middle(std::string_view text, std::int64_t start, std::int64_t length) {
  return std::string(characters(text, std::max<std::int64_t>(start, 1) - 1, length));
}

bool isValidCodePoint(std::int32_t code) {
  return code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

std::string encodeUtf8(std::int32_t code) {
  const auto c = static_cast<std::uint32_t>(code);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string digitsOf(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isAsciiDigit);
  return digits;
}

// Upper case of the letters of Latin text: ASCII and the Latin-1 letters
// French uses (é -> É, ÿ -> Ÿ), and œ -> Œ. Other characters are kept.
std::string upperCase(std::string_view text) {
  constexpr unsigned char kLatin1Lead = 0xC3;
  constexpr unsigned char kLatinExtendedLead = 0xC5;
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(out[i]);
    if (c >= 'a' && c <= 'z') {
      c = static_cast<unsigned char>(c - 'a' + 'A');
      continue;
    }
    if (i + 1 >= out.size()) break;
    auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
    if (c == kLatin1Lead && next >= 0xA0 && next <= 0xBE && next != 0xB7) {  // à..þ, not ÷
      next = static_cast<unsigned char>(next - 0x20);
      ++i;
    } else if (c == kLatin1Lead && next == 0xBF) {  // ÿ -> Ÿ (U+0178)
      c = kLatinExtendedLead;
      next = 0xB8;
      ++i;
    } else if (c == kLatinExtendedLead && next == 0x93) {  // œ -> Œ
      next = 0x92;
      ++i;
    }
  }
  return out;
}

// "{n}" placeholders filled from `texts`; anything else, a placeholder with
// no text among them included, is copied as it stands.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& texts) {
  std::string out;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t open = pattern.find('{', pos);
    if (open == std::string_view::npos) break;
    out.append(pattern.substr(pos, open - pos));
    std::size_t close = open + 1;
    while (close < pattern.size() && isAsciiDigit(pattern[close])) ++close;
    const bool isPlaceholder = close > open + 1 && close < pattern.size() && pattern[close] == '}';
    if (isPlaceholder && close - open - 1 <= 9) {
      const std::size_t index = std::stoul(std::string(pattern.substr(open + 1, close - open - 1)));
      if (index < texts.size()) {
        out += texts[index];
        pos = close + 1;
        continue;
      }
    }
    out += '{';
    pos = open + 1;
  }
  out.append(pattern.substr(std::min(pos, pattern.size())));
  return out;
}

// Texts of mixed values: amounts as plain numbers (or the text they carry),
// flags as "1" or "0", blank as "".
std::vector<std::string> textsOf(std::initializer_list<Arg> values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const Arg& value : values) texts.push_back(value.value().asText());
  return texts;
}

}  // namespace

// --- I. Joining and cutting

ExecutionContext::str ExecutionContext::Concatenate(list<sv> texts) {
  str joined;
  for (sv text : texts) joined.append(text);
  return joined;
}

// The amount as its text (a business number read as an amount keeps its
// leading zeros), then the texts.
ExecutionContext::str ExecutionContext::Concatenate(const Decimal& first, list<sv> texts) {
  return first.text() + Concatenate(texts);
}

ExecutionContext::str ExecutionContext::LeftString(sv text, double count) {
  return str(characters(text, 0, wholeCount(count)));
}

ExecutionContext::str ExecutionContext::MidString(sv text, double start, double length) {
  return middle(text, wholeCount(start), wholeCount(length));
}
ExecutionContext::str ExecutionContext::MidString(sv text, const Decimal& start, double length) {
  return middle(text, wholeCount(start), wholeCount(length));
}
ExecutionContext::str ExecutionContext::MidString(sv text, double start, const Decimal& length) {
  return middle(text, wholeCount(start), wholeCount(length));
}

ExecutionContext::i32 ExecutionContext::Length(sv text) {
  return static_cast<i32>(std::min<std::int64_t>(characterCount(text), std::numeric_limits<i32>::max()));
}

ExecutionContext::str ExecutionContext::StripChar(sv character, sv text) {
  if (character.empty()) return str(text);
  str kept;
  std::size_t pos = 0;
  for (std::size_t found; (found = text.find(character, pos)) != sv::npos; pos = found + character.size()) {
    kept.append(text.substr(pos, found - pos));
  }
  kept.append(text.substr(pos));
  return kept;
}

ExecutionContext::str ExecutionContext::Numeric(sv text) { return digitsOf(text); }
// The digits of the amount's text, scale kept: the date value 2025.010 gives
// "2025010".
ExecutionContext::str ExecutionContext::Numeric(const Decimal& v) { return digitsOf(v.text()); }

// A character code that is no Unicode character pads nothing.
ExecutionContext::str ExecutionContext::PadRight(sv text, double width, i32 characterCode) {
  constexpr std::int64_t kWidestPad = 1 << 16;  // no form holds a longer text
  str padded(text);
  if (!isValidCodePoint(characterCode)) return padded;
  const std::int64_t missing = std::min(wholeCount(width), kWidestPad) - characterCount(text);
  const str filler = encodeUtf8(characterCode);
  for (std::int64_t i = 0; i < missing; ++i) padded += filler;
  return padded;
}

ExecutionContext::str ExecutionContext::UpperCase(sv text) { return upperCase(text); }

// An empty text is not looked for: it would be "found" in every text.
bool ExecutionContext::IsSubString(sv searched, sv sought) {
  return !sought.empty() && searched.find(sought) != sv::npos;
}

// Only the empty text is blank; a text of spaces is not.
bool ExecutionContext::IfBlank(sv text) { return text.empty(); }
bool ExecutionContext::IfBlank(const Decimal& v) { return v.isBlank(); }

// --- I. Patterns and labels

ExecutionContext::str ExecutionContext::FormatText(sv pattern, list<Arg> values) {
  return fillPlaceholders(pattern, textsOf(values));
}

void ExecutionContext::FormatLabel(list<sv> values) {
  labelArguments_.assign(values.begin(), values.end());
  hasLabelArguments_ = true;
}

// Argument 0 is the amount's plain number (blank gives ""), for the label to
// show in whole dollars where it writes {0:C0}; the values follow it.
void ExecutionContext::FormatLabel(const Decimal& amount, list<Arg> values) {
  labelArguments_ = textsOf(values);
  labelArguments_.insert(labelArguments_.begin(), amount.toString());
  hasLabelArguments_ = true;
}

// No date (blank or 0) gives "".
ExecutionContext::str ExecutionContext::FormatDate(const Decimal& date, sv pattern) {
  return dates::format(date, pattern);
}

}  // namespace morvane
