// Why a field refused what the user keyed in, and the sentence that tells
// the user so in English or French.
#pragma once

#include <string>

#include "morvane/views/page_language.h"

namespace morvane::views {

enum class RefusalReason {
  NotANumber,
  NegativeNotAllowed,
  MustBeNegative,
  AboveMaximum,
  BelowMinimum,
  TooManyCharacters,
  NotADate,
  DateBeforeMinimum,
  DateAfterMaximum,
  NotAYear,
  NotAYearMonth,
  NotADateTime,
  WrongDigitCount,
  NotATelephoneNumber,
  NotAnInternationalTelephoneNumber,
  NotASocialInsuranceNumber,
  NotABusinessNumber,
  NotAnAlbertaAccountNumber,
  NotACharityNumber,
  NotAName,
  NotAlphaNumeric,
  NotAnEmailAddress,
  NotAPostalCode,
  NotAWebAddress,
};

/// A refusal: its reason and, for the reasons that name one, the limit broken
/// (the largest amount, the earliest date, the number of characters).
struct EntryRefusal {
  RefusalReason reason = RefusalReason::NotANumber;
  std::string limit;
  friend bool operator==(const EntryRefusal&, const EntryRefusal&) = default;
};

/// The whole sentence that explains the refusal to the user.
std::string refusalMessage(const EntryRefusal& refusal, PageLanguage language);

}  // namespace morvane::views
