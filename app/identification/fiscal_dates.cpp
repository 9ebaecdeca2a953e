// Fiscal-period dates are exchanged as date values (year plus day/1000) and
// as year/month/day texts; both conversions come from the utilities library.
#include "identification/fiscal_dates.h"

#include <QRegularExpression>
#include <QStringList>

#include "brassik/date_conversions.h"

namespace orvanta {
namespace {

using brassik::DateConversions;

constexpr double kTestedLeapDay = 2016.060;

bool isAllDigits(const QString& text) {
  static const QRegularExpression digits("^[0-9]+$");
  return digits.match(text).hasMatch();
}

}  // namespace

QString FiscalDates::displayText(const QString& fieldText) {
  const QString trimmed = fieldText.trimmed();
  QString digits = trimmed;
  digits.remove(' ').remove(':');
  if (trimmed.contains('/') || !isAllDigits(digits) || digits.size() < 8) return trimmed;
  QString display = digits.left(4) + '/' + digits.mid(4, 2) + '/' + digits.mid(6, 2);
  if (digits.size() >= 12) display += ' ' + digits.mid(8, 2) + ':' + digits.mid(10, 2);
  return display;
}

bool FiscalDates::validateDate(const QString& dateText) {
  const QStringList parts = dateText.left(10).split('/');
  if (parts.size() != 3) return false;
  bool yearOk = false, monthOk = false, dayOk = false;
  const int year = parts[0].toInt(&yearOk);
  const int month = parts[1].toInt(&monthOk);
  const int day = parts[2].toInt(&dayOk);
  return yearOk && monthOk && dayOk && year > 1800 && month < 13 && day < 32;
}

QString FiscalDates::timeOf(const QString& displayText) {
  if (displayText.size() != 16) return {};
  const QString time = displayText.mid(11, 5);
  return time == "0000" || time == "00:00" ? QString() : time;
}

QString FiscalDates::fieldText(double dateValue, const QString& time) {
  QString text = DateConversions::yearNoOfDaysToYYYYMMDD(dateValue).remove('/');
  QString bareTime = time;
  bareTime.remove(':');
  if (!bareTime.isEmpty() && bareTime != "0000") text += bareTime;
  return text;
}

double FiscalDates::minimumDate(int taxYear) {
  return DateConversions::dateToYearNoOfDays(DateConversions::dateFromYearMonthDay(taxYear - 2, 1, 1));
}

double FiscalDates::maximumDate(int taxYear, bool planning) {
  const QDate last = planning ? DateConversions::dateFromYearMonthDay(taxYear + 3, 12, 31)
                              : DateConversions::dateFromYearMonthDay(taxYear + 1, 5, 31);
  return DateConversions::dateToYearNoOfDays(last);
}

double FiscalDates::acceptedValue(const QString& displayText, int taxYear, bool planning) {
  const double value = DateConversions::yearMMDDToYearNoOfDays(displayText.left(10));
  if (value == 0.0) return 0.0;
  const QDate date = DateConversions::yearNoOfDaysToDate(value);
  const QDate earliest = DateConversions::yearNoOfDaysToDate(minimumDate(taxYear));
  const QDate latest = DateConversions::yearNoOfDaysToDate(maximumDate(taxYear, planning));
  return date < earliest || date > latest ? 0.0 : value;
}

int FiscalDates::daysInPeriod(double start, double end) { return DateConversions::inclusiveDayCount(start, end); }

bool FiscalDates::holdsTestedLeapDay(double start, double end) { return start <= kTestedLeapDay && end >= kTestedLeapDay; }

}  // namespace orvanta
