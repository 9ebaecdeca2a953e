// Jurisdictions by name in either language, by the neutral name that the
// return stores, by their code and by their two-letter abbreviation.
#pragma once

#include <QString>

namespace kelsira {

/// The neutral name of a jurisdiction is its English name; it is the same
/// whatever the interface language. Names are matched exactly as the combo
/// lists write them, in English or in French (the French lists' spellings
/// "Nouvelle Ecosse" and "Nouvelle-Écosse" both count). Codes: 1 to 11 and
/// 19 the provinces and territories, 12 multiple jurisdictions, 13 Quebec,
/// 15 non-resident, 101 to 159 the US states and territories.
class ProvinceCodeMapping {
 public:
  /// The neutral name of a jurisdiction named in either language; any other
  /// text (a code, an unknown name, "") comes back unchanged.
  static QString getNeutralProvinceName(const QString& name);
  /// The English name of a jurisdiction named in French; other texts unchanged.
  static QString getEngProvNameFromFrProvName(const QString& name);
  /// The French name of a jurisdiction named in English; other texts unchanged.
  static QString getFrProvNameFromEngProvName(const QString& name);
  /// The jurisdiction code of a name in either language; 0 for none.
  static int getOurProvCodeFromProvName(const QString& name);
  /// The neutral full name of a jurisdiction given by name (either language)
  /// or by abbreviation; "" for none.
  static QString getProvinceFullName(const QString& nameOrAbbreviation);
  /// The two-letter abbreviation of a name (either language); "" for none.
  static QString getProvinceCode(const QString& name);
  /// The neutral full name of a jurisdiction code; "" for an unknown code.
  static QString getFullProvNameFromOurCode(int code);
};

}  // namespace kelsira
