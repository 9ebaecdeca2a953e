// Date values are kept as year + day-of-year / 1000; the day is read back by
// rounding so that binary fractions (2025.365 is not exact) give the right day.
#include "brassik/date_conversions.h"

#include <QStringList>
#include <cmath>

namespace brassik {

double DateConversions::yearMMDDToYearNoOfDays(const QString& text) {
  const QStringList parts = text.trimmed().split('/');
  if (parts.size() != 3) return 0;
  bool yearOk = false, monthOk = false, dayOk = false;
  const int year = parts[0].toInt(&yearOk);
  const int month = parts[1].toInt(&monthOk);
  const int day = parts[2].toInt(&dayOk);
  if (!yearOk || !monthOk || !dayOk) return 0;
  return dateToYearNoOfDays(dateFromYearMonthDay(year, month, day));
}

QString DateConversions::yearNoOfDaysToYYYYMMDD(double value) {
  const QDate date = yearNoOfDaysToDate(value);
  return date.isValid() ? date.toString("yyyy/MM/dd") : QString();
}

QDate DateConversions::yearNoOfDaysToDate(double value) {
  if (!(value > 0)) return {};
  const double year = std::floor(value);
  const long dayOfYear = std::lround((value - year) * 1000.0);
  const QDate first(static_cast<int>(year), 1, 1);
  if (!first.isValid() || dayOfYear < 1 || dayOfYear > first.daysInYear()) return {};
  return first.addDays(dayOfYear - 1);
}

QDate DateConversions::dateFromYearMonthDay(int year, int month, int day) {
  return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

double DateConversions::dateToYearNoOfDays(const QDate& date) {
  if (!date.isValid()) return 0;
  return date.year() + date.dayOfYear() / 1000.0;
}

int DateConversions::compareDate(const QDate& first, const QDate& second) {
  if (first < second) return -1;
  return first == second ? 0 : 1;
}

int DateConversions::inclusiveDayCount(double start, double end) {
  const QDate from = yearNoOfDaysToDate(start);
  const QDate to = yearNoOfDaysToDate(end);
  if (!from.isValid() || !to.isValid()) return 0;
  return static_cast<int>(from.daysTo(to)) + 1;
}

}  // namespace brassik
