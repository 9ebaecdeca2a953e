// A date is checked against the calendar (month lengths, leap years) and the
// fiscal-period window; the messages come from the "ID" string tables.
#include "identification/identification_entries.h"

#include <QDate>
#include <QStringList>

#include "brassik/date_conversions.h"
#include "common/tax_localization.h"
#include "identification/fiscal_dates.h"

namespace orvanta {
namespace {

/// The calendar date of a "YYYY/MM/DD" text; invalid for 2025/13/01 or 2025/02/30.
QDate calendarDate(const QString& displayText) {
  const QStringList parts = displayText.left(10).split('/');
  if (parts.size() != 3 || parts[0].size() != 4) return {};
  bool yearOk = false, monthOk = false, dayOk = false;
  const QDate date(parts[0].toInt(&yearOk), parts[1].toInt(&monthOk), parts[2].toInt(&dayOk));
  return yearOk && monthOk && dayOk ? date : QDate();
}

QString dateText(double dateValue) {
  return brassik::DateConversions::yearNoOfDaysToYYYYMMDD(dateValue).remove('/');
}

}  // namespace

IdentificationRefusal IdentificationEntries::checkDate(const QString& fieldText, int taxYear, bool planning) {
  if (fieldText.trimmed().isEmpty()) return IdentificationRefusal::None;
  const QString display = FiscalDates::displayText(fieldText);
  if (!FiscalDates::validateDate(display) || !calendarDate(display).isValid()) {
    return IdentificationRefusal::NotADate;
  }
  if (FiscalDates::acceptedValue(display, taxYear, planning) == 0.0) return IdentificationRefusal::DateOutsideWindow;
  return IdentificationRefusal::None;
}

IdentificationRefusal IdentificationEntries::checkBusinessNumber(const QString& fieldText) {
  QString digits = fieldText;
  digits.remove(' ').remove('-');
  const bool zerosOnly = digits.size() >= 9 && digits.left(9) == QString(9, '0');
  return zerosOnly ? IdentificationRefusal::BusinessNumberOfZeros : IdentificationRefusal::None;
}

QString IdentificationEntries::message(IdentificationRefusal refusal, int taxYear, bool planning) {
  switch (refusal) {
    case IdentificationRefusal::None:
      return {};
    case IdentificationRefusal::NotADate:
      return TaxLocalization::textForId("idRefusedDate", "ID");
    case IdentificationRefusal::DateOutsideWindow:
      return TaxLocalization::substitute(
          TaxLocalization::textForId("idRefusedDateWindow", "ID"),
          {dateText(FiscalDates::minimumDate(taxYear)), dateText(FiscalDates::maximumDate(taxYear, planning))});
    case IdentificationRefusal::BusinessNumberOfZeros:
      return TaxLocalization::textForId("idRefusedBusinessNumber", "ID");
  }
  return {};
}

}  // namespace orvanta
