// Tests of date values: calendar conversions, day counts with both end days,
// year, month and day arithmetic, leap years, formatting and parsing.
#include "morvane/values/date.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "decimal_literal.h"

namespace morvane::dates {
namespace {

using morvane::testing::d;

TEST(DateTest, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
    int daysInFebruary;
  };
  const Case cases[] = {
      {1900, false, 28},  // century not divisible by 400
      {2000, true, 29},   // divisible by 400
      {2024, true, 29},
      {2025, false, 28},
      {2100, false, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(isLeapYear(c.year), c.leap);
    EXPECT_EQ(daysInYear(c.year), c.leap ? 366 : 365);
    EXPECT_EQ(daysInMonth(c.year, 2), c.daysInFebruary);
  }
  EXPECT_EQ(daysInMonth(2025, 4), 30);
  EXPECT_EQ(daysInMonth(2025, 12), 31);
  EXPECT_EQ(daysInMonth(2025, 0), 0);
  EXPECT_EQ(daysInMonth(2025, 13), 0);
}

TEST(DateTest, ReadsDateValues) {
  struct Case {
    const char* name;
    Decimal value;
    std::optional<CivilDate> expected;
  };
  const Case cases[] = {
      {"last day of 2025", d("2025.365"), CivilDate{2025, 12, 31}},
      {"1 July 2011", d("2011.182"), CivilDate{2011, 7, 1}},
      {"24 June 2024", d("2024.176"), CivilDate{2024, 6, 24}},
      {"20 November 2018", d("2018.324"), CivilDate{2018, 11, 20}},
      {"1 March of a leap year", d("2012.061"), CivilDate{2012, 3, 1}},
      {"day 366 of a leap year", d("2024.366"), CivilDate{2024, 12, 31}},
      {"29 February", d("2024.060"), CivilDate{2024, 2, 29}},
      {"first day, normalised decimal", d("2009.001"), CivilDate{2009, 1, 1}},
      {"10 January written without its trailing zero", d("2025.01"), CivilDate{2025, 1, 10}},
      {"day 366 of a common year", d("2025.366"), std::nullopt},
      {"day zero", d("2025.000"), std::nullopt},
      {"a bare year", d("2009.0"), std::nullopt},
      {"a fraction of a day", d("2025.0105"), std::nullopt},
      {"zero means no date", d("0"), std::nullopt},
      {"blank means no date", Decimal(), std::nullopt},
      {"negative", d("-2025.100"), std::nullopt},
      {"past the last supported year", d("10000.001"), std::nullopt},
      {"a huge number", d("1E+40"), std::nullopt},
      {"a tiny number", d("1E-40"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toCivil(c.value), c.expected);
  }
}

TEST(DateTest, MakesDateValuesWithThreeDecimals) {
  struct Case {
    const char* name;
    CivilDate date;
    const char* expected;  // "" for blank
  };
  const Case cases[] = {
      {"10 January", {2025, 1, 10}, "2025.010"},
      {"1 January", {2025, 1, 1}, "2025.001"},
      {"29 February of a leap year", {2024, 2, 29}, "2024.060"},
      {"31 December of a leap year", {2024, 12, 31}, "2024.366"},
      {"29 February of a common year", {2025, 2, 29}, ""},
      {"month 13", {2025, 13, 1}, ""},
      {"day 0", {2025, 1, 0}, ""},
      {"year 0", {0, 1, 1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decimal value = fromCivil(c.date);
    EXPECT_EQ(value.toString(), c.expected);
    EXPECT_EQ(value.isBlank(), std::string_view(c.expected).empty());
  }
  EXPECT_EQ(fromYearDay(2025, 10).toString(), "2025.010");
  EXPECT_TRUE(fromYearDay(2025, 366).isBlank());
  EXPECT_TRUE(fromYearDay(2025, 0).isBlank());
}

TEST(DateTest, SerialDaysRoundTrip) {
  struct Case {
    CivilDate date;
    std::int64_t serial;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0},
      {{1969, 12, 31}, -1},
      {{2000, 3, 1}, 11017},
      {{2024, 2, 29}, 19782},
      {{1, 1, 1}, -719162},
      {{9999, 12, 31}, 2932896},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(serialDay(c.date), c.serial);
    EXPECT_EQ(fromSerialDay(c.serial), c.date);
  }
}

TEST(DateTest, CountsDaysWithBothEndsCounted) {
  struct Case {
    const char* name;
    Decimal start;
    Decimal end;
    std::int64_t days;
  };
  const Case cases[] = {
      {"second half of 2019", d("2019.182"), d("2019.365"), 184},
      {"five years with one leap day", d("2009.001"), d("2013.365"), 1826},
      {"one day", d("2025.100"), d("2025.100"), 1},
      {"a leap year", d("2024.001"), d("2024.366"), 366},
      {"across a year end", d("2024.366"), d("2025.001"), 2},
      {"reversed period gives 0", d("2025.365"), d("2025.001"), 0},
      {"blank start gives 0", Decimal(), d("2025.001"), 0},
      {"zero end gives 0", d("2025.001"), d("0"), 0},
      {"a bare year is no date", d("2025"), d("2025.365"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(daysInPeriod(c.start, c.end), c.days);
  }
}

TEST(DateTest, MovesByYearsMonthsAndDays) {
  enum class Unit { Years, Months, Days };
  struct Case {
    const char* name;
    Decimal date;
    Unit unit;
    int amount;
    const char* expected;  // "" for blank
  };
  const Case cases[] = {
      {"29 February to a common year", d("2024.060"), Unit::Years, 1, "2025.059"},
      {"29 February back to a common year", d("2024.060"), Unit::Years, -1, "2023.059"},
      {"29 February to a leap year", d("2024.060"), Unit::Years, 4, "2028.060"},
      {"year end back one year", d("2025.365"), Unit::Years, -1, "2024.366"},
      {"normalised decimal comes back with three decimals", d("2025.01"), Unit::Years, 0, "2025.010"},
      {"blank stays blank", Decimal(), Unit::Years, 1, ""},
      {"past the last year", d("9999.001"), Unit::Years, 1, ""},
      {"31 January to February", d("2025.031"), Unit::Months, 1, "2025.059"},
      {"31 January to February of a leap year", d("2024.031"), Unit::Months, 1, "2024.060"},
      {"across a year end", d("2025.365"), Unit::Months, 2, "2026.059"},
      {"31 March back to February", d("2025.090"), Unit::Months, -1, "2025.059"},
      {"back twelve months", d("2025.100"), Unit::Months, -12, "2024.101"},
      {"back thirteen months across a year", d("2025.015"), Unit::Months, -13, "2023.349"},
      {"blank stays blank by months", Decimal(), Unit::Months, 3, ""},
      {"the day after a leap year's end", d("2024.366"), Unit::Days, 1, "2025.001"},
      {"the day before new year", d("2025.001"), Unit::Days, -1, "2024.366"},
      {"a thousand days", d("2025.001"), Unit::Days, 1000, "2027.271"},
      {"past the first day of the calendar", d("0001.001"), Unit::Days, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decimal moved;
    switch (c.unit) {
      case Unit::Years: moved = addYears(c.date, c.amount); break;
      case Unit::Months: moved = addMonths(c.date, c.amount); break;
      case Unit::Days: moved = addDays(c.date, c.amount); break;
    }
    EXPECT_EQ(moved.toString(), c.expected);
  }
}

TEST(DateTest, NotADateIsReturnedUnchanged) {
  const Decimal zero = d("0.00");
  EXPECT_TRUE(addYears(zero, 1).sameAs(zero));
  EXPECT_TRUE(addMonths(zero, 1).sameAs(zero));
  EXPECT_TRUE(addDays(zero, 1).sameAs(zero));
  EXPECT_TRUE(addDays(Decimal(), 1).isBlank());
  EXPECT_TRUE(addDays(d("2025.001"), std::numeric_limits<std::int64_t>::max()).isBlank());
  EXPECT_TRUE(addDays(d("2025.001"), std::numeric_limits<std::int64_t>::min()).isBlank());
}

TEST(DateTest, FindsLeapDaysInPeriods) {
  struct Case {
    const char* name;
    Decimal start;
    Decimal end;
    bool leapDay;
  };
  const Case cases[] = {
      {"a leap year", d("2024.001"), d("2024.366"), true},
      {"a common year", d("2025.001"), d("2025.365"), false},
      {"the leap day alone", d("2024.060"), d("2024.060"), true},
      {"starting the day after", d("2024.061"), d("2028.059"), false},
      {"ending on the next leap day", d("2024.061"), d("2028.060"), true},
      {"ending the day before", d("2023.200"), d("2024.059"), false},
      {"reversed period", d("2024.366"), d("2024.001"), false},
      {"blank", Decimal(), d("2024.366"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(containsLeapDay(c.start, c.end), c.leapDay);
  }
}

TEST(DateTest, FormatsInPatterns) {
  struct Case {
    const char* name;
    Decimal date;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"slashes", d("2025.010"), "yyyy/MM/dd", "2025/01/10"},
      {"no separators", d("2025.010"), "yyyyMMdd", "20250110"},
      {"dashes", d("2025.365"), "yyyy-MM-dd", "2025-12-31"},
      {"year only", d("2025.365"), "yyyy", "2025"},
      {"three y's give the whole year", d("2025.010"), "yyyMMdd", "20250110"},
      {"normalised decimal", d("2025.01"), "yyyy/MM/dd", "2025/01/10"},
      {"unpadded month and day", d("2025.010"), "d/M/yyyy", "10/1/2025"},
      {"two-digit year", d("2005.010"), "yy", "05"},
      {"early year padded to four digits", d("0999.001"), "yyyy", "0999"},
      {"blank gives empty text", Decimal(), "yyyy/MM/dd", ""},
      {"zero gives empty text", d("0"), "yyyy/MM/dd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(format(c.date, c.pattern), c.expected);
  }
}

TEST(DateTest, ParsesCalendarTexts) {
  struct Case {
    const char* text;
    std::optional<CivilDate> expected;
  };
  const Case cases[] = {
      {"2025/01/10", CivilDate{2025, 1, 10}},
      {"2025-1-10", CivilDate{2025, 1, 10}},
      {"20250110", CivilDate{2025, 1, 10}},
      {" 2025/12/31 ", CivilDate{2025, 12, 31}},
      {"2024/02/29", CivilDate{2024, 2, 29}},
      {"2025/02/29", std::nullopt},  // impossible date
      {"2025/13/01", std::nullopt},  // month 13
      {"2025/1/", std::nullopt},     // no day
      {"2025/01-10", std::nullopt},  // mixed separators
      {"25/01/10", std::nullopt},    // two-digit year
      {"2025/001/10", std::nullopt}, // three-digit month
      {"202501100", std::nullopt},   // nine digits
      {"2025/0a/10", std::nullopt},  // letter
      {"abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseCivil(c.text), c.expected);
  }
}

}  // namespace
}  // namespace morvane::dates
