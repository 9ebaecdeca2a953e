// Display and entry of the date kinds.
#include "date_entry.h"

#include <optional>

#include "keyed_number.h"
#include "morvane/values/date.h"

namespace morvane::views {
namespace {

using dates::CivilDate;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> readDigits(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string datePattern(std::string_view separator) {
  return "yyyy" + std::string(separator) + "MM" + std::string(separator) + "dd";
}

// A date keyed "yyyy/MM/dd", "yyyy-MM-dd" or "yyyyMMdd", checked against the
// field's limits.
std::optional<EntryRefusal> checkLimits(const CivilDate& date, const FieldRules& rules) {
  const Decimal value = dates::fromCivil(date);
  if (rules.minDate) {
    const std::optional<CivilDate> earliest = dates::parseCivil(*rules.minDate);
    if (earliest && value < dates::fromCivil(*earliest)) {
      return EntryRefusal{RefusalReason::DateBeforeMinimum, *rules.minDate};
    }
  }
  if (rules.maxDate) {
    const std::optional<CivilDate> latest = dates::parseCivil(*rules.maxDate);
    if (latest && value > dates::fromCivil(*latest)) {
      return EntryRefusal{RefusalReason::DateAfterMaximum, *rules.maxDate};
    }
  }
  return std::nullopt;
}

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
};

// "14:30" or "1430"; nullopt when malformed or out of the day.
std::optional<TimeOfDay> readTime(std::string_view text) {
  std::string_view hours, minutes;
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    hours = text.substr(0, colon);
    minutes = text.substr(colon + 1);
  } else if (text.size() == 4) {
    hours = text.substr(0, 2);
    minutes = text.substr(2);
  }
  if (hours.empty() || hours.size() > 2 || minutes.size() != 2) return std::nullopt;
  const std::optional<int> h = readDigits(hours);
  const std::optional<int> m = readDigits(minutes);
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  return TimeOfDay{*h, *m};
}

std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::string showDate(const Value& value, std::string_view separator) {
  return dates::format(value.asDecimal(), datePattern(separator));
}

EntryResult readDate(std::string_view keyed, const FieldRules& rules) {
  const std::optional<CivilDate> date = dates::parseCivil(keyed);
  if (!date || date->year < 1000) return EntryResult::refuse({RefusalReason::NotADate, {}});
  if (const std::optional<EntryRefusal> refusal = checkLimits(*date, rules)) return EntryResult::refuse(*refusal);
  return EntryResult::accept(Value(dates::fromCivil(*date)));
}

std::string showYear(const Value& value) {
  const Decimal number = value.asDecimal();
  if (const std::optional<CivilDate> date = dates::toCivil(number)) return std::to_string(date->year);
  if (number.isBlank() || number != number.floor()) return {};
  const std::int64_t year = number.truncated();
  return year >= 1000 && year <= 9999 ? std::to_string(year) : std::string();
}

EntryResult readYear(std::string_view keyed) {
  const std::optional<int> year = keyed.size() == 4 ? readDigits(keyed) : std::nullopt;
  if (!year || *year < 1000) return EntryResult::refuse({RefusalReason::NotAYear, {}});
  return EntryResult::accept(Value(Decimal(*year)));
}

std::string showYearMonth(const Value& value, std::string_view separator) {
  return dates::format(value.asDecimal(), "yyyy" + std::string(separator) + "MM");
}

EntryResult readYearMonth(std::string_view keyed) {
  std::string_view year, month;
  if (const std::size_t mark = keyed.find_first_of("/-"); mark != std::string_view::npos) {
    year = keyed.substr(0, mark);
    month = keyed.substr(mark + 1);
  } else if (keyed.size() == 6) {
    year = keyed.substr(0, 4);
    month = keyed.substr(4);
  }
  const std::optional<int> y = year.size() == 4 ? readDigits(year) : std::nullopt;
  const std::optional<int> m = month.size() <= 2 ? readDigits(month) : std::nullopt;
  if (!y || !m || *y < 1000 || *m < 1 || *m > 12) return EntryResult::refuse({RefusalReason::NotAYearMonth, {}});
  return EntryResult::accept(Value(dates::fromCivil({*y, *m, 1})));
}

std::string showDateTime(const Value& value) {
  const std::string text = value.asText();
  const std::size_t dash = text.find('-');
  const std::optional<Decimal> date = Decimal::parse(text.substr(0, dash));
  const std::string shown = date ? dates::format(*date, "yyyy/MM/dd") : std::string();
  if (shown.empty()) return text;  // not a date and time: shown as it is
  if (dash == std::string::npos) return shown;
  return shown + " " + text.substr(dash + 1);
}

EntryResult readDateTime(std::string_view keyed, const FieldRules& rules) {
  const std::size_t space = keyed.find(' ');
  const std::string_view datePart = keyed.substr(0, space);
  const std::string_view timePart =
      space == std::string_view::npos ? std::string_view() : trimSpaces(keyed.substr(space + 1));
  const std::optional<CivilDate> date = dates::parseCivil(datePart);
  const std::optional<TimeOfDay> time = timePart.empty() ? std::optional<TimeOfDay>() : readTime(timePart);
  if (!date || date->year < 1000 || (!timePart.empty() && !time)) {
    return EntryResult::refuse({RefusalReason::NotADateTime, {}});
  }
  if (const std::optional<EntryRefusal> refusal = checkLimits(*date, rules)) return EntryResult::refuse(*refusal);
  std::string text = dates::fromCivil(*date).toString();
  if (time) text += "-" + twoDigits(time->hours) + ":" + twoDigits(time->minutes);
  return EntryResult::accept(Value(text));
}

}  // namespace morvane::views
