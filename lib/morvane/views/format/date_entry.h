// Display and entry of the date kinds: full dates, years, years with months,
// and dates with a time of day.
#pragma once

#include <string>
#include <string_view>

#include "morvane/views/field_format.h"

namespace morvane::views {

std::string showDate(const Value& value, std::string_view separator);
EntryResult readDate(std::string_view keyed, const FieldRules& rules);

std::string showYear(const Value& value);
EntryResult readYear(std::string_view keyed);

std::string showYearMonth(const Value& value, std::string_view separator);
EntryResult readYearMonth(std::string_view keyed);

/// A date and time is held as the text "2025.182-14:30" (or "2025.182" with
/// no time) and shown "2025/07/01 14:30".
std::string showDateTime(const Value& value);
EntryResult readDateTime(std::string_view keyed, const FieldRules& rules);

}  // namespace morvane::views
