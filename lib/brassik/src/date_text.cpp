// Date texts in the C locale, so that month and day names never follow the
// system's language.
#include "brassik/date_text.h"

#include <QLocale>

namespace brassik {

QDate DateText::fromIsoText(const QString& text) { return QDate::fromString(text, "yyyy-MM-dd"); }

QString DateText::longEnglishDate(const QDate& date) { return QLocale::c().toString(date, "ddd, MMM dd, yyyy"); }

}  // namespace brassik
