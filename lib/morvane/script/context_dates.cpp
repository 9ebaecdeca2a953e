// Execution context: date values (year plus day of the year / 1000), their
// day counts, moves by years, months and days, and their calendar parts.
#include "morvane/script/context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "morvane/values/date.h"
#include "whole_number.h"

namespace morvane {
namespace {

// Whole number of years, months or days asked for; a non-number is 0. Kept
// within what the calendar arithmetic can take.
template <class Number>
int wholeSteps(const Number& v) { return wholeInt32(v); }

Decimal daysBetween(const Decimal& start, const Decimal& end) {
  return Decimal(dates::daysInPeriod(start, end));
}

// A calendar part of a date value; 0 when the value is no date.
template <class Part>
Decimal calendarPart(const Decimal& date, Part part) {
  const auto civil = dates::toCivil(date);
  return Decimal(civil ? part(*civil) : 0);
}

}  // namespace

// Both end days counted; 0 when the end is before the start or either is no date.
Decimal ExecutionContext::DaysinPeriod(const Decimal& start, const Decimal& end) {
  return daysBetween(start, end);
}
Decimal ExecutionContext::DaysinPeriod(const Decimal& start, double end) {
  return daysBetween(start, Decimal(end));
}
Decimal ExecutionContext::DaysinPeriod(double start, const Decimal& end) {
  return daysBetween(Decimal(start), end);
}
Decimal ExecutionContext::DaysinPeriod(double start, double end) {
  return daysBetween(Decimal(start), Decimal(end));
}

// 29 February moved to a common year becomes 28 February; no date stays as it is.
Decimal ExecutionContext::YearMath(const Decimal& date, const Decimal& years) {
  return dates::addYears(date, wholeSteps(years));
}
Decimal ExecutionContext::YearMath(const Decimal& date, double years) {
  return dates::addYears(date, wholeSteps(years));
}

// A day the target month lacks becomes its last day.
Decimal ExecutionContext::MonthMath(const Decimal& date, double months) {
  return dates::addMonths(date, wholeSteps(months));
}

Decimal ExecutionContext::DayMath(const Decimal& date, double days) {
  return dates::addDays(date, wholeSteps(days));
}

Decimal ExecutionContext::Year(const Decimal& date) {
  return calendarPart(date, [](const dates::CivilDate& d) { return d.year; });
}
Decimal ExecutionContext::Month(const Decimal& date) {
  return calendarPart(date, [](const dates::CivilDate& d) { return d.month; });
}
Decimal ExecutionContext::Day(const Decimal& date) {
  return calendarPart(date, [](const dates::CivilDate& d) { return d.day; });
}

Decimal ExecutionContext::IsLeap(const Decimal& start, const Decimal& end) {
  return Decimal(dates::containsLeapDay(start, end) ? 1 : 0);
}

// The year is the whole part of the value (a year or a date value). No year
// (blank, 0 or below) is not a leap year.
bool ExecutionContext::IsLeapYear(const Decimal& year) {
  const std::int64_t whole = year.truncated();
  return whole > 0 && whole <= std::numeric_limits<int>::max() && dates::isLeapYear(static_cast<int>(whole));
}

}  // namespace morvane
