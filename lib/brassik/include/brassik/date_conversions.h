// Date values of the forms (the year plus the day of the year over a
// thousand: 31 December 2025 is 2025.365) and their texts and dates.
#pragma once

#include <QDate>
#include <QString>

namespace brassik {

struct DateConversions {
  /// The date value of a "YYYY/MM/DD" text; 0 for a text that names no date.
  static double yearMMDDToYearNoOfDays(const QString& text);
  /// The "YYYY/MM/DD" text of a date value; "" for 0 or a value that names no
  /// day of its year.
  static QString yearNoOfDaysToYYYYMMDD(double value);
  /// The date of a date value; an invalid date for 0 or a value that names
  /// no day of its year.
  static QDate yearNoOfDaysToDate(double value);
  /// The date of a year, month and day; an invalid date when there is none.
  static QDate dateFromYearMonthDay(int year, int month, int day);
  /// The date value of a date; 0 for an invalid date.
  static double dateToYearNoOfDays(const QDate& date);
  /// -1 when `first` is earlier than `second`, 0 when the same day, 1 later.
  static int compareDate(const QDate& first, const QDate& second);
  /// Days from `start` to `end` counted inclusively (1 for the same day);
  /// 0 when either value names no date.
  static int inclusiveDayCount(double start, double end);
};

}  // namespace brassik
