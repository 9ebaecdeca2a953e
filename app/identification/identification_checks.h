// The identification checks as predicates over the values the return holds:
// presence of the required texts, the business number's check digit, the
// program-account suffix, the fiscal period and the Alberta number.
#pragma once

#include <QString>

namespace orvanta {

class IdentificationChecks {
 public:
  /// Name, address line 1 and city: any non-empty text.
  static bool isPresent(const QString& text) { return !text.isEmpty(); }
  /// A jurisdiction or province name that the province mapping knows.
  static bool namesProvince(const QString& name);
  /// The zip code is required for an address in the United States only.
  static bool zipCodeValid(const QString& countryCode, const QString& zipCode);
  /// Both dates set, the end after the start, and at most 371 days.
  static bool fiscalYearValid(double start, double end);
  /// Nine digits passing the check-digit rule, not all zeros.
  static bool businessNumberValid(const QString& number);
  /// The program-account suffix has exactly four characters ("0001").
  static bool suffixValid(const QString& suffix);
  /// Alberta returns need the Alberta corporation number.
  static bool provincialNumbersValid(int jurisdictionCode, const QString& albertaNumber);

  static constexpr int kAlbertaCode = 8;
  static constexpr int kMaximumPeriodDays = 371;
};

}  // namespace orvanta
