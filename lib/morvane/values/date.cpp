// Date values (year + day of year / 1000) and the proleptic Gregorian calendar
// arithmetic on them.
#include "morvane/values/date.h"

#include <algorithm>
#include <cassert>

#include "decimal_access.h"
#include "spaces.h"

namespace morvane::dates {

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool isSupportedYear(std::int64_t year) { return year >= kFirstYear && year <= kLastYear; }

bool isValid(const CivilDate& date) {
  return isSupportedYear(date.year) && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

/// Days of the year before the first day of the month.
int daysBeforeMonth(int year, int month) {
  int days = 0;
  for (int m = 1; m < month; ++m) days += daysInMonth(year, m);
  return days;
}

int dayOfYear(const CivilDate& date) { return daysBeforeMonth(date.year, date.month) + date.day; }

/// Floor division, for month and day arithmetic across year ends.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::optional<int> readNumber(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void appendPadded(std::string& out, int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CivilDate> toCivil(const Decimal& dateValue) {
  const DecimalParts p = DecimalAccess::parts(dateValue);
  if (dateValue.isBlank() || p.negative || p.coefficient == 0) return std::nullopt;
  // The value times 1000 must be a whole number: year * 1000 + day of year.
  Uint128 thousandths = 0;
  if (p.exponent >= -3) {
    if (p.exponent > 1) return std::nullopt;  // 10000 or more: past the last year
    thousandths = p.coefficient * pow10(p.exponent + 3);
  } else {
    const int drop = -3 - p.exponent;
    if (drop > kMaxDigits) return std::nullopt;  // a coefficient below 10^34 would leave no year
    const Uint128 divisor = pow10(drop);
    if (p.coefficient % divisor != 0) return std::nullopt;
    thousandths = p.coefficient / divisor;
  }
  const Uint128 year = thousandths / 1000;
  const int day = static_cast<int>(thousandths % 1000);
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  CivilDate date{static_cast<int>(year), 1, day};
  if (day < 1 || day > daysInYear(date.year)) return std::nullopt;
  while (date.day > daysInMonth(date.year, date.month)) {
    date.day -= daysInMonth(date.year, date.month);
    ++date.month;
  }
  return date;
}

Decimal fromCivil(const CivilDate& date) {
  if (!isValid(date)) return Decimal::blank();
  return fromYearDay(date.year, dayOfYear(date));
}

Decimal fromYearDay(int year, int dayOfYear) {
  if (!isSupportedYear(year) || dayOfYear < 1 || dayOfYear > daysInYear(year)) return Decimal::blank();
  return DecimalAccess::fromParts({false, Uint128(year) * 1000 + static_cast<unsigned>(dayOfYear), -3});
}

// Days from civil and back: the eras-of-400-years method of the proleptic
// Gregorian calendar, with the year starting in March.
std::int64_t serialDay(const CivilDate& date) {
  assert(isValid(date) && "serialDay needs a valid calendar date");
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYearFromMarch = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYearFromMarch;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate fromSerialDay(std::int64_t serial) {
  const std::int64_t z = serial + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYearFromMarch = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYearFromMarch + 2) / 153;
  const int day = static_cast<int>(dayOfYearFromMarch - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

std::int64_t daysInPeriod(const Decimal& start, const Decimal& end) {
  const std::optional<CivilDate> first = toCivil(start);
  const std::optional<CivilDate> last = toCivil(end);
  if (!first || !last) return 0;
  const std::int64_t difference = serialDay(*last) - serialDay(*first);
  return difference < 0 ? 0 : difference + 1;
}

Decimal addYears(const Decimal& date, int years) {
  const std::optional<CivilDate> civil = toCivil(date);
  if (!civil) return date;
  const std::int64_t year = std::int64_t{civil->year} + years;
  if (!isSupportedYear(year)) return Decimal::blank();
  CivilDate moved{static_cast<int>(year), civil->month, civil->day};
  moved.day = std::min(moved.day, daysInMonth(moved.year, moved.month));  // 29 February -> 28
  return fromCivil(moved);
}

Decimal addMonths(const Decimal& date, int months) {
  const std::optional<CivilDate> civil = toCivil(date);
  if (!civil) return date;
  const std::int64_t monthIndex = std::int64_t{civil->year} * 12 + (civil->month - 1) + months;
  const std::int64_t year = floorDiv(monthIndex, 12);
  if (!isSupportedYear(year)) return Decimal::blank();
  CivilDate moved{static_cast<int>(year), static_cast<int>(monthIndex - year * 12) + 1, civil->day};
  moved.day = std::min(moved.day, daysInMonth(moved.year, moved.month));
  return fromCivil(moved);
}

Decimal addDays(const Decimal& date, std::int64_t days) {
  const std::optional<CivilDate> civil = toCivil(date);
  if (!civil) return date;
  const std::int64_t first = serialDay({kFirstYear, 1, 1});
  const std::int64_t last = serialDay({kLastYear, 12, 31});
  const std::int64_t serial = serialDay(*civil);
  // Compared before adding, so that no count can overflow.
  if (days < first - serial || days > last - serial) return Decimal::blank();
  return fromCivil(fromSerialDay(serial + days));
}

bool containsLeapDay(const Decimal& start, const Decimal& end) {
  const std::optional<CivilDate> first = toCivil(start);
  const std::optional<CivilDate> last = toCivil(end);
  if (!first || !last) return false;
  const std::int64_t from = serialDay(*first);
  const std::int64_t to = serialDay(*last);
  for (int year = first->year; year <= last->year; ++year) {
    if (!isLeapYear(year)) continue;
    const std::int64_t leapDay = serialDay({year, 2, 29});
    if (leapDay >= from && leapDay <= to) return true;
  }
  return false;
}

std::string format(const Decimal& date, std::string_view pattern) {
  const std::optional<CivilDate> civil = toCivil(date);
  if (!civil) return {};
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char letter = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    switch (letter) {
      case 'y':
        if (run == 2) {
          appendPadded(out, civil->year % 100, 2);
        } else {
          appendPadded(out, civil->year, 4);  // y, yyy and yyyy all give the whole year
        }
        break;
      case 'M':
        appendPadded(out, civil->month, run >= 2 ? 2 : 1);
        break;
      case 'd':
        appendPadded(out, civil->day, run >= 2 ? 2 : 1);
        break;
      default:
        out.append(run, letter);
        break;
    }
    i += run;
  }
  return out;
}

std::optional<CivilDate> parseCivil(std::string_view text) {
  text = trimmed(text);
  std::string_view yearText, monthText, dayText;
  const std::size_t separator = text.find_first_of("/-");
  if (separator == std::string_view::npos) {
    if (text.size() != 8) return std::nullopt;
    yearText = text.substr(0, 4);
    monthText = text.substr(4, 2);
    dayText = text.substr(6, 2);
  } else {
    const char mark = text[separator];
    const std::size_t second = text.find(mark, separator + 1);
    if (second == std::string_view::npos) return std::nullopt;
    yearText = text.substr(0, separator);
    monthText = text.substr(separator + 1, second - separator - 1);
    dayText = text.substr(second + 1);
    if (yearText.size() != 4 || monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
  }
  const std::optional<int> year = readNumber(yearText);
  const std::optional<int> month = readNumber(monthText);
  const std::optional<int> day = readNumber(dayText);
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!isValid(date)) return std::nullopt;
  return date;
}

}  // namespace morvane::dates
