// The syntax check of e-mail addresses; no look-up of the domain.
#pragma once

#include <QString>

namespace brassik {

struct EmailValidation {
  /// True for one address of the form local@domain.tld, at most 254
  /// characters, without blanks; false for anything else (empty included).
  static bool validateEmail(const QString& address);
};

}  // namespace brassik
