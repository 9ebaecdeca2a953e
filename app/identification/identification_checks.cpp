// The checks only judge presence and shape; nothing here refuses a value.
#include "identification/identification_checks.h"

#include "brassik/sin_validation.h"
#include "identification/fiscal_dates.h"
#include "kelsira/province_code_mapping.h"

namespace orvanta {

bool IdentificationChecks::namesProvince(const QString& name) {
  return kelsira::ProvinceCodeMapping::getOurProvCodeFromProvName(name) != 0;
}

bool IdentificationChecks::zipCodeValid(const QString& countryCode, const QString& zipCode) {
  const bool unitedStates = countryCode == "US" || countryCode == "USA";
  return !unitedStates || !zipCode.isEmpty();
}

bool IdentificationChecks::fiscalYearValid(double start, double end) {
  if (start == 0.0 || end == 0.0 || end <= start) return false;
  return FiscalDates::daysInPeriod(start, end) <= kMaximumPeriodDays;
}

bool IdentificationChecks::businessNumberValid(const QString& number) {
  // Nine zeros pass the check-digit rule but name no business.
  if (number.left(9) == QString(9, '0')) return false;
  return !number.isEmpty() && brassik::SINValidation::ValidateSIN(number);
}

bool IdentificationChecks::suffixValid(const QString& suffix) { return suffix.size() == 4; }

bool IdentificationChecks::provincialNumbersValid(int jurisdictionCode, const QString& albertaNumber) {
  return jurisdictionCode != kAlbertaCode || !albertaNumber.isEmpty();
}

}  // namespace orvanta
