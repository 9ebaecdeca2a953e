// Tests of the context's date operations on date values (year plus day of
// the year / 1000): day counts, moves, calendar parts and leap years.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "morvane/script/context.h"

namespace morvane {
namespace {

Decimal D(std::string_view text) { return Decimal::parse(text).value(); }

class DatesTest : public ::testing::Test {
 protected:
  Document doc;
  ReturnServices services{.document = &doc};
  ExecutionContext ctx{services, ScriptBinding{}};
};

struct DateCase {
  const char* name;
  std::function<Decimal(ExecutionContext&)> compute;
  const char* expected;  // as a text read shows it; "" is blank
};

void expectDates(ExecutionContext& ctx, std::initializer_list<DateCase> cases) {
  for (const DateCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.compute(ctx).text(), row.expected);
  }
}

TEST_F(DatesTest, DaysInPeriodCountBothEndsAndNeverGoNegative) {
  expectDates(ctx, {
      {"second half of a year", [](auto& c) { return c.DaysinPeriod(D("2019.182"), D("2019.365")); }, "184"},
      {"five years with one leap day", [](auto& c) { return c.DaysinPeriod(D("2009.001"), D("2013.365")); }, "1826"},
      {"one day", [](auto& c) { return c.DaysinPeriod(D("2025.001"), D("2025.001")); }, "1"},
      {"end before start", [](auto& c) { return c.DaysinPeriod(D("2025.100"), D("2025.099")); }, "0"},
      {"no start date", [](auto& c) { return c.DaysinPeriod(Decimal(), D("2025.100")); }, "0"},
      {"end as a number", [](auto& c) { return c.DaysinPeriod(D("2025.001"), 2025.365); }, "365"},
      {"start as a number", [](auto& c) { return c.DaysinPeriod(2024.001, D("2024.366")); }, "366"},
      {"both numbers", [](auto& c) { return c.DaysinPeriod(2011.182, 2011.181); }, "0"},
  });
}

TEST_F(DatesTest, MovesKeepTheDayWhereTheCalendarAllows) {
  expectDates(ctx, {
      {"leap day a year on", [](auto& c) { return c.YearMath(D("2024.060"), D("1")); }, "2025.059"},
      {"year end a year back", [](auto& c) { return c.YearMath(D("2025.365"), D("-1")); }, "2024.366"},
      {"leap day to a leap year", [](auto& c) { return c.YearMath(D("2024.060"), 4.0); }, "2028.060"},
      {"years taken whole", [](auto& c) { return c.YearMath(D("2025.100"), 1.9); }, "2026.100"},
      {"no date stays blank", [](auto& c) { return c.YearMath(Decimal(), 1.0); }, ""},
      {"end of January a month on", [](auto& c) { return c.MonthMath(D("2025.031"), 1); }, "2025.059"},
      {"end of January in a leap year", [](auto& c) { return c.MonthMath(D("2024.031"), 1); }, "2024.060"},
      {"year end six months back", [](auto& c) { return c.MonthMath(D("2025.365"), -6); }, "2025.181"},
      {"year end six months on", [](auto& c) { return c.MonthMath(D("2025.365"), 6); }, "2026.181"},
      {"day after a leap year's day 365", [](auto& c) { return c.DayMath(D("2024.365"), 1); }, "2024.366"},
      {"day after a year end", [](auto& c) { return c.DayMath(D("2024.366"), 1); }, "2025.001"},
      {"day before a new year", [](auto& c) { return c.DayMath(D("2025.001"), -1); }, "2024.366"},
  });
}

TEST_F(DatesTest, CalendarPartsAndLeapYears) {
  expectDates(ctx, {
      {"year", [](auto& c) { return c.Year(D("2024.176")); }, "2024"},
      {"month", [](auto& c) { return c.Month(D("2024.176")); }, "6"},
      {"day", [](auto& c) { return c.Day(D("2024.176")); }, "24"},
      {"November day", [](auto& c) { return c.Day(D("2018.324")); }, "20"},
      {"November", [](auto& c) { return c.Month(D("2018.324")); }, "11"},
      {"year of no date", [](auto& c) { return c.Year(Decimal()); }, "0"},
      {"month of a day the year lacks", [](auto& c) { return c.Month(D("2025.366")); }, "0"},
      {"leap day inside", [](auto& c) { return c.IsLeap(D("2023.001"), D("2024.365")); }, "1"},
      {"leap day before the start", [](auto& c) { return c.IsLeap(D("2024.061"), D("2025.365")); }, "0"},
      {"period of the leap day alone", [](auto& c) { return c.IsLeap(D("2024.060"), D("2024.060")); }, "1"},
      {"no start date", [](auto& c) { return c.IsLeap(Decimal(), D("2025.100")); }, "0"},
  });

  struct YearCase {
    const char* name;
    Decimal year;
    bool expected;
  };
  const YearCase years[] = {
      {"leap", D("2024"), true},
      {"common", D("2025"), false},
      {"every 400 years", D("2000"), true},
      {"not every 100 years", D("1900"), false},
      {"whole part of a date value", D("2024.182"), true},
      {"no year set", Decimal(), false},
      {"year 0", D("0"), false},
  };
  for (const YearCase& row : years) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.IsLeapYear(row.year), row.expected);
  }
}

}  // namespace
}  // namespace morvane
