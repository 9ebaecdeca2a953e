// Texts and date values of the fiscal period's two date fields: the typed
// text in display form, the date test, the accepted date window and the
// values derived from a period.
#pragma once

#include <QString>

namespace orvanta {

class FiscalDates {
 public:
  /// The typed text as "YYYY/MM/DD" optionally followed by " HH:MM": digits
  /// ("20251231", "202512311430") are given their separators; a text that
  /// already has slashes, or holds anything but digits, comes back trimmed.
  static QString displayText(const QString& fieldText);
  /// Three "/"-separated parts, a year above 1800, a month below 13 and a
  /// day below 32 (the text's first 10 characters are the date).
  static bool validateDate(const QString& dateText);
  /// The time of a 16-character display text ("HH:MM"); "" for a shorter
  /// text and for a time of "0000" or "00:00".
  static QString timeOf(const QString& displayText);
  /// What a date field shows for a stored date value and time: the date
  /// without slashes, followed by the time without its colon; "" for 0.
  static QString fieldText(double dateValue, const QString& time);

  /// Earliest accepted date: 1 January of the tax year minus 2.
  static double minimumDate(int taxYear);
  /// Latest accepted date: 31 May of the tax year plus 1, or 31 December of
  /// the tax year plus 3 for a planning return.
  static double maximumDate(int taxYear, bool planning);
  /// The date value of a display text inside the window; 0 when refused.
  static double acceptedValue(const QString& displayText, int taxYear, bool planning);

  /// Days of the period with both ends counted; 0 when either is no date.
  static int daysInPeriod(double start, double end);
  /// Whether the period holds the day whose value the forms test (2016.060).
  static bool holdsTestedLeapDay(double start, double end);
};

}  // namespace orvanta
