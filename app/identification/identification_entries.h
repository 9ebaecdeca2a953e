// Entries the identification tab refuses outright, before anything is
// stored: a date that is no calendar date or lies outside the accepted
// window, and a business number of zeros only.
#pragma once

#include <QString>

namespace orvanta {

enum class IdentificationRefusal { None, NotADate, DateOutsideWindow, BusinessNumberOfZeros };

struct IdentificationEntries {
  /// A fiscal-period date as typed ("20251231", optionally with "HHMM" or in
  /// "2025/12/31" form). An empty text clears the date and is accepted.
  static IdentificationRefusal checkDate(const QString& fieldText, int taxYear, bool planning);
  /// The federal business number as typed; only nine zeros are refused
  /// here (the identification checks mark a wrong check digit).
  static IdentificationRefusal checkBusinessNumber(const QString& fieldText);
  /// The sentence that explains a refusal, in the interface language.
  static QString message(IdentificationRefusal refusal, int taxYear, bool planning);
};

}  // namespace orvanta
