// Date texts: reading "yyyy-MM-dd" settings and writing dates in fixed
// English patterns whatever the system's locale.
#pragma once

#include <QDate>
#include <QString>

namespace brassik {

struct DateText {
  /// The date of a "yyyy-MM-dd" text; an invalid date for anything else.
  static QDate fromIsoText(const QString& text);
  /// The date written as "EEE, MMM dd, yyyy" ("Wed, Jan 07, 2026").
  static QString longEnglishDate(const QDate& date);
};

}  // namespace brassik
