// Types of corporation: the text shown in either language, the neutral text
// the return stores, and the type code 1 to 6.
#pragma once

#include <QString>

namespace kelsira {

class CompanyTypeMapping {
 public:
  /// The type code (1 to 6) of a type text in either language; 0 for a text
  /// that names no type, "" included.
  static int companyTypeCodeFromCoType(const QString& typeText);
  /// The neutral (English) text of a type text in either language; any other
  /// text comes back unchanged.
  static QString companyTypeNeutralValue(const QString& typeText);
};

}  // namespace kelsira
