// Types of organization of the Alberta filing contact: the choices offered in
// the interface language and the neutral value that the options keep.
#pragma once

#include <QString>
#include <QStringList>

namespace kelsira {

class TypeOfOrganizationMapping {
 public:
  /// The choices in the interface language, in a fixed order.
  static QStringList typesOfOrganizationOptions();
  /// The neutral (English) value of a choice in either language; any other
  /// text comes back unchanged.
  static QString organizationTypeNeutralValue(const QString& choice);
};

}  // namespace kelsira
