// One anchored pattern: a dotted local part, '@', dotted domain labels that
// neither start nor end with '-', and a top-level domain of two letters or more.
#include "brassik/email_validation.h"

#include <QRegularExpression>

namespace brassik {

bool EmailValidation::validateEmail(const QString& address) {
  constexpr int kMaxLength = 254;
  static const QRegularExpression pattern(
      R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
      R"(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,}$)");
  if (address.isEmpty() || address.size() > kMaxLength) return false;
  return pattern.match(address).hasMatch();
}

}  // namespace brassik
