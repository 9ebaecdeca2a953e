// Exact decimal values on GCC's decimal128: arithmetic through libgcc, and the
// parsing, rendering and rounding done here on the encoding's parts.
#include "morvane/values/decimal.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "decimal_access.h"
#include "spaces.h"

namespace morvane {

namespace {

constexpr int kExponentBias = 6176;
constexpr int kCoefficientBits = 113;

Uint128 loadBits(const unsigned char* bits) {
  Uint128 word;
  std::memcpy(&word, bits, sizeof word);
  return word;
}

std::uint64_t highWord(Uint128 word) { return static_cast<std::uint64_t>(word >> 64); }

/// True for an encoding whose two bits after the sign are both set: an
/// infinity, a NaN, or a coefficient of 2^113 or more (non-canonical).
bool isLargeForm(Uint128 word) { return ((highWord(word) >> 61) & 3) == 3; }

/// The decimal digits of a coefficient.
std::string coefficientDigits(Uint128 coefficient) {
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(coefficient % 10));
    coefficient /= 10;
  } while (coefficient != 0);
  return std::string(p, end);
}

/// The text of a value's parts: plain digits, the scale kept.
std::string renderParts(const DecimalParts& p) {
  std::string digits = coefficientDigits(p.coefficient);
  std::string out;
  if (p.negative && p.coefficient != 0) out += '-';
  if (p.exponent >= 0) {
    out += digits;
    if (p.coefficient != 0) out.append(static_cast<std::size_t>(p.exponent), '0');
    return out;
  }
  const std::size_t decimals = static_cast<std::size_t>(-p.exponent);
  if (digits.size() > decimals) {
    out.append(digits, 0, digits.size() - decimals);
    out += '.';
    out.append(digits, digits.size() - decimals);
  } else {
    out += "0.";
    out.append(decimals - digits.size(), '0');
    out += digits;
  }
  return out;
}

/// Divides a coefficient by 10^places, giving the quotient and whether the
/// remainder is zero, at least one half, or below one half.
struct Division {
  Uint128 quotient = 0;
  bool exact = true;
  bool halfOrMore = false;
};

Division divideByPowerOfTen(Uint128 coefficient, int places) {
  assert(places >= 0 && "a shift to the right is never negative");
  if (places == 0) return {coefficient, true, false};
  // A coefficient below 10^34 is below half of 10^35: only zero digits remain.
  if (places > kMaxDigits) return {0, coefficient == 0, false};
  const Uint128 divisor = pow10(places);
  const Uint128 remainder = coefficient % divisor;
  return {coefficient / divisor, remainder == 0, remainder * 2 >= divisor};
}

}  // namespace

Uint128 pow10(int n) {
  assert(n >= 0 && n <= 38 && "10^n must fit in 128 bits");
  Uint128 result = 1;
  for (int i = 0; i < n; ++i) result *= 10;
  return result;
}

int digitCount(Uint128 coefficient) {
  int count = 1;
  while (coefficient >= 10) {
    coefficient /= 10;
    ++count;
  }
  return count;
}

// ---------------------------------------------------------------------------
// Access to the encoding

Dec128 DecimalAccess::raw(const Decimal& value) {
  if (value.blank_) return Dec128(0);
  Dec128 number;
  std::memcpy(&number, value.bits_, sizeof number);
  return number;
}

Decimal DecimalAccess::fromRaw(Dec128 number) {
  Uint128 word;
  std::memcpy(&word, &number, sizeof word);
  // Overflow (an infinity) and anything non-canonical read as 0.
  if (isLargeForm(word)) return Decimal::zero();
  const Uint128 coefficientMask = (Uint128(1) << kCoefficientBits) - 1;
  if ((word & coefficientMask) == 0) word &= ~(Uint128(1) << 127);  // no negative zero
  Decimal result;
  std::memcpy(result.bits_, &word, sizeof word);
  result.blank_ = false;
  return result;
}

DecimalParts DecimalAccess::parts(const Decimal& value) {
  if (value.blank_) return {};
  const Uint128 word = loadBits(value.bits_);
  DecimalParts p;
  p.negative = (highWord(word) >> 63) != 0;
  // Stored values are always canonical and finite (fromRaw, fromParts).
  assert(!isLargeForm(word) && "a stored decimal is finite and canonical");
  p.exponent = static_cast<int>((highWord(word) >> (kCoefficientBits - 64)) & 0x3FFF) - kExponentBias;
  p.coefficient = word & ((Uint128(1) << kCoefficientBits) - 1);
  return p;
}

Decimal DecimalAccess::fromParts(const DecimalParts& p) {
  assert(p.coefficient < pow10(kMaxDigits) && "a coefficient has at most 34 digits");
  assert(p.exponent >= kMinExponent && p.exponent <= kMaxExponent && "exponent out of range");
  const bool negative = p.negative && p.coefficient != 0;
  const Uint128 word = (Uint128(negative) << 127) |
                       (Uint128(static_cast<unsigned>(p.exponent + kExponentBias)) << kCoefficientBits) |
                       p.coefficient;
  Decimal result;
  std::memcpy(result.bits_, &word, sizeof word);
  result.blank_ = false;
  return result;
}

// ---------------------------------------------------------------------------
// Construction and parsing

Decimal::Decimal(FromInteger v) : blank_(false) {
  const Dec128 number = v.value;  // exact: 19 digits fit in 34
  std::memcpy(bits_, &number, sizeof number);
}

Decimal::Decimal(double value) {
  if (!std::isfinite(value)) {
    *this = zero();
    return;
  }
  // Whole numbers (copy indexes, counts, years) skip the text round trip.
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  if (std::fabs(value) < kExactIntegers && std::trunc(value) == value) {
    *this = Decimal(FromInteger{static_cast<std::int64_t>(value)});
    return;
  }
  // The shortest text that reads back as the same double.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  assert(error == std::errc() && "a double always fits in 64 characters");
  const std::optional<Decimal> parsed = parse(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  assert(parsed && "the shortest text of a double is a valid decimal text");
  *this = *parsed;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  text = trimmed(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  Uint128 coefficient = 0;
  int significantDigits = 0;
  long long exponent = 0;  // adjusted for the digits after the point
  bool anyDigit = false;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (seenPoint) return std::nullopt;
      seenPoint = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    anyDigit = true;
    const int digit = c - '0';
    if (significantDigits < kMaxDigits) {
      coefficient = coefficient * 10 + static_cast<unsigned>(digit);
      if (coefficient != 0) ++significantDigits;
      if (seenPoint) --exponent;
      continue;
    }
    // Beyond 34 significant digits only zeros can be dropped exactly: one
    // before the point raises the exponent, one after it shortens the scale.
    if (digit != 0) return std::nullopt;
    if (!seenPoint) ++exponent;
  }
  if (!anyDigit) return std::nullopt;

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long long written = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (written < 1'000'000) written = written * 10 + (text[i] - '0');
    }
    exponent += negativeExponent ? -written : written;
  }
  if (i != text.size()) return std::nullopt;

  if (coefficient == 0) {
    exponent = std::clamp<long long>(exponent, kMinExponent, kMaxExponent);
  } else {
    int digits = digitCount(coefficient);
    while (exponent > kMaxExponent && digits < kMaxDigits) {
      coefficient *= 10;
      --exponent;
      ++digits;
    }
    while (exponent < kMinExponent && coefficient % 10 == 0) {
      coefficient /= 10;
      ++exponent;
    }
    if (exponent > kMaxExponent || exponent < kMinExponent) return std::nullopt;
  }
  return DecimalAccess::fromParts({negative, coefficient, static_cast<int>(exponent)});
}

Decimal Decimal::fromText(std::string_view text, bool keepPayload) {
  std::string cleaned;
  cleaned.reserve(text.size());
  for (const char c : text) {
    if (isSpace(c) || c == ',' || c == '$') continue;
    cleaned += c;
  }
  bool accounting = false;  // "(12)" is -12
  std::string_view number = cleaned;
  if (number.size() >= 2 && number.front() == '(' && number.back() == ')') {
    accounting = true;
    number = number.substr(1, number.size() - 2);
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number = {};
  }
  Decimal result;
  if (const std::optional<Decimal> parsed = parse(number)) result = accounting ? -*parsed : *parsed;
  if (keepPayload && !text.empty()) result.payload_ = std::string(text);
  return result;
}

// ---------------------------------------------------------------------------
// Inspection and rendering

bool Decimal::isZero() const noexcept { return blank_ || DecimalAccess::parts(*this).coefficient == 0; }

bool Decimal::isNegative() const noexcept {
  const DecimalParts p = DecimalAccess::parts(*this);
  return p.negative && p.coefficient != 0;
}

std::string Decimal::toString() const {
  if (blank_) return {};
  return renderParts(DecimalAccess::parts(*this));
}

std::string Decimal::toFixed(int decimals) const {
  decimals = std::max(decimals, 0);
  const Decimal value = rounded(decimals);
  std::string out = value.toString();
  // A coefficient too long to take the scale still shows every decimal.
  const int shown = std::max(value.scale(), 0);
  if (shown < decimals) {
    if (shown == 0) out += '.';
    out.append(static_cast<std::size_t>(decimals - shown), '0');
  }
  return out;
}

std::string Decimal::text() const { return payload_ ? *payload_ : toString(); }

Decimal Decimal::withPayload(std::string text) const {
  Decimal result = *this;
  result.payload_ = std::move(text);
  return result;
}

Decimal Decimal::withoutPayload() const {
  Decimal result = *this;
  result.payload_.reset();
  return result;
}

double Decimal::toDouble() const { return static_cast<double>(DecimalAccess::raw(*this)); }

std::int64_t Decimal::truncated() const {
  const DecimalParts p = DecimalAccess::parts(*this);
  constexpr Uint128 kMaxMagnitude = Uint128(std::numeric_limits<std::int64_t>::max());
  Uint128 magnitude = 0;
  if (p.exponent >= 0) {
    magnitude = p.coefficient;
    for (int i = 0; i < p.exponent && magnitude != 0 && magnitude <= kMaxMagnitude; ++i) magnitude *= 10;
  } else {
    magnitude = divideByPowerOfTen(p.coefficient, -p.exponent).quotient;
  }
  if (p.negative) {
    if (magnitude > kMaxMagnitude) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMaxMagnitude) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(magnitude);
}

int Decimal::scale() const { return blank_ ? 0 : -DecimalAccess::parts(*this).exponent; }

// ---------------------------------------------------------------------------
// Rounding and sign

Decimal Decimal::rounded(int places) const {
  DecimalParts p = DecimalAccess::parts(*this);
  const int target = std::clamp(-places, kMinExponent, kMaxExponent);
  if (p.exponent >= target) {
    // Nothing to drop: widen to the asked scale when the digits allow it.
    const int widen = p.exponent - target;
    if (p.coefficient == 0 || (widen <= kMaxDigits && digitCount(p.coefficient) + widen <= kMaxDigits)) {
      if (p.coefficient != 0) p.coefficient *= pow10(widen);
      p.exponent = target;
    }
    return DecimalAccess::fromParts(p);
  }
  // Halves go away from zero.
  const Division d = divideByPowerOfTen(p.coefficient, target - p.exponent);
  p.coefficient = d.quotient + (d.halfOrMore ? 1 : 0);
  p.exponent = target;
  return DecimalAccess::fromParts(p);
}

Decimal Decimal::floor() const {
  DecimalParts p = DecimalAccess::parts(*this);
  if (p.exponent >= 0) return DecimalAccess::fromParts(p);
  const Division d = divideByPowerOfTen(p.coefficient, -p.exponent);
  p.coefficient = d.quotient + (p.negative && !d.exact ? 1 : 0);
  p.exponent = 0;
  return DecimalAccess::fromParts(p);
}

Decimal Decimal::abs() const {
  DecimalParts p = DecimalAccess::parts(*this);
  p.negative = false;
  return DecimalAccess::fromParts(p);
}

Decimal Decimal::operator-() const {
  DecimalParts p = DecimalAccess::parts(*this);
  p.negative = !p.negative;
  return DecimalAccess::fromParts(p);
}

// ---------------------------------------------------------------------------
// Arithmetic and comparison

Decimal operator+(const Decimal& a, const Decimal& b) {
  return DecimalAccess::fromRaw(DecimalAccess::raw(a) + DecimalAccess::raw(b));
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return DecimalAccess::fromRaw(DecimalAccess::raw(a) - DecimalAccess::raw(b));
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return DecimalAccess::fromRaw(DecimalAccess::raw(a) * DecimalAccess::raw(b));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.isZero()) return Decimal::zero();
  return DecimalAccess::fromRaw(DecimalAccess::raw(a) / DecimalAccess::raw(b));
}

bool operator==(const Decimal& a, const Decimal& b) { return DecimalAccess::raw(a) == DecimalAccess::raw(b); }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const Dec128 x = DecimalAccess::raw(a);
  const Dec128 y = DecimalAccess::raw(b);
  if (x < y) return std::strong_ordering::less;
  if (y < x) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

bool Decimal::sameAs(const Decimal& other) const {
  // Stored encodings are canonical, so equal bits mean equal number and scale.
  return blank_ == other.blank_ && payload_ == other.payload_ &&
         (blank_ || std::memcmp(bits_, other.bits_, sizeof bits_) == 0);
}

}  // namespace morvane
