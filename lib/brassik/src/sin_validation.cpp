// Luhn mod 10: every second digit from the left, doubled, has its digits
// added; the total of all digits must end in 0.
#include "brassik/sin_validation.h"

namespace brassik {

bool SINValidation::ValidateSIN(const QString& number) {
  constexpr int kDigits = 9;
  if (number.size() != kDigits) return false;
  int total = 0;
  for (int i = 0; i < kDigits; ++i) {
    const QChar c = number[i];
    if (c < '0' || c > '9') return false;
    int digit = c.unicode() - '0';
    if (i % 2 == 1) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    total += digit;
  }
  return total % 10 == 0;
}

}  // namespace brassik
