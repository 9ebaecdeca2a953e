// Names of the PDF files made from return data, reduced to safe names that
// stay inside the PDF folder.
#pragma once

#include <QString>
#include <optional>

namespace orvanta {

struct PrintFileNames {
  /// "<name>_<year>_<format>": the return's name cut to 49 characters when
  /// it has 51 or more, the first four characters of the year-end text.
  static QString returnPdfName(const QString& lastName, const QString& fyEndText, const QString& formatName);
  /// "<name><display id>_<form>" for the current form's print.
  static QString currentFormPdfName(const QString& lastName, const QString& displayId, const QString& formName);
  /// `folder`/`name`.pdf with "/" removed from the name and every other
  /// unsafe character replaced; nullopt when it would leave the folder.
  static std::optional<QString> pdfPathInside(const QString& folder, const QString& name);
};

}  // namespace orvanta
