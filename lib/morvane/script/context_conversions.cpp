// Execution context: conversions between numbers, amounts, flags and texts,
// and the choices between two values by a flag.
#include "morvane/script/context.h"
#include "whole_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace morvane {
namespace {

using i32 = std::int32_t;

// A non-number counts as 0, as it does when it becomes a decimal.
bool isNonZero(double v) { return !std::isnan(v) && v != 0.0; }

// Decimals asked for as a number: whole part, none below 0, and no more than
// a 34-digit decimal could ever show.
int decimalCount(double decimals) { return static_cast<int>(wholeNumber(decimals, 0, 64)); }

}  // namespace

// --- H. Conversions

Decimal ExecutionContext::ToDecimal(double v) { return Decimal(v); }
Decimal ExecutionContext::ToDecimalBool(bool v) { return Decimal(v ? 1 : 0); }

// "" and texts that spell no number give a blank decimal (a blank rate).
Decimal ExecutionContext::ToDecimalStr(sv v) { return Decimal::fromText(v, false); }

bool ExecutionContext::ToBool(const Decimal& v) { return !v.isZero(); }
bool ExecutionContext::ToBool(double v) { return isNonZero(v); }
bool ExecutionContext::ToBool(sv v) { return textToBool(v); }

ExecutionContext::i32 ExecutionContext::ToInt(const Decimal& v) { return wholeInt32(v); }
ExecutionContext::i32 ExecutionContext::ToInt(double v) { return wholeInt32(v); }

// A text without a number in it ("NA") is worth 0, not blank.
Decimal ExecutionContext::Value(sv text) {
  const Decimal parsed = Decimal::fromText(text, false);
  return parsed.isBlank() ? Decimal::zero() : parsed;
}

ExecutionContext::str ExecutionContext::String(const Decimal& v, double decimals) {
  return v.toFixed(decimalCount(decimals));
}
ExecutionContext::str ExecutionContext::String(double v, double decimals) {
  return Decimal(v).toFixed(decimalCount(decimals));
}

// --- H. Choices: the chosen value is passed on unchanged.

Decimal ExecutionContext::If(bool flag, const Decimal& a, const Decimal& b) { return flag ? a : b; }
Decimal ExecutionContext::If(bool flag, const Decimal& a, double b) { return flag ? a : Decimal(b); }
Decimal ExecutionContext::If(bool flag, double a, const Decimal& b) { return flag ? Decimal(a) : b; }
ExecutionContext::str ExecutionContext::If(bool flag, sv a, sv b) { return str(flag ? a : b); }
ExecutionContext::str ExecutionContext::IfNum(double flag, sv a, sv b) {
  return str(isNonZero(flag) ? a : b);
}

}  // namespace morvane
