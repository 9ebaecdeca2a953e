// Display and entry of numbers and codes: digit codes, telephone numbers,
// social insurance, business, Alberta account and charity numbers, and
// Canadian postal codes.
#pragma once

#include <string>
#include <string_view>

#include "morvane/views/field_format.h"

namespace morvane::views {

/// A code of exactly `digits` digits (spaces ignored).
EntryResult readDigitCode(std::string_view keyed, int digits);

/// Ten digits ("613 555-1234", "(613) 555-1234", "1-613-555-1234"), stored
/// as the ten digits.
EntryResult readTelephone(std::string_view keyed);
/// Ten stored digits shown "(613) 555-1234", or with the separator between
/// the groups ("613-555-1234"); anything else as stored.
std::string showTelephone(std::string_view stored, std::string_view separator);

/// 7 to 15 digits, a leading "+" kept; spaces, dashes, dots and brackets
/// dropped.
EntryResult readInternationalTelephone(std::string_view keyed);
/// Ten stored digits shown "(613)555-1234" (or with the separator between
/// the groups); anything else as stored.
std::string showInternationalTelephone(std::string_view stored, std::string_view separator);

EntryResult readSocialInsuranceNumber(std::string_view keyed);
/// 9 digits, or 9 digits, 2 letters and 4 digits ("123456789RC0001").
EntryResult readBusinessNumber(std::string_view keyed);
EntryResult readAlbertaAccountNumber(std::string_view keyed);
/// 9 digits, "RR" and 4 digits.
EntryResult readCharityNumber(std::string_view keyed);

/// "K1A 0B1" in any case, with or without the space; stored "K1A0B1".
EntryResult readPostalCode(std::string_view keyed);
/// A stored Canadian code shown as its two halves joined by the separator (a
/// space when the separator is empty); anything else (a zip code) as stored.
std::string showPostalCode(std::string_view stored, std::string_view separator);

}  // namespace morvane::views
