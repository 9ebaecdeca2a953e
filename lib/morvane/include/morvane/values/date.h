// Date values: a date carried as a decimal, the year plus the day of the year
// divided by 1000 (2025.365 is 31 December 2025), and the calendar arithmetic
// on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morvane/values/decimal.h"

namespace morvane::dates {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
int daysInYear(int year);
int daysInMonth(int year, int month);

/// The calendar date of a date value; nullopt for blank, 0, a negative value,
/// or a day number outside its year (2025.366, 2025.000).
std::optional<CivilDate> toCivil(const Decimal& dateValue);
/// The date value of a calendar date, always with three decimals
/// (10 January 2025 -> 2025.010). An impossible date gives blank.
Decimal fromCivil(const CivilDate& date);
Decimal fromYearDay(int year, int dayOfYear);

/// Days since 1 January 1970 of a valid calendar date.
std::int64_t serialDay(const CivilDate& date);
CivilDate fromSerialDay(std::int64_t serial);

/// Days from start to end with both end days counted; 0 when either is not a
/// date or when end is before start.
std::int64_t daysInPeriod(const Decimal& start, const Decimal& end);
/// The date moved by whole years; 29 February becomes 28 February in a
/// common year. Not a date (blank, 0): returned unchanged.
Decimal addYears(const Decimal& date, int years);
/// The date moved by whole months; a day missing in the target month becomes
/// that month's last day. Not a date: returned unchanged.
Decimal addMonths(const Decimal& date, int months);
/// The date moved by a number of days. Not a date: returned unchanged.
Decimal addDays(const Decimal& date, std::int64_t days);
/// 1 when 29 February falls between the two dates, both included, else 0
/// (also when either is not a date or the end is before the start).
bool containsLeapDay(const Decimal& start, const Decimal& end);

/// The date rendered in a pattern of yyyy, yyy (same as yyyy), MM, dd and
/// literal separators ("yyyy/MM/dd", "yyyyMMdd", "yyyy-MM-dd", "yyyy"); also
/// yy (two-digit year), M and d (no leading zero). Not a date gives "".
std::string format(const Decimal& date, std::string_view pattern);
/// Reads "yyyy/MM/dd" (also with "-" or no separator); nullopt when malformed
/// or impossible.
std::optional<CivilDate> parseCivil(std::string_view text);

}  // namespace morvane::dates
