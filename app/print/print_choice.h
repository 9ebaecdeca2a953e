// The three print choices of a form in a print format, as the archive and
// the editor spell them.
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

inline const QString kPrintNever = QStringLiteral("Never");
inline const QString kPrintAlways = QStringLiteral("Always");
inline const QString kPrintIfSelected = QStringLiteral("IfSelected");

/// The choices in the order the editor offers them.
inline QStringList printChoices() { return {kPrintNever, kPrintAlways, kPrintIfSelected}; }

}  // namespace orvanta
