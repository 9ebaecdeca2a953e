// Interface texts by id, page and language, read from the string tables in
// the application's resources.
#pragma once

#include <QString>

namespace orvanta {

class TaxLocalization {
 public:
  /// The id's text in the table of `page` for the current language; the id
  /// itself when the table has no entry for it.
  static QString textForId(const QString& id, const QString& page);
  /// The text of a message id (or a button title) from the message table of
  /// the current language; the id itself when missing.
  static QString textForMessageID(const QString& id);
  /// Fills each "%@" of `format`, in order, with the next argument; a "%@"
  /// without an argument is kept as it stands. No other sequence is read.
  static QString substitute(const QString& format, const QStringList& arguments);
};

}  // namespace orvanta
