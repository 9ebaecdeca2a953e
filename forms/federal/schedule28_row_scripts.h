// What Schedule 28 makes of a row's name and business number: the
// not-registered box, the flags and the texts the e-file takes.
#pragma once

#include <string>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::schedule28 {

/// 1 when the number, blanks removed, is "NR" (exactly; "nr" is not), else 0.
morvane::Decimal unregisteredBox(morvane::ExecutionContext& ctx, const std::string& number);

/// A name or a number is entered.
bool isRowInUse(morvane::ExecutionContext& ctx, const std::string& name, const std::string& number);

/// A named row without a number or the box, or a number filed without a name.
bool isIncompleteRow(morvane::ExecutionContext& ctx, bool named, const std::string& number, bool unregistered,
                     const std::string& filingNumber);

/// The name's first 60 characters, then "*FI*" and the number without blanks
/// when a number is entered.
std::string filingText(morvane::ExecutionContext& ctx, const std::string& name, const std::string& number);

/// Characters 61 to 120 of a name longer than 60, "*" when it is longer than
/// 120 and characters 121 to 175; "" for a shorter name.
std::string nameContinuation(morvane::ExecutionContext& ctx, const std::string& name);

/// "" without a name, "NR" for a ticked box without a number, else the number
/// without blanks.
std::string filingNumber(morvane::ExecutionContext& ctx, const std::string& name, bool unregistered, const std::string& number);

/// The number's first nine characters, blanks removed, are the filing
/// corporation's own business number.
bool isOwnNumber(morvane::ExecutionContext& ctx, const std::string& number);

}  // namespace sabrenix::schedule28
