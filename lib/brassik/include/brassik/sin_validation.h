// The check-digit test of nine-digit numbers (social insurance numbers and
// the nine digits of a business number).
#pragma once

#include <QString>

namespace brassik {

struct SINValidation {
  /// True for exactly nine digits that pass the Luhn mod-10 rule; false for
  /// anything else (blanks, separators, other lengths).
  static bool ValidateSIN(const QString& number);
};

}  // namespace brassik
