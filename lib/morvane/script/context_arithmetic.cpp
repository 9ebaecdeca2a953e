// Execution context: arithmetic, lists of amounts and comparisons. Operands
// that are blank count as 0; results are plain amounts, never blank.
#include "morvane/script/context.h"
#include "whole_number.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// An operand as arithmetic sees it: blank is 0, and a text it carries is
// dropped so that no result passes a text on.
Decimal amount(const Decimal& d) { return d.isBlank() ? Decimal::zero() : d.withoutPayload(); }

Decimal amount(double d) { return Decimal(d); }

// Decimal places asked for as a number: whole part, kept within what a
// 34-digit decimal can use.
int wholePlaces(double places) { return static_cast<int>(wholeNumber(places, -64, 64)); }

// Largest (or smallest, with `pickLower`) of the values, blank read as 0;
// 0 for an empty list.
Decimal extreme(std::initializer_list<Decimal> values, bool pickLower) {
  if (values.size() == 0) return Decimal::zero();
  Decimal best = amount(*values.begin());
  for (const Decimal& value : values) {
    const bool better = pickLower ? value < best : best < value;
    if (better) best = amount(value);
  }
  return best;
}

}  // namespace

// --- F. Arithmetic

Decimal ExecutionContext::add(const Decimal& a, const Decimal& b) { return amount(a) + amount(b); }
Decimal ExecutionContext::add(const Decimal& a, double b) { return amount(a) + amount(b); }
Decimal ExecutionContext::add(double a, const Decimal& b) { return amount(a) + amount(b); }

Decimal ExecutionContext::subtract(const Decimal& a, const Decimal& b) { return amount(a) - amount(b); }
Decimal ExecutionContext::subtract(const Decimal& a, double b) { return amount(a) - amount(b); }
Decimal ExecutionContext::subtract(double a, const Decimal& b) { return amount(a) - amount(b); }

Decimal ExecutionContext::multiply(const Decimal& a, const Decimal& b) { return amount(a) * amount(b); }
Decimal ExecutionContext::multiply(const Decimal& a, double b) { return amount(a) * amount(b); }
Decimal ExecutionContext::multiply(double a, const Decimal& b) { return amount(a) * amount(b); }

// The quotient keeps its fraction; a zero divisor gives 0 so that a
// calculation never stops on it.
Decimal ExecutionContext::Divide(const Decimal& a, const Decimal& b) { return amount(a) / amount(b); }
Decimal ExecutionContext::Divide(const Decimal& a, double b) { return amount(a) / amount(b); }
Decimal ExecutionContext::Divide(double a, double b) { return amount(a) / amount(b); }
Decimal ExecutionContext::Divide(double a, const Decimal& b) { return amount(a) / amount(b); }
Decimal ExecutionContext::divide(const Decimal& a, double b) { return Divide(a, b); }
Decimal ExecutionContext::divide(const Decimal& a, const Decimal& b) { return Divide(a, b); }

Decimal ExecutionContext::negate(const Decimal& a) { return -amount(a); }
Decimal ExecutionContext::negate(double a) { return -amount(a); }
Decimal ExecutionContext::Absolute(const Decimal& a) { return amount(a).abs(); }
Decimal ExecutionContext::Floor(const Decimal& a) { return amount(a).floor(); }
Decimal ExecutionContext::Round(const Decimal& a, double places) {
  return amount(a).rounded(wholePlaces(places));
}

// --- F. Lists (the page id names the caller's page and changes nothing)

Decimal ExecutionContext::Sum(sv, list<Decimal> values) {
  Decimal total = Decimal::zero();
  for (const Decimal& value : values) total += amount(value);
  return total;
}

// An amount read from a text that spells no number counts as that text.
Decimal ExecutionContext::Count(sv, list<Arg> items) {
  const auto isFilled = [](const morvane::Value& v) {
    if (v.holdsDecimal()) {
      const Decimal d = v.asDecimal();
      return d.isBlank() ? !d.text().empty() : !d.isZero();
    }
    if (v.holdsText()) return !v.asText().empty();
    if (v.holdsBool()) return v.asBool();
    return false;
  };
  const auto filled = std::count_if(items.begin(), items.end(),
                                    [&](const Arg& item) { return isFilled(item.value()); });
  return Decimal(static_cast<std::int64_t>(filled));
}

Decimal ExecutionContext::Maximum(double first, list<Decimal> values) {
  if (values.size() == 0) return amount(first);
  return Max(amount(first), Maximum(values));
}
Decimal ExecutionContext::Maximum(list<Decimal> values) { return extreme(values, false); }

Decimal ExecutionContext::Minimum(double first, list<Decimal> values) {
  if (values.size() == 0) return amount(first);
  return Min(amount(first), Minimum(values));
}
Decimal ExecutionContext::Minimum(list<Decimal> values) { return extreme(values, true); }

// --- G. Comparisons (exact; blank equals 0; dates compare as numbers)

bool ExecutionContext::gt(const Decimal& a, double b) { return a > Decimal(b); }
bool ExecutionContext::gt(const Decimal& a, const Decimal& b) { return a > b; }
bool ExecutionContext::gtEquals(const Decimal& a, double b) { return a >= Decimal(b); }
bool ExecutionContext::gtEquals(const Decimal& a, const Decimal& b) { return a >= b; }
bool ExecutionContext::lt(const Decimal& a, double b) { return a < Decimal(b); }
bool ExecutionContext::lt(const Decimal& a, const Decimal& b) { return a < b; }
bool ExecutionContext::ltEquals(const Decimal& a, double b) { return a <= Decimal(b); }
bool ExecutionContext::ltEquals(const Decimal& a, const Decimal& b) { return a <= b; }
bool ExecutionContext::equals(const Decimal& a, double b) { return a == Decimal(b); }
bool ExecutionContext::equals(const Decimal& a, const Decimal& b) { return a == b; }
bool ExecutionContext::equals(i32 a, const Decimal& b) { return Decimal(a) == b; }
bool ExecutionContext::notEquals(const Decimal& a, double b) { return a != Decimal(b); }
bool ExecutionContext::notEquals(const Decimal& a, const Decimal& b) { return a != b; }
bool ExecutionContext::notEquals(double a, const Decimal& b) { return Decimal(a) != b; }
bool ExecutionContext::bang(const Decimal& a) { return a.isZero(); }

}  // namespace morvane
